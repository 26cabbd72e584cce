// The alarm interval, alarm centre, alarm recording policy and mail action: the centre's
// unsigned 16-bit port, and the policy's alarm events emptied when missing.

#include "DomainXml/Alarm/AlarmServiceRecordPolicyMailXml.h"

#include "DomainXml/MapperTestKit.h"

#include <vector>

using namespace mapper_kit;

// Checks the mappers for the alarm interval, alarm centre, recording policy and mail action. Exact
// text fixes what default records write, and reads into records with preset values show that
// missing attributes fall back to defaults and a missing event list is emptied. The port cases
// also fix how numbers outside 16 bits wrap.
TEST(AlarmServiceRecordPolicyMailXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(flat(written<AlarmParamXml>(AlarmParam(), "AlarmParam")), R"(<AlarmParam AlarmInterval="0" />)");
    EXPECT_EQ(flat(written<AlarmServiceParamXml>(AlarmServiceParam(), "AlarmServiceParam")),
              R"(<AlarmServiceParam AlarmCenterEnableFlag="false" AlarmCenterServerIP="" AlarmCenterServerPort="0")"
              R"( IPProtoVer="0" />)");
    EXPECT_EQ(flat(written<AlarmRecordPolicyXml>(AlarmRecordPolicy(), "AlarmRecordPolicy")),
              R"(<AlarmRecordPolicy PreTime="0" DelayTime="0" Locked="false" Opened="false"><AlarmEventList />)"
              R"(</AlarmRecordPolicy>)");
    EXPECT_EQ(flat(written<SendMailActionXml>(SendMailAction(), "SendMailAction")),
              R"(<SendMailAction SendMailFlag="false" CameraId="0" SendPictureFlag="false" />)");
}

TEST(AlarmServiceRecordPolicyMailXmlTest, CentrePortIsUnsignedSixteenBits)
{
    // Pairs the attribute text with the port expected after narrowing to 16 bits.
    struct Case {
        const char* text;
        uint16_t port;
    };
    // Out-of-range numbers wrap modulo 65536 instead of failing the read: 70000 - 65536 = 4464,
    // and -1 becomes 65535. Text without digits gives 0.
    for (const Case& c : {Case{"70000", 4464}, Case{"-1", 65535}, Case{"8080", 8080}, Case{"x", 0}}) {
        AlarmServiceParam service;
        // Preset so that the checks below prove the absent address and flag are reset, whatever
        // the port text was.
        service.setAlarmCenterServerIP("10.0.0.1");
        service.setAlarmCenterEnableFlag(true);
        ASSERT_TRUE(read<AlarmServiceParamXml>(std::string(R"(<S AlarmCenterServerPort=")") + c.text + "\" />",
                                                   service));
        EXPECT_EQ(service.getAlarmCenterServerPort(), c.port) << c.text;
        EXPECT_EQ(service.getAlarmCenterServerIP(), "") << c.text;
        EXPECT_FALSE(service.getAlarmCenterEnableFlag()) << c.text;
    }
    // The largest port must be written as 65535; a signed 16-bit conversion on the way out would
    // print -1.
    AlarmServiceParam service;
    service.setAlarmCenterServerPort(65535);
    EXPECT_NE(flat(written<AlarmServiceParamXml>(service, "S")).find(R"(AlarmCenterServerPort="65535")"), std::string::npos);
}

TEST(AlarmServiceRecordPolicyMailXmlTest, PolicyEventsAndMailFlags)
{
    // Two events are held beforehand, so the empty list after the read comes from the missing
    // element.
    AlarmRecordPolicy policy;
    policy.setAlarmEventList(std::vector<AlarmEvent>(2));
    ASSERT_TRUE(read<AlarmRecordPolicyXml>(R"(<P PreTime="5" Locked="true" />)", policy));
    EXPECT_EQ(policy.getPreTime(), 5);
    EXPECT_TRUE(policy.getLocked());
    EXPECT_TRUE(policy.getAlarmEventList().empty());
    ASSERT_TRUE(read<AlarmRecordPolicyXml>(
        R"(<P><AlarmEventList><AlarmEvent AlarmType="1" AlarmId="2" /><X AlarmId="3" /></AlarmEventList></P>)", policy));
    // The child tagged X is taken as an event too, so the list length follows the number of
    // children and not their names.
    ASSERT_EQ(policy.getAlarmEventList().size(), 2u);
    EXPECT_EQ(policy.getAlarmEventList()[1].getAlarmId(), 3);

    // All three fields start away from their defaults; comparing the printed text with that of a
    // new record then checks them together.
    SendMailAction mail;
    mail.setSendMailFlag(true);
    mail.setCameraId(4);
    mail.setSendPictureFlag(true);
    ASSERT_TRUE(read<SendMailActionXml>("<M />", mail));
    EXPECT_EQ(flat(written<SendMailActionXml>(mail, "M")), flat(written<SendMailActionXml>(SendMailAction(), "M")));
}
