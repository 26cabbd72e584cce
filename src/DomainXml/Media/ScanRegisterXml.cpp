#include "DomainXml/Media/ScanRegisterXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Hardware/ExternInterfaceXml.h"

using namespace domain_xml;

// The cameras are plain values; a missing or empty list leaves the record's as it was.
// clang-format off
QF_DOMAIN_XML_MAP(ScanRegistersParamXml, "ScanRegistersParam", QF_BASE_DOMAIN,
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_FIELD(OSDTopX, "OSDTopX"),
                  QF_FIELD(OSDTopY, "OSDTopY"),
                  QF_FIELD(DisplayNum, "DisplayNum"),
                  QF_VALUES(OSDCameraList, "OSDCameraList", "OSDCamera"),
                  QF_CHILD(ExternInterface, "ExternInterface", ExternInterfaceXml))
// clang-format on

void registerScanRegisterXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, ScanRegistersParam);
}
