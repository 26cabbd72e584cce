// Alarm action, linkage, log and query records: table rows, the recorder's action that has
// no factory entry, the query that holds the shared conditions, and deep copies.

#include "Domain/Records/AlarmLinkageRecords.h"
#include "Domain/Records/FactoryRowCheck.h"

#include <type_traits>

using factory_rows::row;
using factory_rows::unlisted;

// Several lambdas look into contained records, so a row also fails when a part is of the wrong
// type. AlarmAction, for example, must come with a mail action numbered 312 and with no alarm
// outputs.
TEST(AlarmLinkageRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<AlarmAction>(1, "AlarmAction",
                         [](const AlarmAction& r) { return r.getSendMailAction().getDomainType() == 312 && r.getAlarmOutList().empty(); }),
        row<SendMailAction>(312, "SendMailAction"),
        row<AlarmPTZActionEx>(22, "AlarmPTZActionEx"),
        row<AlarmRecordPolicy>(24, "AlarmRecordPolicy"),
        row<AlarmLinkagePolicy>(5063, "AlarmLinkagePolicy"),
        row<AlarmActionPolicy>(5001, "AlarmActionPolicy"),
        row<AlarmLogQueryParam>(13, "AlarmLogQueryParam"),
        row<AlarmLogRecordSet>(14, "AlarmLogRecordSet"),
        row<AlarmQueryInfo>(1115, "AlarmQueryInfo", [](const AlarmQueryInfo& r) {
            // Reaches two levels down: the query 1115 contains the conditions 1111, which contain
            // a begin time 352.
            return r.getQueryInfo().getDomainType() == 1111 && r.getQueryInfo().getBeginTime().getDomainType() == 352;
        }),
        row<AlarmQueryResult>(1116, "AlarmQueryResult"),
        row<AlarmInfoRecordSet>(407, "AlarmInfoRecordSet"),
        row<AlarmInfo>(406, "AlarmInfo", [](const AlarmInfo& r) { return r.getStructAlarmTime().getDomainType() == 352; }),
        row<QueryInfo>(1111, "QueryInfo", [](const QueryInfo& r) { return r.getEndTime().getDomainType() == 352; }),
    });
    // NVRAlarmAction goes into a list of its own because the factory has no entry for it. It still
    // has the number 5000, which the next test reads from a directly built record.
    factory_rows::expectUnlisted({unlisted<NVRAlarmAction>(5000, "NVRAlarmAction")});
}

TEST(AlarmLinkageRecords, PolicyHoldsRecorderActions)
{
    NVRAlarmAction action;
    action.setActionType(3);
    // The ids are unsorted and 4 occurs twice, so storage that sorted them or dropped duplicates
    // would fail the comparison below.
    action.setActiveIdList({4, 1, 4});
    VLAttributeList parameters;
    // The inner braces are one name and value pair, the outer ones the sequence that holds it.
    parameters.setAttributeSequence({{"Preset", "2"}});
    action.setNVRAlarmActionParamList(parameters);
    AlarmActionPolicy policy;
    // Two filled actions and a new one: equal and untouched entries alike must count, which gives
    // the size of 3.
    policy.setNVRAlarmActionList({action, action, NVRAlarmAction()});

    const AlarmActionPolicy copy(policy);
    ASSERT_EQ(copy.getNVRAlarmActionList().size(), 3u);
    // Refers into the list inside the copy, so it is valid as long as the copy lives; the copy is
    // const and its list is not replaced.
    const NVRAlarmAction& first = copy.getNVRAlarmActionList()[0];
    EXPECT_EQ(first.getDomainType(), 5000);
    // The parentheses keep the commas of the braced list from splitting the macro's arguments.
    EXPECT_EQ(first.getActiveIdList(), (std::vector<int32_t>{4, 1, 4}));
    EXPECT_EQ(first.getNVRAlarmActionParamList().getDomainType(), 5002);
    EXPECT_EQ(first.getNVRAlarmActionParamList().getAttributeSequence().at("Preset"), "2");
}

// Fills a contained record, a list of records and a list of plain numbers, then copies them
// together, because each kind of member could be missed separately by a handwritten copy.
TEST(AlarmLinkageRecords, AlarmActionCopiesEveryPart)
{
    AlarmAction action;
    SendMailAction mail;
    mail.setSendMailFlag(true);
    mail.setCameraId(6);
    action.setSendMailAction(mail);
    AlarmPTZActionEx ptz;
    ptz.setPtzCmd("GOTO 3");
    action.setAlarmPTZList({ptz});
    action.setAlarmOutList({1, 2});

    AlarmAction copy(action);
    EXPECT_EQ(copy.getDomainType(), 1);
    EXPECT_TRUE(copy.getSendMailAction().getSendMailFlag());
    EXPECT_EQ(copy.getSendMailAction().getCameraId(), 6);
    ASSERT_EQ(copy.getAlarmPTZList().size(), 1u);
    EXPECT_EQ(copy.getAlarmPTZList()[0].getPtzCmd(), "GOTO 3");
    EXPECT_EQ(copy.getAlarmOutList(), (std::vector<int32_t>{1, 2}));

    // Now the copy is changed instead of the source. The original must keep {1, 2} and its single
    // PTZ entry, so neither list may be shared.
    copy.setAlarmOutList({7});
    copy.setAlarmPTZList({});
    EXPECT_EQ(action.getAlarmOutList(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(action.getAlarmPTZList().size(), 1u);
}

// The year 2024 passes through every level: time into conditions, conditions into query, query
// into target. Each record is finished before it is put into the next one.
TEST(AlarmLinkageRecords, QueryKeepsItsSharedConditions)
{
    QueryInfo conditions;
    conditions.setChannelId(5);
    TimeStruct begin;
    begin.setYear(2024);
    conditions.setBeginTime(begin);
    AlarmQueryInfo query;
    query.setQueryInfo(conditions);
    query.setDeviceIP("192.0.2.7");

    AlarmQueryInfo target;
    // Assigns to an existing record, so this exercises the assignment operator and not the copy
    // constructor.
    target = query;
    EXPECT_EQ(target.getDomainType(), 1115);
    // The contained conditions keep their own number 1111 while the query around them answers
    // 1115.
    EXPECT_EQ(target.getQueryInfo().getDomainType(), 1111);
    EXPECT_EQ(target.getQueryInfo().getChannelId(), 5);
    EXPECT_EQ(target.getQueryInfo().getBeginTime().getYear(), 2024);
    EXPECT_EQ(target.getDeviceIP(), "192.0.2.7");

    AlarmInfoRecordSet line;
    line.setDescription("disk full");
    AlarmQueryResult result;
    // The same line twice; reading back the second one shows that the copy did not stop after the
    // first.
    result.setAlarmInfoList({line, line});
    const AlarmQueryResult resultCopy(result);
    ASSERT_EQ(resultCopy.getAlarmInfoList().size(), 2u);
    EXPECT_EQ(resultCopy.getAlarmInfoList()[1].getDescription(), "disk full");
}
