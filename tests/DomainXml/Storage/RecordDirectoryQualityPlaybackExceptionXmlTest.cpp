/*
 * Checks the XML mapping of record directories, disk space figures, record quality and playback
 * errors. The first test pins the exact text of default records. The others write a record and
 * read it back, or read hand-written XML over a record that already holds values, which shows what
 * a missing attribute or child does to the old value. Each test builds its own records.
 */
#include "DomainXml/Storage/RecordDirectoryQualityPlaybackExceptionXml.h"

#include "StorageTestTexts.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace mapper_kit;
using storage_test::zeroRecordDirInfo;

TEST(RecordDirectoryQualityPlaybackExceptionXmlTest, DefaultElements)
{
    // Each pair holds a type name and the full text expected for its default record, so attribute
    // order, tabs and newlines all count. zeroRecordDirInfo gets 0 where the element is the root
    // and no argument where it is a child.
    expectDefaults({
        {"RecordDirInfo", zeroRecordDirInfo(0)},
        {"RecordDirSpaceInfo",
         "<RecordDirSpaceInfo TotalSpace=\"0\" FreeSpace=\"0\" ActualUseableSpace=\"0\" RecordFileSize=\"0\">\n" +
             zeroRecordDirInfo() + "</RecordDirSpaceInfo>\n"},
        {"RecordQualityParam",
         "<RecordQualityParam CameraId=\"0\">\n"
         "\t<VideoEncodeQuality VideoSystem=\"0\" FrameRate=\"0.000000\" ImageFormatId=\"0\" BitRateType=\"0\" "
         "BitRate=\"0\" Quant=\"0\" IFrameInterval=\"0\" EncodeType=\"0\" Quality=\"0\" CodingFlag=\"0\" />\n"
         "\t<AudioEncodeQuality FormatTag=\"0\" Channels=\"0\" SamplesPerSec=\"0\" AvgBytesPerSec=\"0\" "
         "BlockAlign=\"0\" BitsPerSample=\"0\" CBSize=\"0\" EncodeType=\"0\" />\n"
         "</RecordQualityParam>\n"},
        {"PlayException", "<PlayException ConsumerId=\"0\" ErrorNO=\"0\" />\n"},
    });
}

TEST(RecordDirectoryQualityPlaybackExceptionXmlTest, SpaceFiguresTravelInThirtyTwoBits)
{
    struct Case {
        int64_t value;
        const char* text;
        int64_t back;
    };
    const int64_t two31 = int64_t(1) << 31;
    // Only the low 32 bits survive, read as signed: 2^32 + 5 comes back as 5, and 2^31 as
    // -2147483648. The values 2^31 - 1 and -1 fit and return unchanged.
    for (const Case& c : {Case{(int64_t(1) << 32) + 5, "5", 5}, Case{two31, "-2147483648", -two31},
                          Case{two31 - 1, "2147483647", two31 - 1}, Case{-1, "-1", -1}}) {
        RecordDirSpaceInfo r;
        r.setTotalSpace(c.value);
        r.setRecordFileSize(c.value);
        NodePtr n = mapper_kit::node("S");
        ASSERT_TRUE(RecordDirSpaceInfoXml().createDomainXmlNode(r, n));
        std::string text;
        ASSERT_TRUE(n->getProperty("TotalSpace", text));
        EXPECT_EQ(text, c.text) << c.value;
        RecordDirSpaceInfo back;
        ASSERT_TRUE(RecordDirSpaceInfoXml().parseDomainXmlNode(n, back));
        EXPECT_EQ(back.getTotalSpace(), c.back) << c.value;
        EXPECT_EQ(back.getRecordFileSize(), c.back) << c.value;
    }
}

TEST(RecordDirectoryQualityPlaybackExceptionXmlTest, NestedDirectoryAndNamesMatchExactly)
{
    RecordDirSpaceInfo start;
    RecordDirInfo dir;
    dir.setDiskName("sda");
    dir.setEnableFlag(true);
    start.setRecordDirInfo(dir);
    // With no RecordDirInfo child in the element, the directory already held by start stays as it
    // was.
    const RecordDirSpaceInfo kept = readFrom<RecordDirSpaceInfoXml>("<S FreeSpace=\"9\" />", start);
    EXPECT_EQ(kept.getRecordDirInfo().getDiskName(), "sda");
    EXPECT_EQ(kept.getFreeSpace(), 9);

    // A child that is present replaces the whole directory instead of merging into it, so "sda" is
    // gone although the child never mentions a disk name.
    const RecordDirSpaceInfo replaced =
        readFrom<RecordDirSpaceInfoXml>("<S><RecordDirInfo EnableFlag=\"TRUE\" /></S>", start);
    EXPECT_EQ(replaced.getRecordDirInfo().getDiskName(), "");
    EXPECT_TRUE(replaced.getRecordDirInfo().getEnableFlag());

    // Attribute names are case-sensitive: ErrorNo is not taken for ErrorNO, so the number reads as
    // 0.
    EXPECT_EQ(readFrom<PlayExceptionXml>("<P ConsumerId=\"3\" ErrorNo=\"4\" />").getErrorNO(), 0);
    EXPECT_EQ(readFrom<PlayExceptionXml>("<P ConsumerId=\"3\" ErrorNO=\"4\" />").getErrorNO(), 4);
}

TEST(RecordDirectoryQualityPlaybackExceptionXmlTest, QualityComesBackButForTheFrameRateDigits)
{
    RecordQualityParam q;
    q.setCameraId(2);
    VideoEncodeQuality video;
    video.setFrameRate(12.3456789);
    video.setBitRate(2048);
    q.setVideoEncodeQuality(video);
    AudioEncodeQuality audio;
    audio.setFormatTag(65535);
    audio.setSamplesPerSec(48000);
    q.setAudioEncodeQuality(audio);
    const RecordQualityParam back = readFrom<RecordQualityParamXml>(written<RecordQualityParamXml>(q));
    EXPECT_EQ(back.getCameraId(), 2);
    EXPECT_EQ(back.getVideoEncodeQuality().getBitRate(), 2048);
    // The frame rate is written with six decimals, so 12.3456789 travels as 12.345679 and the
    // remaining digits are lost.
    EXPECT_DOUBLE_EQ(back.getVideoEncodeQuality().getFrameRate(), 12.345679);
    EXPECT_EQ(back.getAudioEncodeQuality().getFormatTag(), 65535);
    EXPECT_EQ(back.getAudioEncodeQuality().getSamplesPerSec(), 48000);
}
