/*
 * Maps the multi-area loitering rule and its ability between records and XML. The rule follows the
 * usual nesting of event part, region list and polygon. Its regions filter targets by size but not
 * by type, so both tables spell out the three size rows instead of using the shared filter rows,
 * which would also require "TargetTypeConstrain" and "TargetType". "Minimum" and "Maximum" are
 * required in a region whatever "ForbiddenType" holds.
 */
#include "DomainXml/Analysis/MultiAreaLoiteringXml.h"

#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"
#include "DomainXml/Analysis/PolygonAreaPixelToRealSizeElementsXml.h"
#include "DomainXml/DomainRegistrar.h"

using domain_xml::Required;

// clang-format off
QF_DOMAIN_XML_MAP(MultiLoiterRegionParamXml, "MultiLoiterRegionParam", QF_BASE_DOMAIN,
                  QF_FIELD(TargetSizeConstrain, "TargetSizeConstrain", Required),
                  QF_FIELD(MinTargetSize, "MinTargetSize", Required),
                  QF_FIELD(MaxTargetSize, "MaxTargetSize", Required),
                  QF_FIELD(MinTime, "MinTime", Required),
                  QF_FIELD(AnalysisPath, "AnalysisPath", Required),
                  QF_FIELD(ForbiddenType, "ForbiddenType", Required),
                  QF_FIELD(Minimum, "Minimum", Required),
                  QF_FIELD(Maximum, "Maximum", Required),
                  QF_CHILD(Region, "Region", PolygonAreaXml, analysis_xml::kOptionalChild))

QF_DOMAIN_XML_MAP(MultiLoiterParamXml, "MultiLoiterParam", QF_BASE_CHILD("IntelligentEvent", IntelligentEventXml),
                  QF_ANALYSIS_RULE_ROWS(MultiLoiterRegionParamList, MultiLoiterRegionParamXml))

// In the ability, "ForbiddenType" is a switch between the ranges.
QF_DOMAIN_XML_MAP(MultiLoiterAbilityXml, "MultiLoiterAbility", QF_BASE_DOMAIN,
                  QF_ANALYSIS_ABILITY_HEAD_ROWS,
                  QF_ANALYSIS_REGION_DETAIL_ROWS,
                  QF_INT_RANGE(AnalysisPath, "AnalysisPath"),
                  QF_INT_RANGE(TargetSizeConstrain, "TargetSizeConstrain"),
                  QF_INT_RANGE(MinTargetSize, "MinTargetSize"),
                  QF_INT_RANGE(MaxTargetSize, "MaxTargetSize"),
                  QF_INT_RANGE(MinTime, "MinTime"),
                  QF_SWITCH(ForbiddenType, "ForbiddenType"),
                  QF_INT_RANGE(Minimum, "Minimum"),
                  QF_INT_RANGE(Maximum, "Maximum"))
// clang-format on

void registerMultiAreaLoiteringXml(DomainRegistrar& registrar)
{
    // The region mapper is left out, as the rule's list row reaches it directly.
    QF_REGISTER_MAPPER(registrar, MultiLoiterParam);
    // The ability uses the region's attribute names for its capabilities, "AnalysisPath" included,
    // so a renamed attribute has to be changed in both tables.
    QF_REGISTER_MAPPER(registrar, MultiLoiterAbility);
}
