/*
 * Maps the camera tamper and bad signal rules and their abilities between records and XML. Both
 * rules carry the shared event part as a child element and add a single required attribute, so a
 * rule without that attribute fails to read. With no region type to nest, each mapper of these
 * tables has its own entry in the registrar.
 */
#include "DomainXml/Analysis/CameraTamperBadSignalXml.h"

#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"
#include "DomainXml/DomainRegistrar.h"

using domain_xml::Required;

// clang-format off
QF_DOMAIN_XML_MAP(CameraTamperParamXml, "CameraTamperParam", QF_BASE_CHILD("IntelligentEvent", IntelligentEventXml),
                  QF_FIELD(MinTime, "MinTime", Required))

// "enable" first; the unit holds at most 11 characters.
QF_DOMAIN_XML_MAP(CameraTamperAbilityXml, "CameraTamperAbility", QF_BASE_DOMAIN,
                  QF_FIELD_AS(enable, "enable", "Enable", Required),
                  QF_FIELD(LibId, "LibId", Required),
                  QF_INT_RANGE(MinTime, "MinTime"))

QF_DOMAIN_XML_MAP(SignalBadParamXml, "SignalBadParam", QF_BASE_CHILD("IntelligentEvent", IntelligentEventXml),
                  QF_FIELD(IsGetDetail, "IsGetDetail", Required))

QF_DOMAIN_XML_MAP(SignalBadAbilityXml, "SignalBadAbility", QF_BASE_DOMAIN,
                  QF_FIELD(LibId, "LibId", Required),
                  QF_FIELD_AS(enable, "enable", "Enable", Required),
                  QF_SWITCH(DetailGet, "DetailGet"))
// clang-format on

void registerCameraTamperBadSignalXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, CameraTamperParam);
    QF_REGISTER_MAPPER(registrar, CameraTamperAbility);
    // This rule spells out its "IsGetDetail" row, because the shared rule rows would also demand a
    // region list.
    QF_REGISTER_MAPPER(registrar, SignalBadParam);
    QF_REGISTER_MAPPER(registrar, SignalBadAbility);
}
