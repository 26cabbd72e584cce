/*
 * Tests the mappers of AVAbility and of the UserVideoParam nested in it, by calling them directly
 * on element texts and records. The golden text of the inner element is built once and used both
 * alone and, indented, inside the outer one. The remaining tests cover what a second read into the
 * same record keeps or clears, the order of list items, the refusal of a foreign record type, and
 * the absence of factory entries for both.
 */
#include "DomainXml/Media/AVAbilityUserVideoParameterXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

namespace {

// Only the children of UserVideoParam, already indented by one tab; the test adds the opening and
// closing tags. Order, spacing and attribute order are compared exactly, so a change in what the
// writer prints has to be repeated here.
const char kDefaultUserVideoParamBody[] =
    "\t<VideoSystemParam VideoSystemId=\"0\" Frequency=\"0\" />\n"
    "\t<SnapShotConfig SnapShotStreamId=\"0\" />\n"
    "\t<VideoDisplayConfigure SupportFlag=\"false\" ShowIpFlag=\"false\" CaptureId=\"0\" InputMode=\"0\" "
    "InterPolation=\"0\" DisplayVideoSystem=\"0\" VideoOutSwitchFlag=\"false\">\n"
    "\t\t<VideoDisplayDeviceInfoList />\n"
    "\t</VideoDisplayConfigure>\n"
    "\t<BlindAbilityConfigure MaxBlindAreaNum=\"0\" BlindWidth=\"0\" BlindHeight=\"0\" BlindType=\"0\" />\n"
    "\t<MotionDetectionAbilityConfigure MinSensitivity=\"0\" MaxSensitivity=\"0\" MaxWidthCellNumber=\"0\" "
    "MaxHeightCellNumber=\"0\" DefaultSensitivity=\"0\" DefaultWidthCellNumber=\"0\" DefaultHeightCellNumber=\"0\" />\n"
    "\t<VideoCaptureParamList />\n"
    "\t<StreamConfigureList />\n"
    "\t<ROIConfigureList />\n"
    "\t<SVCStreamParamList />\n"
    "\t<OSDUserParam CameraId=\"0\">\n"
    "\t\t<OSDGlobalParam TimeFormatID=\"0\" OSDFontAlpha=\"0\" InverseFlag=\"false\" ChannelId=\"0\">\n"
    "\t\t\t<OSDFontColor R=\"0\" G=\"0\" B=\"0\" />\n"
    "\t\t\t<OSDFontInverseColor R=\"0\" G=\"0\" B=\"0\" />\n"
    "\t\t</OSDGlobalParam>\n"
    "\t\t<CanvasProperList />\n"
    "\t</OSDUserParam>\n";

// One level deeper, as the child "UserVideoParam" of an AVAbility.
std::string indented(const std::string& text)
{
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Each line has to end with a line break, because the next round starts just after the one
        // found. "\t<A />\n" becomes "\t\t<A />\n".
        const std::size_t eol = text.find('\n', pos);
        out += '\t';
        out.append(text, pos, eol - pos + 1);
        pos = eol + 1;
    }
    return out;
}

} // namespace

TEST(AVAbilityUserVideoParameterXmlTest, ElementForms)
{
    // No tab before the root tags, as for an element printed on its own; indented() shifts the
    // whole text when it serves as a child.
    const std::string userVideo = std::string("<UserVideoParam CameraId=\"0\" AudioChannelId=\"0\" Version=\"0\">\n") +
                                  kDefaultUserVideoParamBody + "</UserVideoParam>\n";
    // The names are the single members, which survive a read where their child is missing; the
    // four lists are left out because they must come back empty. For example, filling gives
    // CameraId 11 and VideoSystemId 14, and after the empty element is read CameraId is 0 again
    // while VideoSystemId is still 14.
    checkForms<UserVideoParamXml>("UserVideoParam", userVideo,
                                  {"VideoSystemParam", "SnapShotConfig", "VideoDisplayConfigure", "BlindAbilityConfigure",
                                   "MotionDetectionAbilityConfigure", "OSDUserParam"});
    // The nested UserVideoParam is kept as one block, so its own CameraId keeps its filled 20
    // while the CameraId of AVAbility returns from 13 to 0. The text has 44 attributes, numbered
    // 11 to 54, well within the limit of 128 for 8-bit fields.
    checkForms<AVAbilityXml>("AVAbility",
                             "<AVAbility Version=\"0\" ResetFlag=\"false\" CameraId=\"0\">\n"
                             "\t<AudioEncodeTypeParamList />\n"
                             "\t<AudioDecodeTypeParamList />\n"
                             "\t<VideoOutAbility VideoOutConfigurable=\"false\" SupportVideoOut=\"false\" />\n"
                             "\t<SourceResolutionAbilityList />\n"
                             "\t<StreamEncodeAbilityList />\n"
                             "\t<ROIAbility Support=\"false\" MaxNum=\"0\" MaxScale=\"0\" MaxLevel=\"0\">\n"
                             "\t\t<ROILevelQPList />\n"
                             "\t</ROIAbility>\n"
                             "\t<SVCStreamAbilityList />\n" +
                                 indented(userVideo) + "</AVAbility>\n",
                             {"VideoOutAbility", "ROIAbility", "UserVideoParam"});
}

// Reads twice into the same record, since only a record that already holds values can show what a
// missing child does to it.
TEST(AVAbilityUserVideoParameterXmlTest, MembersKeptListsEmptied)
{
    AVAbility ability;
    ASSERT_TRUE((read<AVAbilityXml>(
        "<AVAbility><UserVideoParam CameraId=\"5\"/><SVCStreamAbilityList><S StreamId=\"1\"/></SVCStreamAbilityList>"
        "</AVAbility>",
        ability)));
    EXPECT_EQ(ability.getUserVideoParam().getCameraId(), 5);
    ASSERT_EQ(ability.getSVCStreamAbilityList().size(), 1u);
    // Neither child is present now: the member keeps its camera 5, while the list loses its one
    // item.
    ASSERT_TRUE((read<AVAbilityXml>("<AVAbility/>", ability)));
    EXPECT_EQ(ability.getUserVideoParam().getCameraId(), 5);
    EXPECT_TRUE(ability.getSVCStreamAbilityList().empty());

    // A present member is read into a new record: its missing attributes give zeros.
    UserVideoParam user;
    ASSERT_TRUE((read<UserVideoParamXml>("<U><VideoSystemParam VideoSystemId=\"2\" Frequency=\"50\"/></U>", user)));
    // The child is present this time but lacks Frequency, so the 50 from the first read must not
    // survive, unlike a member whose child is missing altogether.
    ASSERT_TRUE((read<UserVideoParamXml>("<U><VideoSystemParam VideoSystemId=\"3\"/></U>", user)));
    EXPECT_EQ(user.getVideoSystemParam().getVideoSystemId(), 3);
    EXPECT_EQ(user.getVideoSystemParam().getFrequency(), 0);
}

// Two regions with different stream numbers go through the writer and the reader, so a lost or
// swapped item would show.
TEST(AVAbilityUserVideoParameterXmlTest, RegionListOrder)
{
    UserVideoParam user;
    std::vector<ROIConfigure> regions(2);
    regions[0].setStreamID(1);
    regions[1].setStreamID(2);
    user.setROIConfigureList(regions);
    NodePtr n = node("UserVideoParam");
    ASSERT_TRUE(UserVideoParamXml().createDomainXmlNode(user, n));
    NodePtr list;
    ASSERT_TRUE(n->getChildNode("ROIConfigureList", list));
    std::vector<NodePtr> items;
    // Looks the items up by tag, which checks the name the writer gives them as well as their
    // number.
    ASSERT_TRUE(list->getChildNodesByName("ROIConfigure", items));
    EXPECT_EQ(items.size(), 2u);
    UserVideoParam back;
    ASSERT_TRUE(UserVideoParamXml().parseDomainXmlNode(n, back));
    ASSERT_EQ(back.getROIConfigureList().size(), 2u);
    // The second item must still carry stream 2; the size check before it guards the index.
    EXPECT_EQ(back.getROIConfigureList()[1].getStreamID(), 2);

    AVAbilityConfig config;  // through the configuration: items whatever their names
    std::vector<AVAbility> abilities;
    // The list reader is called on a plain vector. The tags A and B match no record name, yet both
    // items are read, in document order.
    ASSERT_TRUE(AVAbilityXml().parseDomainXmlNode(parse("<L><A CameraId=\"1\"/><B CameraId=\"2\"/></L>"), abilities));
    ASSERT_EQ(abilities.size(), 2u);
    EXPECT_EQ(abilities[1].getCameraId(), 2);
}

// A list record passed as a BaseDomain is written as a list, and a record of another type is
// refused in both directions.
TEST(AVAbilityUserVideoParameterXmlTest, VirtualOperationsCheckTheType)
{
    DomainVectorContainer<UserVideoParam> list;
    // Two default records are enough, since only the number and the tag of the written items are
    // checked.
    list.elements.resize(2);
    NodePtr n = node("UserVideoParamList");
    ASSERT_TRUE(UserVideoParamXml().createDomainXmlNode(list, n));
    std::vector<NodePtr> items;
    EXPECT_TRUE(n->getChildNodesByName("UserVideoParam", items));
    EXPECT_EQ(items.size(), 2u);

    AVAbility other;
    NodePtr m = node("X");
    // The cast selects the operation that takes a BaseDomain, which has to find out the real type
    // at run time.
    EXPECT_FALSE(UserVideoParamXml().createDomainXmlNode(static_cast<const BaseDomain&>(other), m));
    // The element read here is the list written above with its two items, so it is the AVAbility
    // record that gets refused and not an empty element.
    EXPECT_FALSE(UserVideoParamXml().parseDomainXmlNode(n, static_cast<BaseDomain&>(other)));
}

// The factory must answer null for the type numbers of both records, so giving either mapper a
// factory entry makes this test fail. The registry is checked first, so that problems found during
// registration are reported here too.
TEST(AVAbilityUserVideoParameterXmlTest, NestedOnly)
{
    mapper_kit::expectNoProblems();
    mapper_kit::expectNestedOnly<AVAbilityXml>();
    mapper_kit::expectNestedOnly<UserVideoParamXml>();
}
