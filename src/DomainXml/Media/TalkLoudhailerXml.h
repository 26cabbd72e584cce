#pragma once
// Mappers of a channel's loudhailer settings and of the talk-back and data channel
// requests; the loudhailer's list form carries the configuration item "Loudhailer".

#include "Domain/Records/MediaParamRecords.h"
#include "Domain/Records/SerialAudioChannelRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(LoudhailerParamXml, LoudhailerParam);
QF_DECLARE_DOMAIN_XML(InterPhoneRequestInfoXml, InterPhoneRequestInfo);
QF_DECLARE_DOMAIN_XML(DataChannelRequesInfoXml, DataChannelRequesInfo);

void registerTalkLoudhailerXml(DomainRegistrar& registrar);
