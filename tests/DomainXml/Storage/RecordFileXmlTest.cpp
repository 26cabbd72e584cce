/*
 * Checks how record files, their search parameters and record info are written to XML and read
 * back. Times get special attention because a record carries them in two forms, a number in an
 * attribute and a date and time in a child element. Neither form is derived from the other on
 * reading. The last test fixes which attribute texts count as true.
 */
#include "DomainXml/Storage/RecordFileXml.h"

#include "StorageTestTexts.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using storage_test::zeroRecordDirInfo;

TEST(RecordFileXmlTest, DefaultElements)
{
    expectDefaults({
        {"RecordFile",
         "<RecordFile Id=\"0\" DeviceId=\"\" DeviceName=\"\" CameraId=\"0\" CameraName=\"\" DeviceIp=\"\" "
         "RecordFileName=\"\" RecordTime=\"0\" RecordType=\"0\" AlarmId=\"0\" AlarmType=\"0\" FileByteLength=\"0\" "
         "FileTimeLength=\"0\" ImageFormatId=\"0\" />\n"},
        {"RecordFileEx",
         "<RecordFileEx DeviceId=\"\" DeviceIp=\"\" CameraId=\"0\" RecordFileBeginTime=\"0\" RecordFileName=\"\">\n" +
             zeroTime("StructRecordFileBeginTime") + zeroRecordDirInfo() + "</RecordFileEx>\n"},
        {"RecordFileSearchParam",
         "<RecordFileSearchParam DeviceId=\"\" DeviceName=\"\" CameraId=\"0\" CameraName=\"\" DeviceIp=\"\" "
         "RecordFileName=\"\" StartTime=\"0\" EndTime=\"0\" RecordType=\"0\" AlarmId=\"0\" AlarmType=\"0\" "
         "ImageFormatId=\"0\" />\n"},
        {"RecordInfo",
         "<RecordInfo DeviceId=\"\" DeviceIp=\"\" ChannelId=\"0\" RecordBeginTime=\"0\" RecordEndTime=\"0\" "
         "LockFile=\"false\" Alarm=\"false\">\n" +
             zeroTime("RecordBeginTimeStruct") + zeroTime("RecordEndTimeStruct") + "</RecordInfo>\n"},
    });
}

TEST(RecordFileXmlTest, RecordInfoTimesTravelTwice)
{
    RecordInfo start;
    TimeStruct end;
    end.setMinute(30);
    start.setRecordEndTimeStruct(end);
    // The attribute sets the number alone: 77 is not converted into the structure, whose minute
    // still comes from start.
    const RecordInfo r = readFrom<RecordInfoXml>("<R RecordEndTime=\"77\" />", start);
    EXPECT_EQ(r.getRecordEndTime(), 77);
    EXPECT_EQ(r.getRecordEndTimeStruct().getMinute(), 30) << "no child: the date and time stay";

    RecordFileEx ex;
    ex.setRecordFileBeginTime(-4);
    TimeStruct begin;
    begin.setSecond(12);
    ex.setStructRecordFileBeginTime(begin);
    RecordDirInfo dir;
    dir.setPath("/d");
    ex.setRecordDirInfo(dir);
    // A full round trip must carry the negative number, the child time and the nested directory
    // side by side. The number -4 and second 12 do not describe the same moment, so deriving one
    // from the other would show up here.
    const RecordFileEx back = readFrom<RecordFileExXml>(written<RecordFileExXml>(ex));
    EXPECT_EQ(back.getRecordFileBeginTime(), -4);
    EXPECT_EQ(back.getStructRecordFileBeginTime().getSecond(), 12);
    EXPECT_EQ(back.getRecordDirInfo().getPath(), "/d");
}

TEST(RecordFileXmlTest, FlagsReadOnlyTrueAndFalse)
{
    struct Case {
        const char* text;
        bool value;
    };
    // Letter case does not matter for "true", but no other text counts: "1" and "yes" read as
    // false without failing the parse. Both flags get the same text, so they must follow one rule.
    for (const Case& c : {Case{"true", true}, Case{"TRUE", true}, Case{"True", true}, Case{"false", false},
                          Case{"1", false}, Case{"yes", false}, Case{"", false}}) {
        const RecordInfo r =
            readFrom<RecordInfoXml>(std::string("<R LockFile=\"") + c.text + "\" Alarm=\"" + c.text + "\" />");
        EXPECT_EQ(r.getLockFile(), c.value) << c.text;
        EXPECT_EQ(r.getAlarm(), c.value) << c.text;
    }
}
