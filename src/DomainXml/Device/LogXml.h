#pragma once
// XML mappers of the log records: a log query's conditions, its result and one log entry.
// The log request's mapper, which the log bodies nest, is LogRequestParamXml in
// DomainXml/Records/LogRequestParamXml.h.

#include "Domain/Records/LogDeviceStateRecords.h"
#include "DomainXml/DomainXmlKit.h"
#include "DomainXml/Records/LogRequestParamXml.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(LogQueryInfoXml, LogQueryInfo);
QF_DECLARE_DOMAIN_XML(LogInfoXml, LogInfo);
QF_DECLARE_DOMAIN_XML(LogQueryResultXml, LogQueryResult);

void registerLogXml(DomainRegistrar& registrar);
