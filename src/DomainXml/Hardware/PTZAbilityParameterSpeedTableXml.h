#pragma once
// XML mappers of the pieces of a PTZ camera's ability description: its on-screen display
// entries, its pan/tilt speed table, its angle and position ranges, its preset range and
// five on/off abilities. They travel only inside the PTZ ability record: neither factory
// knows them.

#include "Domain/Records/PtzAbilityRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(PTZOSDParamXml, PTZOSDParam);
QF_DECLARE_DOMAIN_XML(PTSpeedTableXml, PTSpeedTable);
QF_DECLARE_DOMAIN_XML(MagnifyPTSpeedParamXml, MagnifyPTSpeedParam);
QF_DECLARE_DOMAIN_XML(TiltAngleDisplayParamXml, TiltAngleDisplayParam);
QF_DECLARE_DOMAIN_XML(VerticalMaxPositionParamXml, VerticalMaxPositionParam);
QF_DECLARE_DOMAIN_XML(PresetPosAbilityParamXml, PresetPosAbilityParam);
QF_DECLARE_DOMAIN_XML(GuardPosAbilityParamXml, GuardPosAbilityParam);
QF_DECLARE_DOMAIN_XML(InfraredLampAbilityParamXml, InfraredLampAbilityParam);
QF_DECLARE_DOMAIN_XML(DueNorthAbilityParamXml, DueNorthAbilityParam);
QF_DECLARE_DOMAIN_XML(TimerAbilityParamXml, TimerAbilityParam);
QF_DECLARE_DOMAIN_XML(ThreeDimensionalPositionAbilityParamXml, ThreeDimensionalPositionAbilityParam);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerPTZAbilityParameterSpeedTableXml(DomainRegistrar& registrar);
