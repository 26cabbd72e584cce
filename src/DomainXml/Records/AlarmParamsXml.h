#pragma once
// XML mappers of the records in Domain/Records/AlarmParams.h.

#include "Domain/Records/AlarmParams.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(AlarmInfoExQueryParamXml, AlarmInfoExQueryParam);
QF_DECLARE_DOMAIN_XML(AlarmOutIdXml, AlarmOutId);
