#include "DomainXml/Analysis/AdvancedSceneParametersXml.h"

#include "DomainXml/Analysis/PolygonAreaPixelToRealSizeElementsXml.h"
#include "DomainXml/DomainRegistrar.h"

using domain_xml::Required;

// The segment list may be missing (the list is kept); one that is there must read whole.
// clang-format off
QF_DOMAIN_XML_MAP(AdvancedParamXml, "AdvancedParam", QF_BASE_DOMAIN,
                  QF_FIELD(Scene, "Scene", Required),
                  QF_FIELD(Hight, "Hight", Required),
                  QF_FIELD(Angle, "Angle", Required),
                  QF_FIELD(FOV, "FOV", Required),
                  QF_FIELD(CameraShake, "CameraShake", Required),
                  QF_FIELD(HighNoise, "HighNoise", Required),
                  QF_FIELD(LowContrast, "LowContrast", Required),
                  QF_FIELD(PeriodMotion, "PeriodMotion", Required),
                  QF_FIELD(PeriodMotionTime, "PeriodMotionTime", Required),
                  QF_LIST(PixelToRealSizeList, "PixelToRealSizeList", PixelToRealSizeXml,
                          domain_xml::StrictIfPresent | domain_xml::StrictWrite))

// "enable" and "LibId" fail without a line. The segment capabilities stand inside the
// capability child "PixelToRealSize", which carries its own "enable"; a missing one sets
// that flag false and leaves the three segment capabilities as they were.
QF_DOMAIN_XML_MAP(AdvancedAbilityXml, "AdvancedAbility", QF_BASE_DOMAIN,
                  QF_FIELD(enable, "enable", Required | domain_xml::Quiet),
                  QF_FIELD(LibId, "LibId", Required | domain_xml::Quiet),
                  QF_INT_RANGE(Scene, "Scene"),
                  QF_SWITCH_UNIT(Hight, "Hight"),
                  QF_SWITCH_UNIT(Angle, "Angle"),
                  QF_SWITCH_UNIT(FOV, "FOV"),
                  QF_INT_RANGE_NO_UNIT(CameraShake, "CameraShake"),
                  QF_INT_RANGE_NO_UNIT(HighNoise, "HighNoise"),
                  QF_INT_RANGE_NO_UNIT(LowContrast, "LowContrast"),
                  QF_INT_RANGE_NO_UNIT(PeriodMotion, "PeriodMotion"),
                  QF_INT_RANGE(PeriodMotionTime, "PeriodMotionTime"),
                  QF_GROUP("PixelToRealSize",
                           QF_FIELD(PixelToRealSizeEnable, "enable"),
                           QF_SWITCH_UNIT(RealSize, "RealSize"),
                           QF_SWITCH(SegmentLayType, "SegmentLayType"),
                           QF_SWITCH(Segment, "Segment")))
// clang-format on

void registerAdvancedSceneParametersXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AdvancedParam);
    QF_REGISTER_MAPPER(registrar, AdvancedAbility);
}
