/*
 * Describes in tables how the snapshot settings records appear as XML, and gives their mappers to
 * the registrar. Each table pairs a record's fields with tag names; most entries are single
 * values, while the trigger record ends in a list of numbers and SnapshotParamEX consists of a
 * list of server records. The tables stand on their own: a tag such as "Quality", used by two of
 * them, is spelled out in both and has to be changed in both.
 */
#include "DomainXml/Storage/SnapshotParameterXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(SnapshotParamXml, "SnapshotParam", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(SnapshotEnableFlag, "SnapshotEnableFlag"),
                  QF_FIELD(ImageFormatId, "ImageFormatId"),
                  QF_FIELD(Quality, "Quality"),
                  QF_FIELD(ShootTimes, "ShootTimes"),
                  QF_FIELD(PhotoFormat, "PhotoFormat"))

// The alarm inputs are plain numbers: items "AlarmInId" with the attribute "AlarmInId".
QF_DOMAIN_XML_MAP(SnapshotTriggerParameterXml, "SnapshotTriggerParameter", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(Quality, "Quality"),
                  QF_FIELD(PicNumber, "PicNumber"),
                  QF_FIELD(TriggerDelay, "TriggerDelay"),
                  QF_FIELD(SnapshotInterval, "SnapshotInterval"),
                  QF_FIELD(Gain, "Gain"),
                  QF_FIELD(ShutterTime, "ShutterTime"),
                  QF_FIELD(ExposalDelay, "ExposalDelay"),
                  QF_FIELD(SparkFlag, "SparkFlag"),
                  QF_FIELD(SparkState, "SparkState"),
                  QF_FIELD(SparkIOId, "SparkIOId"),
                  QF_FIELD(SparkReloadTime, "SparkReloadTime"),
                  QF_FIELD(SparkDuration, "SparkDuration"),
                  QF_FIELD(SparkType, "SparkType"),
                  QF_FIELD(SparkDelay, "SparkDelay"),
                  QF_VALUES(AlarmInIdList, "AlarmInIdList", "AlarmInId"))

QF_DOMAIN_XML_MAP(SnapshotParamEXXml, "SnapshotParamEX", QF_BASE_DOMAIN,
                  QF_LIST(SnapshotStorageParamList, "SnapshotStorageParamList", SnapshotStorageParamXml))

QF_DOMAIN_XML_MAP(SnapshotStorageParamXml, "SnapshotStorageParam", QF_BASE_DOMAIN,
                  QF_FIELD(ServerType, "ServerType"),
                  QF_FIELD(ServerAddress, "ServerAddress"))

// "SnapShot" with a capital S, as the devices spell it here.
QF_DOMAIN_XML_MAP(SnapShotConfigXml, "SnapShotConfig", QF_BASE_DOMAIN,
                  QF_FIELD(SnapShotStreamId, "SnapShotStreamId"))
// clang-format on

void registerSnapshotParameterXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, SnapshotParam);
    // The alarm inputs use QF_VALUES, which names an item tag but no item mapper, since the items
    // are numbers and not records.
    QF_REGISTER_MAPPER(registrar, SnapshotTriggerParameter);
    // Its list names SnapshotStorageParamXml before that mapper's own table; the declaration in
    // the header makes this order possible.
    QF_REGISTER_MAPPER(registrar, SnapshotParamEX);
    QF_REGISTER_MAPPER(registrar, SnapshotStorageParam);
    // C++ names are case-sensitive, so the capital S must be kept here as well as in the tag.
    QF_REGISTER_MAPPER(registrar, SnapShotConfig);
}
