#include "DomainXml/Records/RecordParamsXml.h"
#include "DomainXml/Records/TimeStructXml.h"
#include "DomainXml/Records/VideoParamsXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(RecordInfoXml, "RecordInfo", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceIp, "DeviceIp"),
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(RecordBeginTime, "RecordBeginTime"),
                  QF_CHILD(RecordBeginTimeStruct, "RecordBeginTimeStruct", TimeStructXml),
                  QF_FIELD(RecordEndTime, "RecordEndTime"),
                  QF_CHILD(RecordEndTimeStruct, "RecordEndTimeStruct", TimeStructXml),
                  QF_FIELD(LockFile, "LockFile"),
                  QF_FIELD(Alarm, "Alarm"))

QF_DOMAIN_XML_MAP(RecordStateXml, "RecordState", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(State, "State"))

QF_DOMAIN_XML_MAP(ScheduleTimeXml, "ScheduleTime", QF_BASE_DOMAIN,
                  QF_FIELD(WeekDay, "WeekDay"),
                  QF_FIELD(StartTime, "StartTime"),
                  QF_FIELD(EndTime, "EndTime"))

QF_DOMAIN_XML_MAP(RecordTimeSegmentXml, "RecordTimeSegment", QF_BASE_DOMAIN,
                  QF_CHILD(RecordBeginTime, "RecordBeginTime", TimeStructXml),
                  QF_CHILD(RecordEndTime, "RecordEndTime", TimeStructXml),
                  QF_FIELD(RecordDataLength, "RecordDataLength"),
                  QF_FIELD(Lock, "Lock"),
                  QF_FIELD(AlarmRecord, "AlarmRecord"),
                  QF_FIELD(VideoEncoderType, "VideoEncoderType"))

QF_DOMAIN_XML_MAP(SnapshotParameterXml, "SnapshotParameter", QF_BASE_DOMAIN,
                  QF_FIELD(Duration, "Duration"),
                  QF_CHILD(VideoResolution, "VideoResolution", VideoResolutionXml),
                  QF_FIELD(Quality, "Quality"),
                  QF_FIELD(Interval, "Interval"),
                  QF_FIELD(ShootTimes, "ShootTimes"))

QF_DOMAIN_XML_MAP(RecordPolicyXml, "RecordPolicy", QF_BASE_DOMAIN,
                  QF_FIELD(RecordOpenFlag, "RecordOpenFlag"),
                  QF_FIELD(RecordMode, "RecordMode"),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(StreamId, "StreamId"),
                  QF_FIELD(SaveDays, "SaveDays"),
                  QF_FIELD(AudioOpenFlag, "AudioOpenFlag"),
                  QF_FIELD(DiskGroupId, "DiskGroupId"),
                  QF_LIST(ScheduleTimeList, "ScheduleTimeList", ScheduleTimeXml),
                  QF_CHILD(SnapshotParameter, "SnapshotParameter", SnapshotParameterXml))
// clang-format on
