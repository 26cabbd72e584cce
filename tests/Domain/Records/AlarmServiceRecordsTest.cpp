// Alarm service, detection and blind area records: table rows, the mask kind that starts
// at -1, the full 16-bit port, and blind areas that own their colour and rectangle.

#include "Domain/Records/AlarmServiceRecords.h"
#include "Domain/Records/FactoryRowCheck.h"

#include <type_traits>

using factory_rows::row;

// Where a record contains others, the lambda checks the parts' numbers: colour 79 and rectangle 29
// for a blind area. BlindTypeAbility must start at -1, so 0 is not its starting value.
TEST(AlarmServiceRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<AlarmServiceParam>(25, "AlarmServiceParam"),
        row<SystemAlarmParam>(5019, "SystemAlarmParam"),
        row<ManualAlarmParam>(419, "ManualAlarmParam"),
        row<AlarmInfoExQueryParam>(9, "AlarmInfoExQueryParam", [](const AlarmInfoExQueryParam& r) {
            // Both ends of the period must be full time records, even before any time is set.
            return r.getAlarmBeginTimeStruct().getDomainType() == 352 && r.getAlarmEndTimeStruct().getDomainType() == 352;
        }),
        row<DetectServiceCtrlParam>(5008, "DetectServiceCtrlParam"),
        row<DeviceDetectSearchParam>(5009, "DeviceDetectSearchParam"),
        row<MotionDetectionAbility>(188, "MotionDetectionAbility"),
        row<BlindAreaParam>(53, "BlindAreaParam", [](const BlindAreaParam& r) {
            return r.getColor().getDomainType() == 79 && r.getAreaParam().getDomainType() == 29;
        }),
        row<BlindAbility>(49, "BlindAbility"),
        row<BlindTypeAbility>(1893, "BlindTypeAbility", [](const BlindTypeAbility& r) { return r.getBlindType() == -1; }),
    });
}

TEST(AlarmServiceRecords, KindsAndCopies)
{
    static_assert(std::is_same<decltype(AlarmServiceParam().getAlarmCenterServerPort()), uint16_t>::value,
                  "the alarm centre port is 16 bits");
    AlarmServiceParam service;
    // 65535 is the largest 16-bit value, 2^16 - 1. A signed 16-bit field would give back -1 here.
    service.setAlarmCenterServerPort(65535);
    EXPECT_EQ(service.getAlarmCenterServerPort(), 65535);

    // The kind is left unset on purpose, so the -1 read from the copied list is the starting value
    // carried through two levels.
    BlindTypeAbility kind;
    RGBColor black;
    kind.setRGBColorList({black, black});
    BlindAbility ability;
    // One entry has two colours and one is new, so entries with and without a colour list are
    // stored side by side.
    ability.setBlindTypeAbilityList({kind, BlindTypeAbility()});
    const BlindAbility abilityCopy(ability);
    ASSERT_EQ(abilityCopy.getBlindTypeAbilityList().size(), 2u);
    EXPECT_EQ(abilityCopy.getBlindTypeAbilityList()[0].getBlindType(), -1);
    EXPECT_EQ(abilityCopy.getBlindTypeAbilityList()[0].getRGBColorList().size(), 2u);

    BlindAreaParam area;
    area.setAreaName("door");
    BlindAreaParam target;
    // Only the name was set. The colour part of the target must still be a valid record numbered
    // 79 after the assignment.
    target = area;
    EXPECT_EQ(target.getDomainType(), 53);
    EXPECT_EQ(target.getAreaName(), "door");
    EXPECT_EQ(target.getColor().getDomainType(), 79);

    // The range is reached through the list of the copied search, so its begin address has to
    // survive both storing and copying.
    PeerscanParam range;
    range.setDeviceIPBegin("192.0.2.1");
    DeviceDetectSearchParam search;
    search.setPeerscanParamList({range});
    const DeviceDetectSearchParam searchCopy(search);
    ASSERT_EQ(searchCopy.getPeerscanParamList().size(), 1u);
    EXPECT_EQ(searchCopy.getPeerscanParamList()[0].getDeviceIPBegin(), "192.0.2.1");
}
