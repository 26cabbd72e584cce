/*
 * Checks the mappers for per-channel SVC stream and region lists: default output, a round trip of
 * several cameras through printed text, reading over old data, and registration. The vector forms
 * of create and parse treat the given node as a plain holder with one child element per camera.
 * Each camera in turn holds a list element with one child per stream. The attribute is spelled
 * ChannelID here, and ChannelId is ignored.
 */
#include "DomainXml/Media/SVCStreamROIXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

TEST(SVCStreamROIXmlTest, ElementForms)
{
    checkForms<CameraSVCStreamParamXml>("CameraSVCStreamParam", "<CameraSVCStreamParam ChannelID=\"0\">\n"
                                                                "\t<SVCStreamParamList />\n"
                                                                "</CameraSVCStreamParam>\n");
    checkForms<SVCStreamParamXml>("SVCStreamParam", "<SVCStreamParam SourceStreamID=\"0\" SVCStreamID=\"0\" "
                                                    "FrameSkipInterval=\"0\" SVCStreamName=\"\" />\n");
    checkForms<CameraROIInfoParamXml>("CameraROIInfoParam", "<CameraROIInfoParam ChannelID=\"0\">\n"
                                                            "\t<ROIInfoParamList />\n"
                                                            "</CameraROIInfoParam>\n");
}

// The text of the configuration item "SVCStream": one camera element per channel.
TEST(SVCStreamROIXmlTest, ItemTextRoundTrip)
{
    // One camera gets a stream and the other gets none, so that the expected text covers both a
    // filled list and an empty list element.
    std::vector<CameraSVCStreamParam> cameras(2);
    cameras[0].setChannelID(1);
    SVCStreamParam stream;
    stream.setSourceStreamID(1);
    stream.setSVCStreamID(4);
    stream.setFrameSkipInterval(2);
    stream.setSVCStreamName("half");
    cameras[0].setSVCStreamParamList({stream});
    cameras[1].setChannelID(2);
    // The holder has the same name as the elements inside it. It carries no ChannelID because the
    // vector form adds children and leaves the holder's own attributes alone.
    NodePtr root = node("CameraSVCStreamParam");
    ASSERT_TRUE(CameraSVCStreamParamXml().createDomainXmlNode(cameras, root));
    const std::string text = mapper_kit::print(root);
    EXPECT_EQ(text, "<CameraSVCStreamParam>\n"
                    "\t<CameraSVCStreamParam ChannelID=\"1\">\n"
                    "\t\t<SVCStreamParamList>\n"
                    "\t\t\t<SVCStreamParam SourceStreamID=\"1\" SVCStreamID=\"4\" FrameSkipInterval=\"2\" "
                    "SVCStreamName=\"half\" />\n"
                    "\t\t</SVCStreamParamList>\n"
                    "\t</CameraSVCStreamParam>\n"
                    "\t<CameraSVCStreamParam ChannelID=\"2\">\n"
                    "\t\t<SVCStreamParamList />\n"
                    "\t</CameraSVCStreamParam>\n"
                    "</CameraSVCStreamParam>\n");
    std::vector<CameraSVCStreamParam> back;
    // Parsing starts from the printed text and not from root, so the check covers the text form as
    // well as the node tree.
    ASSERT_TRUE(CameraSVCStreamParamXml().parseDomainXmlNode(parse(text), back));
    ASSERT_EQ(back.size(), 2u);
    ASSERT_EQ(back[0].getSVCStreamParamList().size(), 1u);
    EXPECT_EQ(back[0].getSVCStreamParamList()[0].getSVCStreamName(), "half");

    // The vector is emptied first, so the result shows just that a node without children is a
    // success that adds no cameras.
    back.clear();
    EXPECT_TRUE(CameraSVCStreamParamXml().parseDomainXmlNode(node("CameraSVCStreamParam"), back));
    EXPECT_TRUE(back.empty());
}

TEST(SVCStreamROIXmlTest, ListAndChannelReading)
{
    CameraSVCStreamParam camera;
    // The second SVCStreamParamList must be ignored: the size is 2, not 3, because the streams
    // come from the first list element alone. The items are called Stream, so their name does not
    // matter either.
    ASSERT_TRUE((read<CameraSVCStreamParamXml>(
        "<C ChannelID=\"3\"><SVCStreamParamList><Stream SVCStreamID=\"1\"/><Stream SVCStreamID=\"2\"/>"
        "</SVCStreamParamList><SVCStreamParamList><Stream/></SVCStreamParamList></C>",
        camera)));
    EXPECT_EQ(camera.getChannelID(), 3);
    ASSERT_EQ(camera.getSVCStreamParamList().size(), 2u);
    EXPECT_EQ(camera.getSVCStreamParamList()[1].getSVCStreamID(), 2);

    // "ChannelId" is not this element's spelling; without the list element the list empties.
    ASSERT_TRUE((read<CameraSVCStreamParamXml>("<C ChannelId=\"3\"/>", camera)));
    EXPECT_EQ(camera.getChannelID(), 0);
    EXPECT_TRUE(camera.getSVCStreamParamList().empty());

    CameraROIInfoParam roi;
    ASSERT_TRUE((read<CameraROIInfoParamXml>(
        "<ROI ChannelID=\"2\"><ROIInfoParamList><R Name=\"a\"/></ROIInfoParamList></ROI>", roi)));
    ASSERT_EQ(roi.getROIInfoParamList().size(), 1u);
    EXPECT_EQ(roi.getROIInfoParamList()[0].getName(), "a");
    // The channel was 2 and the list had one region; the other spelling and the absent list
    // element must reset both.
    ASSERT_TRUE((read<CameraROIInfoParamXml>("<ROI ChannelId=\"2\"/>", roi)));
    EXPECT_EQ(roi.getChannelID(), 0);
    EXPECT_TRUE(roi.getROIInfoParamList().empty());
}

TEST(SVCStreamROIXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    // These names match the ones given to checkForms in the first test, so a renamed element has
    // to be changed in both places.
    mapper_kit::expectRegistered<CameraSVCStreamParamXml>("CameraSVCStreamParam");
    mapper_kit::expectRegistered<SVCStreamParamXml>("SVCStreamParam");
    mapper_kit::expectRegistered<CameraROIInfoParamXml>("CameraROIInfoParam");
}
