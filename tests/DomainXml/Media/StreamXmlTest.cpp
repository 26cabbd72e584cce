/*
 * Checks the stream mappers: default output, a list of streams as configuration text, reading over
 * old data, and registration. The long run of default attributes is kept in one constant that
 * several expected texts share. Streams can be written from a vector or from a list container,
 * both of which add one child per stream to the node that is passed in. A record of another type
 * is refused and leaves the node unchanged.
 */
#include "DomainXml/Media/StreamXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

namespace {

// Holds everything after the element name, including the closing and the line break. The order is
// part of the expected output, and ItemText depends on the length of the first two attributes.
const char kDefaultStreamAttributes[] =
    "ChannelId=\"0\" StreamId=\"0\" StreamName=\"\" VideoHeight=\"0\" VideoWidth=\"0\" FrameRate=\"0\" "
    "BitRateType=\"0\" BitRate=\"0\" Quality=\"0\" IFrameInterval=\"0\" IFrameIntervalUnit=\"0\" "
    "VideoEncoderType=\"0\" VideoEncodeLevel=\"0\" AudioEncoderType=\"0\" />\n";

} // namespace

TEST(StreamXmlTest, ElementForms)
{
    checkForms<AVStreamParamXml>("AVStreamParam", std::string("<AVStreamParam ") + kDefaultStreamAttributes);
    checkForms<AVStreamMulticastAddrXml>(
        "AVStreamMulticastAddr",
        "<AVStreamMulticastAddr DeviceId=\"\" ChannelId=\"0\" MulticastIP=\"\" MulticastPort=\"0\" />\n");
    checkForms<DeviceAVStreamParamXml>("DeviceAVStreamParam", "<DeviceAVStreamParam DeviceId=\"\">\n"
                                                              "\t<AVStreamParamList />\n"
                                                              "</DeviceAVStreamParam>\n");
    checkForms<BitrateTypeXml>("BitrateType", "<BitrateType BitrateTypeId=\"0\" BitrateTypeName=\"\" />\n");
}

// The text of the configuration item "AVStream": a root "AVStreamParam", one child per stream.
TEST(StreamXmlTest, ItemText)
{
    std::vector<AVStreamParam> streams(3);
    // The streams get the ids 1 to 3, so the expected text also proves their order.
    for (std::size_t i = 0; i < streams.size(); ++i)
        streams[i].setStreamId(static_cast<int32_t>(i + 1));
    NodePtr root = node("AVStreamParam");
    ASSERT_TRUE(AVStreamParamXml().createDomainXmlNode(streams, root));
    const std::string text = mapper_kit::print(root);
    // The offset 27 skips the default ChannelId (13 characters), StreamId (12) and the space after
    // each, so the rest starts at StreamName and the differing StreamId can be written by hand. It
    // has to be adjusted if those two attributes change.
    EXPECT_EQ(text, std::string("<AVStreamParam>\n") +
                        "\t<AVStreamParam ChannelId=\"0\" StreamId=\"1\" " + (kDefaultStreamAttributes + 27) +
                        "\t<AVStreamParam ChannelId=\"0\" StreamId=\"2\" " + (kDefaultStreamAttributes + 27) +
                        "\t<AVStreamParam ChannelId=\"0\" StreamId=\"3\" " + (kDefaultStreamAttributes + 27) +
                        "</AVStreamParam>\n");

    std::vector<AVStreamParam> readBack;
    // Neither the root Any nor the children S and T bear the mapper's element name, yet each child
    // gives one stream, in document order. Attributes left out read as empty or 0.
    ASSERT_TRUE(AVStreamParamXml().parseDomainXmlNode(parse("<Any><S StreamId=\"2\"/><T StreamId=\"1\"/></Any>"), readBack));
    ASSERT_EQ(readBack.size(), 2u);
    EXPECT_EQ(readBack[0].getStreamId(), 2);
    EXPECT_EQ(readBack[0].getStreamName(), "");
    EXPECT_EQ(readBack[0].getFrameRate(), 0);
    readBack.clear();
    EXPECT_TRUE(AVStreamParamXml().parseDomainXmlNode(node("Any"), readBack));
    EXPECT_TRUE(readBack.empty());
}

TEST(StreamXmlTest, DeviceStreamListIsReplaced)
{
    DeviceAVStreamParam device;
    ASSERT_TRUE((read<DeviceAVStreamParamXml>(
        "<D DeviceId=\"cam\"><AVStreamParamList><AVStreamParam StreamId=\"1\"/></AVStreamParamList></D>", device)));
    ASSERT_EQ(device.getAVStreamParamList().size(), 1u);
    // The device id is repeated because a missing attribute would be reset. The list element is
    // absent, so the stream from the first read must go.
    ASSERT_TRUE((read<DeviceAVStreamParamXml>("<D DeviceId=\"cam\"/>", device)));
    EXPECT_EQ(device.getDeviceId(), "cam");
    EXPECT_TRUE(device.getAVStreamParamList().empty());

    AVStreamMulticastAddr address;
    ASSERT_TRUE((read<AVStreamMulticastAddrXml>("<A MulticastPort=\"70000\"/>", address)));
    EXPECT_EQ(address.getMulticastPort(), 70000);  // a full 32-bit port here

    DomainVectorContainer<AVStreamParam> list;
    // Two default streams are enough here: looking the children up by name shows that the list
    // form names each item AVStreamParam.
    list.elements.resize(2);
    NodePtr n = node("AVStreamParamList");
    ASSERT_TRUE(AVStreamParamXml().createDomainXmlNode(list, n));
    std::vector<NodePtr> items;
    ASSERT_TRUE(n->getChildNodesByName("AVStreamParam", items));
    EXPECT_EQ(items.size(), 2u);
    BitrateType other;
    NodePtr m = node("X");
    // The cast passes the record as its base class, so the mapper has to detect the wrong type at
    // run time. The node must still be empty after the refusal.
    EXPECT_FALSE(AVStreamParamXml().createDomainXmlNode(static_cast<const BaseDomain&>(other), m));
    EXPECT_EQ(mapper_kit::print(m), "<X />\n");
}

TEST(StreamXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    mapper_kit::expectRegistered<AVStreamParamXml>("AVStreamParam");
    mapper_kit::expectRegistered<AVStreamMulticastAddrXml>("AVStreamMulticastAddr");
    mapper_kit::expectRegistered<DeviceAVStreamParamXml>("DeviceAVStreamParam");
    mapper_kit::expectRegistered<BitrateTypeXml>("BitrateType");
}
