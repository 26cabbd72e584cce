#include "Domain/Records/LogDeviceStateRecords.h"

#include "DomainXml/DomainRegistrar.h"

// LogRequestParam, DeviceWorkState, CpuStatistic and MemStatistic are registered with
// their mappers among the records the command bodies nest.
void registerLogDeviceStateRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, LogQueryInfo);
    QF_REGISTER_RECORD(registrar, LogQueryResult);
    QF_REGISTER_RECORD(registrar, LogInfo);
    QF_REGISTER_RECORD(registrar, ConfigChangeFlag);
    QF_REGISTER_RECORD(registrar, ResponseInfo);
    QF_REGISTER_RECORD(registrar, Response);
}
