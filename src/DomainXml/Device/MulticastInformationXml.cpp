/*
 * Maps one flat record of thirteen plain fields, with no lists or children, and enters its mapper
 * in the registrar.
 */
#include "DomainXml/Device/MulticastInformationXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(MulticastInfoXml, "MulticastInfo", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceType, "DeviceType"),
                  QF_FIELD(ManufacturerName, "ManufacturerName"),
                  QF_FIELD(ProductModel, "ProductModel"),
                  QF_FIELD(MACAddress, "MACAddress"),
                  QF_FIELD(BarCode, "BarCode"),
                  QF_FIELD(HardwareVer, "HardwareVer"),
                  QF_FIELD(SoftwareVer, "SoftwareVer"),
                  QF_FIELD(DeviceIP, "DeviceIP"),
                  QF_FIELD(SubnetMask, "SubnetMask"),
                  QF_FIELD(Gateway, "Gateway"),
                  QF_FIELD(PreferredDNSIp, "PreferredDNSIp"),
                  QF_FIELD(ControlPort, "ControlPort"))
// clang-format on

void registerMulticastInformationXml(DomainRegistrar& registrar)
{
    // The names differ slightly from similar records: "DeviceIP" and "BarCode" here are "DeviceIp"
    // and "DeviceBarCode" in DeviceProductInfo, so the two forms cannot be read by each other's
    // mapper without losing those values.
    QF_REGISTER_MAPPER(registrar, MulticastInfo);
}
