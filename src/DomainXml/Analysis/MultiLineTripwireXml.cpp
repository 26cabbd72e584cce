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
QF_DOMAIN_XML_MAP(MultiTripWireRegionParamXml, "MultiTripWireRegionParam", QF_BASE_DOMAIN,
                  QF_FIELD(TargetTypeConstrain, "TargetTypeConstrain", Required),
                  QF_FIELD(TargetType, "TargetType", Required),
                  QF_FIELD(TargetSizeConstrain, "TargetSizeConstrain", Required),
                  QF_FIELD(MinTargetSize, "MinTargetSize", Required),
                  QF_FIELD(MaxTargetSize, "MaxTargetSize", Required),
                  QF_FIELD(TimeInterval, "TimeInterval", Required),
                  QF_FIELD(TriggerDirection1, "TriggerDirection1", domain_xml::ReadAsReal | domain_xml::WhenPresent),
                  QF_FIELD(TriggerDirection2, "TriggerDirection2", domain_xml::ReadAsReal | domain_xml::WhenPresent),
                  QF_MULTI_TRIPWIRE_LINE(0, "LineCross1", analysis_xml::kOptionalChild),
                  QF_MULTI_TRIPWIRE_LINE(1, "LineCross2", analysis_xml::kOptionalChild | domain_xml::AfterPrevious))

QF_DOMAIN_XML_MAP(MultiTripWireParamXml, "MultiTripWireParam", QF_BASE_CHILD("IntelligentEvent", IntelligentEventXml),
                  QF_FIELD(IsGetDetail, "IsGetDetail", Required),
                  QF_LIST(MultiTripWireRegionParamList, "MultiTripWireRegionParamList", MultiTripWireRegionParamXml,
                          analysis_xml::kRequiredChild))

QF_DOMAIN_XML_MAP(MultiTripWireAbilityXml, "MultiTripWireAbility", QF_BASE_DOMAIN,
                  QF_FIELD(LibId, "LibId", Required),
                  QF_FIELD_AS(enable, "enable", "Enable", Required),
                  QF_REGION_CAPABILITY(),
                  QF_SWITCH(DetailGet, "DetailGet"),
                  QF_SWITCH(TriggerDirection, "TriggerDirection"),
                  QF_INT_RANGE(TimeInterval, "TimeInterval"),
                  QF_INT_RANGE(TargetTypeConstrain, "TargetTypeConstrain"),
                  QF_INT_RANGE(TargetType, "TargetType"),
                  QF_INT_RANGE(TargetSizeConstrain, "TargetSizeConstrain"),
                  QF_INT_RANGE(MinTargetSize, "MinTargetSize"),
                  QF_INT_RANGE(MaxTargetSize, "MaxTargetSize"))

void registerMultiLineTripwireXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, MultiTripWireParam);
    QF_REGISTER_MAPPER(registrar, MultiTripWireAbility);
}
