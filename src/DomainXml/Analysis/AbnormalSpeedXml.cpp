/*
 * Maps the abnormal speed rule and its ability between records and XML. The rule nests in layers:
 * the shared event part is a child element, the region list follows it, and each region holds
 * target filters, rate limits and a polygon. A region without one of its rate attributes fails to
 * read, while one without a polygon still reads.
 */
#include "DomainXml/Analysis/AbnormalSpeedXml.h"

#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"
#include "DomainXml/Analysis/PolygonAreaPixelToRealSizeElementsXml.h"
#include "DomainXml/DomainRegistrar.h"

using domain_xml::Required;

// clang-format off
QF_DOMAIN_XML_MAP(AbnormalSpeedRegionParamXml, "AbnormalSpeedRegionParam", QF_BASE_DOMAIN,
                  QF_ANALYSIS_TARGET_FILTER_ROWS,
                  QF_FIELD(RateLimitingType, "RateLimitingType", Required),
                  QF_FIELD(MinRate, "MinRate", Required),
                  QF_FIELD(MaxRate, "MaxRate", Required),
                  QF_CHILD(Region, "Region", PolygonAreaXml, analysis_xml::kOptionalChild))

QF_DOMAIN_XML_MAP(AbnormalSpeedParamXml, "AbnormalSpeedParam", QF_BASE_CHILD("IntelligentEvent", IntelligentEventXml),
                  QF_ANALYSIS_RULE_ROWS(AbnormalSpeedRegionParamList, AbnormalSpeedRegionParamXml))

// "enable" comes before "LibId" here.
QF_DOMAIN_XML_MAP(AbnormalSpeedAbilityXml, "AbnormalSpeedAbility", QF_BASE_DOMAIN,
                  QF_FIELD_AS(enable, "enable", "Enable", Required),
                  QF_FIELD(LibId, "LibId", Required),
                  QF_ANALYSIS_REGION_DETAIL_ROWS,
                  QF_ANALYSIS_TARGET_RANGE_ROWS,
                  QF_INT_RANGE(RateLimitingType, "RateLimitingType"),
                  QF_INT_RANGE(MinRate, "MinRate"),
                  QF_INT_RANGE(MaxRate, "MaxRate"))
// clang-format on

void registerAbnormalSpeedXml(DomainRegistrar& registrar)
{
    // The region mapper has no entry here, because the rule's table names it directly as the
    // mapper of its list items.
    QF_REGISTER_MAPPER(registrar, AbnormalSpeedParam);
    QF_REGISTER_MAPPER(registrar, AbnormalSpeedAbility);
}
