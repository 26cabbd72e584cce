#pragma once
// Mappers of the PTZ operation state, of a preset that holds one and of a scan that
// holds a list of presets.

#include "Domain/Records/PtzSerialDeviceRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(PTZOperationInfoXml, PTZOperationInfo);
QF_DECLARE_DOMAIN_XML(PTZPresetXml, PTZPreset);
QF_DECLARE_DOMAIN_XML(PTZScanXml, PTZScan);

void registerPTZOperationStatePresetScanXml(DomainRegistrar& registrar);
