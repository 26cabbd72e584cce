/*
 * Checks the XML of the save, space, upload and write policies: the exact default elements, then
 * how percentages, ports and flags behave when the text is odd, out of range or absent, and last
 * how a list is wrapped. Reads that expect a reset start from a record with a nonzero value, so a
 * zero afterwards must come from the mapper.
 */
#include "DomainXml/Storage/StoragePolicyXml.h"

#include "StorageTestTexts.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(StoragePolicyXmlTest, DefaultElements)
{
    expectDefaults({
        {"SavePolicy", "<SavePolicy RecordSaveDays=\"0\" />\n"},
        {"SpacePolicy",
         "<SpacePolicy CameraId=\"0\" MaxDiskSize=\"0\" ScheduleRecordDiskSizePercent=\"0.000000\" "
         "AlarmRecordDiskSizePercent=\"0.000000\" />\n"},
        {"UploadPolicy", "<UploadPolicy UploadEnableFlag=\"false\" UploadServerIP=\"\" UploadServerPort=\"0\" "
                         "IPProtoVer=\"0\" />\n"},
        {"WritePolicy",
         "<WritePolicy StoragePolicy=\"0\" RecordLengthMode=\"0\" RecordFileMaxSize=\"0\" RecordFileTime=\"0\" "
         "FileNameSuffix=\"\" RecordFormatType=\"0\" />\n"},
    });
}

TEST(StoragePolicyXmlTest, SharesAndPorts)
{
    SpacePolicy space;
    space.setScheduleRecordDiskSizePercent(12.5f);
    // Percentages are written with six decimals, so 12.5 gives "12.500000".
    EXPECT_EQ(written<SpacePolicyXml>(space, "S"),
              "<S CameraId=\"0\" MaxDiskSize=\"0\" ScheduleRecordDiskSizePercent=\"12.500000\" "
              "AlarmRecordDiskSizePercent=\"0.000000\" />\n");
    // Text that is no number reads as 0 and does not keep the 12.5 already in the record.
    EXPECT_EQ(readFrom<SpacePolicyXml>("<S ScheduleRecordDiskSizePercent=\"half\" />", space)
                  .getScheduleRecordDiskSizePercent(),
              0.0f);

    struct Case {
        const char* attribute;
        uint16_t port;
    };
    // Ports keep their low 16 bits: 70000 - 65536 = 4464, and -1 wraps to 65535. Without the
    // attribute the port becomes 0, although the record started with 21.
    for (const Case& c : {Case{"UploadServerPort=\"65535\"", 65535}, Case{"UploadServerPort=\"70000\"", 4464},
                          Case{"UploadServerPort=\"-1\"", 65535}, Case{"", 0}}) {
        UploadPolicy start;
        start.setUploadServerPort(21);
        EXPECT_EQ(readFrom<UploadPolicyXml>(std::string("<U ") + c.attribute + " />", start).getUploadServerPort(),
                  c.port)
            << c.attribute;
    }
    EXPECT_TRUE(readFrom<UploadPolicyXml>("<U UploadEnableFlag=\"TRUE\" />").getUploadEnableFlag());
    EXPECT_FALSE(readFrom<UploadPolicyXml>("<U UploadEnableFlag=\"on\" />").getUploadEnableFlag());
}

TEST(StoragePolicyXmlTest, ListOfSavePolicies)
{
    std::vector<SavePolicy> policies(3);
    for (int i = 0; i < 3; ++i)
        policies[static_cast<std::size_t>(i)].setRecordSaveDays(i + 30);
    // The caller names the outer element, the items carry their own name SavePolicy, and their
    // order is that of the vector.
    EXPECT_EQ(writtenList<SavePolicyXml>(policies, "SavePolicyList"),
              "<SavePolicyList>\n\t<SavePolicy RecordSaveDays=\"30\" />\n\t<SavePolicy RecordSaveDays=\"31\" />\n"
              "\t<SavePolicy RecordSaveDays=\"32\" />\n</SavePolicyList>\n");
}
