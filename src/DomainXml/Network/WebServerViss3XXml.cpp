/*
 * Pairs the members of two flat records, without nested records or lists, with their XML names and
 * adds both mappers to the registrar passed in.
 */
#include "DomainXml/Network/WebServerViss3XXml.h"

#include "DomainXml/DomainRegistrar.h"

// Both ports are full 32-bit numbers.
// clang-format off
QF_DOMAIN_XML_MAP(WebServerInfoXml, "WebServerInfo", QF_BASE_DOMAIN,
                  QF_FIELD(WebServerPort, "WebServerPort"))

QF_DOMAIN_XML_MAP(Viss3XParamXml, "Viss3XParam", QF_BASE_DOMAIN,
                  QF_FIELD(HttpServerIP, "HttpServerIP"),
                  QF_FIELD(HttpServerPort, "HttpServerPort"),
                  QF_FIELD(PuID, "PuID"),
                  QF_FIELD(PuPW, "PuPW"))
// clang-format on

void registerWebServerViss3XXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, WebServerInfo);
    // HttpServerPort belongs to this record alone and is separate from WebServerPort above.
    QF_REGISTER_MAPPER(registrar, Viss3XParam);
}
