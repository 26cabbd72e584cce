#pragma once
// Mappers of the snapshot settings: of one channel, of an alarm trigger, of the snapshot
// storage servers and of the snapshot stream. The snapshot part of a record policy
// (SnapshotParameterXml) is mapped beside the recording policy, in
// DomainXml/Records/RecordParamsXml.h.

#include "Domain/Records/SnapshotStorageRecords.h"
#include "DomainXml/DomainXmlKit.h"
#include "DomainXml/Records/RecordParamsXml.h"

QF_DECLARE_DOMAIN_XML(SnapshotParamXml, SnapshotParam);
QF_DECLARE_DOMAIN_XML(SnapshotTriggerParameterXml, SnapshotTriggerParameter);
QF_DECLARE_DOMAIN_XML(SnapshotParamEXXml, SnapshotParamEX);
QF_DECLARE_DOMAIN_XML(SnapshotStorageParamXml, SnapshotStorageParam);
QF_DECLARE_DOMAIN_XML(SnapShotConfigXml, SnapShotConfig);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerSnapshotParameterXml(DomainRegistrar& registrar);
