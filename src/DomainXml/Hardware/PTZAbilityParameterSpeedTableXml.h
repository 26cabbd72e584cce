#pragma once
// Mappers of the pieces of a PTZ ability description: on-screen display entries, the
// pan and tilt speed table with its magnification entries, tilt angles, vertical
// maximum positions, preset positions and five on/off abilities. None of these records
// travels alone; the PTZ ability's mapper nests them.

#include "Domain/Records/PtzAbilityRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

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

// Registers nothing: none of these records has an entry of its own in the factories.
void registerPTZAbilityParameterSpeedTableXml(DomainRegistrar& registrar);
