/*
 * Checks how a time value is built from parts or from a millisecond count, how it becomes a sleep
 * length, and how local time is written as text.
 */
#include "Technic/TimeValue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>

TEST(TimeValue, NegativePartsBecomeZero) {
    TimeValue v(-3, -5);
    EXPECT_EQ(v.getSeconds(), 0);
    EXPECT_EQ(v.getMicroseconds(), 0);
    TimeValue d;
    EXPECT_EQ(d.getSeconds(), 0);
    EXPECT_EQ(d.getMicroseconds(), 0);
}

TEST(TimeValue, TicksSplitIntoSecondsAndMicroseconds) {
    TimeValue v = TimeValue::fromTicks(1234);
    EXPECT_EQ(v.getSeconds(), 1);
    EXPECT_EQ(v.getMicroseconds(), 234000);
    // Past the 32-bit millisecond count (49.7 days) the clock keeps counting.
    TimeValue late = TimeValue::fromTicks(4294967296ull + 5);
    // The count is 4294967301 ms, which splits into 4294967 s and 301 ms; cut to 32 bits it would
    // be only 5 ms.
    EXPECT_EQ(late.getSeconds(), 4294967);
    EXPECT_EQ(late.getMicroseconds(), 301000);
}

TEST(TimeValue, NowIsMonotonic) {
    TimeValue a = TimeValue::now();
    sleepFor(TimeValue(0, 2000));
    TimeValue b = TimeValue::now();
    const long long ma = a.getSeconds() * 1000LL + a.getMicroseconds() / 1000;
    const long long mb = b.getSeconds() * 1000LL + b.getMicroseconds() / 1000;
    // Both readings are cut to whole milliseconds, yet two times at least 2 ms apart still differ
    // by 2 after the cut.
    EXPECT_GE(mb - ma, 2);
}

TEST(TimeValue, SleepSpans) {
    // Leftover microseconds are dropped, not rounded: 999 adds nothing and 1500 counts as 1 ms.
    EXPECT_EQ(sleepMilliseconds(TimeValue(1, 999)), 1000);
    EXPECT_EQ(sleepMilliseconds(TimeValue(0, 1500)), 1);
    EXPECT_EQ(sleepMilliseconds(TimeValue(2, 0)), 2000);
}

TEST(TimeValue, FormatsLocalTimeInBothModes) {
    // Local time must equal UTC for the fixed texts below to match on any machine.
    setenv("TZ", "UTC0", 1);
    // 2016-03-05 07:08:09 UTC
    const int64_t moment = 1457161689;
    EXPECT_EQ(formatLocalTime(moment, 1), "03/05/2016 07:08:09");
    EXPECT_EQ(formatLocalTime(moment, 2), "2016-03-05 07:08:09");
    EXPECT_EQ(formatLocalTime(moment, 0), "2016-03-05 07:08:09");
    EXPECT_TRUE(std::regex_match(formatCurrentTime(2), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
    EXPECT_TRUE(std::regex_match(formatCurrentTime(1), std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")));
}
