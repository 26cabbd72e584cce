#pragma once
// XML mappers of the PTZ speeds: one speed stage.

#include "Domain/Records/PtzAbilityRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(PTZStageToSpeedParamXml, PTZStageToSpeedParam);
