/*
 * Enters the device identity, ability and search records in the registrar.
 */
#include "Domain/Records/DeviceIdentityRecords.h"

#include "DomainXml/DomainRegistrar.h"

// WebAbility has no line here because it lives only as a field of NVRDeviceAbility.
void registerDeviceIdentityRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, DeviceInfo);
    QF_REGISTER_RECORD(registrar, PeerscanParam);
    QF_REGISTER_RECORD(registrar, DeviceType);
    QF_REGISTER_RECORD(registrar, NVRDeviceAbility);
    QF_REGISTER_RECORD(registrar, SensorAbility);
    QF_REGISTER_RECORD(registrar, SystemServiceInfo);
    QF_REGISTER_RECORD(registrar, SoftwareCapability);
}
