/*
 * Maps the shared area and colour records and three larger overlay records built from nested ones.
 * A canvas holds its area and a list of overlay texts, a device's display holds a printed time and
 * a list of video overlays, and the cash-register overlay holds its cameras and an external
 * interface. The mappers of most nested records come from the included headers.
 */
#include "DomainXml/Display/OSDCanvasXml.h"

#include "DomainXml/Display/OSDParameterXml.h"
#include "DomainXml/Display/VideoOSDXml.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Hardware/ExternInterfaceXml.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(AreaParamXml, "AreaParam", QF_BASE_DOMAIN,
                  QF_FIELD(TopX, "TopX"),
                  QF_FIELD(TopY, "TopY"),
                  QF_FIELD(Width, "Width"),
                  QF_FIELD(Height, "Height"))

QF_DOMAIN_XML_MAP(ColorParamXml, "ColorParam", QF_BASE_DOMAIN,
                  QF_FIELD(Red, "Red"),
                  QF_FIELD(Green, "Green"),
                  QF_FIELD(Blue, "Blue"),
                  QF_FIELD(Alpha, "Alpha"))

// The one mapper of the topic that reports what it misses; it still reads on and answers true.
QF_DOMAIN_XML_MAP(CanvasProperXml, "CanvasProper", QF_BASE_DOMAIN,
                  QF_CHILD(AreaParam, "AreaParam", AreaParamXml),
                  QF_FIELD(FrontWidth, "FrontWidth", ReportProperty),
                  QF_FIELD(FrontHeight, "FrontHeight", ReportProperty),
                  QF_FIELD(AlignMode, "AlignMode", ReportProperty),
                  QF_FIELD(AreaID, "AreaID", ReportProperty),
                  QF_LIST(OSDInfoList, "OSDInfoList", OSDInfoXml, ReportWrite | ReportList))

QF_DOMAIN_XML_MAP(DeviceOSDInfoXml, "DeviceOSDInfo", QF_BASE_DOMAIN,
                  QF_FIELD(PositionOSDType, "PositionOSDType"),
                  QF_CHILD(OSDPrintTime, "OSDPrintTime", OSDPrintTimeXml),
                  QF_LIST(VideoOSDInfoList, "VideoOSDInfoList", VideoOSDInfoXml))

// The cameras are plain numbers under "OSDCameraList": only "OSDCamera" items count, and an
// absent list, or one without them, keeps the record's cameras.
QF_DOMAIN_XML_MAP(CashRegistersParamXml, "CashRegistersParam", QF_BASE_DOMAIN,
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_FIELD(OSDTopX, "OSDTopX"),
                  QF_FIELD(OSDTopY, "OSDTopY"),
                  QF_FIELD(OSDLanguage, "OSDLanguage"),
                  QF_FIELD(Model, "Model"),
                  QF_VALUES(OSDCameraList, "OSDCameraList", "OSDCamera"),
                  QF_CHILD(ExternInterface, "ExternInterface", ExternInterfaceXml))
// clang-format on

void registerOSDCanvasXml(DomainRegistrar& registrar)
{
    // The privacy masks nest AreaParamXml and ColorParamXml as well, so a change to either table
    // also changes the form of a mask.
    QF_REGISTER_MAPPER(registrar, AreaParam);
    QF_REGISTER_MAPPER(registrar, ColorParam);
    // The report flags stand on the four plain fields and on the list. The AreaParam child carries
    // none.
    QF_REGISTER_MAPPER(registrar, CanvasProper);
    QF_REGISTER_MAPPER(registrar, DeviceOSDInfo);
    // Because an empty camera list changes nothing, reading into a record that already holds
    // cameras 1 and 2 leaves both in place. Start from a fresh record where old cameras must not
    // remain.
    QF_REGISTER_MAPPER(registrar, CashRegistersParam);
}
