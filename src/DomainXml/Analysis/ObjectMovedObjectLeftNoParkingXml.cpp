/*
 * Maps three held-object rules to XML from two shared row lists, so that they cannot drift apart.
 * For each rule, the region map expands the region rows, the settings map nests the event part and
 * a list of those regions, and the ability map expands the ability rows. The macros are expanded
 * where they are used, so an edit to one of them changes the element format of all three rules at
 * once.
 */
#include "DomainXml/Analysis/ObjectMovedObjectLeftNoParkingXml.h"

#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"
#include "DomainXml/Analysis/PolygonAreaPixelToRealSizeElementsXml.h"
#include "DomainXml/DomainRegistrar.h"

// The three kinds write the same rows; each keeps its own class and names.
#define QF_HELD_OBJECT_REGION_ROWS                                                   \
    QF_FIELD(MinTargetSize, "MinTargetSize", domain_xml::Required),                  \
        QF_FIELD(MaxTargetSize, "MaxTargetSize", domain_xml::Required),              \
        QF_FIELD(MinTime, "MinTime", domain_xml::Required),                          \
        QF_CHILD(Region, "Region", PolygonAreaXml, analysis_xml::kOptionalChild)

// The size and time names recur here with another meaning: a region carries one MinTime value,
// while the ability carries a range under that name. The rows name record fields directly, so each
// of the three ability classes must have every field listed.
#define QF_HELD_OBJECT_ABILITY_ROWS                                      \
    QF_ANALYSIS_ABILITY_HEAD_ROWS, QF_ANALYSIS_REGION_DETAIL_ROWS,       \
        QF_INT_RANGE(MinTargetSize, "MinTargetSize"),                    \
        QF_INT_RANGE(MaxTargetSize, "MaxTargetSize"),                    \
        QF_INT_RANGE(MinTime, "MinTime")

// clang-format off
QF_DOMAIN_XML_MAP(ObjMovedRegionParamXml, "ObjMovedRegionParam", QF_BASE_DOMAIN, QF_HELD_OBJECT_REGION_ROWS)
QF_DOMAIN_XML_MAP(ObjMovedParamXml, "ObjMovedParam", QF_BASE_CHILD("IntelligentEvent", IntelligentEventXml),
                  QF_ANALYSIS_RULE_ROWS(ObjMovedRegionParamList, ObjMovedRegionParamXml))
QF_DOMAIN_XML_MAP(ObjMovedAbilityXml, "ObjMovedAbility", QF_BASE_DOMAIN, QF_HELD_OBJECT_ABILITY_ROWS)

QF_DOMAIN_XML_MAP(ObjLeftRegionParamXml, "ObjLeftRegionParam", QF_BASE_DOMAIN, QF_HELD_OBJECT_REGION_ROWS)
QF_DOMAIN_XML_MAP(ObjLeftParamXml, "ObjLeftParam", QF_BASE_CHILD("IntelligentEvent", IntelligentEventXml),
                  QF_ANALYSIS_RULE_ROWS(ObjLeftRegionParamList, ObjLeftRegionParamXml))
QF_DOMAIN_XML_MAP(ObjLeftAbilityXml, "ObjLeftAbility", QF_BASE_DOMAIN, QF_HELD_OBJECT_ABILITY_ROWS)

QF_DOMAIN_XML_MAP(NoParkingRegionParamXml, "NoParkingRegionParam", QF_BASE_DOMAIN, QF_HELD_OBJECT_REGION_ROWS)
QF_DOMAIN_XML_MAP(NoParkingParamXml, "NoParkingParam", QF_BASE_CHILD("IntelligentEvent", IntelligentEventXml),
                  QF_ANALYSIS_RULE_ROWS(NoParkingRegionParamList, NoParkingRegionParamXml))
QF_DOMAIN_XML_MAP(NoParkingAbilityXml, "NoParkingAbility", QF_BASE_DOMAIN, QF_HELD_OBJECT_ABILITY_ROWS)
// clang-format on

void registerObjectMovedObjectLeftNoParkingXml(DomainRegistrar& registrar)
{
    // The region mappers are not registered here, because the settings map names its region mapper
    // class directly in the list row. A region therefore travels inside its rule.
    QF_REGISTER_MAPPER(registrar, ObjMovedParam);
    QF_REGISTER_MAPPER(registrar, ObjMovedAbility);
    QF_REGISTER_MAPPER(registrar, ObjLeftParam);
    QF_REGISTER_MAPPER(registrar, ObjLeftAbility);
    QF_REGISTER_MAPPER(registrar, NoParkingParam);
    QF_REGISTER_MAPPER(registrar, NoParkingAbility);
}
