#include "DomainXml/Storage/RecordStatisticsBackupXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Storage/RecordDirectoryQualityPlaybackExceptionXml.h"
#include "DomainXml/Storage/ScheduleXml.h"

// The record data is a set of texts: items "RecordData" in ascending order. Read back,
// an item without its attribute adds the empty text, repeated texts collapse, and a list
// that is absent or holds no "RecordData" item empties the set. "UpdateTime" is set after
// the list, so it stands last.
// clang-format off
QF_DOMAIN_XML_MAP(DeviceRecordStatReportXml, "DeviceRecordStatReport", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(AvgDataSpeed, "AvgDataSpeed"),
                  QF_FIELD(EnoughSpace, "EnoughSpace"),
                  QF_FIELD(CycleWrite, "CycleWrite"),
                  QF_FIELD(RecordLeftDays, "RecordLeftDays"),
                  QF_FIELD(DeviceGroupId, "DeviceGroupId"),
                  QF_FIELD(RecordSaveDays, "RecordSaveDays"),
                  QF_VALUES(RecordDataList, "RecordDataList", "RecordData"),
                  QF_FIELD(UpdateTime, "UpdateTime"))

// "PassWord" as the devices spell it.
QF_DOMAIN_XML_MAP(BackupTaskXml, "BackupTask", QF_BASE_DOMAIN,
                  QF_FIELD(TaskId, "TaskId"),
                  QF_FIELD(BackupDiskId, "BackupDiskId"),
                  QF_FIELD(CreateTime, "CreateTime"),
                  QF_FIELD(Type, "Type"),
                  QF_FIELD(DiskType, "DiskType"),
                  QF_FIELD(SubDirType, "SubDirType"),
                  QF_FIELD(FileSize, "FileSize"),
                  QF_FIELD(UserName, "UserName"),
                  QF_FIELD(PassWord, "PassWord"),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceIp, "DeviceIp"),
                  QF_FIELD(DevicePort, "DevicePort"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_CHILD(RecordBackupCondition, "RecordBackupCondition", RecordBackupConditionXml),
                  QF_FIELD(CommonFile, "CommonFile"),
                  QF_FIELD(BackupUserName, "BackupUserName"),
                  QF_FIELD(Finish, "Finish"),
                  QF_FIELD(BackupFileType, "BackupFileType"),
                  QF_FIELD(BackupPath, "BackupPath"),
                  QF_FIELD(BackupPathMode, "BackupPathMode"))

QF_DOMAIN_XML_MAP(RecordBackupParamXml, "RecordBackupParam", QF_BASE_DOMAIN,
                  QF_FIELD(FileSize, "FileSize"),
                  QF_FIELD(SubDirType, "SubDirType"),
                  QF_FIELD(CommonFile, "CommonFile"),
                  QF_CHILD(RecordDirInfo, "RecordDirInfo", RecordDirInfoXml))

QF_DOMAIN_XML_MAP(RecordBackupConditionXml, "RecordBackupCondition", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceIp, "DeviceIp"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_LIST(BackupTimeSegmentList, "BackupTimeSegmentList", ScheduleTimeSegmentXml))
// clang-format on

void registerRecordStatisticsBackupXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, DeviceRecordStatReport);
    QF_REGISTER_MAPPER(registrar, BackupTask);
    QF_REGISTER_MAPPER(registrar, RecordBackupParam);
    QF_REGISTER_MAPPER(registrar, RecordBackupCondition);
}
