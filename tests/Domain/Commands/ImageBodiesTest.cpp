// Image and sensor bodies.

#include "Domain/Commands/BodyTestKit.h"
#include "Domain/Commands/ImageBodies.h"

using namespace bodytest;

// Checks camera, encoding, sensor and infrared bodies. The table pairs them with their numbers,
// element names and default elements, and the tests cover stale values, nested quality lists and
// attribute naming. ImageFormat is the special entry: its body number is 1107, but its element
// decodes to type 143, because a parameter record uses the same element name.
BODY_SHAPE_TESTS(
    ImageBodies, shape<EtCameraId>(1026, "CameraId", R"(<CameraId Id="0"/>)"),
    shape<EtVideoEncodeFormat>(1046, "VideoEncodeFormat", R"(<VideoEncodeFormat VideoEncodeFormat="0"/>)"),
    shape<EtConfigureVideoEncodeQualityReq>(
        1071, "ConfigureVideoEncodeQualityReq",
        R"(<ConfigureVideoEncodeQualityReq ConsumerId="0"><VideoEncodeQualityList/></ConfigureVideoEncodeQualityReq>)"),
    shape<EtModeID>(1075, "ModeID", R"(<ModeID ID="0"/>)"),
    shape<EtParameters>(1100, "Parameters", R"(<Parameters Parameters="" ChannelId="0"/>)"),
    shape<EtParamMode>(1101, "ParamMode", R"(<ParamMode ParamMode="0"/>)"),
    shape<EtScheme>(1102, "Scheme", R"(<Scheme Scheme="0"/>)"),
    shape<EtSensorType>(1103, "SensorType", R"(<SensorType SensorType="0"/>)"),
    shape<EtImageFormat>(1107, "ImageFormat", R"(<ImageFormat CameraId="0" ImageFormatId="0"/>)", -1, 143),
    shape<EtInfraredParam>(1123, "InfraredParam",
                           R"(<InfraredParam Mode="0" Near="0" Middle="0" Far="0" BrightnessMode="0"/>)"));

TEST(ImageBodies, InfraredReadsEachSettingFromItsOwnAttribute)
{
    EtInfraredParam infrared;
    // Mode and Near start non-zero, so reading an element that holds only Far must reset both to
    // 0. Far="9" landing only in getFar also rules out swapped attributes.
    infrared.setMode(1);
    infrared.setNear(2);
    ASSERT_TRUE(readWith(R"(<InfraredParam Far="9"/>)", infrared));
    EXPECT_EQ(infrared.getMode(), 0);
    EXPECT_EQ(infrared.getNear(), 0);
    EXPECT_EQ(infrared.getMiddle(), 0);
    EXPECT_EQ(infrared.getFar(), 9);
    EXPECT_EQ(infrared.getBrightnessMode(), 0);
}

TEST(ImageBodies, QualityListIsAlwaysReplaced)
{
    EtConfigureVideoEncodeQualityReq request;
    request.setVideoEncodeQualityList(std::vector<VideoEncodeQuality>(2));
    // The list child is absent, so the two items loaded above must vanish, while the ConsumerId in
    // the same element is still read.
    ASSERT_TRUE(readWith(R"(<ConfigureVideoEncodeQualityReq ConsumerId="4"/>)", request));
    EXPECT_TRUE(request.getVideoEncodeQualityList().empty());
    EXPECT_EQ(request.getConsumerId(), 4);

    ASSERT_TRUE(
        readWith(R"(<ConfigureVideoEncodeQualityReq><VideoEncodeQualityList><A BitRate="512"/>)"
                 R"(<VideoEncodeQuality BitRate="1024"/></VideoEncodeQualityList></ConfigureVideoEncodeQualityReq>)",
                 request));
    // The size is asserted before indexing. Both children count whatever their names are, and
    // their order is kept: A gives 512 at index 0, VideoEncodeQuality gives 1024 at index 1.
    ASSERT_EQ(request.getVideoEncodeQualityList().size(), 2u);
    EXPECT_EQ(request.getVideoEncodeQualityList()[0].getBitRate(), 512);
    EXPECT_EQ(request.getVideoEncodeQualityList()[1].getBitRate(), 1024);
}

TEST(ImageBodies, QualityItemsAreNamedAfterTheParameterRecord)
{
    EtConfigureVideoEncodeQualityReq request;
    request.setVideoEncodeQualityList(std::vector<VideoEncodeQuality>(2));
    // Items are written under the record's name, VideoEncodeQuality, and depth 2 leaves out their
    // attributes.
    EXPECT_EQ(
        written(request, 2),
        canon(R"(<ConfigureVideoEncodeQualityReq ConsumerId="0"><VideoEncodeQualityList>)"
              R"(<VideoEncodeQuality/><VideoEncodeQuality/></VideoEncodeQualityList></ConfigureVideoEncodeQualityReq>)",
              2));
}

TEST(ImageBodies, ImageFormatNameDecodesIntoTheParameterRecord)
{
    EtImageFormat format;
    format.setCameraId(2);
    format.setImageFormatId(7);
    const std::string element = written(format);
    EXPECT_EQ(element, canon(R"(<ImageFormat CameraId="2" ImageFormatId="7"/>)"));
    // Decoding goes by element name, so what was written by the command body comes back as the
    // record. The two share the ImageFormatId attribute, which is how the 7 gets across; the
    // record's element has no CameraId.
    std::unique_ptr<BaseDomain> body = decode(element);
    ASSERT_TRUE(body);
    ASSERT_EQ(body->getDomainType(), 143);
    // The static_cast is valid only because the type number was asserted to be 143 just before.
    EXPECT_EQ(static_cast<ImageFormat*>(body.get())->getImageFormatId(), 7);
}

TEST(ImageBodies, CameraIdWritesItsNumberInId)
{
    EtCameraId camera;
    camera.setId(3);
    // The attribute is Id, although the element itself is called CameraId.
    EXPECT_EQ(written(camera), canon(R"(<CameraId Id="3"/>)"));
}

TEST(ImageBodies, ParametersBodyLenientRead)
{
    EtParameters parameters;
    // Both fields hold old values, so the empty element must bring them back to an empty string
    // and 0 while the read still succeeds.
    parameters.setParameters("old");
    parameters.setChannelId(4);
    ASSERT_TRUE(readWith(R"(<Parameters/>)", parameters));
    EXPECT_EQ(parameters.getParameters(), "");
    EXPECT_EQ(parameters.getChannelId(), 0);
}
