/*
 * Forwards device commands to a privately owned implementation object. A caller constructs a
 * controller, attaches a session with setSession and then calls operations; each operation names a
 * BaseController method and hands it to withChannel or passThrough, which fetch the implementation
 * and make the call. The choice between these two helpers decides whether m_channel is put in
 * front of the arguments. Result codes come back unchanged and the methods keep no copy of the
 * data that passes through.
 */
#include "NewSDK/SDK_DeviceController.h"

#include "NewSDK/DeviceControllerImpl.h"

// Defined in a source file that sees the full class, since the controller's header only
// forward-declares it.
DeviceControllerImpl::~DeviceControllerImpl() = default;

// Delegates, so the plain kind gets its implementation object in the same place as the camera and
// recorder kinds.
SDK_DeviceController::SDK_DeviceController() : SDK_DeviceController(kPlainKind) {}

// The derived controllers come in here with their own kind, which is const and stays for the
// object's life. The kind is not handed to the implementation; it just answers getDeviceKind.
// Since new throws instead of returning null, a finished controller starts out with an
// implementation object.
SDK_DeviceController::SDK_DeviceController(int32_t deviceKind)
    : m_deviceKind(deviceKind), m_impl(new DeviceControllerImpl())
{
}

// Has to stay where DeviceControllerImpl is a complete type, because unique_ptr deletes the object
// from here.
SDK_DeviceController::~SDK_DeviceController() = default;

// Lends the object as its base type; the controller keeps ownership, so the pointer must not be
// deleted or kept beyond the controller's life. The conversion needs the full class, which is why
// this body is here while the header's templates work through BaseController alone.
BaseController* SDK_DeviceController::implementation() const { return m_impl.get(); }

bool SDK_DeviceController::setSession(int32_t sessionHandle)
{
    // The null test comes first, so no call is made through an empty pointer. False therefore
    // covers both a missing implementation and a handle it refused.
    return m_impl != nullptr && m_impl->setSession(sessionHandle);
}

// withChannel deduces the parameters after the leading int32_t from the method pointer and fills
// that first place itself: the implementation is called as getHardwareCapability(-1, capability).
// A BaseController method without a leading int32_t does not match and fails to compile.
int SDK_DeviceController::getHardwareCapability(HardwareCapability& capability)
{
    return withChannel(&BaseController::getHardwareCapability, capability);
}

int SDK_DeviceController::getDeviceSummaryInfo(DeviceSummaryInfo& summary)
{
    return withChannel(&BaseController::getDeviceSummaryInfo, summary);
}

// On kNoSession the implementation is not called and deviceId keeps its old content, so the result
// has to be checked before the string is used.
int SDK_DeviceController::getDeviceId(std::string& deviceId)
{
    return withChannel(&BaseController::getDeviceId, deviceId);
}

int SDK_DeviceController::getDeviceName(std::string& name)
{
    return withChannel(&BaseController::getDeviceName, name);
}

int SDK_DeviceController::setDeviceName(const std::string& name)
{
    return withChannel(&BaseController::setDeviceName, name);
}

int SDK_DeviceController::getDeviceTime(DeviceTime& time)
{
    return withChannel(&BaseController::getDeviceTime, time);
}

int SDK_DeviceController::setDeviceTime(const DeviceTime& time)
{
    return withChannel(&BaseController::setDeviceTime, time);
}

int SDK_DeviceController::getTimeZone(TimeZoneParam& zone)
{
    return withChannel(&BaseController::getTimeZone, zone);
}

int SDK_DeviceController::setTimeZone(const TimeZoneParam& zone)
{
    return withChannel(&BaseController::setTimeZone, zone);
}

int SDK_DeviceController::getNTPParam(NTPParam& ntp)
{
    return withChannel(&BaseController::getNTPParam, ntp);
}

int SDK_DeviceController::setNTPParam(const NTPParam& ntp)
{
    return withChannel(&BaseController::setNTPParam, ntp);
}

// std::forward keeps the argument a reference, so the number is written straight into the caller's
// variable.
int SDK_DeviceController::getSystemLanguage(int32_t& language)
{
    return withChannel(&BaseController::getSystemLanguage, language);
}

int SDK_DeviceController::setSystemLanguage(int32_t language)
{
    return withChannel(&BaseController::setSystemLanguage, language);
}

int SDK_DeviceController::getDeviceSecurityParam(DeviceSecurityParam& security)
{
    return withChannel(&BaseController::getDeviceSecurityParam, security);
}

int SDK_DeviceController::setDeviceSecurityParam(const DeviceSecurityParam& security)
{
    return withChannel(&BaseController::setDeviceSecurityParam, security);
}

int SDK_DeviceController::getDiskParams(std::vector<DiskParam>& disks)
{
    return withChannel(&BaseController::getDiskParams, disks);
}

// The whole list goes on in one call; nothing here checks, sorts or splits it, and an empty list
// is forwarded too.
int SDK_DeviceController::setDiskParams(const std::vector<DiskParam>& disks)
{
    return withChannel(&BaseController::setDiskParams, disks);
}

int SDK_DeviceController::getPTZKeyboardParam(PTZKeyboardParam& keyboard)
{
    return withChannel(&BaseController::getPTZKeyboardParam, keyboard);
}

int SDK_DeviceController::setPTZKeyboardParam(const PTZKeyboardParam& keyboard)
{
    return withChannel(&BaseController::setPTZKeyboardParam, keyboard);
}

int SDK_DeviceController::getIOAlarmEvents(std::vector<IOAlarmEvent>& events)
{
    return withChannel(&BaseController::getIOAlarmEvents, events);
}

int SDK_DeviceController::setIOAlarmEvents(const std::vector<IOAlarmEvent>& events)
{
    return withChannel(&BaseController::setIOAlarmEvents, events);
}

int SDK_DeviceController::getDiskAlarmEvents(std::vector<DiskAlarmEvent>& events)
{
    return withChannel(&BaseController::getDiskAlarmEvents, events);
}

int SDK_DeviceController::setDiskAlarmEvents(const std::vector<DiskAlarmEvent>& events)
{
    return withChannel(&BaseController::setDiskAlarmEvents, events);
}

int SDK_DeviceController::getNetworkAlarmEvents(std::vector<NetworkAlarmEvent>& events)
{
    return withChannel(&BaseController::getNetworkAlarmEvents, events);
}

int SDK_DeviceController::setNetworkAlarmEvents(const std::vector<NetworkAlarmEvent>& events)
{
    return withChannel(&BaseController::setNetworkAlarmEvents, events);
}

int SDK_DeviceController::getIOAlarmOutActions(std::vector<IOAlarmOutActionParam>& actions)
{
    return withChannel(&BaseController::getIOAlarmOutActions, actions);
}

int SDK_DeviceController::setIOAlarmOutActions(const std::vector<IOAlarmOutActionParam>& actions)
{
    return withChannel(&BaseController::setIOAlarmOutActions, actions);
}

int SDK_DeviceController::getSMTPAction(SMTPActionParam& smtp)
{
    return withChannel(&BaseController::getSMTPAction, smtp);
}

int SDK_DeviceController::setSMTPAction(const SMTPActionParam& smtp)
{
    return withChannel(&BaseController::setSMTPAction, smtp);
}

// The implementation receives (-1, netId, ipProtoVer, network). Three int32_t values stand next to
// each other, so the compiler would not notice two of them swapped; keep this order.
int SDK_DeviceController::getHostNetwork(int32_t netId, int32_t ipProtoVer, HostNetwork& network)
{
    return withChannel(&BaseController::getHostNetwork, netId, ipProtoVer, network);
}

// Takes one record despite the plural name, and no netId or ipProtoVer beside it, unlike the
// getter.
int SDK_DeviceController::setHostNetworks(const HostNetwork& network)
{
    return withChannel(&BaseController::setHostNetworks, network);
}

int SDK_DeviceController::getPPPoEParam(PPPoEParam& pppoe)
{
    return withChannel(&BaseController::getPPPoEParam, pppoe);
}

int SDK_DeviceController::setPPPoEParam(const PPPoEParam& pppoe)
{
    return withChannel(&BaseController::setPPPoEParam, pppoe);
}

int SDK_DeviceController::getDDNSParam(DDNSParam& ddns)
{
    return withChannel(&BaseController::getDDNSParam, ddns);
}

int SDK_DeviceController::setDDNSParam(const DDNSParam& ddns)
{
    return withChannel(&BaseController::setDDNSParam, ddns);
}

int SDK_DeviceController::getUpnpServiceParam(UpnpServiceParam& upnp)
{
    return withChannel(&BaseController::getUpnpServiceParam, upnp);
}

int SDK_DeviceController::setUpnpServiceParam(const UpnpServiceParam& upnp)
{
    return withChannel(&BaseController::setUpnpServiceParam, upnp);
}

int SDK_DeviceController::getMTUParam(MTUParam& mtu)
{
    return withChannel(&BaseController::getMTUParam, mtu);
}

int SDK_DeviceController::setMTUParam(const MTUParam& mtu)
{
    return withChannel(&BaseController::setMTUParam, mtu);
}

int SDK_DeviceController::getRS485Devices(std::vector<RS485Device>& devices)
{
    return withChannel(&BaseController::getRS485Devices, devices);
}

int SDK_DeviceController::setRS485Devices(const std::vector<RS485Device>& devices)
{
    return withChannel(&BaseController::setRS485Devices, devices);
}

int SDK_DeviceController::getRS232Params(std::vector<RS232Param>& ports)
{
    return withChannel(&BaseController::getRS232Params, ports);
}

int SDK_DeviceController::setRS232Params(const std::vector<RS232Param>& ports)
{
    return withChannel(&BaseController::setRS232Params, ports);
}

int SDK_DeviceController::getCMSRegisterInfo(CMSRegisterInfoParam& cms)
{
    return withChannel(&BaseController::getCMSRegisterInfo, cms);
}

int SDK_DeviceController::setCMSRegisterInfo(const CMSRegisterInfoParam& cms)
{
    return withChannel(&BaseController::setCMSRegisterInfo, cms);
}

// holdTypes is forwarded without being looked at, so an empty list still issues the call rather
// than counting as nothing to do.
int SDK_DeviceController::restoreDefault(const std::vector<int32_t>& holdTypes)
{
    return withChannel(&BaseController::restoreDefault, holdTypes);
}

// With no arguments to forward, the parameter packs are empty and the implementation gets just the
// channel: reboot(-1).
int SDK_DeviceController::reboot()
{
    return withChannel(&BaseController::reboot);
}

int SDK_DeviceController::getNetworkPrivilegeInfo(NetworkPrivilegeInfo& privilege)
{
    return withChannel(&BaseController::getNetworkPrivilegeInfo, privilege);
}

int SDK_DeviceController::setNetworkPrivilegeInfo(const NetworkPrivilegeInfo& privilege)
{
    return withChannel(&BaseController::setNetworkPrivilegeInfo, privilege);
}

// From this method on passThrough is used, which adds nothing: the implementation gets (policies,
// recordMode) in that order.
int SDK_DeviceController::getRecordPolicies(std::vector<RecordPolicy>& policies, int32_t recordMode)
{
    return passThrough(&BaseController::getRecordPolicies, policies, recordMode);
}

int SDK_DeviceController::setRecordPolicies(const std::vector<RecordPolicy>& policies)
{
    return passThrough(&BaseController::setRecordPolicies, policies);
}

int SDK_DeviceController::getAVStreamParams(std::vector<AVStreamParam>& streams)
{
    return passThrough(&BaseController::getAVStreamParams, streams);
}

int SDK_DeviceController::setAVStreamParams(const std::vector<AVStreamParam>& streams)
{
    return passThrough(&BaseController::setAVStreamParams, streams);
}

int SDK_DeviceController::getSVCStreamParams(std::vector<CameraSVCStreamParam>& cameras)
{
    return passThrough(&BaseController::getSVCStreamParams, cameras);
}

// Writes a single stream, while the getter fills a list of cameras. Channel and stream number are
// both int32_t and easy to swap: channel 1 with stream 0 must go on as (1, 0, stream).
int SDK_DeviceController::setSVCStreamParams(int32_t channel, int32_t streamId, const SVCStreamParam& stream)
{
    return passThrough(&BaseController::setSVCStreamParams, channel, streamId, stream);
}

int SDK_DeviceController::getBlindAreaParams(std::vector<BlindAreaParam>& areas)
{
    return passThrough(&BaseController::getBlindAreaParams, areas);
}

int SDK_DeviceController::setBlindAreaParams(const std::vector<BlindAreaParam>& areas)
{
    return passThrough(&BaseController::setBlindAreaParams, areas);
}

int SDK_DeviceController::getCameraDevices(std::vector<CameraDevice>& cameras)
{
    return passThrough(&BaseController::getCameraDevices, cameras);
}

int SDK_DeviceController::setCameraDevices(const std::vector<CameraDevice>& cameras)
{
    return passThrough(&BaseController::setCameraDevices, cameras);
}

int SDK_DeviceController::getOSDUserParams(std::vector<OSDUserParam>& overlays)
{
    return passThrough(&BaseController::getOSDUserParams, overlays);
}

int SDK_DeviceController::setOSDUserParams(const std::vector<OSDUserParam>& overlays)
{
    return passThrough(&BaseController::setOSDUserParams, overlays);
}

// The channel is the caller's and not m_channel, so channel 2 reaches the implementation as (2,
// ptz). Forwarding ptz alone through withChannel would address -1 instead.
int SDK_DeviceController::getPTZParamEx(int32_t channel, PTZParamEx& ptz)
{
    return passThrough(&BaseController::getPTZParamEx, channel, ptz);
}

int SDK_DeviceController::setPTZParamEx(int32_t channel, const PTZParamEx& ptz)
{
    return passThrough(&BaseController::setPTZParamEx, channel, ptz);
}

int SDK_DeviceController::getMotionDetectEvents(std::vector<MotionDetectEvent>& events)
{
    return passThrough(&BaseController::getMotionDetectEvents, events);
}

int SDK_DeviceController::setMotionDetectEvents(const std::vector<MotionDetectEvent>& events)
{
    return passThrough(&BaseController::setMotionDetectEvents, events);
}
