#pragma once
// XML mappers of the records in Domain/Records/LogRequestParam.h.

#include "Domain/Records/LogRequestParam.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(LogRequestParamXml, LogRequestParam);
