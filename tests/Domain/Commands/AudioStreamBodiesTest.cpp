// Audio, intercom and analysis stream bodies.

#include "Domain/Commands/AudioStreamBodies.h"
#include "Domain/Commands/BodyTestKit.h"
#include "Domain/Commands/LiveVideoBodies.h"

using namespace bodytest;

// InterPhoneResp is compared to depth 1, so RTPAddr and AudioInfo must be present in this order
// but their own attributes are left out of the comparison.
BODY_SHAPE_TESTS(
    AudioStreamBodies,
    shape<EtMicrophoneReq>(1004, "MicrophoneReq",
                           R"(<MicrophoneReq CameraId="0" EncodeType="0" StreamFormat="0" DataChannelId="0"/>)"),
    shape<EtAudioStreamReq>(1061, "AudioStreamReq", R"(<AudioStreamReq CameraId="0" StreamId="0" ConsumerId="0"/>)"),
    shape<EtIntelligenceAnalyseStreamReq>(
        1093, "IntelligenceAnalyseStreamReq",
        R"(<IntelligenceAnalyseStreamReq CameraId="0" StreamId="0" ConsumerId="0" Type="0"/>)"),
    shape<EtInterPhoneReq>(1094, "InterPhoneReq", R"(<InterPhoneReq DecodeType="0" DataChannelId="0"/>)"),
    shape<EtInterPhoneResp>(
        1095, "InterPhoneResp",
        R"(<InterPhoneResp RTPAddrLen="0" AudioInfoLen="0"><RTPAddr/><AudioInfo/></InterPhoneResp>)", 1));

// The two lengths are plain attributes that the caller sets; 16 and 18 are written as given
// although both children hold defaults.
TEST(AudioStreamBodies, InterPhoneResponseWritesAddressThenAudioFormat)
{
    EtInterPhoneResp response;
    response.setRTPAddrLen(16);
    response.setAudioInfoLen(18);
    EXPECT_EQ(written(response, 1),
              canon(R"(<InterPhoneResp RTPAddrLen="16" AudioInfoLen="18"><RTPAddr/><AudioInfo/></InterPhoneResp>)", 1));
    // The full-depth text is used here, because the depth 1 form above would show RTPAddr without
    // its attributes.
    EXPECT_EQ(childOf(written(response), "RTPAddr"), canon(R"(<RTPAddr IP="" PORT="0" IPProtoVer="0"/>)"));
}

// The element read into the filled record lacks both the RTPAddr child and the RTPAddrLen
// attribute. The address survives with its port 5004, while the length falls from 16 to 0, so
// after such a read the two no longer belong together.
TEST(AudioStreamBodies, MissingAddressChildKeepsTheAddress)
{
    EtInterPhoneResp response;
    InetAddr address;
    address.setIP("127.0.0.1");
    address.setPORT(5004);
    response.setRTPAddr(address);
    response.setRTPAddrLen(16);

    ASSERT_TRUE(readWith(R"(<InterPhoneResp AudioInfoLen="18"><AudioInfo/></InterPhoneResp>)", response));
    EXPECT_EQ(response.getRTPAddr().getIP(), "127.0.0.1");
    EXPECT_EQ(response.getRTPAddr().getPORT(), 5004);
    EXPECT_EQ(response.getRTPAddrLen(), 0);
    EXPECT_EQ(response.getAudioInfoLen(), 18);
}

// Both elements carry the same three attributes, so only the element name decides which class is
// made: 1061 for AudioStreamReq and 1002 for MakeKeyFrame.
TEST(AudioStreamBodies, AudioStreamAndKeyFrameShareFormButNotType)
{
    const char* attributes = R"( CameraId="1" StreamId="2" ConsumerId="3"/>)";
    std::unique_ptr<BaseDomain> audio = decode(std::string("<AudioStreamReq") + attributes);
    std::unique_ptr<BaseDomain> frame = decode(std::string("<MakeKeyFrame") + attributes);
    // Both pointers are checked before use, since decode answers null when the name, the mapper or
    // the read fails.
    ASSERT_TRUE(audio && frame);
    EXPECT_EQ(audio->getDomainType(), 1061);
    EXPECT_EQ(frame->getDomainType(), 1002);
    auto* a = static_cast<EtAudioStreamReq*>(audio.get());
    auto* f = static_cast<EtMakeKeyFrame*>(frame.get());
    EXPECT_EQ(a->getCameraId(), f->getCameraId());
    EXPECT_EQ(a->getStreamId(), f->getStreamId());
    EXPECT_EQ(a->getConsumerId(), 3);
    EXPECT_EQ(f->getConsumerId(), 3);
}

// Attribute names are matched with their case. CameraID and StreamID are passed over without an
// error and leave 0, while the exactly spelled Type is read as 6.
TEST(AudioStreamBodies, AnalysisStreamReadsOnlyExactCase)
{
    EtIntelligenceAnalyseStreamReq request;
    ASSERT_TRUE(readWith(R"(<IntelligenceAnalyseStreamReq CameraID="4" StreamID="5" Type="6"/>)", request));
    EXPECT_EQ(request.getCameraId(), 0);
    EXPECT_EQ(request.getStreamId(), 0);
    EXPECT_EQ(request.getType(), 6);
}

// Items may be tagged X, Y or with the class name; each becomes one element in document order, so
// index 2 holds DecodeType 3.
TEST(AudioStreamBodies, InterPhoneRequestListsOfAnySize)
{
    std::unique_ptr<BaseDomain> body = decode(
        R"(<InterPhoneReqList><X DecodeType="1"/><Y DecodeType="2"/><EtInterPhoneReq DecodeType="3"/></InterPhoneReqList>)");
    auto* list = dynamic_cast<DomainVectorContainer<EtInterPhoneReq>*>(body.get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->elements.size(), 3u);
    EXPECT_EQ(list->elements[2].getDecodeType(), 3);

    // A list element without items still decodes to a container of the right element type, with no
    // elements, and not to null.
    std::unique_ptr<BaseDomain> empty = decode(R"(<InterPhoneReqList/>)");
    auto* none = dynamic_cast<DomainVectorContainer<EtInterPhoneReq>*>(empty.get());
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->elements.empty());
}
