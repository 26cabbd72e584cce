#pragma once
// Mappers of the recorder's backup records: the backup device with its partitions, its
// name, the backup settings, and the requests that control or query a backup task.

#include "Domain/Records/BackupRecords.h"
#include "Domain/Records/RecorderParamRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(BackupDeviceInfoXml, BackupDeviceInfo);
QF_DECLARE_DOMAIN_XML(BackupDeviceNameXml, BackupDeviceName);
QF_DECLARE_DOMAIN_XML(BackupSettingParameterXml, BackupSettingParameter);
QF_DECLARE_DOMAIN_XML(BackupReqXml, BackupReq);
QF_DECLARE_DOMAIN_XML(BackupTaskQueryReqXml, BackupTaskQueryReq);
QF_DECLARE_DOMAIN_XML(BackupStateQueryReqXml, BackupStateQueryReq);

void registerBackupXml(DomainRegistrar& registrar);
