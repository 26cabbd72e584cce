#include "DomainXml/Analysis/PerimeterXml.h"

#include "DomainXml/Alarm/DetectionAreaXml.h"
#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"
#include "DomainXml/Analysis/PolygonAreaPixelToRealSizeElementsXml.h"
#include "DomainXml/DomainRegistrar.h"

using domain_xml::Required;

// The polygon and the grid are optional: a missing or rejected child keeps the field.
QF_DOMAIN_XML_MAP(PerimeterRegionParamXml, "PerimeterRegionParam", QF_BASE_DOMAIN,
                  QF_FIELD(Sensitivity, "Sensitivity", Required),
                  QF_FIELD(TargetTypeConstrain, "TargetTypeConstrain", Required),
                  QF_FIELD(TargetType, "TargetType", Required),
                  QF_FIELD(TargetSizeConstrain, "TargetSizeConstrain", Required),
                  QF_FIELD(MinTargetSize, "MinTargetSize", Required),
                  QF_FIELD(MaxTargetSize, "MaxTargetSize", Required),
                  QF_CHILD(Region, "Region", PolygonAreaXml, analysis_xml::kOptionalChild),
                  QF_CHILD(DetectionAreaV2, "DetectionAreaV2", DetectionAreaV2Xml, analysis_xml::kOptionalChild))

QF_DOMAIN_XML_MAP(PerimeterParamXml, "PerimeterParam", QF_BASE_CHILD("IntelligentEvent", IntelligentEventXml),
                  QF_FIELD(IsGetDetail, "IsGetDetail", Required),
                  QF_LIST(PerimeterRegionParamList, "PerimeterRegionParamList", PerimeterRegionParamXml,
                          analysis_xml::kRequiredChild))

// The sensitivity range has no unit: none is written, one that is there is not read.
QF_DOMAIN_XML_MAP(PerimeterAbilityXml, "PerimeterAbility", QF_BASE_DOMAIN,
                  QF_FIELD(LibId, "LibId", Required),
                  QF_FIELD_AS(enable, "enable", "Enable", Required),
                  QF_REGION_CAPABILITY(),
                  QF_SWITCH(DetailGet, "DetailGet"),
                  QF_INT_RANGE(TargetTypeConstrain, "TargetTypeConstrain"),
                  QF_INT_RANGE(TargetType, "TargetType"),
                  QF_INT_RANGE(TargetSizeConstrain, "TargetSizeConstrain"),
                  QF_INT_RANGE(MinTargetSize, "MinTargetSize"),
                  QF_INT_RANGE(MaxTargetSize, "MaxTargetSize"),
                  QF_INT_RANGE_NO_UNIT(Sensitivity, "Sensitivity"))

void registerPerimeterXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, PerimeterParam);
    QF_REGISTER_MAPPER(registrar, PerimeterAbility);
}
