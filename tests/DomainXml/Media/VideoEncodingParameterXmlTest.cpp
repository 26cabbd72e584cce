/*
 * Checks records that map to one flat XML element each, where every field is an attribute:
 * encoding quality, picture settings, resolution and stream details. The tests compare default
 * output exactly, then read odd values to fix how text becomes a number and what is written
 * afterwards. A read does not merge: an attribute missing from the XML puts its field back to the
 * default.
 */
#include "DomainXml/Media/VideoEncodingParameterXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

TEST(VideoEncodingParameterXmlTest, ElementForms)
{
    // FrameRate is the one real number in this record and is written with six decimals; the other
    // defaults are plain zeros.
    checkForms<VideoEncodeQualityXml>("VideoEncodeQuality",
                                      "<VideoEncodeQuality VideoSystem=\"0\" FrameRate=\"0.000000\" ImageFormatId=\"0\" "
                                      "BitRateType=\"0\" BitRate=\"0\" Quant=\"0\" IFrameInterval=\"0\" EncodeType=\"0\" "
                                      "Quality=\"0\" CodingFlag=\"0\" />\n");
    checkForms<VideoQualityXml>("VideoQuality", "<VideoQuality CameraId=\"0\" Contrast=\"0\" Brightness=\"0\" Hue=\"0\" "
                                                "Saturation=\"0\" Sharpness=\"0\" />\n");
    checkForms<VideoResolutionXml>("VideoResolution",
                                   "<VideoResolution VideoHeight=\"0\" VideoWidth=\"0\" ResolutionName=\"\" />\n");
    checkForms<VideoInfoXml>("VideoInfo", "<VideoInfo BitRate=\"0\" BitErrorRate=\"0\" TimePerFrame=\"0\" Size=\"0\" "
                                          "Width=\"0\" Height=\"0\" Planes=\"0\" BitCount=\"0\" Compression=\"0\" "
                                          "SizeImage=\"0\" XPelsPerMeter=\"0\" YPelsPerMeter=\"0\" ClrUsed=\"0\" "
                                          "ClrImportant=\"0\" SPS_PPSData=\"\" SPS_PPSDataLen=\"0\" />\n");
}

TEST(VideoEncodingParameterXmlTest, Quirks)
{
    VideoEncodeQuality quality;
    // Whole-number text is accepted for a real field, but it does not come back in the same form:
    // "25" is written as "25.000000".
    ASSERT_TRUE((read<VideoEncodeQualityXml>("<Q FrameRate=\"25\"/>", quality)));
    EXPECT_DOUBLE_EQ(quality.getFrameRate(), 25.0);
    EXPECT_NE((written<VideoEncodeQualityXml>(quality, "Q")).find(" FrameRate=\"25.000000\" "), std::string::npos);
    // Text that is not a number does not fail the read. It gives 0.0 and replaces the 25 left by
    // the read before.
    ASSERT_TRUE((read<VideoEncodeQualityXml>("<Q FrameRate=\"fast\"/>", quality)));
    EXPECT_DOUBLE_EQ(quality.getFrameRate(), 0.0);

    // 16-bit fields keep the low bits; the parameter-set length is never checked.
    VideoInfo info;
    // 70000 - 65536 = 4464, and -1 has all sixteen low bits set, which reads as 65535. The length
    // 9 is accepted beside a text of three characters.
    ASSERT_TRUE((read<VideoInfoXml>("<V Planes=\"70000\" BitCount=\"-1\" SPS_PPSData=\"abc\" SPS_PPSDataLen=\"9\"/>",
                                        info)));
    EXPECT_EQ(info.getPlanes(), 4464);
    EXPECT_EQ(info.getBitCount(), 65535);
    EXPECT_EQ(info.getSPS_PPSData(), "abc");
    EXPECT_EQ(info.getSPS_PPSDataLen(), 9);
    // Writing uses the stored values, so BitCount comes out as 65535 and not as the -1 that was
    // read, and the length stays 9 instead of being counted from the text.
    const std::string text = written<VideoInfoXml>(info, "V");
    EXPECT_NE(text.find("BitCount=\"65535\""), std::string::npos);
    EXPECT_NE(text.find("SPS_PPSData=\"abc\" SPS_PPSDataLen=\"9\""), std::string::npos);

    VideoQuality picture;
    // Set before the read, so that the missing Contrast attribute can be seen to reset the field
    // to 0.
    picture.setContrast(5);
    ASSERT_TRUE((read<VideoQualityXml>("<Q Hue=\"7\"/>", picture)));
    EXPECT_EQ(picture.getHue(), 7);
    EXPECT_EQ(picture.getContrast(), 0);
}

TEST(VideoEncodingParameterXmlTest, QualityListForm)
{
    // The mapper that writes one record also accepts a container of them and adds one child per
    // element. Only the second element gets a Quant, so finding 3 in the second child shows that
    // the order is kept.
    DomainVectorContainer<VideoEncodeQuality> list;
    list.elements.resize(2);
    list.elements[1].setQuant(3);
    NodePtr n = node("VideoEncodeQualityList");
    ASSERT_TRUE(VideoEncodeQualityXml().createDomainXmlNode(list, n));
    std::vector<NodePtr> children;
    ASSERT_TRUE(n->getChildNodesByName("VideoEncodeQuality", children));
    ASSERT_EQ(children.size(), 2u);
    // The result of getProperty is not checked; the starting 0 makes the comparison fail if the
    // attribute is absent.
    int quant = 0;
    children[1]->getProperty("Quant", &quant);
    EXPECT_EQ(quant, 3);
}

TEST(VideoEncodingParameterXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    // The registered names are the same element names that ElementForms uses.
    mapper_kit::expectRegistered<VideoEncodeQualityXml>("VideoEncodeQuality");
    mapper_kit::expectRegistered<VideoQualityXml>("VideoQuality");
    mapper_kit::expectRegistered<VideoResolutionXml>("VideoResolution");
    mapper_kit::expectRegistered<VideoInfoXml>("VideoInfo");
}
