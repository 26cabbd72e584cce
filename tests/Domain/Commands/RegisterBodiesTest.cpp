// Register and heartbeat bodies.

#include "Domain/Commands/BodyTestKit.h"
#include "Domain/Commands/RegisterBodies.h"

using namespace bodytest;

// The summary writes as type 802 but its element name decodes as 409, hence the last argument. The
// three records with nested children are compared to depth 1, so only the names of those children
// are fixed here and their own attributes may change without touching this table.
BODY_SHAPE_TESTS(
    RegisterBodies,
    shape<EtDeviceSummaryInfo>(802, "DeviceSummaryInfo",
                               R"(<DeviceSummaryInfo MaxChannelNumber="0" DiskNumber="0" NetworkCardNumber="0")"
                               R"( AlarmInDeviceNumber="0" AlarmOutputDeviceNumber="0" MaxDispatchNumber="0")"
                               R"( MaxPlaybackChannelNumber="0"/>)",
                               -1, 409),
    shape<EtRegister>(1016, "Register", R"(<Register><DeviceSummaryInfo/><DeviceAccessParam/></Register>)", 1),
    shape<EtRegisterResp>(1017, "RegisterResp",
                          R"(<RegisterResp DeviceId="" CommunicationVerifyCode="0"><HeartbeatParam/></RegisterResp>)",
                          1),
    shape<EtHeartbeatReq>(
        1092, "HeartbeatReq",
        R"(<HeartbeatReq DeviceId="" DeviceType="0" CommunicationVerifyCode=""><DeviceWorkState/></HeartbeatReq>)", 1));

// The factory picks the class from the element name, so the text that EtDeviceSummaryInfo writes
// comes back as the parameter record 409. In a list it is the wrapper name that decides: items
// spelled EtDeviceSummaryInfo still give element type 409.
TEST(RegisterBodies, SummaryNameDecodesIntoTheParameterRecord)
{
    std::unique_ptr<BaseDomain> body = decode(
        R"(<DeviceSummaryInfo MaxChannelNumber="16" DiskNumber="2" NetworkCardNumber="1" AlarmInDeviceNumber="4")"
        R"( AlarmOutputDeviceNumber="4" MaxDispatchNumber="8" MaxPlaybackChannelNumber="4"/>)");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->getDomainType(), 409);

    std::unique_ptr<BaseDomain> list =
        decode(R"(<DeviceSummaryInfoList><EtDeviceSummaryInfo/><EtDeviceSummaryInfo/></DeviceSummaryInfoList>)");
    ASSERT_TRUE(list);
    auto* container = dynamic_cast<DomainContainer*>(list.get());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->getElementType(), 409);
}

// All seven counts differ, so two swapped attributes or setters would show up in the text.
TEST(RegisterBodies, SummaryCountsAreWrittenInOrder)
{
    EtDeviceSummaryInfo summary;
    summary.setMaxChannelNumber(16);
    summary.setDiskNumber(2);
    summary.setNetworkCardNumber(1);
    summary.setAlarmInDeviceNumber(4);
    summary.setAlarmOutputDeviceNumber(3);
    summary.setMaxDispatchNumber(8);
    summary.setMaxPlaybackChannelNumber(5);
    EXPECT_EQ(written(summary), canon(R"(<DeviceSummaryInfo MaxChannelNumber="16" DiskNumber="2" NetworkCardNumber="1")"
                                      R"( AlarmInDeviceNumber="4" AlarmOutputDeviceNumber="3" MaxDispatchNumber="8")"
                                      R"( MaxPlaybackChannelNumber="5"/>)"));
    // The element is read straight into an EtDeviceSummaryInfo, because decoding it by name would
    // make the parameter record instead.
    EtDeviceSummaryInfo read;
    ASSERT_TRUE(readWith(written(summary), read));
    EXPECT_EQ(read.getAlarmOutputDeviceNumber(), 3);
    EXPECT_EQ(read.getMaxPlaybackChannelNumber(), 5);
}

// The same attribute name has two types. In the response it is one byte and larger numbers wrap,
// so 300 becomes 300 - 256 = 44. In the heartbeat it is text and is kept as it was sent.
TEST(RegisterBodies, VerifyCodeIsAByteInRegisterResponseAndTextInHeartbeat)
{
    struct Case {
        const char* text;
        uint8_t expected;
    };
    const Case cases[] = {{"300", 44}, {"-1", 255}, {"255", 255}, {nullptr, 0}};
    for (const Case& c : cases) {
        EtRegisterResp response;
        // Starting from 7 makes the last case meaningful: without the attribute the code must drop
        // to 0, not stay at 7.
        response.setCommunicationVerifyCode(7);
        // A null text stands for a missing attribute. It needs its own branch, because adding a
        // null pointer to a std::string is undefined behaviour.
        const std::string xml = c.text ? std::string("<RegisterResp CommunicationVerifyCode=\"") + c.text + "\"/>"
                                       : std::string("<RegisterResp/>");
        ASSERT_TRUE(readWith(xml, response));
        EXPECT_EQ(response.getCommunicationVerifyCode(), c.expected) << xml;
    }
    EtRegisterResp response;
    // The largest byte must be written as the digits 255, not as a raw character or as -1.
    response.setCommunicationVerifyCode(255);
    response.setDeviceId("dev-1");
    EXPECT_EQ(
        written(response, 1),
        canon(R"(<RegisterResp DeviceId="dev-1" CommunicationVerifyCode="255"><HeartbeatParam/></RegisterResp>)", 1));

    EtHeartbeatReq heartbeat;
    ASSERT_TRUE(readWith(R"(<HeartbeatReq CommunicationVerifyCode="12"/>)", heartbeat));
    EXPECT_EQ(heartbeat.getCommunicationVerifyCode(), "12");
}

// The two nested records are read independently. A child that is present is read into its member,
// and a missing one leaves its member alone, so the name "kept" survives although
// DeviceAccessParam was filled from the same element.
TEST(RegisterBodies, MissingNestedChildKeepsThatMember)
{
    DeviceSummaryInfo summary;
    summary.setDeviceName("kept");
    EtRegister registration;
    registration.setDeviceSummaryInfo(summary);
    ASSERT_TRUE(
        readWith(R"(<Register><DeviceAccessParam LocalIp="127.0.0.1" HttpPort="80"/></Register>)", registration));
    EXPECT_EQ(registration.getDeviceSummaryInfo().getDeviceName(), "kept");
    EXPECT_EQ(registration.getDeviceAccessParam().getLocalIp(), "127.0.0.1");
    EXPECT_EQ(registration.getDeviceAccessParam().getHttpPort(), 80);
}

// An empty element does two things at once: attributes go back to 0 or empty text, but the nested
// work state stays. A caller that reuses one heartbeat object therefore keeps the memory size of
// 512 from before, and needs a new object to start clean.
TEST(RegisterBodies, EmptyHeartbeatResetsScalarsAndKeepsWorkState)
{
    EtHeartbeatReq heartbeat;
    heartbeat.setDeviceId("d");
    heartbeat.setDeviceType(3);
    heartbeat.setCommunicationVerifyCode("9");
    DeviceWorkState state;
    MemStatistic memory;
    memory.setMemTotalSize(512);
    state.setMemStatistic(memory);
    heartbeat.setDeviceWorkState(state);

    ASSERT_TRUE(readWith(R"(<HeartbeatReq/>)", heartbeat));
    EXPECT_EQ(heartbeat.getDeviceId(), "");
    EXPECT_EQ(heartbeat.getDeviceType(), 0);
    EXPECT_EQ(heartbeat.getCommunicationVerifyCode(), "");
    EXPECT_EQ(heartbeat.getDeviceWorkState().getMemStatistic().getMemTotalSize(), 512);
}
