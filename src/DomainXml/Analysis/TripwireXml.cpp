#include "DomainXml/Analysis/TripwireXml.h"

#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"
#include "DomainXml/Analysis/LineCrossingXml.h"
#include "DomainXml/DomainRegistrar.h"

using domain_xml::Required;

QF_DOMAIN_XML_MAP(TripWireRegionParamXml, "TripWireRegionParam", QF_BASE_DOMAIN,
                  QF_FIELD(TargetTypeConstrain, "TargetTypeConstrain", Required),
                  QF_FIELD(TargetType, "TargetType", Required),
                  QF_FIELD(TargetSizeConstrain, "TargetSizeConstrain", Required),
                  QF_FIELD(MinTargetSize, "MinTargetSize", Required),
                  QF_FIELD(MaxTargetSize, "MaxTargetSize", Required),
                  QF_FIELD(IsBidirection, "IsBidirection", Required),
                  QF_FIELD(TriggerDirection, "TriggerDirection", Required),
                  QF_CHILD(TripWireLine, "TripWireLine", LineCrossXml, analysis_xml::kOptionalChild))

QF_DOMAIN_XML_MAP(TripWireParamXml, "TripWireParam", QF_BASE_CHILD("IntelligentEvent", IntelligentEventXml),
                  QF_FIELD(IsGetDetail, "IsGetDetail", Required),
                  QF_LIST(TripWireRegionParamList, "TripWireRegionParamList", TripWireRegionParamXml,
                          analysis_xml::kRequiredChild))

QF_DOMAIN_XML_MAP(TripWireAbilityXml, "TripWireAbility", QF_BASE_DOMAIN,
                  QF_FIELD(LibId, "LibId", Required),
                  QF_FIELD_AS(enable, "enable", "Enable", Required),
                  QF_REGION_CAPABILITY(),
                  QF_SWITCH(DetailGet, "DetailGet"),
                  QF_SWITCH(TriggerDirection, "TriggerDirection"),
                  QF_SWITCH(Bidirection, "Bidirection"),
                  QF_INT_RANGE(TargetTypeConstrain, "TargetTypeConstrain"),
                  QF_INT_RANGE(TargetType, "TargetType"),
                  QF_INT_RANGE(TargetSizeConstrain, "TargetSizeConstrain"),
                  QF_INT_RANGE(MinTargetSize, "MinTargetSize"),
                  QF_INT_RANGE(MaxTargetSize, "MaxTargetSize"))

void registerTripwireXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, TripWireParam);
    QF_REGISTER_MAPPER(registrar, TripWireAbility);
}
