/*
 * Registers the backup records, from the task and its device to the small command bodies.
 * RecordBackupCondition has its own entry although BackupTask also holds one.
 */
#include "Domain/Records/BackupRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerBackupRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, BackupTask);
    QF_REGISTER_RECORD(registrar, RecordBackupCondition);
    QF_REGISTER_RECORD(registrar, BackupDeviceInfo);
    QF_REGISTER_RECORD(registrar, BackupSettingParameter);
    QF_REGISTER_RECORD(registrar, TaskId);
    QF_REGISTER_RECORD(registrar, BackupReq);
    QF_REGISTER_RECORD(registrar, BackupTaskQueryReq);
    QF_REGISTER_RECORD(registrar, BackupDeviceName);
}
