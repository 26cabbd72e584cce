#pragma once
// XML mappers of disk attributes and file systems.

#include "Domain/Records/DiskStorageRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(DiskAttributeExXml, DiskAttributeEx);
QF_DECLARE_DOMAIN_XML(FileSystemXml, FileSystem);

void registerDiskFileSystemXml(DomainRegistrar& registrar);
