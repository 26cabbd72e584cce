#pragma once
// Mappers of the snapshot parameter records.

#include "Domain/Records/SnapshotStorageRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(SnapShotConfigXml, SnapShotConfig);

void registerSnapshotParameterXml(DomainRegistrar& registrar);
