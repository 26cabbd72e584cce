/*
 * Maps the records of a snapshot search, from the condition through the query info to the result
 * with its files, and the status and space records, then registers their mappers. The result is
 * only a list, whose items go through the same file mapper that is registered by itself. Camera,
 * device, type and lock entries recur in the condition, the query info and the file, but each
 * table spells them out, so a changed tag must be changed in each of them.
 */
#include "DomainXml/Storage/SnapshotQueryStatusXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Records/TimeStructXml.h"
#include "DomainXml/Storage/QueryTaskXml.h"

// Each time travels as its 64-bit number (low 32 bits) and as a date and time child.
// clang-format off
QF_DOMAIN_XML_MAP(SnapshotQueryConditionXml, "SnapshotQueryCondition", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceIp, "DeviceIp"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(QueryBeginTime, "QueryBeginTime"),
                  QF_CHILD(StructQueryBeginTime, "StructQueryBeginTime", TimeStructXml),
                  QF_FIELD(QueryEndTime, "QueryEndTime"),
                  QF_CHILD(StructQueryEndTime, "StructQueryEndTime", TimeStructXml),
                  QF_FIELD(SnapshotType, "SnapshotType"),
                  QF_FIELD(LockFlag, "LockFlag"))

// "CameraId" before "DeviceId" and "DeviceIp" here, unlike the condition and the file.
QF_DOMAIN_XML_MAP(SnapshotQueryInfoXml, "SnapshotQueryInfo", QF_BASE_DOMAIN,
                  QF_CHILD(QueryInfo, "QueryInfo", QueryInfoXml),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceIp, "DeviceIp"),
                  QF_FIELD(SnapshotType, "SnapshotType"),
                  QF_FIELD(LockFlag, "LockFlag"))

QF_DOMAIN_XML_MAP(SnapshotQueryResultXml, "SnapshotQueryResult", QF_BASE_DOMAIN,
                  QF_LIST(SnapshotFileList, "SnapshotFileList", SnapshotFileXml))

QF_DOMAIN_XML_MAP(SnapshotFileXml, "SnapshotFile", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceIp, "DeviceIp"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(SnapshotFileTime, "SnapshotFileTime"),
                  QF_CHILD(StructSnapshotFileTime, "StructSnapshotFileTime", TimeStructXml),
                  QF_FIELD(SnapshotFileLength, "SnapshotFileLength"),
                  QF_FIELD(SnapshotPolicyType, "SnapshotPolicyType"),
                  QF_FIELD(SnapshotFileName, "SnapshotFileName"),
                  QF_FIELD(LockFlag, "LockFlag"))

QF_DOMAIN_XML_MAP(SnapshotStatusXml, "SnapshotStatus", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(Status, "Status"))

// "UseableSpace" as the devices spell it.
QF_DOMAIN_XML_MAP(SnapshotSpaceInfoXml, "SnapshotSpaceInfo", QF_BASE_DOMAIN,
                  QF_FIELD(UseableSpace, "UseableSpace"))
// clang-format on

void registerSnapshotQueryStatusXml(DomainRegistrar& registrar)
{
    // Begin and end each have two entries, the number and the TimeStruct child, so code that fills
    // a condition has two fields to keep in step for each bound.
    QF_REGISTER_MAPPER(registrar, SnapshotQueryCondition);
    // This record lists no times of its own, unlike the condition; it nests a QueryInfo child,
    // whose content is set by QueryInfoXml.
    QF_REGISTER_MAPPER(registrar, SnapshotQueryInfo);
    QF_REGISTER_MAPPER(registrar, SnapshotQueryResult);
    // The file's time is doubled in the same way as the bounds of the condition: SnapshotFileTime
    // beside StructSnapshotFileTime.
    QF_REGISTER_MAPPER(registrar, SnapshotFile);
    QF_REGISTER_MAPPER(registrar, SnapshotStatus);
    // The tag has to keep the devices' spelling; correcting it to "UsableSpace" would name a
    // different element.
    QF_REGISTER_MAPPER(registrar, SnapshotSpaceInfo);
}
