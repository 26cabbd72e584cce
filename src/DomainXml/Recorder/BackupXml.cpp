/*
 * Maps backup devices, backup settings and the requests that control or query a backup task to
 * XML, and registers their mappers. Only the device record has a list, whose items use
 * PartionalDeviceXml from the storage code; the other records are flat. The requests are tied to a
 * task by BackupTaskId.
 */
#include "DomainXml/Recorder/BackupXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Storage/DiskFileSystemXml.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(BackupDeviceInfoXml, "BackupDeviceInfo", QF_BASE_DOMAIN,
                  QF_FIELD(BackupDeviceName, "BackupDeviceName"),
                  QF_FIELD(BackupDeviceType, "BackupDeviceType"),
                  QF_LIST(PartionalDeviceList, "PartionalDeviceList", PartionalDeviceXml),
                  QF_FIELD(BackupDeviceDiskID, "BackupDeviceDiskID"),
                  QF_FIELD(BackupDeviceTotalSpace, "BackupDeviceTotalSpace"),
                  QF_FIELD(BackupDeviceUsedSpace, "BackupDeviceUsedSpace"))

QF_DOMAIN_XML_MAP(BackupDeviceNameXml, "BackupDeviceName", QF_BASE_DOMAIN,
                  QF_FIELD(Name, "Name"))

// Only the disk in use is reported when it is missing.
QF_DOMAIN_XML_MAP(BackupSettingParameterXml, "BackupSettingParameter", QF_BASE_DOMAIN,
                  QF_FIELD(RecordFileSize, "RecordFileSize"),
                  QF_FIELD(SubDirType, "SubDirType"),
                  QF_FIELD(BackupFileType, "BackupFileType"),
                  QF_FIELD(IsMergerClips, "IsMergerClips"),
                  QF_FIELD(UsingDiskPath, "UsingDiskPath", ReportProperty),
                  QF_FIELD(UsingDiskId, "UsingDiskId", ReportProperty))

QF_DOMAIN_XML_MAP(BackupReqXml, "BackupReq", QF_BASE_DOMAIN,
                  QF_FIELD(BackupTaskId, "BackupTaskId"),
                  QF_FIELD(CtrlType, "CtrlType"))

// The task and state queries share one form.
QF_DOMAIN_XML_MAP(BackupTaskQueryReqXml, "BackupTaskQueryReq", QF_BASE_DOMAIN,
                  QF_FIELD(BackupTaskId, "BackupTaskId"),
                  QF_FIELD(QueryType, "QueryType"))

QF_DOMAIN_XML_MAP(BackupStateQueryReqXml, "BackupStateQueryReq", QF_BASE_DOMAIN,
                  QF_FIELD(BackupTaskId, "BackupTaskId"),
                  QF_FIELD(QueryType, "QueryType"))
// clang-format on

void registerBackupXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, BackupDeviceInfo);
    // This is a record with an element of its own and a Name attribute. It is not used for the
    // BackupDeviceName attribute of BackupDeviceInfo, which is a plain field of the same name.
    QF_REGISTER_MAPPER(registrar, BackupDeviceName);
    // ReportProperty stands on UsingDiskPath and UsingDiskId alone, so a missing RecordFileSize,
    // for example, goes unreported.
    QF_REGISTER_MAPPER(registrar, BackupSettingParameter);
    QF_REGISTER_MAPPER(registrar, BackupReq);
    QF_REGISTER_MAPPER(registrar, BackupTaskQueryReq);
    // Has the same two attributes as BackupTaskQueryReq, so the element name is what tells a state
    // query from a task query.
    QF_REGISTER_MAPPER(registrar, BackupStateQueryReq);
}
