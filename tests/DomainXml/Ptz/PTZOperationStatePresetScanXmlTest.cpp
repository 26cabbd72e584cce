/*
 * Covers the mappers of the PTZ operation state, of presets that nest such a state, and of scans
 * that hold a list of presets. The default state text is built once from shared constants and
 * indented again for the preset test. The alarm states get their own table of cases, because they
 * are a fixed set of three bytes and follow other rules than the lists elsewhere. Repeated reads
 * into one record show which parts are reset and which are kept.
 */
#include "DomainXml/Ptz/PTZOperationStatePresetScanXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

namespace {

// Even a default state writes three AlarmIOState entries, as the array has a fixed size. The tabs
// fit a state that is the root element.
const char kDefaultOperationInfoBody[] =
    "\t<PTZPointParamV2 PanPosion=\"0\" TiltPosion=\"0\" ZoomValue=\"0\" DZoomValue=\"0\" DayFocusValue=\"0\" "
    "NightFocusValue=\"0\" />\n"
    "\t<AlarmIOStateList>\n"
    "\t\t<AlarmIOState AlarmIOState=\"0\" />\n"
    "\t\t<AlarmIOState AlarmIOState=\"0\" />\n"
    "\t\t<AlarmIOState AlarmIOState=\"0\" />\n"
    "\t</AlarmIOStateList>\n";

// The temperature is written with six decimals, so a default of zero appears as 0.000000.
const char kDefaultOperationInfoAttributes[] =
    "CommonID=\"0\" PanSpeed=\"0\" TiltSpeed=\"0\" ZoomSpeedValue=\"0\" FocusSpeedValue=\"0\" DirectionValue=\"0\" "
    "StopTime=\"0\" Type=\"0\" PTZVersion=\"\" MCUTemperature=\"0.000000\" VerticalMaxPosition=\"0\"";

// Copies the three alarm states into a vector, so that they can be compared in one go. The getter
// fills a buffer of the caller; if it fails, the test is marked as failed but a vector is still
// returned.
std::vector<uint8_t> states(const PTZOperationInfo& info)
{
    std::vector<uint8_t> out(3);
    EXPECT_TRUE(info.getAlarmIOState(out.data(), 3));
    return out;
}

} // namespace

TEST(PTZOperationStatePresetScanXmlTest, ElementForms)
{
    const std::string operation = std::string("<PTZOperationInfo ") + kDefaultOperationInfoAttributes + ">\n" +
                                  kDefaultOperationInfoBody + "</PTZOperationInfo>\n";
    checkForms<PTZOperationInfoXml>("PTZOperationInfo", operation, {"PTZPointParamV2"});
    checkForms<PTZScanXml>("PTZScan", "<PTZScan ScanId=\"0\" ScanName=\"\">\n"
                                      "\t<PTZPresetV2List />\n"
                                      "</PTZScan>\n");

    // The preset nests the operation state one level deeper.
    std::string nested;
    // Puts one more tab before each line of the state text. The step eol + 1 relies on every line
    // ending in a line break: without one, find would return npos, eol + 1 would wrap to 0 and the
    // loop would start over.
    for (std::size_t pos = 0; pos < operation.size();) {
        const std::size_t eol = operation.find('\n', pos);
        nested += '\t' + operation.substr(pos, eol - pos + 1);
        pos = eol + 1;
    }
    // Only the direct child is named in the braces; PTZPointParamV2 belongs to the nested state.
    checkForms<PTZPresetXml>("PTZPreset", "<PTZPreset PresetId=\"0\" PresetName=\"\" DNMode=\"0\">\n" + nested + "</PTZPreset>\n",
                             {"PTZOperationInfo"});
}

TEST(PTZOperationStatePresetScanXmlTest, EveryAttributeIsSetOnEachRead)
{
    PTZOperationInfo info;
    ASSERT_TRUE((read<PTZOperationInfoXml>(
        "<I CommonID=\"1\" PTZVersion=\"v2\" MCUTemperature=\"36.5\" VerticalMaxPosition=\"4\">"
        "<PTZPointParamV2 PanPosion=\"100\"/></I>",
        info)));
    EXPECT_EQ(info.getCommonID(), 1);
    EXPECT_EQ(info.getPTZVersion(), "v2");
    EXPECT_DOUBLE_EQ(info.getMCUTemperature(), 36.5);
    EXPECT_EQ(info.getPTZPointParamV2().getPanPosion(), 100);
    // 36.5 is printed as 36.500000, in the same six-decimal form as the default.
    EXPECT_NE((written<PTZOperationInfoXml>(info, "I")).find("MCUTemperature=\"36.500000\""), std::string::npos);

    // The bare root sets number, string and temperature back to 0, empty and 0.0, although the
    // record was filled just before.
    ASSERT_TRUE((read<PTZOperationInfoXml>("<I/>", info)));
    EXPECT_EQ(info.getCommonID(), 0);
    EXPECT_EQ(info.getPTZVersion(), "");
    EXPECT_DOUBLE_EQ(info.getMCUTemperature(), 0.0);
    EXPECT_EQ(info.getPTZPointParamV2().getPanPosion(), 100);  // no child: kept
}

TEST(PTZOperationStatePresetScanXmlTest, AlarmIOStates)
{
    PTZOperationInfo info;
    // The middle value differs from its neighbours, so a shifted entry would show.
    const uint8_t written3[3] = {1, 0, 1};
    ASSERT_TRUE(info.setAlarmIOState(written3, 3));
    const std::string text = written<PTZOperationInfoXml>(info, "PTZOperationInfo");
    EXPECT_NE(text.find("\t<AlarmIOStateList>\n"
                        "\t\t<AlarmIOState AlarmIOState=\"1\" />\n"
                        "\t\t<AlarmIOState AlarmIOState=\"0\" />\n"
                        "\t\t<AlarmIOState AlarmIOState=\"1\" />\n"
                        "\t</AlarmIOStateList>\n"
                        "</PTZOperationInfo>\n"),
              std::string::npos);
    // A fresh record makes sure that 1, 0, 1 comes from the text.
    PTZOperationInfo back;
    ASSERT_TRUE((read<PTZOperationInfoXml>(text, back)));
    EXPECT_EQ(states(back), (std::vector<uint8_t>{1, 0, 1}));

    struct Case {
        const char* list;
        std::vector<uint8_t> expected;
    };
    // Missing entries are filled up with 0, and entries after the third are dropped, so 1 to 5
    // gives 1, 2, 3. In the last case the values are cut to one byte: 257 becomes 1 and -1 becomes
    // 255. The entry named Other is skipped there, since counting it would give 1, 9, 0; unlike in
    // other lists, the entry name matters. An entry without the attribute counts as 0.
    const Case cases[] = {
        {"", {0, 0, 0}},  // no list: all three are 0
        {"<AlarmIOStateList><AlarmIOState AlarmIOState=\"7\"/></AlarmIOStateList>", {7, 0, 0}},
        {"<AlarmIOStateList><AlarmIOState AlarmIOState=\"1\"/><AlarmIOState AlarmIOState=\"2\"/>"
         "<AlarmIOState AlarmIOState=\"3\"/><AlarmIOState AlarmIOState=\"4\"/><AlarmIOState AlarmIOState=\"5\"/>"
         "</AlarmIOStateList>",
         {1, 2, 3}},
        {"<AlarmIOStateList><AlarmIOState AlarmIOState=\"257\"/><Other AlarmIOState=\"9\"/><AlarmIOState/>"
         "<AlarmIOState AlarmIOState=\"-1\"/></AlarmIOStateList>",
         {1, 0, 255}},
    };
    for (const Case& c : cases) {
        PTZOperationInfo readBack;
        // Starts from 9 in all three places, so a state that the read failed to touch would show
        // as 9 and not as 0.
        const uint8_t set[3] = {9, 9, 9};
        readBack.setAlarmIOState(set, 3);
        ASSERT_TRUE((read<PTZOperationInfoXml>(std::string("<I>") + c.list + "</I>", readBack)));
        EXPECT_EQ(states(readBack), c.expected) << c.list;
    }
}

TEST(PTZOperationStatePresetScanXmlTest, PresetsAndScans)
{
    PTZPreset preset;
    ASSERT_TRUE((read<PTZPresetXml>("<P><PTZOperationInfo CommonID=\"5\"/></P>", preset)));
    // The second read has no PTZOperationInfo child, so the nested state keeps CommonID 5 while
    // the preset's own attributes are set.
    ASSERT_TRUE((read<PTZPresetXml>("<P PresetId=\"2\" PresetName=\"gate\" DNMode=\"1\"/>", preset)));
    EXPECT_EQ(preset.getPresetName(), "gate");
    EXPECT_EQ(preset.getPTZOperationInfo().getCommonID(), 5);

    PTZScan scan;
    std::vector<PTZPreset> presets(2);
    presets[0].setPresetId(1);
    presets[1].setPresetId(2);
    scan.setPTZPresetV2List(presets);
    const std::string text = written<PTZScanXml>(scan, "PTZScan");
    PTZScan back;
    ASSERT_TRUE((read<PTZScanXml>(text, back)));
    ASSERT_EQ(back.getPTZPresetV2List().size(), 2u);
    EXPECT_EQ(back.getPTZPresetV2List()[1].getPresetId(), 2);
    // Writing the parsed scan again must give the same text, which also covers the nested states
    // that are not compared field by field.
    EXPECT_EQ((written<PTZScanXml>(back, "PTZScan")), text);
    // No PTZPresetV2List element means an empty preset list, not the two presets from before.
    ASSERT_TRUE((read<PTZScanXml>("<S ScanId=\"1\"/>", back)));
    EXPECT_TRUE(back.getPTZPresetV2List().empty());

    // Through the list record: every child read, whatever its name; replaced only whole.
    DomainVectorContainer<PTZScan> scans;
    ASSERT_TRUE(PTZScanXml().parseDomainXmlNode(parse("<L><PTZScan ScanId=\"1\"/><Any ScanId=\"2\"/></L>"), scans));
    ASSERT_EQ(scans.elements.size(), 2u);
    EXPECT_EQ(scans.elements[1].getScanId(), 2);
}

TEST(PTZOperationStatePresetScanXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    mapper_kit::expectRegistered<PTZOperationInfoXml>("PTZOperationInfo");
    mapper_kit::expectRegistered<PTZPresetXml>("PTZPreset");
    mapper_kit::expectRegistered<PTZScanXml>("PTZScan");
}
