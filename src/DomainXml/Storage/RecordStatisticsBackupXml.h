#pragma once
// Mappers of the recording statistic report of a device and of backups: a backup task,
// the parameters of a record backup and the condition that selects what it takes.

#include "Domain/Records/BackupRecords.h"
#include "Domain/Records/RecordingParamRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(DeviceRecordStatReportXml, DeviceRecordStatReport);
QF_DECLARE_DOMAIN_XML(BackupTaskXml, BackupTask);
QF_DECLARE_DOMAIN_XML(RecordBackupParamXml, RecordBackupParam);
QF_DECLARE_DOMAIN_XML(RecordBackupConditionXml, RecordBackupCondition);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerRecordStatisticsBackupXml(DomainRegistrar& registrar);
