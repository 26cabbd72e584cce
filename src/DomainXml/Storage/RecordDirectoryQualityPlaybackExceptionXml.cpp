/*
 * Maps a record directory, its space figures, the recording quality of a camera and a playback
 * exception to XML. RecordDirInfoXml is the shared piece: the space record nests it here, and the
 * maps of extended record files and backup parameters nest it elsewhere, so its field names and
 * order reach all of them. The quality record is made of a camera number and two children, one for
 * video and one for audio.
 */
#include "DomainXml/Storage/RecordDirectoryQualityPlaybackExceptionXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Media/AudioParameterXml.h"
#include "DomainXml/Records/VideoParamsXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(RecordDirInfoXml, "RecordDirInfo", QF_BASE_DOMAIN,
                  QF_FIELD(DiskID, "DiskID"),
                  QF_FIELD(DiskType, "DiskType"),
                  QF_FIELD(DiskName, "DiskName"),
                  QF_FIELD(GroupId, "GroupId"),
                  QF_FIELD(UsableSpace, "UsableSpace"),
                  QF_FIELD(FreeSpace, "FreeSpace"),
                  QF_FIELD(Attribute, "Attribute"),
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_FIELD(AlarmThreshold, "AlarmThreshold"),
                  QF_FIELD(Status, "Status"),
                  QF_FIELD(FileSystemFormat, "FileSystemFormat"),
                  QF_FIELD(Path, "Path"),
                  QF_FIELD(RecordSpaceRate, "RecordSpaceRate"),
                  QF_FIELD(SnapshotSpaceRate, "SnapshotSpaceRate"))

// The four 64-bit figures travel as their low 32 bits and come back sign-extended.
QF_DOMAIN_XML_MAP(RecordDirSpaceInfoXml, "RecordDirSpaceInfo", QF_BASE_DOMAIN,
                  QF_CHILD(RecordDirInfo, "RecordDirInfo", RecordDirInfoXml),
                  QF_FIELD(TotalSpace, "TotalSpace"),
                  QF_FIELD(FreeSpace, "FreeSpace"),
                  QF_FIELD(ActualUseableSpace, "ActualUseableSpace"),
                  QF_FIELD(RecordFileSize, "RecordFileSize"))

// The element form of the encoder quality of a camera (EncodeQualityXml), under the
// recording quality's own type number and item name.
QF_DOMAIN_XML_MAP(RecordQualityParamXml, "RecordQualityParam", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_CHILD(VideoEncodeQuality, "VideoEncodeQuality", VideoEncodeQualityXml),
                  QF_CHILD(AudioEncodeQuality, "AudioEncodeQuality", AudioEncodeQualityXml))

QF_DOMAIN_XML_MAP(PlayExceptionXml, "PlayException", QF_BASE_DOMAIN,
                  QF_FIELD(ConsumerId, "ConsumerId"),
                  QF_FIELD(ErrorNO, "ErrorNO"))
// clang-format on

void registerRecordDirectoryQualityPlaybackExceptionXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, RecordDirInfo);
    // Figures cut to their low 32 bits and sign-extended survive only from -2147483648 to
    // 2147483647: 3000000000 comes back as -1294967296, and 4294967296 as 0. "FreeSpace" occurs
    // both in this record and in its "RecordDirInfo" child; the two are separate fields, and the
    // map does not copy one to the other.
    QF_REGISTER_MAPPER(registrar, RecordDirSpaceInfo);
    // The video child carries "ImageFormatId" without the format's name, which only ImageFormatXml
    // maps.
    QF_REGISTER_MAPPER(registrar, RecordQualityParam);
    QF_REGISTER_MAPPER(registrar, PlayException);
}
