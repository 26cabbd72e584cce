/*
 * Pins the mappers of four configuration records that are mostly wrappers around lists. A list
 * field mirrors the element after every read shown here: it is filled from the matching child, and
 * emptied when that child is missing or has no items. The tests read several elements in a row
 * into one record to show the emptying, then write a list of configurations, and last hand a
 * mapper a record of another type, which it must refuse in both directions.
 */
#include "DomainXml/Media/AudioVideoAbilityConfigurationXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

TEST(AudioVideoAbilityConfigurationXmlTest, ElementForms)
{
    checkForms<AVAbilityConfigXml>("AVAbilityConfig", "<AVAbilityConfig>\n"
                                                      "\t<AVAbilityList />\n"
                                                      "</AVAbilityConfig>\n");
    checkForms<UserVideoConfigXml>("UserVideoConfig", "<UserVideoConfig>\n"
                                                      "\t<UserVideoParamList />\n"
                                                      "</UserVideoConfig>\n");
    checkForms<VideoEncoderAbilityConfigXml>("VideoEncoderAbilityConfig",
                                             "<VideoEncoderAbilityConfig Version=\"0\" ResetFlag=\"false\">\n"
                                             "\t<VideoEncoderAbilityParamList />\n"
                                             "</VideoEncoderAbilityConfig>\n");
    // Both lists are written even when empty, the video system list first. Reading does not depend
    // on that order, as a later test shows.
    checkForms<VideoResolutionAbilityConfigXml>("VideoResolutionAbilityConfig",
                                                "<VideoResolutionAbilityConfig>\n"
                                                "\t<VideoSystemList />\n"
                                                "\t<VideoResolutionAbilityParamList />\n"
                                                "</VideoResolutionAbilityConfig>\n");
}

TEST(AudioVideoAbilityConfigurationXmlTest, MissingListsEmptyTheirFields)
{
    UserVideoConfig user;
    // Two items with different camera ids, so the check on the second one also proves that the
    // order is kept.
    ASSERT_TRUE((read<UserVideoConfigXml>(
        "<UserVideoConfig><UserVideoParamList><A CameraId=\"1\"/><B CameraId=\"2\"/></UserVideoParamList></UserVideoConfig>",
        user)));
    ASSERT_EQ(user.getUserVideoParamList().size(), 2u);  // items whatever their names
    EXPECT_EQ(user.getUserVideoParamList()[1].getCameraId(), 2);
    // Same record, now holding two items: without the list element the read still succeeds and the
    // old items must go.
    ASSERT_TRUE((read<UserVideoConfigXml>("<UserVideoConfig/>", user)));
    EXPECT_TRUE(user.getUserVideoParamList().empty());

    // Only the resolution list is there: it is read, the video system list is emptied,
    // whatever the order of the children.
    VideoResolutionAbilityConfig config;
    // Puts one video system into the record, so that the next read has something to empty.
    ASSERT_TRUE((read<VideoResolutionAbilityConfigXml>(
        "<C><VideoSystemList><VideoSystem VideoSystemId=\"1\"/></VideoSystemList></C>", config)));
    ASSERT_EQ(config.getVideoSystemList().size(), 1u);
    // The lists come in the reverse of the written order. The empty VideoSystemList clears its
    // field just as a missing one would.
    ASSERT_TRUE((read<VideoResolutionAbilityConfigXml>(
        "<C><VideoResolutionAbilityParamList><P ResolutionId=\"4\"/></VideoResolutionAbilityParamList>"
        "<VideoSystemList/></C>",
        config)));
    EXPECT_TRUE(config.getVideoSystemList().empty());
    ASSERT_EQ(config.getVideoResolutionAbilityParamList().size(), 1u);
    EXPECT_EQ(config.getVideoResolutionAbilityParamList()[0].getResolutionId(), 4);
    // The opposite case: the resolution list, filled by the read before, is now empty, and the
    // video system list gets an item that has no attributes. Such an item still counts.
    ASSERT_TRUE((read<VideoResolutionAbilityConfigXml>(
        "<C><VideoResolutionAbilityParamList/><VideoSystemList><VideoSystem/></VideoSystemList></C>", config)));
    EXPECT_EQ(config.getVideoSystemList().size(), 1u);
    EXPECT_TRUE(config.getVideoResolutionAbilityParamList().empty());
}

TEST(AudioVideoAbilityConfigurationXmlTest, EncoderAbilityAttributes)
{
    VideoEncoderAbilityConfig config;
    // For ResetFlag the text "1" does not mean true; the flag stays false although the attribute
    // is there.
    ASSERT_TRUE((read<VideoEncoderAbilityConfigXml>("<C Version=\"3\" ResetFlag=\"1\"/>", config)));
    EXPECT_EQ(config.getVersion(), 3);
    EXPECT_FALSE(config.getResetFlag());

    DomainVectorContainer<VideoEncoderAbilityConfig> list;
    list.elements.resize(2);
    // Only the second record differs, so the printed list shows that each item is written from its
    // own record and in order.
    list.elements[1].setResetFlag(true);
    NodePtr n = node("VideoEncoderAbilityConfigList");
    // The container overload writes one full element per record under the given node, including
    // the empty nested list of each.
    ASSERT_TRUE(VideoEncoderAbilityConfigXml().createDomainXmlNode(list, n));
    EXPECT_EQ(mapper_kit::print(n), "<VideoEncoderAbilityConfigList>\n"
                                  "\t<VideoEncoderAbilityConfig Version=\"0\" ResetFlag=\"false\">\n"
                                  "\t\t<VideoEncoderAbilityParamList />\n"
                                  "\t</VideoEncoderAbilityConfig>\n"
                                  "\t<VideoEncoderAbilityConfig Version=\"0\" ResetFlag=\"true\">\n"
                                  "\t\t<VideoEncoderAbilityParamList />\n"
                                  "\t</VideoEncoderAbilityConfig>\n"
                                  "</VideoEncoderAbilityConfigList>\n");
}

TEST(AudioVideoAbilityConfigurationXmlTest, RecordOfAnotherTypeIsRefused)
{
    // An AVAbility is not an AVAbilityConfig, but both can be passed as a BaseDomain, so the
    // compiler cannot catch the mix-up.
    AVAbility other;
    NodePtr n = node("AVAbilityConfig");
    // The casts select the overloads that take the base type; there the mapper has to find out at
    // run time that the record is not its own and return false.
    EXPECT_FALSE(AVAbilityConfigXml().createDomainXmlNode(static_cast<const BaseDomain&>(other), n));
    EXPECT_FALSE(AVAbilityConfigXml().parseDomainXmlNode(n, static_cast<BaseDomain&>(other)));
    // The refused write must not leave anything behind: the node still has neither attributes nor
    // children.
    EXPECT_EQ(mapper_kit::print(n), "<AVAbilityConfig />\n");
}

TEST(AudioVideoAbilityConfigurationXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    // Each of the four wrappers is registered under its own element name.
    mapper_kit::expectRegistered<AVAbilityConfigXml>("AVAbilityConfig");
    mapper_kit::expectRegistered<UserVideoConfigXml>("UserVideoConfig");
    mapper_kit::expectRegistered<VideoEncoderAbilityConfigXml>("VideoEncoderAbilityConfig");
    mapper_kit::expectRegistered<VideoResolutionAbilityConfigXml>("VideoResolutionAbilityConfig");
}
