/*
 * Maps an alarm action policy to XML: the type and identifier of one alarm, then the list of its
 * actions, whose items go through NVRAlarmActionXml.
 */
#include "DomainXml/Alarm/RecorderAlarmActionPolicyXml.h"

#include "DomainXml/Alarm/RecorderAlarmEventLinkageXml.h"
#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(AlarmActionPolicyXml, "AlarmActionPolicy", QF_BASE_DOMAIN,
                  QF_FIELD(AlarmType, "AlarmType"),
                  QF_FIELD(AlarmId, "AlarmId"),
                  QF_LIST(NVRAlarmActionList, "NVRAlarmActionList", NVRAlarmActionXml))
// clang-format on

void registerRecorderAlarmActionPolicyXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AlarmActionPolicy);
}
