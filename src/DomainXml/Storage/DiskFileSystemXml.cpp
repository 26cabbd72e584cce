#include "DomainXml/Storage/DiskFileSystemXml.h"

#include "DomainXml/DomainRegistrar.h"

QF_DOMAIN_XML_MAP(DiskAttributeExXml, "DiskAttributeEx", QF_BASE_DOMAIN,
                  QF_FIELD(DiskAttribute, "DiskAttribute"),
                  QF_FIELD(AttributeName, "AttributeName"))

QF_DOMAIN_XML_MAP(FileSystemXml, "FileSystem", QF_BASE_DOMAIN,
                  QF_FIELD(FileSystemType, "FileSystemType"),
                  QF_FIELD(FileSystemName, "FileSystemName"))

void registerDiskFileSystemXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, DiskAttributeEx);
    QF_REGISTER_MAPPER(registrar, FileSystem);
}
