/*
 * Maps the recorder's disk and storage records to and from XML elements through tables that pair
 * each record field with an attribute or list name. DiskAbility holds nothing but lists, and its
 * summary items go through DiskSummaryInfoXml, which is also registered as a record of its own;
 * the header declares that mapper, so its map may stand after the one that uses it. The item
 * mappers for file systems and disk attributes come from DiskFileSystemXml.h and are not
 * registered here. The names in quotes are the wire format: changing one changes what the device
 * reads and sends.
 */
#include "DomainXml/Recorder/DiskStorageXml.h"

#include "DomainXml/DomainRegistrar.h"
#include "DomainXml/Storage/DiskFileSystemXml.h"

// "GoupId" is the device's spelling, in both directions.
// clang-format off
QF_DOMAIN_XML_MAP(DiskParamXml, "DiskParam", QF_BASE_DOMAIN,
                  QF_FIELD(EnableFlag, "EnableFlag"),
                  QF_FIELD(DiskId, "DiskId"),
                  QF_FIELD(DiskType, "DiskType"),
                  QF_FIELD(RecordSpaceRate, "RecordSpaceRate"),
                  QF_FIELD(SnapshotSpaceRate, "SnapshotSpaceRate"),
                  QF_FIELD(Attribute, "Attribute"),
                  QF_FIELD(GoupId, "GoupId"),
                  QF_FIELD(FileSystemFormat, "FileSystemFormat"),
                  QF_FIELD(UseableSpace, "UseableSpace"),
                  QF_FIELD(AlarmThreshold, "AlarmThreshold"),
                  QF_FIELD(DiskName, "DiskName"))

// The channel numbers are plain values: an absent list, or one without items of the item
// name, keeps the record's numbers.
QF_DOMAIN_XML_MAP(DiskReportXml, "DiskReport", QF_BASE_DOMAIN,
                  QF_FIELD(DiskId, "DiskId"),
                  QF_FIELD(DiskType, "DiskType"),
                  QF_FIELD(DiskState, "DiskState"),
                  QF_FIELD(UseDays, "UseDays"),
                  QF_FIELD(DiskSpace, "DiskSpace"),
                  QF_FIELD(DiskFreeSpace, "DiskFreeSpace"),
                  QF_FIELD(BadBlockNumber, "BadBlockNumber"),
                  QF_FIELD(SMARTInfo, "SMARTInfo"),
                  QF_FIELD(RecordFlag, "RecordFlag"),
                  QF_FIELD(RecordBitrate, "RecordBitrate"),
                  QF_FIELD(RecordFreeSpace, "RecordFreeSpace"),
                  QF_VALUES(RecordChannelIdList, "RecordChannelIdList", "RecordChannelId"),
                  QF_FIELD(SnapshotFlag, "SnapshotFlag"),
                  QF_FIELD(SnapshotBitrate, "SnapshotBitrate"),
                  QF_FIELD(SnapshotFreeSpace, "SnapshotFreeSpace"),
                  QF_VALUES(SnapshotChannelIdList, "SnapshotChannelIdList", "SnapshotChannelId"))

QF_DOMAIN_XML_MAP(DiskAbilityXml, "DiskAbility", QF_BASE_DOMAIN,
                  QF_LIST(FileSystemList, "FileSystemList", FileSystemXml),
                  QF_LIST(DiskAttributeExList, "DiskAttributeExList", DiskAttributeExXml),
                  QF_LIST(DiskSummaryInfoList, "DiskSummaryInfoList", DiskSummaryInfoXml))

// "DiskID" with a capital D, unlike the disk number of the settings and the report.
QF_DOMAIN_XML_MAP(DiskSummaryInfoXml, "DiskSummaryInfo", QF_BASE_DOMAIN,
                  QF_FIELD(DiskID, "DiskID"),
                  QF_FIELD(DiskType, "DiskType"),
                  QF_FIELD(PartitionSize, "PartitionSize"),
                  QF_FIELD(FileSystem, "FileSystem"),
                  QF_FIELD(Path, "Path"),
                  QF_FIELD(Port, "Port"),
                  QF_FIELD(UseType, "UseType"))

QF_DOMAIN_XML_MAP(StorageInitParamXml, "StorageInitParam", QF_BASE_DOMAIN,
                  QF_FIELD(MaxChannelNum, "MaxChannelNum"),
                  QF_FIELD(MaxBackupNum, "MaxBackupNum"),
                  QF_FIELD(RecordServiceThreadMaxManageNum, "RecordServiceThreadMaxManageNum"),
                  QF_FIELD(RecordServiceThreadRunTimeInterval, "RecordServiceThreadRunTimeInterval"),
                  QF_FIELD(RecordFileUsePercent, "RecordFileUsePercent"),
                  QF_FIELD(RecordFileUseMode, "RecordFileUseMode"),
                  QF_FIELD(IndexReadTimeout, "IndexReadTimeout"),
                  QF_FIELD(RecordReadTimeout, "RecordReadTimeout"),
                  QF_FIELD(TSFrameQueuePrintInterval, "TSFrameQueuePrintInterval"),
                  QF_FIELD(KeepSceneFlag, "KeepSceneFlag"),
                  QF_FIELD(DualDiskStoragePolicy, "DualDiskStoragePolicy"),
                  QF_FIELD(DiskReferenceCountLimit, "DiskReferenceCountLimit"))
// clang-format on

void registerDiskStorageXml(DomainRegistrar& registrar)
{
    // Registration takes the record's name, DiskParam, while the map above is defined for the
    // mapper class, DiskParamXml.
    QF_REGISTER_MAPPER(registrar, DiskParam);
    // The recording and snapshot channels are two separate lists with their own item names. If a
    // record holds recording channels 1 and 2 and the next report read into it has no
    // RecordChannelIdList, it still holds 1 and 2, so start from a fresh record when only the new
    // numbers count.
    QF_REGISTER_MAPPER(registrar, DiskReport);
    // DiskAbility has no attributes of its own in its map.
    QF_REGISTER_MAPPER(registrar, DiskAbility);
    // The same map serves the standalone element and the items of DiskSummaryInfoList, so a field
    // added to it appears in both.
    QF_REGISTER_MAPPER(registrar, DiskSummaryInfo);
    // The map states no unit or range for the timeouts, intervals and RecordFileUsePercent; the
    // code that fills the record and the code that uses it must agree on them.
    QF_REGISTER_MAPPER(registrar, StorageInitParam);
}
