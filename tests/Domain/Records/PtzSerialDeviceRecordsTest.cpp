// PTZ and serial device records: table rows (three lists under versioned names), the
// non-zero defaults, the three alarm I/O states set and read through a pointer and a
// count, deep copies of scans, and the hardware-tree members the factories leave out.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/PtzSerialDeviceRecords.h"

#include <cstdint>
#include <memory>
#include <type_traits>

using factory_rows::row;
using factory_rows::unlisted;
using factory_rows::withList;

// Passes the PTZ and serial record types to the row check and the hardware items to the unlisted
// check, then looks closely at a few of them. Three rows name a versioned list, and a separate
// test shows that the unversioned names create nothing. The alarm state test works through the
// pointer-and-count accessors of PTZOperationInfo with the help of a reader that spots untouched
// entries. The remaining tests cover the nested records of default objects, the independence of a
// copied scan and lists of hardware items carried through a copy.
TEST(PtzSerialDeviceRecords, FactoryRows)
{
    factory_rows::expectAlive({
        withList(row<PTZPointParam>(247, "PTZPointParam"), "PTZPointParamV2List"),
        row<PTZOperationInfo>(243, "PTZOperationInfo"),
        row<PTZPreset>(248, "PTZPreset"),
        row<PTZScan>(251, "PTZScan"),
        row<PTZTourPoint>(263, "PTZTourPoint"),
        row<PTZTour>(258, "PTZTour"),
        row<PTZTourNode>(260, "PTZTourNode"),
        withList(row<PTZTraceCmdItem>(265, "PTZTraceCmdItem"), "PTZTraceCmdItemV1List"),
        row<PTZTrack>(267, "PTZTrack"),
        row<PTZSpeed>(253, "PTZSpeed", [](const PTZSpeed& r) { return r.getSpeed() == 32 && r.getChannelId() == 0; }),
        withList(row<PTZNorth>(242, "PTZNorth"), "PTZNorthV2List"),
        row<PTZKeeper>(239, "PTZKeeper"),
        row<UserDefinedPTZ>(422, "UserDefinedPTZ",
                            [](const UserDefinedPTZ& r) { return r.getOperateType() == -1 && r.getOperateCmdID() == -1; }),
        row<ZMAParam>(404, "ZMAParam"),
        row<PTZAbility>(237, "PTZAbility"),
        row<PTCheckParam>(236, "PTCheckParam"),
        row<TemperatureCheckParam>(350, "TemperatureCheckParam"),
        row<UARTParam>(360, "UARTParam"),
        row<MCUSelfCheckParam>(180, "MCUSelfCheckParam"),
        row<RS232DeviceInfo>(296, "RS232DeviceInfo"),
        row<RS485DeviceInfo>(299, "RS485DeviceInfo"),
        row<RS485Info>(300, "RS485Info"),
    });
    factory_rows::expectUnlisted({
        unlisted<GPIOSignalConfigItem>(1801, "GPIOSignalConfigItem"),
        unlisted<COMConfigItem>(1802, "COMConfigItem"),
        unlisted<VirtualUARTItem>(1803, "VirtualUARTItem"),
        unlisted<InternalPTZParam>(1804, "InternalPTZParam"),
        unlisted<VirtualPTZParam>(1805, "VirtualPTZParam"),
        unlisted<PTZControlDeviceItem>(1807, "PTZControlDeviceItem"),
        unlisted<PTZControlDeviceParam>(1808, "PTZControlDeviceParam"),
        unlisted<VirtualGPIOSignalItem>(1810, "VirtualGPIOSignalItem"),
        unlisted<FisheyePTZParam>(4512, "FisheyePTZParam"),
    });
}

TEST(PtzSerialDeviceRecords, UnversionedListNamesMakeNothing)
{
    // These are the three versioned list names from the rows with the version part left out. The
    // unique_ptr owns whatever the factory returns, so an object made against expectation is freed
    // when the check fails.
    for (const char* name : {"PTZPointParamList", "PTZTraceCmdItemList", "PTZNorthList"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(std::unique_ptr<BaseDomain>(DomainFactory::createDomain(name)), nullptr);
    }
}

namespace {

// Wraps the array because a plain array cannot be returned by value. It has four entries although
// there are three states, which leaves the last one free as a marker for writes past the third.
struct AlarmIOStates {
    uint8_t values[4];
};

AlarmIOStates alarmIOStatesOf(const PTZOperationInfo& info)
{
    // The 9 is a value none of these tests store, so an entry that still holds it was not written.
    // Offering a count of 4 also shows that a buffer larger than needed is accepted.
    AlarmIOStates read{{9, 9, 9, 9}};
    EXPECT_TRUE(info.getAlarmIOState(read.values, 4));
    return read;
}

} // namespace

TEST(PtzSerialDeviceRecords, AlarmIOStatesSetAndReadThroughCount)
{
    PTZOperationInfo info;
    AlarmIOStates states = alarmIOStatesOf(info);
    EXPECT_EQ(states.values[0], 0);
    EXPECT_EQ(states.values[2], 0);
    EXPECT_EQ(states.values[3], 9); // only three entries are written

    const uint8_t oneZeroOne[] = {1, 0, 1};
    // An ASSERT is used because the buffer reads and the copy checks at the end all rely on info
    // holding 1, 0, 1.
    ASSERT_TRUE(info.setAlarmIOState(oneZeroOne, 3));
    uint8_t exact[3] = {7, 7, 7};
    ASSERT_TRUE(info.getAlarmIOState(exact, 3));
    EXPECT_EQ(exact[0], 1);
    EXPECT_EQ(exact[1], 0);
    EXPECT_EQ(exact[2], 1);

    // Four real entries back the largest count in the table, so the refusal of 4 does not hinge on
    // reading beyond the array. Zeros differ from the starting 1, 0, 1 in the first and third
    // entry, which is where a stray write would show.
    const uint8_t zeros[] = {0, 0, 0, 0};
    // Each case lists the input, the expected return value and the states afterwards. With two
    // zeros written over 1, 0, 1 the third entry keeps its old 1, giving 0, 0, 1. Refused calls
    // must leave all three as they were. A count of 0 or -2 also changes nothing, yet returns
    // true, so callers cannot take true to mean that something was stored.
    const struct {
        const char* what;
        const uint8_t* values;
        int count;
        bool accepted;
        uint8_t expected[3];
    } cases[] = {
        {"two values set the first two", zeros, 2, true, {0, 0, 1}},
        {"a count above three is refused", zeros, 4, false, {1, 0, 1}},
        {"a null pointer is refused", nullptr, 1, false, {1, 0, 1}},
        {"a count of 0 copies nothing", zeros, 0, true, {1, 0, 1}},
        {"a negative count copies nothing", zeros, -2, true, {1, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new target for each case, reset to 1, 0, 1, keeps the outcome of one case from leaking
        // into the next.
        PTZOperationInfo target;
        target.setAlarmIOState(oneZeroOne, 3);
        EXPECT_EQ(target.setAlarmIOState(c.values, c.count), c.accepted);
        states = alarmIOStatesOf(target);
        // Compares the three real states only, since the fourth entry of the reader is its marker
        // and has no expected value in the table.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(states.values[i], c.expected[i]) << i;
    }

    // Reading needs room for all three states. A buffer of two is refused outright and not partly
    // filled, which the surviving 5s show.
    uint8_t small[2] = {5, 5};
    EXPECT_FALSE(info.getAlarmIOState(small, 2));
    EXPECT_EQ(small[0], 5);
    EXPECT_EQ(small[1], 5);
    // The count of 3 is large enough, so the null pointer is the only reason left for the refusal.
    EXPECT_FALSE(info.getAlarmIOState(nullptr, 3));

    // Copy and assignment carry all three entries.
    const PTZOperationInfo copy(info);
    // The first and third states are 1 where a new record has 0, so a copy that skipped the array
    // would be noticed here.
    states = alarmIOStatesOf(copy);
    EXPECT_EQ(states.values[0], 1);
    EXPECT_EQ(states.values[2], 1);
    PTZOperationInfo assigned;
    assigned = info;
    states = alarmIOStatesOf(assigned);
    EXPECT_EQ(states.values[2], 1);
}

TEST(PtzSerialDeviceRecords, DefaultOperationHoldsDefaultPosition)
{
    // Checks the type at compile time, because the later comparison with 0.0 would also pass for a
    // float or an integer. The operand of decltype is not evaluated, so no record is built.
    static_assert(std::is_same<decltype(PTZOperationInfo().getMCUTemperature()), double>::value, "");
    const PTZOperationInfo info;
    EXPECT_EQ(info.getPTZPointParamV2().getDomainType(), 247);
    EXPECT_EQ(info.getPTZPointParamV2().getPanPosion(), 0);
    EXPECT_EQ(info.getPTZPointParamV2().getNightFocusValue(), 0);
    EXPECT_EQ(info.getPTZVersion(), "");
    EXPECT_EQ(info.getMCUTemperature(), 0.0);

    const MCUSelfCheckParam check;
    EXPECT_EQ(check.getDomainType(), 180);
    EXPECT_EQ(check.getPTCheckParam().getDomainType(), 236);
    EXPECT_EQ(check.getTemperatureCheckParam().getDomainType(), 350);
    EXPECT_EQ(check.getUARTParam().getDomainType(), 360);
}

TEST(PtzSerialDeviceRecords, ScanCopyOwnsItsPresets)
{
    PTZPreset preset;
    preset.setPresetId(1);
    PTZOperationInfo operation;
    operation.setPanSpeed(10);
    preset.setPTZOperationInfo(operation);
    PTZScan scan;
    scan.setScanId(4);
    scan.setPTZPresetV2List({preset, preset});

    PTZScan copy(scan);
    // The list is taken out into a local vector, edited there and put back with the setter, so the
    // change reaches the copy in one step. Both entries began with pan speed 10; afterwards entry
    // 1 of the copy has 99 while entry 1 of the original must still have 10.
    std::vector<PTZPreset> presets = copy.getPTZPresetV2List();
    operation.setPanSpeed(99);
    presets[1].setPTZOperationInfo(operation);
    copy.setPTZPresetV2List(presets);

    EXPECT_EQ(copy.getPTZPresetV2List()[1].getPTZOperationInfo().getPanSpeed(), 99);
    EXPECT_EQ(scan.getPTZPresetV2List()[1].getPTZOperationInfo().getPanSpeed(), 10);
    EXPECT_EQ(copy.getPTZPresetV2List()[1].getDomainType(), 248);
    EXPECT_EQ(copy.getPTZPresetV2List()[1].getPTZOperationInfo().getDomainType(), 243);
}

TEST(PtzSerialDeviceRecords, HardwareTreeMembersHoldTheirItems)
{
    InternalPTZParam internal;
    internal.setPTZParamList({PTZParam()});
    VirtualPTZParam virtualPtz;
    virtualPtz.setVirtualPTZParamList({VirtualPTZParamItem()});
    FisheyePTZParam fisheye;
    fisheye.setFisheyePTZParamList({FisheyePTZParamItem()});
    PTZControlDeviceParam control;
    control.setPTZControlDeviceParamList({PTZControlDeviceParamItem()});
    GPIOSignalConfigItem line;
    line.setBitPosition(3);
    VirtualGPIOSignalItem lines;
    lines.setGPIOSignalConfigItemList({line});

    // The bit position 3 sits two levels down, in an item within the list of the copied record, so
    // the copy has to carry the items' values and not just their number.
    const VirtualGPIOSignalItem copy(lines);
    EXPECT_EQ(copy.getDomainType(), 1810);
    ASSERT_EQ(copy.getGPIOSignalConfigItemList().size(), 1u);
    EXPECT_EQ(copy.getGPIOSignalConfigItemList()[0].getDomainType(), 1801);
    EXPECT_EQ(copy.getGPIOSignalConfigItemList()[0].getBitPosition(), 3);
    // Each of these four checks copies the holder into a temporary and reads its first item before
    // the temporary ends. The use of at(0) turns an empty list into an exception, where [0] would
    // be undefined behaviour.
    EXPECT_EQ(InternalPTZParam(internal).getPTZParamList().at(0).getDomainType(), 245);
    EXPECT_EQ(VirtualPTZParam(virtualPtz).getVirtualPTZParamList().at(0).getDomainType(), 1806);
    EXPECT_EQ(FisheyePTZParam(fisheye).getFisheyePTZParamList().at(0).getDomainType(), 4511);
    EXPECT_EQ(PTZControlDeviceParam(control).getPTZControlDeviceParamList().at(0).getDomainType(), 1809);
}
