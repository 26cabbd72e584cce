#include "Domain/Records/AlarmDetectionRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerAlarmDetectionRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, MotionDetectionAbilityConfigure);
}
