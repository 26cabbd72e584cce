/*
 * Checks the small mappers for video ability items: video systems, base streams, level values, OSD
 * types and blind types. Besides the default output it covers how odd numbers and attribute names
 * are read, and how lists are written, read and refused. A missing attribute reads as 0 even where
 * a new record starts with another value, as BlindType does. The list tests use one container per
 * record type, because a mapper rejects containers of other types.
 */
#include "DomainXml/Media/VideoAbilityItemXml.h"

#include "DomainXml/MapperTestKit.h"
#include "DomainXml/Media/RegionInterestXml.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

TEST(VideoAbilityItemXmlTest, ElementForms)
{
    checkForms<VideoSystemParamXml>("VideoSystemParam", "<VideoSystemParam VideoSystemId=\"0\" Frequency=\"0\" />\n");
    checkForms<BaseStreamXml>("BaseStream", "<BaseStream StreamID=\"0\">\n"
                                            "\t<VideoEncoderParamList />\n"
                                            "</BaseStream>\n");
    checkForms<ROILevelQPXml>("ROILevelQP", "<ROILevelQP Level=\"0\" QP=\"0\" />\n");
    checkForms<OSDTypeXml>("OSDType", "<OSDType ID=\"0\" Name=\"\" />\n");
}

TEST(VideoAbilityItemXmlTest, BlindTypeReadsZeroNotTheNewRecordsMinusOne)
{
    // A new record has BlindType -1 and writes it out, so -1 is the default of the object but not
    // the result of reading an element without the attribute.
    BlindTypeAbility fresh;
    EXPECT_EQ((written<BlindTypeAbilityXml>(fresh, "BlindTypeAbility")), "<BlindTypeAbility BlindType=\"-1\">\n"
                                                                          "\t<RGBColorList />\n"
                                                                          "</BlindTypeAbility>\n");
    BlindTypeAbility readBack;
    // The colours come from the first RGBColorList alone, so the size is 2 and not 3. The child X
    // is read as a colour despite its name.
    ASSERT_TRUE((read<BlindTypeAbilityXml>(
        "<BlindTypeAbility BlindType=\"2\"><RGBColorList><RGBColor R=\"1\"/><X G=\"2\"/></RGBColorList>"
        "<RGBColorList><RGBColor/></RGBColorList></BlindTypeAbility>",
        readBack)));
    EXPECT_EQ(readBack.getBlindType(), 2);
    ASSERT_EQ(readBack.getRGBColorList().size(), 2u);
    EXPECT_EQ(readBack.getRGBColorList()[1].getG(), 2);
    // BlindType was 2 and becomes 0, not -1, and the two colours from the read before are removed.
    ASSERT_TRUE((read<BlindTypeAbilityXml>("<BlindTypeAbility/>", readBack)));
    EXPECT_EQ(readBack.getBlindType(), 0);
    EXPECT_TRUE(readBack.getRGBColorList().empty());
}

TEST(VideoAbilityItemXmlTest, NamesAndNumbersReadAsTheyStand)
{
    struct Case {
        const char* text;
        int32_t id;
        int32_t frequency;
    };
    // A number is read from its leading digits, so "50Hz" gives 50. "PAL" has none and gives 0,
    // the same as a missing attribute.
    for (const Case& c : {Case{"<V VideoSystemId=\"1\" Frequency=\"50Hz\"/>", 1, 50},
                          Case{"<V VideoSystemId=\"2\" Frequency=\"PAL\"/>", 2, 0}, Case{"<V/>", 0, 0}}) {
        VideoSystemParam p;
        // 9 is none of the expected results, so the value checked below must have been set by the
        // read, even where it is 0.
        p.setFrequency(9);
        ASSERT_TRUE((read<VideoSystemParamXml>(c.text, p)));
        EXPECT_EQ(p.getVideoSystemId(), c.id) << c.text;
        EXPECT_EQ(p.getFrequency(), c.frequency) << c.text;
    }

    BaseStream stream;
    ASSERT_TRUE((read<BaseStreamXml>("<BaseStream StreamId=\"5\"/>", stream)));
    EXPECT_EQ(stream.getStreamID(), 0);  // only "StreamID" is read

    ROILevelQP level;
    // The sign must be kept: -3 is a valid value for QP.
    ASSERT_TRUE((read<ROILevelQPXml>("<ROILevelQP Level=\"2\" QP=\"-3\"/>", level)));
    EXPECT_EQ(level.getQP(), -3);
}

TEST(VideoAbilityItemXmlTest, ListForms)
{
    DomainVectorContainer<OSDType> types;
    for (int i = 1; i <= 3; ++i) {
        OSDType t;
        t.setID(i);
        // The loop starts at 1, so the names are "b", "c" and "d", which is why the third element
        // is expected to be "d" below.
        t.setName(std::string(1, static_cast<char>('a' + i)));
        types.elements.push_back(t);
    }
    NodePtr n = node("OSDTypeList");
    ASSERT_TRUE(OSDTypeXml().createDomainXmlNode(types, n));
    EXPECT_EQ(mapper_kit::print(n), "<OSDTypeList>\n"
                                  "\t<OSDType ID=\"1\" Name=\"b\" />\n"
                                  "\t<OSDType ID=\"2\" Name=\"c\" />\n"
                                  "\t<OSDType ID=\"3\" Name=\"d\" />\n"
                                  "</OSDTypeList>\n");
    DomainVectorContainer<OSDType> back;
    // The node that was just written is read directly, which checks that both directions of the
    // list form agree.
    ASSERT_TRUE(OSDTypeXml().parseDomainXmlNode(n, back));
    ASSERT_EQ(back.elements.size(), 3u);
    EXPECT_EQ(back.elements[2].getName(), "d");

    // A list record of another element type is refused both ways, touching nothing.
    DomainVectorContainer<ROILevelQP> levels;
    // One element is placed in the list so that a failed parse that cleared or filled it would
    // change the size. The node n offers three OSDType children that must not be taken over.
    levels.elements.resize(1);
    NodePtr other = node("L");
    EXPECT_FALSE(OSDTypeXml().createDomainXmlNode(levels, other));
    EXPECT_FALSE(OSDTypeXml().parseDomainXmlNode(n, levels));
    EXPECT_EQ(mapper_kit::print(other), "<L />\n");
    EXPECT_EQ(levels.elements.size(), 1u);
}

TEST(VideoAbilityItemXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    // Registration covers BlindTypeAbility too, which the first test leaves out because its
    // default output is checked together with its -1.
    mapper_kit::expectRegistered<VideoSystemParamXml>("VideoSystemParam");
    mapper_kit::expectRegistered<BaseStreamXml>("BaseStream");
    mapper_kit::expectRegistered<ROILevelQPXml>("ROILevelQP");
    mapper_kit::expectRegistered<OSDTypeXml>("OSDType");
    mapper_kit::expectRegistered<BlindTypeAbilityXml>("BlindTypeAbility");
}
