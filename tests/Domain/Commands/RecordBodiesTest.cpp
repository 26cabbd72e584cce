// Record bodies. Four of their element names also belong to parameter records, which the
// record factory makes from those names.

#include "Domain/Commands/BodyTestKit.h"
#include "Domain/Commands/RecordBodies.h"

using namespace bodytest;

// The two trailing arguments matter here. The first limits how deep the element is compared: 1
// keeps RecordInfo as a bare name without its own content, and -1 sets no limit. The second is the
// type number that decoding the element name gives when it is not the record's own: RecordPolicy
// is written by type 804 but decodes as 411.
BODY_SHAPE_TESTS(
    RecordBodies,
    shape<EtRecordPolicy>(804, "RecordPolicy",
                          R"(<RecordPolicy ScheduleRecordOpenFlag="false" ScheduleReocrdType="0" ChannelId="0")"
                          R"( StreamId="0" SaveDays="0" AudioOpenFlag="false" CycleWriteFlag="false" DiskGroupId="0">)"
                          R"(<ScheduleTimeList/></RecordPolicy>)",
                          -1, 411),
    shape<EtScheduleTime>(805, "ScheduleTime", R"(<ScheduleTime WeekDay="0" StartTime="0" EndTime="0"/>)", -1, 414),
    shape<EtRecordQuery>(809, "RecordQuery",
                         R"(<RecordQuery ChannelId="0" BeginTime="0" EndTime="0" RecordType="0"/>)"),
    shape<EtRecordTimeSegment>(811, "RecordTimeSegment",
                               R"(<RecordTimeSegment BeginTime="0" EndTime="0" RecordType="0" RecordDataLen="0"/>)", -1,
                               413),
    shape<EtRecordOpen>(1010, "RecordOpen", R"(<RecordOpen Mode="0"><RecordInfo/></RecordOpen>)", 1),
    shape<EtRecordSegmentFirstTimeStampResp>(
        1013, "RecordSegmentFirstTimeStampResp",
        R"(<RecordSegmentFirstTimeStampResp TimeStampLengthHigh32="0" TimeStampLengthLow32="0"/>)"),
    shape<EtRecordServiceState>(1014, "RecordServiceState", R"(<RecordServiceState RecordServiceState="0"/>)"),
    shape<EtRecordState>(1015, "RecordState", R"(<RecordState DeviceId=""><RecordStateList/></RecordState>)", -1, 282));

// A list name follows the same rule as a single name: the items are spelled with the Et class
// names, yet the list that comes back holds the parameter type. RecordQueryList is the
// counterexample, because its name is not shared and its element type stays 809.
TEST(RecordBodies, SharedListNamesDecodeIntoParameterLists)
{
    struct Case {
        const char* xml;
        int elementType;
    };
    const Case cases[] = {{R"(<RecordPolicyList><EtRecordPolicy/></RecordPolicyList>)", 411},
                          {R"(<RecordStateList><EtRecordState/></RecordStateList>)", 282},
                          {R"(<RecordTimeSegmentList><EtRecordTimeSegment/></RecordTimeSegmentList>)", 413},
                          {R"(<ScheduleTimeList><EtScheduleTime/></ScheduleTimeList>)", 414},
                          {R"(<RecordQueryList><EtRecordQuery/></RecordQueryList>)", 809}};
    for (const Case& c : cases) {
        std::unique_ptr<BaseDomain> body = decode(c.xml);
        // The cast goes to the common list base because the element type differs from case to
        // case, and the base can still report its number.
        auto* list = dynamic_cast<DomainContainer*>(body.get());
        ASSERT_NE(list, nullptr) << c.xml;
        EXPECT_EQ(list->getElementType(), c.elementType) << c.xml;
    }
}

// A slot written by one class is decoded as another, so both must use the same attribute names and
// meanings. Renaming an attribute in only one of them would lose its value on this path.
TEST(RecordBodies, ScheduleSlotCarriesOverIntoTheParameterRecord)
{
    EtScheduleTime slot;
    slot.setWeekDay(3);
    slot.setStartTime(3600);
    slot.setEndTime(7200);
    std::unique_ptr<BaseDomain> body = decode(written(slot));
    ASSERT_TRUE(body);
    // The static_cast below is not checked at run time, so the type number has to be confirmed
    // first, with an ASSERT that ends the test if it differs.
    ASSERT_EQ(body->getDomainType(), 414);
    auto* schedule = static_cast<ScheduleTime*>(body.get());
    EXPECT_EQ(schedule->getWeekDay(), 3);
    EXPECT_EQ(schedule->getStartTime(), 3600);
    EXPECT_EQ(schedule->getEndTime(), 7200);
}

// Inside the policy each slot is written as EtScheduleTime, although a slot written alone is named
// ScheduleTime. The weekdays 1 and 2 show that the order of the vector is kept.
TEST(RecordBodies, PolicyWritesScheduleEntriesInOrder)
{
    EtScheduleTime first;
    first.setWeekDay(1);
    EtScheduleTime second;
    second.setWeekDay(2);
    second.setEndTime(86400);
    EtRecordPolicy policy;
    policy.setScheduleRecordOpenFlag(true);
    policy.setScheduleReocrdType(2);
    policy.setScheduleTimeList({first, second});
    EXPECT_EQ(
        written(policy),
        canon(R"(<RecordPolicy ScheduleRecordOpenFlag="true" ScheduleReocrdType="2" ChannelId="0")"
              R"( StreamId="0" SaveDays="0" AudioOpenFlag="false" CycleWriteFlag="false" DiskGroupId="0">)"
              R"(<ScheduleTimeList><EtScheduleTime WeekDay="1" StartTime="0" EndTime="0"/>)"
              R"(<EtScheduleTime WeekDay="2" StartTime="0" EndTime="86400"/></ScheduleTimeList></RecordPolicy>)"));
}

// The schedule is replaced on each read, even when the element has no ScheduleTimeList child:
// three old slots become none. A single nested record behaves differently and is kept, as with
// RecordInfo in RecordOpen.
TEST(RecordBodies, PolicyScheduleIsAlwaysReplaced)
{
    EtRecordPolicy policy;
    policy.setScheduleTimeList(std::vector<EtScheduleTime>(3));
    // Flags accept "TRUE" in capitals as true, but "1" reads as false.
    ASSERT_TRUE(readWith(R"(<RecordPolicy AudioOpenFlag="TRUE" CycleWriteFlag="1"/>)", policy));
    EXPECT_TRUE(policy.getScheduleTimeList().empty());
    EXPECT_TRUE(policy.getAudioOpenFlag());
    EXPECT_FALSE(policy.getCycleWriteFlag());

    // The type attribute is matched by its exact spelling, ScheduleReocrdType. The spelling used
    // here is a different name, so the 5 is ignored and the member reads 0. Slots are accepted
    // under both item names.
    ASSERT_TRUE(readWith(R"(<RecordPolicy ScheduleRecordType="5"><ScheduleTimeList><ScheduleTime WeekDay="4"/>)"
                         R"(<EtScheduleTime WeekDay="5"/></ScheduleTimeList></RecordPolicy>)",
                         policy));
    EXPECT_EQ(policy.getScheduleReocrdType(), 0);
    ASSERT_EQ(policy.getScheduleTimeList().size(), 2u);
    EXPECT_EQ(policy.getScheduleTimeList()[0].getWeekDay(), 4);
    EXPECT_EQ(policy.getScheduleTimeList()[1].getWeekDay(), 5);
}

// The list holds RecordState parameter records, not Et records, so its items are written as
// RecordState, the same name as the outer element.
TEST(RecordBodies, RecordStateWritesParameterItems)
{
    EtRecordState state;
    state.setDeviceId("nvr");
    state.setRecordStateList(std::vector<RecordState>(3));
    // Depth 2 keeps the three items as bare names, so this test does not depend on the attributes
    // of RecordState.
    const std::string element = written(state, 2);
    EXPECT_EQ(element,
              canon(R"(<RecordState DeviceId="nvr"><RecordStateList><RecordState/><RecordState/><RecordState/>)"
                    R"(</RecordStateList></RecordState>)",
                    2));

    // One old item is put in first to show that a missing RecordStateList child empties the list.
    EtRecordState read;
    read.setRecordStateList(std::vector<RecordState>(1));
    ASSERT_TRUE(readWith(R"(<RecordState DeviceId="x"/>)", read));
    EXPECT_TRUE(read.getRecordStateList().empty());
}

// Mode is read from the attribute, while the nested record is touched only when its child element
// is present. A caller that reuses a record therefore still sees the old info with channel 6.
TEST(RecordBodies, RecordOpenKeepsInfoWithoutItsChild)
{
    RecordInfo info;
    info.setChannelId(6);
    EtRecordOpen open;
    open.setRecordInfo(info);
    ASSERT_TRUE(readWith(R"(<RecordOpen Mode="2"/>)", open));
    EXPECT_EQ(open.getMode(), 2);
    EXPECT_EQ(open.getRecordInfo().getChannelId(), 6);
}

// The low half 0x80000000 is the smallest signed 32-bit number and is written as -2147483648.
// Reading it and casting back to unsigned gives the same bits, and the high half 7 is not
// disturbed by the sign.
TEST(RecordBodies, FirstTimeStampHalvesKeepTheirBits)
{
    EtRecordSegmentFirstTimeStampResp stamp;
    stamp.setTimeStampLengthHigh32(7);
    stamp.setTimeStampLengthLow32(static_cast<int32_t>(0x80000000u));
    const std::string element = written(stamp);
    EXPECT_EQ(element, canon(R"(<RecordSegmentFirstTimeStampResp TimeStampLengthHigh32="7")"
                             R"( TimeStampLengthLow32="-2147483648"/>)"));
    EtRecordSegmentFirstTimeStampResp read;
    ASSERT_TRUE(readWith(element, read));
    EXPECT_EQ(read.getTimeStampLengthHigh32(), 7);
    EXPECT_EQ(static_cast<uint32_t>(read.getTimeStampLengthLow32()), 0x80000000u);
}
