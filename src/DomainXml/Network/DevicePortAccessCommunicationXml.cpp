/*
 * Maps a device's table of ports and its IP protocol flag to two flat XML elements, and enters
 * both mappers with the registrar.
 */
#include "DomainXml/Network/DevicePortAccessCommunicationXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(DevicePortXml, "DevicePort", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(ControlPort, "ControlPort"),
                  QF_FIELD(TCPAVPort, "TCPAVPort"),
                  QF_FIELD(RTSPPort, "RTSPPort"),
                  QF_FIELD(RTPPort, "RTPPort"),
                  QF_FIELD(RTCPPort, "RTCPPort"),
                  QF_FIELD(RegisterPort, "RegisterPort"),
                  QF_FIELD(HttpPort, "HttpPort"),
                  QF_FIELD(ReservePort1, "ReservePort1"),
                  QF_FIELD(ReservePort2, "ReservePort2"),
                  QF_FIELD(ReservePort3, "ReservePort3"),
                  QF_FIELD(ReservePort4, "ReservePort4"))

QF_DOMAIN_XML_MAP(CommunicationParamXml, "CommunicationParam", QF_BASE_DOMAIN,
                  QF_FIELD(IPProtoFlag, "IPProtoFlag"))
// clang-format on

void registerDevicePortAccessCommunicationXml(DomainRegistrar& registrar)
{
    // Each port has a name of its own in the XML, so the order of the entries carries no meaning
    // for a reader. The four reserve ports are mapped just as the named ones are.
    QF_REGISTER_MAPPER(registrar, DevicePort);
    QF_REGISTER_MAPPER(registrar, CommunicationParam);
}
