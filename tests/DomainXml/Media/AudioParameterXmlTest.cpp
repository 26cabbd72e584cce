/*
 * Pins the mappers of the audio format records and of the input, output, encode and decode type
 * records. AudioInfo and AudioEncodeQuality share one attribute set, so one expected text and one
 * set of inputs serve both. The numeric tests fix how wide each field is: FormatTag is cut to 16
 * bits, while the sample and byte rates keep larger values.
 */
#include "DomainXml/Media/AudioParameterXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// Everything after the element name, including the closing mark and line break, so a caller only
// puts "<AudioInfo " or its like in front. A change to the attributes or their order has to hold
// for both mappers.
const char kAudioFormatAttributes[] = "FormatTag=\"0\" Channels=\"0\" SamplesPerSec=\"0\" AvgBytesPerSec=\"0\" "
                                      "BlockAlign=\"0\" BitsPerSample=\"0\" CBSize=\"0\" EncodeType=\"0\" />\n";

} // namespace

TEST(AudioParameterXmlTest, ElementForms)
{
    checkForms<AudioInfoXml>("AudioInfo", std::string("<AudioInfo ") + kAudioFormatAttributes);
    checkForms<AudioEncodeQualityXml>("AudioEncodeQuality", std::string("<AudioEncodeQuality ") + kAudioFormatAttributes);
    checkForms<AudioInTypeXml>("AudioInType", "<AudioInType AudioInTypeId=\"0\" AudioInTypeName=\"\" />\n");
    checkForms<AudioOutTypeXml>("AudioOutType", "<AudioOutType AudioOutTypeId=\"0\" AudioOutTypeName=\"\" />\n");
    checkForms<AudioEncodeTypeXml>(
        "AudioEncodeType", "<AudioEncodeType AudioEncodeTypeId=\"0\" AudioEncodeTypeMode=\"0\" AudioEncodeTypeName=\"\" />\n");
    checkForms<AudioDecodeTypeXml>(
        "AudioDecodeType", "<AudioDecodeType AudioDecodeTypeId=\"0\" AudioDecodeTypeMode=\"0\" AudioDecodeTypeName=\"\" />\n");

    // Id, mode and name all get different values, so a mapper that swapped two attributes would
    // fail here, which the all-default forms above cannot show.
    AudioDecodeType decode;
    decode.setAudioDecodeTypeId(3);
    decode.setAudioDecodeTypeMode(1);
    decode.setAudioDecodeTypeName("G711");
    EXPECT_EQ((written<AudioDecodeTypeXml>(decode, "AudioDecodeType")),
              "<AudioDecodeType AudioDecodeTypeId=\"3\" AudioDecodeTypeMode=\"1\" AudioDecodeTypeName=\"G711\" />\n");
}

TEST(AudioParameterXmlTest, SixteenBitFieldsKeepTheLowBits)
{
    struct Case {
        const char* text;
        uint16_t tag;
    };
    // FormatTag keeps the low 16 bits of the parsed number: -1 has all bits set and gives 65535,
    // and 65537 is 65536 + 1 and gives 1.
    for (const Case& c : {Case{"65535", 65535}, Case{"-1", 65535}, Case{"65537", 1}}) {
        // The two rates ride along because they do not fit a signed 16-bit field: 48000 is above
        // 32767, and 96000 is above even 65535.
        const std::string element = std::string("<A FormatTag=\"") + c.text +
                                    "\" SamplesPerSec=\"48000\" AvgBytesPerSec=\"96000\"/>";
        AudioInfo info;
        AudioEncodeQuality quality;
        // The same text goes through both mappers, so their handling of the shared attributes
        // cannot drift apart.
        ASSERT_TRUE((read<AudioInfoXml>(element, info)));
        ASSERT_TRUE((read<AudioEncodeQualityXml>(element, quality)));
        EXPECT_EQ(info.getFormatTag(), c.tag) << c.text;
        EXPECT_EQ(quality.getFormatTag(), c.tag) << c.text;
        EXPECT_EQ(quality.getSamplesPerSec(), 48000);
        EXPECT_EQ(quality.getAvgBytesPerSec(), 96000);
        EXPECT_EQ(quality.getEncodeType(), 0);
    }
    AudioEncodeQuality quality;
    // The way out: the top value must be written as the unsigned 65535, not as -1.
    quality.setFormatTag(65535);
    EXPECT_NE((written<AudioEncodeQualityXml>(quality, "Q")).find("FormatTag=\"65535\""), std::string::npos);
}

TEST(AudioParameterXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    mapper_kit::expectRegistered<AudioInfoXml>("AudioInfo");
    mapper_kit::expectRegistered<AudioEncodeQualityXml>("AudioEncodeQuality");
    mapper_kit::expectRegistered<AudioInTypeXml>("AudioInType");
    mapper_kit::expectRegistered<AudioOutTypeXml>("AudioOutType");
    mapper_kit::expectRegistered<AudioEncodeTypeXml>("AudioEncodeType");
    mapper_kit::expectRegistered<AudioDecodeTypeXml>("AudioDecodeType");
}
