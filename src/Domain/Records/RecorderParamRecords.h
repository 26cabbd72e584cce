#pragma once
// Records of the recorder's side of the device protocol: a device found by the
// recorder's own search, its machine information, its storage service, the alarm source
// of its recording, requests about recorded channels and backups, a user's event, time
// synchronisation, and one-value request and reply parameters. The parameter record
// AlarmOutId of this group is in AlarmParams.h. Enumerated codes and units are the
// device's own.

#include "Domain/ChannelInfo.h"
#include "Domain/DomainRecord.h"
#include "Domain/Records/AlarmSourceEventRecords.h"
#include "Domain/Records/ValueRecords.h"

#include <cstdint>
#include <string>
#include <vector>

//   the five texts: at most the number of characters given; a longer or missing text
//   is refused and the field keeps its text
#define QF_SEARCHDEVICEINFOEX_FIELDS(F)          \
    F(FixedText<20>, MACAddress, "")             \
    F(FixedText<128>, DeviceId, "")              \
    F(FixedText<32>, DeviceName, "")             \
    F(FixedText<48>, DeviceIP, "")               \
    F(uint16_t, DevicePort, 0)                   \
    F(uint16_t, CameraNum, 0)                    \
    F(int32_t, ProtocolType, 0)                  \
    F(int32_t, DeviceType, 0)                    \
    F(FixedText<32>, RouteNetWorkCardName, "")

class SearchDeviceInfoEx : public DomainRecord<5018> {
public:
    QF_RECORD_FIELDS(SearchDeviceInfoEx, QF_SEARCHDEVICEINFOEX_FIELDS)
};

#define QF_MACHINEINFO_FIELDS(F)             \
    F(int32_t, DeviceType, 0)                \
    F(std::string, ManufacturerId, "")       \
    F(std::string, ManufacturerName, "")     \
    F(std::string, ProductModel, "")         \
    F(std::string, ProductDescription, "")   \
    F(std::string, HardwareModel, "")        \
    F(std::string, HardwareCode, "")         \
    F(std::string, HardwareDescription, "")  \
    F(std::string, ProgramDir, "")           \
    F(std::string, LogDir, "")               \
    F(std::string, MACAddress1, "")          \
    F(std::string, MACAddress2, "")          \
    F(std::string, BarCode, "")              \
    F(std::string, SN, "")                   \
    F(std::string, ProductionTime, "")

class MachineInfo : public DomainRecord<5089> {
public:
    QF_RECORD_FIELDS(MachineInfo, QF_MACHINEINFO_FIELDS)
};

#define QF_STORAGEINITPARAM_FIELDS(F)                  \
    F(int32_t, MaxChannelNum, 0)                       \
    F(int32_t, MaxBackupNum, 0)                        \
    F(int32_t, RecordServiceThreadMaxManageNum, 0)     \
    F(int32_t, RecordServiceThreadRunTimeInterval, 0)  \
    F(int32_t, RecordFileUsePercent, 0)                \
    F(int32_t, RecordFileUseMode, 0)                   \
    F(int32_t, IndexReadTimeout, 0)                    \
    F(int32_t, RecordReadTimeout, 0)                   \
    F(int32_t, TSFrameQueuePrintInterval, 0)           \
    F(bool, KeepSceneFlag, false)                      \
    F(int32_t, DualDiskStoragePolicy, 0)               \
    F(int32_t, DiskReferenceCountLimit, 0)

class StorageInitParam : public DomainRecord<5087> {
public:
    QF_RECORD_FIELDS(StorageInitParam, QF_STORAGEINITPARAM_FIELDS)
};

// The alarm source's fields come first, then the disk concerned.
#define QF_RECORDALARMSOURCEPARAM_FIELDS(F) \
    F(int32_t, DiskID, 0)

class RecordAlarmSourceParam : public DomainRecord<5088, AlarmSourceParam> {
public:
    QF_RECORD_FIELDS(RecordAlarmSourceParam, QF_RECORDALARMSOURCEPARAM_FIELDS)
};

// ChannelInfolist with a lower-case "l".
#define QF_RECORDCHANNELREQ_FIELDS(F)                \
    F(std::string, BeginDate, "")                    \
    F(std::vector<ChannelInfo>, ChannelInfolist, )   \
    F(int32_t, RecordChannelType, 0)

class RecordChannelReq : public DomainRecord<5043> {
public:
    QF_RECORD_FIELDS(RecordChannelReq, QF_RECORDCHANNELREQ_FIELDS)
};

#define QF_USERPARAMEVENT_FIELDS(F) \
    F(std::string, UserName, "")    \
    F(int32_t, EventId, 0)

class UserParamEvent : public DomainRecord<5096> {
public:
    QF_RECORD_FIELDS(UserParamEvent, QF_USERPARAMEVENT_FIELDS)
};

#define QF_BACKUPSTATEQUERYREQ_FIELDS(F) \
    F(int32_t, BackupTaskId, 0)          \
    F(int32_t, QueryType, 0)

class BackupStateQueryReq : public DomainRecord<5046> {
public:
    QF_RECORD_FIELDS(BackupStateQueryReq, QF_BACKUPSTATEQUERYREQ_FIELDS)
};

#define QF_DEVICETIMESYNCPARAM_FIELDS(F) \
    F(bool, EnableFlag, false)

class DeviceTimeSyncParam : public DomainRecord<5051> {
public:
    QF_RECORD_FIELDS(DeviceTimeSyncParam, QF_DEVICETIMESYNCPARAM_FIELDS)
};

// One-value records.

#define QF_PERCENT_FIELDS(F) \
    F(int32_t, Percent, 0)

class Percent : public DomainRecord<5033> {
public:
    QF_RECORD_FIELDS(Percent, QF_PERCENT_FIELDS)
};

#define QF_CHANNELNAME_FIELDS(F) \
    F(std::string, ChannelName, "")

class ChannelName : public DomainRecord<5049> {
public:
    QF_RECORD_FIELDS(ChannelName, QF_CHANNELNAME_FIELDS)
};

#define QF_QUERYINFOTYPE_FIELDS(F) \
    F(int32_t, Type, 0)

class QueryInfoType : public DomainRecord<5090> {
public:
    QF_RECORD_FIELDS(QueryInfoType, QF_QUERYINFOTYPE_FIELDS)
};

// GroupId and the three range indexes: one number each under the field name Id, as
// ChannelId holds its channel.
class GroupId : public DomainRecord<5095> {
public:
    QF_RECORD_FIELDS(GroupId, QF_NUMBERID_FIELDS)
};

class BeginIndex : public DomainRecord<5083> {
public:
    QF_RECORD_FIELDS(BeginIndex, QF_NUMBERID_FIELDS)
};

class EndIndex : public DomainRecord<5075> {
public:
    QF_RECORD_FIELDS(EndIndex, QF_NUMBERID_FIELDS)
};

class StartIndex : public DomainRecord<5074> {
public:
    QF_RECORD_FIELDS(StartIndex, QF_NUMBERID_FIELDS)
};
