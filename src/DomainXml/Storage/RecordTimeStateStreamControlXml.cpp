/*
 * Ties the fields of a stream control record and of its response to their XML names, then hands
 * both mappers to a registrar. The control holds a list of play exceptions and the response one
 * address child, each converted by a mapper from the included headers.
 */
#include "DomainXml/Storage/RecordTimeStateStreamControlXml.h"

#include "DomainXml/CoreDomainXml.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Storage/RecordDirectoryQualityPlaybackExceptionXml.h"

// "Paramer1" and "Paramer2" as the devices spell them.
// clang-format off
QF_DOMAIN_XML_MAP(RecordStreamCtrlInfoXml, "RecordStreamCtrlInfo", QF_BASE_DOMAIN,
                  QF_FIELD(Paramer1, "Paramer1"),
                  QF_FIELD(Paramer2, "Paramer2"),
                  QF_FIELD(ManagerId, "ManagerId"),
                  QF_FIELD(CtrlType, "CtrlType"),
                  QF_LIST(PlayExceptionList, "PlayExceptionList", PlayExceptionXml))

QF_DOMAIN_XML_MAP(RecordStreamResponseInfoXml, "RecordStreamResponseInfo", QF_BASE_DOMAIN,
                  QF_FIELD(ConsumerId, "ConsumerId"),
                  QF_CHILD(InetAddr, "InetAddr", InetAddrXml),
                  QF_FIELD(ManagerId, "ManagerId"))
// clang-format on

void registerRecordTimeStateStreamControlXml(DomainRegistrar& registrar)
{
    // The macro takes the record's name without the mapper's "Xml" ending.
    QF_REGISTER_MAPPER(registrar, RecordStreamCtrlInfo);
    QF_REGISTER_MAPPER(registrar, RecordStreamResponseInfo);
}
