/*
 * Covers two kinds of address filter with opposite reading rules. The privilege filter, its
 * ability record and its ranges are strict: a missing attribute or list fails the read, but
 * whatever was stored before that point stays. The segment filter is lenient and resets what is
 * missing. A small helper builds ranges for the strict tests, and the last tests cover the list
 * form and the factory entries.
 */
#include "DomainXml/Network/IPFilterXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

// Builds a range with its three texts set, since the record is otherwise filled by separate
// setters.
static IpRangeInfo ipRange(const char* begin, const char* end, const char* describe)
{
    IpRangeInfo range;
    range.setBeginIpAddr(begin);
    range.setEndIpAddr(end);
    range.setIpDescribeInfo(describe);
    return range;
}

TEST(IPFilterXmlTest, FilterPrintsExactlyAndReadsBack)
{
    NetworkPrivilegeInfo info;
    // Both lists appear even when empty. The strict reader needs this, because it fails when a
    // list element is missing.
    EXPECT_EQ(written<NetworkPrivilegeInfoXml>(info, "NetworkPrivilegeInfo"),
              "<NetworkPrivilegeInfo EnableFlag=\"false\" WorkMode=\"0\">\n"
              "\t<IPBlackList />\n"
              "\t<IPWhiteList />\n"
              "</NetworkPrivilegeInfo>\n");
    info.setEnableFlag(true);
    info.setWorkMode(2);
    info.setIPBlackList({ipRange("10.0.0.1", "10.0.0.9", "lab")});
    const std::string text = written<NetworkPrivilegeInfoXml>(info, "NetworkPrivilegeInfo");
    EXPECT_EQ(text, "<NetworkPrivilegeInfo EnableFlag=\"true\" WorkMode=\"2\">\n"
                    "\t<IPBlackList>\n"
                    "\t\t<IpRangeInfo BeginIpAddr=\"10.0.0.1\" EndIpAddr=\"10.0.0.9\" IpDescribeInfo=\"lab\" />\n"
                    "\t</IPBlackList>\n"
                    "\t<IPWhiteList />\n"
                    "</NetworkPrivilegeInfo>\n");
    NetworkPrivilegeInfo back;
    // The target starts with a white-list entry that the XML lacks. The empty list element must
    // remove it, or the second printout would differ from the first.
    back.setIPWhiteList({ipRange("a", "b", "c")});
    ASSERT_TRUE(readSilent<NetworkPrivilegeInfoXml>(text, back));
    EXPECT_EQ(written<NetworkPrivilegeInfoXml>(back, "NetworkPrivilegeInfo"), text);
}

TEST(IPFilterXmlTest, FilterReaderIsStrict)
{
    // The tag Any is deliberate: a range is recognised by its place in the list, not by its name.
    const std::string ranges = "<IPBlackList><Any BeginIpAddr=\"1\" EndIpAddr=\"2\" IpDescribeInfo=\"3\" /></IPBlackList>";
    // Pairs a text with the line the reader prints and the state it leaves behind; the last two
    // numbers are list sizes.
    struct Case {
        std::string text;
        const char* lines;
        bool enable;  // what the reader stored
        int mode;
        std::size_t black;
        std::size_t white;
    };
    // Fields are read in the order flag, mode, black list, white list. In the first case the flag,
    // the mode and one range are stored before the missing white list ends the read, which leaves
    // true, 3, 1 and the old 2. The last two cases fail earlier, so mode 7 and both lists are
    // untouched.
    const Case cases[] = {
        // Missing white list: no line, the earlier rows set, the white list kept.
        {"<N EnableFlag=\"true\" WorkMode=\"3\">" + ranges + "</N>", "", true, 3, 1, 2},
        // A range without its description fails the black list, which is kept.
        {"<N EnableFlag=\"true\" WorkMode=\"3\"><IPBlackList><R BeginIpAddr=\"1\" EndIpAddr=\"2\" /></IPBlackList>"
         "<IPWhiteList /></N>",
         "IpRangeInfoXml::parseDomainXmlNode get IpDescribeInfo failed \n", true, 3, 2, 2},
        {"<N WorkMode=\"3\" />", "NetworkPrivilegeInfoXml::parseDomainXmlNode get EnableFlag failed \n", false, 7, 2,
         2},
        {"<N EnableFlag=\"1\" />", "NetworkPrivilegeInfoXml::parseDomainXmlNode get WorkMode failed \n", false, 7, 2,
         2},
    };
    for (const Case& c : cases) {
        NetworkPrivilegeInfo info;
        // These starting values differ from what the texts would store: mode 7 against 3, and two
        // list entries against one or none. That is how kept and replaced fields are told apart.
        info.setEnableFlag(false);
        info.setWorkMode(7);
        info.setIPBlackList(std::vector<IpRangeInfo>(2));
        info.setIPWhiteList(std::vector<IpRangeInfo>(2));
        const Read r = read<NetworkPrivilegeInfoXml>(c.text, info);
        EXPECT_FALSE(r.ok) << c.text;
        // An empty expected line is a real check too: the missing list must fail without printing
        // anything.
        EXPECT_EQ(r.printed, c.lines) << c.text;
        EXPECT_EQ(info.getEnableFlag(), c.enable) << c.text;
        EXPECT_EQ(info.getWorkMode(), c.mode) << c.text;
        EXPECT_EQ(info.getIPBlackList().size(), c.black) << c.text;
        EXPECT_EQ(info.getIPWhiteList().size(), c.white) << c.text;
    }
    // Only the first black list is read; its items whatever their tag.
    NetworkPrivilegeInfo info;
    // The flag value x is accepted because only its presence is required. If the second, empty
    // black list were read as well, the single range would be lost.
    ASSERT_TRUE(readSilent<NetworkPrivilegeInfoXml>("<N EnableFlag=\"x\" WorkMode=\"1\">" + ranges +
                                                  "<IPBlackList /><IPWhiteList /></N>",
                                              info));
    ASSERT_EQ(info.getIPBlackList().size(), 1u);
    EXPECT_EQ(info.getIPBlackList()[0].getIpDescribeInfo(), "3");
}

TEST(IPFilterXmlTest, AbilityAndRangeReadersAreStrict)
{
    NetworkPrivilegeAbility ability;
    ability.setSupportFlag(true);
    // The flag was set to true beforehand and keeps that value, because the reader fails before
    // storing anything.
    const Read noFlag = read<NetworkPrivilegeAbilityXml>("<A />", ability);
    EXPECT_FALSE(noFlag.ok);
    EXPECT_EQ(noFlag.printed, "NetworkPrivilegeAbilityXml::parseDomainXmlNode get SupportFlag failed \n");
    EXPECT_TRUE(ability.getSupportFlag());
    EXPECT_EQ(written<NetworkPrivilegeAbilityXml>(NetworkPrivilegeAbility(), "NetworkPrivilegeAbility"),
              "<NetworkPrivilegeAbility SupportFlag=\"false\" />\n");

    IpRangeInfo range = ipRange("x", "y", "z");
    // The begin address is already replaced by b when the missing end address stops the reader, so
    // the range ends up half new and half old.
    const Read noEnd = read<IpRangeInfoXml>("<R BeginIpAddr=\"b\" />", range);
    EXPECT_FALSE(noEnd.ok);
    EXPECT_EQ(noEnd.printed, "IpRangeInfoXml::parseDomainXmlNode get EndIpAddr failed \n");
    EXPECT_EQ(range.getBeginIpAddr(), "b");
    EXPECT_EQ(range.getEndIpAddr(), "y");
}

TEST(IPFilterXmlTest, SegmentFilterIsLenient)
{
    IPFilterParam param;
    // Flag, type and two segments are set first, so the empty element has to reset each of them,
    // and the read still succeeds.
    param.setEnableFlag(true);
    param.setFilterType(2);
    param.setIPAddrList(std::vector<IPAddrSegment>(2));
    ASSERT_TRUE(readSilent<IPFilterParamXml>("<IPFilterParam />", param));
    EXPECT_FALSE(param.getEnableFlag());
    EXPECT_EQ(param.getFilterType(), 0);
    EXPECT_TRUE(param.getIPAddrList().empty());

    IPAddrSegment segment;
    // IPProtoVer is not the key the reader looks for, which is IPProVer, so the version stays 0
    // while the begin address is read.
    ASSERT_TRUE(readSilent<IPAddrSegmentXml>("<S IPProtoVer=\"1\" BeginIP=\"a\" />", segment));
    EXPECT_EQ(segment.getIPProVer(), 0);
    EXPECT_EQ(segment.getBeginIP(), "a");

    segment.setIPProVer(1);
    // The record was reset by the read above, which is why the flag and type print as false and 0
    // beside the new segment.
    param.setIPAddrList({segment});
    EXPECT_EQ(written<IPFilterParamXml>(param, "IPFilterParam"),
              "<IPFilterParam EnableFlag=\"false\" FilterType=\"0\">\n"
              "\t<IPAddrList>\n"
              "\t\t<IPAddrSegment IPProVer=\"1\" BeginIP=\"a\" EndIP=\"\" />\n"
              "\t</IPAddrList>\n"
              "</IPFilterParam>\n");
}

TEST(IPFilterXmlTest, ListFormOfTheFilter)
{
    // Nested lists keep their empty elements inside a list of filters as well, each one level
    // deeper.
    EXPECT_EQ(writtenList<NetworkPrivilegeInfoXml>(std::vector<NetworkPrivilegeInfo>(2), "NetworkPrivilegeInfoList"),
              "<NetworkPrivilegeInfoList>\n"
              "\t<NetworkPrivilegeInfo EnableFlag=\"false\" WorkMode=\"0\">\n"
              "\t\t<IPBlackList />\n"
              "\t\t<IPWhiteList />\n"
              "\t</NetworkPrivilegeInfo>\n"
              "\t<NetworkPrivilegeInfo EnableFlag=\"false\" WorkMode=\"0\">\n"
              "\t\t<IPBlackList />\n"
              "\t\t<IPWhiteList />\n"
              "\t</NetworkPrivilegeInfo>\n"
              "</NetworkPrivilegeInfoList>\n");
}

TEST(IPFilterXmlTest, Registered)
{
    // Four mappers are counted, one fewer than the record types used here, because the range is
    // left out.
    expectFamilyRegistered(registerIPFilterXml, 4);
    // The range has no factory entry.
    EXPECT_EQ(DomainXmlFactory::createDomainXml(IpRangeInfo::kDomainType), nullptr);
}
