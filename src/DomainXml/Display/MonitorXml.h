#pragma once
// Mappers of monitors: a monitor type, one resolution, the settings of one monitor and
// what one monitor can do.

#include "Domain/Records/DisplayOverlayRecords.h"
#include "Domain/Records/LayoutMonitorRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(MonitorTypeXml, MonitorType);
QF_DECLARE_DOMAIN_XML(MonitorResolutionXml, MonitorResolution);
QF_DECLARE_DOMAIN_XML(MonitorParamXml, MonitorParam);
QF_DECLARE_DOMAIN_XML(MonitorAbilityXml, MonitorAbility);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerMonitorXml(DomainRegistrar& registrar);
