/*
 * Pins down how the snapshot query and status records turn into XML and back. The expected texts
 * fix the default elements character by character, and the other tests write or read single
 * elements to show how numbers, times, lists and flags are treated. Many reads begin from a record
 * that is already filled in, passed as the second argument of readFrom, so that a field the XML
 * does not mention shows whether the mapper resets it or leaves it alone.
 */
#include "DomainXml/Storage/SnapshotQueryStatusXml.h"

#include "StorageTestTexts.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace mapper_kit;
using storage_test::zeroQueryInfo;

TEST(SnapshotQueryStatusXmlTest, DefaultElements)
{
    // An empty file list still gives its own <SnapshotFileList /> child, and nested times and
    // query infos are written out in full with zeros rather than left out.
    expectDefaults({
        {"SnapshotQueryCondition",
         "<SnapshotQueryCondition DeviceId=\"\" DeviceIp=\"\" CameraId=\"0\" QueryBeginTime=\"0\" QueryEndTime=\"0\" "
         "SnapshotType=\"0\" LockFlag=\"false\">\n" +
             zeroTime("StructQueryBeginTime") + zeroTime("StructQueryEndTime") + "</SnapshotQueryCondition>\n"},
        {"SnapshotQueryInfo",
         "<SnapshotQueryInfo CameraId=\"0\" DeviceId=\"\" DeviceIp=\"\" SnapshotType=\"0\" LockFlag=\"false\">\n" +
             zeroQueryInfo() + "</SnapshotQueryInfo>\n"},
        {"SnapshotQueryResult", "<SnapshotQueryResult>\n\t<SnapshotFileList />\n</SnapshotQueryResult>\n"},
        {"SnapshotFile",
         "<SnapshotFile DeviceId=\"\" DeviceIp=\"\" CameraId=\"0\" SnapshotFileTime=\"0\" SnapshotFileLength=\"0\" "
         "SnapshotPolicyType=\"0\" SnapshotFileName=\"\" LockFlag=\"false\">\n" +
             zeroTime("StructSnapshotFileTime") + "</SnapshotFile>\n"},
        {"SnapshotStatus", "<SnapshotStatus CameraId=\"0\" Status=\"0\" />\n"},
        {"SnapshotSpaceInfo", "<SnapshotSpaceInfo UseableSpace=\"0\" />\n"},
    });
}

TEST(SnapshotQueryStatusXmlTest, TimeNumbersTravelInThirtyTwoBits)
{
    struct Case {
        int64_t value;
        const char* text;
        int64_t back;
    };
    const int64_t two31 = int64_t(1) << 31;
    // The loss happens on writing: only the low 32 bits are kept and taken as signed. So
    // 4294967301 (2^32 + 5) becomes "5", and 2147483648, whose only set bit is the sign bit,
    // becomes "-2147483648". Reading then returns what the text says, not the value first set.
    for (const Case& c :
         {Case{100, "100", 100}, Case{(int64_t(1) << 32) + 5, "5", 5}, Case{two31, "-2147483648", -two31}}) {
        SnapshotFile file;
        file.setSnapshotFileTime(c.value);
        NodePtr n = mapper_kit::node("F");
        ASSERT_TRUE(SnapshotFileXml().createDomainXmlNode(file, n));
        std::string text;
        ASSERT_TRUE(n->getProperty("SnapshotFileTime", text));
        EXPECT_EQ(text, c.text);
        SnapshotFile back;
        ASSERT_TRUE(SnapshotFileXml().parseDomainXmlNode(n, back));
        EXPECT_EQ(back.getSnapshotFileTime(), c.back);
    }
    EXPECT_EQ(readFrom<SnapshotQueryConditionXml>("<C QueryBeginTime=\"-1\" />").getQueryBeginTime(), -1);
}

TEST(SnapshotQueryStatusXmlTest, NumberAndDateOfATimeAreReadApart)
{
    SnapshotQueryCondition start;
    TimeStruct moment;
    moment.setMonth(4);
    start.setStructQueryBeginTime(moment);
    start.setQueryBeginTime(9);
    // The absent child element leaves the month at 4, while the attribute replaces 9 by 50.
    const SnapshotQueryCondition number = readFrom<SnapshotQueryConditionXml>("<C QueryBeginTime=\"50\" />", start);
    EXPECT_EQ(number.getQueryBeginTime(), 50);
    EXPECT_EQ(number.getStructQueryBeginTime().getMonth(), 4);
    // The reverse case is not symmetrical: a missing attribute resets the number from 9 to 0
    // instead of keeping it.
    const SnapshotQueryCondition date =
        readFrom<SnapshotQueryConditionXml>("<C><StructQueryBeginTime Month=\"6\" /></C>", start);
    EXPECT_EQ(date.getQueryBeginTime(), 0);
    EXPECT_EQ(date.getStructQueryBeginTime().getMonth(), 6);
}

TEST(SnapshotQueryStatusXmlTest, ResultFileList)
{
    SnapshotQueryResult start;
    start.setSnapshotFileList({SnapshotFile()});
    // Unlike a missing time child, a missing list empties what the record held before.
    EXPECT_TRUE(readFrom<SnapshotQueryResultXml>("<R />", start).getSnapshotFileList().empty());
    // Entries are taken whatever their element name, so <Any> counts as the second file.
    const SnapshotQueryResult r = readFrom<SnapshotQueryResultXml>(
        "<R><SnapshotFileList><SnapshotFile CameraId=\"1\" /><Any CameraId=\"2\" /></SnapshotFileList>"
        "<SnapshotFileList><SnapshotFile /></SnapshotFileList></R>");
    ASSERT_EQ(r.getSnapshotFileList().size(), 2u) << "only the first list is read";
    EXPECT_EQ(r.getSnapshotFileList()[1].getCameraId(), 2);
}

TEST(SnapshotQueryStatusXmlTest, QueryInfoChildFirstAndFlags)
{
    SnapshotQueryInfo start;
    QueryInfo query;
    query.setSelectMode(3);
    start.setQueryInfo(query);
    const SnapshotQueryInfo kept = readFrom<SnapshotQueryInfoXml>(
        "<I CameraId=\"2\" DeviceId=\"d\" DeviceIp=\"i\" SnapshotType=\"4\" LockFlag=\"TRUE\" />", start);
    EXPECT_EQ(kept.getQueryInfo().getSelectMode(), 3);
    EXPECT_EQ(kept.getCameraId(), 2);
    EXPECT_EQ(kept.getDeviceIp(), "i");
    EXPECT_EQ(kept.getSnapshotType(), 4);
    EXPECT_TRUE(kept.getLockFlag());
    // The flag is read as a word: "TRUE" in capitals counts as true, but the number 1 does not.
    EXPECT_FALSE(readFrom<SnapshotQueryInfoXml>("<I LockFlag=\"1\" />").getLockFlag());
}
