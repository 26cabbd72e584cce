// The capability children of the ability elements: region, switches and ranges, written
// and read by the kit's capability rows; shown here on the tripwire, wrong-way and
// advanced-scene abilities.

#include "DomainXml/Analysis/AdvancedSceneParametersXml.h"
#include "DomainXml/MapperTestKit.h"
#include "DomainXml/Analysis/TripwireXml.h"
#include "DomainXml/Analysis/WrongWayMovementXml.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// The children of an ability element after its two attributes.
template <class M, class R>
Read readAbility(const char* tag, const std::string& children, R& ability)
{
    // LibId and enable are always given, so lines printed by the read can only come from the
    // children under test.
    return read<M>(std::string("<") + tag + " LibId=\"1\" enable=\"true\">" + children + "</" + tag + ">",
                       ability);
}

// The blank before the line break is part of the expected text, since the tests compare the
// printed lines whole.
std::string notFound(const char* child, const char* element)
{
    return std::string("IntelligenceAnalyseAbilityXml Failed! get ") + child + " Node In " + element +
           " Node failed! can not find this node! \n";
}

// Every child of a tripwire ability but the ones the test gives itself.
std::string tripwireChildrenBut(const std::string& name)
{
    // Each child carries enable, min and max, so none of them adds a line of its own to the
    // output. The comparison is by text; an empty name matches no child and leaves all eight in.
    std::string out;
    for (const char* child : {"DetailGet", "TriggerDirection", "Bidirection", "TargetTypeConstrain", "TargetType",
                              "TargetSizeConstrain", "MinTargetSize", "MaxTargetSize"})
        if (name != child)
            out += std::string("<") + child + " enable=\"false\" min=\"0\" max=\"0\" />";
    return out;
}

// A region with all three attributes, which reads without printing a line. Cases about other
// children put it first to keep the region out of their expected output.
const char* const kRegion = "<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />";

} // namespace

TEST(AbilityCapabilityNodesTest, UnitIsWrittenOnlyWhenNotEmptyAndFloatRangesWithSixDecimals)
{
    // A single blank already counts as a unit: the check is for an empty text, and blanks are not
    // trimmed away.
    TripWireAbility tripwire;
    tripwire.setMinTargetSizeUnit(" ");
    EXPECT_NE(written<TripWireAbilityXml>(tripwire, "A").find("<MinTargetSize enable=\"false\" min=\"0\" max=\"0\" unit=\" \" />"),
              std::string::npos);

    // 1.5 and 20 have exact float values and fit in six decimals, so the text gives back the same
    // numbers and the comparison below can be exact.
    ConverseAbility converse;
    converse.setConverseAngleEnable(true);
    converse.setConverseAngleMin(1.5f);
    converse.setConverseAngleMax(20.0f);
    const std::string text = written<ConverseAbilityXml>(converse, "ConverseAbility");
    EXPECT_NE(text.find("<ConverseAngle enable=\"true\" min=\"1.500000\" max=\"20.000000\" />"), std::string::npos);
    ConverseAbility back;
    ASSERT_TRUE((read<ConverseAbilityXml>(text, back).ok));
    EXPECT_EQ(back.getConverseAngleMin(), 1.5f);
    EXPECT_EQ(back.getConverseAngleMax(), 20.0f);
    EXPECT_TRUE(back.getConverseAngleEnable());
}

TEST(AbilityCapabilityNodesTest, MissingPiecesTakeDefaultsWithOneLineEach)
{
    // One TargetType variant with the exact lines it prints and the values the record must hold
    // afterwards.
    struct Case {
        std::string children;
        std::string lines;
        bool enable;
        int min;
        int max;
        const char* unit;
    };
    // TargetType is left out here so that the child given by a case is the only one of that name,
    // except where a case gives two on purpose.
    const std::string others = tripwireChildrenBut("TargetType");
    // Missing pieces are handled one by one. In the second case only enable is absent: it prints
    // one line and becomes false, yet min 3, max 4 and unit "m" are still read. In the third,
    // "TRUE" in capitals counts as true, and min and max print a line each and become 0.
    const Case cases[] = {
        {kRegion + others, notFound("TargetType", "TripWireAbility"), false, 0, 0, ""},
        {kRegion + others + "<TargetType min=\"3\" max=\"4\" unit=\"m\" />",
         "IntelligenceAnalyseAbilityXml Failed! get Enable of TargetType Node In TripWireAbility Node failed! Default "
         "false! \n",
         false, 3, 4, "m"},
        {kRegion + others + "<TargetType enable=\"TRUE\" />",
         "IntelligenceAnalyseAbilityXml Failed! get Min of TargetType Node In TripWireAbility Node failed! Default 0! \n"
         "IntelligenceAnalyseAbilityXml Failed! get Max of TargetType Node In TripWireAbility Node failed! Default 0! \n",
         true, 0, 0, ""},
        // "1" is no flag text, an empty "min" reads 0 and "12abc" reads 12: all quietly.
        {kRegion + others + "<TargetType enable=\"1\" min=\"\" max=\"12abc\" />", "", false, 0, 12, ""},
        // Of two children of one name only the first is read.
        {kRegion + others + "<TargetType enable=\"true\" min=\"5\" max=\"6\" /><TargetType enable=\"false\" min=\"7\" max=\"8\" />",
         "", true, 5, 6, ""},
    };
    for (const Case& c : cases) {
        TripWireAbility ability;
        // The old unit must be gone after the read, even where the whole child is missing. Without
        // this preset, an untouched field would look the same as one that was reset.
        ability.setTargetTypeUnit("old");
        const Read r = readAbility<TripWireAbilityXml>("TripWireAbility", c.children, ability);
        EXPECT_TRUE(r.ok) << c.children;
        EXPECT_EQ(r.printed, c.lines) << c.children;
        EXPECT_EQ(ability.getTargetTypeEnable(), c.enable) << c.children;
        EXPECT_EQ(ability.getTargetTypeMin(), c.min) << c.children;
        EXPECT_EQ(ability.getTargetTypeMax(), c.max) << c.children;
        EXPECT_STREQ(ability.getTargetTypeUnit(), c.unit) << c.children;  // no "unit": the empty text
    }
}

TEST(AbilityCapabilityNodesTest, RegionCapabilityDefaultsAndLines)
{
    // No child has an empty name, so this gives all eight, and only the region differs between the
    // cases.
    const std::string others = tripwireChildrenBut("");
    struct Case {
        std::string region;
        std::string lines;
        int maxRegionNum;
    };
    // The region has its own message wording, unlike the other children. Without the child there
    // is a single line and not one per attribute. With only maxRegionNum there, enable and edgeNum
    // print a line each while the 6 is still read.
    const Case cases[] = {
        {"", "IntelligenceAnalyseAbilityXml::getRegionParam get Region Node In TripWireAbility Node Failed! \n", 0},
        {"<Region maxRegionNum=\"6\" />",
         "IntelligenceAnalyseAbilityXml::getRegionParam get Enable of Region Node In TripWireAbility Node Failed! "
         "Default false! \n"
         "IntelligenceAnalyseAbilityXml::getRegionParam get EdgeNum of Region Node In TripWireAbility Node Failed! "
         "Default 0! \n",
         6},
        {"<Region enable=\"true\" edgeNum=\"3\" />", "", 0},  // a missing "maxRegionNum" is silent
    };
    for (const Case& c : cases) {
        TripWireAbility ability;
        // The 9s stand for values from an earlier read. MaxRegionNum must come back as 0 in the
        // first and last case, so a missing region or attribute resets it and does not keep the
        // old value.
        ability.setEdgeNum(9);
        ability.setMaxRegionNum(9);
        const Read r = readAbility<TripWireAbilityXml>("TripWireAbility", c.region + others, ability);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.printed, c.lines) << c.region;
        EXPECT_EQ(ability.getMaxRegionNum(), c.maxRegionNum) << c.region;
    }
}

TEST(AbilityCapabilityNodesTest, SwitchesAndRangesWithoutUnitIgnoreAUnitThatIsThere)
{
    // The text puts a unit on CameraShake and SegmentLayType, whose capabilities have none, and
    // leaves it off Angle, which can have one. The read must succeed without a printed line in
    // either situation.
    AdvancedAbility ability;
    const Read r = read<AdvancedAbilityXml>(
        "<AdvancedAbility enable=\"true\" LibId=\"2\"><Scene enable=\"true\" min=\"1\" max=\"2\" />"
        "<Hight enable=\"true\" unit=\"cm\" /><Angle enable=\"true\" /><FOV enable=\"false\" unit=\"deg\" />"
        "<CameraShake enable=\"true\" min=\"1\" max=\"3\" unit=\"x\" /><HighNoise enable=\"true\" min=\"0\" max=\"0\" />"
        "<LowContrast enable=\"true\" min=\"0\" max=\"0\" /><PeriodMotion enable=\"true\" min=\"0\" max=\"0\" />"
        "<PeriodMotionTime enable=\"true\" min=\"0\" max=\"0\" />"
        "<PixelToRealSize enable=\"true\"><RealSize enable=\"true\" unit=\"m\" />"
        "<SegmentLayType enable=\"true\" unit=\"u\" /><Segment enable=\"true\" /></PixelToRealSize></AdvancedAbility>",
        ability);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.printed, "");
    // The texts are compared by content. Hight, FOV and RealSize take their unit over, while Angle
    // and Scene, which were given none, end with the empty text.
    EXPECT_STREQ(ability.getHightUnit(), "cm");
    EXPECT_STREQ(ability.getAngleUnit(), "");
    EXPECT_STREQ(ability.getFOVUnit(), "deg");
    EXPECT_STREQ(ability.getSceneUnit(), "");
    EXPECT_EQ(ability.getCameraShakeMax(), 3);
    EXPECT_STREQ(ability.getRealSizeUnit(), "m");
    EXPECT_TRUE(ability.getSegmentLayTypeEnable());

    // Written back: "CameraShake" and "SegmentLayType" carry no unit.
    const std::string text = written<AdvancedAbilityXml>(ability, "AdvancedAbility");
    // Both search texts run up to the closing mark right after the last expected attribute, so a
    // unit written by mistake would break the match.
    EXPECT_NE(text.find("<CameraShake enable=\"true\" min=\"1\" max=\"3\" />"), std::string::npos);
    EXPECT_NE(text.find("<SegmentLayType enable=\"true\" />"), std::string::npos);
}
