#pragma once
// The record of one device found on the network or added by hand.

#include "Domain/ChannelInfo.h"
#include "Domain/Version.h"

#define QF_DEVICEBASEINFO_FIELDS(F)                  \
    F(std::string, DeviceId, "")                     \
    F(std::string, DeviceName, "")                   \
    F(std::string, UUID, "")                         \
    F(int32_t, DeviceType, 0)                        \
    F(std::string, DeviceIP, "")                     \
    F(uint16_t, DevicePort, 0)                       \
    F(int32_t, IPProtoVer, 0)                        \
    F(std::string, UserID, "")                       \
    F(std::string, Password, "")                     \
    F(std::string, ManufacturerId, "")               \
    F(std::string, ManufacturerName, "")             \
    F(std::string, ProductModel, "")                 \
    F(std::string, ProductDescription, "")           \
    F(std::string, HardwareModel, "")                \
    F(std::string, HardwareDescription, "")          \
    F(std::string, MACAddress, "")                   \
    F(std::string, BarCode, "")                      \
    F(std::string, ProductionTime, "")               \
    F(Version, Version, )                            \
    F(int32_t, CameraNum, 0)                         \
    F(int32_t, AlarmInNum, 0)                        \
    F(int32_t, AlarmOutNum, 0)                       \
    F(int32_t, RS485Num, 0)                          \
    F(std::vector<ChannelInfo>, ChannelInfoList, )   \
    F(int64_t, State, 0)  // 0 as built; discovery publishes 2 (not usable) and 4 (online)

class DeviceBaseInfo : public DomainRecord<100> {
public:
    QF_RECORD_FIELDS(DeviceBaseInfo, QF_DEVICEBASEINFO_FIELDS)
};

// Values of DeviceType (here and in DeviceInfoEx and DeviceSummaryInfo): the kinds of device as
// devices report them. The tool searches for, logs in to and configures two kinds of camera and
// the recorder (discovery refuses 6 and 7 without a login). The add-device dialog stores the kind
// the user chose instead, kChosenCamera or kChosenRecorder, until the device's own replaces it.
namespace DeviceKind {
constexpr int32_t kCamera = 1;
constexpr int32_t kOtherCamera = 4;
constexpr int32_t kRecorder = 5;
constexpr int32_t kChosenCamera = 1;
constexpr int32_t kChosenRecorder = 2;
} // namespace DeviceKind
