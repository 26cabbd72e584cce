/*
 * Enters the disk, file system and record directory records in the registrar.
 */
#include "Domain/Records/DiskStorageRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerDiskStorageRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, DiskAttributeEx);
    QF_REGISTER_RECORD(registrar, FileSystem);
    QF_REGISTER_RECORD(registrar, FileSystemAbility);
    QF_REGISTER_RECORD(registrar, DiskParam);
    // This is the record class that wraps one number, not the int32_t field named DiskId in
    // DiskParam and DiskReport.
    QF_REGISTER_RECORD(registrar, DiskId);
    QF_REGISTER_RECORD(registrar, DiskReport);
    QF_REGISTER_RECORD(registrar, DiskSummaryInfo);
    QF_REGISTER_RECORD(registrar, DiskAbility);
    QF_REGISTER_RECORD(registrar, RecordDirInfo);
}
