// Device identity and capability records: table rows (with the disk records that the
// recorder abilities list), and the nested records of a recorder's abilities.

#include "Domain/Records/DeviceIdentityRecords.h"
#include "Domain/Records/FactoryRowCheck.h"

#include <type_traits>

using factory_rows::row;
using factory_rows::unlisted;

TEST(DeviceIdentityRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<DeviceInfo>(105, "DeviceInfo"),
        row<DeviceType>(120, "DeviceType"),
        row<SoftwareCapability>(5053, "SoftwareCapability"),
        row<SensorAbility>(313, "SensorAbility"),
        row<NVRDeviceAbility>(208, "NVRDeviceAbility"),
        row<SystemServiceInfo>(347, "SystemServiceInfo"),
        row<PeerscanParam>(116, "PeerscanParam"),
        row<FileSystemAbility>(133, "FileSystemAbility"),
        row<FileSystem>(132, "FileSystem"),
        row<DiskAttributeEx>(125, "DiskAttributeEx"),
    });
    // WebAbility has no row of its own, yet it is nested in the recorder ability, where the next
    // test finds it with its number 5013.
    factory_rows::expectUnlisted({unlisted<WebAbility>(5013, "WebAbility")});
}

TEST(DeviceIdentityRecords, RecorderAbilityNestsItsOwnRecords)
{
    // The type is compared exactly, so narrowing this port to 16 bits, as other records hold
    // theirs, fails the build.
    static_assert(std::is_same<decltype(PeerscanParam().getSearchDevicePort()), int32_t>::value,
                  "the search port is a full 32-bit number");
    // The const reference is part of the check: a getter that returned the list by value, or a
    // list of records instead of numbers, would not compile.
    static_assert(std::is_same<decltype(SoftwareCapability().getSupportFunctionList()), const std::vector<int32_t>&>::value,
                  "functions are plain numbers");

    // Nothing is set, so the numbers below come from nested records that the default constructor
    // builds.
    const NVRDeviceAbility ability;
    EXPECT_TRUE(ability.getMonitorAbilityList().empty());
    EXPECT_TRUE(ability.getFileSystemAbilityList().empty());
    EXPECT_EQ(ability.getLayoutAbility().getDomainType(), 159);
    EXPECT_EQ(ability.getDecodingAbility().getDomainType(), 94);
    EXPECT_EQ(ability.getNetworkAbility().getDomainType(), 199);
    EXPECT_EQ(ability.getWebAbility().getDomainType(), 5013);
    // The layout ability is reached by two paths, directly and through the web ability, and must
    // report 159 on both.
    EXPECT_EQ(ability.getWebAbility().getLayoutAbility().getDomainType(), 159);
    // The temporary DeviceInfo lives until the end of the full expression, so reading its nested
    // address here is valid.
    EXPECT_EQ(DeviceInfo().getDeviceAddr().getDomainType(), 144);
}
