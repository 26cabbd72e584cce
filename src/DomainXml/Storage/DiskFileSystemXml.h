#pragma once
// Mappers of the file systems and disk attributes a device supports, and of one partition
// of a backup device.

#include "Domain/Records/DiskStorageRecords.h"
#include "Domain/Records/LayoutMonitorRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(DiskAttributeExXml, DiskAttributeEx);
QF_DECLARE_DOMAIN_XML(FileSystemXml, FileSystem);
QF_DECLARE_DOMAIN_XML(PartionalDeviceXml, PartionalDevice);

void registerDiskFileSystemXml(DomainRegistrar& registrar);
