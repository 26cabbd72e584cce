#pragma once
// XML mappers of the records in Domain/Commands/RegisterBodies.h.

#include "Domain/Commands/RegisterBodies.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(EtDeviceSummaryInfoXml, EtDeviceSummaryInfo);
QF_DECLARE_DOMAIN_XML(EtRegisterXml, EtRegister);
QF_DECLARE_DOMAIN_XML(EtRegisterRespXml, EtRegisterResp);
QF_DECLARE_DOMAIN_XML(EtHeartbeatReqXml, EtHeartbeatReq);
