/*
 * Checks the advanced-scene settings and ability in both directions: exact output, required
 * attributes, and what a record keeps when a read stops early or a child is missing. The settings
 * store their attributes as they go but replace the segment list only once every item has been
 * read. The ability fails without a line when enable or LibId is missing, while missing
 * capabilities print a line each and do not fail the read.
 */
#include "DomainXml/Analysis/AdvancedSceneParametersXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// The order matters: it is the one the settings are written in, and one test cuts the table by
// position. The first three entries end with Angle, just before FOV.
const std::vector<Attribute> kAdvancedAttributes = {
    {"Scene", "1", nullptr},       {"Hight", "2", nullptr},     {"Angle", "12.5", nullptr},
    {"FOV", "60", nullptr},        {"CameraShake", "3", nullptr}, {"HighNoise", "4", nullptr},
    {"LowContrast", "5", nullptr}, {"PeriodMotion", "6", nullptr}, {"PeriodMotionTime", "7", nullptr}};

// The least a segment item needs to be read: its two attributes and a Segment child, which may be
// empty. The value 5 marks items that came from the text.
const char* const kGoodSegment = "<PixelToRealSize RealSize=\"5\" SegmentLayType=\"1\"><Segment /></PixelToRealSize>";

// Only RealSize is set, as a mark by which the tests recognise the segment again.
PixelToRealSize segmentOf(int realSize)
{
    PixelToRealSize segment;
    segment.setRealSize(realSize);
    return segment;
}

} // namespace

TEST(AdvancedSceneParametersXmlTest, SettingsPrintExactlyAndRequireEveryAttribute)
{
    AdvancedParam settings;
    // 12.5 shows the six decimals of a float attribute. FOV is printed the same way even at zero,
    // while whole-number attributes such as Scene stay plain.
    settings.setAngle(12.5f);
    settings.setPixelToRealSizeList({segmentOf(3)});
    EXPECT_EQ(written<AdvancedParamXml>(settings, "AdvancedParam"),
              "<AdvancedParam Scene=\"0\" Hight=\"0\" Angle=\"12.500000\" FOV=\"0.000000\" CameraShake=\"0\" "
              "HighNoise=\"0\" LowContrast=\"0\" PeriodMotion=\"0\" PeriodMotionTime=\"0\">\n"
              "\t<PixelToRealSizeList>\n"
              "\t\t<PixelToRealSize RealSize=\"3\" SegmentLayType=\"0\">\n"
              "\t\t\t<Segment LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" LineCrossEndY=\"0\" />\n"
              "\t\t</PixelToRealSize>\n"
              "\t</PixelToRealSizeList>\n"
              "</AdvancedParam>\n");
    EXPECT_NE(written<AdvancedParamXml>(AdvancedParam(), "A").find("\t<PixelToRealSizeList />\n"), std::string::npos);
    expectRequiredInOrder<AdvancedParamXml, AdvancedParam>("AdvancedParamXml", kAdvancedAttributes);

    // Without "FOV": the attributes before it are stored.
    AdvancedParam partial;
    // The count 3 keeps Scene, Hight and Angle, so the read fails at FOV with the values before it
    // already in the record.
    ASSERT_FALSE((read<AdvancedParamXml>(elementText("A", kAdvancedAttributes, 3, ""), partial).ok));
    EXPECT_EQ(partial.getHight(), 2);
    EXPECT_EQ(partial.getAngle(), 12.5f);
    EXPECT_EQ(partial.getCameraShake(), 0);
}

TEST(AdvancedSceneParametersXmlTest, SegmentListIsOptionalButReadWholeWhenThere)
{
    // The realSizes are those the record must hold after the read, including reads that fail.
    struct Case {
        std::string children;
        bool ok;
        const char* printed;
        std::vector<int> realSizes;
    };
    // The record starts with one segment of size 9. No list element keeps it, an empty element
    // clears it, and two good items replace it with 5 and 5. In the last case the second item
    // lacks SegmentLayType: the read fails and the 9 stays, so the good first item is not stored
    // either.
    const Case cases[] = {
        {"", true, "", {9}},
        {"<PixelToRealSizeList />", true, "", {}},
        {std::string("<PixelToRealSizeList>") + kGoodSegment + kGoodSegment + "</PixelToRealSizeList>", true, "", {5, 5}},
        {std::string("<PixelToRealSizeList>") + kGoodSegment + "<X RealSize=\"1\" /></PixelToRealSizeList>", false,
         "PixelToRealSizeXml::parseDomainXmlNode get SegmentLayType failed \n", {9}},
    };
    for (const Case& c : cases) {
        AdvancedParam settings;
        settings.setPixelToRealSizeList({segmentOf(9)});
        const Read r = read<AdvancedParamXml>(
            elementText("A", kAdvancedAttributes, kAdvancedAttributes.size(), c.children), settings);
        EXPECT_EQ(r.ok, c.ok) << c.children;
        EXPECT_EQ(r.printed, c.printed) << c.children;
        // The sizes are gathered into a plain vector so that one comparison covers both number and
        // order of the segments.
        std::vector<int> realSizes;
        for (const PixelToRealSize& s : settings.getPixelToRealSizeList())
            realSizes.push_back(s.getRealSize());
        EXPECT_EQ(realSizes, c.realSizes) << c.children;
    }
}

TEST(AdvancedSceneParametersXmlTest, AbilityPrintsTheSegmentCapabilitiesInTheirOwnChild)
{
    // Hight gets a unit while Angle, FOV and RealSize have none, so one text shows a unit being
    // written and being left out.
    AdvancedAbility ability;
    ability.setHightUnit("cm");
    EXPECT_EQ(written<AdvancedAbilityXml>(ability, "AdvancedAbility"),
              "<AdvancedAbility enable=\"false\" LibId=\"0\">\n"
              "\t<Scene enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<Hight enable=\"false\" unit=\"cm\" />\n"
              "\t<Angle enable=\"false\" />\n"
              "\t<FOV enable=\"false\" />\n"
              "\t<CameraShake enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<HighNoise enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<LowContrast enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<PeriodMotion enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<PeriodMotionTime enable=\"false\" min=\"0\" max=\"0\" />\n"
              "\t<PixelToRealSize enable=\"false\">\n"
              "\t\t<RealSize enable=\"false\" />\n"
              "\t\t<SegmentLayType enable=\"false\" />\n"
              "\t\t<Segment enable=\"false\" />\n"
              "\t</PixelToRealSize>\n"
              "</AdvancedAbility>\n");
}

TEST(AdvancedSceneParametersXmlTest, AbilityNeedsEnableAndLibIdQuietlyAndAThinElementReads)
{
    // Unlike the abnormal-speed ability, this one prints nothing when a required attribute is
    // missing, so the return value is the only sign of failure.
    AdvancedAbility ability;
    Read r = read<AdvancedAbilityXml>("<A LibId=\"1\" />", ability);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "");
    EXPECT_EQ(ability.getLibId(), 0);  // nothing stored before "enable"
    // The failure at LibId comes after enable was stored, which the last check of this block
    // confirms.
    r = read<AdvancedAbilityXml>("<A enable=\"true\" />", ability);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "");
    EXPECT_TRUE(ability.getenable());

    // Only the two attributes: the nine capabilities at their defaults with their lines;
    // no "PixelToRealSize": its flag false, the segment capabilities kept, no line.
    ability.setPixelToRealSizeEnable(true);
    // These presets make a kept value visible. The child's own flag was set to true above and must
    // be reset, while the capabilities inside the child have to survive.
    ability.setRealSizeEnable(true);
    ability.setRealSizeUnit("m");
    r = read<AdvancedAbilityXml>("<AdvancedAbility enable=\"true\" LibId=\"2\" />", ability);
    EXPECT_TRUE(r.ok);
    std::string lines;
    // One line per missing capability, in the order in which the ability writes them; the whole
    // output is compared, so the order counts.
    for (const char* name : {"Scene", "Hight", "Angle", "FOV", "CameraShake", "HighNoise", "LowContrast",
                             "PeriodMotion", "PeriodMotionTime"})
        lines += std::string("IntelligenceAnalyseAbilityXml Failed! get ") + name +
                 " Node In AdvancedAbility Node failed! can not find this node! \n";
    EXPECT_EQ(r.printed, lines);
    EXPECT_FALSE(ability.getPixelToRealSizeEnable());
    EXPECT_TRUE(ability.getRealSizeEnable());
    EXPECT_STREQ(ability.getRealSizeUnit(), "m");

    // A "PixelToRealSize" without its own "enable" but with "RealSize" enabled.
    AdvancedAbility other;
    r = read<AdvancedAbilityXml>(
        "<A enable=\"true\" LibId=\"2\"><PixelToRealSize><RealSize enable=\"true\" /></PixelToRealSize></A>", other);
    EXPECT_TRUE(r.ok);
    // The child's own flag and the flags inside it are independent: the missing outer enable reads
    // false, and RealSize inside is read all the same.
    EXPECT_FALSE(other.getPixelToRealSizeEnable());
    EXPECT_TRUE(other.getRealSizeEnable());
    // Only this line is searched for, because the nine capabilities missing from the short text
    // print their own lines as well.
    EXPECT_NE(r.printed.find("IntelligenceAnalyseAbilityXml Failed! get SegmentLayType Node In PixelToRealSize Node "
                             "failed! can not find this node! \n"),
              std::string::npos);
}
