#pragma once
// The working state of a device as a tree of statistics records.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <vector>

//   CpuStatus: one byte: written as 0..255, read keeping the low 8 bits
#define QF_CPUSTATISTIC_FIELDS(F) \
    F(float, CpuPercent, 0.0f)    \
    F(uint8_t, CpuStatus, 0)

class CpuStatistic : public DomainRecord<84> {
public:
    QF_RECORD_FIELDS(CpuStatistic, QF_CPUSTATISTIC_FIELDS)
};

#define QF_MEMSTATISTIC_FIELDS(F) \
    F(int32_t, MemTotalSize, 0)   \
    F(int32_t, MemFreeSize, 0)

class MemStatistic : public DomainRecord<181> {
public:
    QF_RECORD_FIELDS(MemStatistic, QF_MEMSTATISTIC_FIELDS)
};

//   DiskStatus: one byte: written as 0..255, read keeping the low 8 bits
#define QF_DISKSTATISTIC_FIELDS(F) \
    F(int32_t, DiskId, 0)          \
    F(int32_t, DiskTotalSize, 0)   \
    F(int32_t, DiskFreeSize, 0)    \
    F(uint8_t, DiskStatus, 0)

class DiskStatistic : public DomainRecord<127> {
public:
    QF_RECORD_FIELDS(DiskStatistic, QF_DISKSTATISTIC_FIELDS)
};

//   RecordStatus: one byte: written as 0..255, read keeping the low 8 bits
//   CaptureStatus: one byte: written as 0..255, read keeping the low 8 bits
//   SignalStatus: one byte: written as 0..255, read keeping the low 8 bits
//   HardwareStatus: one byte: written as 0..255, read keeping the low 8 bits
#define QF_VIDEOCHANNELSTATISTIC_FIELDS(F) \
    F(int32_t, CameraId, 0)                \
    F(uint8_t, RecordStatus, 0)            \
    F(uint8_t, CaptureStatus, 0)           \
    F(uint8_t, SignalStatus, 0)            \
    F(uint8_t, HardwareStatus, 0)          \
    F(int32_t, BitRate, 0)

class VideoChannelStatistic : public DomainRecord<371> {
public:
    QF_RECORD_FIELDS(VideoChannelStatistic, QF_VIDEOCHANNELSTATISTIC_FIELDS)
};

//   AlarmInStatus: one byte: written as 0..255, read keeping the low 8 bits
#define QF_ALARMINSTATISTIC_FIELDS(F) \
    F(int32_t, AlarmInId, 0)          \
    F(uint8_t, AlarmInStatus, 0)      \
    F(int32_t, LastAlarmTime, 0)

class AlarmInStatistic : public DomainRecord<11> {
public:
    QF_RECORD_FIELDS(AlarmInStatistic, QF_ALARMINSTATISTIC_FIELDS)
};

//   AlarmOutStatus: one byte: written as 0..255, read keeping the low 8 bits
#define QF_ALARMOUTSTATISTIC_FIELDS(F) \
    F(int32_t, AlarmOutId, 0)          \
    F(uint8_t, AlarmOutStatus, 0)      \
    F(int32_t, LastAlarmTime, 0)

class AlarmOutStatistic : public DomainRecord<18> {
public:
    QF_RECORD_FIELDS(AlarmOutStatistic, QF_ALARMOUTSTATISTIC_FIELDS)
};

#define QF_DEVICEWORKSTATE_FIELDS(F)                                   \
    F(CpuStatistic, CpuStatistic, )                                    \
    F(MemStatistic, MemStatistic, )                                    \
    F(std::vector<DiskStatistic>, DiskStatisticList, )                 \
    F(std::vector<VideoChannelStatistic>, VideoChannelStatisticList, ) \
    F(std::vector<AlarmInStatistic>, AlarmInStatisticList, )           \
    F(std::vector<AlarmOutStatistic>, AlarmOutStatisticList, )

class DeviceWorkState : public DomainRecord<122> {
public:
    QF_RECORD_FIELDS(DeviceWorkState, QF_DEVICEWORKSTATE_FIELDS)
};
