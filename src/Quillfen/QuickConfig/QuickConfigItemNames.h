/*
 * Gives each configuration item a fixed text, as plain constants that need no set-up and no call
 * order. Apart from the two file markers at the top, each text is the constant's own name without
 * the leading k.
 */
#pragma once
// The names of the forty configuration items, as the logs show them. The engine's item table
// turns an item number into its name; the handlers use their own root element names.

namespace ConfigItemName {
// The constants stand in the order of the item numbers, counted from 0: kPTZKeyboard is item 5,
// kDisk 16, kSensor 31 and kNVRTimeReboot 32. The position is only a help to the reader, as no
// number is stored here.
constexpr char kFileOutline[] = "FILE_OUTLINE";
constexpr char kFileEndFlag[] = "FILE_END_FLAG";
constexpr char kPPPOE[] = "PPPOE";
constexpr char kDeviceTime[] = "DeviceTime";
constexpr char kMTU[] = "MTU";
constexpr char kPTZKeyboard[] = "PTZKeyboard";
constexpr char kPTZ[] = "PTZ";
constexpr char kNTP[] = "NTP";
constexpr char kDDNS[] = "DDNS";
constexpr char kAVStream[] = "AVStream";
constexpr char kTimeZone[] = "TimeZone";
constexpr char kDeviceName[] = "DeviceName";
constexpr char kSystemLanguage[] = "SystemLanguage";
constexpr char kDeviceSecurity[] = "DeviceSecurity";
constexpr char kRS485Device[] = "RS485Device";
constexpr char kCMSRegisterInfo[] = "CMSRegisterInfo";
constexpr char kDisk[] = "Disk";
constexpr char kRecordPolicy[] = "RecordPolicy";
constexpr char kIOAlarmEvent[] = "IOAlarmEvent";
constexpr char kDiskAlarmEvent[] = "DiskAlarmEvent";
constexpr char kNetworkAlarmEvent[] = "NetworkAlarmEvent";
constexpr char kSMTPAction[] = "SMTPAction";
constexpr char kIOAlarmOutAction[] = "IOAlarmOutAction";
constexpr char kCameraDevice[] = "CameraDevice";
constexpr char kLoudhailer[] = "Loudhailer";
constexpr char kSVCStream[] = "SVCStream";
constexpr char kROI[] = "ROI";
constexpr char kBlindArea[] = "BlindArea";
constexpr char kVideoOutSwitch[] = "VideoOutSwitch";
constexpr char kMotionDetectEvent[] = "MotionDetectEvent";
constexpr char kOSD[] = "OSD";
constexpr char kSensor[] = "Sensor";
constexpr char kNVRTimeReboot[] = "NVRTimeReboot";
constexpr char kToneArm[] = "ToneArm";
// The XML root of this item is "ChannelAccessParam", so a change here alters no payload.
constexpr char kChannelAccess[] = "ChannelAccess";
constexpr char kShareLiveVideoLayout[] = "ShareLiveVideoLayout";
constexpr char kRS232[] = "RS232";
constexpr char kVoiceDenoise[] = "VoiceDenoise";
constexpr char kUPNP[] = "UPNP";
constexpr char kIPFilter[] = "IPFilter";
} // namespace ConfigItemName
