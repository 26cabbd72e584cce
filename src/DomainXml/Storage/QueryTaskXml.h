#pragma once
// Mappers of the common query info that every search carries, the range of a search
// result, the handle of a query and the number of a task.

#include "Domain/Records/BackupRecords.h"
#include "Domain/Records/SnapshotStorageRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(QueryInfoXml, QueryInfo);
QF_DECLARE_DOMAIN_XML(QueryResultXml, QueryResult);
QF_DECLARE_DOMAIN_XML(QueryHandleXml, QueryHandle);
QF_DECLARE_DOMAIN_XML(TaskIdXml, TaskId);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerQueryTaskXml(DomainRegistrar& registrar);
