/*
 * Ties six 3G records to XML through declarative maps, in which each entry pairs a record's field
 * with the name it has in the XML. The maps nest: the policy record holds a message policy and a
 * time policy as child elements, and the time policy in turn holds a schedule, whose mapper comes
 * from the schedule header. The register function then enters the six mappers with the registrar
 * it is given.
 */
#include "DomainXml/Network/3GXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Storage/ScheduleXml.h"

// The device name is "GDeviceName" here, "WifiDeviceName" for Wi-Fi.
// clang-format off
QF_DOMAIN_XML_MAP(I3GAbilityParamXml, "I3GAbilityParam", QF_BASE_DOMAIN,
                  QF_FIELD(SupportFlag, "SupportFlag"),
                  QF_FIELD(GDeviceName, "GDeviceName"))

QF_DOMAIN_XML_MAP(I3GNetworkParamXml, "I3GNetworkParam", QF_BASE_DOMAIN,
                  QF_FIELD(IP, "IP"),
                  QF_FIELD(SubnetMask, "SubnetMask"),
                  QF_FIELD(Gateway, "Gateway"),
                  QF_FIELD(PrimaryDNS, "PrimaryDNS"),
                  QF_FIELD(SpareDNS, "SpareDNS"))

QF_DOMAIN_XML_MAP(I3GStateParamXml, "I3GStateParam", QF_BASE_DOMAIN,
                  QF_FIELD(ConnectState, "ConnectState"),
                  QF_FIELD(Operator, "Operator"),
                  QF_FIELD(NetType, "NetType"),
                  QF_FIELD(SignalQuality, "SignalQuality"),
                  QF_FIELD(SIMState, "SIMState"))

QF_DOMAIN_XML_MAP(I3GMessageConnectPolicyParamXml, "I3GMessageConnectPolicyParam", QF_BASE_DOMAIN,
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_FIELD(ConnectMessagePhoneNO, "ConnectMessagePhoneNO"),
                  QF_FIELD(ConnectMessageContent, "ConnectMessageContent"),
                  QF_FIELD(DisconnectMessagePhoneNO, "DisconnectMessagePhoneNO"),
                  QF_FIELD(DisconnectMessageContent, "DisconnectMessageContent"))

// Nested records are replaced only when their child is there and reads.
QF_DOMAIN_XML_MAP(I3GTimeConnectPolicyParamXml, "I3GTimeConnectPolicyParam", QF_BASE_DOMAIN,
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_FIELD(OnlineMode, "OnlineMode"),
                  QF_CHILD(ScheduleTimeParam, "ScheduleTimeParam", ScheduleTimeParamXml))

QF_DOMAIN_XML_MAP(I3GPolicyParamXml, "I3GPolicyParam", QF_BASE_DOMAIN,
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_CHILD(I3GMessageConnectPolicyParam, "I3GMessageConnectPolicyParam", I3GMessageConnectPolicyParamXml),
                  QF_CHILD(I3GTimeConnectPolicyParam, "I3GTimeConnectPolicyParam", I3GTimeConnectPolicyParamXml))
// clang-format on

void register3GXml(DomainRegistrar& registrar)
{
    // The argument is the record type, not the mapper class, which bears the same name with Xml
    // added.
    QF_REGISTER_MAPPER(registrar, I3GAbilityParam);
    QF_REGISTER_MAPPER(registrar, I3GNetworkParam);
    QF_REGISTER_MAPPER(registrar, I3GStateParam);
    QF_REGISTER_MAPPER(registrar, I3GMessageConnectPolicyParam);
    // The schedule inside this record is handled by ScheduleTimeParamXml, which the map names
    // directly, so this function makes no entry for it.
    QF_REGISTER_MAPPER(registrar, I3GTimeConnectPolicyParam);
    // EnableFlag stands at three levels, here and in each of the two nested policies, and the
    // three are separate fields. An element that holds just the time policy child leaves the
    // record's message policy as it was.
    QF_REGISTER_MAPPER(registrar, I3GPolicyParam);
}
