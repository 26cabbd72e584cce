#pragma once
// Mappers of manual recording (control, parameters, policy and state) and of manual and
// remote snapshots.

#include "Domain/Records/RecordingParamRecords.h"
#include "Domain/Records/SnapshotStorageRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(ManualRecordXml, ManualRecord);
QF_DECLARE_DOMAIN_XML(ManualRecordParameterXml, ManualRecordParameter);
QF_DECLARE_DOMAIN_XML(ManualRecordPolicyXml, ManualRecordPolicy);
QF_DECLARE_DOMAIN_XML(ManualRecordStatusXml, ManualRecordStatus);
QF_DECLARE_DOMAIN_XML(ManualSnapshotParameterXml, ManualSnapshotParameter);
QF_DECLARE_DOMAIN_XML(RemoteSnapshotParamXml, RemoteSnapshotParam);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerManualRecordingSnapshotXml(DomainRegistrar& registrar);
