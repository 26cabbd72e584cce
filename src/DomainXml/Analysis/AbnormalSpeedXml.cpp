#include "DomainXml/Analysis/AbnormalSpeedXml.h"

#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"
#include "DomainXml/Analysis/PolygonAreaPixelToRealSizeElementsXml.h"
#include "DomainXml/DomainRegistrar.h"

using domain_xml::Required;

QF_DOMAIN_XML_MAP(AbnormalSpeedRegionParamXml, "AbnormalSpeedRegionParam", QF_BASE_DOMAIN,
                  QF_FIELD(TargetTypeConstrain, "TargetTypeConstrain", Required),
                  QF_FIELD(TargetType, "TargetType", Required),
                  QF_FIELD(TargetSizeConstrain, "TargetSizeConstrain", Required),
                  QF_FIELD(MinTargetSize, "MinTargetSize", Required),
                  QF_FIELD(MaxTargetSize, "MaxTargetSize", Required),
                  QF_FIELD(RateLimitingType, "RateLimitingType", Required),
                  QF_FIELD(MinRate, "MinRate", Required),
                  QF_FIELD(MaxRate, "MaxRate", Required),
                  QF_CHILD(Region, "Region", PolygonAreaXml, analysis_xml::kOptionalChild))

QF_DOMAIN_XML_MAP(AbnormalSpeedParamXml, "AbnormalSpeedParam", QF_BASE_CHILD("IntelligentEvent", IntelligentEventXml),
                  QF_FIELD(IsGetDetail, "IsGetDetail", Required),
                  QF_LIST(AbnormalSpeedRegionParamList, "AbnormalSpeedRegionParamList", AbnormalSpeedRegionParamXml,
                          analysis_xml::kRequiredChild))

// "enable" comes before "LibId" here.
QF_DOMAIN_XML_MAP(AbnormalSpeedAbilityXml, "AbnormalSpeedAbility", QF_BASE_DOMAIN,
                  QF_FIELD_AS(enable, "enable", "Enable", Required),
                  QF_FIELD(LibId, "LibId", Required),
                  QF_REGION_CAPABILITY(),
                  QF_SWITCH(DetailGet, "DetailGet"),
                  QF_INT_RANGE(TargetTypeConstrain, "TargetTypeConstrain"),
                  QF_INT_RANGE(TargetType, "TargetType"),
                  QF_INT_RANGE(TargetSizeConstrain, "TargetSizeConstrain"),
                  QF_INT_RANGE(MinTargetSize, "MinTargetSize"),
                  QF_INT_RANGE(MaxTargetSize, "MaxTargetSize"),
                  QF_INT_RANGE(RateLimitingType, "RateLimitingType"),
                  QF_INT_RANGE(MinRate, "MinRate"),
                  QF_INT_RANGE(MaxRate, "MaxRate"))

void registerAbnormalSpeedXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AbnormalSpeedParam);
    QF_REGISTER_MAPPER(registrar, AbnormalSpeedAbility);
}
