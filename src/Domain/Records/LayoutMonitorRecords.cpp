#include "Domain/Records/LayoutMonitorRecords.h"

#include "DomainXml/DomainRegistrar.h"

// LiveVideoLayout, LayoutWindow and LiveVideoChannel are registered with their mappers
// among the records the command bodies nest.
void registerLayoutMonitorRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, DecodingAbility);
    QF_REGISTER_RECORD(registrar, LayoutAbility);
    QF_REGISTER_RECORD(registrar, LayoutDecodingAbility);
    QF_REGISTER_RECORD(registrar, LayoutModel);
    QF_REGISTER_RECORD(registrar, MonitorAbility);
    QF_REGISTER_RECORD(registrar, MonitorParam);
    QF_REGISTER_RECORD(registrar, MonitorResolution);
    QF_REGISTER_RECORD(registrar, MonitorID);
    QF_REGISTER_RECORD(registrar, LastPlayLayout);
}
