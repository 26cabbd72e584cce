/*
 * Checks how disk, file system, partition and network storage records are written to XML and read
 * back. Default records are compared with exact texts, and then short texts are read over prepared
 * records to show which fields are reset, narrowed or emptied. The record passed to readFrom is
 * the starting state, and the checks look at the record it returns.
 */
#include "DomainXml/Storage/DiskFileSystemXml.h"

#include "StorageTestTexts.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(DiskFileSystemXmlTest, DefaultElements)
{
    expectDefaults({
        {"DiskStatistic", "<DiskStatistic DiskId=\"0\" DiskTotalSize=\"0\" DiskFreeSize=\"0\" DiskStatus=\"0\" />\n"},
        {"DiskAttributeEx", "<DiskAttributeEx DiskAttribute=\"0\" AttributeName=\"\" />\n"},
        {"FileSystem", "<FileSystem FileSystemType=\"0\" FileSystemName=\"\" />\n"},
        {"FileSystemAbility",
         "<FileSystemAbility DiskType=\"0\">\n\t<FileSystemList />\n\t<DiskAttributeList />\n</FileSystemAbility>\n"},
        {"NasStorageParam", "<NasStorageParam NasIpAddress=\"\" NasUserName=\"\" NasPassword=\"\" NasPath=\"\" />\n"},
    });
    // The partition has no factory entry: only the backup device mapper builds it.
    EXPECT_EQ(factoryDefault("PartionalDevice"), "");
    EXPECT_EQ(written<PartionalDeviceXml>(PartionalDevice(), "PartionalDevice"),
              "<PartionalDevice PartionalDeviceName=\"\" RootPath=\"\" BackupDeviceFormat=\"0\" TotalSpace=\"0\" "
              "UsedSpace=\"0\" DiskStatus=\"0\" />\n");
    // Both fields are filled so that an element without attributes can show that it clears them.
    PartionalDevice partition;
    partition.setRootPath("/mnt");
    partition.setDiskStatus(300);
    const PartionalDevice bare = readFrom<PartionalDeviceXml>("<P />", partition);
    EXPECT_EQ(bare.getRootPath(), "");
    EXPECT_EQ(bare.getDiskStatus(), 0);
    EXPECT_EQ(readFrom<PartionalDeviceXml>("<P DiskStatus=\"300\" />").getDiskStatus(), 300) << "a full int here";
}

TEST(DiskFileSystemXmlTest, DiskStatusIsEightBits)
{
    DiskStatistic disk;
    // The status is an eight-bit integer, which a stream would print as a character. The expected
    // text requires the number 200.
    uint8_t status = 200;
    disk.setDiskStatus(status);
    EXPECT_EQ(written<DiskStatisticXml>(disk, "D"),
              "<D DiskId=\"0\" DiskTotalSize=\"0\" DiskFreeSize=\"0\" DiskStatus=\"200\" />\n");
    struct Case {
        const char* text;
        int status;
    };
    // Values outside 0 to 255 wrap instead of being refused: 300 - 256 = 44, and -1 becomes 255.
    // An absent attribute gives 0 and not the earlier 200.
    for (const Case& c : {Case{"<D DiskStatus=\"300\" />", 44}, Case{"<D DiskStatus=\"-1\" />", 255},
                          Case{"<D />", 0}})
        EXPECT_EQ(readFrom<DiskStatisticXml>(c.text, disk).getDiskStatus(), c.status) << c.text;
}

TEST(DiskFileSystemXmlTest, AbilityListsAreReadApart)
{
    // The one file system is there to be lost: the text below has no FileSystemList, and the field
    // must end empty.
    FileSystemAbility start;
    start.setFileSystemList({FileSystem()});
    const FileSystemAbility a = readFrom<FileSystemAbilityXml>(
        "<A DiskType=\"2\"><DiskAttributeList><DiskAttributeEx DiskAttribute=\"1\" AttributeName=\"raid\" />"
        "<DiskAttributeExList /></DiskAttributeList></A>",
        start);
    EXPECT_EQ(a.getDiskType(), 2);
    EXPECT_TRUE(a.getFileSystemList().empty());
    ASSERT_EQ(a.getDiskAttributeList().size(), 2u) << "every child of the list is an item";
    EXPECT_EQ(a.getDiskAttributeList()[0].getAttributeName(), "raid");

    // Starts from the two attributes read above, so the empty result shows that an absent
    // DiskAttributeList clears the old items.
    const FileSystemAbility other =
        readFrom<FileSystemAbilityXml>("<A><DiskAttributeExList><DiskAttributeEx /></DiskAttributeExList></A>", a);
    EXPECT_TRUE(other.getDiskAttributeList().empty()) << "the disk ability's list name is not read here";
}
