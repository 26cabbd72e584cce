#include "DomainXml/Hardware/PTZAbilityParameterSpeedTableXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Ptz/PTZTimerSpeedXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(PTZOSDParamXml, "PTZOSDParam", QF_BASE_DOMAIN,
                  QF_FIELD(OSDType, "OSDType"),
                  QF_FIELD(ShowTime, "ShowTime"),
                  QF_FIELD(X, "X"),
                  QF_FIELD(Y, "Y"))

// The speeds of one magnification, stage by stage.
QF_DOMAIN_XML_MAP(MagnifyPTSpeedParamXml, "MagnifyPTSpeedParam", QF_BASE_DOMAIN,
                  QF_FIELD(Magnify, "Magnify"),
                  QF_LIST(PTZStageToSpeedParamList, "PTZStageToSpeedParamList", PTZStageToSpeedParamXml))

QF_DOMAIN_XML_MAP(PTSpeedTableXml, "PTSpeedTable", QF_BASE_DOMAIN,
                  QF_FIELD(SpeedType, "SpeedType"),
                  QF_LIST(MagnifyPTSpeedParamList, "MagnifyPTSpeedParamList", MagnifyPTSpeedParamXml))

QF_DOMAIN_XML_MAP(TiltAngleDisplayParamXml, "TiltAngleDisplayParam", QF_BASE_DOMAIN,
                  QF_FIELD(MotorTiltMinAngle, "MotorTiltMinAngle"),
                  QF_FIELD(MotorTiltMaxAngle, "MotorTiltMaxAngle"),
                  QF_FIELD(DisplayTiltMinAngle, "DisplayTiltMinAngle"),
                  QF_FIELD(DisplayTiltMaxAngle, "DisplayTiltMaxAngle"))

QF_DOMAIN_XML_MAP(VerticalMaxPositionParamXml, "VerticalMaxPositionParam", QF_BASE_DOMAIN,
                  QF_FIELD(VerticalMaxPositionMost, "VerticalMaxPositionMost"),
                  QF_FIELD(VerticalMaxPositionMore, "VerticalMaxPositionMore"))

QF_DOMAIN_XML_MAP(PresetPosAbilityParamXml, "PresetPosAbilityParam", QF_BASE_DOMAIN,
                  QF_FIELD(IDRangeFrom, "IDRangeFrom"),
                  QF_FIELD(IDRangeTo, "IDRangeTo"),
                  QF_FIELD(MaxPresetNum, "MaxPresetNum"),
                  QF_FIELD(Enable, "Enable"))

// Five on/off abilities of one format; each keeps its own type number and item name.
QF_DOMAIN_XML_MAP(GuardPosAbilityParamXml, "GuardPosAbilityParam", QF_BASE_DOMAIN,
                  QF_FIELD(Enable, "Enable"))

QF_DOMAIN_XML_MAP(InfraredLampAbilityParamXml, "InfraredLampAbilityParam", QF_BASE_DOMAIN,
                  QF_FIELD(Enable, "Enable"))

QF_DOMAIN_XML_MAP(DueNorthAbilityParamXml, "DueNorthAbilityParam", QF_BASE_DOMAIN,
                  QF_FIELD(Enable, "Enable"))

QF_DOMAIN_XML_MAP(TimerAbilityParamXml, "TimerAbilityParam", QF_BASE_DOMAIN,
                  QF_FIELD(Enable, "Enable"))

QF_DOMAIN_XML_MAP(ThreeDimensionalPositionAbilityParamXml, "ThreeDimensionalPositionAbilityParam", QF_BASE_DOMAIN,
                  QF_FIELD(Enable, "Enable"))
// clang-format on

// These pieces stand in neither factory: they travel inside PTZAbilityParam only.
void registerPTZAbilityParameterSpeedTableXml(DomainRegistrar&)
{
}
