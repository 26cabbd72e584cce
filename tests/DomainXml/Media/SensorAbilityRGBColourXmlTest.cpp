/*
 * Checks the sensor ability and colour mappers: default output, colour values outside the byte
 * range, the list form, and registration. The list form works just with a container of the
 * mapper's own record type and returns false for another.
 */
#include "DomainXml/Media/SensorAbilityRGBColourXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

TEST(SensorAbilityRGBColourXmlTest, ElementForms)
{
    checkForms<SensorAbilityXml>("SensorAbility", "<SensorAbility SensorControllerOpenType=\"0\" />\n");
    checkForms<RGBColorXml>("RGBColor", "<RGBColor R=\"0\" G=\"0\" B=\"0\" />\n");
}

TEST(SensorAbilityRGBColourXmlTest, ComponentsAreNotHeldToAByte)
{
    // 300 and -1 lie outside 0 to 255 and must come through unchanged, neither clamped nor
    // wrapped.
    RGBColor colour;
    colour.setR(300);
    colour.setG(-1);
    colour.setB(128);
    // The caller chooses the element name, so a colour can be written as OSDFontColor although its
    // mapper is registered as RGBColor.
    EXPECT_EQ((written<RGBColorXml>(colour, "OSDFontColor")), "<OSDFontColor R=\"300\" G=\"-1\" B=\"128\" />\n");
    RGBColor back;
    ASSERT_TRUE((read<RGBColorXml>("<OSDFontColor R=\"300\" G=\"-1\" B=\"128\"/>", back)));
    EXPECT_EQ(back.getR(), 300);
    EXPECT_EQ(back.getG(), -1);
    // The object holds 300, -1 and 128 at this point. Components that are absent become 0 instead
    // of keeping those values.
    ASSERT_TRUE((read<RGBColorXml>("<RGBColor G=\"7\"/>", back)));
    EXPECT_EQ(back.getR(), 0);
    EXPECT_EQ(back.getG(), 7);
    EXPECT_EQ(back.getB(), 0);
}

TEST(SensorAbilityRGBColourXmlTest, ListForm)
{
    DomainVectorContainer<SensorAbility> list;
    list.elements.resize(2);
    list.elements[1].setSensorControllerOpenType(2);
    NodePtr n = node("SensorAbilityList");
    ASSERT_TRUE(SensorAbilityXml().createDomainXmlNode(list, n));
    EXPECT_EQ(mapper_kit::print(n), "<SensorAbilityList>\n"
                                  "\t<SensorAbility SensorControllerOpenType=\"0\" />\n"
                                  "\t<SensorAbility SensorControllerOpenType=\"2\" />\n"
                                  "</SensorAbilityList>\n");
    DomainVectorContainer<RGBColor> colours;
    // The container holds colours, not sensor abilities, so both directions must fail, even though
    // n has two valid SensorAbility children to read.
    EXPECT_FALSE(SensorAbilityXml().createDomainXmlNode(colours, n));
    EXPECT_FALSE(SensorAbilityXml().parseDomainXmlNode(n, colours));
}

TEST(SensorAbilityRGBColourXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    mapper_kit::expectRegistered<SensorAbilityXml>("SensorAbility");
    mapper_kit::expectRegistered<RGBColorXml>("RGBColor");
}
