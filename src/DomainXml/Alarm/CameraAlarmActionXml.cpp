#include "DomainXml/Alarm/CameraAlarmActionXml.h"

#include "DomainXml/Alarm/RecorderAlarmActionXml.h"
#include "DomainXml/DomainRegistrar.h"

QF_DOMAIN_XML_MAP(AlarmOutActionXml, "AlarmOutAction", QF_BASE_SAME_ELEMENT(AlarmActionParamXml),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(AlarmOutId, "AlarmOutId"),
                  QF_FIELD(AlarmOutFlag, "AlarmOutFlag"),
                  QF_FIELD(EventTypeId, "EventTypeId"),
                  QF_FIELD(AlarmTime, "AlarmTime"))

void registerCameraAlarmActionXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, AlarmOutAction);
}
