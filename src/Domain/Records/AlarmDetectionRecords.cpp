/*
 * Adds every record class of AlarmDetectionRecords.h to the registrar the caller passes in, with
 * one QF_REGISTER_RECORD line per class. The registrar is taken by reference, so the entries stay
 * with the caller and no state is kept here. The lines follow no nesting order: the events stand
 * before the MotionDetectionParam, OcclusionDetectionParam and DetectionArea they are built from.
 * The list is kept by hand, so a class added to the header needs its own line.
 */
#include "Domain/Records/AlarmDetectionRecords.h"

#include "DomainXml/DomainRegistrar.h"

// AlarmInStatistic and AlarmOutStatistic are registered with their mappers among the
// records the command bodies nest.
void registerAlarmDetectionRecords(DomainRegistrar& registrar)
{
    QF_REGISTER_RECORD(registrar, AlarmIOEvent);
    QF_REGISTER_RECORD(registrar, MotionDetectionEvent);
    QF_REGISTER_RECORD(registrar, MotionDetectionEventV2);
    QF_REGISTER_RECORD(registrar, OcclusionDetectionEvent);
    QF_REGISTER_RECORD(registrar, VideoLoseDetectionEvent);
    QF_REGISTER_RECORD(registrar, CameraMaskEvent);
    QF_REGISTER_RECORD(registrar, MotionDetectionParam);
    QF_REGISTER_RECORD(registrar, OcclusionDetectionParam);
    QF_REGISTER_RECORD(registrar, DetectionArea);
    QF_REGISTER_RECORD(registrar, MotionDetectionAbilityConfigure);
    QF_REGISTER_RECORD(registrar, PIRAlarmAbility);
    QF_REGISTER_RECORD(registrar, DiskAlarmParam);
    QF_REGISTER_RECORD(registrar, DiskAlarmParamV2);
    QF_REGISTER_RECORD(registrar, NetworkAlarmParam);
    QF_REGISTER_RECORD(registrar, AlarmInDevice);
    QF_REGISTER_RECORD(registrar, AlarmInDeviceInfo);
    QF_REGISTER_RECORD(registrar, AlarmOutDevice);
    QF_REGISTER_RECORD(registrar, AlarmOutDeviceInfo);
    QF_REGISTER_RECORD(registrar, AlarmInId);
    QF_REGISTER_RECORD(registrar, AlarmParam);
    QF_REGISTER_RECORD(registrar, AlarmType);
    QF_REGISTER_RECORD(registrar, AlarmExType);
    QF_REGISTER_RECORD(registrar, AlarmEvent);
    QF_REGISTER_RECORD(registrar, AlarmData);
}
