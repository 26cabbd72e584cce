/*
 * Registers the reboot plan, its reboot times and the device date-time record with the given
 * registrar.
 */
#include "Domain/Records/TimeRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerTimeRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, TimeRebootParam);
    QF_REGISTER_RECORD(registrar, RebootTime);
    QF_REGISTER_RECORD(registrar, DeviceDateTime);
}
