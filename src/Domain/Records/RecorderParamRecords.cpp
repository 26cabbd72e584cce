#include "Domain/Records/RecorderParamRecords.h"

#include "DomainXml/DomainRegistrar.h"

// AlarmOutId is registered with its mapper among the records the command bodies nest;
// its element name makes the command body of that name.
void registerRecorderParamRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, SearchDeviceInfoEx);
    QF_REGISTER_RECORD(registrar, MachineInfo);
    QF_REGISTER_RECORD(registrar, StorageInitParam);
    QF_REGISTER_RECORD(registrar, RecordAlarmSourceParam);
    QF_REGISTER_RECORD(registrar, RecordChannelReq);
    QF_REGISTER_RECORD(registrar, UserParamEvent);
    QF_REGISTER_RECORD(registrar, BackupStateQueryReq);
    QF_REGISTER_RECORD(registrar, DeviceTimeSyncParam);
    QF_REGISTER_RECORD(registrar, Percent);
    QF_REGISTER_RECORD(registrar, ChannelName);
    QF_REGISTER_RECORD(registrar, GroupId);
    QF_REGISTER_RECORD(registrar, QueryInfoType);
    QF_REGISTER_RECORD(registrar, BeginIndex);
    QF_REGISTER_RECORD(registrar, EndIndex);
    QF_REGISTER_RECORD(registrar, StartIndex);
}
