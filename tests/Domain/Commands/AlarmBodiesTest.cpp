// Alarm bodies.

#include "Domain/Commands/AlarmBodies.h"
#include "Domain/Commands/BodyTestKit.h"

using namespace bodytest;

// AlarmLogCollect is compared to depth 1, so its AlarmInfoExQueryParam child counts only as a bare
// tag and the attributes of that nested record are not pinned here. The other rows compare the
// whole tree.
BODY_SHAPE_TESTS(
    AlarmBodies,
    shape<EtAlarmInfoExRecordSet>(814, "AlarmInfoExRecordSet",
                                  R"(<AlarmInfoExRecordSet AlarmSourceId="0" MajorType="0" MinorType="0")"
                                  R"( AlarmBeginTime="0" AlarmEndTime="0" Description=""/>)"),
    shape<EtAlarmLogCollect>(1054, "AlarmLogCollect",
                             R"(<AlarmLogCollect AlarmLogPath=""><AlarmInfoExQueryParam/></AlarmLogCollect>)", 1),
    shape<EtAlarmOut>(1055, "AlarmOut", R"(<AlarmOut AlarmDeviceType="0" AlarmOutId="0" AlarmOutFlag="0"/>)"),
    shape<EtAlarmResp>(1056, "AlarmResp", R"(<AlarmResp SequenceId="0" IP="" Port="0"/>)"),
    shape<EtAlarmStop>(1057, "AlarmStop", R"(<AlarmStop AlarmType="0" AlarmSourceId="0"/>)"),
    shape<EtAlarmOutId>(1106, "AlarmOutId", R"(<AlarmOutId AlarmOutId="0"/>)"));

// The element name alone selects the body with type number 1106. The number inside is read only
// from the AlarmOutId attribute: an Id attribute is ignored and leaves 0.
TEST(AlarmBodies, AlarmOutIdNameDecodesIntoTheCommandBody)
{
    struct Case {
        const char* xml;
        int32_t expected;
    };
    const Case cases[] = {{R"(<AlarmOutId AlarmOutId="3"/>)", 3}, {R"(<AlarmOutId Id="3"/>)", 0}};
    for (const Case& c : cases) {
        std::unique_ptr<BaseDomain> body = decode(c.xml);
        ASSERT_TRUE(body) << c.xml;
        ASSERT_EQ(body->getDomainType(), 1106) << c.xml;
        EXPECT_EQ(static_cast<EtAlarmOutId*>(body.get())->getAlarmOutId(), c.expected) << c.xml;
    }

    // List items are taken whatever their tag is, so both Out and X become elements, in document
    // order.
    std::unique_ptr<BaseDomain> list =
        decode(R"(<AlarmOutIdList><Out AlarmOutId="1"/><X AlarmOutId="2"/></AlarmOutIdList>)");
    // A failed decode gives a null list, and dynamic_cast of null is null, so the assertion below
    // catches that case as well as a wrong element type.
    auto* outs = dynamic_cast<DomainVectorContainer<EtAlarmOutId>*>(list.get());
    ASSERT_NE(outs, nullptr);
    ASSERT_EQ(outs->elements.size(), 2u);
    EXPECT_EQ(outs->elements[1].getAlarmOutId(), 2);
}

TEST(AlarmBodies, PortIsSixteenBitsUnsigned)
{
    struct Case {
        const char* text;
        uint16_t expected;
    };
    // Port text is reduced modulo 65536 instead of being refused: 65536 becomes 0 and -1 becomes
    // 65535, while 65535 is the largest value kept as it is.
    const Case cases[] = {{"65536", 0}, {"-1", 65535}, {"65535", 65535}};
    for (const Case& c : cases) {
        EtAlarmResp response;
        ASSERT_TRUE(readWith(std::string("<AlarmResp Port=\"") + c.text + "\"/>", response));
        EXPECT_EQ(response.getPort(), c.expected) << c.text;
    }
    EtAlarmResp response;
    response.setSequenceId(4);
    response.setIP("127.0.0.1");
    response.setPort(65535);
    EXPECT_EQ(written(response), canon(R"(<AlarmResp SequenceId="4" IP="127.0.0.1" Port="65535"/>)"));
}

// Attributes and children behave differently when absent. The missing AlarmLogPath attribute
// overwrites "/old" with an empty string, but the missing query child leaves the nested record
// alone, so SourceId stays 12.
TEST(AlarmBodies, LogCollectKeepsQueryWhenItsChildIsMissing)
{
    AlarmInfoExQueryParam query;
    query.setSourceId(12);
    EtAlarmLogCollect collect;
    collect.setAlarmInfoExQueryParam(query);
    collect.setAlarmLogPath("/old");
    ASSERT_TRUE(readWith(R"(<AlarmLogCollect/>)", collect));
    EXPECT_EQ(collect.getAlarmLogPath(), "");
    EXPECT_EQ(collect.getAlarmInfoExQueryParam().getSourceId(), 12);

    // With a newly made record there is nothing to keep, so the absent child leaves the default
    // SourceId 0.
    EtAlarmLogCollect fresh;
    ASSERT_TRUE(readWith(R"(<AlarmLogCollect AlarmLogPath="/a"/>)", fresh));
    EXPECT_EQ(fresh.getAlarmInfoExQueryParam().getSourceId(), 0);
    EXPECT_EQ(fresh.getAlarmLogPath(), "/a");
}

// Default values are written out, not dropped: the unset Description still appears as an empty
// attribute, and the unset numbers as 0.
TEST(AlarmBodies, EmptyDescriptionIsStillWritten)
{
    EtAlarmInfoExRecordSet record;
    record.setAlarmSourceId(1);
    record.setAlarmBeginTime(100);
    EXPECT_EQ(written(record), canon(R"(<AlarmInfoExRecordSet AlarmSourceId="1" MajorType="0" MinorType="0")"
                                     R"( AlarmBeginTime="100" AlarmEndTime="0" Description=""/>)"));
}
