#pragma once
// XML mappers of the people-counting queries: the query condition, the result and its
// counted items. Every attribute is required; the time values travel as their low 32
// bits and are read back with their sign.

#include "Domain/Records/PeopleCountingRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(HCNTQueryConditionXml, HCNTQueryCondition);
QF_DECLARE_DOMAIN_XML(HCNTItemXml, HCNTItem);
QF_DECLARE_DOMAIN_XML(HCNTQueryResultXml, HCNTQueryResult);

void registerPeopleCountingQueriesXml(DomainRegistrar& registrar);
