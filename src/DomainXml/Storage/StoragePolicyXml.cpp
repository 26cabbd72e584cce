/*
 * Sets out the XML form of four storage policy records and registers a mapper for each. All four
 * tables are flat: they hold single values, with no child or list, so they depend on no other
 * mapper.
 */
#include "DomainXml/Storage/StoragePolicyXml.h"

#include "DomainXml/DomainRegistrar.h"

// clang-format off
QF_DOMAIN_XML_MAP(SavePolicyXml, "SavePolicy", QF_BASE_DOMAIN,
                  QF_FIELD(RecordSaveDays, "RecordSaveDays"))

// The two shares are single-precision, written with six decimals.
QF_DOMAIN_XML_MAP(SpacePolicyXml, "SpacePolicy", QF_BASE_DOMAIN,
                  QF_FIELD(CameraId, "CameraId"),
                  QF_FIELD(MaxDiskSize, "MaxDiskSize"),
                  QF_FIELD(ScheduleRecordDiskSizePercent, "ScheduleRecordDiskSizePercent"),
                  QF_FIELD(AlarmRecordDiskSizePercent, "AlarmRecordDiskSizePercent"))

QF_DOMAIN_XML_MAP(UploadPolicyXml, "UploadPolicy", QF_BASE_DOMAIN,
                  QF_FIELD(UploadEnableFlag, "UploadEnableFlag"),
                  QF_FIELD(UploadServerIP, "UploadServerIP"),
                  QF_FIELD(UploadServerPort, "UploadServerPort"),
                  QF_FIELD(IPProtoVer, "IPProtoVer"))

QF_DOMAIN_XML_MAP(WritePolicyXml, "WritePolicy", QF_BASE_DOMAIN,
                  QF_FIELD(StoragePolicy, "StoragePolicy"),
                  QF_FIELD(RecordLengthMode, "RecordLengthMode"),
                  QF_FIELD(RecordFileMaxSize, "RecordFileMaxSize"),
                  QF_FIELD(RecordFileTime, "RecordFileTime"),
                  QF_FIELD(FileNameSuffix, "FileNameSuffix"),
                  QF_FIELD(RecordFormatType, "RecordFormatType"))
// clang-format on

void registerStoragePolicyXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, SavePolicy);
    // With six decimals, a share of one third is written as 0.333333. The table lists the two
    // shares separately and puts no condition on their sum.
    QF_REGISTER_MAPPER(registrar, SpacePolicy);
    QF_REGISTER_MAPPER(registrar, UploadPolicy);
    // StoragePolicy is a field inside this record, not a record with a mapper of its own.
    QF_REGISTER_MAPPER(registrar, WritePolicy);
}
