#pragma once
// XML mappers of the PTZ speeds: one speed stage.

#include "Domain/Records/PtzAbilityRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(PTZStageToSpeedParamXml, PTZStageToSpeedParam);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerPTZTimerSpeedXml(DomainRegistrar& registrar);
