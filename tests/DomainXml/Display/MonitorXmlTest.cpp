/*
 * Checks the XML form of monitor types, resolutions, parameters and abilities. Default records are
 * compared as printed text; the second test reads literal elements into records that already hold
 * values, to tell fields that are reset from fields that are kept.
 */
#include "DomainXml/Display/MonitorXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(MonitorXmlTest, DefaultElements)
{
    expectDefaults({
        {"MonitorType", "<MonitorType TypeId=\"0\" TypeName=\"\" />\n"},
        {"MonitorResolution",
         "<MonitorResolution ResolutionId=\"0\" ResolutionName=\"\" InputType=\"0\" Width=\"0\" Height=\"0\" />\n"},
        {"MonitorParam", "<MonitorParam MonitorId=\"0\" MonitorType=\"0\" MonitorResolutionID=\"0\" />\n"},
        {"MonitorAbility", "<MonitorAbility MonitorId=\"0\">\n\t<MonitorResolutionList />\n</MonitorAbility>\n"},
    });
}

TEST(MonitorXmlTest, ResolutionListAndNames)
{
    MonitorAbility start;
    start.setMonitorResolutionList({MonitorResolution()});
    EXPECT_TRUE(readFrom<MonitorAbilityXml>("<M />", start).getMonitorResolutionList().empty());
    // "R" is accepted as an item tag, and only the first of the two list elements is read, so
    // there are two resolutions and not three.
    const MonitorAbility m = readFrom<MonitorAbilityXml>(
        "<M><MonitorResolutionList><R Width=\"1920\" /><MonitorResolution ResolutionName=\"1080p\" />"
        "</MonitorResolutionList><MonitorResolutionList><R /></MonitorResolutionList></M>");
    ASSERT_EQ(m.getMonitorResolutionList().size(), 2u);
    EXPECT_EQ(m.getMonitorResolutionList()[0].getWidth(), 1920);
    EXPECT_EQ(m.getMonitorResolutionList()[1].getResolutionName(), "1080p");

    MonitorParam param;
    param.setMonitorResolutionID(5);
    // "ResolutionId" is not the attribute "MonitorResolutionID", so the 5 set above falls to 0.
    // MonitorType is a number here, and "vga" has no leading digits, which gives 0.
    const MonitorParam p = readFrom<MonitorParamXml>("<P ResolutionId=\"3\" MonitorType=\"vga\" />", param);
    EXPECT_EQ(p.getMonitorResolutionID(), 0);
    EXPECT_EQ(p.getMonitorType(), 0);
}
