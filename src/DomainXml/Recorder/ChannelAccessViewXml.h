#pragma once
// Mappers of the access parameters of a recorder channel, of a camera's on-screen display
// settings and of the layout played last.

#include "Domain/Records/LayoutMonitorRecords.h"
#include "Domain/Records/OsdRecords.h"
#include "Domain/Records/SerialAudioChannelRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(ChannelAccessParamXml, ChannelAccessParam);
QF_DECLARE_DOMAIN_XML(OSDUserParamXml, OSDUserParam);
QF_DECLARE_DOMAIN_XML(LastPlayLayoutXml, LastPlayLayout);

void registerChannelAccessViewXml(DomainRegistrar& registrar);
