#include "DomainXml/Hardware/PTZDeviceHardwareTreeXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Ptz/PTZControlParameterXml.h"

// Every PTZ parameter element begins with the same three flags.
#define QF_PTZKIND_FLAG_ROWS_                                                        \
    QF_FIELD(InternalFlag, "InternalFlag"),                                          \
        QF_FIELD(ThreeDimensionalPositioningFlag, "ThreeDimensionalPositioningFlag"), \
        QF_FIELD(OSDSupportFlag, "OSDSupportFlag")

// Its items are "PTZParam" elements again, one level further down.
QF_DOMAIN_XML_MAP(InternalPTZParamXml, "InternalPTZParam", QF_BASE_DOMAIN,
                  QF_PTZKIND_FLAG_ROWS_,
                  QF_FIELD(CtrlType, "CtrlType"),
                  QF_LIST(PTZParamList, "PTZParamList", PTZParamXml))

QF_DOMAIN_XML_MAP(VirtualPTZParamItemXml, "VirtualPTZParamItem", QF_BASE_DOMAIN,
                  QF_FIELD(PTZEnableFlag, "PTZEnableFlag"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(PTZDeviceId, "PTZDeviceId"),
                  QF_FIELD(PTZProtocol, "PTZProtocol"),
                  QF_FIELD(VirtualUARTId, "VirtualUARTId"))

QF_DOMAIN_XML_MAP(VirtualPTZParamXml, "VirtualPTZParam", QF_BASE_DOMAIN,
                  QF_PTZKIND_FLAG_ROWS_,
                  QF_FIELD(VirtualPTZType, "VirtualPTZType"),
                  QF_LIST(VirtualPTZParamList, "VirtualPTZParamList", VirtualPTZParamItemXml))

QF_DOMAIN_XML_MAP(FisheyePTZParamItemXml, "FisheyePTZParamItem", QF_BASE_DOMAIN,
                  QF_FIELD(PTZEnableFlag, "PTZEnableFlag"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(PTZDeviceId, "PTZDeviceId"))

QF_DOMAIN_XML_MAP(FisheyePTZParamXml, "FisheyePTZParam", QF_BASE_DOMAIN,
                  QF_PTZKIND_FLAG_ROWS_,
                  QF_LIST(FisheyePTZParamList, "FisheyePTZParamList", FisheyePTZParamItemXml))

QF_DOMAIN_XML_MAP(PTZControlDeviceParamItemXml, "PTZControlDeviceParamItem", QF_BASE_DOMAIN,
                  QF_FIELD(PTZEnableFlag, "PTZEnableFlag"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(PTZDeviceId, "PTZDeviceId"),
                  QF_FIELD(PTZProtocol, "PTZProtocol"),
                  QF_FIELD(PTZControlId, "PTZControlId"))

QF_DOMAIN_XML_MAP(PTZControlDeviceParamXml, "PTZControlDeviceParam", QF_BASE_DOMAIN,
                  QF_PTZKIND_FLAG_ROWS_,
                  QF_LIST(PTZControlDeviceParamList, "PTZControlDeviceParamList", PTZControlDeviceParamItemXml))

// "ID" with a capital D, and the flag last.
QF_DOMAIN_XML_MAP(PTZControlDeviceItemXml, "PTZControlDeviceItem", QF_BASE_DOMAIN,
                  QF_FIELD(ID, "ID"),
                  QF_FIELD(DevicePath, "DevicePath"),
                  QF_FIELD(DeviceAddr, "DeviceAddr"),
                  QF_FIELD(Speedkbps, "Speedkbps"),
                  QF_FIELD(MaxSpeed, "MaxSpeed"),
                  QF_FIELD(HmotoRangeAngle, "HmotoRangeAngle"),
                  QF_FIELD(VmotoRangeAngle, "VmotoRangeAngle"),
                  QF_FIELD(InternalFlag, "InternalFlag"))

#undef QF_PTZKIND_FLAG_ROWS_

void registerPTZDeviceHardwareTreeXml(DomainRegistrar&)
{
    // No factory entry for any of these records.
}
