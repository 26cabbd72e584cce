/*
 * Adds the nine record classes declared in AlarmServiceRecords.h to the caller's registrar, one
 * line each. BlindAbility stands before the BlindTypeAbility it lists, so the lines do not follow
 * nesting. A new class needs its own line.
 */
#include "Domain/Records/AlarmServiceRecords.h"

#include "DomainXml/DomainRegistrar.h"

// AlarmInfoExQueryParam is registered with its mapper among the records the command
// bodies nest.
void registerAlarmServiceRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, AlarmServiceParam);
    QF_REGISTER_RECORD(registrar, SystemAlarmParam);
    QF_REGISTER_RECORD(registrar, ManualAlarmParam);
    QF_REGISTER_RECORD(registrar, DetectServiceCtrlParam);
    QF_REGISTER_RECORD(registrar, DeviceDetectSearchParam);
    QF_REGISTER_RECORD(registrar, MotionDetectionAbility);
    QF_REGISTER_RECORD(registrar, BlindAreaParam);
    QF_REGISTER_RECORD(registrar, BlindAbility);
    QF_REGISTER_RECORD(registrar, BlindTypeAbility);
}
