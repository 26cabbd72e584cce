// The recorder's alarm events, linkage records, disk-alarm switches and the actions of an
// alarm action policy: each event's own list order, missing lists emptied and a missing
// source kept, the payload of the event items, and the attribute list of an action.

#include "DomainXml/Alarm/RecorderAlarmEventLinkageXml.h"

#include "DomainXml/MapperTestKit.h"

#include <vector>

using namespace mapper_kit;

// Describes the XML of the recorder's alarm events, the linkage records and the actions of a
// policy. Default texts fix the layout, which differs from event to event, and the other tests
// read into filled records to show what survives. A missing source or attribute list is kept and
// missing event lists are emptied, while active ids are replaced only when a matching child is
// present. The event items use the list form of the mapper, where a root holds one child per
// event. Each test builds its own records, so none depends on another.
TEST(RecorderAlarmEventLinkageXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(flat(written<AlarmLinkageParamXml>(AlarmLinkageParam(), "AlarmLinkageParam")),
              R"(<AlarmLinkageParam ActionType="0" ActionID="0" />)");
    EXPECT_EQ(flat(written<AlarmLinkagePolicyXml>(AlarmLinkagePolicy(), "AlarmLinkagePolicy")),
              R"(<AlarmLinkagePolicy PolicyID="0" SourceType="0" SourceID="0" MajorType="0" MinorType="0")"
              R"( ActionOwnerID="" ActionType="0" ActionID="0" />)");
    EXPECT_EQ(flat(written<SystemAlarmParamXml>(SystemAlarmParam(), "SystemAlarmParam")),
              R"(<SystemAlarmParam DiskFullAlarmEnableFlag="false" DiskIOErrorAlarmEnableFlag="false")"
              R"( DiskLostAlarmEnableFlag="false" />)");
    EXPECT_EQ(flat(written<NVRAlarmActionXml>(NVRAlarmAction(), "NVRAlarmAction")),
              R"(<NVRAlarmAction ActionType="0" EnableFlag="false"><ActiveIdList />)"
              R"(<NVRAlarmActionParamList AttributeSequenceName=""><AttributeSequence /></NVRAlarmActionParamList>)"
              R"(</NVRAlarmAction>)");
    // These attributes follow SourceType in all four event sources below. SourceType is left out
    // of the shared piece because it differs: 1, 3, 5 and 2.
    const char* const source = R"( SourceID="0" SourceName="" EnableFlag="false" AlarmInterval="0")";
    const char* const schedule = "<AlarmTime><ScheduleTimeList /></AlarmTime>";
    // Attributes special to a kind, here ValidLevel, come after the shared ones, while the
    // schedule stands inside the source as a child.
    EXPECT_EQ(flat(written<IOAlarmEventXml>(IOAlarmEvent(), "IOAlarmEvent")),
              std::string(R"(<IOAlarmEvent><IOAlarmInSourceParam SourceType="1")") + source + R"( ValidLevel="0">)" +
                  schedule +
                  "</IOAlarmInSourceParam><AlarmLinkageParamList /><PTZActionParamList /><AlarmOutActionList />"
                  "<RecordActionParamList /></IOAlarmEvent>");
    // The disk event puts the outputs before the PTZ actions, the reverse of the input event
    // above. Attribute names are compared letter by letter, so DiskErrorlAlarmEnableFlag has to
    // stay as spelled here.
    EXPECT_EQ(flat(written<DiskAlarmEventXml>(DiskAlarmEvent(), "DiskAlarmEvent")),
              std::string(R"(<DiskAlarmEvent><DiskAlarmSourceParam SourceType="3")") + source +
                  R"( DiskFullAlarmEnableFlag="false" AlarmThreshold="0" DiskErrorlAlarmEnableFlag="false")"
                  R"( NoDiskAlarmEnableFlag="false">)" +
                  schedule + "</DiskAlarmSourceParam><AlarmLinkageParamList /><AlarmOutActionList />"
                  "<PTZActionParamList /></DiskAlarmEvent>");
    EXPECT_EQ(flat(written<NetworkAlarmEventXml>(NetworkAlarmEvent(), "NetworkAlarmEvent")),
              std::string(R"(<NetworkAlarmEvent><NetworkAlarmSourceParam SourceType="5")") + source + ">" + schedule +
                  "</NetworkAlarmSourceParam><AlarmLinkageParamList /><PTZActionParamList /></NetworkAlarmEvent>");
    // The motion source has a second child after the schedule, the detection parameters in their
    // grid form, and the lists follow in the same order as for the input event.
    EXPECT_EQ(flat(written<MotionDetectEventXml>(MotionDetectEvent(), "MotionDetectEvent")),
              std::string(R"(<MotionDetectEvent><MotionDetectSourceParam SourceType="2")") + source + ">" + schedule +
                  R"(<MotionDetectionParam CheckBlockNum="0" Sensitivity="0">)"
                  R"(<DetectionArea WidthCellNumber="0" HighCellNumber="0" DataLength="0" /></MotionDetectionParam>)"
                  "</MotionDetectSourceParam><AlarmLinkageParamList /><PTZActionParamList /><AlarmOutActionList />"
                  "<RecordActionParamList /></MotionDetectEvent>");
}

TEST(RecorderAlarmEventLinkageXmlTest, ElementWithoutChildrenKeepsTheSourceAndEmptiesTheLists)
{
    IOAlarmEvent event;
    IOAlarmInSourceParam source;
    // Source id 4 marks the held source; a source made anew by the read would not carry it.
    source.setSourceID(4);
    event.setIOAlarmInSourceParam(source);
    event.setAlarmLinkageParamList(std::vector<AlarmLinkageParam>(2));
    event.setPTZActionParamList(std::vector<PTZActionParam>(1));
    event.setAlarmOutActionList(std::vector<AlarmOutAction>(1));
    event.setRecordActionParamList(std::vector<RecordActionParam>(1));
    // The event has lists of its own, which a read without children empties, and a source, which
    // it leaves alone. All four lists are filled beforehand, so none passes just by having been
    // empty.
    ASSERT_TRUE(read<IOAlarmEventXml>("<IOAlarmEvent />", event));
    EXPECT_EQ(event.getIOAlarmInSourceParam().getSourceID(), 4);
    EXPECT_TRUE(event.getAlarmLinkageParamList().empty());
    EXPECT_TRUE(event.getPTZActionParamList().empty());
    EXPECT_TRUE(event.getAlarmOutActionList().empty());
    EXPECT_TRUE(event.getRecordActionParamList().empty());
}

TEST(RecorderAlarmEventLinkageXmlTest, ChildrenAreFoundByTagInAnyOrderAndOnlyTheFirstCounts)
{
    // The disk event has no recording list, the network event neither outputs nor
    // recordings: those children are passed over.
    DiskAlarmEvent disk;
    // The children stand in another order than the writer uses. The first output list has one item
    // with id 5 and the second has two items, so the size of 1 checked below shows that the second
    // was ignored.
    ASSERT_TRUE(read<DiskAlarmEventXml>(
        R"(<E><PTZActionParamList><P PTZActionID="1" /><P PTZActionID="2" /></PTZActionParamList>)"
        R"(<RecordActionParamList><R /></RecordActionParamList>)"
        R"(<AlarmOutActionList><O AlarmOutId="5" /></AlarmOutActionList>)"
        R"(<AlarmOutActionList><O /><O /></AlarmOutActionList>)"
        R"(<DiskAlarmSourceParam AlarmThreshold="90" /></E>)",
        disk));
    ASSERT_EQ(disk.getPTZActionParamList().size(), 2u);
    EXPECT_EQ(disk.getPTZActionParamList()[1].getPTZActionID(), 2);
    ASSERT_EQ(disk.getAlarmOutActionList().size(), 1u);
    EXPECT_EQ(disk.getAlarmOutActionList()[0].getAlarmOutId(), 5);
    EXPECT_EQ(disk.getDiskAlarmSourceParam().getAlarmThreshold(), 90);
    // A new disk source prints type 3, but this source element was present without SourceType, so
    // the attribute rule applies and gives 0.
    EXPECT_EQ(disk.getDiskAlarmSourceParam().getSourceType(), 0) << "read from the element, missing: 0";

    NetworkAlarmEvent network;
    ASSERT_TRUE(read<NetworkAlarmEventXml>(
        R"(<E><AlarmOutActionList><O /></AlarmOutActionList><AlarmLinkageParamList><L ActionID="8" />)"
        R"(</AlarmLinkageParamList></E>)",
        network));
    ASSERT_EQ(network.getAlarmLinkageParamList().size(), 1u);
    EXPECT_EQ(network.getAlarmLinkageParamList()[0].getActionID(), 8);
    // The output list read above was not stored anywhere, and the network event's text has no
    // element for it either.
    EXPECT_EQ(flat(written<NetworkAlarmEventXml>(network, "E")).find("AlarmOutActionList"), std::string::npos);
}

// An event item is carried by the mapper's list form: the caller supplies the root, and the mapper
// adds or reads one child per event.
TEST(RecorderAlarmEventLinkageXmlTest, EventItemPayloadHoldsOneElementPerEvent)
{
    // Export of the item: the list writer on a root named after the item.
    std::vector<IOAlarmEvent> events(2);
    IOAlarmInSourceParam second;
    second.setSourceID(2);
    events[1].setIOAlarmInSourceParam(second);
    // The name is qualified because mapper_kit is also opened with a using directive, and it has
    // to be the test kit's helper that makes the root. The list writer only fills this node and
    // does not rename it.
    NodePtr root = mapper_kit::node("IOAlarmEvent");
    ASSERT_TRUE(IOAlarmEventXml().createDomainXmlNode(events, root));
    std::vector<NodePtr> children;
    ASSERT_TRUE(root->getChildNodes(children));
    // Two events give two children, although one of them holds nothing but defaults: an event is
    // never left out for being empty.
    ASSERT_EQ(children.size(), 2u);
    for (const NodePtr& child : children) {
        std::string name;
        child->getName(name);
        EXPECT_EQ(name, "IOAlarmEvent");
    }

    // Import: every child of the root is one event, whatever its tag.
    std::vector<IOAlarmEvent> readBack;
    // The texts use Anything, A and B as tags to prove that names are not looked at on this level.
    // Inside an event they are: the source must be called IOAlarmInSourceParam to be found.
    ASSERT_TRUE(IOAlarmEventXml().parseDomainXmlNode(
        parse(R"(<Anything><A><IOAlarmInSourceParam SourceID="6" /></A><B /></Anything>)"), readBack));
    ASSERT_EQ(readBack.size(), 2u);
    EXPECT_EQ(readBack[0].getIOAlarmInSourceParam().getSourceID(), 6);
    // The second child is empty, so its event keeps the source it was created with, whose type is
    // 1. Had the source element been there without the attribute, the missing-attribute rule would
    // apply instead.
    EXPECT_EQ(readBack[1].getIOAlarmInSourceParam().getSourceType(), 1) << "a new event's source";
}

// Active ids follow the same rule as the mail recipients: a missing or empty list element is not a
// request to clear them, and only a child with the right tag starts a replacement.
TEST(RecorderAlarmEventLinkageXmlTest, ActiveIdentifiersAreReplacedOnlyByActiveIdElements)
{
    struct Case {
        const char* children;
        std::vector<int32_t> expected;
    };
    const std::vector<int32_t> held = {9};
    // The third row has a usable number under the wrong tag, so 9 stays. The fourth has the right
    // tag without a number, which clears the list. In the fifth the numberless child is skipped,
    // not stored as 0, and -1 passes as an ordinary id.
    const Case cases[] = {
        {"", held},
        {"<ActiveIdList />", held},
        {R"(<ActiveIdList><Other ActiveId="3" /></ActiveIdList>)", held},
        {"<ActiveIdList><ActiveId /></ActiveIdList>", {}},
        {R"(<ActiveIdList><ActiveId ActiveId="3" /><ActiveId /><ActiveId ActiveId="-1" /></ActiveIdList>)", {3, -1}},
    };
    for (const Case& c : cases) {
        // The held id 9 is set again for each row, because a row that replaces the list would
        // otherwise change the starting point of the next.
        NVRAlarmAction action;
        action.setActiveIdList(held);
        ASSERT_TRUE(read<NVRAlarmActionXml>(std::string("<A>") + c.children + "</A>", action));
        EXPECT_EQ(action.getActiveIdList(), c.expected) << c.children;
    }
    NVRAlarmAction action;
    action.setActiveIdList({1, 2});
    // Each id becomes its own element, with tag and attribute both called ActiveId, in the order
    // held by the list.
    EXPECT_NE(flat(written<NVRAlarmActionXml>(action, "A")).find(
                  R"(<ActiveIdList><ActiveId ActiveId="1" /><ActiveId ActiveId="2" /></ActiveIdList>)"),
              std::string::npos);
}

TEST(RecorderAlarmEventLinkageXmlTest, AttributeListOfAnActionKeepsTheFirstOfEachName)
{
    NVRAlarmAction action;
    VLAttributeList attributes;
    attributes.setAttributeSequenceName("A");
    // The pairs are given as b, a but expected in the text as a, b: the written order is that of
    // the names, not of insertion.
    attributes.setAttributeSequence({{"b", "2"}, {"a", "1"}});
    action.setNVRAlarmActionParamList(attributes);
    EXPECT_NE(flat(written<NVRAlarmActionXml>(action, "N")).find(
                  R"(<NVRAlarmActionParamList AttributeSequenceName="A"><AttributeSequence>)"
                  R"(<Attribute AttributeName="a" AttributeValue="1" />)"
                  R"(<Attribute AttributeName="b" AttributeValue="2" /></AttributeSequence>)"),
              std::string::npos);

    struct Case {
        const char* list;
        const char* name;
        DomainTextMap expected;
    };
    const DomainTextMap held = {{"k", "v"}};
    // The last row works through the pair rules. The first x gives 1 and the later x with 3 is
    // ignored, y is accepted although its tag is Other, and z without a value and the value 4
    // without a name are both left out. So two pairs remain of five children.
    const Case cases[] = {
        {"", "A", held},  // no attribute list at all: the record's is kept whole
        {"<NVRAlarmActionParamList />", "", {}},  // read into a fresh list, which replaces the held one
        {R"(<NVRAlarmActionParamList AttributeSequenceName="S"><AttributeSequence /></NVRAlarmActionParamList>)", "S",
         {}},
        {R"(<NVRAlarmActionParamList><AttributeSequence><Attribute AttributeName="x" AttributeValue="1" />)"
         R"(<Other AttributeName="y" AttributeValue="2" /><Attribute AttributeName="x" AttributeValue="3" />)"
         R"(<Attribute AttributeName="z" /><Attribute AttributeValue="4" /></AttributeSequence>)"
         R"(</NVRAlarmActionParamList>)",
         "",
         {{"x", "1"}, {"y", "2"}}},
    };
    // The record starts as name A with the pair k, v. Name and pairs are checked together, since
    // the attribute list is either kept whole or replaced whole, and an old name with new pairs
    // would be wrong.
    for (const Case& c : cases) {
        NVRAlarmAction readBack;
        VLAttributeList before;
        before.setAttributeSequenceName("A");
        before.setAttributeSequence(held);
        readBack.setNVRAlarmActionParamList(before);
        ASSERT_TRUE(read<NVRAlarmActionXml>(std::string("<N>") + c.list + "</N>", readBack));
        EXPECT_EQ(readBack.getNVRAlarmActionParamList().getAttributeSequenceName(), c.name) << c.list;
        EXPECT_EQ(readBack.getNVRAlarmActionParamList().getAttributeSequence(), c.expected) << c.list;
    }
}

TEST(RecorderAlarmEventLinkageXmlTest, ElementsWithoutAttributesReadAsZeros)
{
    SystemAlarmParam system;
    system.setDiskFullAlarmEnableFlag(true);
    system.setDiskLostAlarmEnableFlag(true);
    // Flags follow the same rule as numbers: a missing one reads as false. The two set above must
    // change, while the middle one was false from the start.
    ASSERT_TRUE(read<SystemAlarmParamXml>("<S />", system));
    EXPECT_FALSE(system.getDiskFullAlarmEnableFlag());
    EXPECT_FALSE(system.getDiskIOErrorAlarmEnableFlag());
    EXPECT_FALSE(system.getDiskLostAlarmEnableFlag());

    AlarmLinkagePolicy policy;
    policy.setPolicyID(3);
    policy.setActionOwnerID("owner");
    ASSERT_TRUE(read<AlarmLinkagePolicyXml>("<P />", policy));
    // The comparison under a common tag covers every attribute of the policy, including the held
    // id 3 and the owner text, which must become empty.
    EXPECT_EQ(flat(written<AlarmLinkagePolicyXml>(policy, "P")), flat(written<AlarmLinkagePolicyXml>(AlarmLinkagePolicy(), "P")));
}
