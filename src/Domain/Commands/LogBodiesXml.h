#pragma once
// XML mappers of the records in Domain/Commands/LogBodies.h.

#include "Domain/Commands/LogBodies.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(EtLogReqXml, EtLogReq);
QF_DECLARE_DOMAIN_XML(EtSystemLogCollectXml, EtSystemLogCollect);
