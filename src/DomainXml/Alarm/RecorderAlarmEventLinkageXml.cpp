#include "DomainXml/Alarm/RecorderAlarmEventLinkageXml.h"

#include "DomainXml/DomainRegistrar.h"

QF_DOMAIN_XML_MAP(AlarmLinkageParamXml, "AlarmLinkageParam", QF_BASE_DOMAIN,
                  QF_FIELD(ActionType, "ActionType"),
                  QF_FIELD(ActionID, "ActionID"))

void registerRecorderAlarmEventLinkageXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AlarmLinkageParam);
}
