#include "DomainXml/Recorder/ChannelAccessViewXml.h"

#include "DomainXml/Display/OSDCanvasXml.h"
#include "DomainXml/Display/OSDParameterXml.h"
#include "DomainXml/DomainRegistrar.h"

// The password is the remote device's login, which the recorder needs in the clear; the
// ChannelAccess item carries it in the backup payload as the device gives it.
// clang-format off
QF_DOMAIN_XML_MAP(ChannelAccessParamXml, "ChannelAccessParam", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(LocalChannelName, "LocalChannelName"),
                  QF_FIELD(HostIp, "HostIp"),
                  QF_FIELD(Port, "Port"),
                  QF_FIELD(RemoteChannelId, "RemoteChannelId"),
                  QF_FIELD(Protocol, "Protocol"),
                  QF_FIELD(UserId, "UserId"),
                  QF_FIELD(Passwd, "Passwd"),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceType, "DeviceType"),
                  QF_FIELD(MACAddress, "MACAddress"))

QF_DOMAIN_XML_MAP(OSDUserParamXml, "OSDUserParam", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_CHILD(OSDGlobalParam, "OSDGlobalParam", OSDGlobalParamXml),
                  QF_LIST(CanvasProperList, "CanvasProperList", CanvasProperXml))

QF_DOMAIN_XML_MAP(LastPlayLayoutXml, "LastPlayLayout", QF_BASE_DOMAIN,
                  QF_FIELD(LayoutName, "LayoutName"),
                  QF_FIELD(AccessType, "AccessType"))
// clang-format on

void registerChannelAccessViewXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, ChannelAccessParam);
    QF_REGISTER_MAPPER(registrar, OSDUserParam);
    QF_REGISTER_MAPPER(registrar, LastPlayLayout);
}
