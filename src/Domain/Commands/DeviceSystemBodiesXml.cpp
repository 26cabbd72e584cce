#include "Domain/Commands/DeviceSystemBodiesXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(EtConfigureDeviceTimeReqXml, "EtConfigureDeviceTimeReq", QF_BASE_DOMAIN,
                  QF_FIELD(High32, "High32"),
                  QF_FIELD(Low32, "Low32"))

QF_DOMAIN_XML_MAP(EtHoldTypeListXml, "EtHoldTypeList", QF_BASE_DOMAIN,
                  QF_VALUES(TypeList, "TypeList", "Type"))

QF_DOMAIN_XML_MAP(EtDiskFormatExReqXml, "EtDiskFormatExReq", QF_BASE_DOMAIN,
                  QF_FIELD(DiskName, "DiskName"),
                  QF_FIELD(FileSystemType, "FileSystemType"))

QF_DOMAIN_XML_MAP(EtDiskLoadReqXml, "EtDiskLoadReq", QF_BASE_DOMAIN,
                  QF_FIELD(DiskName, "DiskName"),
                  QF_FIELD(FileSystemType, "FileSystemType"))

QF_DOMAIN_XML_MAP(EtLongDeviceTimeXml, "EtLongDeviceTime", QF_BASE_DOMAIN,
                  QF_FIELD(Time, "Time"))

QF_DOMAIN_XML_MAP(EtTimeZoneXml, "EtTimeZone", QF_BASE_DOMAIN,
                  QF_FIELD(TimeZone, "TimeZone"))

QF_DOMAIN_XML_MAP(EtDeviceNodeInfoXml, "EtDeviceNodeInfo", QF_BASE_DOMAIN,
                  QF_FIELD(DomainName, "DomainName"),
                  QF_FIELD(DomainNode, "DomainNode"),
                  QF_FIELD(DomainVer, "DomainVer"))

QF_DOMAIN_XML_MAP(EtDeviceNodeFileXml, "EtDeviceNodeFile", QF_BASE_DOMAIN,
                  QF_FIELD(Path, "Path"),
                  QF_LIST(DeviceNodeInfoList, "DeviceNodeInfoList", EtDeviceNodeInfoXml))

QF_DOMAIN_XML_MAP(EtModuleInfoXml, "EtModuleInfo", QF_BASE_DOMAIN,
                  QF_FIELD(ModuleName, "ModuleName"),
                  QF_FIELD(Enable, "Enable"),
                  QF_FIELD(ModuleID, "ModuleID"),
                  QF_FIELD(InitID, "InitID"))
// clang-format on
