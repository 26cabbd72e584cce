// Disk settings, reports, summaries and abilities, and the storage initialisation.

#include "DomainXml/Recorder/DiskStorageXml.h"
#include "DomainXml/MapperTestKit.h"
#include "MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

// Most values of a new record are zero, false or empty, but a new DiskParam has file system format
// 8. Lists print as empty children in a fixed order, after the attributes of their parent.
TEST(DiskStorageXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(written<DiskParamXml>(DiskParam(), "DiskParam"),
              "<DiskParam EnableFlag=\"false\" DiskId=\"0\" DiskType=\"0\" RecordSpaceRate=\"0\" SnapshotSpaceRate=\"0\" "
              "Attribute=\"0\" GoupId=\"0\" FileSystemFormat=\"8\" UseableSpace=\"0\" AlarmThreshold=\"0\" "
              "DiskName=\"\" />\n");
    EXPECT_EQ(written<DiskReportXml>(DiskReport(), "DiskReport"),
              "<DiskReport DiskId=\"0\" DiskType=\"0\" DiskState=\"0\" UseDays=\"0\" DiskSpace=\"0\" DiskFreeSpace=\"0\" "
              "BadBlockNumber=\"0\" SMARTInfo=\"0\" RecordFlag=\"false\" RecordBitrate=\"0\" RecordFreeSpace=\"0\" "
              "SnapshotFlag=\"false\" SnapshotBitrate=\"0\" SnapshotFreeSpace=\"0\">\n"
              "\t<RecordChannelIdList />\n"
              "\t<SnapshotChannelIdList />\n"
              "</DiskReport>\n");
    EXPECT_EQ(written<DiskAbilityXml>(DiskAbility(), "DiskAbility"),
              "<DiskAbility>\n"
              "\t<FileSystemList />\n"
              "\t<DiskAttributeExList />\n"
              "\t<DiskSummaryInfoList />\n"
              "</DiskAbility>\n");
    EXPECT_EQ(written<DiskSummaryInfoXml>(DiskSummaryInfo(), "DiskSummaryInfo"),
              "<DiskSummaryInfo DiskID=\"0\" DiskType=\"0\" PartitionSize=\"0\" FileSystem=\"0\" Path=\"\" Port=\"\" "
              "UseType=\"0\" />\n");
    EXPECT_EQ(written<StorageInitParamXml>(StorageInitParam(), "StorageInitParam"),
              "<StorageInitParam MaxChannelNum=\"0\" MaxBackupNum=\"0\" RecordServiceThreadMaxManageNum=\"0\" "
              "RecordServiceThreadRunTimeInterval=\"0\" RecordFileUsePercent=\"0\" RecordFileUseMode=\"0\" "
              "IndexReadTimeout=\"0\" RecordReadTimeout=\"0\" TSFrameQueuePrintInterval=\"0\" KeepSceneFlag=\"false\" "
              "DualDiskStoragePolicy=\"0\" DiskReferenceCountLimit=\"0\" />\n");
}

// Attribute names must match to the letter, odd spellings included. Correcting GoupId in the
// mapper would make it ignore what is sent under that name.
TEST(DiskStorageXmlTest, DiskNumbersAsTheDeviceSpellsThem)
{
    DiskParam disk;
    // The 4 makes three outcomes distinct: 4 would mean the field was left alone, 3 that GroupId
    // was accepted, and the expected 0 that the attribute counts as absent.
    disk.setGoupId(4);
    ASSERT_TRUE(read<DiskParamXml>("<DiskParam GroupId=\"3\" />", disk));
    EXPECT_EQ(disk.getGoupId(), 0);
    EXPECT_EQ(disk.getFileSystemFormat(), 0);  // not the 8 of a new record
    ASSERT_TRUE(read<DiskParamXml>("<DiskParam GoupId=\"3\" />", disk));
    EXPECT_EQ(disk.getGoupId(), 3);

    // The summary spells its number DiskID, while DiskParam and DiskReport use DiskId. Case
    // matters, so the value 2 arrives only under the summary's own spelling.
    DiskSummaryInfo summary;
    ASSERT_TRUE(read<DiskSummaryInfoXml>("<DiskSummaryInfo DiskId=\"2\" />", summary));
    EXPECT_EQ(summary.getDiskID(), 0);
    ASSERT_TRUE(read<DiskSummaryInfoXml>("<DiskSummaryInfo DiskID=\"2\" />", summary));
    EXPECT_EQ(summary.getDiskID(), 2);
}

TEST(DiskStorageXmlTest, DiskItemPayloadIsAListOfDisks)
{
    // The disks get the numbers 1, 2 and 3, so a lost or reordered entry shows in the last one.
    std::vector<DiskParam> disks(3);
    for (int i = 0; i < 3; ++i)
        disks[static_cast<std::size_t>(i)].setDiskId(i + 1);
    const std::string payload = writtenList<DiskParamXml>(disks, "Disk");
    // Position 0 means the payload begins with this text: the root is "Disk", and the records sit
    // directly below it without a further list element.
    EXPECT_EQ(payload.find("<Disk>\n\t<DiskParam EnableFlag=\"false\" DiskId=\"1\""), 0u);
    std::vector<DiskParam> readBack;
    ASSERT_TRUE(DiskParamXml().parseDomainXmlNode(mapper_kit::parse(payload), readBack));
    ASSERT_EQ(readBack.size(), 3u);
    EXPECT_EQ(readBack[2].getDiskId(), 3);
    EXPECT_EQ(writtenList<DiskParamXml>(readBack, "Disk"), payload);

    // Emptied first so that the count of two covers this payload alone. Both children become disks
    // whatever their tag, even B, which has no attributes.
    readBack.clear();
    ASSERT_TRUE(DiskParamXml().parseDomainXmlNode(mapper_kit::parse("<Disk><A DiskId=\"5\" /><B /></Disk>"), readBack));
    ASSERT_EQ(readBack.size(), 2u);
    EXPECT_EQ(readBack[0].getDiskId(), 5);
}

// These number lists follow a rule of their own: a missing list, or one that yields no usable
// item, leaves the old numbers in place. The lists of DiskAbility are emptied when missing.
TEST(DiskStorageXmlTest, ChannelNumberListsKeepTheirValuesUnlessItemsCome)
{
    struct Case {
        const char* list;
        std::vector<int32_t> expected;
    };
    // An item counts only with the right tag and the attribute present. A Channel child is
    // skipped, so {1, 2} stays; RecordChannelId without its attribute is dropped, leaving {6}; the
    // value "x" is present but has no digits and is stored as 0, giving {0, 4}. Once an item
    // counts, the old numbers are replaced, not added to.
    const Case cases[] = {
        {"", {1, 2}},
        {"<RecordChannelIdList />", {1, 2}},
        {"<RecordChannelIdList><Channel RecordChannelId=\"8\" /></RecordChannelIdList>", {1, 2}},
        {"<RecordChannelIdList><RecordChannelId RecordChannelId=\"6\" /><RecordChannelId /></RecordChannelIdList>", {6}},
        {"<RecordChannelIdList><RecordChannelId RecordChannelId=\"x\" /><RecordChannelId RecordChannelId=\"4\" />"
         "</RecordChannelIdList>",
         {0, 4}},
    };
    for (const Case& c : cases) {
        DiskReport report;
        report.setRecordChannelIdList({1, 2});
        // The snapshot list holds a different number and is never in the element, so it must stay
        // {3} while the record list changes.
        report.setSnapshotChannelIdList({3});
        ASSERT_TRUE(read<DiskReportXml>(std::string("<DiskReport>") + c.list + "</DiskReport>", report));
        EXPECT_EQ(report.getRecordChannelIdList(), c.expected) << c.list;
        EXPECT_EQ(report.getSnapshotChannelIdList(), std::vector<int32_t>{3}) << c.list;
    }

    DiskReport report;
    report.setRecordFlag(true);
    report.setRecordChannelIdList({1, 2});
    report.setSnapshotChannelIdList({5});
    // Cuts off the first line with the root's many attributes, so the comparison starts at the
    // line break before the first list. Element and attribute share one name in both lists.
    EXPECT_EQ(written<DiskReportXml>(report, "DiskReport").substr(written<DiskReportXml>(report, "DiskReport").find('\n')),
              "\n\t<RecordChannelIdList>\n"
              "\t\t<RecordChannelId RecordChannelId=\"1\" />\n"
              "\t\t<RecordChannelId RecordChannelId=\"2\" />\n"
              "\t</RecordChannelIdList>\n"
              "\t<SnapshotChannelIdList>\n"
              "\t\t<SnapshotChannelId SnapshotChannelId=\"5\" />\n"
              "\t</SnapshotChannelIdList>\n"
              "</DiskReport>\n");

    // Any spelling in capitals of "true" is accepted, but another word for yes is not.
    for (const char* flag : {"TRUE", "yes"}) {
        DiskReport r;
        ASSERT_TRUE(read<DiskReportXml>(std::string("<DiskReport RecordFlag=\"") + flag + "\" />", r));
        EXPECT_EQ(r.getRecordFlag(), std::string(flag) == "TRUE") << flag;
    }
}

// Reads and prints one entry of each kind, then checks what a second, sparser element does to the
// same record.
TEST(DiskStorageXmlTest, AbilityListsEmptyWhenMissing)
{
    const char* const text =
        "<DiskAbility>\n"
        "\t<FileSystemList>\n"
        "\t\t<FileSystem FileSystemType=\"1\" FileSystemName=\"ext4\" />\n"
        "\t</FileSystemList>\n"
        "\t<DiskAttributeExList>\n"
        "\t\t<DiskAttributeEx DiskAttribute=\"2\" AttributeName=\"read-only\" />\n"
        "\t</DiskAttributeExList>\n"
        "\t<DiskSummaryInfoList>\n"
        "\t\t<DiskSummaryInfo DiskID=\"1\" DiskType=\"1\" PartitionSize=\"500\" FileSystem=\"1\" Path=\"/hdd1\" "
        "Port=\"sata0\" UseType=\"0\" />\n"
        "\t</DiskSummaryInfoList>\n"
        "</DiskAbility>\n";
    DiskAbility ability;
    ASSERT_TRUE(read<DiskAbilityXml>(text, ability));
    EXPECT_EQ(written<DiskAbilityXml>(ability, "DiskAbility"), text);

    // The ability still holds the lists of the first read. The attribute list is missing here and
    // so becomes empty, while the other two are replaced: F and G give two file systems and S one
    // summary, since the children's tags don't matter.
    ASSERT_TRUE(read<DiskAbilityXml>(
        "<DiskAbility><FileSystemList><F /><G /></FileSystemList><DiskSummaryInfoList><S /></DiskSummaryInfoList>"
        "</DiskAbility>",
        ability));
    EXPECT_EQ(ability.getFileSystemList().size(), 2u);
    EXPECT_TRUE(ability.getDiskAttributeExList().empty());
    EXPECT_EQ(ability.getDiskSummaryInfoList().size(), 1u);
}

// The numbers don't follow the order of the types, so each pair is written out here.
TEST(DiskStorageXmlTest, RegisteredUnderTheirNumbers)
{
    expectRegisteredClasses({
        {5076, "DiskParam", "DiskParamList", "DiskParam"},
        {5077, "DiskReport", "DiskReportList", "DiskReport"},
        {5086, "DiskAbility", "DiskAbilityList", "DiskAbility"},
        {5085, "DiskSummaryInfo", "DiskSummaryInfoList", "DiskSummaryInfo"},
        {5087, "StorageInitParam", "StorageInitParamList", "StorageInitParam"},
    });
}

// Complements the chosen cases above with a pass over the types that this family registers.
TEST(DiskStorageXmlTest, RoundTrip)
{
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerDiskStorageXml));
}
