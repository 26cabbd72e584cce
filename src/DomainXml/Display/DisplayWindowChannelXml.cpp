#include "DomainXml/Display/DisplayWindowChannelXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

QF_DOMAIN_XML_MAP(VideoDisplayDeviceInfoXml, "VideoDisplayDeviceInfo", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceName, "DeviceName"),
                  QF_FIELD(Description, "Description"))

// "VideoOutSwitchFlag" is set after the device list, and still stands last among the
// attributes.
QF_DOMAIN_XML_MAP(VideoDisplayConfigureXml, "VideoDisplayConfigure", QF_BASE_DOMAIN,
                  QF_FIELD(SupportFlag, "SupportFlag"),
                  QF_FIELD(ShowIpFlag, "ShowIpFlag"),
                  QF_FIELD(CaptureId, "CaptureId"),
                  QF_FIELD(InputMode, "InputMode"),
                  QF_FIELD(InterPolation, "InterPolation"),
                  QF_FIELD(DisplayVideoSystem, "DisplayVideoSystem"),
                  QF_LIST(VideoDisplayDeviceInfoList, "VideoDisplayDeviceInfoList", VideoDisplayDeviceInfoXml),
                  QF_FIELD(VideoOutSwitchFlag, "VideoOutSwitchFlag"))

void registerDisplayWindowChannelXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, VideoDisplayDeviceInfo);
    QF_REGISTER_MAPPER(registrar, VideoDisplayConfigure);
}
