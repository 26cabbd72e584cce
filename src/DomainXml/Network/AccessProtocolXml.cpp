/*
 * Maps the protocols a device can offer, and the one that is set, to XML. The offer is a tree of
 * three levels, in which the ability lists protocol types and each type lists its files with their
 * versions. The setting is a single item wrapped in an outer record. Two flat records, one of
 * protocol identity and one of security checks, stand apart from both, and the register function
 * enters all seven mappers.
 */
#include "DomainXml/Network/AccessProtocolXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(ProtocolInfoXml, "ProtocolInfo", QF_BASE_DOMAIN,
                  QF_FIELD(ProtocolFileName, "ProtocolFileName"),
                  QF_FIELD(ProtocolVersion, "ProtocolVersion"))

QF_DOMAIN_XML_MAP(ProtocolTypeXml, "ProtocolType", QF_BASE_DOMAIN,
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_FIELD(Protocol, "Protocol"),
                  QF_FIELD(ProtocolName, "ProtocolName"),
                  QF_FIELD(DefaultVersion, "DefaultVersion"),
                  QF_LIST(ProtocolInfoList, "ProtocolInfoList", ProtocolInfoXml))

QF_DOMAIN_XML_MAP(ProtocolConfigAbilityXml, "ProtocolConfigAbility", QF_BASE_DOMAIN,
                  QF_LIST(ProtocolTypeList, "ProtocolTypeList", ProtocolTypeXml))

QF_DOMAIN_XML_MAP(ProtocolConfigParamItemXml, "ProtocolConfigParamItem", QF_BASE_DOMAIN,
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_FIELD(Protocol, "Protocol"),
                  QF_FIELD(ProtocolName, "ProtocolName"),
                  QF_FIELD(ProtocolVersion, "ProtocolVersion"))

// The item stands in a child that bears the record's own name.
QF_DOMAIN_XML_MAP(ProtocolConfigParamXml, "ProtocolConfigParam", QF_BASE_DOMAIN,
                  QF_CHILD(ProtocolConfigParam, "ProtocolConfigParam", ProtocolConfigParamItemXml))

QF_DOMAIN_XML_MAP(ProtocolTypeInfoXml, "ProtocolTypeInfo", QF_BASE_DOMAIN,
                  QF_FIELD(ProtocolName, "ProtocolName"),
                  QF_FIELD(ProtocolId, "ProtocolId"),
                  QF_FIELD(ConfigType, "ConfigType"),
                  QF_FIELD(Enable, "Enable"))

QF_DOMAIN_XML_MAP(ProtocolSecurityParamXml, "ProtocolSecurityParam", QF_BASE_DOMAIN,
                  QF_FIELD(SecurityVerificationType, "SecurityVerificationType"),
                  QF_FIELD(UserVerificationFlag, "UserVerificationFlag"))
// clang-format on

void registerAccessProtocolXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, ProtocolInfo);
    QF_REGISTER_MAPPER(registrar, ProtocolType);
    // An ability with two protocols of three versions each has one ProtocolTypeList with two
    // ProtocolType items, and each item has a ProtocolInfoList with three ProtocolInfo items.
    QF_REGISTER_MAPPER(registrar, ProtocolConfigAbility);
    // As an element of its own this record is called ProtocolConfigParamItem, but inside its
    // parent the same mapper works under the name ProtocolConfigParam.
    QF_REGISTER_MAPPER(registrar, ProtocolConfigParamItem);
    QF_REGISTER_MAPPER(registrar, ProtocolConfigParam);
    // This record spells its switch Enable and its identifier ProtocolId, where ProtocolType has
    // EnableFlag and Protocol, so the two are not interchangeable in XML.
    QF_REGISTER_MAPPER(registrar, ProtocolTypeInfo);
    QF_REGISTER_MAPPER(registrar, ProtocolSecurityParam);
}
