/*
 * Pins down the text form of the fisheye mount, dewarp, layout and preset records, and how each
 * mapper fills a record that already holds values. A record goes out through written() under a tag
 * the test picks, and comes back through read(), which reports success and whatever was printed.
 * Most tests load the record with non-zero values first, so a zero or empty result afterwards must
 * come from the mapper. The last test goes through the factories instead, from record name to
 * domain type to mapper.
 */
#include "DomainXml/Analysis/FisheyeMountingDewarpingLayoutPresetsXml.h"

#include "DomainXml/MapperTestKit.h"
#include "DomainXml/Codec/DomainCodec.h"
#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/Codec/DomainXmlFactory.h"

#include <gtest/gtest.h>

#include <memory>

using namespace mapper_kit;

TEST(FisheyeSettingsXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ((written<FisheyeMountParamXml>(FisheyeMountParam(), "FisheyeMountParam")),
              "<FisheyeMountParam FisheyeMountType=\"0\" />\n");
    EXPECT_EQ((written<FisheyeDewarpModeParamXml>(FisheyeDewarpModeParam(), "FisheyeDewarpModeParam")),
              "<FisheyeDewarpModeParam CameraId=\"0\" FisheyeVideoMode=\"0\" DewarpMode=\"0\" />\n");
    // An empty list still writes its wrapper element, so the parent gets a separate closing tag,
    // while records without children close themselves.
    EXPECT_EQ((written<FisheyeRegionDewarpXml>(FisheyeRegionDewarp(), "FisheyeRegionDewarp")),
              "<FisheyeRegionDewarp DewarpMode=\"0\">\n"
              "\t<RegionDewarpList />\n"
              "</FisheyeRegionDewarp>\n");
    EXPECT_EQ((written<RegionDewarpXml>(RegionDewarp(), "RegionDewarp")),
              "<RegionDewarp RegionID=\"0\" ZoomInFlag=\"false\" />\n");
    EXPECT_EQ((written<FisheyeVideoLayoutXml>(FisheyeVideoLayout(), "FisheyeVideoLayout")),
              "<FisheyeVideoLayout CameraId=\"0\">\n"
              "\t<VideoRectList />\n"
              "</FisheyeVideoLayout>\n");
    // The empty preset name is written as an empty attribute, not left out.
    EXPECT_EQ((written<FisheyePTZPresetXml>(FisheyePTZPreset(), "FisheyePTZPreset")),
              "<FisheyePTZPreset CameraId=\"0\" DewarpMode=\"0\" PtzId=\"0\" PresetId=\"0\" PresetName=\"\" />\n");
}

// Writing uses fixed six-decimal notation, but reading also takes exponents: "1e-3" gives 0.001.
// Text that is no number, such as "abc", gives 0 without failing the read.
TEST(FisheyeSettingsXmlTest, RectanglesWriteSixDecimalsAndReadAnyRealText)
{
    VideoRect rect;
    rect.setId(3);
    rect.setStartX(0.25);
    rect.setStartY(0);
    rect.setWidth(0.5);
    rect.setHeight(1);
    EXPECT_EQ(written<VideoRectXml>(rect, "VideoRect"),
              "<VideoRect Id=\"3\" StartX=\"0.250000\" StartY=\"0.000000\" Width=\"0.500000\" Height=\"1.000000\" />\n");

    // StartY gets a non-zero value so that the 0 expected below can't be a leftover; Width and
    // Height still hold 0.5 and 1 for the same reason.
    rect.setStartY(9);
    const Read r = read<VideoRectXml>("<VideoRect Id=\"4\" StartX=\"1e-3\" Width=\"abc\" />", rect);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.printed, "");
    EXPECT_EQ(rect.getId(), 4);
    EXPECT_DOUBLE_EQ(rect.getStartX(), 0.001);
    EXPECT_EQ(rect.getStartY(), 0.0);  // missing: zero, not what was held
    EXPECT_EQ(rect.getWidth(), 0.0);
    EXPECT_EQ(rect.getHeight(), 0.0);

    // Six decimals are all that travel.
    rect.setWidth(0.1234567);
    // 0.1234567 is written as "0.123457", so the value read back differs from the one set in the
    // seventh decimal.
    VideoRect back;
    ASSERT_TRUE((read<VideoRectXml>(written<VideoRectXml>(rect, "R"), back).ok));
    EXPECT_DOUBLE_EQ(back.getWidth(), 0.123457);
}

TEST(FisheyeSettingsXmlTest, MissingListElementEmptiesTheListAndAnyItemNameCounts)
{
    FisheyeRegionDewarp dewarp;
    RegionDewarp region;
    region.setRegionID(2);
    // Two regions and a mode of 5 are held beforehand, so both the empty list and the zero mode
    // are the work of the read.
    dewarp.setRegionDewarpList({region, region});
    dewarp.setDewarpMode(5);
    Read r = read<FisheyeRegionDewarpXml>("<FisheyeRegionDewarp />", dewarp);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(dewarp.getRegionDewarpList().empty());
    EXPECT_EQ(dewarp.getDewarpMode(), 0);

    FisheyeVideoLayout layout;
    // The second child is tagged Box yet becomes item 1 with Id 2. The root tag L is not checked
    // either.
    r = read<FisheyeVideoLayoutXml>(
        "<L CameraId=\"7\"><VideoRectList><VideoRect Id=\"1\" /><Box Id=\"2\" /></VideoRectList></L>", layout);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(layout.getCameraId(), 7);
    ASSERT_EQ(layout.getVideoRectList().size(), 2u);
    EXPECT_EQ(layout.getVideoRectList()[1].getId(), 2);
}

TEST(FisheyeSettingsXmlTest, ZoomFlagReadsOnlyTrueOrFalse)
{
    struct Case {
        const char* text;
        bool expected;
    };
    // Letter case is ignored, so "True" counts as true. "1" is not taken as true.
    for (const Case& c : {Case{"True", true}, Case{"FALSE", false}, Case{"1", false}}) {
        RegionDewarp region;
        // Starting from true makes the two false cases meaningful: the flag has to be overwritten,
        // not just left alone.
        region.setZoomInFlag(true);
        NodePtr n = node("RegionDewarp");
        n->setProperty("ZoomInFlag", c.text);
        ASSERT_TRUE(RegionDewarpXml().parseDomainXmlNode(n, region));
        EXPECT_EQ(region.getZoomInFlag(), c.expected) << c.text;
    }
}

TEST(FisheyeSettingsXmlTest, PresetNameOfMoreThan33CharactersIsRefusedWithoutAMessage)
{
    // The limit is tested from both sides: 33 characters are stored, 34 are not. Different letters
    // show which of the two names the record holds.
    const std::string fits(33, 'p');
    const std::string tooLong(34, 'q');
    FisheyePTZPreset preset;
    Read r = read<FisheyePTZPresetXml>("<P PresetName=\"" + fits + "\" />", preset);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(preset.getPresetName(), fits);

    // Refusing the name does not stop the read: PtzId becomes 4 while the earlier 33-character
    // name stays.
    r = read<FisheyePTZPresetXml>("<P PtzId=\"4\" PresetName=\"" + tooLong + "\" />", preset);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.printed, "");
    EXPECT_EQ(preset.getPresetName(), fits);
    EXPECT_EQ(preset.getPtzId(), 4);

    // A list item starts empty; a missing name empties the field.
    DomainVectorContainer<FisheyePTZPreset> list;
    r = readAny<FisheyePTZPresetXml>("<L><P PresetName=\"" + tooLong + "\" /></L>", list);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(list.elements.size(), 1u);
    // The getter returns a C string, so EXPECT_STREQ is needed to compare characters; EXPECT_EQ
    // against a literal would compare pointers.
    EXPECT_STREQ(list.elements[0].getPresetName(), "");
    ASSERT_TRUE((read<FisheyePTZPresetXml>("<P />", preset).ok));
    EXPECT_STREQ(preset.getPresetName(), "");
}

TEST(FisheyeSettingsXmlTest, ElementWithoutAttributesZeroesEveryScalar)
{
    FisheyeDewarpModeParam mode;
    mode.setCameraId(1);
    mode.setFisheyeVideoMode(2);
    mode.setDewarpMode(3);
    ASSERT_TRUE((read<FisheyeDewarpModeParamXml>("<X />", mode).ok));
    // Writing the record again checks all three scalars at once; 1, 2 and 3 must have turned into
    // zeros.
    EXPECT_EQ(written<FisheyeDewarpModeParamXml>(mode, "X"),
              "<X CameraId=\"0\" FisheyeVideoMode=\"0\" DewarpMode=\"0\" />\n");
    FisheyeMountParam mount;
    mount.setFisheyeMountType(2);
    ASSERT_TRUE((read<FisheyeMountParamXml>("<X />", mount).ok));
    EXPECT_EQ(mount.getFisheyeMountType(), 0);
}

TEST(FisheyeSettingsXmlTest, RegisteredAndListRecordsWriteOneChildPerRecord)
{
    for (const char* name : {"FisheyeMountParam", "FisheyeDewarpModeParam", "FisheyeRegionDewarp", "RegionDewarp",
                             "FisheyeVideoLayout", "VideoRect", "FisheyePTZPreset"}) {
        // The factories hand over raw pointers that the caller owns, hence the unique_ptr. The
        // record must exist before its domain type can be used to look up the mapper, so its check
        // is an ASSERT.
        std::unique_ptr<BaseDomain> record(DomainFactory::createSingleDomain(name));
        ASSERT_NE(record, nullptr) << name;
        std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(record->getDomainType()));
        EXPECT_NE(mapper, nullptr) << name;
    }
    DomainVectorContainer<VideoRect> rects;
    rects.elements.resize(2);
    rects.elements[1].setId(9);
    NodePtr n;
    // Only the wrapper's tag is passed in; the tag of each child comes from the record type.
    ASSERT_TRUE(domainToXmlNode("VideoRectList", &rects, n));
    EXPECT_EQ(print(n),
              "<VideoRectList>\n"
              "\t<VideoRect Id=\"0\" StartX=\"0.000000\" StartY=\"0.000000\" Width=\"0.000000\" Height=\"0.000000\" />\n"
              "\t<VideoRect Id=\"9\" StartX=\"0.000000\" StartY=\"0.000000\" Width=\"0.000000\" Height=\"0.000000\" />\n"
              "</VideoRectList>\n");
}
