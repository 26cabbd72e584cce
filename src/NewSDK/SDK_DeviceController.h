#pragma once
// The controller through which the rest of the tool sends commands to one logged-in device.
// It owns a DeviceControllerImpl, attaches it to a session handle and forwards every operation
// to it: the channel-adding operations pass the controller's channel, -1 (the whole device),
// where the command takes a channel; the pass-through operations take the command's arguments
// as they stand. Without an implementation object every operation answers SDKResult::kNoSession
// (setSession: false). Destroying a controller neither logs out nor unregisters its session.
//
// SDK_IPCDeviceController (cameras) and SDK_NVRDeviceController (recorders) add the commands
// that only their kind of device takes.

#include "NewSDK/BaseController.h"
#include "NewSDK/IDeviceController.h"
#include "NewSDK/SDKResult.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class DeviceControllerImpl;

class SDK_DeviceController : public IDeviceController {
public:
    static constexpr int32_t kPlainKind = 4;
    static constexpr int32_t kCameraKind = 5;
    static constexpr int32_t kRecorderKind = 6;

    SDK_DeviceController();
    ~SDK_DeviceController() override;
    SDK_DeviceController(const SDK_DeviceController&) = delete;
    SDK_DeviceController& operator=(const SDK_DeviceController&) = delete;

    int32_t getDeviceKind() const { return m_deviceKind; }
    int32_t getChannel() const { return m_channel; }

    // False for a handle that is not registered (the controller stays as it was).
    bool setSession(int32_t sessionHandle);

    // Channel-adding operations: the command goes out with ChannelId -1.
    int getHardwareCapability(HardwareCapability& capability);
    int getDeviceSummaryInfo(DeviceSummaryInfo& summary);
    int getDeviceId(std::string& deviceId);
    int getDeviceName(std::string& name);
    int setDeviceName(const std::string& name);
    int getDeviceTime(DeviceTime& time);
    int setDeviceTime(const DeviceTime& time);
    int getTimeZone(TimeZoneParam& zone);
    int setTimeZone(const TimeZoneParam& zone);
    int getNTPParam(NTPParam& ntp);
    int setNTPParam(const NTPParam& ntp);
    int getSystemLanguage(int32_t& language);
    int setSystemLanguage(int32_t language);
    int getDeviceSecurityParam(DeviceSecurityParam& security);
    int setDeviceSecurityParam(const DeviceSecurityParam& security);
    int getDiskParams(std::vector<DiskParam>& disks);
    int setDiskParams(const std::vector<DiskParam>& disks);
    int getPTZKeyboardParam(PTZKeyboardParam& keyboard);
    int setPTZKeyboardParam(const PTZKeyboardParam& keyboard);
    int getIOAlarmEvents(std::vector<IOAlarmEvent>& events);
    int setIOAlarmEvents(const std::vector<IOAlarmEvent>& events);
    int getDiskAlarmEvents(std::vector<DiskAlarmEvent>& events);
    int setDiskAlarmEvents(const std::vector<DiskAlarmEvent>& events);
    int getNetworkAlarmEvents(std::vector<NetworkAlarmEvent>& events);
    int setNetworkAlarmEvents(const std::vector<NetworkAlarmEvent>& events);
    int getIOAlarmOutActions(std::vector<IOAlarmOutActionParam>& actions);
    int setIOAlarmOutActions(const std::vector<IOAlarmOutActionParam>& actions);
    int getSMTPAction(SMTPActionParam& smtp);
    int setSMTPAction(const SMTPActionParam& smtp);
    int getHostNetwork(int32_t netId, int32_t ipProtoVer, HostNetwork& network);
    int setHostNetworks(const HostNetwork& network);
    int getPPPoEParam(PPPoEParam& pppoe);
    int setPPPoEParam(const PPPoEParam& pppoe);
    int getDDNSParam(DDNSParam& ddns);
    int setDDNSParam(const DDNSParam& ddns);
    int getUpnpServiceParam(UpnpServiceParam& upnp);
    int setUpnpServiceParam(const UpnpServiceParam& upnp);
    int getMTUParam(MTUParam& mtu);
    int setMTUParam(const MTUParam& mtu);
    int getRS485Devices(std::vector<RS485Device>& devices);
    int setRS485Devices(const std::vector<RS485Device>& devices);
    int getRS232Params(std::vector<RS232Param>& ports);
    int setRS232Params(const std::vector<RS232Param>& ports);
    int getCMSRegisterInfo(CMSRegisterInfoParam& cms);
    int setCMSRegisterInfo(const CMSRegisterInfoParam& cms);
    int restoreDefault(const std::vector<int32_t>& holdTypes);
    int reboot();
    int getNetworkPrivilegeInfo(NetworkPrivilegeInfo& privilege);
    int setNetworkPrivilegeInfo(const NetworkPrivilegeInfo& privilege);

    // Pass-through operations: the channel, stream number or record mode as the caller gives.
    int getRecordPolicies(std::vector<RecordPolicy>& policies, int32_t recordMode);
    int setRecordPolicies(const std::vector<RecordPolicy>& policies);
    int getAVStreamParams(std::vector<AVStreamParam>& streams);
    int setAVStreamParams(const std::vector<AVStreamParam>& streams);
    int getSVCStreamParams(std::vector<CameraSVCStreamParam>& cameras);
    int setSVCStreamParams(int32_t channel, int32_t streamId, const SVCStreamParam& stream);
    int getBlindAreaParams(std::vector<BlindAreaParam>& areas);
    int setBlindAreaParams(const std::vector<BlindAreaParam>& areas);
    int getCameraDevices(std::vector<CameraDevice>& cameras);
    int setCameraDevices(const std::vector<CameraDevice>& cameras);
    int getOSDUserParams(std::vector<OSDUserParam>& overlays);
    int setOSDUserParams(const std::vector<OSDUserParam>& overlays);
    int getPTZParamEx(int32_t channel, PTZParamEx& ptz);
    int setPTZParamEx(int32_t channel, const PTZParamEx& ptz);
    int getMotionDetectEvents(std::vector<MotionDetectEvent>& events);
    int setMotionDetectEvents(const std::vector<MotionDetectEvent>& events);

protected:
    explicit SDK_DeviceController(int32_t deviceKind);

    template <class... Params, class... Args>
    int withChannel(int (BaseController::*method)(int32_t, Params...), Args&&... args)
    {
        BaseController* impl = implementation();
        return impl != nullptr ? (impl->*method)(m_channel, std::forward<Args>(args)...) : SDKResult::kNoSession;
    }

    template <class... Params, class... Args>
    int passThrough(int (BaseController::*method)(Params...), Args&&... args)
    {
        BaseController* impl = implementation();
        return impl != nullptr ? (impl->*method)(std::forward<Args>(args)...) : SDKResult::kNoSession;
    }

private:
    BaseController* implementation() const;

    const int32_t m_deviceKind;
    std::unique_ptr<DeviceControllerImpl> m_impl;
    const int32_t m_channel = -1;
};
