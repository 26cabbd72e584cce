/*
 * Covers the XML form of a stream request, of its parameters and of the answer that carries an
 * address and stream settings. Default records are compared as exact text, then a response is read
 * twice to show how old and new content combine. Plain attributes are reset when missing, while a
 * nested record is replaced whole if its element is there and kept if it is not.
 */
#include "DomainXml/Media/VideoStreamRequestXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

TEST(VideoStreamRequestXmlTest, ElementForms)
{
    // The two request records look alike, but one has CameraId and the other ChannelId, and Mode
    // and DataChannelId stand in opposite order, so their texts are not interchangeable.
    checkForms<VideoStreamRequestInfoXml>(
        "VideoStreamRequestInfo", "<VideoStreamRequestInfo CameraId=\"0\" StreamId=\"0\" Mode=\"0\" DataChannelId=\"0\" />\n");
    checkForms<VideoStreamParamReqXml>(
        "VideoStreamParamReq", "<VideoStreamParamReq ChannelId=\"0\" StreamId=\"0\" DataChannelId=\"0\" Mode=\"0\" />\n");
    // Both nested records are written even when they hold only defaults, and both are named in the
    // last argument. FrameRate is a whole number here, without decimals.
    checkForms<VideoStreamResponseInfoXml>(
        "VideoStreamResponseInfo",
        "<VideoStreamResponseInfo ConsumerId=\"0\">\n"
        "\t<InetAddr IP=\"\" PORT=\"0\" IPProtoVer=\"0\" />\n"
        "\t<AVStreamParam ChannelId=\"0\" StreamId=\"0\" StreamName=\"\" VideoHeight=\"0\" VideoWidth=\"0\" "
        "FrameRate=\"0\" BitRateType=\"0\" BitRate=\"0\" Quality=\"0\" IFrameInterval=\"0\" IFrameIntervalUnit=\"0\" "
        "VideoEncoderType=\"0\" VideoEncodeLevel=\"0\" AudioEncoderType=\"0\" />\n"
        "</VideoStreamResponseInfo>\n",
        {"InetAddr", "AVStreamParam"});
}

TEST(VideoStreamRequestXmlTest, ChildrenAreReplacedOnlyWhenThere)
{
    VideoStreamResponseInfo info;
    ASSERT_TRUE((read<VideoStreamResponseInfoXml>(
        "<R ConsumerId=\"4\"><InetAddr IP=\"10.0.0.1\" PORT=\"554\"/><AVStreamParam StreamName=\"main\"/></R>", info)));
    EXPECT_EQ(info.getInetAddr().getIP(), "10.0.0.1");
    EXPECT_EQ(info.getAVStreamParam().getStreamName(), "main");

    // Read into the filled record: the missing ConsumerId falls from 4 to 0, the bare InetAddr
    // element turns port 554 into 0, and the missing AVStreamParam leaves "main" in place.
    ASSERT_TRUE((read<VideoStreamResponseInfoXml>("<R><InetAddr/></R>", info)));
    EXPECT_EQ(info.getConsumerId(), 0);
    EXPECT_EQ(info.getInetAddr().getIP(), "");  // a present child replaces the address whole
    EXPECT_EQ(info.getInetAddr().getPORT(), 0);
    EXPECT_EQ(info.getAVStreamParam().getStreamName(), "main");
}

TEST(VideoStreamRequestXmlTest, AttributesAreFoundByName)
{
    VideoStreamParamReq request;
    // The attributes come in the reverse of the order in which they are written, and two are
    // missing, yet each value reaches its own field.
    ASSERT_TRUE((read<VideoStreamParamReqXml>("<R Mode=\"2\" DataChannelId=\"5\"/>", request)));
    EXPECT_EQ(request.getMode(), 2);
    EXPECT_EQ(request.getDataChannelId(), 5);

    DomainVectorContainer<VideoStreamRequestInfo> none;
    // The list element takes its name from the node made here. With no elements to write, the call
    // still succeeds and adds no children.
    NodePtr n = node("VideoStreamRequestInfoList");
    ASSERT_TRUE(VideoStreamRequestInfoXml().createDomainXmlNode(none, n));
    EXPECT_EQ(mapper_kit::print(n), "<VideoStreamRequestInfoList />\n");
}

TEST(VideoStreamRequestXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    mapper_kit::expectRegistered<VideoStreamRequestInfoXml>("VideoStreamRequestInfo");
    mapper_kit::expectRegistered<VideoStreamParamReqXml>("VideoStreamParamReq");
    mapper_kit::expectRegistered<VideoStreamResponseInfoXml>("VideoStreamResponseInfo");
}
