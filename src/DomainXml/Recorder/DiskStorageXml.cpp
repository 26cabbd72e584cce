#include "DomainXml/Recorder/DiskStorageXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Storage/DiskFileSystemXml.h"

// "DiskID" with a capital D; "FileSystem" is a number here, not a file system record.
QF_DOMAIN_XML_MAP(DiskSummaryInfoXml, "DiskSummaryInfo", QF_BASE_DOMAIN,
                  QF_FIELD(DiskID, "DiskID"),
                  QF_FIELD(DiskType, "DiskType"),
                  QF_FIELD(PartitionSize, "PartitionSize"),
                  QF_FIELD(FileSystem, "FileSystem"),
                  QF_FIELD(Path, "Path"),
                  QF_FIELD(Port, "Port"),
                  QF_FIELD(UseType, "UseType"))

QF_DOMAIN_XML_MAP(DiskAbilityXml, "DiskAbility", QF_BASE_DOMAIN,
                  QF_LIST(FileSystemList, "FileSystemList", FileSystemXml),
                  QF_LIST(DiskAttributeExList, "DiskAttributeExList", DiskAttributeExXml),
                  QF_LIST(DiskSummaryInfoList, "DiskSummaryInfoList", DiskSummaryInfoXml))

void registerDiskStorageXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, DiskSummaryInfo);
    QF_REGISTER_MAPPER(registrar, DiskAbility);
}
