#pragma once
// Mappers of the recorder's disks and storage: the settings, report and summary of a
// disk, the disk abilities of a device and the storage initialisation parameters.

#include "Domain/Records/DiskStorageRecords.h"
#include "Domain/Records/RecorderParamRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(DiskParamXml, DiskParam);
QF_DECLARE_DOMAIN_XML(DiskReportXml, DiskReport);
QF_DECLARE_DOMAIN_XML(DiskAbilityXml, DiskAbility);
QF_DECLARE_DOMAIN_XML(DiskSummaryInfoXml, DiskSummaryInfo);
QF_DECLARE_DOMAIN_XML(StorageInitParamXml, StorageInitParam);

void registerDiskStorageXml(DomainRegistrar& registrar);
