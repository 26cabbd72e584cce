#pragma once
// The command interface of one logged-in device session: one method per device command that
// the tool uses. Each method builds the command's request bodies from its arguments and fixed
// values, sends the command once through callCommand and hands back the record, list or value
// that the device answered.
//
// Conventions:
// - A channel argument travels in a ChannelId body; -1 stands for the whole device. Methods
//   without a channel argument send ChannelId -1 (or no ChannelId, where noted).
// - Records and lists are sent as copies; an output is filled only when the method answers 0.
// - Results (SDKResult): 0; kNoSession without an attached session (or with a closed one);
//   kNoMatchingReply when the reply lacks the wanted record or list; kEmptyHostNetworkList from
//   getHostNetwork for an empty list; kScrambleFailed / kUnscrambleFailed when a PPPoE or DDNS
//   credential cannot be scrambled / unscrambled; any other code is the
//   session's, the transport's or the device's, passed on unchanged.
//
// The PPPoE and DDNS credentials travel scrambled both ways under the credential key setting
// (communication/CredentialKey.h).

#include "Technic/SafePointer.h"

#include <cstdint>
#include <string>
#include <vector>

class SDKSession;

class AVStreamParam;
class AudioProcessInfo;
class BlindAreaParam;
class CMSRegisterInfoParam;
class CameraDevice;
class CameraROIInfoParam;
class CameraSVCStreamParam;
class ChannelAccessParam;
class DDNSParam;
class DeviceSecurityParam;
class DeviceSummaryInfo;
class DeviceTime;
class DiskAlarmEvent;
class DiskParam;
class EtVideoOutSwitchFlag;
class HardwareCapability;
class HostNetwork;
class IOAlarmEvent;
class IOAlarmOutActionParam;
class LiveVideoLayout;
class LoudhailerParam;
class MTUParam;
class MotionDetectEvent;
class NTPParam;
class NVRTimeRebootParam;
class NetworkAlarmEvent;
class NetworkPrivilegeInfo;
class OSDUserParam;
class PPPoEParam;
class PTZKeyboardParam;
class PTZParamEx;
class ROIInfoParam;
class RS232Param;
class RS485Device;
class RecordPolicy;
class SMTPActionParam;
class SVCStreamParam;
class TimeZoneParam;
class ToneArmParam;
class UpnpServiceParam;

class BaseController {
public:
    BaseController();
    virtual ~BaseController();
    BaseController(const BaseController&) = delete;
    BaseController& operator=(const BaseController&) = delete;

    // Attaches the session registered under the handle; false (the former session stays
    // attached) for a handle that is not registered.
    bool setSession(int32_t sessionHandle);
    int32_t getSessionHandle() const { return m_sessionHandle; }

    // Device and system
    int getHardwareCapability(int32_t channel, HardwareCapability& capability);
    int getDeviceSummaryInfo(int32_t channel, DeviceSummaryInfo& summary);
    int getDeviceId(int32_t channel, std::string& deviceId);
    int getDeviceName(int32_t channel, std::string& name);
    int setDeviceName(int32_t channel, const std::string& name);
    int getDeviceTime(int32_t channel, DeviceTime& time);
    int setDeviceTime(int32_t channel, const DeviceTime& time);
    int getTimeZone(int32_t channel, TimeZoneParam& zone);
    int setTimeZone(int32_t channel, const TimeZoneParam& zone);
    int getNTPParam(int32_t channel, NTPParam& ntp);
    int setNTPParam(int32_t channel, const NTPParam& ntp);
    int getSystemLanguage(int32_t channel, int32_t& language);
    int setSystemLanguage(int32_t channel, int32_t language);
    int getDeviceSecurityParam(int32_t channel, DeviceSecurityParam& security);
    int setDeviceSecurityParam(int32_t channel, const DeviceSecurityParam& security);
    int reboot(int32_t channel);
    // holdTypes: the kinds of settings the restore keeps (1: the network address).
    int restoreDefault(int32_t channel, const std::vector<int32_t>& holdTypes);

    // Network
    // Adapter type 1 always; the first host network of the reply is the output.
    int getHostNetwork(int32_t channel, int32_t netId, int32_t ipProtoVer, HostNetwork& network);
    int setHostNetworks(int32_t channel, const HostNetwork& network);
    int getPPPoEParam(int32_t channel, PPPoEParam& pppoe);
    int setPPPoEParam(int32_t channel, const PPPoEParam& pppoe);
    int getDDNSParam(int32_t channel, DDNSParam& ddns);
    int setDDNSParam(int32_t channel, const DDNSParam& ddns);
    int getUpnpServiceParam(int32_t channel, UpnpServiceParam& upnp);
    int setUpnpServiceParam(int32_t channel, const UpnpServiceParam& upnp);
    int getMTUParam(int32_t channel, MTUParam& mtu);
    int setMTUParam(int32_t channel, const MTUParam& mtu);
    int getNetworkPrivilegeInfo(int32_t channel, NetworkPrivilegeInfo& privilege);
    int setNetworkPrivilegeInfo(int32_t channel, const NetworkPrivilegeInfo& privilege);
    int getCMSRegisterInfo(int32_t channel, CMSRegisterInfoParam& cms);
    // The channel is not sent: the write carries the record alone.
    int setCMSRegisterInfo(int32_t channel, const CMSRegisterInfoParam& cms);

    // Streams, video and audio
    int getAVStreamParams(std::vector<AVStreamParam>& streams);
    int setAVStreamParams(const std::vector<AVStreamParam>& streams);
    int getSVCStreamParams(std::vector<CameraSVCStreamParam>& cameras);
    int setSVCStreamParams(int32_t channel, int32_t streamId, const SVCStreamParam& stream);
    int getROIInfoParams(std::vector<CameraROIInfoParam>& cameras);
    int setROIInfoParams(int32_t channel, int32_t streamId, const std::vector<ROIInfoParam>& regions);
    int getOSDUserParams(std::vector<OSDUserParam>& overlays);
    int setOSDUserParams(const std::vector<OSDUserParam>& overlays);
    int getBlindAreaParams(std::vector<BlindAreaParam>& areas);
    int setBlindAreaParams(const std::vector<BlindAreaParam>& areas);
    int getVideoOutSwitch(int32_t channel, EtVideoOutSwitchFlag& flag);
    int setVideoOutSwitch(int32_t channel, const EtVideoOutSwitchFlag& flag);
    int getCameraDevices(std::vector<CameraDevice>& cameras);
    int setCameraDevices(const std::vector<CameraDevice>& cameras);
    int getAudioProcessInfo(int32_t channel, AudioProcessInfo& audio);
    int setAudioProcessInfo(int32_t channel, const AudioProcessInfo& audio);
    int getLoudhailerParams(std::vector<LoudhailerParam>& loudhailers);
    int setLoudhailerParams(const std::vector<LoudhailerParam>& loudhailers);
    int getToneArmParams(std::vector<ToneArmParam>& toneArms);
    int setToneArmParams(const std::vector<ToneArmParam>& toneArms);

    // PTZ and serial ports
    int getPTZParamEx(int32_t channel, PTZParamEx& ptz);
    int setPTZParamEx(int32_t channel, const PTZParamEx& ptz);
    int getPTZKeyboardParam(int32_t channel, PTZKeyboardParam& keyboard);
    int setPTZKeyboardParam(int32_t channel, const PTZKeyboardParam& keyboard);
    int getRS485Devices(int32_t channel, std::vector<RS485Device>& devices);
    int setRS485Devices(int32_t channel, const std::vector<RS485Device>& devices);
    int getRS232Params(int32_t channel, std::vector<RS232Param>& ports);
    int setRS232Params(int32_t channel, const std::vector<RS232Param>& ports);

    // Alarms
    int getIOAlarmEvents(int32_t channel, std::vector<IOAlarmEvent>& events);
    int setIOAlarmEvents(int32_t channel, const std::vector<IOAlarmEvent>& events);
    int getDiskAlarmEvents(int32_t channel, std::vector<DiskAlarmEvent>& events);
    int setDiskAlarmEvents(int32_t channel, const std::vector<DiskAlarmEvent>& events);
    int getNetworkAlarmEvents(int32_t channel, std::vector<NetworkAlarmEvent>& events);
    int setNetworkAlarmEvents(int32_t channel, const std::vector<NetworkAlarmEvent>& events);
    int getMotionDetectEvents(std::vector<MotionDetectEvent>& events);
    int setMotionDetectEvents(const std::vector<MotionDetectEvent>& events);
    int getIOAlarmOutActions(int32_t channel, std::vector<IOAlarmOutActionParam>& actions);
    int setIOAlarmOutActions(int32_t channel, const std::vector<IOAlarmOutActionParam>& actions);
    int getSMTPAction(int32_t channel, SMTPActionParam& smtp);
    int setSMTPAction(int32_t channel, const SMTPActionParam& smtp);

    // Disks and recording
    int getDiskParams(int32_t channel, std::vector<DiskParam>& disks);
    int setDiskParams(int32_t channel, const std::vector<DiskParam>& disks);
    int getRecordPolicies(std::vector<RecordPolicy>& policies, int32_t recordMode);
    int setRecordPolicies(const std::vector<RecordPolicy>& policies);

    // Recorder
    int getLiveVideoLayouts(std::vector<LiveVideoLayout>& layouts);
    int setLiveVideoLayouts(const std::vector<LiveVideoLayout>& layouts);
    int getChannelAccessParams(std::vector<ChannelAccessParam>& channels);
    int setChannelAccessParams(const std::vector<ChannelAccessParam>& channels);
    int getNVRTimeRebootParam(NVRTimeRebootParam& reboot);
    int setNVRTimeRebootParam(const NVRTimeRebootParam& reboot);

protected:
    // The attached session, null before setSession has succeeded.
    SDKSession* session() const { return m_session.get(); }

private:
    int32_t m_sessionHandle = -1;
    SafePointer<SDKSession> m_session;
};
