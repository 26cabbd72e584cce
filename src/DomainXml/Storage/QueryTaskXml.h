#pragma once
// XML mappers of the query records: the query info every search carries.

#include "Domain/Records/SnapshotStorageRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(QueryInfoXml, QueryInfo);
