#include "Domain/Commands/RecordBodiesXml.h"
#include "DomainXml/Records/RecordParamsXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(EtScheduleTimeXml, "EtScheduleTime", QF_BASE_DOMAIN,
                  QF_FIELD(WeekDay, "WeekDay"),
                  QF_FIELD(StartTime, "StartTime"),
                  QF_FIELD(EndTime, "EndTime"))

QF_DOMAIN_XML_MAP(EtRecordPolicyXml, "EtRecordPolicy", QF_BASE_DOMAIN,
                  QF_FIELD(ScheduleRecordOpenFlag, "ScheduleRecordOpenFlag"),
                  QF_FIELD(ScheduleReocrdType, "ScheduleReocrdType"),
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(StreamId, "StreamId"),
                  QF_FIELD(SaveDays, "SaveDays"),
                  QF_FIELD(AudioOpenFlag, "AudioOpenFlag"),
                  QF_FIELD(CycleWriteFlag, "CycleWriteFlag"),
                  QF_FIELD(DiskGroupId, "DiskGroupId"),
                  QF_LIST(ScheduleTimeList, "ScheduleTimeList", EtScheduleTimeXml))

QF_DOMAIN_XML_MAP(EtRecordQueryXml, "EtRecordQuery", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(BeginTime, "BeginTime"),
                  QF_FIELD(EndTime, "EndTime"),
                  QF_FIELD(RecordType, "RecordType"))

QF_DOMAIN_XML_MAP(EtRecordTimeSegmentXml, "EtRecordTimeSegment", QF_BASE_DOMAIN,
                  QF_FIELD(BeginTime, "BeginTime"),
                  QF_FIELD(EndTime, "EndTime"),
                  QF_FIELD(RecordType, "RecordType"),
                  QF_FIELD(RecordDataLen, "RecordDataLen"))

QF_DOMAIN_XML_MAP(EtRecordOpenXml, "EtRecordOpen", QF_BASE_DOMAIN,
                  QF_CHILD(RecordInfo, "RecordInfo", RecordInfoXml),
                  QF_FIELD(Mode, "Mode"))

QF_DOMAIN_XML_MAP(EtRecordSegmentFirstTimeStampRespXml, "EtRecordSegmentFirstTimeStampResp", QF_BASE_DOMAIN,
                  QF_FIELD(TimeStampLengthHigh32, "TimeStampLengthHigh32"),
                  QF_FIELD(TimeStampLengthLow32, "TimeStampLengthLow32"))

QF_DOMAIN_XML_MAP(EtRecordServiceStateXml, "EtRecordServiceState", QF_BASE_DOMAIN,
                  QF_FIELD(RecordServiceState, "RecordServiceState"))

QF_DOMAIN_XML_MAP(EtRecordStateXml, "EtRecordState", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_LIST(RecordStateList, "RecordStateList", RecordStateXml))
// clang-format on
