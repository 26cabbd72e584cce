/*
 * Maps two views of a PTZ unit's abilities to XML: a mostly flat one, and one composed of child
 * records. The composed table holds little data of its own and passes each child element to that
 * child's mapper, many of which come from the other PTZ mapping code. Both views list protocols
 * through the same PTZProtocolXml, so its element form has to suit both. Only the two outer
 * mappers are registered here; the nested ones this code borrows are not.
 */
#include "DomainXml/Ptz/PTZAbilityXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Hardware/PTZAbilityParameterSpeedTableXml.h"
#include "DomainXml/Ptz/DomeMaintenanceFunctionXml.h"
#include "DomainXml/Ptz/PTZControlParameterXml.h"
#include "DomainXml/Ptz/PTZFunctionAbilityXml.h"
#include "DomainXml/Ptz/PTZTimerSpeedXml.h"

using namespace domain_xml;

// Lists are replaced by what their element held (a missing element empties them);
// members only by a child that is there and reads.

// clang-format off
QF_DOMAIN_XML_MAP(PTZAbilityXml, "PTZAbility", QF_BASE_DOMAIN,
                  QF_FIELD(InternalPTZFlag, "InternalPTZFlag"),
                  QF_FIELD(ThreeDimensionalPositioningFlag, "ThreeDimensionalPositioningFlag"),
                  QF_LIST(PTZProtocolList, "PTZProtocolList", PTZProtocolXml),
                  QF_FIELD(MaxPresetCount, "MaxPresetCount"),
                  QF_FIELD(MaxScanCount, "MaxScanCount"),
                  QF_FIELD(MaxAutoStudyCount, "MaxAutoStudyCount"),
                  QF_FIELD(MaxTourCount, "MaxTourCount"),
                  QF_FIELD(BrushFlag, "BrushFlag"),
                  QF_FIELD(LightFlag, "LightFlag"),
                  QF_FIELD(InfraredFlag, "InfraredFlag"))

// "VerticalMaxPositionNum" is the element's only attribute.
QF_DOMAIN_XML_MAP(PTZAbilityParamXml, "PTZAbilityParam", QF_BASE_DOMAIN,
                  QF_CHILD(MaxOpticalMagnificationParam, "MaxOpticalMagnificationParam",
                           MaxOpticalMagnificationParamXml),
                  QF_LIST(PTZOSDParamList, "PTZOSDParamList", PTZOSDParamXml),
                  QF_CHILD(PTZSpeedParam, "PTZSpeedParam", PTZSpeedParamXml),
                  QF_CHILD(TraceAbilityParam, "TraceAbilityParam", TraceAbilityParamXml),
                  QF_CHILD(TourAbilityParam, "TourAbilityParam", TourAbilityParamXml),
                  QF_CHILD(ScanAbilityParam, "ScanAbilityParam", ScanAbilityParamXml),
                  QF_CHILD(PTSpeedTable, "PTSpeedTable", PTSpeedTableXml),
                  QF_CHILD(TiltAngleDisplayParam, "TiltAngleDisplayParam", TiltAngleDisplayParamXml),
                  QF_CHILD(VerticalMaxPositionParam, "VerticalMaxPositionParam", VerticalMaxPositionParamXml),
                  QF_CHILD(PresetPosAbilityParam, "PresetPosAbilityParam", PresetPosAbilityParamXml),
                  QF_CHILD(GuardPosAbilityParam, "GuardPosAbilityParam", GuardPosAbilityParamXml),
                  QF_CHILD(InfraredLampAbilityParam, "InfraredLampAbilityParam", InfraredLampAbilityParamXml),
                  QF_CHILD(DueNorthAbilityParam, "DueNorthAbilityParam", DueNorthAbilityParamXml),
                  QF_CHILD(TimerAbilityParam, "TimerAbilityParam", TimerAbilityParamXml),
                  QF_CHILD(ThreeDimensionalPositionAbilityParam, "ThreeDimensionalPositionAbilityParam",
                           ThreeDimensionalPositionAbilityParamXml),
                  QF_FIELD(VerticalMaxPositionNum, "VerticalMaxPositionNum"),
                  QF_LIST(PTZProtocolList, "PTZProtocolList", PTZProtocolXml),
                  QF_CHILD(BrushParam, "BrushParam", BrushParamXml),
                  QF_CHILD(LightParam, "LightParam", LightParamXml))
// clang-format on

void registerPTZAbilityXml(DomainRegistrar& registrar)
{
    // Brush and light are plain flags in this record, BrushFlag and LightFlag, whereas
    // PTZAbilityParam holds them as child records with an Enable attribute each. Code that moves
    // from one form to the other has to convert them.
    QF_REGISTER_MAPPER(registrar, PTZAbility);
    // A partial element has mixed effects on a record that was already filled. If it holds nothing
    // but "PTZSpeedParam", that member is replaced, the other child members keep their old values,
    // and PTZOSDParamList and PTZProtocolList become empty. Start from a new record when old
    // values must not survive.
    QF_REGISTER_MAPPER(registrar, PTZAbilityParam);
}
