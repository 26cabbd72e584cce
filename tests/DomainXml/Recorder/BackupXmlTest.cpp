// Backup devices, their partitions, the backup settings and the task requests.

#include "DomainXml/Recorder/BackupXml.h"
#include "DomainXml/MapperTestKit.h"
#include "MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

// Pins the printed form of new records: zeros, "false" and empty texts are written out rather than
// left off, and an empty partition list still gives its own self-closing child. A mapper that
// reorders, renames or drops an attribute fails here, even if it could still read its own output.
TEST(BackupXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(written<BackupDeviceInfoXml>(BackupDeviceInfo(), "BackupDeviceInfo"),
              "<BackupDeviceInfo BackupDeviceName=\"\" BackupDeviceType=\"0\" BackupDeviceDiskID=\"0\" "
              "BackupDeviceTotalSpace=\"0\" BackupDeviceUsedSpace=\"0\">\n"
              "\t<PartionalDeviceList />\n"
              "</BackupDeviceInfo>\n");
    EXPECT_EQ(written<BackupDeviceNameXml>(BackupDeviceName(), "BackupDeviceName"), "<BackupDeviceName Name=\"\" />\n");
    EXPECT_EQ(written<BackupSettingParameterXml>(BackupSettingParameter(), "BackupSettingParameter"),
              "<BackupSettingParameter RecordFileSize=\"0\" SubDirType=\"0\" BackupFileType=\"0\" IsMergerClips=\"false\" "
              "UsingDiskPath=\"\" UsingDiskId=\"0\" />\n");
    EXPECT_EQ(written<BackupReqXml>(BackupReq(), "BackupReq"), "<BackupReq BackupTaskId=\"0\" CtrlType=\"0\" />\n");
    EXPECT_EQ(written<BackupTaskQueryReqXml>(BackupTaskQueryReq(), "BackupTaskQueryReq"),
              "<BackupTaskQueryReq BackupTaskId=\"0\" QueryType=\"0\" />\n");
    EXPECT_EQ(written<BackupStateQueryReqXml>(BackupStateQueryReq(), "BackupStateQueryReq"),
              "<BackupStateQueryReq BackupTaskId=\"0\" QueryType=\"0\" />\n");
}

TEST(BackupXmlTest, DeviceWithPartitionsTravelsBothWays)
{
    // Serves as input and as expected output, so it has to match the writer to the character:
    // attribute order, one tab per level and the closing newline.
    const char* const text =
        "<BackupDeviceInfo BackupDeviceName=\"usb0\" BackupDeviceType=\"2\" BackupDeviceDiskID=\"7\" "
        "BackupDeviceTotalSpace=\"32000\" BackupDeviceUsedSpace=\"1200\">\n"
        "\t<PartionalDeviceList>\n"
        "\t\t<PartionalDevice PartionalDeviceName=\"sdb1\" RootPath=\"/mnt/usb\" BackupDeviceFormat=\"1\" "
        "TotalSpace=\"32000\" UsedSpace=\"1200\" DiskStatus=\"300\" />\n"
        "\t</PartionalDeviceList>\n"
        "</BackupDeviceInfo>\n";
    BackupDeviceInfo device;
    ASSERT_TRUE(read<BackupDeviceInfoXml>(text, device));
    // Stops the test on a wrong count, because the next check indexes the first partition.
    ASSERT_EQ(device.getPartionalDeviceList().size(), 1u);
    EXPECT_EQ(device.getPartionalDeviceList()[0].getDiskStatus(), 300);  // a full int here
    EXPECT_EQ(written<BackupDeviceInfoXml>(device, "BackupDeviceInfo"), text);

    // Reads into the device already filled above. If the mapper left absent values alone, the
    // partition sdb1 and disk number 7 would remain; instead the missing list empties the old one
    // and the missing number becomes 0.
    ASSERT_TRUE(read<BackupDeviceInfoXml>("<BackupDeviceInfo BackupDeviceName=\"usb1\" />", device));
    EXPECT_TRUE(device.getPartionalDeviceList().empty());
    EXPECT_EQ(device.getBackupDeviceDiskID(), 0);
}

// Shows which absences are reported. An absent disk path or disk number gives a line, while an
// absent file size is set to 0 in silence, and in either case the read still succeeds.
TEST(BackupXmlTest, SettingsReportOnlyTheDiskInUse)
{
    struct Case {
        const char* text;
        bool merge;
        const char* path;
        const char* lines;
    };
    // The first element lacks both disk attributes and gives two lines, path before number. In the
    // second the path is empty but present, so nothing is reported. In the third "1" does not
    // count as true, so the flag ends false although it was set beforehand.
    const Case cases[] = {
        {"<BackupSettingParameter />", false, "",
         "getProperty get UsingDiskPath failed \ngetProperty get UsingDiskId failed \n"},
        {"<BackupSettingParameter IsMergerClips=\"TRUE\" UsingDiskPath=\"\" UsingDiskId=\"2\" />", true, "", ""},
        {"<BackupSettingParameter IsMergerClips=\"1\" UsingDiskPath=\"/hdd1\" UsingDiskId=\"2\" />", false, "/hdd1", ""},
    };
    for (const Case& c : cases) {
        BackupSettingParameter settings;
        // The starting values 512, true and "/old" differ from what an empty element must leave,
        // so a value the mapper failed to overwrite shows up.
        settings.setRecordFileSize(512);
        settings.setIsMergerClips(true);
        settings.setUsingDiskPath("/old");
        // Created anew for each case and before the read, so lines from one element can't be
        // counted for the next.
        mapper_kit::MapperLines lines;
        ASSERT_TRUE(read<BackupSettingParameterXml>(c.text, settings)) << c.text;
        EXPECT_EQ(lines.take(), c.lines) << c.text;
        EXPECT_EQ(settings.getRecordFileSize(), 0) << c.text;
        EXPECT_EQ(settings.getIsMergerClips(), c.merge) << c.text;
        EXPECT_EQ(settings.getUsingDiskPath(), c.path) << c.text;
    }
}

// Checks that a mapper takes neither attributes nor records that belong to another request.
TEST(BackupXmlTest, RequestsReadOnlyTheirOwnAttributes)
{
    BackupReq request;
    // The 4 must give way to 0, since CtrlType is absent. The QueryType of 3 in the element
    // belongs to other requests and must not end up in this field.
    request.setCtrlType(4);
    ASSERT_TRUE(read<BackupReqXml>("<BackupReq BackupTaskId=\"9\" QueryType=\"3\" />", request));
    EXPECT_EQ(request.getBackupTaskId(), 9);
    EXPECT_EQ(request.getCtrlType(), 0);

    // The two queries share one form, but each mapper keeps to its own record.
    BackupTaskQueryReq task;
    task.setBackupTaskId(5);
    task.setQueryType(1);
    BackupStateQueryReq state;
    state.setBackupTaskId(5);
    state.setQueryType(1);
    // Both records hold the same numbers and are written under the same root name, which the
    // caller supplies, so the two texts can be compared whole.
    EXPECT_EQ(written<BackupTaskQueryReqXml>(task, "Query"), written<BackupStateQueryReqXml>(state, "Query"));
    NodePtr node = mapper_kit::node("Query");
    // Through the base type the compiler can't reject the wrong record; the mapper has to find out
    // at run time and return false.
    EXPECT_FALSE(BackupTaskQueryReqXml().createDomainXmlNode(static_cast<const BaseDomain&>(state), node));
    EXPECT_FALSE(BackupStateQueryReqXml().parseDomainXmlNode(mapper_kit::parse("<Query />"), static_cast<BaseDomain&>(task)));
    // The refused read must not have touched the record. The element has no BackupTaskId, so a
    // change from 5 would mean the mapper had begun to fill it.
    EXPECT_EQ(task.getBackupTaskId(), 5);
}

// The task query and the state query print alike, so swapping 5045 and 5046 would go unnoticed by
// the text checks above. This table is where such a swap shows.
TEST(BackupXmlTest, RegisteredUnderTheirNumbers)
{
    expectRegisteredClasses({
        {5004, "BackupDeviceInfo", "BackupDeviceInfoList", "BackupDeviceInfo"},
        {5100, "BackupDeviceName", "BackupDeviceNameList", "BackupDeviceName"},
        {5031, "BackupSettingParameter", "BackupSettingParameterList", "BackupSettingParameter"},
        {5044, "BackupReq", "BackupReqList", "BackupReq"},
        {5045, "BackupTaskQueryReq", "BackupTaskQueryReqList", "BackupTaskQueryReq"},
        {5046, "BackupStateQueryReq", "BackupStateQueryReqList", "BackupStateQueryReq"},
    });
}

// Passes the registration function itself, so there is no list of types here to keep in step with
// it.
TEST(BackupXmlTest, RoundTrip)
{
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerBackupXml));
}
