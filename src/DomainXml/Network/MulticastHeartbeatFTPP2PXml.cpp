/*
 * Maps stream multicast, FTP and peer-to-peer settings to three flat XML elements that share no
 * fields, and enters their mappers with the registrar. They differ in how they treat incomplete
 * input: the multicast and FTP maps mark no field as required, while the peer-to-peer map requires
 * both of its own.
 */
#include "DomainXml/Network/MulticastHeartbeatFTPP2PXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// The protocol version is "MulticastIPProtoVer" here, "IPProtoVer" in the other two.
// clang-format off
QF_DOMAIN_XML_MAP(MulticastParamXml, "MulticastParam", QF_BASE_DOMAIN,
                  QF_FIELD(MulticastEnableFlag, "MulticastEnableFlag"),
                  QF_FIELD(MulticastPort, "MulticastPort"),
                  QF_FIELD(MulticastInterval, "MulticastInterval"),
                  QF_FIELD(MulticastHostIP, "MulticastHostIP"),
                  QF_FIELD(MulticastIPProtoVer, "MulticastIPProtoVer"))

QF_DOMAIN_XML_MAP(FTPParamXml, "FTPParam", QF_BASE_DOMAIN,
                  QF_FIELD(FTPEnableFlag, "FTPEnableFlag"),
                  QF_FIELD(FTPServerAddr, "FTPServerAddr"),
                  QF_FIELD(FTPServerPort, "FTPServerPort"),
                  QF_FIELD(FTPUserName, "FTPUserName"),
                  QF_FIELD(FTPPassword, "FTPPassword"),
                  QF_FIELD(FTPServerWorkPath, "FTPServerWorkPath"),
                  QF_FIELD(IPProtoVer, "IPProtoVer"),
                  QF_FIELD(UseableSpace, "UseableSpace"))

// Strict on both attributes.
QF_DOMAIN_XML_MAP(P2PParamXml, "P2PParam", QF_BASE_DOMAIN,
                  QF_FIELD(IsSupportP2P, "IsSupportP2P", Required),
                  QF_FIELD(UUID, "UUID", Required))
// clang-format on

void registerMulticastHeartbeatFTPP2PXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, MulticastParam);
    QF_REGISTER_MAPPER(registrar, FTPParam);
    // An element that has IsSupportP2P but no UUID fails to read, so a device without peer-to-peer
    // support must still send both attributes.
    QF_REGISTER_MAPPER(registrar, P2PParam);
}
