/*
 * Enters the alarm source and alarm event records in the registrar, one macro line per class. Each
 * class declared in the header has its line here, including those that also travel as a child of
 * another record.
 */
#include "Domain/Records/AlarmSourceEventRecords.h"

#include "DomainXml/DomainRegistrar.h"

void registerAlarmSourceEventRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, AlarmSourceParam);
    QF_REGISTER_RECORD(registrar, IOAlarmInSourceParam);
    QF_REGISTER_RECORD(registrar, MotionDetectSourceParam);
    QF_REGISTER_RECORD(registrar, DiskAlarmSourceParam);
    QF_REGISTER_RECORD(registrar, NetworkAlarmSourceParam);
    QF_REGISTER_RECORD(registrar, VideoLostAlarmParam);
    QF_REGISTER_RECORD(registrar, NVRIntelligenceAlarm);
    QF_REGISTER_RECORD(registrar, AlarmSourceID);
    // Also the child of MotionDetectSourceParam, yet entered as a record of its own.
    QF_REGISTER_RECORD(registrar, MotionDetectionParamV2);
    QF_REGISTER_RECORD(registrar, IOAlarmEvent);
    QF_REGISTER_RECORD(registrar, MotionDetectEvent);
    QF_REGISTER_RECORD(registrar, DiskAlarmEvent);
    QF_REGISTER_RECORD(registrar, NetworkAlarmEvent);
    QF_REGISTER_RECORD(registrar, VideoLostAlarmEvent);
    QF_REGISTER_RECORD(registrar, NVRIntelligenceAlarmEvent);
    QF_REGISTER_RECORD(registrar, PIRAlarmEvent);
}
