// PTZ records: table rows, the hardware-description items the factories leave out, and
// whole-value copies of the timer and the keyboard's interface.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/PtzRecords.h"

using factory_rows::row;
using factory_rows::unlisted;

// Hands five record types with their numbers and names to the factory row check and three item
// types to the unlisted check, then tests copying by value. The timer test assigns a filled timer
// over one that already holds other data. The keyboard test puts a serial line into an interface
// and the interface into a keyboard, then copy-constructs the keyboard. Both read type numbers of
// the nested records as well as values, so a copy has to keep both.
TEST(PtzRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<PTZParam>(245, "PTZParam"),
        row<PTZParamEx>(246, "PTZParamEx"),
        row<PTZKeyboardParam>(241, "PTZKeyboardParam"),
        row<PTZTimer>(256, "PTZTimer"),
        row<PTZTimerTimeSegment>(257, "PTZTimerTimeSegment"),
    });
    factory_rows::expectUnlisted({
        unlisted<VirtualPTZParamItem>(1806, "VirtualPTZParamItem"),
        unlisted<FisheyePTZParamItem>(4511, "FisheyePTZParamItem"),
        unlisted<PTZControlDeviceParamItem>(1809, "PTZControlDeviceParamItem"),
    });
}

TEST(PtzRecords, TimerAssignmentReplacesDateAndWholeSegmentList)
{
    PTZTimerTimeSegment segment;
    segment.setBeginTime(60);
    segment.setEndTime(120);
    segment.setPTZOperation("preset 3");
    TimeStruct date;
    date.setYear(2024);
    date.setDay(9);

    PTZTimer source;
    source.setEnableFlag(true);
    source.setChannelId(2);
    source.setTimerDate(date);
    source.setTimeSegmentList({segment});

    PTZTimer target;
    // The target starts with three segments and the source has one. An assignment that appended
    // would leave four, and one that overwrote without shrinking would leave three, so the later
    // size check of 1 rules out both.
    target.setTimeSegmentList({PTZTimerTimeSegment(), PTZTimerTimeSegment(), PTZTimerTimeSegment()});
    target = source;
    EXPECT_EQ(target.getDomainType(), 256);
    EXPECT_TRUE(target.getEnableFlag());
    EXPECT_EQ(target.getChannelId(), 2);
    EXPECT_EQ(target.getTimerDate().getDomainType(), 352);
    EXPECT_EQ(target.getTimerDate().getYear(), 2024);
    EXPECT_EQ(target.getTimerDate().getDay(), 9);
    ASSERT_EQ(target.getTimeSegmentList().size(), 1u);
    EXPECT_EQ(target.getTimeSegmentList()[0].getDomainType(), 257);
    EXPECT_EQ(target.getTimeSegmentList()[0].getEndTime(), 120);
    EXPECT_EQ(target.getTimeSegmentList()[0].getPTZOperation(), "preset 3");
}

TEST(PtzRecords, KeyboardCarriesItsInterfaceAndSerialLine)
{
    RS485Device line;
    line.setBaudRate(4800);
    ExternInterface port;
    port.setInterfaceType(2);
    port.setRS485Device(line);
    // Each record is filled before it goes into the next one, so the result does not depend on
    // whether a setter stores a copy.
    PTZKeyboardParam keyboard;
    keyboard.setEnableFlag(true);
    keyboard.setExternInterface(port);

    const PTZKeyboardParam copy(keyboard);
    EXPECT_EQ(copy.getDomainType(), 241);
    EXPECT_TRUE(copy.getEnableFlag());
    EXPECT_EQ(copy.getExternInterface().getDomainType(), 131);
    EXPECT_EQ(copy.getExternInterface().getInterfaceType(), 2);
    EXPECT_EQ(copy.getExternInterface().getRS485Device().getDomainType(), 298);
    EXPECT_EQ(copy.getExternInterface().getRS485Device().getBaudRate(), 4800);
}
