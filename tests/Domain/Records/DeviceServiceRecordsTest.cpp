// Device identity and service records: table rows, the reset's hold types held by
// value, and the 16-bit update server port.

#include "Domain/Records/DeviceServiceRecords.h"
#include "Domain/Records/FactoryRowCheck.h"

#include <type_traits>

using factory_rows::row;

TEST(DeviceServiceRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<DeviceProductInfo>(112, "DeviceProductInfo"),
        row<DeviceConfigureInfo>(101, "DeviceConfigureInfo"),
        row<DeviceServiceParam>(118, "DeviceServiceParam"),
        row<DeviceResetCommandInfo>(114, "DeviceResetCommandInfo"),
        row<UpdateParam>(361, "UpdateParam"),
        row<CameraGroup>(61, "CameraGroup"),
        row<CameraGroupRelation>(62, "CameraGroupRelation"),
    });
}

TEST(DeviceServiceRecords, HoldTypesAndPorts)
{
    static_assert(std::is_same<decltype(UpdateParam().getUpdateServerPort()), uint16_t>::value, "16 bits");
    // The largest 16-bit value goes through the setter and a copy construction; a signed field
    // would give back -1.
    UpdateParam update;
    update.setUpdateServerPort(65535);
    EXPECT_EQ(UpdateParam(update).getUpdateServerPort(), 65535);

    DeviceResetCommandInfo reset;
    reset.setHoldTypeList({1, 4});
    DeviceResetCommandInfo copy(reset);
    // The copy gets a longer list while the original must still hold 1 and 4, which fails if the
    // two share storage.
    copy.setHoldTypeList({1, 4, 7});
    // The extra parentheses are needed: without them the preprocessor would split the macro
    // arguments at the comma inside the braces.
    EXPECT_EQ(reset.getHoldTypeList(), (std::vector<int32_t>{1, 4}));

    CameraGroup group;
    // The three numbers differ (5, 1 and 2), so an assignment that mixed up two fields would be
    // caught.
    group.setGroupId(5);
    group.setGroupName("Hall");
    group.setSupGroupId(1);
    group.setGroupLevel(2);
    CameraGroup target;
    target = group;
    EXPECT_EQ(target.getDomainType(), 61);
    EXPECT_EQ(target.getGroupId(), 5);
    EXPECT_EQ(target.getGroupName(), "Hall");
    EXPECT_EQ(target.getSupGroupId(), 1);
    EXPECT_EQ(target.getGroupLevel(), 2);
}
