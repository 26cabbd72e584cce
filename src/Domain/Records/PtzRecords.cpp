#include "Domain/Records/PtzRecords.h"

#include "DomainXml/DomainRegistrar.h"

// VirtualPTZParamItem, FisheyePTZParamItem and PTZControlDeviceParamItem have no row.
void registerPtzRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, PTZParam);
}
