#include "DomainXml/Analysis/MultiLineTripwireXml.h"

#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"
#include "DomainXml/Analysis/LineCrossingXml.h"
#include "DomainXml/DomainRegistrar.h"

using domain_xml::Required;

// The record holds its two lines as one array: each row reaches its own line.
#define QF_MULTI_TRIPWIRE_LINE(Index, Key, Rules)                                                       \
    ::domain_xml::recordField<LineCrossXml, LineCross>(                                                 \
        Key, [](BaseDomain& r) -> void* { return &static_cast<Rec&>(r).m_LineCross[Index]; }, Rules)

// The trigger directions are written as whole numbers but read as reals cut toward zero
// ("2.9" gives 2), and a missing one keeps its value; the second line is sought only
// when the first is there.
// clang-format off
QF_DOMAIN_XML_MAP(MultiTripWireRegionParamXml, "MultiTripWireRegionParam", QF_BASE_DOMAIN,
                  QF_ANALYSIS_TARGET_FILTER_ROWS,
                  QF_FIELD(TimeInterval, "TimeInterval", Required),
                  QF_FIELD(TriggerDirection1, "TriggerDirection1", domain_xml::ReadAsReal | domain_xml::WhenPresent),
                  QF_FIELD(TriggerDirection2, "TriggerDirection2", domain_xml::ReadAsReal | domain_xml::WhenPresent),
                  QF_MULTI_TRIPWIRE_LINE(0, "LineCross1", analysis_xml::kOptionalChild),
                  QF_MULTI_TRIPWIRE_LINE(1, "LineCross2", analysis_xml::kOptionalChild | domain_xml::AfterPrevious))

QF_DOMAIN_XML_MAP(MultiTripWireParamXml, "MultiTripWireParam", QF_BASE_CHILD("IntelligentEvent", IntelligentEventXml),
                  QF_ANALYSIS_RULE_ROWS(MultiTripWireRegionParamList, MultiTripWireRegionParamXml))

QF_DOMAIN_XML_MAP(MultiTripWireAbilityXml, "MultiTripWireAbility", QF_BASE_DOMAIN,
                  QF_ANALYSIS_ABILITY_HEAD_ROWS,
                  QF_ANALYSIS_REGION_DETAIL_ROWS,
                  QF_SWITCH(TriggerDirection, "TriggerDirection"),
                  QF_INT_RANGE(TimeInterval, "TimeInterval"),
                  QF_ANALYSIS_TARGET_RANGE_ROWS)
// clang-format on

void registerMultiLineTripwireXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, MultiTripWireParam);
    QF_REGISTER_MAPPER(registrar, MultiTripWireAbility);
}
