#pragma once
// Mappers of a machine's identity, of a device found by the recorder's search, of the
// detection service's control and search settings, of time synchronisation and of the
// recorder's timed reboot.

#include "Domain/Records/AlarmServiceRecords.h"
#include "Domain/Records/RecorderParamRecords.h"
#include "Domain/Records/TimeRebootRecords.h"
#include "DomainXml/DomainXmlKit.h"

class DomainRegistrar;

QF_DECLARE_DOMAIN_XML(MachineInfoXml, MachineInfo);
QF_DECLARE_DOMAIN_XML(SearchDeviceInfoExXml, SearchDeviceInfoEx);
QF_DECLARE_DOMAIN_XML(DetectServiceCtrlParamXml, DetectServiceCtrlParam);
QF_DECLARE_DOMAIN_XML(DeviceDetectSearchParamXml, DeviceDetectSearchParam);
QF_DECLARE_DOMAIN_XML(DeviceTimeSyncParamXml, DeviceTimeSyncParam);
QF_DECLARE_DOMAIN_XML(NVRTimeRebootParamXml, NVRTimeRebootParam);

void registerDeviceDetectionXml(DomainRegistrar& registrar);
