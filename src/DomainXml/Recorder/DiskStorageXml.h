#pragma once
// XML mappers of a device's disk ability and of the summary of one disk.

#include "Domain/Records/DiskStorageRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(DiskSummaryInfoXml, DiskSummaryInfo);
QF_DECLARE_DOMAIN_XML(DiskAbilityXml, DiskAbility);

void registerDiskStorageXml(DomainRegistrar& registrar);
