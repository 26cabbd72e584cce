/*
 * Ties three records to XML elements through tables that pair record members with their XML names,
 * and gives the resulting mappers to a registrar. The tables only define the mappers; the
 * registrar learns of them when the register function runs.
 */
#include "DomainXml/Network/RegistrationProtocolStreamServerXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Records/VideoParamsXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(CMSProtocolParamXml, "CMSProtocolParam", QF_BASE_DOMAIN,
                  QF_FIELD(ProtocolName, "ProtocolName"),
                  QF_FIELD(ProtocolVersion, "ProtocolVersion"),
                  QF_FIELD(ProtocolSoftwareVersion, "ProtocolSoftwareVersion"))

QF_DOMAIN_XML_MAP(CMSStreamParamXml, "CMSStreamParam", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_LIST(VideoEncodeQualityList, "VideoEncodeQualityList", VideoEncodeQualityXml))

QF_DOMAIN_XML_MAP(RegisterParamXml, "RegisterParam", QF_BASE_DOMAIN,
                  QF_FIELD(RegisterEnableFlag, "RegisterEnableFlag"),
                  QF_FIELD(RegisterServerIP, "RegisterServerIP"),
                  QF_FIELD(RegisterServerPort, "RegisterServerPort"),
                  QF_FIELD(IPProtoVer, "IPProtoVer"))
// clang-format on

void registerRegistrationProtocolStreamServerXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, CMSProtocolParam);
    // The items of its VideoEncodeQualityList go through VideoEncodeQualityXml, which is neither
    // mapped nor registered here.
    QF_REGISTER_MAPPER(registrar, CMSStreamParam);
    QF_REGISTER_MAPPER(registrar, RegisterParam);
}
