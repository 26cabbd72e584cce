#include "Domain/Records/SnapshotStorageRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerSnapshotStorageRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, QueryInfo);
}
