#pragma once
// XML mappers of the records around searches and tasks: the conditions every query shares.

#include "Domain/Records/SnapshotStorageRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(QueryInfoXml, QueryInfo);

void registerQueryTaskXml(DomainRegistrar& registrar);
