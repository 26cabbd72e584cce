/*
 * Binds each network record to the mapper whose fields the matching .cpp lists.
 */
#pragma once
// XML mappers of the records in Domain/Commands/NetworkBodies.h.

#include "Domain/Commands/NetworkBodies.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(EtHostNetworkXml, EtHostNetwork);
QF_DECLARE_DOMAIN_XML(EtAddressReqXml, EtAddressReq);
QF_DECLARE_DOMAIN_XML(EtWebServerPortXml, EtWebServerPort);
// Has no plain fields: both members are nested records with their own mappers.
QF_DECLARE_DOMAIN_XML(EtBroadcastRespXml, EtBroadcastResp);
QF_DECLARE_DOMAIN_XML(EtAdapterTypeXml, EtAdapterType);
QF_DECLARE_DOMAIN_XML(EtIPProtoVerXml, EtIPProtoVer);
