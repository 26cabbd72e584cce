/*
 * Maps three flat records, the loudhailer settings and two request records, to XML elements and
 * registers them. None nests another: the talk request refers to its data channel only through
 * DataChannelId.
 */
#include "DomainXml/Media/TalkLoudhailerXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(LoudhailerParamXml, "LoudhailerParam", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(LoudhailerEnableFlag, "LoudhailerEnableFlag"),
                  QF_FIELD(LoudhailerType, "LoudhailerType"),
                  QF_FIELD(Volume, "Volume"))

QF_DOMAIN_XML_MAP(InterPhoneRequestInfoXml, "InterPhoneRequestInfo", QF_BASE_DOMAIN,
                  QF_FIELD(DecodeType, "DecodeType"),
                  QF_FIELD(DataChannelId, "DataChannelId"))

QF_DOMAIN_XML_MAP(DataChannelRequesInfoXml, "DataChannelRequesInfo", QF_BASE_DOMAIN,
                  QF_FIELD(TransferProtocol, "TransferProtocol"),
                  QF_FIELD(ChannelType, "ChannelType"))
// clang-format on

void registerTalkLoudhailerXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, LoudhailerParam);
    QF_REGISTER_MAPPER(registrar, InterPhoneRequestInfo);
    // "Reques" is the spelling in both the record and the element name; changing the quoted name
    // would change the XML.
    QF_REGISTER_MAPPER(registrar, DataChannelRequesInfo);
}
