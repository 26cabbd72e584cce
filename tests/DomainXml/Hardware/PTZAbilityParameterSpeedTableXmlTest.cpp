// The pieces of the PTZ ability: the on/off abilities' one flag, the four-level speed
// table with its lists replaced whatever the tags, and the type check between records of
// one format.

#include "DomainXml/Hardware/PTZAbilityParameterSpeedTableXml.h"

#include "DomainXml/MapperTestKit.h"

#include <vector>

using namespace mapper_kit;

// Pins attribute names, their order and the default values. Neighbouring string literals join into
// one, so a piece that continues an attribute list has to start with a space.
TEST(PTZAbilityParameterSpeedTableXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(flat(written<PTZOSDParamXml>(PTZOSDParam(), "PTZOSDParam")),
              R"(<PTZOSDParam OSDType="0" ShowTime="0" X="0" Y="0" />)");
    // An empty list is still written, as an empty element, and is not left out.
    EXPECT_EQ(flat(written<PTSpeedTableXml>(PTSpeedTable(), "PTSpeedTable")),
              R"(<PTSpeedTable SpeedType="0"><MagnifyPTSpeedParamList /></PTSpeedTable>)");
    EXPECT_EQ(flat(written<MagnifyPTSpeedParamXml>(MagnifyPTSpeedParam(), "MagnifyPTSpeedParam")),
              R"(<MagnifyPTSpeedParam Magnify="0"><PTZStageToSpeedParamList /></MagnifyPTSpeedParam>)");
    EXPECT_EQ(flat(written<TiltAngleDisplayParamXml>(TiltAngleDisplayParam(), "TiltAngleDisplayParam")),
              R"(<TiltAngleDisplayParam MotorTiltMinAngle="0" MotorTiltMaxAngle="0" DisplayTiltMinAngle="0")"
              R"( DisplayTiltMaxAngle="0" />)");
    EXPECT_EQ(flat(written<VerticalMaxPositionParamXml>(VerticalMaxPositionParam(), "VerticalMaxPositionParam")),
              R"(<VerticalMaxPositionParam VerticalMaxPositionMost="0" VerticalMaxPositionMore="0" />)");
    // Unlike the on/off abilities below, this piece has number attributes, and they come before
    // Enable.
    EXPECT_EQ(flat(written<PresetPosAbilityParamXml>(PresetPosAbilityParam(), "PresetPosAbilityParam")),
              R"(<PresetPosAbilityParam IDRangeFrom="0" IDRangeTo="0" MaxPresetNum="0" Enable="false" />)");
    EXPECT_EQ(flat(written<GuardPosAbilityParamXml>(GuardPosAbilityParam(), "GuardPosAbilityParam")),
              R"(<GuardPosAbilityParam Enable="false" />)");
    EXPECT_EQ(flat(written<InfraredLampAbilityParamXml>(InfraredLampAbilityParam(), "InfraredLampAbilityParam")),
              R"(<InfraredLampAbilityParam Enable="false" />)");
    EXPECT_EQ(flat(written<DueNorthAbilityParamXml>(DueNorthAbilityParam(), "DueNorthAbilityParam")),
              R"(<DueNorthAbilityParam Enable="false" />)");
    EXPECT_EQ(flat(written<TimerAbilityParamXml>(TimerAbilityParam(), "TimerAbilityParam")),
              R"(<TimerAbilityParam Enable="false" />)");
    EXPECT_EQ(flat(written<ThreeDimensionalPositionAbilityParamXml>(ThreeDimensionalPositionAbilityParam(),
                                                               "ThreeDimensionalPositionAbilityParam")),
              R"(<ThreeDimensionalPositionAbilityParam Enable="false" />)");
}

// Only the word "true" counts, in upper, lower or mixed case. "1", "yes" and a missing attribute
// all read as false, and the read itself still succeeds.
TEST(PTZAbilityParameterSpeedTableXmlTest, EnableIsTrueOnlyForTrueInAnyCase)
{
    struct Case {
        const char* xml;
        bool expected;
    };
    const Case cases[] = {{R"(<A Enable="true" />)", true}, {R"(<A Enable="TRUE" />)", true},
                          {R"(<A Enable="True" />)", true}, {R"(<A Enable="1" />)", false},
                          {R"(<A Enable="yes" />)", false}, {"<A />", false}};
    for (const Case& c : cases) {
        DueNorthAbilityParam ability;
        // The flag starts as the opposite of what is expected, so a reader that left it alone
        // would fail. For the bare element it starts true and has to become false.
        ability.setEnable(!c.expected);
        ASSERT_TRUE(read<DueNorthAbilityParamXml>(c.xml, ability));
        // The case's text is added to the failure message, since all the cases share this one
        // line.
        EXPECT_EQ(ability.getEnable(), c.expected) << c.xml;
    }
    PTZOSDParam osd;
    // A stale value is planted: the text below has no X, so X must drop from 5 to 0 and not
    // survive the read.
    osd.setX(5);
    ASSERT_TRUE(read<PTZOSDParamXml>(R"(<P OSDType="2" />)", osd));
    EXPECT_EQ(osd.getOSDType(), 2);
    EXPECT_EQ(osd.getX(), 0);
}

// The nesting runs from table to magnify entries to stage entries, each list inside its own
// wrapper element. The text is checked first and then read back, so writer and reader are tested
// against the same string.
TEST(PTZAbilityParameterSpeedTableXmlTest, SpeedTableIsATreeOfFourLevels)
{
    PTZStageToSpeedParam stage;
    stage.setStage(1);
    stage.setPanSpeed(10);
    stage.setTiltSpeed(20);
    MagnifyPTSpeedParam magnify;
    magnify.setMagnify(2);
    magnify.setPTZStageToSpeedParamList({stage});
    PTSpeedTable table;
    table.setSpeedType(3);
    // The second entry stays at its defaults, to show that an entry without stages keeps its place
    // and prints an empty stage list.
    table.setMagnifyPTSpeedParamList({magnify, MagnifyPTSpeedParam()});
    const std::string text = flat(written<PTSpeedTableXml>(table, "PTSpeedTable"));
    EXPECT_EQ(text, R"(<PTSpeedTable SpeedType="3"><MagnifyPTSpeedParamList>)"
                    R"(<MagnifyPTSpeedParam Magnify="2"><PTZStageToSpeedParamList>)"
                    R"(<PTZStageToSpeedParam Stage="1" PanSpeed="10" TiltSpeed="20" /></PTZStageToSpeedParamList>)"
                    R"(</MagnifyPTSpeedParam><MagnifyPTSpeedParam Magnify="0"><PTZStageToSpeedParamList />)"
                    R"(</MagnifyPTSpeedParam></MagnifyPTSpeedParamList></PTSpeedTable>)");
    PTSpeedTable back;
    ASSERT_TRUE(read<PTSpeedTableXml>(text, back));
    // The sizes are asserted before indexing, because a fatal failure stops the test before an
    // element that does not exist is touched.
    ASSERT_EQ(back.getMagnifyPTSpeedParamList().size(), 2u);
    ASSERT_EQ(back.getMagnifyPTSpeedParamList()[0].getPTZStageToSpeedParamList().size(), 1u);
    EXPECT_EQ(back.getMagnifyPTSpeedParamList()[0].getPTZStageToSpeedParamList()[0].getTiltSpeed(), 20);

    // Missing lists empty the table; items of other tags are read as entries.
    ASSERT_TRUE(read<PTSpeedTableXml>("<T />", back));
    // The record still held type 3 and two entries from the read above, so the zero and the empty
    // list show that reading replaces old content.
    EXPECT_EQ(back.getSpeedType(), 0);
    EXPECT_TRUE(back.getMagnifyPTSpeedParamList().empty());
    ASSERT_TRUE(read<PTSpeedTableXml>(R"(<T><MagnifyPTSpeedParamList><Other Magnify="7" />)"
                                          R"(</MagnifyPTSpeedParamList></T>)",
                                          back));
    ASSERT_EQ(back.getMagnifyPTSpeedParamList().size(), 1u);
    // The item's tag was "Other", yet its Magnify of 7 arrives: entries are taken by their
    // position inside the list element, not by name.
    EXPECT_EQ(back.getMagnifyPTSpeedParamList()[0].getMagnify(), 7);
}

// These abilities look alike in XML, one Enable attribute each, so nothing in the text could
// reveal a mix-up. The record's type has to be checked.
TEST(PTZAbilityParameterSpeedTableXmlTest, OnOffAbilitiesKeepTheirOwnTypesAndItemNames)
{
    GuardPosAbilityParam guard;
    guard.setEnable(true);
    // A guard position record is handed to the infrared lamp mapper, which must decline to write
    // it.
    EXPECT_EQ(flat(writtenAny<InfraredLampAbilityParamXml>(guard, "A")), "(refused)");
    EXPECT_FALSE(readAny<InfraredLampAbilityParamXml>(R"(<A Enable="false" />)", guard));
    // The text said false and the flag is still true, so the refusal leaves the record as it was.
    EXPECT_TRUE(guard.getEnable());

    std::vector<TimerAbilityParam> timers(3);
    // Only the middle of three is switched on, which makes the order of the items visible in the
    // printed list.
    timers[1].setEnable(true);
    NodePtr list = mapper_kit::node("L");
    // The caller names just the outer element "L"; the list writer gives each item the name
    // "TimerAbilityParam" itself.
    ASSERT_TRUE(TimerAbilityParamXml().createDomainXmlNode(timers, list));
    EXPECT_EQ(flat(print(list)), R"(<L><TimerAbilityParam Enable="false" /><TimerAbilityParam Enable="true" />)"
                          R"(<TimerAbilityParam Enable="false" /></L>)");
}
