#include "DomainXml/Storage/ScheduleXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Records/RecordParamsXml.h"

QF_DOMAIN_XML_MAP(ScheduleTimeParamXml, "ScheduleTimeParam", QF_BASE_DOMAIN,
                  QF_LIST(ScheduleTimeList, "ScheduleTimeList", ScheduleTimeXml))

void registerScheduleXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, ScheduleTimeParam);
}
