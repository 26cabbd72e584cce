#pragma once
// Mapper of a channel's tone-arm setting; its list form carries the configuration item
// "ToneArm".

#include "Domain/Records/SerialAudioChannelRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(ToneArmParamXml, ToneArmParam);

void registerToneArmXml(DomainRegistrar& registrar);
