#include "DomainXml/Media/ResolutionXml.h"

#include "DomainXml/MapperFormChecks.h"
#include "DomainXml/MapperRegistrationChecks.h"

#include <gtest/gtest.h>

using namespace form_checks;
using xml_test::parse;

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
    ASSERT_TRUE((readText<SourceResolutionXml>(
        "<S><VideoResolution VideoHeight=\"576\"/><VideoSystem VideoSystemName=\"PAL\"/></S>", source)));
    ASSERT_TRUE((readText<SourceResolutionXml>("<S CameraId=\"2\"><VideoSystem VideoSystemName=\"NTSC\"/></S>", source)));
    EXPECT_EQ(source.getCameraId(), 2);
    EXPECT_EQ(source.getVideoSystem().getVideoSystemName(), "NTSC");
    EXPECT_EQ(source.getVideoResolution().getVideoHeight(), 576);

    DomainVectorContainer<SourceResolution> list;
    ASSERT_TRUE(SourceResolutionXml().parseDomainXmlNode(parse("<L><A CameraId=\"1\"/><B CameraId=\"2\"/></L>"), list));
    ASSERT_EQ(list.elements.size(), 2u);
    EXPECT_EQ(list.elements[1].getCameraId(), 2);
}

TEST(ResolutionXmlTest, Registration)
{
    registration_checks::expectNoProblems();
    registration_checks::expectRegistered<ResolutionXml>("Resolution");
    registration_checks::expectRegistered<SourceResolutionXml>("SourceResolution");
    registration_checks::expectRegistered<SourceResolutionAbilityXml>("SourceResolutionAbility");
}
