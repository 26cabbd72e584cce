/*
 * Maps the tripwire rule to XML: the settings nest the event part and a list of regions, and each
 * region holds target filters, two required direction attributes and an optional line. The ability
 * describes the same two direction settings as switches, one named "Bidirection" where the region
 * has "IsBidirection".
 */
#include "DomainXml/Analysis/TripwireXml.h"

#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"
#include "DomainXml/Analysis/LineCrossingXml.h"
#include "DomainXml/DomainRegistrar.h"

using domain_xml::Required;

// clang-format off
QF_DOMAIN_XML_MAP(TripWireRegionParamXml, "TripWireRegionParam", QF_BASE_DOMAIN,
                  QF_ANALYSIS_TARGET_FILTER_ROWS,
                  QF_FIELD(IsBidirection, "IsBidirection", Required),
                  QF_FIELD(TriggerDirection, "TriggerDirection", Required),
                  QF_CHILD(TripWireLine, "TripWireLine", LineCrossXml, analysis_xml::kOptionalChild))

QF_DOMAIN_XML_MAP(TripWireParamXml, "TripWireParam", QF_BASE_CHILD("IntelligentEvent", IntelligentEventXml),
                  QF_ANALYSIS_RULE_ROWS(TripWireRegionParamList, TripWireRegionParamXml))

QF_DOMAIN_XML_MAP(TripWireAbilityXml, "TripWireAbility", QF_BASE_DOMAIN,
                  QF_ANALYSIS_ABILITY_HEAD_ROWS,
                  QF_ANALYSIS_REGION_DETAIL_ROWS,
                  QF_SWITCH(TriggerDirection, "TriggerDirection"),
                  QF_SWITCH(Bidirection, "Bidirection"),
                  QF_ANALYSIS_TARGET_RANGE_ROWS)
// clang-format on

void registerTripwireXml(DomainRegistrar& registrar)
{
    // The region mapper is reached through the list row of the settings map, so it is not
    // registered here.
    QF_REGISTER_MAPPER(registrar, TripWireParam);
    QF_REGISTER_MAPPER(registrar, TripWireAbility);
}
