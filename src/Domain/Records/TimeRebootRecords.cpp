#include "Domain/Records/TimeRebootRecords.h"

#include "DomainXml/DomainRegistrar.h"

// TimeStruct is registered with its mapper among the records the command bodies nest.
void registerTimeRebootRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, TimeZoneAbility);
    QF_REGISTER_RECORD(registrar, TimeZoneParam);
    QF_REGISTER_RECORD(registrar, TimeZoneType);
    QF_REGISTER_RECORD(registrar, DeviceTime);
    QF_REGISTER_RECORD(registrar, NVRTimeRebootParam);
}
