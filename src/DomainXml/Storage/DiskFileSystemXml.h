#pragma once
// Mappers of disk attributes, file systems and the file system ability of a disk type,
// the partitions of a backup device and the parameters of a network storage. The
// statistic of one disk (DiskStatisticXml) is mapped beside the device work state that
// lists it, in DomainXml/Records/DeviceWorkStateXml.h.

#include "Domain/Records/DiskStorageRecords.h"
#include "Domain/Records/LayoutMonitorRecords.h"
#include "Domain/Records/SnapshotStorageRecords.h"
#include "DomainXml/DomainXmlKit.h"
#include "DomainXml/Records/DeviceWorkStateXml.h"

QF_DECLARE_DOMAIN_XML(DiskAttributeExXml, DiskAttributeEx);
QF_DECLARE_DOMAIN_XML(FileSystemXml, FileSystem);
QF_DECLARE_DOMAIN_XML(FileSystemAbilityXml, FileSystemAbility);
// Built only by the backup device mapper, for its list "PartionalDeviceList".
QF_DECLARE_DOMAIN_XML(PartionalDeviceXml, PartionalDevice);
QF_DECLARE_DOMAIN_XML(NasStorageParamXml, NasStorageParam);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerDiskFileSystemXml(DomainRegistrar& registrar);
