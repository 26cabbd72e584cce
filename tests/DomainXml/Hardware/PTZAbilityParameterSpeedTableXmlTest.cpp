#include "DomainXml/Hardware/PTZAbilityParameterSpeedTableXml.h"

#include "DomainXml/MapperFormChecks.h"
#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/MapperRegistrationChecks.h"

#include <gtest/gtest.h>

using namespace form_checks;
using xml_test::node;

TEST(PTZAbilityParameterSpeedTableXmlTest, ElementForms)
{
    checkForms<PTZOSDParamXml>("PTZOSDParam", "<PTZOSDParam OSDType=\"0\" ShowTime=\"0\" X=\"0\" Y=\"0\" />\n");
    checkForms<PTSpeedTableXml>("PTSpeedTable", "<PTSpeedTable SpeedType=\"0\">\n"
                                                "\t<MagnifyPTSpeedParamList />\n"
                                                "</PTSpeedTable>\n");
    checkForms<MagnifyPTSpeedParamXml>("MagnifyPTSpeedParam", "<MagnifyPTSpeedParam Magnify=\"0\">\n"
                                                              "\t<PTZStageToSpeedParamList />\n"
                                                              "</MagnifyPTSpeedParam>\n");
    checkForms<TiltAngleDisplayParamXml>("TiltAngleDisplayParam",
                                         "<TiltAngleDisplayParam MotorTiltMinAngle=\"0\" MotorTiltMaxAngle=\"0\" "
                                         "DisplayTiltMinAngle=\"0\" DisplayTiltMaxAngle=\"0\" />\n");
    checkForms<VerticalMaxPositionParamXml>(
        "VerticalMaxPositionParam",
        "<VerticalMaxPositionParam VerticalMaxPositionMost=\"0\" VerticalMaxPositionMore=\"0\" />\n");
    checkForms<PresetPosAbilityParamXml>("PresetPosAbilityParam",
                                         "<PresetPosAbilityParam IDRangeFrom=\"0\" IDRangeTo=\"0\" MaxPresetNum=\"0\" "
                                         "Enable=\"false\" />\n");
    checkForms<GuardPosAbilityParamXml>("GuardPosAbilityParam", "<GuardPosAbilityParam Enable=\"false\" />\n");
    checkForms<InfraredLampAbilityParamXml>("InfraredLampAbilityParam", "<InfraredLampAbilityParam Enable=\"false\" />\n");
    checkForms<DueNorthAbilityParamXml>("DueNorthAbilityParam", "<DueNorthAbilityParam Enable=\"false\" />\n");
    checkForms<TimerAbilityParamXml>("TimerAbilityParam", "<TimerAbilityParam Enable=\"false\" />\n");
    checkForms<ThreeDimensionalPositionAbilityParamXml>("ThreeDimensionalPositionAbilityParam",
                                                        "<ThreeDimensionalPositionAbilityParam Enable=\"false\" />\n");
}

TEST(PTZAbilityParameterSpeedTableXmlTest, SpeedTableLevels)
{
    PTSpeedTable table;
    ASSERT_TRUE((readText<PTSpeedTableXml>(
        "<T SpeedType=\"1\"><MagnifyPTSpeedParamList><MagnifyPTSpeedParam Magnify=\"2\"><PTZStageToSpeedParamList>"
        "<S Stage=\"1\" PanSpeed=\"5\"/></PTZStageToSpeedParamList></MagnifyPTSpeedParam><Other Magnify=\"4\"/>"
        "</MagnifyPTSpeedParamList></T>",
        table)));
    ASSERT_EQ(table.getMagnifyPTSpeedParamList().size(), 2u);
    ASSERT_EQ(table.getMagnifyPTSpeedParamList()[0].getPTZStageToSpeedParamList().size(), 1u);
    EXPECT_EQ(table.getMagnifyPTSpeedParamList()[0].getPTZStageToSpeedParamList()[0].getPanSpeed(), 5);
    EXPECT_EQ(table.getMagnifyPTSpeedParamList()[1].getMagnify(), 4);
    ASSERT_TRUE((readText<PTSpeedTableXml>("<T/>", table)));
    EXPECT_EQ(table.getSpeedType(), 0);
    EXPECT_TRUE(table.getMagnifyPTSpeedParamList().empty());

    std::vector<TimerAbilityParam> timers(3);
    NodePtr n = node("L");
    ASSERT_TRUE(TimerAbilityParamXml().createDomainXmlNode(timers, n));
    std::vector<NodePtr> items;
    ASSERT_TRUE(n->getChildNodesByName("TimerAbilityParam", items));
    EXPECT_EQ(items.size(), 3u);
    GuardPosAbilityParam guard;
    NodePtr m = node("X");
    EXPECT_FALSE(InfraredLampAbilityParamXml().createDomainXmlNode(static_cast<const BaseDomain&>(guard), m));
    EXPECT_EQ(xml_test::print(m), "<X />\n");
}

TEST(PTZAbilityParameterSpeedTableXmlTest, NestedOnly)
{
    registration_checks::expectNoProblems();
    registration_checks::expectNestedOnly<PTZOSDParamXml>();
    registration_checks::expectNestedOnly<PTSpeedTableXml>();
    registration_checks::expectNestedOnly<MagnifyPTSpeedParamXml>();
    registration_checks::expectNestedOnly<ThreeDimensionalPositionAbilityParamXml>();
}

TEST(PTZAbilityParameterSpeedTableXmlTest, RoundTrip)
{
    using namespace mapper_round_trip;
    expectNoDifferences(roundTripMapper<PTZOSDParamXml>("PTZOSDParam"));
    expectNoDifferences(roundTripMapper<PTSpeedTableXml>("PTSpeedTable"));
    expectNoDifferences(roundTripMapper<MagnifyPTSpeedParamXml>("MagnifyPTSpeedParam"));
    expectNoDifferences(roundTripMapper<TiltAngleDisplayParamXml>("TiltAngleDisplayParam"));
    expectNoDifferences(roundTripMapper<VerticalMaxPositionParamXml>("VerticalMaxPositionParam"));
    expectNoDifferences(roundTripMapper<PresetPosAbilityParamXml>("PresetPosAbilityParam"));
    expectNoDifferences(roundTripMapper<GuardPosAbilityParamXml>("GuardPosAbilityParam"));
    expectNoDifferences(roundTripMapper<InfraredLampAbilityParamXml>("InfraredLampAbilityParam"));
    expectNoDifferences(roundTripMapper<DueNorthAbilityParamXml>("DueNorthAbilityParam"));
    expectNoDifferences(roundTripMapper<TimerAbilityParamXml>("TimerAbilityParam"));
    expectNoDifferences(roundTripMapper<ThreeDimensionalPositionAbilityParamXml>("ThreeDimensionalPositionAbilityParam"));
}
