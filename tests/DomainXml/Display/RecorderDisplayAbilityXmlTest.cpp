/*
 * Checks how recorder ability records are written as XML and read back, including the diagnostic
 * lines the reader prints on the way. Records start with values other than the defaults, so a
 * field the reader resets can be told from one it leaves alone. Reading goes through linesOf or
 * readFrom, writing through written or factoryDefault, and MapperLines collects what is printed
 * while it is in scope. Expected strings are compared whole, so attribute order, tabs and line
 * ends count as much as the values.
 */
#include "DomainXml/Display/RecorderDisplayAbilityXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// An empty list or a nested record at its defaults still gets its element. LayoutAbility stands in
// two places, directly under the root and again inside WebAbility.
const char* const kDefaultAbility =
    "<NVRDeviceAbility MaxChannelNumber=\"0\" DiskNumber=\"0\" MaxDispatchNumber=\"0\" MaxDecodeAbility=\"0\" "
    "MaxBitRate=\"0\" MaxPlaybackChannelNumber=\"0\" AlarmInDeviceNumber=\"0\" AlarmOutputDeviceNumber=\"0\" "
    "InterPhoneFlag=\"false\" PlaybackSpeed=\"\" RS232Number=\"0\" RS485Number=\"0\">\n"
    "\t<MonitorAbilityList />\n"
    "\t<LayoutAbility>\n\t\t<LayoutModelList />\n\t</LayoutAbility>\n"
    "\t<DecodingAbility>\n\t\t<LayoutDecodingAbilityList />\n\t</DecodingAbility>\n"
    "\t<FileSystemAbilityList />\n"
    "\t<NetworkAbility NetworkCardNum=\"0\">\n\t\t<NetworkCardAbilityList />\n\t</NetworkAbility>\n"
    "\t<WebAbility MaxPlaybackChannelNum=\"0\" MaxLoginNum=\"0\">\n"
    "\t\t<LayoutAbility>\n\t\t\t<LayoutModelList />\n\t\t</LayoutAbility>\n\t</WebAbility>\n"
    "</NVRDeviceAbility>\n";

// The sixteen lines of a bare element, in the reader's order.
const char* const kBareElementLines = "getProperty get MaxChannelNumber failed \n"
                                      "getProperty get DiskNumber failed \n"
                                      "getProperty get MaxDispatchNumber failed \n"
                                      "getProperty get MaxDecodeAbility failed \n"
                                      "getProperty get MaxBitRate failed \n"
                                      "getProperty get MaxPlaybackChannelNumber failed \n"
                                      "getProperty get AlarmInDeviceNumber failed \n"
                                      "getProperty get AlarmOutputDeviceNumber failed \n"
                                      "getProperty get InterPhoneFlag failed \n"
                                      "getConfigNode NODE_MONITOR_ABILITY_LIST failed\n"
                                      "parseDomainXmlNode objMonitorAbilityList failed\n"
                                      "getConfigNode NODE_FILE_SYSTEM_ABILITY_LIST failed\n"
                                      "parseDomainXmlNode objFileSystemAbilityList failed\n"
                                      "getProperty get PlaybackSpeed failed \n"
                                      "getProperty get RS232Number failed \n"
                                      "getProperty get RS485Number failed \n";

// Sets a number, a flag, a string, lists and nested records away from their defaults, such as
// MaxChannelNumber 16 against 0. Without that, a reader that resets a field and one that skips it
// would leave the same record.
NVRDeviceAbility filledAbility()
{
    NVRDeviceAbility a;
    a.setMaxChannelNumber(16);
    a.setInterPhoneFlag(true);
    a.setPlaybackSpeed("4x");
    a.setMonitorAbilityList({MonitorAbility()});
    a.setFileSystemAbilityList({FileSystemAbility()});
    LayoutAbility layout;
    layout.setLayoutModelList({LayoutModel()});
    a.setLayoutAbility(layout);
    NetworkAbility network;
    network.setNetworkCardNum(2);
    a.setNetworkAbility(network);
    WebAbility web;
    web.setMaxLoginNum(8);
    a.setWebAbility(web);
    return a;
}

// The lines the reader of NVRDeviceAbilityXml prints for `text`, and the record it reads.
std::string linesOf(const std::string& text, NVRDeviceAbility& record)
{
    mapper_kit::MapperLines lines;
    // Reading returns true even when lines are printed: the bare element gives sixteen of them and
    // still counts as read.
    EXPECT_TRUE(NVRDeviceAbilityXml().parseDomainXmlNode(mapper_kit::parse(text), record)) << text;
    return lines.take();
}

} // namespace

TEST(RecorderDisplayAbilityXmlTest, DefaultElements)
{
    {
        mapper_kit::MapperLines lines;
        // The capture is already open here, so a line printed while the default is built would
        // show up in the check below.
        EXPECT_EQ(factoryDefault("NVRDeviceAbility"), kDefaultAbility);
        EXPECT_EQ(lines.take(), "") << "an empty list writes no line";
    }
    expectDefaults({
        {"VideoOutAbility", "<VideoOutAbility VideoOutConfigurable=\"false\" SupportVideoOut=\"false\" />\n"},
        {"SubWinDecodingAbility",
         "<SubWinDecodingAbility>\n\t<MaxVideoResolution VideoHeight=\"0\" VideoWidth=\"0\" ResolutionName=\"\" />\n"
         "\t<SubWinList />\n</SubWinDecodingAbility>\n"},
    });
}

TEST(RecorderDisplayAbilityXmlTest, BareElementPrintsWhatIsMissing)
{
    NVRDeviceAbility a = filledAbility();
    // Nine attributes, two lines for each of the two lists and three more attributes give 9 + 4 +
    // 3 = 16 lines. The absent nested elements print nothing.
    EXPECT_EQ(linesOf("<NVRDeviceAbility />", a), kBareElementLines);
    // Absent attributes and lists are reset, not kept: 16 becomes 0, "4x" becomes empty and both
    // one-item lists are emptied.
    EXPECT_EQ(a.getMaxChannelNumber(), 0);
    EXPECT_FALSE(a.getInterPhoneFlag());
    EXPECT_EQ(a.getPlaybackSpeed(), "");
    EXPECT_TRUE(a.getMonitorAbilityList().empty());
    EXPECT_TRUE(a.getFileSystemAbilityList().empty());
    EXPECT_EQ(a.getLayoutAbility().getLayoutModelList().size(), 1u) << "nested records are kept";
    // An absent nested element leaves the earlier value in place, so a record used for a second
    // read can carry over parts of the first.
    EXPECT_EQ(a.getNetworkAbility().getNetworkCardNum(), 2);
    EXPECT_EQ(a.getWebAbility().getMaxLoginNum(), 8);
}

TEST(RecorderDisplayAbilityXmlTest, PresentValuesPrintNothing)
{
    // Every attribute present, some of them unreadable, and both lists present but empty.
    NVRDeviceAbility a = filledAbility();
    // The root is called A and is still read, so the reader does not depend on the root's own
    // name.
    const std::string text =
        "<A MaxChannelNumber=\"4\" DiskNumber=\"1\" MaxDispatchNumber=\"1\" MaxDecodeAbility=\"1\" MaxBitRate=\"high\" "
        "MaxPlaybackChannelNumber=\"1\" AlarmInDeviceNumber=\"1\" AlarmOutputDeviceNumber=\"1\" InterPhoneFlag=\"yes\" "
        "PlaybackSpeed=\"2x\" RS232Number=\"1\" RS485Number=\"2\"><MonitorAbilityList /><FileSystemAbilityList /></A>";
    // "high" and "yes" print nothing either: a line reports an absent attribute, not a value that
    // cannot be converted.
    EXPECT_EQ(linesOf(text, a), "");
    EXPECT_EQ(a.getMaxBitRate(), 0);
    // The flag was true beforehand, so false shows that "yes" was stored as false and not skipped.
    EXPECT_FALSE(a.getInterPhoneFlag());
    EXPECT_EQ(a.getRS485Number(), 2);
    EXPECT_TRUE(a.getMonitorAbilityList().empty());
    EXPECT_TRUE(a.getFileSystemAbilityList().empty());

    std::string full;
    {
        mapper_kit::MapperLines lines;
        full = written<NVRDeviceAbilityXml>(filledAbility(), "A");
        EXPECT_EQ(lines.take(), "");
    }
    NVRDeviceAbility back;
    EXPECT_EQ(linesOf(full, back), "");
    // The two records are compared through their text: a set value lost in reading, such as the 16
    // channels, would make the second writing differ from the first.
    EXPECT_EQ(written<NVRDeviceAbilityXml>(back, "A"), full);
}

TEST(RecorderDisplayAbilityXmlTest, SubWindowNumbers)
{
    SubWinDecodingAbility start;
    // The old list {2} and the width 704 are markers: finding them after a read means that the
    // reader left the field alone.
    start.setSubWinList({2});
    VideoResolution size;
    size.setVideoWidth(704);
    start.setMaxVideoResolution(size);
    struct Case {
        const char* text;
        std::vector<int32_t> list;
    };
    // In the second case the SubWin without a number adds nothing and the Win element is passed
    // over, so only 5 replaces the old 2. The last two cases yield no number, and the old {2}
    // stays; the lists of NVRDeviceAbility are emptied instead.
    for (const Case& c : {
             Case{"<S><SubWinList><SubWin SubWin=\"1\" /><SubWin SubWin=\"4\" /><SubWin SubWin=\"9\" /></SubWinList></S>",
                  {1, 4, 9}},
             Case{"<S><SubWinList><SubWin /><Win SubWin=\"3\" /><SubWin SubWin=\"5\" /></SubWinList></S>", {5}},
             Case{"<S><SubWinList><Win SubWin=\"3\" /></SubWinList></S>", {2}},
             Case{"<S />", {2}},
         }) {
        const SubWinDecodingAbility s = readFrom<SubWinDecodingAbilityXml>(c.text, start);
        EXPECT_EQ(s.getSubWinList(), c.list) << c.text;
        // None of the texts holds a MaxVideoResolution element, so the nested size has to survive
        // each read.
        EXPECT_EQ(s.getMaxVideoResolution().getVideoWidth(), 704) << c.text;
    }
}
