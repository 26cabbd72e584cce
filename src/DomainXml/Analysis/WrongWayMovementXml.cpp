#include "DomainXml/Analysis/WrongWayMovementXml.h"

#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"
#include "DomainXml/Analysis/PolygonAreaPixelToRealSizeElementsXml.h"
#include "DomainXml/DomainRegistrar.h"

using domain_xml::Required;

QF_DOMAIN_XML_MAP(ConverseRegionParamXml, "ConverseRegionParam", QF_BASE_DOMAIN,
                  QF_FIELD(TargetTypeConstrain, "TargetTypeConstrain", Required),
                  QF_FIELD(TargetType, "TargetType", Required),
                  QF_FIELD(TargetSizeConstrain, "TargetSizeConstrain", Required),
                  QF_FIELD(MinTargetSize, "MinTargetSize", Required),
                  QF_FIELD(MaxTargetSize, "MaxTargetSize", Required),
                  QF_FIELD(ConverseAngle, "ConverseAngle", Required),
                  QF_CHILD(Region, "Region", PolygonAreaXml, analysis_xml::kOptionalChild))

// Unlike the other rules, the region list may be missing: the rule then reads as true and
// keeps its regions; a list that is there must read whole.
QF_DOMAIN_XML_MAP(ConverseParamXml, "ConverseParam", QF_BASE_CHILD("IntelligentEvent", IntelligentEventXml),
                  QF_FIELD(IsGetDetail, "IsGetDetail", Required),
                  QF_LIST(ConverseRegionParamList, "ConverseRegionParamList", ConverseRegionParamXml,
                          domain_xml::StrictIfPresent | domain_xml::StrictWrite))

QF_DOMAIN_XML_MAP(ConverseAbilityXml, "ConverseAbility", QF_BASE_DOMAIN,
                  QF_FIELD(LibId, "LibId", Required),
                  QF_FIELD_AS(enable, "enable", "Enable", Required),
                  QF_REGION_CAPABILITY(),
                  QF_SWITCH(DetailGet, "DetailGet"),
                  QF_INT_RANGE(TargetTypeConstrain, "TargetTypeConstrain"),
                  QF_INT_RANGE(TargetType, "TargetType"),
                  QF_INT_RANGE(TargetSizeConstrain, "TargetSizeConstrain"),
                  QF_INT_RANGE(MinTargetSize, "MinTargetSize"),
                  QF_INT_RANGE(MaxTargetSize, "MaxTargetSize"),
                  QF_FLOAT_RANGE(ConverseAngle, "ConverseAngle"))

void registerWrongWayMovementXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, ConverseParam);
    QF_REGISTER_MAPPER(registrar, ConverseAbility);
}
