/*
 * Maps manual recording and manual or remote snapshots to XML. Most of the maps are flat, but two
 * borrow a child mapper from RecordParamsXml.h: the policy nests RecordInfoXml and the manual
 * snapshot nests SnapshotParameterXml. A change to either of those maps therefore changes the XML
 * here as well.
 */
#include "DomainXml/Storage/ManualRecordingSnapshotXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Records/RecordParamsXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(ManualRecordXml, "ManualRecord", QF_BASE_DOMAIN,
                  QF_FIELD(ChannelId, "ChannelId"),
                  QF_FIELD(ControlType, "ControlType"),
                  QF_FIELD(Status, "Status"),
                  QF_FIELD(Duration, "Duration"))

QF_DOMAIN_XML_MAP(ManualRecordParameterXml, "ManualRecordParameter", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(StreamId, "StreamId"),
                  QF_FIELD(RecordDuration, "RecordDuration"))

QF_DOMAIN_XML_MAP(ManualRecordPolicyXml, "ManualRecordPolicy", QF_BASE_DOMAIN,
                  QF_CHILD(RecordInfo, "RecordInfo", RecordInfoXml),
                  QF_FIELD(Locked, "Locked"),
                  QF_FIELD(PreTime, "PreTime"),
                  QF_FIELD(DelayTime, "DelayTime"))

QF_DOMAIN_XML_MAP(ManualRecordStatusXml, "ManualRecordStatus", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(RecordStatus, "RecordStatus"))

QF_DOMAIN_XML_MAP(ManualSnapshotParameterXml, "ManualSnapshotParameter", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_CHILD(SnapshotParameter, "SnapshotParameter", SnapshotParameterXml))

// "CameraID" with a capital D here, "CameraId" in the other mappers of manual recording.
QF_DOMAIN_XML_MAP(RemoteSnapshotParamXml, "RemoteSnapshotParam", QF_BASE_DOMAIN,
                  QF_FIELD(CameraID, "CameraID"),
                  QF_FIELD(Quality, "Quality"),
                  QF_FIELD(PhotoFormat, "PhotoFormat"))
// clang-format on

void registerManualRecordingSnapshotXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, ManualRecord);
    QF_REGISTER_MAPPER(registrar, ManualRecordParameter);
    // The nested RecordInfo brings the device, the channel and the recorded span; this record adds
    // only the lock and the times before and after, as siblings of that child.
    QF_REGISTER_MAPPER(registrar, ManualRecordPolicy);
    QF_REGISTER_MAPPER(registrar, ManualRecordStatus);
    // The camera stands beside the "SnapshotParameter" child, because the shared snapshot map has
    // no camera field of its own.
    QF_REGISTER_MAPPER(registrar, ManualSnapshotParameter);
    // Unlike the manual snapshot, this record is flat: "Quality" is its own field, not one inside
    // a "SnapshotParameter" child.
    QF_REGISTER_MAPPER(registrar, RemoteSnapshotParam);
}
