/*
 * Checks the default output of the resolution mappers, reading into an object that is already
 * filled, reading a list of records, and registration. A source resolution has two single
 * children, and each is updated only when its element is present.
 */
#include "DomainXml/Media/ResolutionXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::parse;

TEST(ResolutionXmlTest, ElementForms)
{
    checkForms<ResolutionXml>("Resolution", "<Resolution ResolutionId=\"0\" ResolutionName=\"\" />\n");
    checkForms<SourceResolutionXml>("SourceResolution",
                                    "<SourceResolution CameraId=\"0\">\n"
                                    "\t<VideoSystem VideoSystemId=\"0\" VideoSystemName=\"\">\n"
                                    "\t\t<VideoFrequencyList />\n"
                                    "\t</VideoSystem>\n"
                                    "\t<VideoResolution VideoHeight=\"0\" VideoWidth=\"0\" ResolutionName=\"\" />\n"
                                    "</SourceResolution>\n",
                                    {"VideoSystem", "VideoResolution"});
    checkForms<SourceResolutionAbilityXml>(
        "SourceResolutionAbility", "<SourceResolutionAbility ResolutionId=\"0\" SourceResolutionId=\"0\" Mode=\"0\" />\n");
}

TEST(ResolutionXmlTest, MissingChildKeepsItsMember)
{
    SourceResolution source;
    // The children stand in the opposite order to the written form, and VideoResolution must still
    // be found.
    ASSERT_TRUE((read<SourceResolutionXml>(
        "<S><VideoResolution VideoHeight=\"576\"/><VideoSystem VideoSystemName=\"PAL\"/></S>", source)));
    // VideoResolution is left out, so 576 has to remain from the first read, while VideoSystem is
    // present and changes from "PAL" to "NTSC".
    ASSERT_TRUE((read<SourceResolutionXml>("<S CameraId=\"2\"><VideoSystem VideoSystemName=\"NTSC\"/></S>", source)));
    EXPECT_EQ(source.getCameraId(), 2);
    EXPECT_EQ(source.getVideoSystem().getVideoSystemName(), "NTSC");
    EXPECT_EQ(source.getVideoResolution().getVideoHeight(), 576);

    DomainVectorContainer<SourceResolution> list;
    // In the list form each child is one record, whatever its name: A and B give two elements in
    // document order.
    ASSERT_TRUE(SourceResolutionXml().parseDomainXmlNode(parse("<L><A CameraId=\"1\"/><B CameraId=\"2\"/></L>"), list));
    ASSERT_EQ(list.elements.size(), 2u);
    EXPECT_EQ(list.elements[1].getCameraId(), 2);
}

TEST(ResolutionXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    mapper_kit::expectRegistered<ResolutionXml>("Resolution");
    mapper_kit::expectRegistered<SourceResolutionXml>("SourceResolution");
    mapper_kit::expectRegistered<SourceResolutionAbilityXml>("SourceResolutionAbility");
}
