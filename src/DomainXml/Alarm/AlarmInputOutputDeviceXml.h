#pragma once
// XML mappers of a device's alarm inputs and outputs: their settings, their short
// descriptions and the bare number of an input. The mappers of their live states,
// AlarmInStatisticXml and AlarmOutStatisticXml, stand beside the work state that lists
// them (DomainXml/Records/DeviceWorkStateXml.h).

#include "Domain/Records/AlarmDetectionRecords.h"
#include "DomainXml/DomainXmlKit.h"

QF_DECLARE_DOMAIN_XML(AlarmInDeviceXml, AlarmInDevice);
QF_DECLARE_DOMAIN_XML(AlarmInDeviceInfoXml, AlarmInDeviceInfo);
QF_DECLARE_DOMAIN_XML(AlarmOutDeviceXml, AlarmOutDevice);
QF_DECLARE_DOMAIN_XML(AlarmOutDeviceInfoXml, AlarmOutDeviceInfo);
QF_DECLARE_DOMAIN_XML(AlarmInIdXml, AlarmInId);

class DomainRegistrar;
// Registers the mappers of this file that the factories make.
void registerAlarmInputOutputDeviceXml(DomainRegistrar& registrar);
