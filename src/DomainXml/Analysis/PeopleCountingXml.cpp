/*
 * Maps people counting to XML: the settings element holds its own attributes and a required list
 * of regions, and each region holds a direction and an optional line, which LineCrossXml handles.
 * The settings map starts from the plain base instead of nesting an event child as the tripwire
 * and perimeter rules do. The ability is flat, with no nested ranges or switches.
 */
#include "DomainXml/Analysis/PeopleCountingXml.h"

#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"
#include "DomainXml/Analysis/LineCrossingXml.h"
#include "DomainXml/DomainRegistrar.h"

using domain_xml::Required;

// clang-format off
QF_DOMAIN_XML_MAP(HCNTRegionParamXml, "HCNTRegionParam", QF_BASE_DOMAIN,
                  QF_FIELD(TriggerDirection, "TriggerDirection", Required),
                  QF_CHILD(TripWireLine, "TripWireLine", LineCrossXml, analysis_xml::kOptionalChild))

// The event part of the record neither travels nor is read.
QF_DOMAIN_XML_MAP(HCNTParamXml, "HCNTParam", QF_BASE_DOMAIN,
                  QF_FIELD(SaveInterval, "SaveInterval", Required),
                  QF_FIELD(MAXHCount, "MAXHCount", Required),
                  QF_FIELD(IsGetDetail, "IsGetDetail", Required),
                  QF_LIST(HCNTRegionParamList, "HCNTRegionParamList", HCNTRegionParamXml, analysis_xml::kRequiredChild))

QF_DOMAIN_XML_MAP(HCNTAbilityXml, "HCNTAbility", QF_BASE_DOMAIN,
                  QF_FIELD(LibId, "LibId", Required),
                  QF_FIELD(RegionEnable, "RegionEnable", Required),
                  QF_FIELD(EdgeNum, "EdgeNum", Required),
                  QF_FIELD(MaxRegionNum, "MaxRegionNum", Required),
                  QF_FIELD(DetailGetEnable, "DetailGetEnable", Required),
                  QF_FIELD_AS(enable, "enable", "Enable", Required),
                  QF_FIELD(TriggerDirectionEnable, "TriggerDirectionEnable", Required),
                  QF_FIELD(HCountEnable, "HCountEnable", Required),
                  QF_FIELD(HCountMax, "HCountMax", Required),
                  QF_FIELD(HCountMin, "HCountMin", Required))
// clang-format on

void registerPeopleCountingXml(DomainRegistrar& registrar)
{
    // Reading leaves the record's event part as the caller had it. The region mapper needs no
    // entry of its own here, since the list row names it.
    QF_REGISTER_MAPPER(registrar, HCNTParam);
    // One ability attribute is spelled "enable" in the XML but reported as "Enable" when missing.
    QF_REGISTER_MAPPER(registrar, HCNTAbility);
}
