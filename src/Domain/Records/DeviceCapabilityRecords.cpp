/*
 * Enters the hardware, working-mode and microcontroller records in the registrar, list holders as
 * well as their item records.
 */
#include "Domain/Records/DeviceCapabilityRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerDeviceCapabilityRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, HardwareInfo);
    QF_REGISTER_RECORD(registrar, WorkingModeAbility);
    QF_REGISTER_RECORD(registrar, WorkingMode);
    QF_REGISTER_RECORD(registrar, DeviceMcuInfo);
    QF_REGISTER_RECORD(registrar, McuInfo);
}
