#pragma once
// Mappers of the snapshot search (condition, query info, result and its files) and of
// the snapshot status and space of a device.

#include "Domain/Records/SnapshotStorageRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(SnapshotQueryConditionXml, SnapshotQueryCondition);
QF_DECLARE_DOMAIN_XML(SnapshotQueryInfoXml, SnapshotQueryInfo);
QF_DECLARE_DOMAIN_XML(SnapshotQueryResultXml, SnapshotQueryResult);
QF_DECLARE_DOMAIN_XML(SnapshotFileXml, SnapshotFile);
QF_DECLARE_DOMAIN_XML(SnapshotStatusXml, SnapshotStatus);
QF_DECLARE_DOMAIN_XML(SnapshotSpaceInfoXml, SnapshotSpaceInfo);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerSnapshotQueryStatusXml(DomainRegistrar& registrar);
