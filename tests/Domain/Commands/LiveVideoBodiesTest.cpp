// Live video and data channel bodies.

#include "Domain/Commands/BodyTestKit.h"
#include "Domain/Commands/LiveVideoBodies.h"

using namespace bodytest;

// Checks bodies for streams, stream addresses, key frames and data channels. The table fixes
// numbers, names and default elements, and the tests then cover the reading rules. A missing
// attribute resets its field, whereas a missing address child leaves the address as it was. Other
// tests cover the 32-bit form of a 64-bit length, exact attribute case and lists of requests.
BODY_SHAPE_TESTS(
    LiveVideoBodies, shape<EtDataChannelReq>(821, "DataChannelReq", R"(<DataChannelReq ChannelID="0" LinkMode="0"/>)"),
    shape<EtVideoStreamReq>(823, "VideoStreamReq",
                            R"(<VideoStreamReq ChannelID="0" StreamID="0" StreamFormat="0" DataChannelId="0"/>)"),
    shape<EtMakeKeyFrame>(1002, "MakeKeyFrame", R"(<MakeKeyFrame CameraId="0" StreamId="0" ConsumerId="0"/>)"),
    shape<EtStreamURIReq>(1027, "StreamURIReq",
                          R"(<StreamURIReq UserName="" Password="" CameraID="0" StreamID="0" RtspTransferProtocol="0">)"
                          R"(<InetAddr IP="" PORT="0" IPProtoVer="0"/></StreamURIReq>)"),
    shape<EtStreamURIResp>(1028, "StreamURIResp", R"(<StreamURIResp StreamURI=""/>)"),
    shape<EtVideoStreamRespParam>(
        1048, "VideoStreamRespParam",
        R"(<VideoStreamRespParam ConsumerId="0"><StreamAddr IP="" PORT="0" IPProtoVer="0"/></VideoStreamRespParam>)"),
    shape<EtConsumerId>(1050, "ConsumerId", R"(<ConsumerId Id="0"/>)"),
    shape<EtHeadDate>(1051, "HeadDate", R"(<HeadDate HeadDate=""/>)"),
    shape<EtDataChannelId>(1053, "DataChannelId", R"(<DataChannelId Id="0"/>)"),
    shape<EtDataLength>(1126, "DataLength", R"(<DataLength Length="0"/>)"),
    shape<EtDataLengthEx>(1127, "DataLengthEx", R"(<DataLengthEx DataLength="0"/>)"),
    shape<EtVideoControl>(1128, "VideoControl", R"(<VideoControl ControllType="0" ConsumerId="0" TransferMode="0"/>)"));

TEST(LiveVideoBodies, StreamAddressIsKeptWhenItsChildIsMissing)
{
    EtVideoStreamRespParam response;
    InetAddr address;
    address.setIP("127.0.0.1");
    address.setPORT(554);
    response.setStreamAddr(address);
    response.setConsumerId(9);

    // The element has no StreamAddr child, so the address set above must survive even though
    // ConsumerId changes from 9 to 4.
    ASSERT_TRUE(readWith(R"(<VideoStreamRespParam ConsumerId="4"/>)", response));
    EXPECT_EQ(response.getConsumerId(), 4);
    EXPECT_EQ(response.getStreamAddr().getIP(), "127.0.0.1");
    EXPECT_EQ(response.getStreamAddr().getPORT(), 554);

    // Now the cases are reversed: the child is present and replaces the address, while the missing
    // ConsumerId attribute falls back to 0.
    ASSERT_TRUE(readWith(
        R"(<VideoStreamRespParam><StreamAddr IP="127.0.0.2" PORT="80" IPProtoVer="1"/></VideoStreamRespParam>)",
        response));
    EXPECT_EQ(response.getConsumerId(), 0);
    EXPECT_EQ(response.getStreamAddr().getIP(), "127.0.0.2");
    EXPECT_EQ(response.getStreamAddr().getPORT(), 80);
    EXPECT_EQ(response.getStreamAddr().getIPProtoVer(), 1);
}

TEST(LiveVideoBodies, StreamUriRequestCarriesAddressAsChild)
{
    EtStreamURIReq request;
    InetAddr address;
    address.setIP("::1");
    // 65535 is the largest 16-bit port, so it must be written as a positive number and not as -1.
    address.setPORT(65535);
    address.setIPProtoVer(2);
    request.setInetAddr(address);
    request.setUserName("admin");
    request.setCameraID(2);
    EXPECT_EQ(written(request),
              canon(R"(<StreamURIReq UserName="admin" Password="" CameraID="2" StreamID="0" RtspTransferProtocol="0">)"
                    R"(<InetAddr IP="::1" PORT="65535" IPProtoVer="2"/></StreamURIReq>)"));

    // The request is filled with the same address and then read from an element without InetAddr.
    // The address stays, as it does for StreamAddr, and CameraID is still taken from the
    // attribute.
    EtStreamURIReq read;
    read.setInetAddr(address);
    ASSERT_TRUE(readWith(R"(<StreamURIReq CameraID="3"/>)", read));
    EXPECT_EQ(read.getInetAddr().getIP(), "::1");
    EXPECT_EQ(read.getCameraID(), 3);
}

// The value is held in 64 bits but written as a signed 32-bit number, so anything above the low 32
// bits is lost on writing.
TEST(LiveVideoBodies, DataLengthExCarriesLowThirtyTwoBits)
{
    struct Case {
        int64_t value;
        const char* text;
    };
    // 2^32 + 5 keeps only 5, and 2^32 keeps 0. 2^31 sets the sign bit of the low half and so comes
    // out as -2147483648. Values that fit, such as 123456 and -1, are unchanged.
    const Case writes[] = {{(int64_t(1) << 32) + 5, "5"},
                           {int64_t(1) << 32, "0"},
                           {int64_t(1) << 31, "-2147483648"},
                           {-1, "-1"},
                           {123456, "123456"}};
    for (const Case& c : writes) {
        EtDataLengthEx length;
        length.setDataLength(c.value);
        EXPECT_EQ(written(length), canon(std::string("<DataLengthEx DataLength=\"") + c.text + "\"/>")) << c.value;
    }
    EtDataLengthEx read;
    ASSERT_TRUE(readWith(R"(<DataLengthEx DataLength="-1"/>)", read));
    // Reading extends the sign: "-1" becomes a 64-bit -1 and not 4294967295.
    EXPECT_EQ(read.getDataLength(), int64_t(-1));
}

TEST(LiveVideoBodies, AttributeNamesAreCaseExact)
{
    EtVideoStreamReq stream;
    // ChannelId differs from ChannelID only in the last letter's case, so it is ignored and the
    // field reads 0.
    ASSERT_TRUE(readWith(R"(<VideoStreamReq ChannelId="5" StreamID="2"/>)", stream));
    EXPECT_EQ(stream.getChannelID(), 0);
    EXPECT_EQ(stream.getStreamID(), 2);

    EtMakeKeyFrame frame;
    ASSERT_TRUE(readWith(R"(<MakeKeyFrame CameraID="5" CameraId="6"/>)", frame));
    EXPECT_EQ(frame.getCameraId(), 6);
    // The same object is read again. The 6 from the previous read must not remain when only the
    // wrongly cased name is present.
    ASSERT_TRUE(readWith(R"(<MakeKeyFrame CameraID="5"/>)", frame));
    EXPECT_EQ(frame.getCameraId(), 0);
}

TEST(LiveVideoBodies, ListReadsEveryChildWhateverItsName)
{
    std::unique_ptr<BaseDomain> body =
        decode(R"(<VideoStreamReqList><A ChannelID="1"/><B ChannelID="2"/></VideoStreamReqList>)");
    // The cast gives null if the decoded body is another kind of container, hence the check before
    // use. The pointer is borrowed from body and is valid only while body lives.
    auto* list = dynamic_cast<DomainVectorContainer<EtVideoStreamReq>*>(body.get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->elements.size(), 2u);
    EXPECT_EQ(list->elements[0].getChannelID(), 1);
    EXPECT_EQ(list->elements[1].getChannelID(), 2);
}
