#include "DomainXml/Recorder/DeviceDetectionXml.h"

#include "DomainXml/Device/DeviceIdentityXml.h"
#include "DomainXml/Device/RebootScheduleXml.h"
#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// Strict: every attribute must be there. The first one missing is reported and ends the
// read; the fields before it hold the element's values, the later ones keep theirs.
// clang-format off
QF_DOMAIN_XML_MAP(MachineInfoXml, "MachineInfo", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceType, "DeviceType", Required),
                  QF_FIELD(ManufacturerId, "ManufacturerId", Required),
                  QF_FIELD(ManufacturerName, "ManufacturerName", Required),
                  QF_FIELD(ProductModel, "ProductModel", Required),
                  QF_FIELD(ProductDescription, "ProductDescription", Required),
                  QF_FIELD(HardwareModel, "HardwareModel", Required),
                  QF_FIELD(HardwareCode, "HardwareCode", Required),
                  QF_FIELD(HardwareDescription, "HardwareDescription", Required),
                  QF_FIELD(ProgramDir, "ProgramDir", Required),
                  QF_FIELD(LogDir, "LogDir", Required),
                  QF_FIELD(MACAddress1, "MACAddress1", Required),
                  QF_FIELD(MACAddress2, "MACAddress2", Required),
                  QF_FIELD(BarCode, "BarCode", Required),
                  QF_FIELD(SN, "SN", Required),
                  QF_FIELD(ProductionTime, "ProductionTime", Required))

// The texts are fixed arrays: a text longer than its field is dropped and the field keeps
// its value; a missing one empties the field.
QF_DOMAIN_XML_MAP(SearchDeviceInfoExXml, "SearchDeviceInfoEx", QF_BASE_DOMAIN,
                  QF_FIELD(MACAddress, "MACAddress"),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceName, "DeviceName"),
                  QF_FIELD(DeviceIP, "DeviceIP"),
                  QF_FIELD(DevicePort, "DevicePort"),
                  QF_FIELD(CameraNum, "CameraNum"),
                  QF_FIELD(ProtocolType, "ProtocolType"),
                  QF_FIELD(DeviceType, "DeviceType"),
                  QF_FIELD(RouteNetWorkCardName, "RouteNetWorkCardName"))

QF_DOMAIN_XML_MAP(DetectServiceCtrlParamXml, "DetectServiceCtrlParam", QF_BASE_DOMAIN,
                  QF_FIELD(DetectServiceMode, "DetectServiceMode"),
                  QF_FIELD(ActionType, "ActionType"))

// The address ranges are appended between the two switches and the card name, so the
// element prints its three attributes and then the list.
QF_DOMAIN_XML_MAP(DeviceDetectSearchParamXml, "DeviceDetectSearchParam", QF_BASE_DOMAIN,
                  QF_FIELD(UseBroadcastDetectMode, "UseBroadcastDetectMode"),
                  QF_FIELD(UseIPRangesDetectMode, "UseIPRangesDetectMode"),
                  QF_LIST(PeerscanParamList, "PeerscanParamList", PeerscanParamXml),
                  QF_FIELD(NetworkCardName, "NetworkCardName"))

QF_DOMAIN_XML_MAP(DeviceTimeSyncParamXml, "DeviceTimeSyncParam", QF_BASE_DOMAIN,
                  QF_FIELD(EnableFlag, "EnableFlag"))

QF_DOMAIN_XML_MAP(NVRTimeRebootParamXml, "NVRTimeRebootParam", QF_BASE_DOMAIN,
                  QF_FIELD(EnableTimeReboot, "EnableTimeReboot"),
                  QF_LIST(WeekList, "WeekList", RebootWeekTimeXml))
// clang-format on

void registerDeviceDetectionXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, MachineInfo);
    QF_REGISTER_MAPPER(registrar, SearchDeviceInfoEx);
    QF_REGISTER_MAPPER(registrar, DetectServiceCtrlParam);
    QF_REGISTER_MAPPER(registrar, DeviceDetectSearchParam);
    QF_REGISTER_MAPPER(registrar, DeviceTimeSyncParam);
    QF_REGISTER_MAPPER(registrar, NVRTimeRebootParam);
}
