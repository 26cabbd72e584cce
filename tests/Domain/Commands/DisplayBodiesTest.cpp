// Display bodies.

#include "Domain/Commands/BodyTestKit.h"
#include "Domain/Commands/DisplayBodiesXml.h"

using namespace bodytest;

// Checks five display bodies at two levels. The table gives a number, an element name and the
// default element for each body, and the tests below read and write single bodies through their
// mappers. The reading tests fill an object with non-default values first, so a value that
// survives a read by mistake shows up as a failure.
BODY_SHAPE_TESTS(DisplayBodies,
                 shape<EtPrivateLiveVideoLayoutSet>(
                     1007, "PrivateLiveVideoLayoutSet",
                     R"(<PrivateLiveVideoLayoutSet UserName=""><LiveVideoLayoutList/></PrivateLiveVideoLayoutSet>)"),
                 shape<EtSplitHead>(1025, "SplitHead", R"(<SplitHead SplitNum="0"/>)"),
                 shape<EtVideoOutSwitchFlag>(1073, "VideoOutSwitchFlag",
                                             R"(<VideoOutSwitchFlag Flag="false" ShowIPFlag="false"/>)"),
                 shape<EtWindowMode>(1074, "WindowMode", R"(<WindowMode Mode="0"/>)"),
                 shape<EtDecoderReq>(1077, "DecoderReq", R"(<DecoderReq WindowId="0" DataChannelId="0"/>)"));

TEST(DisplayBodies, LayoutListIsAlwaysReplaced)
{
    EtPrivateLiveVideoLayoutSet set;
    // Two stale items are loaded first. The element read next has no list child, so an empty
    // result proves that a missing list clears the old one.
    set.setLiveVideoLayoutList(std::vector<LiveVideoLayout>(2));
    set.setUserName("old");
    ASSERT_TRUE(readWith(R"(<PrivateLiveVideoLayoutSet/>)", set));
    EXPECT_TRUE(set.getLiveVideoLayoutList().empty());
    EXPECT_EQ(set.getUserName(), "");

    // A and B count as layouts too, because items are taken by position and not by element name:
    // three children give size 3.
    ASSERT_TRUE(readWith(R"(<PrivateLiveVideoLayoutSet UserName="admin"><LiveVideoLayoutList>)"
                         R"(<LiveVideoLayout/><A/><B/></LiveVideoLayoutList></PrivateLiveVideoLayoutSet>)",
                         set));
    EXPECT_EQ(set.getLiveVideoLayoutList().size(), 3u);
    EXPECT_EQ(set.getUserName(), "admin");
}

TEST(DisplayBodies, LayoutItemsAreNamedAfterTheParameterRecord)
{
    EtPrivateLiveVideoLayoutSet set;
    set.setLiveVideoLayoutList(std::vector<LiveVideoLayout>(2));
    // Depth 2 stops at the list items, which therefore appear as bare names although a
    // LiveVideoLayout has attributes of its own.
    EXPECT_EQ(
        written(set, 2),
        canon(R"(<PrivateLiveVideoLayoutSet UserName=""><LiveVideoLayoutList><LiveVideoLayout/><LiveVideoLayout/>)"
              R"(</LiveVideoLayoutList></PrivateLiveVideoLayoutSet>)",
              2));
}

TEST(DisplayBodies, SwitchFlagsWorkOnAnyElement)
{
    EtVideoOutSwitchFlag flags;
    flags.setFlag(true);
    // The caller picks the element name here. The mapper only adds the attributes, so the result
    // stays VideoOutSwitch and not VideoOutSwitchFlag.
    SafePointer<DomainXmlNode> node(new DomainXmlNode("VideoOutSwitch"));
    EtVideoOutSwitchFlagXml mapper;
    ASSERT_TRUE(mapper.createDomainXmlNode(flags, node));
    std::string text;
    ASSERT_TRUE(DomainXmlNode::toXmlString(node, text));
    EXPECT_EQ(canon(text), canon(R"(<VideoOutSwitch Flag="true" ShowIPFlag="false"/>)"));

    SafePointer<DomainXmlNode> stored;
    ASSERT_TRUE(DomainXmlNode::fromXmlString(R"(<VideoOutSwitch Flag="FALSE" ShowIPFlag="True"/>)", stored));
    EtVideoOutSwitchFlag read;
    // The flag defaults to false, so it is set to true to show that "FALSE" was really parsed.
    // Upper and mixed case are both accepted.
    read.setFlag(true);
    ASSERT_TRUE(mapper.parseDomainXmlNode(stored, read));
    EXPECT_FALSE(read.getFlag());
    EXPECT_TRUE(read.getShowIPFlag());
}

TEST(DisplayBodies, MissingFlagsReadFalse)
{
    EtVideoOutSwitchFlag flags;
    flags.setFlag(true);
    flags.setShowIPFlag(true);
    ASSERT_TRUE(readWith(R"(<VideoOutSwitchFlag/>)", flags));
    EXPECT_FALSE(flags.getFlag());
    EXPECT_FALSE(flags.getShowIPFlag());
}
