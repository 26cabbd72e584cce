#include "Domain/Records/PtzSerialDeviceRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerPtzSerialDeviceRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, PTZPointParam);
}
