#include "Domain/Records/PtzSerialDeviceRecords.h"

#include "DomainXml/DomainRegistrar.h"

// The hardware description's members have no row: nothing of this file is registered yet.
void registerPtzSerialDeviceRecords(DomainRegistrar& /*registrar*/)
{
}
