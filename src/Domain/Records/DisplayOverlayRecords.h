/*
 * Declares small value records from field-list macros, where an F entry gives a type, a name and a
 * starting value. The deepest tree is DeviceOSDInfo, which holds one OSDPrintTime and a list of
 * VideoOSDInfo, each with its own list of OSDInfo. The cycle records are not nested in one
 * another; they carry numbers such as SupGroupId and PictureId, and nothing here checks that these
 * match an existing record. Nested types must be declared or included before the record that holds
 * them.
 */
#pragma once
// Display and overlay records: the on-screen display of time, text and cash-register data
// with its font colours, privacy-mask abilities and areas, the mosaic size, bit-rate types,
// the display output of a device, monitor types and window modes, the decoding requests
// and sub-window abilities of a recorder, its virtual channels and the access settings of
// the cameras it connects to, and the cycle (tour) groups.

#include "Domain/DomainRecord.h"
#include "Domain/Records/AlarmServiceRecords.h"
#include "Domain/Records/OsdRecords.h"
#include "Domain/Records/PtzSerialDeviceRecords.h"
#include "Domain/Records/SerialAudioChannelRecords.h"
#include "Domain/Records/SubWinDecodingAbility.h"
#include "Domain/Records/VideoParams.h"

#include <cstdint>
#include <string>
#include <vector>

// ---- On-screen display -----------------------------------------------------------------

#define QF_OSDPRINTTIME_FIELDS(F) \
    F(int32_t, OSDType, 0)        \
    F(int32_t, Time, 0)

class OSDPrintTime : public DomainRecord<218> {
public:
    QF_RECORD_FIELDS(OSDPrintTime, QF_OSDPRINTTIME_FIELDS)
};

#define QF_VIDEOOSDINFO_FIELDS(F) \
    F(int32_t, CameraId, 0)       \
    F(std::vector<OSDInfo>, OSDInfoList, )

// An empty OSDInfoList means the camera is listed but has no overlay entries, which differs from a
// camera that is absent from DeviceOSDInfo's list.
class VideoOSDInfo : public DomainRecord<382> {
public:
    QF_RECORD_FIELDS(VideoOSDInfo, QF_VIDEOOSDINFO_FIELDS)
};

#define QF_DEVICEOSDINFO_FIELDS(F)       \
    F(int32_t, PositionOSDType, 0)       \
    F(OSDPrintTime, OSDPrintTime, )      \
    F(std::vector<VideoOSDInfo>, VideoOSDInfoList, )

// The list does not stop two entries from having the same CameraId, so code that looks up a camera
// has to decide which entry counts.
class DeviceOSDInfo : public DomainRecord<109> {
public:
    QF_RECORD_FIELDS(DeviceOSDInfo, QF_DEVICEOSDINFO_FIELDS)
};

// Two colours, the second marked 1; "CameraID" and "StreamID", as the device spells them.
#define QF_VIDEOOSDFONT_FIELDS(F) \
    F(int32_t, CameraID, 0)       \
    F(int32_t, StreamID, 0)       \
    F(int32_t, FontID, 0)         \
    F(int32_t, Red, 0)            \
    F(int32_t, Green, 0)          \
    F(int32_t, Blue, 0)           \
    F(int32_t, Alpha, 0)          \
    F(int32_t, Red1, 0)           \
    F(int32_t, Green1, 0)         \
    F(int32_t, Blue1, 0)          \
    F(int32_t, Alpha1, 0)         \
    F(bool, InverseFlag, false)

// The colour parts are 32-bit numbers with no range check here. Limit them before packing them
// into bytes, since 256 cut to 8 bits becomes 0. Both alpha values start at 0, like the colours.
class VideoOSDFont : public DomainRecord<380> {
public:
    QF_RECORD_FIELDS(VideoOSDFont, QF_VIDEOOSDFONT_FIELDS)
};

#define QF_CASHREGISTERSPARAM_FIELDS(F)      \
    F(bool, EnableFlag, false)               \
    F(int32_t, OSDTopX, 0)                   \
    F(int32_t, OSDTopY, 0)                   \
    F(int32_t, OSDLanguage, 0)               \
    F(int32_t, Model, 0)                     \
    F(std::vector<int32_t>, OSDCameraList, ) \
    F(ExternInterface, ExternInterface, )

// OSDCameraList holds bare camera numbers, and the record has a single OSDTopX and OSDTopY for the
// whole list. Cameras that need different positions need separate records.
class CashRegistersParam : public DomainRecord<66> {
public:
    QF_RECORD_FIELDS(CashRegistersParam, QF_CASHREGISTERSPARAM_FIELDS)
};

// ---- Privacy masks, mosaic and stream types --------------------------------------------

#define QF_BLINDABILITYCONFIGURE_FIELDS(F) \
    F(int32_t, MaxBlindAreaNum, 0)         \
    F(int32_t, BlindWidth, 0)              \
    F(int32_t, BlindHeight, 0)             \
    F(int32_t, BlindType, 0)

// MaxBlindAreaNum starts at 0, so with an unfilled record a check such as "count less than
// maximum" already fails for the first area. The limits are only stored; BlindAreaInfo does not
// consult them.
class BlindAbilityConfigure : public DomainRecord<50> {
public:
    QF_RECORD_FIELDS(BlindAbilityConfigure, QF_BLINDABILITYCONFIGURE_FIELDS)
};

// One privacy-mask area with the camera position it belongs to.
#define QF_BLINDAREAINFO_FIELDS(F)       \
    F(BlindAreaParam, BlindAreaParam, )  \
    F(PTZPointParam, PTZPointParam, )

// Both parts are held by value, and no flag says whether a camera position was given. A record
// without one still contains a default-made PTZPointParam.
class BlindAreaInfo : public DomainRecord<52> {
public:
    QF_RECORD_FIELDS(BlindAreaInfo, QF_BLINDAREAINFO_FIELDS)
};

#define QF_MOSAICPARAM_FIELDS(F) \
    F(int32_t, Width, 0)         \
    F(int32_t, Height, 0)

// Both sides start at 0, so code that divides a picture by this size has to rule out 0 first.
class MosaicParam : public DomainRecord<187> {
public:
    QF_RECORD_FIELDS(MosaicParam, QF_MOSAICPARAM_FIELDS)
};

#define QF_BITRATETYPE_FIELDS(F)  \
    F(int32_t, BitrateTypeId, 0)  \
    F(std::string, BitrateTypeName, "")

class BitrateType : public DomainRecord<48> {
public:
    QF_RECORD_FIELDS(BitrateType, QF_BITRATETYPE_FIELDS)
};

// ---- Display output --------------------------------------------------------------------

// FrameRate is a whole number here.
#define QF_DISPLAYPARAM_FIELDS(F) \
    F(int32_t, FrameMode, 0)      \
    F(int32_t, DisplayType, 0)    \
    F(int32_t, FrameRate, 0)

// A fractional rate loses its fraction when stored: 12.5 becomes 12.
class DisplayParam : public DomainRecord<128> {
public:
    QF_RECORD_FIELDS(DisplayParam, QF_DISPLAYPARAM_FIELDS)
};

#define QF_VIDEOOUTABILITY_FIELDS(F)    \
    F(bool, VideoOutConfigurable, false) \
    F(bool, SupportVideoOut, false)

// The two flags are independent. VideoOutConfigurable can be true while SupportVideoOut is false,
// so code that relies on both has to test both.
class VideoOutAbility : public DomainRecord<384> {
public:
    QF_RECORD_FIELDS(VideoOutAbility, QF_VIDEOOUTABILITY_FIELDS)
};

#define QF_VIDEODISPLAYDEVICEINFO_FIELDS(F) \
    F(std::string, DeviceName, "")          \
    F(std::string, Description, "")

class VideoDisplayDeviceInfo : public DomainRecord<373> {
public:
    QF_RECORD_FIELDS(VideoDisplayDeviceInfo, QF_VIDEODISPLAYDEVICEINFO_FIELDS)
};

#define QF_VIDEODISPLAYCONFIGURE_FIELDS(F)                             \
    F(bool, SupportFlag, false)                                        \
    F(bool, ShowIpFlag, false)                                         \
    F(int32_t, CaptureId, 0)                                           \
    F(int32_t, InputMode, 0)                                           \
    F(int32_t, InterPolation, 0)                                       \
    F(int32_t, DisplayVideoSystem, 0)                                  \
    F(std::vector<VideoDisplayDeviceInfo>, VideoDisplayDeviceInfoList, ) \
    F(bool, VideoOutSwitchFlag, false)

// SupportFlag does not clear the other fields: when it is false they still hold whatever was set,
// so test it before using them. Keep the spelling InterPolation, because a field's name is also
// used outside the class, as the device-specific spellings elsewhere show.
class VideoDisplayConfigure : public DomainRecord<374> {
public:
    QF_RECORD_FIELDS(VideoDisplayConfigure, QF_VIDEODISPLAYCONFIGURE_FIELDS)
};

#define QF_MONITORTYPE_FIELDS(F) \
    F(int32_t, TypeId, 0)        \
    F(std::string, TypeName, "")

class MonitorType : public DomainRecord<186> {
public:
    QF_RECORD_FIELDS(MonitorType, QF_MONITORTYPE_FIELDS)
};

#define QF_WINDOWMODEINFO_FIELDS(F) \
    F(int32_t, WindowMode, 0)

// Wrapping the single number in a class of its own lets it be registered like the other records.
class WindowModeInfo : public DomainRecord<400> {
public:
    QF_RECORD_FIELDS(WindowModeInfo, QF_WINDOWMODEINFO_FIELDS)
};

// ---- Recorder decoding and channels ----------------------------------------------------

#define QF_DECODERREQUESTINFO_FIELDS(F) \
    F(int32_t, WindowId, 0)             \
    F(int32_t, DataChannelId, 0)

// One record pairs one window with one data channel, so filling several windows takes several
// records.
class DecoderRequestInfo : public DomainRecord<93> {
public:
    QF_RECORD_FIELDS(DecoderRequestInfo, QF_DECODERREQUESTINFO_FIELDS)
};

#define QF_VIRTUALCHANNELINFO_FIELDS(F) \
    F(std::string, DeviceId, "")        \
    F(int32_t, CameraId, 0)             \
    F(std::string, DeviceIP, "")        \
    F(int32_t, ChannelId, 0)

// CameraId alone does not identify the source, because two devices can each have a camera 1. Use
// it together with DeviceId; for example, camera 1 of one device may be on ChannelId 1 and camera
// 1 of another on ChannelId 2.
class VirtualChannelInfo : public DomainRecord<391> {
public:
    QF_RECORD_FIELDS(VirtualChannelInfo, QF_VIRTUALCHANNELINFO_FIELDS)
};

// How a recorder reaches a camera device. "DeviceID", as the device spells it here.
#define QF_VIDEODEVICEACCESSPARAM_FIELDS(F)    \
    F(std::string, DeviceID, "")               \
    F(std::string, DeviceName, "")             \
    F(int32_t, DeviceType, 0)                  \
    F(std::string, DeviceIP, "")               \
    F(uint16_t, DevicePort, 0)                 \
    F(int32_t, IPProtoVer, 0)                  \
    F(std::string, UserID, "")                 \
    F(std::string, Password, "")               \
    F(bool, RouterMappingEnableFlag, false)    \
    F(std::string, RouterAddr, "")             \
    F(uint16_t, RouterMappingControlPort, 0)   \
    F(uint16_t, RouterMappingTCPAVPort, 0)     \
    F(uint16_t, RouterMappingRTSPPort, 0)      \
    F(uint16_t, RouterMappingRTPPort, 0)       \
    F(uint16_t, RouterMappingRTCPPort, 0)

// The router fields keep their values whatever RouterMappingEnableFlag says, so test the flag
// before choosing between the direct address and the router's. All six ports have 16 bits: check a
// wider number before storing it, since 70000 would become 4464. IPProtoVer is not derived from
// DeviceIP, so a change of address family means setting both.
class VideoDeviceAccessParam : public DomainRecord<372> {
public:
    QF_RECORD_FIELDS(VideoDeviceAccessParam, QF_VIDEODEVICEACCESSPARAM_FIELDS)
};

// ---- Cycle (tour) groups ---------------------------------------------------------------

#define QF_CYCLEGROUP_FIELDS(F)        \
    F(int32_t, GroupId, 0)             \
    F(std::string, GroupName, "")      \
    F(int32_t, DisplayPictureNum, 0)   \
    F(int32_t, CycleInterval, 0)

// DisplayPictureNum is a stored number, not a count of the CyclePictureParam records.
// CycleInterval starts at 0, so a timer driven straight from a new record would have no pause
// between steps.
class CycleGroup : public DomainRecord<87> {
public:
    QF_RECORD_FIELDS(CycleGroup, QF_CYCLEGROUP_FIELDS)
};

#define QF_CYCLEPICTUREPARAM_FIELDS(F) \
    F(int32_t, PictureId, 0)           \
    F(std::string, PictureName, "")    \
    F(int32_t, SupGroupId, 0)

// CycleGroup keeps no list of these records; the link is the SupGroupId number alone. Removing a
// group record therefore leaves its picture records in place.
class CyclePictureParam : public DomainRecord<88> {
public:
    QF_RECORD_FIELDS(CyclePictureParam, QF_CYCLEPICTUREPARAM_FIELDS)
};

#define QF_CYCLECAMERAGROUPRELATION_FIELDS(F) \
    F(std::string, DeviceId, "")              \
    F(int32_t, CameraId, 0)                   \
    F(int32_t, SupGroupId, 0)                 \
    F(int32_t, PictureId, 0)                  \
    F(int32_t, SequenceId, 0)

// Has the three fields of CameraGroupRelation plus PictureId and SequenceId, so one camera can
// have several records, for example one with PictureId 1 and one with PictureId 2. SequenceId is a
// stored number: moving a record within a list does not change it, and nothing here prevents two
// records from having the same one.
class CycleCameraGroupRelation : public DomainRecord<86> {
public:
    QF_RECORD_FIELDS(CycleCameraGroupRelation, QF_CYCLECAMERAGROUPRELATION_FIELDS)
};
