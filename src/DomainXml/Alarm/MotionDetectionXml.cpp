/*
 * Maps motion detection settings, events and abilities to XML, each in two forms that stay
 * separate record types. An event nests its detection parameters and a schedule as single
 * children, followed by four lists: alarm outputs, recordings, PTZ commands and overlays. The
 * parameters in turn nest the areas watched, as a list of rectangles in the older form and as one
 * grid with a byte mask in the newer. The mappers of these nested parts are shared with other
 * alarm mappers, so a tag changed there shows up in both events here.
 */
#include "DomainXml/Alarm/MotionDetectionXml.h"

#include "DomainXml/Alarm/CameraAlarmActionXml.h"
#include "DomainXml/Alarm/DetectionAreaXml.h"
#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Storage/ScheduleXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(MotionDetectionParamXml, "MotionDetectionParam", QF_BASE_DOMAIN,
                  QF_FIELD(ToUpCheckFlag, "ToUpCheckFlag"),
                  QF_FIELD(ToDownCheckFlag, "ToDownCheckFlag"),
                  QF_FIELD(ToLeftCheckFlag, "ToLeftCheckFlag"),
                  QF_FIELD(ToRightCheckFlag, "ToRightCheckFlag"),
                  QF_FIELD(AreaMaskFlag, "AreaMaskFlag"),
                  QF_FIELD(CheckBlockNum, "CheckBlockNum"),
                  QF_FIELD(Sensitivity, "Sensitivity"),
                  QF_FIELD(ImageFormatId, "ImageFormatId"),
                  QF_FIELD(FrameInterval, "FrameInterval"),
                  QF_LIST(DetectionAreaList, "DetectionAreaList", DetectionAreaXml))

// The grid travels under "DetectionArea", the tag the older form gives its rectangles.
// A grid that fails to read leaves the grid held.
QF_DOMAIN_XML_MAP(MotionDetectionParamV2Xml, "MotionDetectionParamV2", QF_BASE_DOMAIN,
                  QF_FIELD(CheckBlockNum, "CheckBlockNum"),
                  QF_FIELD(Sensitivity, "Sensitivity"),
                  QF_CHILD(DetectionArea, "DetectionArea", DetectionAreaV2Xml))

// The two event forms differ only in what "MotionDetectionParam" holds.
QF_DOMAIN_XML_MAP(MotionDetectionEventXml, "MotionDetectionEvent", QF_BASE_DOMAIN,
                  QF_FIELD(EventId, "EventId"),
                  QF_FIELD(PolicyId, "PolicyId"),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(MotionDetectionEnableFlag, "MotionDetectionEnableFlag"),
                  QF_CHILD(MotionDetectionParam, "MotionDetectionParam", MotionDetectionParamXml),
                  QF_CHILD(ScheduleTimeParam, "ScheduleTimeParam", ScheduleTimeParamXml),
                  QF_LIST(AlarmOutActionList, "AlarmOutActionList", AlarmOutActionXml),
                  QF_LIST(AlarmRecordActionList, "AlarmRecordActionList", AlarmRecordActionXml),
                  QF_LIST(AlarmPTZActionList, "AlarmPTZActionList", AlarmPTZActionXml),
                  QF_LIST(AlarmOverlayActionList, "AlarmOverlayActionList", AlarmOverlayActionXml))

QF_DOMAIN_XML_MAP(MotionDetectionEventV2Xml, "MotionDetectionEventV2", QF_BASE_DOMAIN,
                  QF_FIELD(EventId, "EventId"),
                  QF_FIELD(PolicyId, "PolicyId"),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(MotionDetectionEnableFlag, "MotionDetectionEnableFlag"),
                  QF_CHILD(MotionDetectionParam, "MotionDetectionParam", MotionDetectionParamV2Xml),
                  QF_CHILD(ScheduleTimeParam, "ScheduleTimeParam", ScheduleTimeParamXml),
                  QF_LIST(AlarmOutActionList, "AlarmOutActionList", AlarmOutActionXml),
                  QF_LIST(AlarmRecordActionList, "AlarmRecordActionList", AlarmRecordActionXml),
                  QF_LIST(AlarmPTZActionList, "AlarmPTZActionList", AlarmPTZActionXml),
                  QF_LIST(AlarmOverlayActionList, "AlarmOverlayActionList", AlarmOverlayActionXml))

// The rows of the grid are "High" here, "Height" in the configure form below.
QF_DOMAIN_XML_MAP(MotionDetectionAbilityXml, "MotionDetectionAbility", QF_BASE_DOMAIN,
                  QF_FIELD(MaxSensitivity, "MaxSensitivity"),
                  QF_FIELD(MinSensitivity, "MinSensitivity"),
                  QF_FIELD(DefaultSensitivity, "DefaultSensitivity"),
                  QF_FIELD(DefaultWidthCellNumber, "DefaultWidthCellNumber"),
                  QF_FIELD(DefaultHighCellNumber, "DefaultHighCellNumber"),
                  QF_FIELD(MaxWidthCellNumber, "MaxWidthCellNumber"),
                  QF_FIELD(MinWidthCellNumber, "MinWidthCellNumber"),
                  QF_FIELD(MaxHighCellNumber, "MaxHighCellNumber"),
                  QF_FIELD(MinHighCellNumber, "MinHighCellNumber"))

QF_DOMAIN_XML_MAP(MotionDetectionAbilityConfigureXml, "MotionDetectionAbilityConfigure", QF_BASE_DOMAIN,
                  QF_FIELD(MinSensitivity, "MinSensitivity"),
                  QF_FIELD(MaxSensitivity, "MaxSensitivity"),
                  QF_FIELD(MaxWidthCellNumber, "MaxWidthCellNumber"),
                  QF_FIELD(MaxHeightCellNumber, "MaxHeightCellNumber"),
                  QF_FIELD(DefaultSensitivity, "DefaultSensitivity"),
                  QF_FIELD(DefaultWidthCellNumber, "DefaultWidthCellNumber"),
                  QF_FIELD(DefaultHeightCellNumber, "DefaultHeightCellNumber"))
// clang-format on

void registerMotionDetectionXml(DomainRegistrar& registrar)
{
    // CheckBlockNum and Sensitivity are the two plain fields this form shares with the V2 form;
    // the direction flags, AreaMaskFlag, ImageFormatId and FrameInterval have no counterpart
    // there.
    QF_REGISTER_MAPPER(registrar, MotionDetectionParam);
    // The grid child is read by a custom function that checks DataLength against the Base64 text.
    // A text of 8 characters can hold at most (8 * 6 + 7) / 8 = 6 bytes, so a DataLength of 7 is
    // refused, while 6 passes that check.
    QF_REGISTER_MAPPER(registrar, MotionDetectionParamV2);
    // Since both event forms use the tag "MotionDetectionParam", that tag does not tell them
    // apart. This mapper looks inside it for "DetectionAreaList" and has no entry for the grid tag
    // "DetectionArea", so the record type must be chosen to match the form sent.
    QF_REGISTER_MAPPER(registrar, MotionDetectionEvent);
    QF_REGISTER_MAPPER(registrar, MotionDetectionEventV2);
    // Gives a minimum, a maximum and a default for each of three values: the sensitivity and the
    // two cell numbers.
    QF_REGISTER_MAPPER(registrar, MotionDetectionAbility);
    // Unlike the form above, it has no minimum for either cell number, only a maximum and a
    // default.
    QF_REGISTER_MAPPER(registrar, MotionDetectionAbilityConfigure);
}
