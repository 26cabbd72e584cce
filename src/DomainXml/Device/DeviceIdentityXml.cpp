#include "DomainXml/Device/DeviceIdentityXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

QF_DOMAIN_XML_MAP(CameraInfoXml, "CameraInfo", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(CameraId, "CameraId"))

QF_DOMAIN_XML_MAP(PeerscanParamXml, "PeerscanParam", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceIPBegin, "DeviceIPBegin"),
                  QF_FIELD(DeviceIPEnd, "DeviceIPEnd"),
                  QF_FIELD(SearchDevicePort, "SearchDevicePort"))

void registerDeviceIdentityXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, CameraInfo);
    QF_REGISTER_MAPPER(registrar, PeerscanParam);
}
