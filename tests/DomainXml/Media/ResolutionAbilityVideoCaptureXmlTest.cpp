/*
 * Checks the default output of three capture and resolution mappers, the exact spelling of the
 * Height attribute, and that the mappers count as nested-only. The parameter object is filled by
 * one read and then read again without its list, so stale items would show up.
 */
#include "DomainXml/Media/ResolutionAbilityVideoCaptureXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(ResolutionAbilityVideoCaptureXmlTest, ElementForms)
{
    checkForms<VideoResolutionAbilityParamXml>("VideoResolutionAbilityParam",
                                               "<VideoResolutionAbilityParam ResolutionId=\"0\">\n"
                                               "\t<VideoResolutionAbilityParamItemList />\n"
                                               "</VideoResolutionAbilityParam>\n");
    checkForms<VideoResolutionAbilityParamItemXml>("VideoResolutionAbilityParamItem",
                                                   "<VideoResolutionAbilityParamItem VideoSystem=\"0\" Name=\"\" "
                                                   "Width=\"0\" Height=\"0\" SourceFrameRate=\"0\" />\n");
    checkForms<VideoCaptureParamXml>("VideoCaptureParam",
                                     "<VideoCaptureParam CaptureId=\"0\" ResolutionId=\"0\" Interlace=\"0\" "
                                     "DeviceName=\"\" VIPId=\"0\" BufferNumber=\"0\" />\n");
}

TEST(ResolutionAbilityVideoCaptureXmlTest, ItemsAndHeight)
{
    VideoResolutionAbilityParam param;
    // Both spellings are present with different values, so 576 shows that Height is the one read
    // and that Hight="1" does not overwrite it.
    ASSERT_TRUE((read<VideoResolutionAbilityParamXml>(
        "<P ResolutionId=\"2\"><VideoResolutionAbilityParamItemList><I Height=\"576\" Hight=\"1\"/>"
        "</VideoResolutionAbilityParamItemList></P>",
        param)));
    ASSERT_EQ(param.getVideoResolutionAbilityParamItemList().size(), 1u);
    EXPECT_EQ(param.getVideoResolutionAbilityParamItemList()[0].getHeight(), 576);

    VideoResolutionAbilityParamItem item;
    // With Hight alone the height is 0: the other spelling does not serve as a fallback.
    ASSERT_TRUE((read<VideoResolutionAbilityParamItemXml>("<I Hight=\"720\"/>", item)));
    EXPECT_EQ(item.getHeight(), 0);

    // The object still holds one item from the first read, and a text without the list element
    // must empty the list rather than keep that item.
    ASSERT_TRUE((read<VideoResolutionAbilityParamXml>("<P ResolutionId=\"2\"/>", param)));
    EXPECT_TRUE(param.getVideoResolutionAbilityParamItemList().empty());
}

TEST(ResolutionAbilityVideoCaptureXmlTest, NestedOnly)
{
    mapper_kit::expectNoProblems();
    mapper_kit::expectNestedOnly<VideoResolutionAbilityParamXml>();
    mapper_kit::expectNestedOnly<VideoResolutionAbilityParamItemXml>();
    mapper_kit::expectNestedOnly<VideoCaptureParamXml>();
}
