/*
 * Each record is a field list macro, giving type, name and initial value, that its class passes to
 * QF_RECORD_FIELDS; the number given to DomainRecord is the type number. Abilities nest by value:
 * DecodingAbility holds layouts that hold sub-window abilities, LayoutAbility holds models and
 * MonitorAbility holds resolutions. A nested class stands above the one whose list names it.
 */
#pragma once
// Recorder records: the layout played last, monitor outputs and their resolutions, the
// layouts and decoding a recorder offers, and the partitions of a backup device. The
// live-view layouts themselves are in LiveVideoLayout.h.

#include "Domain/DomainRecord.h"
#include "Domain/Records/SubWinDecodingAbility.h"
#include "Domain/Records/LiveVideoLayout.h"

#include <cstdint>
#include <string>
#include <vector>

// Only the name and an access type are kept; the windows and channels are fields of
// LiveVideoLayout.
#define QF_LASTPLAYLAYOUT_FIELDS(F)  \
    F(std::string, LayoutName, "")   \
    F(int32_t, AccessType, 0)

class LastPlayLayout : public DomainRecord<5050> {
public:
    QF_RECORD_FIELDS(LastPlayLayout, QF_LASTPLAYLAYOUT_FIELDS)
};

// The resolution is a bare number here; width and height are fields of MonitorResolution.
#define QF_MONITORPARAM_FIELDS(F)     \
    F(int32_t, MonitorId, 0)          \
    F(int32_t, MonitorType, 0)        \
    F(int32_t, MonitorResolutionID, 0)

class MonitorParam : public DomainRecord<184> {
public:
    QF_RECORD_FIELDS(MonitorParam, QF_MONITORPARAM_FIELDS)
};

// The field has the same name as its class and ends in a capital D, unlike MonitorId in
// MonitorParam and MonitorAbility.
#define QF_MONITORID_FIELDS(F) \
    F(int32_t, MonitorID, 0)

class MonitorID : public DomainRecord<5048> {
public:
    QF_RECORD_FIELDS(MonitorID, QF_MONITORID_FIELDS)
};

#define QF_LAYOUTMODEL_FIELDS(F) \
    F(int32_t, ModelId, 0)       \
    F(int32_t, PicNumber, 0)

class LayoutModel : public DomainRecord<161> {
public:
    QF_RECORD_FIELDS(LayoutModel, QF_LAYOUTMODEL_FIELDS)
};

#define QF_LAYOUTABILITY_FIELDS(F) \
    F(std::vector<LayoutModel>, LayoutModelList, )

class LayoutAbility : public DomainRecord<159> {
public:
    QF_RECORD_FIELDS(LayoutAbility, QF_LAYOUTABILITY_FIELDS)
};

// The layout number is spelled LayoutModeID here but ModelId in LayoutModel, so code that reads
// both records must use each name as it stands.
#define QF_LAYOUTDECODINGABILITY_FIELDS(F) \
    F(int32_t, LayoutModeID, 0)            \
    F(std::vector<SubWinDecodingAbility>, SubWinDecodingAbilityList, )

class LayoutDecodingAbility : public DomainRecord<160> {
public:
    QF_RECORD_FIELDS(LayoutDecodingAbility, QF_LAYOUTDECODINGABILITY_FIELDS)
};

// Two lists deep: with two layouts of four sub-window entries each, this list has two elements and
// the eight entries sit inside them.
#define QF_DECODINGABILITY_FIELDS(F) \
    F(std::vector<LayoutDecodingAbility>, LayoutDecodingAbilityList, )

class DecodingAbility : public DomainRecord<94> {
public:
    QF_RECORD_FIELDS(DecodingAbility, QF_DECODINGABILITY_FIELDS)
};

#define QF_MONITORRESOLUTION_FIELDS(F)  \
    F(int32_t, ResolutionId, 0)         \
    F(std::string, ResolutionName, "")  \
    F(int32_t, InputType, 0)            \
    F(int32_t, Width, 0)                \
    F(int32_t, Height, 0)

class MonitorResolution : public DomainRecord<185> {
public:
    QF_RECORD_FIELDS(MonitorResolution, QF_MONITORRESOLUTION_FIELDS)
};

// The resolutions belong to the one monitor in MonitorId, so two monitors take two of these
// records.
#define QF_MONITORABILITY_FIELDS(F) \
    F(int32_t, MonitorId, 0)        \
    F(std::vector<MonitorResolution>, MonitorResolutionList, )

class MonitorAbility : public DomainRecord<183> {
public:
    QF_RECORD_FIELDS(MonitorAbility, QF_MONITORABILITY_FIELDS)
};

// One partition of a backup device; exists only inside the backup device record (no
// factory entry, no list record).
#define QF_PARTIONALDEVICE_FIELDS(F)        \
    F(std::string, PartionalDeviceName, "") \
    F(std::string, RootPath, "")            \
    F(int32_t, BackupDeviceFormat, 0)       \
    F(int32_t, TotalSpace, 0)               \
    F(int32_t, UsedSpace, 0)                \
    F(int32_t, DiskStatus, 0)

// TotalSpace and UsedSpace are signed 32-bit numbers, so neither can hold more than 2147483647;
// the record names no unit.
class PartionalDevice : public DomainRecord<5003> {
public:
    QF_RECORD_FIELDS(PartionalDevice, QF_PARTIONALDEVICE_FIELDS)
};
