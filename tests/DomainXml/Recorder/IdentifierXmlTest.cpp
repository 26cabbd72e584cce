// Records that carry one number.

#include "Domain/Commands/AlarmBodies.h"
#include "DomainXml/Recorder/IdentifierXml.h"
#include "DomainXml/Records/AlarmParamsXml.h"
#include "DomainXml/MapperTestKit.h"
#include "MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

// These mappers differ in little but the name of their number, so the printed text is the main
// guard against a mix-up. Most use Id, while MonitorID repeats its own element name as the
// attribute. The -1 shows that negative numbers keep their sign.
TEST(IdentifierXmlTest, NumbersPrintUnderTheirAttribute)
{
    StreamId stream;
    stream.setId(-1);
    EXPECT_EQ(written<StreamIdXml>(stream, "StreamId"), "<StreamId Id=\"-1\" />\n");
    DiskId disk;
    disk.setId(3);
    EXPECT_EQ(written<DiskIdXml>(disk, "DiskId"), "<DiskId Id=\"3\" />\n");
    MonitorID monitor;
    monitor.setMonitorID(2);
    EXPECT_EQ(written<MonitorIDXml>(monitor, "MonitorID"), "<MonitorID MonitorID=\"2\" />\n");
    EXPECT_EQ(written<GroupIdXml>(GroupId(), "GroupId"), "<GroupId Id=\"0\" />\n");
    EXPECT_EQ(written<BeginIndexXml>(BeginIndex(), "BeginIndex"), "<BeginIndex Id=\"0\" />\n");
    EXPECT_EQ(written<EndIndexXml>(EndIndex(), "EndIndex"), "<EndIndex Id=\"0\" />\n");
    EXPECT_EQ(written<StartIndexXml>(StartIndex(), "StartIndex"), "<StartIndex Id=\"0\" />\n");
    EXPECT_EQ(written<AlarmOutIdXml>(AlarmOutId(), "AlarmOutId"), "<AlarmOutId Id=\"0\" />\n");
}

// Absence and bad content are different things: a missing Id gives a line for the group but not
// for a stream or a monitor, and the result is 0 with a successful read in each case.
TEST(IdentifierXmlTest, OnlyTheGroupReportsAMissingNumber)
{
    struct Case {
        const char* text;
        int expected;
        const char* line;
    };
    // Digits at the start are enough, so "12abc" gives 12, while "abc" has none and gives 0. Both
    // have the attribute, so neither is reported.
    const Case cases[] = {
        {"<GroupId />", 0, "getProperty get Id failed \n"},
        {"<GroupId Id=\"abc\" />", 0, ""},
        {"<GroupId Id=\"12abc\" />", 12, ""},
    };
    for (const Case& c : cases) {
        GroupId group;
        // 7 is not among the expected results, so a number left unchanged can't pass for one that
        // was read.
        group.setId(7);
        mapper_kit::MapperLines lines;
        ASSERT_TRUE(read<GroupIdXml>(c.text, group));
        EXPECT_EQ(group.getId(), c.expected) << c.text;
        EXPECT_EQ(lines.take(), c.line) << c.text;
    }

    // One capture spans both reads below, and the single check at the end requires silence from
    // the two together.
    mapper_kit::MapperLines lines;
    StreamId stream;
    stream.setId(4);
    ASSERT_TRUE(read<StreamIdXml>("<StreamId />", stream));
    EXPECT_EQ(stream.getId(), 0);
    MonitorID monitor;
    monitor.setMonitorID(4);
    // The Id of 2 is not this record's attribute. The result must be 0, neither 2 nor the earlier
    // 4.
    ASSERT_TRUE(read<MonitorIDXml>("<MonitorID Id=\"2\" />", monitor));
    EXPECT_EQ(monitor.getMonitorID(), 0);
    EXPECT_EQ(lines.take(), "");
}

// Compares the two list forms. A container passed as a base record has its content replaced, while
// a plain vector is added to.
TEST(IdentifierXmlTest, ListRecords)
{
    // Four disks beforehand and two in the element: a size of 2 rules out appending, which would
    // give 6. The second child counts although its tag is Disk.
    DomainVectorContainer<DiskId> disks(std::vector<DiskId>(4));
    ASSERT_TRUE(DiskIdXml().parseDomainXmlNode(
        mapper_kit::parse("<DiskIdList><DiskId Id=\"1\" /><Disk Id=\"2\" /></DiskIdList>"), static_cast<BaseDomain&>(disks)));
    ASSERT_EQ(disks.elements.size(), 2u);
    EXPECT_EQ(disks.elements[1].getId(), 2);
    // An element without children is a valid, empty list; it clears the two disks and doesn't
    // fail.
    ASSERT_TRUE(DiskIdXml().parseDomainXmlNode(mapper_kit::parse("<DiskIdList />"), static_cast<BaseDomain&>(disks)));
    EXPECT_TRUE(disks.elements.empty());

    DomainVectorContainer<BeginIndex> indexes(std::vector<BeginIndex>(3));
    for (int i = 0; i < 3; ++i)
        indexes.elements[static_cast<std::size_t>(i)].setId(i + 1);
    NodePtr node = mapper_kit::node("BeginIndexList");
    ASSERT_TRUE(BeginIndexXml().createDomainXmlNode(static_cast<const BaseDomain&>(indexes), node));
    EXPECT_EQ(mapper_kit::print(node),
              "<BeginIndexList>\n\t<BeginIndex Id=\"1\" />\n\t<BeginIndex Id=\"2\" />\n\t<BeginIndex Id=\"3\" />\n"
              "</BeginIndexList>\n");

    // One entry is already there and one is read, so the new number is at index 1. Neither L nor S
    // is a name of this record, so tags play no part.
    std::vector<StartIndex> starts(1);
    ASSERT_TRUE(StartIndexXml().parseDomainXmlNode(mapper_kit::parse("<L><S Id=\"9\" /></L>"), starts));
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].getId(), 9);
}

TEST(IdentifierXmlTest, AlarmOutputNumberIsNotTheCommandBody)
{
    // The factory makes the command body for "AlarmOutId"; this mapper serves the record
    // that callers make themselves, and refuses the body.
    EtAlarmOutId body;
    NodePtr node = mapper_kit::node("AlarmOutId");
    // The cast to the base type leaves the mapper to detect the foreign record itself, when
    // writing here and when reading below.
    EXPECT_FALSE(AlarmOutIdXml().createDomainXmlNode(static_cast<const BaseDomain&>(body), node));
    EXPECT_FALSE(AlarmOutIdXml().parseDomainXmlNode(mapper_kit::parse("<AlarmOutId Id=\"1\" />"),
                                                    static_cast<BaseDomain&>(body)));
    std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(5079));
    ASSERT_TRUE(mapper != nullptr);
    DomainVectorContainer<AlarmOutId> outputs(std::vector<AlarmOutId>(2));
    // Reuses the node of the refused write. The text expected below has just the two outputs and
    // no attribute on the root, so the refusal must have left the node empty.
    ASSERT_TRUE(mapper->createDomainXmlNode(outputs, node));
    EXPECT_EQ(mapper_kit::print(node), "<AlarmOutId>\n\t<AlarmOutId Id=\"0\" />\n\t<AlarmOutId Id=\"0\" />\n</AlarmOutId>\n");
}

// AlarmOutId is not in this table; its number 5079 is used directly in the test above and in the
// round trip below.
TEST(IdentifierXmlTest, RegisteredUnderTheirNumbers)
{
    expectRegisteredClasses({
        {5084, "StreamId", "StreamIdList", "StreamId"},
        {5080, "DiskId", "DiskIdList", "DiskId"},
        {5095, "GroupId", "GroupIdList", "GroupId"},
        {5048, "MonitorID", "MonitorIDList", "MonitorID"},
        {5083, "BeginIndex", "BeginIndexList", "BeginIndex"},
        {5075, "EndIndex", "EndIndexList", "EndIndex"},
        {5074, "StartIndex", "StartIndexList", "StartIndex"},
    });
}

// Two calls are needed, because the family's registration function doesn't cover 5079, which is
// therefore run by its number.
TEST(IdentifierXmlTest, RoundTrip)
{
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerIdentifierXml));
    // AlarmOutId: an identifier of the same shape, registered by registerParameterRecordDomains.
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripType(5079));
}
