/*
 * Passes the snapshot, common query and network storage records to the registrar in one
 * unconditional run. QueryInfo serves other groups too: RecordQueryInfo of the recording
 * parameters nests it.
 */
#include "Domain/Records/SnapshotStorageRecords.h"

#include "DomainXml/DomainRegistrar.h"

// DiskStatistic is registered with its mapper among the records the command bodies nest.
void registerSnapshotStorageRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, QueryInfo);
    QF_REGISTER_RECORD(registrar, QueryResult);
    QF_REGISTER_RECORD(registrar, QueryHandle);
    QF_REGISTER_RECORD(registrar, SnapShotConfig);
    QF_REGISTER_RECORD(registrar, SnapshotParam);
    QF_REGISTER_RECORD(registrar, SnapshotParamEX);
    // SnapshotParamEX lists this record yet stands one line above it, so the run is not sorted by
    // nesting.
    QF_REGISTER_RECORD(registrar, SnapshotStorageParam);
    QF_REGISTER_RECORD(registrar, SnapshotTriggerParameter);
    QF_REGISTER_RECORD(registrar, RemoteSnapshotParam);
    QF_REGISTER_RECORD(registrar, ManualSnapshotParameter);
    QF_REGISTER_RECORD(registrar, SnapshotStatus);
    QF_REGISTER_RECORD(registrar, SnapshotSpaceInfo);
    QF_REGISTER_RECORD(registrar, SnapshotFile);
    QF_REGISTER_RECORD(registrar, SnapshotQueryCondition);
    QF_REGISTER_RECORD(registrar, SnapshotQueryInfo);
    QF_REGISTER_RECORD(registrar, SnapshotQueryResult);
    QF_REGISTER_RECORD(registrar, NasStorageParam);
}
