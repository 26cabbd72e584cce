/*
 * Holds the XML mappers of the short and the detailed PTZ ability record to exact element texts,
 * to their behaviour on a repeated read, and to the names they are registered under. The read test
 * fills a record from one text and then reads a bare root into the same object. That second read
 * shows what is reset and what survives: both records lose their lists and the short one its
 * attributes, while a nested single record stays as it was.
 */
#include "DomainXml/Ptz/PTZAbilityXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(PTZAbilityXmlTest, ElementForms)
{
    // An empty protocol list is still written, as a bare PTZProtocolList child. No third argument
    // is passed, since this element nests no single record.
    checkForms<PTZAbilityXml>("PTZAbility", "<PTZAbility InternalPTZFlag=\"false\" ThreeDimensionalPositioningFlag=\"false\" "
                                            "MaxPresetCount=\"0\" MaxScanCount=\"0\" MaxAutoStudyCount=\"0\" "
                                            "MaxTourCount=\"0\" BrushFlag=\"false\" LightFlag=\"false\" "
                                            "InfraredFlag=\"false\">\n"
                                            "\t<PTZProtocolList />\n"
                                            "</PTZAbility>\n");
    // The third argument names the sixteen direct children that hold one record each.
    // PTZOSDParamList and PTZProtocolList are left out of it because they are lists, and so are
    // the lists found one level deeper, such as SpeedList. A new nested record therefore needs its
    // text and its name here.
    checkForms<PTZAbilityParamXml>(
        "PTZAbilityParam",
        "<PTZAbilityParam VerticalMaxPositionNum=\"0\">\n"
        "\t<MaxOpticalMagnificationParam MaxOpticalMagnification=\"0\" MaxRealOpticalMagnification=\"0\" />\n"
        "\t<PTZOSDParamList />\n"
        "\t<PTZSpeedParam PanStepPeriod=\"0\" TiltStepPeriod=\"0\" PanGotoMaxSpeed=\"0\" TiltGotoMaxSpeed=\"0\" "
        "MinSpeed=\"0\" MaxSpeed=\"0\" Enable=\"false\">\n"
        "\t\t<SpeedList />\n"
        "\t</PTZSpeedParam>\n"
        "\t<TraceAbilityParam TraceMaxSecond=\"0\" TraceMaxCmdNum=\"0\" TraceBeginID=\"0\" TraceEndID=\"0\" "
        "Enable=\"false\" />\n"
        "\t<TourAbilityParam TourMaxPresetNum=\"0\" TourBeginID=\"0\" TourEndID=\"0\" Enable=\"false\" />\n"
        "\t<ScanAbilityParam MaxScanNum=\"0\" ScanBeginID=\"0\" ScanEndID=\"0\" Enable=\"false\" />\n"
        "\t<PTSpeedTable SpeedType=\"0\">\n"
        "\t\t<MagnifyPTSpeedParamList />\n"
        "\t</PTSpeedTable>\n"
        "\t<TiltAngleDisplayParam MotorTiltMinAngle=\"0\" MotorTiltMaxAngle=\"0\" DisplayTiltMinAngle=\"0\" "
        "DisplayTiltMaxAngle=\"0\" />\n"
        "\t<VerticalMaxPositionParam VerticalMaxPositionMost=\"0\" VerticalMaxPositionMore=\"0\" />\n"
        "\t<PresetPosAbilityParam IDRangeFrom=\"0\" IDRangeTo=\"0\" MaxPresetNum=\"0\" Enable=\"false\" />\n"
        "\t<GuardPosAbilityParam Enable=\"false\" />\n"
        "\t<InfraredLampAbilityParam Enable=\"false\" />\n"
        "\t<DueNorthAbilityParam Enable=\"false\" />\n"
        "\t<TimerAbilityParam Enable=\"false\" />\n"
        "\t<ThreeDimensionalPositionAbilityParam Enable=\"false\" />\n"
        "\t<PTZProtocolList />\n"
        "\t<BrushParam Enable=\"false\" />\n"
        "\t<LightParam Enable=\"false\" />\n"
        "</PTZAbilityParam>\n",
        {"MaxOpticalMagnificationParam", "PTZSpeedParam", "TraceAbilityParam", "TourAbilityParam", "ScanAbilityParam",
         "PTSpeedTable", "TiltAngleDisplayParam", "VerticalMaxPositionParam", "PresetPosAbilityParam",
         "GuardPosAbilityParam", "InfraredLampAbilityParam", "DueNorthAbilityParam", "TimerAbilityParam",
         "ThreeDimensionalPositionAbilityParam", "BrushParam", "LightParam"});
}

TEST(PTZAbilityXmlTest, ListsEmptiedWithoutTheirElement)
{
    PTZAbilityParam ability;
    // Root A and entries P and O match no mapper name, yet both lists get their entry: reading
    // goes by position in the tree there, not by name.
    ASSERT_TRUE((read<PTZAbilityParamXml>(
        "<A><PTZProtocolList><P ProtocolId=\"1\"/></PTZProtocolList><PTZOSDParamList><O X=\"3\"/></PTZOSDParamList>"
        "<TraceAbilityParam TraceMaxSecond=\"60\"/></A>",
        ability)));
    ASSERT_EQ(ability.getPTZProtocolList().size(), 1u);
    // Stops the test on a wrong size, as the next line indexes entry 0.
    ASSERT_EQ(ability.getPTZOSDParamList().size(), 1u);
    EXPECT_EQ(ability.getPTZOSDParamList()[0].getX(), 3);
    // A list without its element is emptied, so protocol 1 and the entry with X 3 go. The trace
    // record has no element either, but is left alone and keeps its 60.
    ASSERT_TRUE((read<PTZAbilityParamXml>("<A/>", ability)));
    EXPECT_TRUE(ability.getPTZProtocolList().empty());
    EXPECT_TRUE(ability.getPTZOSDParamList().empty());
    EXPECT_EQ(ability.getTraceAbilityParam().getTraceMaxSecond(), 60);

    PTZAbility brief;
    // These values differ from the defaults 0, false and empty, so that the next read has
    // something to clear.
    ASSERT_TRUE((read<PTZAbilityXml>(
        "<A MaxTourCount=\"8\" BrushFlag=\"true\"><PTZProtocolList><P/></PTZProtocolList></A>", brief)));
    ASSERT_TRUE((read<PTZAbilityXml>("<A/>", brief)));
    // A missing attribute is read as 0 or false instead of being skipped, so 8 and true do not
    // outlive the bare root.
    EXPECT_EQ(brief.getMaxTourCount(), 0);
    EXPECT_FALSE(brief.getBrushFlag());
    EXPECT_TRUE(brief.getPTZProtocolList().empty());
}

TEST(PTZAbilityXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    mapper_kit::expectRegistered<PTZAbilityXml>("PTZAbility");
    mapper_kit::expectRegistered<PTZAbilityParamXml>("PTZAbilityParam");
}
