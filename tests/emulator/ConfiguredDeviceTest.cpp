// The configured device at the level of the protocol: what it answers and stores, the commands
// of each kind, the folding writes, the factory restore and the restart.

#include "emulator/ConfiguredDevice.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/RawTcpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <memory>

namespace {

using namespace emu;

// Each test begins with a running camera emulator (type 1), a loaded configuration and a connected
// client. The tests look at both sides: the reply on the wire through send(), and what the device
// holds through record().
class Configured : public ::testing::Test {
protected:
    // The fatal assertion keeps a test body from running when the device could not start or be
    // reached, so the bodies use device and client without checks of their own.
    void SetUp() override { ASSERT_TRUE(startDevice(1)); }

    // Replaces the device, so a test may call it again for another type. Resetting the pointer
    // destroys the former emulator, whose destructor joins its threads. The client is then closed
    // and connected to the new device.
    bool startDevice(int deviceType)
    {
        DeviceEmulatorConfig config;
        config.deviceType = deviceType;
        device.reset(new DeviceEmulator(config));
        if (!device->start())
            return false;
        // Loaded before the client connects, so no command of a test can meet a device without a
        // configuration.
        device->loadConfiguration(factory, start);
        client.close();
        return client.connect(device->address(), device->port());
    }

    // Sends a command with the inner elements; answers its result code (INT32_MIN: no reply)
    // and the reply body.
    int send(int32_t command, const std::string& inner, std::string* body = nullptr)
    {
        if (!client.sendAll(buildMessage(command, 0, ++sequence, xmlBody(inner))))
            return INT32_MIN;
        SDKCommandHeadInfo head;
        std::string reply;
        if (!client.recvCommand(head, reply))
            return INT32_MIN;
        // Written only when a reply came: after INT32_MIN the caller's string still holds what it
        // held before.
        if (body != nullptr)
            *body = reply;
        // The first match is the Result element, which the emulator puts ahead of the other
        // elements. The 6 skips the characters of Code=" and atoi stops at the closing quote:
        // Code="-20" gives -20. A reply without a Result gives INT32_MIN, like no reply.
        const size_t at = reply.find("Code=\"");
        return at == std::string::npos ? INT32_MIN : std::atoi(reply.c_str() + at + 6);
    }

    // Both sets have the same three items but a different value for each, so a check can tell
    // which set a held record came from.
    RecordSet factory = {{"DeviceName", "<DeviceName Name=\"factory\" />"},
                         {"HostNetwork", "<HostNetworkList><HostNetwork NetId=\"1\" LocalIp=\"192.168.1.10\" /></HostNetworkList>"},
                         {"MTUParam", "<MTUParam MTUValue=\"1500\" />"}};
    RecordSet start = {{"DeviceName", "<DeviceName Name=\"lobby\" />"},
                       {"HostNetwork", "<HostNetworkList><HostNetwork NetId=\"1\" LocalIp=\"10.0.0.5\" /></HostNetworkList>"},
                       {"MTUParam", "<MTUParam MTUValue=\"1400\" />"}};
    std::unique_ptr<DeviceEmulator> device;
    RawTcpClient client;
    uint16_t sequence = 0;
};

// Uses one item through its read command (30502) and its write command (30520): a read answers the
// start value, and a write shows up both in the held record and in the next read.
TEST_F(Configured, ReadsAnswerWhatItHoldsAndWritesStoreWhatTheyCarry)
{
    std::string body;
    EXPECT_EQ(send(30502, "\t<ChannelId Id=\"-1\" />\n", &body), 0);
    EXPECT_NE(body.find("<DeviceName Name=\"lobby\" />"), std::string::npos) << body;

    EXPECT_EQ(send(30520, "\t<ChannelId Id=\"-1\" />\n\t<DeviceName Name=\"gate\" />\n"), 0);
    EXPECT_EQ(device->record("DeviceName"), "<DeviceName Name=\"gate\" />");
    EXPECT_EQ(send(30502, "\t<ChannelId Id=\"-1\" />\n", &body), 0);
    EXPECT_NE(body.find("Name=\"gate\""), std::string::npos);

    // The refused write must leave the record as the write before it left it, which the next check
    // shows.
    EXPECT_EQ(send(30520, "\t<ChannelId Id=\"-1\" />\n"), kMalformedRequestCode) << "a write without its record";
    EXPECT_EQ(device->record("DeviceName"), "<DeviceName Name=\"gate\" />");

    // An item with nothing held answers without a record.
    EXPECT_EQ(send(32716, "\t<ChannelId Id=\"-1\" />\n", &body), 0);
    EXPECT_EQ(body.find("PPPoEParam"), std::string::npos);
    // Two, not one: the refused write counts as well, because the emulator records a command
    // before it works out the answer.
    EXPECT_EQ(device->receivedFor(30520).size(), 2u) << "every command is kept with its body";
}

// The same number 35046 is sent twice, with OperatorType 5 to read and with 8 and a list to write.
// The write is checked on the device itself, not by another read.
TEST_F(Configured, BlindAreaReadAndWriteShareOneCommand)
{
    device->setRecord("BlindAreaParam", "<BlindAreaParamList><BlindAreaParam A=\"1\" /></BlindAreaParamList>");
    std::string body;
    EXPECT_EQ(send(35046, "\t<ChannelId Id=\"-1\" />\n\t<OperatorType OperatorType=\"5\" />\n", &body), 0);
    EXPECT_NE(body.find("A=\"1\""), std::string::npos);
    EXPECT_EQ(send(35046, "\t<ChannelId Id=\"-1\" />\n\t<OperatorType OperatorType=\"8\" />\n"
                          "\t<BlindAreaParamList><BlindAreaParam A=\"2\" /></BlindAreaParamList>\n"),
              0);
    EXPECT_NE(device->record("BlindAreaParam").find("A=\"2\""), std::string::npos);
}

// Runs every row against a camera and then a recorder. The requests carry a channel and no record,
// so a command added to the table must be one that succeeds without a record; a write such as
// 30520 would answer kMalformedRequestCode instead of 0.
TEST_F(Configured, EachKindTakesItsOwnCommands)
{
    const struct {
        int32_t command;
        bool camera, recorder;
    } cases[] = {
        {30502, true, true},  {35037, true, false}, {35011, true, false}, {19023, true, false},
        {43010, false, true}, {41257, false, true}, {43613, false, true}, {30001, false, false},
    };
    for (const int type : {1, 5}) {
        // Takes the place of the device from SetUp, for type 1 too, so both rounds start from a
        // freshly loaded one.
        ASSERT_TRUE(startDevice(type));
        for (const auto& c : cases) {
            const bool takes = type == 5 ? c.recorder : c.camera;
            const int code = send(c.command, "\t<ChannelId Id=\"-1\" />\n");
            if (takes)
                EXPECT_EQ(code, 0) << "type " << type << " command " << c.command;
            else
                EXPECT_EQ(code, kUnsupportedCommandCode) << "type " << type << " command " << c.command;
        }
    }
}

// Stands outside the fixture because the fixture loads a configuration. Command 43010, which the
// loaded camera above refuses, gets code 0 here.
TEST(ConfiguredDevice, WithoutAConfigurationEveryCommandIsAnsweredAsBefore)
{
    DeviceEmulator device;
    ASSERT_TRUE(device.start());
    RawTcpClient client;
    ASSERT_TRUE(client.connect(device.address(), device.port()));
    ASSERT_TRUE(client.sendAll(buildMessage(43010, 0, 1, xmlBody(""))));
    SDKCommandHeadInfo head;
    std::string body;
    ASSERT_TRUE(client.recvCommand(head, body));
    EXPECT_NE(body.find("Code=\"0\""), std::string::npos);
}

// The start configuration holds interface 1 alone. Writing interface 2 adds an item beside it;
// writing interface 1 then replaces that item and leaves interface 2 in the list.
TEST_F(Configured, HostNetworkWritesReplaceTheInterfaceOfTheirNumber)
{
    EXPECT_EQ(send(32506, "\t<ChannelId Id=\"-1\" />\n\t<HostNetworkList><HostNetwork NetId=\"2\" LocalIp=\"10.0.1.1\" />"
                          "</HostNetworkList>\n"),
              0);
    EXPECT_EQ(send(32506, "\t<ChannelId Id=\"-1\" />\n\t<HostNetworkList><HostNetwork NetId=\"1\" LocalIp=\"10.0.0.9\" />"
                          "</HostNetworkList>\n"),
              0);
    const std::string held = device->record("HostNetwork");
    EXPECT_EQ(held.find("10.0.0.5"), std::string::npos) << held;
    // Interface 1 must stand ahead of interface 2 although it was written last. The comparison
    // also fails when the new address is missing, since npos is the largest size_t.
    EXPECT_LT(held.find("10.0.0.9"), held.find("10.0.1.1")) << held;
}

// Covers the two folding rules that work on a channel's camera record: streams are matched by
// their number, while a region list is replaced as a whole.
TEST_F(Configured, StreamWritesFoldIntoTheCameraRecords)
{
    device->setRecord("SVCStreamParam",
                      "<CameraSVCStreamParamList><CameraSVCStreamParam ChannelID=\"1\"><SVCStreamParamList>"
                      "<SVCStreamParam SVCStreamID=\"1\" SVCStreamName=\"old\" /></SVCStreamParamList>"
                      "</CameraSVCStreamParam></CameraSVCStreamParamList>");
    EXPECT_EQ(send(35006, "\t<ChannelId Id=\"1\" />\n\t<StreamId Id=\"1\" />\n\t<SVCStreamParamList>"
                          "<SVCStreamParam SVCStreamID=\"1\" SVCStreamName=\"new\" /></SVCStreamParamList>\n"),
              0);
    // Channel 2 has no camera record yet, so this write has to create one, placed after that of
    // channel 1.
    EXPECT_EQ(send(35006, "\t<ChannelId Id=\"2\" />\n\t<StreamId Id=\"1\" />\n\t<SVCStreamParamList>"
                          "<SVCStreamParam SVCStreamID=\"1\" SVCStreamName=\"second\" /></SVCStreamParamList>\n"),
              0);
    std::string held = device->record("SVCStreamParam");
    EXPECT_EQ(held.find("old"), std::string::npos) << held;
    EXPECT_NE(held.find("ChannelID=\"2\""), std::string::npos) << held;
    EXPECT_LT(held.find("new"), held.find("second")) << held;

    // Nothing is held for regions at first, so this write creates the record of channel 3 with two
    // regions. The next one brings a single region, and X="1" must be gone: the lists are not
    // merged.
    EXPECT_EQ(send(35013, "\t<ChannelId Id=\"3\" />\n\t<StreamId Id=\"1\" />\n\t<ROIInfoParamList>"
                          "<ROIInfoParam X=\"1\" /><ROIInfoParam X=\"2\" /></ROIInfoParamList>\n"),
              0);
    EXPECT_EQ(send(35013, "\t<ChannelId Id=\"3\" />\n\t<StreamId Id=\"1\" />\n\t<ROIInfoParamList>"
                          "<ROIInfoParam X=\"9\" /></ROIInfoParamList>\n"),
              0);
    held = device->record("ROIInfoParam");
    EXPECT_NE(held.find("<CameraROIInfoParam ChannelID=\"3\">"), std::string::npos) << held;
    EXPECT_EQ(held.find("X=\"1\""), std::string::npos) << held;
    EXPECT_NE(held.find("X=\"9\""), std::string::npos) << held;
}

// Channels 2 and 3 are written and channel 1 is not, so reading channel 1 has to fall back to the
// shared record.
TEST_F(Configured, PtzSettingsAreHeldPerChannel)
{
    device->setRecord("PTZParamEx", "<PTZParamEx Protocol=\"shared\" />");
    EXPECT_EQ(send(33003, "\t<ChannelId Id=\"2\" />\n\t<PTZParamEx Protocol=\"two\" />\n"), 0);
    EXPECT_EQ(send(33003, "\t<ChannelId Id=\"3\" />\n\t<PTZParamEx Protocol=\"three\" />\n"), 0);
    const struct {
        const char* channel;
        const char* protocol;
    } reads[] = {{"1", "shared"}, {"2", "two"}, {"3", "three"}};
    for (const auto& r : reads) {
        std::string body;
        EXPECT_EQ(send(33001, std::string("\t<ChannelId Id=\"") + r.channel + "\" />\n", &body), 0);
        EXPECT_NE(body.find(std::string("Protocol=\"") + r.protocol + "\""), std::string::npos) << r.channel << body;
    }
    // The fallback works for direct access too, and the channel writes have left the shared record
    // as it was.
    EXPECT_EQ(device->record(channelRecordName("PTZParamEx", "1")), "<PTZParamEx Protocol=\"shared\" />");
    EXPECT_EQ(device->record("PTZParamEx"), "<PTZParamEx Protocol=\"shared\" />");
}

// Type 1 is kHoldNetworkAddress. With it the name and the MTU return to their factory values while
// HostNetwork keeps its start value.
TEST_F(Configured, FactoryRestoreKeepsTheAddressOnlyWhenAsked)
{
    const std::string keep = "\t<ChannelId Id=\"-1\" />\n\t<HoldTypeList><TypeList><Type Type=\"1\" /></TypeList></HoldTypeList>\n";
    const std::string drop = "\t<ChannelId Id=\"-1\" />\n\t<HoldTypeList><TypeList><Type Type=\"0\" /></TypeList></HoldTypeList>\n";
    EXPECT_EQ(send(kRestore, keep), 0);
    EXPECT_EQ(device->record("DeviceName"), factory["DeviceName"]);
    EXPECT_EQ(device->record("MTUParam"), factory["MTUParam"]);
    EXPECT_EQ(device->record("HostNetwork"), start["HostNetwork"]);
    EXPECT_EQ(send(kRestore, drop), 0);
    // Compares the whole maps, so a record left over beside the factory ones would fail it as
    // well.
    EXPECT_EQ(device->records(), factory);
}

// Follows one restart from outside: reply, closed connection, refused connection, return. The
// downtime of 1000 ms leaves room for the 100 ms connection attempt made while the device is away.
TEST_F(Configured, RestartGoesAwayAndComesBackWithTheSameConfiguration)
{
    device->setRestartDowntime(1000);
    EXPECT_EQ(send(30520, "\t<ChannelId Id=\"-1\" />\n\t<DeviceName Name=\"kept\" />\n"), 0);
    // Taken before the command is sent, so the time measured below covers the whole downtime.
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(send(kRestart, "\t<ChannelId Id=\"-1\" />\n"), 0) << "the restart is answered first";
    EXPECT_TRUE(client.waitClosed(2000));
    RawTcpClient during;
    // Must fail once the old connection has ended, since the emulator closes its listener before
    // it drops connections.
    EXPECT_FALSE(during.connect(device->address(), device->port(), 100)) << "away while it restarts";
    ASSERT_TRUE(device->waitForRestarts(1, 3000));
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(1000));
    client.close();
    // The old connection is gone for good, so the client connects anew; the name written before
    // the restart must still be there.
    ASSERT_TRUE(client.connect(device->address(), device->port()));
    std::string body;
    EXPECT_EQ(send(30502, "\t<ChannelId Id=\"-1\" />\n", &body), 0);
    EXPECT_NE(body.find("Name=\"kept\""), std::string::npos);
    EXPECT_EQ(device->restarts(), 1);
}

// Command 19022 selects a scheme number, and 19009 and 19007 write and read the text of the
// selected scheme.
TEST_F(Configured, SensorSchemesGoByTheSelectedNumber)
{
    // The text goes into the attribute unescaped, so it must hold no quotes or other XML special
    // characters.
    auto parameters = [](const std::string& text) {
        return "\t<Parameters Parameters=\"" + text + "\" ChannelId=\"0\" />\n";
    };
    for (int scheme = 0; scheme < 2; ++scheme) {
        EXPECT_EQ(send(19022, parameters(std::to_string(scheme))), 0);
        EXPECT_EQ(send(19009, parameters("scheme text " + std::to_string(scheme))), 0);
    }
    std::string body;
    // The loop leaves scheme 1 selected. Going back to 0 shows that each scheme kept its own text.
    EXPECT_EQ(send(19022, parameters("0")), 0);
    EXPECT_EQ(send(19007, parameters(""), &body), 0);
    EXPECT_NE(body.find("Parameters=\"scheme text 0\""), std::string::npos) << body;
    // The value 1 differs from the selected number 0, so the answer of 19023 cannot come from the
    // selection made with 19022.
    EXPECT_EQ(send(19025, parameters("1")), 0);
    EXPECT_EQ(send(19023, parameters(""), &body), 0);
    EXPECT_NE(body.find("Parameters=\"1\""), std::string::npos) << body;
}

} // namespace
