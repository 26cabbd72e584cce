/*
 * Pins how the video encoder ability records are written to XML nodes and read back. Each test
 * builds a record or a small XML text, runs a mapper over it and compares the getters or the exact
 * text. Records are often pre-filled or read into twice, because a leftover value shows whether a
 * mapper resets or keeps what the XML leaves out. Here a missing list ends up empty, while the
 * single nested ROIAbility record keeps what it held.
 */
#include "DomainXml/Media/VideoEncoderAbilityXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

TEST(VideoEncoderAbilityXmlTest, ElementForms)
{
    // The last argument names the one child that is a single nested record. The empty lists are
    // written as empty elements and are not named there. Attribute order, tabs and line ends are
    // all part of the expected text.
    checkForms<VideoAbilityParamXml>("VideoAbilityParam",
                                     "<VideoAbilityParam ChannelId=\"0\">\n"
                                     "\t<ROIAbility Support=\"false\" MaxNum=\"0\" MaxScale=\"0\" MaxLevel=\"0\">\n"
                                     "\t\t<ROILevelQPList />\n"
                                     "\t</ROIAbility>\n"
                                     "\t<BaseStreamList />\n"
                                     "\t<SVCStreamAbilityList />\n"
                                     "</VideoAbilityParam>\n",
                                     {"ROIAbility"});
    // The spelling VideoEncodeTotleAbility is part of the expected text, as is Hight further down,
    // so such a key can only change together with these strings.
    checkForms<VideoEncoderAbilityParamXml>("VideoEncoderAbilityParam",
                                            "<VideoEncoderAbilityParam EncoderType=\"0\" VideoEncodeTotleAbility=\"0\" "
                                            "EncoderName=\"\" EncodeLevelList=\"\">\n"
                                            "\t<VideoEncoderParamItemList />\n"
                                            "</VideoEncoderAbilityParam>\n");
    checkForms<VideoEncoderParamXml>("VideoEncoderParam",
                                     "<VideoEncoderParam VideoEncoderType=\"0\" EncodeTypeName=\"\" EncodeLevelList=\"\">\n"
                                     "\t<VideoEncoderParamItem />\n"
                                     "</VideoEncoderParam>\n");
    checkForms<VideoEncoderParamItemXml>("VideoEncoderParamItem",
                                         "<VideoEncoderParamItem ResolutionId=\"0\" Name=\"\" Width=\"0\" Hight=\"0\" "
                                         "MaxFrameRate=\"0\" MinFrameRate=\"0\" BitRateTypeList=\"\" MaxBitRate=\"0\" "
                                         "MinBitRate=\"0\" MaxQuality=\"0\" MinQuality=\"0\" MaxIFrameInterval=\"0\" "
                                         "MinIFrameInterval=\"0\" />\n");
    // ResolutionId is text in this record, so its default is an empty attribute, while
    // VideoEncoderParamItem holds it as a number and writes 0.
    checkForms<StreamEncodeAbilityItemXml>("StreamEncodeAbilityItem",
                                           "<StreamEncodeAbilityItem VideoEncoderType=\"0\" ResolutionId=\"\" />\n");
    checkForms<SVCStreamAbilityXml>("SVCStreamAbility",
                                    "<SVCStreamAbility StreamId=\"0\" SourceStreamId=\"\" Divisor=\"\" />\n");
}

TEST(VideoEncoderAbilityXmlTest, EncodeLevelListIsOneJoinedAttribute)
{
    struct Case {
        const char* text;  // null: the attribute is missing
        std::vector<int32_t> levels;
    };
    // Each part between commas becomes one number, and an empty part counts as 0: "1,,3" gives
    // three entries and the trailing comma in "1,2," adds a 0. Leading digits are used and the
    // rest is dropped, so "12ab" gives 12 and "ab" gives 0. Empty text and a missing attribute
    // give an empty list, not a list holding one 0.
    const Case cases[] = {
        {"1,2,3", {1, 2, 3}}, {"1,,3", {1, 0, 3}}, {"1,2,", {1, 2, 0}}, {"7", {7}},
        {"12ab,-4", {12, -4}}, {"ab", {0}},       {"", {}},            {nullptr, {}},
    };
    for (const Case& c : cases) {
        VideoEncoderAbilityParam ability;
        // No case expects a 9, so a read that left the old list alone, or appended to it, would
        // fail in every row.
        ability.setEncodeLevelList({9, 9});
        VideoEncoderParam param;
        param.setEncodeLevelList({9});
        NodePtr n = node("P");
        if (c.text != nullptr)
            n->setProperty("EncodeLevelList", c.text);
        // Both mappers read the same node. The read must succeed even for text that is not a
        // number and for a missing attribute.
        ASSERT_TRUE(VideoEncoderAbilityParamXml().parseDomainXmlNode(n, ability));
        ASSERT_TRUE(VideoEncoderParamXml().parseDomainXmlNode(n, param));
        // The label tells the missing attribute from the empty one when a row fails.
        EXPECT_EQ(ability.getEncodeLevelList(), c.levels) << (c.text ? c.text : "(missing)");
        EXPECT_EQ(param.getEncodeLevelList(), c.levels) << (c.text ? c.text : "(missing)");
    }

    struct Written {
        std::vector<int32_t> levels;
        const char* text;
    };
    // The writer puts a comma between entries and none at the end. An empty list still writes the
    // attribute, with empty text, which the reader turns back into an empty list.
    for (const Written& w : {Written{{1, 2, 3}, "1,2,3"}, Written{{0}, "0"}, Written{{-5, 6}, "-5,6"}, Written{{}, ""}}) {
        VideoEncoderParam param;
        param.setEncodeLevelList(w.levels);
        NodePtr n = node("P");
        ASSERT_TRUE(VideoEncoderParamXml().createDomainXmlNode(param, n));
        // Starts with a text that no row expects, so an attribute that was not written cannot pass
        // for the empty text of the last row.
        std::string text = "(missing)";
        EXPECT_TRUE(n->getProperty("EncodeLevelList", text));
        EXPECT_EQ(text, w.text);
        VideoEncoderParam back;
        ASSERT_TRUE(VideoEncoderParamXml().parseDomainXmlNode(n, back));
        EXPECT_EQ(back.getEncodeLevelList(), w.levels) << w.text;
    }
}

// An element with an unknown name does not fail the read. If the two list names were mixed up,
// items would be lost with no error, which is why the counts are checked here.
TEST(VideoEncoderAbilityXmlTest, ItemListNamesDiffer)
{
    const char* items = "<VideoEncoderParamItemList><I ResolutionId=\"1\"/></VideoEncoderParamItemList>";
    VideoEncoderParam param;
    ASSERT_TRUE((read<VideoEncoderParamXml>(std::string("<P>") + items + "</P>", param)));
    EXPECT_TRUE(param.getVideoEncoderParamItem().empty());  // this record's list is "VideoEncoderParamItem"
    ASSERT_TRUE((read<VideoEncoderParamXml>(
        "<P><VideoEncoderParamItem><I ResolutionId=\"2\"/><J/></VideoEncoderParamItem></P>", param)));
    ASSERT_EQ(param.getVideoEncoderParamItem().size(), 2u);
    EXPECT_EQ(param.getVideoEncoderParamItem()[0].getResolutionId(), 2);

    VideoEncoderAbilityParam ability;
    // The same item text that gave the other record nothing yields one item here, because this
    // mapper looks for VideoEncoderParamItemList.
    ASSERT_TRUE((read<VideoEncoderAbilityParamXml>(std::string("<A>") + items + "</A>", ability)));
    ASSERT_EQ(ability.getVideoEncoderParamItemList().size(), 1u);
}

TEST(VideoEncoderAbilityXmlTest, TextsKeptAsWritten)
{
    VideoEncoderParamItem item;
    // BitRateTypeList is not split into numbers like EncodeLevelList, so the blank after the comma
    // survives. Height is not a key of this mapper: the result is 720 from Hight, not 1.
    ASSERT_TRUE((read<VideoEncoderParamItemXml>("<I BitRateTypeList=\"0,1, 2\" Hight=\"720\" Height=\"1\"/>", item)));
    EXPECT_EQ(item.getBitRateTypeList(), "0,1, 2");
    EXPECT_EQ(item.getHight(), 720);
    StreamEncodeAbilityItem stream;
    ASSERT_TRUE((read<StreamEncodeAbilityItemXml>("<I ResolutionId=\"3,4\"/>", stream)));
    EXPECT_EQ(stream.getResolutionId(), "3,4");
}

TEST(VideoEncoderAbilityXmlTest, ChannelAbilityMembers)
{
    VideoAbilityParam channel;
    ASSERT_TRUE((read<VideoAbilityParamXml>(
        "<P ChannelId=\"1\"><ROIAbility MaxNum=\"4\"/><BaseStreamList><B StreamID=\"1\"/></BaseStreamList>"
        "<SVCStreamAbilityList><S/></SVCStreamAbilityList></P>",
        channel)));
    EXPECT_EQ(channel.getROIAbility().getMaxNum(), 4);
    ASSERT_EQ(channel.getBaseStreamList().size(), 1u);
    // The second read goes into the record filled above. The nested ROIAbility keeps MaxNum 4
    // because its element is missing, but both lists are emptied, so code that reuses a record
    // gets a mix of old and new values.
    ASSERT_TRUE((read<VideoAbilityParamXml>("<P/>", channel)));
    EXPECT_EQ(channel.getROIAbility().getMaxNum(), 4);
    EXPECT_TRUE(channel.getBaseStreamList().empty());
    EXPECT_TRUE(channel.getSVCStreamAbilityList().empty());
}

TEST(VideoEncoderAbilityXmlTest, NestedOnly)
{
    mapper_kit::expectNoProblems();
    // These are the same six mappers that ElementForms covers. They go through expectNestedOnly,
    // which takes no element name, unlike the expectRegistered calls used for other Media mappers.
    mapper_kit::expectNestedOnly<VideoAbilityParamXml>();
    mapper_kit::expectNestedOnly<VideoEncoderAbilityParamXml>();
    mapper_kit::expectNestedOnly<VideoEncoderParamXml>();
    mapper_kit::expectNestedOnly<VideoEncoderParamItemXml>();
    mapper_kit::expectNestedOnly<StreamEncodeAbilityItemXml>();
    mapper_kit::expectNestedOnly<SVCStreamAbilityXml>();
}
