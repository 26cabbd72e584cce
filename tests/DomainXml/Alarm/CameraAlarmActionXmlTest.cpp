// The camera alarm actions: the common action part first, the PTZ command and its length
// kept apart, the overlay's display record, and the composite action's three children
// with their different reading rules.

#include "DomainXml/Alarm/CameraAlarmActionXml.h"

#include "DomainXml/MapperTestKit.h"

#include <vector>

using namespace mapper_kit;

// Covers the mappers of the camera alarm actions, from single output, recording, PTZ and overlay
// actions to the composite that nests mail, PTZ and output children. Written text is compared
// exactly, and reads go into records with preset values, because the rule for a missing part
// differs: attributes fall back to defaults, the overlay's display and the composite's mail action
// are kept, and the PTZ list is emptied.
TEST(CameraAlarmActionXmlTest, DefaultRecordsPrintExactly)
{
    // The three common action attributes come before the output's own ones; the recording action
    // below starts the same way.
    EXPECT_EQ(flat(written<AlarmOutActionXml>(AlarmOutAction(), "AlarmOutAction")),
              R"(<AlarmOutAction ActionType="0" ActionID="0" ActionName="" DeviceId="" AlarmOutId="0")"
              R"( AlarmOutFlag="0" EventTypeId="0" AlarmTime="0" />)");
    EXPECT_EQ(flat(written<AlarmRecordActionXml>(AlarmRecordAction(), "AlarmRecordAction")),
              R"(<AlarmRecordAction ActionType="0" ActionID="0" ActionName="" DeviceId="" CameraId="0")"
              R"( PreRecordTime="0" RecordTime="0" EventTypeId="0" EnableRecordAudio="false" />)");
    EXPECT_EQ(flat(written<AlarmPTZActionXml>(AlarmPTZAction(), "AlarmPTZAction")),
              R"(<AlarmPTZAction EventTypeId="0" DeviceId="" CameraId="0" ComId="0" PtzId="0" PtzOperationCmd="")"
              R"( PtzOperationCmdLen="0" Reserve="0" />)");
    EXPECT_EQ(flat(written<AlarmPTZActionExXml>(AlarmPTZActionEx(), "AlarmPTZActionEx")),
              R"(<AlarmPTZActionEx CameraId="0" PtzCmd="" />)");
    EXPECT_EQ(flat(written<AlarmOverlayActionXml>(AlarmOverlayAction(), "AlarmOverlayAction")),
              R"(<AlarmOverlayAction EventTypeId="0" DeviceId="" ChannelId="0"><OSDInfo AreaID="0" ArrowID="0")"
              R"( Type="0" EnableFlag="false" ShowMode="0" Info="" /></AlarmOverlayAction>)");
    // Both lists are written even when empty, after the mail action, so the element has the same
    // three children in the same order.
    EXPECT_EQ(flat(written<AlarmActionXml>(AlarmAction(), "AlarmAction")),
              R"(<AlarmAction DeviceId="" MajorType="0" MinorType="0" SourceId="">)"
              R"(<SendMailAction SendMailFlag="false" CameraId="0" SendPictureFlag="false" />)"
              R"(<AlarmPTZList /><AlarmOutList /></AlarmAction>)");
}

TEST(CameraAlarmActionXmlTest, FlagsAndCommandLengthTravelAsTheyStand)
{
    struct Case {
        const char* text;
        bool expected;
    };
    // Only the word true counts, in either case. The text "1" reads as false, so a flag written as
    // a number would be lost.
    for (const Case& c : {Case{"true", true}, Case{"TRUE", true}, Case{"false", false}, Case{"1", false},
                          Case{"", false}}) {
        AlarmRecordAction record;
        // Starts from the opposite value, so a reader that left the field untouched would fail.
        record.setEnableRecordAudio(!c.expected);
        ASSERT_TRUE(read<AlarmRecordActionXml>(std::string(R"(<R EnableRecordAudio=")") + c.text + "\" />", record));
        EXPECT_EQ(record.getEnableRecordAudio(), c.expected) << c.text;
    }

    // "GOTO 3" has 6 characters but the length is set to 99: getting 99 back shows that neither
    // writer nor reader derives it from the command.
    AlarmPTZAction ptz;
    ptz.setPtzOperationCmd("GOTO 3");
    ptz.setPtzOperationCmdLen(99);
    AlarmPTZAction back;
    ASSERT_TRUE(read<AlarmPTZActionXml>(flat(written<AlarmPTZActionXml>(ptz, "P")), back));
    EXPECT_EQ(back.getPtzOperationCmd(), "GOTO 3");
    EXPECT_EQ(back.getPtzOperationCmdLen(), 99);

    // The missing AlarmOutFlag resets the held 2 to 0, while the common part is read from the same
    // element.
    AlarmOutAction out;
    out.setAlarmOutFlag(2);
    ASSERT_TRUE(read<AlarmOutActionXml>(R"(<O ActionID="3" AlarmOutId="1" />)", out));
    EXPECT_EQ(out.getAlarmOutFlag(), 0);
    EXPECT_EQ(out.getActionID(), 3);
}

TEST(CameraAlarmActionXmlTest, OverlayKeepsItsDisplayWhenTheChildIsMissing)
{
    // The held text makes the two reads differ: without the child it survives, with the child it
    // does not.
    AlarmOverlayAction overlay;
    OSDInfo info;
    info.setInfo("ALARM");
    overlay.setOSDInfo(info);
    ASSERT_TRUE(read<AlarmOverlayActionXml>(R"(<O ChannelId="2" />)", overlay));
    EXPECT_EQ(overlay.getOSDInfo().getInfo(), "ALARM");
    // A present child replaces the whole display record, so the text it leaves out becomes empty
    // and is not merged from the old one.
    ASSERT_TRUE(read<AlarmOverlayActionXml>(R"(<O><OSDInfo Type="4" /></O>)", overlay));
    EXPECT_EQ(overlay.getOSDInfo().getInfo(), "");
    EXPECT_EQ(overlay.getOSDInfo().getType(), 4);
}

TEST(CameraAlarmActionXmlTest, CompositeActionReadsItsThreeChildrenByTheirOwnRules)
{
    // Base state for the cases below: mail camera 6, two PTZ entries and output 7. Each expected
    // value there is either one of these kept or the effect of the children read.
    AlarmAction held;
    SendMailAction mail;
    mail.setCameraId(6);
    held.setSendMailAction(mail);
    held.setAlarmPTZList(std::vector<AlarmPTZActionEx>(2));
    held.setAlarmOutList({7});

    struct Case {
        const char* children;
        int mailCamera;
        std::size_t ptzCount;
        std::vector<int32_t> outputs;
    };
    // Outputs are replaced only if the list has at least one AlarmOut child. A foreign tag keeps
    // 7, a lone AlarmOut without its attribute empties the list, and in the fourth case the middle
    // one is skipped, giving 3 and 5. PTZ entries count under whatever tag, so A, B and C make 3.
    const Case cases[] = {
        {"", 6, 0, {7}},  // mail and outputs kept, PTZ list emptied
        {"<AlarmOutList><Other AlarmOut=\"1\" /></AlarmOutList>", 6, 0, {7}},
        {"<AlarmOutList><AlarmOut /></AlarmOutList>", 6, 0, {}},
        {R"(<AlarmOutList><AlarmOut AlarmOut="3" /><AlarmOut /><AlarmOut AlarmOut="5" /></AlarmOutList>)", 6, 0, {3, 5}},
        {R"(<SendMailAction CameraId="2" /><AlarmPTZList><A PtzCmd="x" /><B /><C /></AlarmPTZList>)", 2, 3, {7}},
    };
    for (const Case& c : cases) {
        // Works on a copy, since a read changes the record and one case would otherwise feed the
        // next.
        AlarmAction action = held;
        ASSERT_TRUE(read<AlarmActionXml>(std::string("<A>") + c.children + "</A>", action)) << c.children;
        EXPECT_EQ(action.getSendMailAction().getCameraId(), c.mailCamera) << c.children;
        EXPECT_EQ(action.getAlarmPTZList().size(), c.ptzCount) << c.children;
        EXPECT_EQ(action.getAlarmOutList(), c.outputs) << c.children;
    }

    // Fills only the lists, so the mail child in the expected text shows that it is written with
    // defaults even when never set.
    AlarmAction action;
    AlarmPTZActionEx ptz;
    ptz.setCameraId(1);
    ptz.setPtzCmd("left");
    action.setAlarmPTZList({ptz});
    action.setAlarmOutList({3, 5});
    // An output number is written as an attribute with the same name as its element, which is the
    // form the fourth case above reads.
    EXPECT_EQ(flat(written<AlarmActionXml>(action, "AlarmAction")),
              R"(<AlarmAction DeviceId="" MajorType="0" MinorType="0" SourceId="">)"
              R"(<SendMailAction SendMailFlag="false" CameraId="0" SendPictureFlag="false" />)"
              R"(<AlarmPTZList><AlarmPTZActionEx CameraId="1" PtzCmd="left" /></AlarmPTZList>)"
              R"(<AlarmOutList><AlarmOut AlarmOut="3" /><AlarmOut AlarmOut="5" /></AlarmOutList></AlarmAction>)");
}
