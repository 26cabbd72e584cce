#pragma once
// Backup records: copying recordings from a recorder to a backup device. A task with
// its source, condition and target, the backup device with its partitions, the backup
// settings, and the small bodies that control or query a task. Codes, times and sizes
// are the device's and pass through unchanged.

#include "Domain/DomainRecord.h"
#include "Domain/Records/LayoutMonitorRecords.h"
#include "Domain/Records/ScheduleRecords.h"
#include "Domain/Records/ValueRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The spans copied: items "ScheduleTimeSegment" under "BackupTimeSegmentList".
#define QF_RECORDBACKUPCONDITION_FIELDS(F) \
    F(std::string, DeviceId, "")           \
    F(std::string, DeviceIp, "")           \
    F(int32_t, CameraId, 0)                \
    F(std::vector<ScheduleTimeSegment>, BackupTimeSegmentList, )

class RecordBackupCondition : public DomainRecord<269> {
public:
    QF_RECORD_FIELDS(RecordBackupCondition, QF_RECORDBACKUPCONDITION_FIELDS)
};

//   "PassWord" is the device's own spelling.
#define QF_BACKUPTASK_FIELDS(F)                          \
    F(int32_t, TaskId, 0)                                \
    F(int32_t, BackupDiskId, 0)                          \
    F(int32_t, CreateTime, 0)                            \
    F(int32_t, Type, 0)                                  \
    F(int32_t, DiskType, 0)                              \
    F(int32_t, SubDirType, 0)                            \
    F(int32_t, FileSize, 0)                              \
    F(std::string, UserName, "")                         \
    F(std::string, PassWord, "")                         \
    F(std::string, DeviceId, "")                         \
    F(std::string, DeviceIp, "")                         \
    F(uint16_t, DevicePort, 0)                           \
    F(int32_t, CameraId, 0)                              \
    F(RecordBackupCondition, RecordBackupCondition, )    \
    F(bool, CommonFile, false)                           \
    F(std::string, BackupUserName, "")                   \
    F(bool, Finish, false)                               \
    F(int32_t, BackupFileType, 0)                        \
    F(std::string, BackupPath, "")                       \
    F(int32_t, BackupPathMode, 0)

class BackupTask : public DomainRecord<47> {
public:
    QF_RECORD_FIELDS(BackupTask, QF_BACKUPTASK_FIELDS)
};

// "PartionalDeviceList" is the device's own spelling.
#define QF_BACKUPDEVICEINFO_FIELDS(F)                        \
    F(std::string, BackupDeviceName, "")                     \
    F(int32_t, BackupDeviceType, 0)                          \
    F(std::vector<PartionalDevice>, PartionalDeviceList, )   \
    F(int32_t, BackupDeviceDiskID, 0)                        \
    F(int32_t, BackupDeviceTotalSpace, 0)                    \
    F(int32_t, BackupDeviceUsedSpace, 0)

class BackupDeviceInfo : public DomainRecord<5004> {
public:
    QF_RECORD_FIELDS(BackupDeviceInfo, QF_BACKUPDEVICEINFO_FIELDS)
};

#define QF_BACKUPSETTINGPARAMETER_FIELDS(F) \
    F(int32_t, RecordFileSize, 0)           \
    F(int32_t, SubDirType, 0)               \
    F(int32_t, BackupFileType, 0)           \
    F(bool, IsMergerClips, false)           \
    F(std::string, UsingDiskPath, "")       \
    F(int32_t, UsingDiskId, 0)

class BackupSettingParameter : public DomainRecord<5031> {
public:
    QF_RECORD_FIELDS(BackupSettingParameter, QF_BACKUPSETTINGPARAMETER_FIELDS)
};

// Command bodies that control or query a task.

#define QF_TASKID_FIELDS(F) \
    F(int32_t, TaskId, 0)

class TaskId : public DomainRecord<1130> {
public:
    QF_RECORD_FIELDS(TaskId, QF_TASKID_FIELDS)
};

#define QF_BACKUPREQ_FIELDS(F)   \
    F(int32_t, BackupTaskId, 0)  \
    F(int32_t, CtrlType, 0)

class BackupReq : public DomainRecord<5044> {
public:
    QF_RECORD_FIELDS(BackupReq, QF_BACKUPREQ_FIELDS)
};

#define QF_BACKUPTASKQUERYREQ_FIELDS(F) \
    F(int32_t, BackupTaskId, 0)         \
    F(int32_t, QueryType, 0)

class BackupTaskQueryReq : public DomainRecord<5045> {
public:
    QF_RECORD_FIELDS(BackupTaskQueryReq, QF_BACKUPTASKQUERYREQ_FIELDS)
};

// One text under "Name", like DeviceName.
class BackupDeviceName : public DomainRecord<5100> {
public:
    QF_RECORD_FIELDS(BackupDeviceName, QF_DEVICENAME_FIELDS)
};
