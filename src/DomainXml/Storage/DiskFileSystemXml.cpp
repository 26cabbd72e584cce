#include "DomainXml/Storage/DiskFileSystemXml.h"

#include "DomainXml/DomainRegistrar.h"

QF_DOMAIN_XML_MAP(DiskAttributeExXml, "DiskAttributeEx", QF_BASE_DOMAIN,
                  QF_FIELD(DiskAttribute, "DiskAttribute"),
                  QF_FIELD(AttributeName, "AttributeName"))

QF_DOMAIN_XML_MAP(FileSystemXml, "FileSystem", QF_BASE_DOMAIN,
                  QF_FIELD(FileSystemType, "FileSystemType"),
                  QF_FIELD(FileSystemName, "FileSystemName"))

// Built only by the backup device's mapper: the record has no factory entry. "DiskStatus"
// is a full int here.
QF_DOMAIN_XML_MAP(PartionalDeviceXml, "PartionalDevice", QF_BASE_DOMAIN,
                  QF_FIELD(PartionalDeviceName, "PartionalDeviceName"),
                  QF_FIELD(RootPath, "RootPath"),
                  QF_FIELD(BackupDeviceFormat, "BackupDeviceFormat"),
                  QF_FIELD(TotalSpace, "TotalSpace"),
                  QF_FIELD(UsedSpace, "UsedSpace"),
                  QF_FIELD(DiskStatus, "DiskStatus"))

void registerDiskFileSystemXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, DiskAttributeEx);
    QF_REGISTER_MAPPER(registrar, FileSystem);
}
