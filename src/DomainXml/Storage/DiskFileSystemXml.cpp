/*
 * Maps disk attributes, file systems, the file system ability of a disk type, backup device
 * partitions and network storage parameters to XML, pairing each record field with the name it
 * bears there. The ability nests the first two: its lists "FileSystemList" and "DiskAttributeList"
 * take FileSystemXml and DiskAttributeExXml as item mappers, so a change to either map also
 * changes the ability. The function at the end passes the factory-made mappers to the registrar.
 */
#include "DomainXml/Storage/DiskFileSystemXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(DiskAttributeExXml, "DiskAttributeEx", QF_BASE_DOMAIN,
                  QF_FIELD(DiskAttribute, "DiskAttribute"),
                  QF_FIELD(AttributeName, "AttributeName"))

QF_DOMAIN_XML_MAP(FileSystemXml, "FileSystem", QF_BASE_DOMAIN,
                  QF_FIELD(FileSystemType, "FileSystemType"),
                  QF_FIELD(FileSystemName, "FileSystemName"))

// "DiskAttributeList" here; the disk ability names its list of the same items
// "DiskAttributeExList".
QF_DOMAIN_XML_MAP(FileSystemAbilityXml, "FileSystemAbility", QF_BASE_DOMAIN,
                  QF_FIELD(DiskType, "DiskType"),
                  QF_LIST(FileSystemList, "FileSystemList", FileSystemXml),
                  QF_LIST(DiskAttributeList, "DiskAttributeList", DiskAttributeExXml))

// "Partional" as the devices spell it; "DiskStatus" is a full int here.
QF_DOMAIN_XML_MAP(PartionalDeviceXml, "PartionalDevice", QF_BASE_DOMAIN,
                  QF_FIELD(PartionalDeviceName, "PartionalDeviceName"),
                  QF_FIELD(RootPath, "RootPath"),
                  QF_FIELD(BackupDeviceFormat, "BackupDeviceFormat"),
                  QF_FIELD(TotalSpace, "TotalSpace"),
                  QF_FIELD(UsedSpace, "UsedSpace"),
                  QF_FIELD(DiskStatus, "DiskStatus"))

QF_DOMAIN_XML_MAP(NasStorageParamXml, "NasStorageParam", QF_BASE_DOMAIN,
                  QF_FIELD(NasIpAddress, "NasIpAddress"),
                  QF_FIELD(NasUserName, "NasUserName"),
                  QF_FIELD(NasPassword, "NasPassword"),
                  QF_FIELD(NasPath, "NasPath"))
// clang-format on

void registerDiskFileSystemXml(DomainRegistrar& registrar)
{
    // PartionalDevice has a map above but no line here, since its mapper is built by the backup
    // device mapper and not by the factories.
    QF_REGISTER_MAPPER(registrar, DiskAttributeEx);
    QF_REGISTER_MAPPER(registrar, FileSystem);
    QF_REGISTER_MAPPER(registrar, FileSystemAbility);
    QF_REGISTER_MAPPER(registrar, NasStorageParam);
}
