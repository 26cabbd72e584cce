// Time records: table rows, the reboot times held by value, and the 8-bit daylight-saving
// switch with its text times.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/TimeRecords.h"

#include <type_traits>

using factory_rows::row;

// Ties three time records to their numbers and names, then checks how a list of reboot times
// behaves under assignment and copying, and how the daylight-saving fields are typed. The list
// test goes through defaults, assignment and copy in turn, reusing the same three times.
TEST(TimeRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<TimeRebootParam>(351, "TimeRebootParam"),
        row<RebootTime>(268, "RebootTime"),
        row<DeviceDateTime>(102, "DeviceDateTime"),
    });
}

TEST(TimeRecords, RebootTimesAreReplacedWholeAndCopiedDeep)
{
    const TimeRebootParam fresh;
    EXPECT_FALSE(fresh.getTimeRebootEnableFlag());
    EXPECT_TRUE(fresh.getRebootTimeList().empty());

    std::vector<RebootTime> times(3);
    for (int i = 0; i < 3; ++i)
        times[i].setSecond(100 + i);
    TimeRebootParam three;
    three.setRebootTimeList(times);
    TimeRebootParam five;
    // The target starts with five entries so that assigning three is telling: appending would give
    // 8 and overwriting in place would leave 5.
    five.setRebootTimeList(std::vector<RebootTime>(5));
    five = three;
    EXPECT_EQ(five.getDomainType(), 351);
    ASSERT_EQ(five.getRebootTimeList().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(five.getRebootTimeList()[i].getDomainType(), 268);
        EXPECT_EQ(five.getRebootTimeList()[i].getSecond(), 100 + i);
    }

    TimeRebootParam copy(three);
    // The month is changed in the local vector and handed to the copy alone, so the record it was
    // copied from must still read month 0.
    times[0].setMonth(12);
    copy.setRebootTimeList(times);
    EXPECT_EQ(three.getRebootTimeList()[0].getMonth(), 0);
}

TEST(TimeRecords, DaylightSavingSwitchIsOneByteAndTimesAreTexts)
{
    static_assert(std::is_same<decltype(DeviceDateTime().getDTSOpenFlag()), uint8_t>::value, "an 8-bit number");
    static_assert(std::is_same<decltype(DeviceDateTime().getBeginTime()), const std::string&>::value, "a text");
    static_assert(std::is_same<decltype(DeviceDateTime().getEndTime()), const std::string&>::value, "a text");

    DeviceDateTime settings;
    // 255 is the largest value of an unsigned byte; a signed one would read back as -1.
    settings.setDTSOpenFlag(255);
    settings.setBeginTime("02:00:00");
    settings.setDataFormat(2);
    const DeviceDateTime copy(settings);
    EXPECT_EQ(copy.getDomainType(), 102);
    EXPECT_EQ(copy.getDTSOpenFlag(), 255);
    EXPECT_EQ(copy.getBeginTime(), "02:00:00");
    EXPECT_EQ(copy.getDataFormat(), 2);
}
