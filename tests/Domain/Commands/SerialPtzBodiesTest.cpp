// Serial port and PTZ bodies.

#include "Domain/Commands/BodyTestKit.h"
#include "Domain/Commands/SerialPtzBodies.h"

using namespace bodytest;

// EtRS485ChannelReq is compared to depth 1, so its device child appears as a bare name here; its
// attributes are checked in a separate test below. In PTZOperation and ComId one attribute has the
// same name as the element itself.
BODY_SHAPE_TESTS(SerialPtzBodies,
                 shape<EtPTZChannelReq>(1008, "PTZChannelReq", R"(<PTZChannelReq CameraId="0" DataChannelId="0"/>)"),
                 shape<EtPTZOperation>(1009, "PTZOperation", R"(<PTZOperation CameraId="0" PTZOperation="" Name=""/>)"),
                 shape<EtRS485ChannelClose>(1018, "RS485ChannelClose",
                                            R"(<RS485ChannelClose ComId="0" ConsumerId="0"/>)"),
                 shape<EtRS485ChannelReq>(1019, "RS485ChannelReq",
                                          R"(<RS485ChannelReq DataChannelId="0"><RS485Device/></RS485ChannelReq>)", 1),
                 shape<EtRS485Data>(1020, "RS485Data", R"(<RS485Data DataLen="0" Type="0"/>)"),
                 shape<EtCOMCloseReq>(1064, "COMCloseReq", R"(<COMCloseReq ComId="0" ComType="0"/>)"),
                 shape<EtCommunicationMode>(1065, "CommunicationMode", R"(<CommunicationMode Mode="0"/>)"),
                 shape<EtCOMOpenReq>(1066, "COMOpenReq", R"(<COMOpenReq ComId="0" ComType="0" OpenMode="0"/>)"),
                 shape<EtComId>(1099, "ComId", R"(<ComId ComId="0"/>)"));

// The operation is free text, written between the camera number and the name. An unset name is
// still written, as an empty attribute.
TEST(SerialPtzBodies, PtzOperationWritesCameraOperationAndName)
{
    EtPTZOperation operation;
    operation.setCameraId(2);
    operation.setPTZOperation("L");
    EXPECT_EQ(written(operation), canon(R"(<PTZOperation CameraId="2" PTZOperation="L" Name=""/>)"));

    operation.setName("preset");
    // The second read omits Name, so "preset" is cleared instead of being carried over to the next
    // operation.
    ASSERT_TRUE(readWith(R"(<PTZOperation CameraId="2" PTZOperation="R"/>)", operation));
    EXPECT_EQ(operation.getPTZOperation(), "R");
    EXPECT_EQ(operation.getName(), "");
}

// The mode is cut to its low eight bits when read: 300 gives 44, 256 gives 0 and -1 gives 255.
// Callers cannot tell such a wrapped value from one that was sent in range.
TEST(SerialPtzBodies, OpenModeIsOneByte)
{
    struct Case {
        const char* text;
        uint8_t expected;
    };
    const Case cases[] = {{"300", 44}, {"-1", 255}, {"256", 0}, {"200", 200}};
    for (const Case& c : cases) {
        EtCOMOpenReq open;
        ASSERT_TRUE(readWith(std::string("<COMOpenReq OpenMode=\"") + c.text + "\"/>", open));
        EXPECT_EQ(open.getOpenMode(), c.expected) << c.text;
    }
    EtCOMOpenReq open;
    // 200 has its top bit set, so a signed byte would turn it into -56 in the text.
    open.setOpenMode(200);
    EXPECT_EQ(written(open), canon(R"(<COMOpenReq ComId="0" ComType="0" OpenMode="200"/>)"));
}

// The device child is written even when nobody set it, with all its attributes at their defaults.
// On reading, a missing child leaves the device as it was, while one that is present replaces the
// old values.
TEST(SerialPtzBodies, DeviceChildIsAlwaysWrittenAndKeptWhenMissing)
{
    EtRS485ChannelReq request;
    // Only the child is taken out and compared, without a depth limit, so that its attributes
    // show.
    EXPECT_EQ(
        childOf(written(request), "RS485Device"),
        canon(
            R"(<RS485Device ComId="0" ComName="" BaudRate="0" DataBits="0" StopBits="0" Parity="0" FlowControl="0"/>)"));

    RS485Device device;
    device.setComId(3);
    device.setBaudRate(9600);
    request.setRS485Device(device);
    // The channel attribute and the nested device follow different rules in one read: the channel
    // becomes 5 and the device keeps port 3 and rate 9600.
    ASSERT_TRUE(readWith(R"(<RS485ChannelReq DataChannelId="5"/>)", request));
    EXPECT_EQ(request.getDataChannelId(), 5);
    EXPECT_EQ(request.getRS485Device().getComId(), 3);
    EXPECT_EQ(request.getRS485Device().getBaudRate(), 9600);

    // With the child present, the old 3 and 9600 must give way to 1 and 4800.
    ASSERT_TRUE(readWith(
        R"(<RS485ChannelReq><RS485Device ComId="1" ComName="COM2" BaudRate="4800"/></RS485ChannelReq>)", request));
    EXPECT_EQ(request.getRS485Device().getComId(), 1);
    EXPECT_EQ(request.getRS485Device().getComName(), "COM2");
    EXPECT_EQ(request.getRS485Device().getBaudRate(), 4800);
}

// The port number is signed, and -1 has to be written as it is.
TEST(SerialPtzBodies, ComIdOfTheWholeDevice)
{
    EtComId com;
    com.setComId(-1);
    EXPECT_EQ(written(com), canon(R"(<ComId ComId="-1"/>)"));
}
