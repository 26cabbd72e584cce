// The recorder's alarm actions: the common part first on every action, the mail
// recipients, the port and frequency kinds, and the type check of the common part.

#include "DomainXml/Alarm/RecorderAlarmActionXml.h"

#include "DomainXml/MapperTestKit.h"

#include <vector>

using namespace mapper_kit;

// Fixes the XML of the recorder's alarm actions, in which the attributes of the common part
// precede those of each kind. Default records are compared as whole text, then reads into prepared
// records show which values are kept, replaced or narrowed. Mail recipients have a rule of their
// own and are not simply emptied like other lists. The last tests pass records through writtenAny
// and readAny, where a mapper can refuse a record of another type, and write a whole list of PTZ
// actions.
TEST(RecorderAlarmActionXmlTest, DefaultRecordsPrintExactly)
{
    // New mail, recording, PTZ and output actions carry their kind (2, 4, 3, 1); a new
    // output action drives signal 1.
    EXPECT_EQ(flat(written<AlarmActionParamXml>(AlarmActionParam(), "AlarmActionParam")),
              R"(<AlarmActionParam ActionType="0" ActionID="0" ActionName="" />)");
    EXPECT_EQ(flat(written<SMTPActionParamXml>(SMTPActionParam(), "SMTPAction")),
              R"(<SMTPAction ActionType="2" ActionID="0" ActionName="" SMTPServerAddr="" SMTPServerPort="0")"
              R"( SMTPUserName="" SMTPPassword="" SenderEmailAddress="" AttachmentImageQuality="0")"
              R"( TransportMode="0"><RecipientEmailAddressList /></SMTPAction>)");
    EXPECT_EQ(flat(written<RecordActionParamXml>(RecordActionParam(), "RecordActionParam")),
              R"(<RecordActionParam ActionType="4" ActionID="0" ActionName="" PreRecordFlag="false")"
              R"( DelayRecordTime="0" />)");
    EXPECT_EQ(flat(written<PTZActionParamXml>(PTZActionParam(), "PTZActionParam")),
              R"(<PTZActionParam ActionType="3" ActionID="0" ActionName="" PTZActionType="0" PTZActionID="0")"
              R"( PTZChannelID="0" />)");
    EXPECT_EQ(flat(written<IOAlarmOutActionParamXml>(IOAlarmOutActionParam(), "IOAlarmOutActionParam")),
              R"(<IOAlarmOutActionParam ActionType="1" ActionID="0" ActionName="" AlarmOutSignal="1")"
              R"( AlarmOutMode="0" AlarmOutFrequency="0.000000" AlarmTime="0" />)");
    EXPECT_EQ(flat(written<AlarmActionIDXml>(AlarmActionID(), "AlarmActionID")), R"(<AlarmActionID Id="0" />)");
}

// The held recipients change only if the list element contains at least one child tagged
// RecipientEmailAddress. That child need not carry an address: its presence alone starts the
// replacement.
TEST(RecorderAlarmActionXmlTest, MailRecipientsAreReplacedOnlyByRecipientElements)
{
    struct Case {
        const char* list;  // what stands between the attributes and the end of the element
        std::vector<std::string> expected;
    };
    const std::vector<std::string> held = {"old@example.org"};
    // The last two rows show the replacement. One recipient without an address clears the list,
    // and of three recipients the middle one, having no address, is skipped, which leaves two in
    // document order.
    const Case cases[] = {
        {"", held},                                                        // no list element
        {"<RecipientEmailAddressList />", held},                           // no recipient
        {"<RecipientEmailAddressList><Other RecipientEmailAddress=\"x\" /></RecipientEmailAddressList>", held},
        {"<RecipientEmailAddressList><RecipientEmailAddress /></RecipientEmailAddressList>", {}},
        {"<RecipientEmailAddressList><RecipientEmailAddress RecipientEmailAddress=\"a@b\" /><RecipientEmailAddress />"
         "<RecipientEmailAddress RecipientEmailAddress=\"c@d\" /></RecipientEmailAddressList>",
         {"a@b", "c@d"}},
    };
    for (const Case& c : cases) {
        // A new action per case keeps one row's replacement from becoming the next row's held
        // list.
        SMTPActionParam action;
        action.setRecipientEmailAddressList(held);
        ASSERT_TRUE(read<SMTPActionParamXml>(std::string("<SMTPAction>") + c.list + "</SMTPAction>", action));
        EXPECT_EQ(action.getRecipientEmailAddressList(), c.expected) << c.list;
        // A new mail action starts with type 2, so the 0 shows that reading overwrites even the
        // kind when its attribute is missing, also in the rows where the recipients are kept.
        EXPECT_EQ(action.getActionType(), 0) << "a missing attribute reads as 0";
    }

    SMTPActionParam action;
    action.setRecipientEmailAddressList({"a@b", "c@d"});
    action.setSMTPPassword("secret");
    // Tag and attribute of a recipient share one name. The password is written in plain text like
    // the other attributes.
    EXPECT_EQ(flat(written<SMTPActionParamXml>(action, "SMTPAction")),
              R"(<SMTPAction ActionType="2" ActionID="0" ActionName="" SMTPServerAddr="" SMTPServerPort="0")"
              R"( SMTPUserName="" SMTPPassword="secret" SenderEmailAddress="" AttachmentImageQuality="0")"
              R"( TransportMode="0"><RecipientEmailAddressList>)"
              R"(<RecipientEmailAddress RecipientEmailAddress="a@b" />)"
              R"(<RecipientEmailAddress RecipientEmailAddress="c@d" /></RecipientEmailAddressList></SMTPAction>)");
}

TEST(RecorderAlarmActionXmlTest, PortKeepsSixteenBitsAndFrequencyTravelsWithSixDecimals)
{
    struct Case {
        const char* text;
        uint16_t port;
    };
    // Values outside the port's range wrap modulo 65536 instead of failing the read: 65536 gives
    // 0, 70000 gives 70000 - 65536 = 4464, and -1 gives 65535.
    for (const Case& c : {Case{"65536", 0}, Case{"70000", 4464}, Case{"-1", 65535}, Case{"25", 25}}) {
        SMTPActionParam action;
        ASSERT_TRUE(read<SMTPActionParamXml>(std::string("<A SMTPServerPort=\"") + c.text + "\" />", action));
        EXPECT_EQ(action.getSMTPServerPort(), c.port) << c.text;
    }
    SMTPActionParam wide;
    // The largest port must be written as a positive number; passing through a signed 16-bit type
    // would print -1.
    wide.setSMTPServerPort(65535);
    EXPECT_NE(flat(written<SMTPActionParamXml>(wide, "A")).find(R"(SMTPServerPort="65535")"), std::string::npos);

    IOAlarmOutActionParam out;
    // 1.5 has an exact binary form and fits in six decimals, so the value read back can be
    // compared for plain equality.
    out.setAlarmOutFrequency(1.5f);
    const std::string text = flat(written<IOAlarmOutActionParamXml>(out, "IOAlarmOutActionParam"));
    EXPECT_NE(text.find(R"(AlarmOutFrequency="1.500000")"), std::string::npos) << text;
    IOAlarmOutActionParam back;
    ASSERT_TRUE(read<IOAlarmOutActionParamXml>(text, back));
    EXPECT_EQ(back.getAlarmOutFrequency(), 1.5f);
    EXPECT_EQ(back.getActionType(), 1);
}

TEST(RecorderAlarmActionXmlTest, CommonPartRefusesTheActionsBuiltOnIt)
{
    SMTPActionParam mail;
    mail.setSMTPServerAddr("smtp");
    // The mail action goes to the mapper of the common part, which refuses it rather than writing
    // only the three attributes it knows.
    EXPECT_EQ(flat(writtenAny<AlarmActionParamXml>(mail, "A")), "(refused)");
    // Reading is refused in the same way and before anything is stored: the 9 does not reach
    // ActionID, and the server address set above is still there.
    EXPECT_FALSE(readAny<AlarmActionParamXml>(R"(<A ActionID="9" />)", mail));
    EXPECT_EQ(mail.getActionID(), 0);
    EXPECT_EQ(mail.getSMTPServerAddr(), "smtp");
    // The same record is accepted by its own mapper, so the refusal depends on the pairing of
    // mapper and record, not on the record's content.
    const std::string text = flat(writtenAny<SMTPActionParamXml>(mail, "A"));
    EXPECT_NE(text.find(R"(TransportMode="0")"), std::string::npos) << text;
    EXPECT_NE(text.find("<RecipientEmailAddressList />"), std::string::npos) << text;
}

TEST(RecorderAlarmActionXmlTest, ListOfPTZActionsWritesTheCommonPartFirst)
{
    DomainVectorContainer<PTZActionParam> list;
    // The two items differ in one value each, one from the common part and one from the PTZ part,
    // so the text shows that both parts are taken from the right item.
    list.elements.resize(2);
    list.elements[0].setActionID(7);
    list.elements[1].setPTZChannelID(3);
    EXPECT_EQ(flat(writtenAny<PTZActionParamXml>(list, "PTZActionParamList")),
              R"(<PTZActionParamList>)"
              R"(<PTZActionParam ActionType="3" ActionID="7" ActionName="" PTZActionType="0" PTZActionID="0")"
              R"( PTZChannelID="0" />)"
              R"(<PTZActionParam ActionType="3" ActionID="0" ActionName="" PTZActionType="0" PTZActionID="0")"
              R"( PTZChannelID="3" />)"
              R"(</PTZActionParamList>)");
}
