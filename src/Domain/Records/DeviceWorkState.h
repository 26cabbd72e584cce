/*
 * Gathers a device's live figures under one root, DeviceWorkState, with single CPU and memory
 * records and lists for disks, video channels, alarm inputs and alarm outputs. List items carry
 * their own number, such as DiskId or CameraId, so their place in the list need not match it. The
 * item classes come before the root because it holds them by value.
 */
#pragma once
// The working state of a device as a tree of statistics records.

#include "Domain/DomainRecord.h"

#include <cstdint>
#include <vector>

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

// Used memory is not stored: with a total of 512 and 200 free, it is 312. The total starts at 0,
// so rule that out before working out a percentage.
class MemStatistic : public DomainRecord<181> {
public:
    QF_RECORD_FIELDS(MemStatistic, QF_MEMSTATISTIC_FIELDS)
};

#define QF_DISKSTATISTIC_FIELDS(F) \
    F(int32_t, DiskId, 0)          \
    F(int32_t, DiskTotalSize, 0)   \
    F(int32_t, DiskFreeSize, 0)    \
    F(uint8_t, DiskStatus, 0)

// Sizes are signed 32-bit numbers. Add them up in a wider type: two disks of 1500000000 make
// 3000000000, which does not fit in int32_t.
class DiskStatistic : public DomainRecord<127> {
public:
    QF_RECORD_FIELDS(DiskStatistic, QF_DISKSTATISTIC_FIELDS)
};

// The live state of one video channel. The four status bytes are handed out and taken in
// by reference, so their accessors are written here and their members declared by hand.
#define QF_VIDEOCHANNELSTATISTIC_FIELDS(F) \
    F(int32_t, CameraId, 0)                \
    F(int32_t, BitRate, 0)

// The field list covers only CameraId and BitRate, so code generated from that list does not reach
// the four status bytes. A new status byte needs its member and both accessors added by hand.
class VideoChannelStatistic : public DomainRecord<371> {
public:
    QF_RECORD_FIELDS(VideoChannelStatistic, QF_VIDEOCHANNELSTATISTIC_FIELDS)

    const uint8_t& getRecordStatus() const { return m_RecordStatus; }
    void setRecordStatus(const uint8_t& value) { m_RecordStatus = value; }
    // The reference follows later changes: if it reads 0 and setCaptureStatus is then called with
    // 1, it reads 1. Copy the byte to keep a snapshot, and do not use the reference after the
    // record is gone.
    const uint8_t& getCaptureStatus() const { return m_CaptureStatus; }
    void setCaptureStatus(const uint8_t& value) { m_CaptureStatus = value; }
    const uint8_t& getSignalStatus() const { return m_SignalStatus; }
    void setSignalStatus(const uint8_t& value) { m_SignalStatus = value; }
    const uint8_t& getHardwareStatus() const { return m_HardwareStatus; }
    void setHardwareStatus(const uint8_t& value) { m_HardwareStatus = value; }

protected:
    // The initialisers matter: without them a new record would hold indeterminate bytes.
    uint8_t m_RecordStatus = 0;
    uint8_t m_CaptureStatus = 0;
    uint8_t m_SignalStatus = 0;
    uint8_t m_HardwareStatus = 0;
};

#define QF_ALARMINSTATISTIC_FIELDS(F) \
    F(int32_t, AlarmInId, 0)          \
    F(uint8_t, AlarmInStatus, 0)      \
    F(int32_t, LastAlarmTime, 0)

class AlarmInStatistic : public DomainRecord<11> {
public:
    QF_RECORD_FIELDS(AlarmInStatistic, QF_ALARMINSTATISTIC_FIELDS)
};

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

// The four lists start empty, so a device without disks has no items at all, not one item full of
// zeros.
class DeviceWorkState : public DomainRecord<122> {
public:
    QF_RECORD_FIELDS(DeviceWorkState, QF_DEVICEWORKSTATE_FIELDS)
};
