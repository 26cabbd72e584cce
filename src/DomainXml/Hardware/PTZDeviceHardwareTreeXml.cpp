#include "DomainXml/Hardware/PTZDeviceHardwareTreeXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Ptz/PTZControlParameterXml.h"

// The three flags every PTZ setting of the tree begins with.
#define QF_PTZ_KIND_FLAG_ROWS_                                                         \
    QF_FIELD(InternalFlag, "InternalFlag"),                                            \
        QF_FIELD(ThreeDimensionalPositioningFlag, "ThreeDimensionalPositioningFlag"), \
        QF_FIELD(OSDSupportFlag, "OSDSupportFlag")

// clang-format off
QF_DOMAIN_XML_MAP(VirtualPTZParamItemXml, "VirtualPTZParamItem", QF_BASE_DOMAIN,
                  QF_FIELD(PTZEnableFlag, "PTZEnableFlag"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(PTZDeviceId, "PTZDeviceId"),
                  QF_FIELD(PTZProtocol, "PTZProtocol"),
                  QF_FIELD(VirtualUARTId, "VirtualUARTId"))

QF_DOMAIN_XML_MAP(PTZControlDeviceParamItemXml, "PTZControlDeviceParamItem", QF_BASE_DOMAIN,
                  QF_FIELD(PTZEnableFlag, "PTZEnableFlag"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(PTZDeviceId, "PTZDeviceId"),
                  QF_FIELD(PTZProtocol, "PTZProtocol"),
                  QF_FIELD(PTZControlId, "PTZControlId"))

QF_DOMAIN_XML_MAP(FisheyePTZParamItemXml, "FisheyePTZParamItem", QF_BASE_DOMAIN,
                  QF_FIELD(PTZEnableFlag, "PTZEnableFlag"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(PTZDeviceId, "PTZDeviceId"))

// "ID" with a capital D, and the flag after the numbers.
QF_DOMAIN_XML_MAP(PTZControlDeviceItemXml, "PTZControlDeviceItem", QF_BASE_DOMAIN,
                  QF_FIELD(ID, "ID"),
                  QF_FIELD(DevicePath, "DevicePath"),
                  QF_FIELD(DeviceAddr, "DeviceAddr"),
                  QF_FIELD(Speedkbps, "Speedkbps"),
                  QF_FIELD(MaxSpeed, "MaxSpeed"),
                  QF_FIELD(HmotoRangeAngle, "HmotoRangeAngle"),
                  QF_FIELD(VmotoRangeAngle, "VmotoRangeAngle"),
                  QF_FIELD(InternalFlag, "InternalFlag"))

// Its items are "PTZParam" elements, one level below the "PTZParam" element that the
// hardware description gives this record.
QF_DOMAIN_XML_MAP(InternalPTZParamXml, "InternalPTZParam", QF_BASE_DOMAIN,
                  QF_PTZ_KIND_FLAG_ROWS_,
                  QF_FIELD(CtrlType, "CtrlType"),
                  QF_LIST(PTZParamList, "PTZParamList", PTZParamXml))

QF_DOMAIN_XML_MAP(VirtualPTZParamXml, "VirtualPTZParam", QF_BASE_DOMAIN,
                  QF_PTZ_KIND_FLAG_ROWS_,
                  QF_FIELD(VirtualPTZType, "VirtualPTZType"),
                  QF_LIST(VirtualPTZParamList, "VirtualPTZParamList", VirtualPTZParamItemXml))

QF_DOMAIN_XML_MAP(FisheyePTZParamXml, "FisheyePTZParam", QF_BASE_DOMAIN,
                  QF_PTZ_KIND_FLAG_ROWS_,
                  QF_LIST(FisheyePTZParamList, "FisheyePTZParamList", FisheyePTZParamItemXml))

QF_DOMAIN_XML_MAP(PTZControlDeviceParamXml, "PTZControlDeviceParam", QF_BASE_DOMAIN,
                  QF_PTZ_KIND_FLAG_ROWS_,
                  QF_LIST(PTZControlDeviceParamList, "PTZControlDeviceParamList", PTZControlDeviceParamItemXml))
// clang-format on

#undef QF_PTZ_KIND_FLAG_ROWS_

// The PTZ devices of the hardware tree stand in neither factory: nothing to register.
void registerPTZDeviceHardwareTreeXml(DomainRegistrar&)
{
}
