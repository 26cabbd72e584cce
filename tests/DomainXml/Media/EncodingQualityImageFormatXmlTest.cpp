/*
 * Pins the mappers for encoding quality and image format records. Two ways of nesting meet here:
 * EncodeQuality holds two single records, which keep their values when their child element is
 * missing, whereas DeviceVideoEncodeQuality holds a list, which is emptied in that case. A further
 * test keeps ImageFormat apart from the EtImageFormat command body, both in the mapper and in the
 * factory that makes records by name.
 */
#include "DomainXml/Media/EncodingQualityImageFormatXml.h"

#include "Domain/Commands/ImageBodies.h"
#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

#include <memory>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

TEST(EncodingQualityImageFormatXmlTest, ElementForms)
{
    // The last argument names the two children that hold single records. They are written in full
    // even by default, and FrameRate is a floating-point number, printed with six decimals.
    checkForms<EncodeQualityXml>(
        "EncodeQuality",
        "<EncodeQuality CameraId=\"0\">\n"
        "\t<VideoEncodeQuality VideoSystem=\"0\" FrameRate=\"0.000000\" ImageFormatId=\"0\" BitRateType=\"0\" "
        "BitRate=\"0\" Quant=\"0\" IFrameInterval=\"0\" EncodeType=\"0\" Quality=\"0\" CodingFlag=\"0\" />\n"
        "\t<AudioEncodeQuality FormatTag=\"0\" Channels=\"0\" SamplesPerSec=\"0\" AvgBytesPerSec=\"0\" "
        "BlockAlign=\"0\" BitsPerSample=\"0\" CBSize=\"0\" EncodeType=\"0\" />\n"
        "</EncodeQuality>\n",
        {"VideoEncodeQuality", "AudioEncodeQuality"});
    checkForms<DeviceVideoEncodeQualityXml>("DeviceVideoEncodeQuality", "<DeviceVideoEncodeQuality CameraID=\"0\">\n"
                                                                        "\t<VideoEncodeQualityList />\n"
                                                                        "</DeviceVideoEncodeQuality>\n");
    checkForms<ImageFormatXml>("ImageFormat", "<ImageFormat ImageFormatId=\"0\" ImageFormatName=\"\" />\n");
    checkForms<DeviceImageFormatXml>("DeviceImageFormat",
                                     "<DeviceImageFormat DeviceId=\"\" CameraId=\"0\" ImageFormatId=\"0\" />\n");
}

TEST(EncodingQualityImageFormatXmlTest, MembersAndLists)
{
    EncodeQuality quality;
    // Fills both members, so the second read, which brings only the audio child, shows what
    // happens to each: Quant stays 4, while Channels goes from 2 to 1.
    ASSERT_TRUE((read<EncodeQualityXml>(
        "<Q><VideoEncodeQuality Quant=\"4\"/><AudioEncodeQuality Channels=\"2\"/></Q>", quality)));
    ASSERT_TRUE((read<EncodeQualityXml>("<Q CameraId=\"1\"><AudioEncodeQuality Channels=\"1\"/></Q>", quality)));
    EXPECT_EQ(quality.getVideoEncodeQuality().getQuant(), 4);  // no child: kept
    EXPECT_EQ(quality.getAudioEncodeQuality().getChannels(), 1);

    DeviceVideoEncodeQuality device;
    // The list items are named A and B and have no attributes, yet both are counted.
    ASSERT_TRUE((read<DeviceVideoEncodeQualityXml>(
        "<D CameraId=\"3\"><VideoEncodeQualityList><A/><B/></VideoEncodeQualityList></D>", device)));
    EXPECT_EQ(device.getCameraID(), 0);  // "CameraID" is this element's spelling
    EXPECT_EQ(device.getVideoEncodeQualityList().size(), 2u);
    ASSERT_TRUE((read<DeviceVideoEncodeQualityXml>("<D CameraID=\"3\"/>", device)));
    EXPECT_EQ(device.getCameraID(), 3);
    EXPECT_TRUE(device.getVideoEncodeQualityList().empty());
}

TEST(EncodingQualityImageFormatXmlTest, ImageFormatIsNotTheCommandBody)
{
    EtImageFormat body;
    NodePtr n = node("ImageFormat");
    // The cast picks the base type overload, which must refuse an EtImageFormat although the node
    // has the matching name, and must leave the node empty.
    EXPECT_FALSE(ImageFormatXml().createDomainXmlNode(static_cast<const BaseDomain&>(body), n));
    EXPECT_EQ(mapper_kit::print(n), "<ImageFormat />\n");

    // The factory returns a raw pointer, and the unique_ptr takes it over. The name "ImageFormat"
    // must give the record with ImageFormat's type number, not the command body.
    std::unique_ptr<BaseDomain> made(DomainFactory::createSingleDomain("ImageFormat"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getDomainType(), ImageFormat::kDomainType);
    ImageFormat format;
    // CameraId is not part of this element; it is ignored and does not fail the read.
    ASSERT_TRUE((read<ImageFormatXml>("<ImageFormat ImageFormatId=\"2\" ImageFormatName=\"D1\" CameraId=\"5\"/>",
                                          format)));
    EXPECT_EQ(format.getImageFormatId(), 2);
    EXPECT_EQ(format.getImageFormatName(), "D1");
}

TEST(EncodingQualityImageFormatXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    // All four mappers are registered, including the two whose records hold other records.
    mapper_kit::expectRegistered<EncodeQualityXml>("EncodeQuality");
    mapper_kit::expectRegistered<DeviceVideoEncodeQualityXml>("DeviceVideoEncodeQuality");
    mapper_kit::expectRegistered<ImageFormatXml>("ImageFormat");
    mapper_kit::expectRegistered<DeviceImageFormatXml>("DeviceImageFormat");
}
