#pragma once
// Checks shared by the tests of the intelligent-analysis records: the length limit of a
// fixed text (the unit texts of the ability records, the identifiers of the counts) and
// the shape of a rule record on its IntelligentEvent part.

#include <gtest/gtest.h>

#include <string>

#include "Domain/Records/AnalysisEventRecords.h"

namespace analysis_check {

// A fixed text of `limit` characters: stores `limit`, refuses `limit` + 1 and null and
// keeps the old text when it refuses.
template <class T>
void expectTextLimit(bool (T::*set)(const char*), const char* (T::*get)() const, std::size_t limit)
{
    T record;
    EXPECT_STREQ((record.*get)(), "");
    const std::string fits(limit, 'u');
    EXPECT_TRUE((record.*set)(fits.c_str()));
    EXPECT_EQ((record.*get)(), fits);
    const std::string tooLong(limit + 1, 'v');
    EXPECT_FALSE((record.*set)(tooLong.c_str()));
    EXPECT_EQ((record.*get)(), fits);
    EXPECT_FALSE((record.*set)(nullptr));
    EXPECT_EQ((record.*get)(), fits);

    T copy(record);
    EXPECT_EQ((copy.*get)(), fits);
    T assigned;
    assigned = record;
    EXPECT_EQ((assigned.*get)(), fits);
}

// An event part with something in every field, and the rule code `sourceType`.
inline void fillEvent(IntelligentEvent& event, int32_t sourceType)
{
    event.setSourceType(sourceType);
    event.setSourceID(7);
    event.setSourceName("gate");
    event.setEnableFlag(true);
    event.setAlarmInterval(30);
    ScheduleTime entry;
    entry.setWeekDay(3);
    entry.setStartTime(60);
    entry.setEndTime(120);
    ScheduleTimeParam schedule;
    schedule.setScheduleTimeList({entry});
    event.setScheduleTimeParam(schedule);
    AlarmLinkageParam link;
    link.setActionID(5);
    event.setAlarmLinkageParamList({link});
    PTZActionParam ptz;
    ptz.setPTZChannelID(2);
    event.setPTZActionParamList({ptz, ptz});
    AlarmOutAction out;
    out.setDeviceId("dev-1");
    event.setAlarmOutActionList({out});
    RecordActionParam record;
    record.setDelayRecordTime(9);
    event.setRecordActionParamList({record});
}

inline void expectEvent(const IntelligentEvent& event, int32_t sourceType)
{
    EXPECT_EQ(event.getSourceType(), sourceType);
    EXPECT_EQ(event.getSourceID(), 7);
    EXPECT_EQ(event.getSourceName(), "gate");
    EXPECT_TRUE(event.getEnableFlag());
    EXPECT_EQ(event.getAlarmInterval(), 30);
    ASSERT_EQ(event.getScheduleTimeParam().getScheduleTimeList().size(), 1u);
    EXPECT_EQ(event.getScheduleTimeParam().getScheduleTimeList()[0].getEndTime(), 120);
    ASSERT_EQ(event.getAlarmLinkageParamList().size(), 1u);
    EXPECT_EQ(event.getAlarmLinkageParamList()[0].getActionID(), 5);
    ASSERT_EQ(event.getPTZActionParamList().size(), 2u);
    EXPECT_EQ(event.getPTZActionParamList()[1].getPTZChannelID(), 2);
    EXPECT_EQ(event.getPTZActionParamList()[1].getDomainType(), 5061);
    ASSERT_EQ(event.getAlarmOutActionList().size(), 1u);
    EXPECT_EQ(event.getAlarmOutActionList()[0].getDeviceId(), "dev-1");
    ASSERT_EQ(event.getRecordActionParamList().size(), 1u);
    EXPECT_EQ(event.getRecordActionParamList()[0].getDelayRecordTime(), 9);
}

// A rule record of class T: the rule code and the type number as built; a copy takes the
// whole event part (a changed SourceType too) and keeps T's number; assigning another
// rule record's event part to it takes that part and keeps T's number.
template <class T>
void expectRuleRecord(int32_t ruleCode)
{
    const T fresh;
    EXPECT_EQ(fresh.getSourceType(), ruleCode);
    EXPECT_EQ(fresh.getDomainType(), T::kDomainType);
    EXPECT_EQ(T(fresh).getSourceType(), ruleCode);

    T filled;
    fillEvent(filled, 99);
    const T copy(filled);
    EXPECT_EQ(copy.getDomainType(), T::kDomainType);
    expectEvent(copy, 99);

    T target;
    static_cast<IntelligentEvent&>(target) = filled;
    EXPECT_EQ(target.getDomainType(), T::kDomainType);
    expectEvent(target, 99);
    T assigned;
    assigned = filled;
    EXPECT_EQ(assigned.getDomainType(), T::kDomainType);
    expectEvent(assigned, 99);
}

} // namespace analysis_check
