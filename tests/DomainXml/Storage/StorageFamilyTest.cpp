// The registration of the recording and storage mappers and the generic round trip over
// every one of them.

#include "DomainXml/Codec/DomainRegistry.h"
#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/Records/DeviceWorkStateXml.h"
#include "DomainXml/Records/RecordParamsXml.h"
#include "DomainXml/Storage/DiskFileSystemXml.h"
#include "DomainXml/Storage/ManualRecordingSnapshotXml.h"
#include "DomainXml/Storage/QueryTaskXml.h"
#include "DomainXml/Storage/RecordDirectoryQualityPlaybackExceptionXml.h"
#include "DomainXml/Storage/RecordFileXml.h"
#include "DomainXml/Storage/RecordPolicyXml.h"
#include "DomainXml/Storage/RecordQueryXml.h"
#include "DomainXml/Storage/RecordStatisticsBackupXml.h"
#include "DomainXml/Storage/RecordTimeStateStreamControlXml.h"
#include "DomainXml/Storage/ScheduleXml.h"
#include "DomainXml/Storage/SnapshotParameterXml.h"
#include "DomainXml/Storage/SnapshotQueryStatusXml.h"
#include "DomainXml/Storage/StoragePolicyXml.h"

#include <gtest/gtest.h>

using namespace mapper_round_trip;

namespace {

void (*const kStorageFamilies[])(DomainRegistrar&) = {
    registerRecordQueryXml,
    registerRecordTimeStateStreamControlXml,
    registerRecordFileXml,
    registerRecordDirectoryQualityPlaybackExceptionXml,
    registerQueryTaskXml,
    registerSnapshotQueryStatusXml,
    registerSnapshotParameterXml,
    registerManualRecordingSnapshotXml,
    registerScheduleXml,
    registerRecordPolicyXml,
    registerStoragePolicyXml,
    registerDiskFileSystemXml,
    registerRecordStatisticsBackupXml,
};

} // namespace

TEST(StorageFamilyTest, EveryMapperIsRegistered)
{
    EXPECT_TRUE(DomainRegistry::instance().problems().empty());
    std::size_t count = 0;
    for (auto family : kStorageFamilies)
        count += mapperTypesOf(family).size();
    // 59 mappers, of which 7 stand with the command bodies' parameter records and the
    // partition has no factory entry.
    EXPECT_EQ(count, 51u);
}

TEST(StorageFamilyTest, RoundTrip)
{
    for (auto family : kStorageFamilies)
        expectNoDifferences(roundTripFamily(family));
    expectNoDifferences(roundTripMapper<PartionalDeviceXml>("PartionalDevice"));
    // The mappers of these records that stand with the command bodies' parameter records.
    for (int type : {RecordInfo::kDomainType, RecordState::kDomainType, ScheduleTime::kDomainType,
                     RecordTimeSegment::kDomainType, SnapshotParameter::kDomainType, RecordPolicy::kDomainType,
                     DiskStatistic::kDomainType})
        expectNoDifferences(roundTripType(type));
}
