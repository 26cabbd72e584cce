// Playback and file bodies.

#include "Domain/Commands/BodyTestKit.h"
#include "Domain/Commands/PlaybackBodies.h"

using namespace bodytest;

// Each shape line ties a record type to its type number, its element name and the exact element
// that a freshly built record writes. Attribute order is part of that text, so moving an attribute
// in a record's writer breaks its line. The two playback times come out as "0" and the file names
// as empty attributes: defaults are written, not left out.
BODY_SHAPE_TESTS(
    PlaybackBodies, shape<EtTimeStmap>(1011, "TimeStmap", R"(<TimeStmap TimeStmap="0"/>)"),
    shape<EtBeginTime>(1012, "BeginTime", R"(<BeginTime BeginTime="0"/>)"),
    shape<EtFileName>(1082, "FileName", R"(<FileName FileName=""/>)"),
    shape<EtFileFormatType>(1083, "FileFormatType", R"(<FileFormatType Type="0"/>)"),
    shape<EtFilePosition>(1084, "FilePosition", R"(<FilePosition Position="0"/>)"),
    shape<EtFileLength>(1085, "FileLength", R"(<FileLength Length="0"/>)"),
    shape<EtFileOpenReq>(1086, "FileOpenReq",
                         R"(<FileOpenReq FileName="" BeginTime="0" EndTime="0" FileOpenMode="0" FileType="0"/>)"),
    shape<EtFilePlayedPosResp>(1087, "FilePlayedPosResp",
                               R"(<FilePlayedPosResp PlayedFrames="0" PlayedPercent="0" PlayedTime="0"/>)"),
    shape<EtFileSeekReq>(1088, "FileSeekReq", R"(<FileSeekReq Offset="0" SeekMode="0"/>)"),
    shape<EtFileSeekTimeReq>(1089, "FileSeekTimeReq", R"(<FileSeekTimeReq TimeOffset="0" SeekMode="0"/>)"),
    shape<EtFileTimeLengthResp>(1090, "FileTimeLengthResp",
                                R"(<FileTimeLengthResp TimeLengthHigh32="0" TimeLengthLow32="0"/>)"),
    shape<EtTotalFrames>(1091, "TotalFrames", R"(<TotalFrames Frames="0"/>)"));

// Alone, the record writes itself as TimeStmap. In a list the wrapper takes that name plus List,
// while each item takes the class name EtTimeStmap.
TEST(PlaybackBodies, TimeStampListNamesItsItemsAfterTheClass)
{
    DomainVectorContainer<EtTimeStmap> list(std::vector<EtTimeStmap>(2));
    // Only the second item is changed, so the expected text also proves that items keep their
    // order and that an untouched one is still written with 0.
    list.elements[1].setTimeStmap(77);
    EXPECT_EQ(written(list),
              canon(R"(<TimeStmapList><EtTimeStmap TimeStmap="0"/><EtTimeStmap TimeStmap="77"/></TimeStmapList>)"));
}

// The attribute is read as a number and cut to its low eight bits instead of being rejected or
// clamped: 300 - 256 = 44, 256 becomes 0 and -1 becomes 255. Both seek requests must agree on
// this.
TEST(PlaybackBodies, SeekModeIsOneByte)
{
    struct Case {
        const char* text;
        uint8_t expected;
    };
    const Case cases[] = {{"255", 255}, {"256", 0}, {"-1", 255}, {"300", 44}};
    for (const Case& c : cases) {
        EtFileSeekReq seek;
        ASSERT_TRUE(readWith(std::string("<FileSeekReq SeekMode=\"") + c.text + "\"/>", seek));
        EXPECT_EQ(seek.getSeekMode(), c.expected) << c.text;
        EtFileSeekTimeReq seekTime;
        ASSERT_TRUE(readWith(std::string("<FileSeekTimeReq SeekMode=\"") + c.text + "\"/>", seekTime));
        EXPECT_EQ(seekTime.getSeekMode(), c.expected) << c.text;
    }
    // A mode above 127 must be written as 200, not as a negative number, while Offset keeps its
    // sign.
    EtFileSeekReq seek;
    seek.setSeekMode(200);
    seek.setOffset(-4);
    EXPECT_EQ(written(seek), canon(R"(<FileSeekReq Offset="-4" SeekMode="200"/>)"));
}

// The member holds 64 bits but the element carries only the low 32, as a signed number. So 2^32 +
// 7 is written as 7, and 2^31 as -2147483648.
TEST(PlaybackBodies, FilePositionCarriesLowThirtyTwoBits)
{
    struct Case {
        int64_t value;
        const char* text;
    };
    const Case cases[] = {{(int64_t(1) << 32) + 7, "7"},
                          {(int64_t(1) << 32) - 1, "-1"},
                          {int64_t(1) << 31, "-2147483648"},
                          {1024, "1024"}};
    for (const Case& c : cases) {
        EtFilePosition position;
        position.setPosition(c.value);
        EXPECT_EQ(written(position), canon(std::string("<FilePosition Position=\"") + c.text + "\"/>")) << c.value;
    }
    // Reading widens with the sign, so "-1" gives -1 in 64 bits. A position of 2^32 - 1, which is
    // also written as "-1", therefore does not come back as the same value.
    EtFilePosition read;
    ASSERT_TRUE(readWith(R"(<FilePosition Position="-1"/>)", read));
    EXPECT_EQ(read.getPosition(), int64_t(-1));
}

// Each half is a signed 32-bit attribute. A low half with its top bit set is written as a negative
// number: 0x80000005 is -2147483648 + 5 = -2147483643. Casting it back to unsigned after reading
// restores the same bits.
TEST(PlaybackBodies, TimeLengthHalvesKeepTheirBits)
{
    EtFileTimeLengthResp length;
    length.setTimeLengthHigh32(1);
    length.setTimeLengthLow32(static_cast<int32_t>(0x80000005u));
    const std::string element = written(length);
    EXPECT_EQ(element, canon(R"(<FileTimeLengthResp TimeLengthHigh32="1" TimeLengthLow32="-2147483643"/>)"));
    EtFileTimeLengthResp read;
    ASSERT_TRUE(readWith(element, read));
    EXPECT_EQ(static_cast<uint32_t>(read.getTimeLengthLow32()), 0x80000005u);
}

// Reading overwrites the whole record: an attribute that is not there sets its member back to 0 or
// to empty text. The members start with other values so that a reader that skipped them would be
// caught.
TEST(PlaybackBodies, MissingAttributesResetTheirMembers)
{
    EtFileOpenReq open;
    open.setBeginTime(5);
    open.setEndTime(6);
    open.setFileOpenMode(1);
    open.setFileType(2);
    ASSERT_TRUE(readWith(R"(<FileOpenReq FileName="rec.dat"/>)", open));
    EXPECT_EQ(open.getFileName(), "rec.dat");
    EXPECT_EQ(open.getBeginTime(), 0);
    EXPECT_EQ(open.getEndTime(), 0);
    EXPECT_EQ(open.getFileOpenMode(), 0);
    EXPECT_EQ(open.getFileType(), 0);

    EtFileName name;
    name.setFileName("before");
    ASSERT_TRUE(readWith(R"(<FileName/>)", name));
    EXPECT_EQ(name.getFileName(), "");
}

// Items are taken by position and their element names are not compared, so A and B both become
// seek requests.
TEST(PlaybackBodies, SeekListReadsChildrenOfAnyName)
{
    std::unique_ptr<BaseDomain> body =
        decode(R"(<FileSeekReqList><A Offset="1"/><B Offset="2" SeekMode="3"/></FileSeekReqList>)");
    auto* list = dynamic_cast<DomainVectorContainer<EtFileSeekReq>*>(body.get());
    // ASSERT stops the test here, since the lines below would go through a null pointer if decode
    // had made another kind of body.
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->elements.size(), 2u);
    EXPECT_EQ(list->elements[0].getOffset(), 1);
    EXPECT_EQ(list->elements[1].getSeekMode(), 3);
}
