/*
 * Maps five video display records, four of them flat lists of fields. Only VideoDisplayConfigure
 * nests others: its list holds VideoDisplayDeviceInfo items, written by the mapper above it. The
 * order of the entries in a table matters, and so does the spelling of each name, which differs
 * between records: the device number is "DeviceId" in one and "DeviceID" in another. A name copied
 * from one table to the next would miss its text.
 */
#include "DomainXml/Display/DisplayWindowChannelXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(WindowModeInfoXml, "WindowModeInfo", QF_BASE_DOMAIN,
                  QF_FIELD(WindowMode, "WindowMode"))

// "DeviceId" but "DeviceIP" here.
QF_DOMAIN_XML_MAP(VirtualChannelInfoXml, "VirtualChannelInfo", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(DeviceIP, "DeviceIP"),
                  QF_FIELD(ChannelId, "ChannelId"))

QF_DOMAIN_XML_MAP(VideoDisplayDeviceInfoXml, "VideoDisplayDeviceInfo", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceName, "DeviceName"),
                  QF_FIELD(Description, "Description"))

// "VideoOutSwitchFlag" is set after the device list, so it stands last.
QF_DOMAIN_XML_MAP(VideoDisplayConfigureXml, "VideoDisplayConfigure", QF_BASE_DOMAIN,
                  QF_FIELD(SupportFlag, "SupportFlag"),
                  QF_FIELD(ShowIpFlag, "ShowIpFlag"),
                  QF_FIELD(CaptureId, "CaptureId"),
                  QF_FIELD(InputMode, "InputMode"),
                  QF_FIELD(InterPolation, "InterPolation"),
                  QF_FIELD(DisplayVideoSystem, "DisplayVideoSystem"),
                  QF_LIST(VideoDisplayDeviceInfoList, "VideoDisplayDeviceInfoList", VideoDisplayDeviceInfoXml),
                  QF_FIELD(VideoOutSwitchFlag, "VideoOutSwitchFlag"))

// "DeviceID" here; the six ports are 16 bits, written unsigned and read keeping the low
// 16 bits.
QF_DOMAIN_XML_MAP(VideoDeviceAccessParamXml, "VideoDeviceAccessParam", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceID, "DeviceID"),
                  QF_FIELD(DeviceName, "DeviceName"),
                  QF_FIELD(DeviceType, "DeviceType"),
                  QF_FIELD(DeviceIP, "DeviceIP"),
                  QF_FIELD(DevicePort, "DevicePort"),
                  QF_FIELD(IPProtoVer, "IPProtoVer"),
                  QF_FIELD(UserID, "UserID"),
                  QF_FIELD(Password, "Password"),
                  QF_FIELD(RouterMappingEnableFlag, "RouterMappingEnableFlag"),
                  QF_FIELD(RouterAddr, "RouterAddr"),
                  QF_FIELD(RouterMappingControlPort, "RouterMappingControlPort"),
                  QF_FIELD(RouterMappingTCPAVPort, "RouterMappingTCPAVPort"),
                  QF_FIELD(RouterMappingRTSPPort, "RouterMappingRTSPPort"),
                  QF_FIELD(RouterMappingRTPPort, "RouterMappingRTPPort"),
                  QF_FIELD(RouterMappingRTCPPort, "RouterMappingRTCPPort"))
// clang-format on

void registerDisplayWindowChannelXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, WindowModeInfo);
    QF_REGISTER_MAPPER(registrar, VirtualChannelInfo);
    // Registered in its own right too, though the display configuration already names this mapper
    // for its list items.
    QF_REGISTER_MAPPER(registrar, VideoDisplayDeviceInfo);
    QF_REGISTER_MAPPER(registrar, VideoDisplayConfigure);
    // Keeping the low 16 bits means that an out-of-range port is not refused: 65616 is 65536 + 80
    // and reads as 80. Port 40000, which is above the signed 16-bit limit of 32767, is written as
    // 40000 and not as a negative number.
    QF_REGISTER_MAPPER(registrar, VideoDeviceAccessParam);
}
