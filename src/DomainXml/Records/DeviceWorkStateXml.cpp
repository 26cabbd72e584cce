#include "DomainXml/Records/DeviceWorkStateXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(CpuStatisticXml, "CpuStatistic", QF_BASE_DOMAIN,
                  QF_FIELD(CpuPercent, "CpuPercent"),
                  QF_FIELD(CpuStatus, "CpuStatus"))

QF_DOMAIN_XML_MAP(MemStatisticXml, "MemStatistic", QF_BASE_DOMAIN,
                  QF_FIELD(MemTotalSize, "MemTotalSize"),
                  QF_FIELD(MemFreeSize, "MemFreeSize"))

QF_DOMAIN_XML_MAP(DiskStatisticXml, "DiskStatistic", QF_BASE_DOMAIN,
                  QF_FIELD(DiskId, "DiskId"),
                  QF_FIELD(DiskTotalSize, "DiskTotalSize"),
                  QF_FIELD(DiskFreeSize, "DiskFreeSize"),
                  QF_FIELD(DiskStatus, "DiskStatus"))

QF_DOMAIN_XML_MAP(VideoChannelStatisticXml, "VideoChannelStatistic", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(RecordStatus, "RecordStatus"),
                  QF_FIELD(CaptureStatus, "CaptureStatus"),
                  QF_FIELD(SignalStatus, "SignalStatus"),
                  QF_FIELD(HardwareStatus, "HardwareStatus"),
                  QF_FIELD(BitRate, "BitRate"))

QF_DOMAIN_XML_MAP(AlarmInStatisticXml, "AlarmInStatistic", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmInId, "AlarmInId"),
                  QF_FIELD(AlarmInStatus, "AlarmInStatus"),
                  QF_FIELD(LastAlarmTime, "LastAlarmTime"))

QF_DOMAIN_XML_MAP(AlarmOutStatisticXml, "AlarmOutStatistic", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmOutId, "AlarmOutId"),
                  QF_FIELD(AlarmOutStatus, "AlarmOutStatus"),
                  QF_FIELD(LastAlarmTime, "LastAlarmTime"))

QF_DOMAIN_XML_MAP(DeviceWorkStateXml, "DeviceWorkState", QF_BASE_DOMAIN,
                  QF_CHILD(CpuStatistic, "CpuStatistic", CpuStatisticXml),
                  QF_CHILD(MemStatistic, "MemStatistic", MemStatisticXml),
                  QF_LIST(DiskStatisticList, "DiskStatisticList", DiskStatisticXml),
                  QF_LIST(VideoChannelStatisticList, "VideoChannelStatisticList", VideoChannelStatisticXml),
                  QF_LIST(AlarmInStatisticList, "AlarmInStatisticList", AlarmInStatisticXml),
                  QF_LIST(AlarmOutStatisticList, "AlarmOutStatisticList", AlarmOutStatisticXml))
// clang-format on
