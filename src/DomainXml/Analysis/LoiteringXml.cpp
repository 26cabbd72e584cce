#include "DomainXml/Analysis/LoiteringXml.h"

#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"
#include "DomainXml/Analysis/PolygonAreaPixelToRealSizeElementsXml.h"
#include "DomainXml/DomainRegistrar.h"

using domain_xml::Required;

QF_DOMAIN_XML_MAP(LoiterRegionParamXml, "LoiterRegionParam", QF_BASE_DOMAIN,
                  QF_FIELD(TargetTypeConstrain, "TargetTypeConstrain", Required),
                  QF_FIELD(TargetType, "TargetType", Required),
                  QF_FIELD(TargetSizeConstrain, "TargetSizeConstrain", Required),
                  QF_FIELD(MinTargetSize, "MinTargetSize", Required),
                  QF_FIELD(MaxTargetSize, "MaxTargetSize", Required),
                  QF_FIELD(MinTime, "MinTime", Required),
                  QF_FIELD(IsAnalysisPath, "IsAnalysisPath", Required),
                  QF_CHILD(Region, "Region", PolygonAreaXml, analysis_xml::kOptionalChild))

QF_DOMAIN_XML_MAP(LoiterParamXml, "LoiterParam", QF_BASE_CHILD("IntelligentEvent", IntelligentEventXml),
                  QF_FIELD(IsGetDetail, "IsGetDetail", Required),
                  QF_LIST(LoiterRegionParamList, "LoiterRegionParamList", LoiterRegionParamXml,
                          analysis_xml::kRequiredChild))

// The region's flag "IsAnalysisPath" has the capability "AnalysisPath".
QF_DOMAIN_XML_MAP(LoiterAbilityXml, "LoiterAbility", QF_BASE_DOMAIN,
                  QF_FIELD(LibId, "LibId", Required),
                  QF_FIELD_AS(enable, "enable", "Enable", Required),
                  QF_REGION_CAPABILITY(),
                  QF_SWITCH(DetailGet, "DetailGet"),
                  QF_INT_RANGE(AnalysisPath, "AnalysisPath"),
                  QF_INT_RANGE(TargetTypeConstrain, "TargetTypeConstrain"),
                  QF_INT_RANGE(TargetType, "TargetType"),
                  QF_INT_RANGE(TargetSizeConstrain, "TargetSizeConstrain"),
                  QF_INT_RANGE(MinTargetSize, "MinTargetSize"),
                  QF_INT_RANGE(MaxTargetSize, "MaxTargetSize"),
                  QF_INT_RANGE(MinTime, "MinTime"))

void registerLoiteringXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, LoiterParam);
    QF_REGISTER_MAPPER(registrar, LoiterAbility);
}
