/*
 * Maps recorded files and the parameters of a search for them to XML. RecordFile and
 * RecordFileSearchParam are flat and share most of their names, while RecordFileEx is nested: it
 * takes TimeStructXml for its begin time and RecordDirInfoXml for the directory that holds the
 * file. Both child mappers come from other headers, so a change to their maps shows up in the
 * extended record too.
 */
#include "DomainXml/Storage/RecordFileXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Records/TimeStructXml.h"
#include "DomainXml/Storage/RecordDirectoryQualityPlaybackExceptionXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(RecordFileXml, "RecordFile", QF_BASE_DOMAIN,
                  QF_FIELD(Id, "Id"),
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceName, "DeviceName"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(CameraName, "CameraName"),
                  QF_FIELD(DeviceIp, "DeviceIp"),
                  QF_FIELD(RecordFileName, "RecordFileName"),
                  QF_FIELD(RecordTime, "RecordTime"),
                  QF_FIELD(RecordType, "RecordType"),
                  QF_FIELD(AlarmId, "AlarmId"),
                  QF_FIELD(AlarmType, "AlarmType"),
                  QF_FIELD(FileByteLength, "FileByteLength"),
                  QF_FIELD(FileTimeLength, "FileTimeLength"),
                  QF_FIELD(ImageFormatId, "ImageFormatId"))

// The begin time as a number and as a date and time, each from its own field.
QF_DOMAIN_XML_MAP(RecordFileExXml, "RecordFileEx", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceIp, "DeviceIp"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(RecordFileBeginTime, "RecordFileBeginTime"),
                  QF_CHILD(StructRecordFileBeginTime, "StructRecordFileBeginTime", TimeStructXml),
                  QF_FIELD(RecordFileName, "RecordFileName"),
                  QF_CHILD(RecordDirInfo, "RecordDirInfo", RecordDirInfoXml))

QF_DOMAIN_XML_MAP(RecordFileSearchParamXml, "RecordFileSearchParam", QF_BASE_DOMAIN,
                  QF_FIELD(DeviceId, "DeviceId"),
                  QF_FIELD(DeviceName, "DeviceName"),
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(CameraName, "CameraName"),
                  QF_FIELD(DeviceIp, "DeviceIp"),
                  QF_FIELD(RecordFileName, "RecordFileName"),
                  QF_FIELD(StartTime, "StartTime"),
                  QF_FIELD(EndTime, "EndTime"),
                  QF_FIELD(RecordType, "RecordType"),
                  QF_FIELD(AlarmId, "AlarmId"),
                  QF_FIELD(AlarmType, "AlarmType"),
                  QF_FIELD(ImageFormatId, "ImageFormatId"))
// clang-format on

void registerRecordFileXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, RecordFile);
    // Code that fills this record has to set both RecordFileBeginTime and
    // StructRecordFileBeginTime, since the map does not work out one from the other; a begin time
    // set only as a number leaves the child with whatever its own field holds.
    QF_REGISTER_MAPPER(registrar, RecordFileEx);
    // The names follow RecordFile in the same order, with "StartTime" and "EndTime" in place of
    // the single "RecordTime", and without "Id" and the two file lengths, so a search cannot carry
    // those three.
    QF_REGISTER_MAPPER(registrar, RecordFileSearchParam);
}
