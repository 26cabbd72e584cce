// The PTZ and serial-port items against the configured emulator: the commands they send and in
// what order, their payloads, the import of those payloads, and their refusals.

#include "Quillfen/QuickConfig/ItemFixture.h"
#include "Quillfen/QuickConfig/SerialPtzItemHandlers.h"

#include <limits>

namespace {

using SerialPtzItems = ItemFixture;

// Runs the PTZ keyboard, PTZ, RS485 and RS232 items through export and import, and checks the
// result codes, the payloads and the command numbers that reached the emulated device. A test logs
// in, hands the controller to a handler, sets the capability reply where channel or port counts
// matter, and then reads back what the device received. Received commands pile up, so a test
// clears them before a step whose commands it compares or counts. A scripted reply stays in force
// until it is cleared or the test ends. Records exported early in a test often become the payloads
// it imports later.
constexpr int32_t kCapability = 30003;

// A PTZ record of its own for a channel: what the device holds for it, and what a payload
// child written to that channel must carry.
std::string ptzMark(int channel)
{
    // Channel 3 gives InternalPTZId="103" PTZType="3", so records written to the wrong channel
    // show up. The text is searched for as a substring of exported children, so the order of the
    // two attributes and the single space between them matter.
    return "InternalPTZId=\"" + std::to_string(100 + channel) + "\" PTZType=\"" + std::to_string(channel) + "\"";
}

std::string channelPtz(int channel)
{
    // The record carries no line break, while a child cut from a payload ends with one. The import
    // test therefore adds "\n" to the device's record before comparing the two.
    return "<PTZParamEx " + ptzMark(channel) + " />";
}

// The held PTZ records of channels 1 to n, each its own.
void holdChannelRecords(emu::DeviceEmulator& device, int n)
{
    // Channels count from 1, as the device's record names do. With n = 0 nothing is stored.
    for (int channel = 1; channel <= n; ++channel)
        device.setRecord(emu::channelRecordName("PTZParamEx", std::to_string(channel)), channelPtz(channel));
}

TEST_F(SerialPtzItems, PtzKeyboardRoundTripsOnACameraAndIsRefusedOnARecorder)
{
    QuickConfigPTZKeyboardHandler handler;
    handler.setController(login(kCamera));
    ConfigItemRecord record;
    ASSERT_EQ(handler.exportItem(record), 0);
    EXPECT_EQ(record.kind, '2');
    EXPECT_EQ(record.itemId, 5);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // "begins with". The other payload checks use the same idiom.
    EXPECT_EQ(record.payload.rfind("<PTZKeyboard EnableFlag=\"", 0), 0u) << record.payload;
    EXPECT_NE(record.payload.find("<ExternInterface"), std::string::npos) << record.payload;
    // One read and no capability query: this item does not ask for channel counts as the PTZ item
    // does.
    EXPECT_EQ(commands(), std::vector<int32_t>{33004});

    device->clearReceived();
    ASSERT_EQ(handler.importItem(record), 0);
    EXPECT_EQ(commands(), std::vector<int32_t>{33006});
    ConfigItemRecord again;
    // Exporting again after the import shows that the device took the written payload and gives it
    // back unchanged.
    ASSERT_EQ(handler.exportItem(again), 0);
    EXPECT_EQ(again.payload, record.payload);

    QuickConfigPTZKeyboardHandler onRecorder;
    onRecorder.setController(login(kRecorder));
    EXPECT_EQ(onRecorder.exportItem(record), -506);
    EXPECT_EQ(onRecorder.importItem(record), -506);
    // The camera's last export is not expected here, so this check relies on the recorder's login
    // starting with an empty list. Both refusals come before any command is sent.
    EXPECT_TRUE(commands().empty());
}

TEST_F(SerialPtzItems, PtzExportReadsEveryChannelInOrder)
{
    QuickConfigPTZHandler handler;
    handler.setController(login(kCamera));
    setCapability(4);
    ConfigItemRecord record;
    ASSERT_EQ(handler.exportItem(record), 0);
    EXPECT_EQ(record.itemId, 6);
    // The channel count comes first, then one read for each of the four channels.
    EXPECT_EQ(commands(), (std::vector<int32_t>{kCapability, 33001, 33001, 33001, 33001}));
    const std::vector<std::string> bodies = bodiesOf(33001);
    ASSERT_EQ(bodies.size(), 4u);
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_NE(bodies[i].find("Id=\"" + std::to_string(i + 1) + "\""), std::string::npos) << bodies[i];
    EXPECT_EQ(record.payload.rfind("<PTZParamEx>", 0), 0u) << record.payload;
    // Closing tags begin with "</" and do not match. Root and children share one element name, so
    // four channels give 1 + 4 = 5 matches.
    EXPECT_EQ(countOf(record.payload, "<PTZParamEx"), 5u) << "the root and one child per channel";

    // Each child is the record of its channel, channel 1 first.
    holdChannelRecords(*device, 4);
    ASSERT_EQ(handler.exportItem(record), 0);
    const std::vector<std::string> children = childElements(record.payload);
    ASSERT_EQ(children.size(), 4u);
    for (size_t i = 0; i < children.size(); ++i)
        EXPECT_NE(children[i].find(ptzMark(static_cast<int>(i) + 1)), std::string::npos) << children[i];
}

// The export reads one channel per request: a channel count no device has fails the item
// before any channel is read, instead of reading for as long as the device likes.
TEST_F(SerialPtzItems, PtzExportRefusesAChannelCountNoDeviceHas)
{
    QuickConfigPTZHandler handler;
    handler.setController(login(kCamera));
    // The limit is taken from the handler, so the cases stay on either side of the boundary when
    // it changes: limit passes with limit reads, limit + 1 fails with none.
    const int32_t limit = QuickConfigPTZHandler::kMaxChannels;
    const struct {
        int32_t channels;
        int result;
        size_t reads;
    } cases[] = {
        {limit, 0, static_cast<size_t>(limit)},
        {limit + 1, -233, 0},
        {100000, -233, 0},
        {std::numeric_limits<int32_t>::max(), -233, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels");
        setCapability(c.channels);
        device->clearReceived();
        ConfigItemRecord record;
        EXPECT_EQ(handler.exportItem(record), c.result);
        EXPECT_EQ(device->countOf(33001), c.reads);
    }
}

TEST_F(SerialPtzItems, PtzImportWritesAsManyChannelsAsBothSidesHave)
{
    // One payload of three records stays fixed while the device's channel count varies. The writes
    // number the smaller of the two: 3 records on 2 channels give 2 writes, on 4 channels 3. A
    // negative count is no bound, so -1 gives 3.
    QuickConfigPTZHandler handler;
    handler.setController(login(kCamera));
    setCapability(3);
    holdChannelRecords(*device, 3);
    ConfigItemRecord three;
    ASSERT_EQ(handler.exportItem(three), 0);
    const std::vector<std::string> children = childElements(three.payload);
    ASSERT_EQ(children.size(), 3u);

    const struct {
        const char* what;
        int32_t channels;
        size_t writes;
    } cases[] = {
        {"more records than channels", 2, 2},
        {"as many as channels", 3, 3},
        {"fewer records than channels", 4, 3},
        {"a negative count limits nothing", -1, 3},
        {"no channel", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setCapability(c.channels);
        device->clearReceived();
        EXPECT_EQ(handler.importItem(three), 0);
        const std::vector<std::string> bodies = bodiesOf(33003);
        // This must be an ASSERT: the loop below uses the same index into the three children, and
        // more bodies than that would read past their end.
        ASSERT_EQ(bodies.size(), c.writes);
        // Channel i + 1 gets the payload's i-th child, and the device keeps it for that channel.
        for (size_t i = 0; i < bodies.size(); ++i) {
            const std::string channel = std::to_string(i + 1);
            EXPECT_EQ(childElements(bodies[i], "ChannelId"), std::vector<std::string>{"<ChannelId Id=\"" + channel + "\" />\n"});
            EXPECT_EQ(childElements(bodies[i], "PTZParamEx"), std::vector<std::string>{children[i]});
            EXPECT_EQ(device->record(emu::channelRecordName("PTZParamEx", channel)) + "\n", children[i]);
        }
    }

    device->clearReceived();
    EXPECT_EQ(handler.importItem(itemRecord(6, "<PTZParamEx />")), 0);
    EXPECT_EQ(device->countOf(33003), 0u) << "an empty list writes nothing";
}

TEST_F(SerialPtzItems, PtzFailuresAnswerTheirCodes)
{
    QuickConfigPTZHandler handler;
    handler.setController(login(kCamera));
    // Two channels are needed to see an early stop: a request count of 1 below means that the
    // second channel was not tried.
    setCapability(2);
    ConfigItemRecord record;
    ASSERT_EQ(handler.exportItem(record), 0);

    // A failed channel read ends the export with its code and reads no further channel.
    emu::ScriptedReply refused;
    refused.resultCode = -77;
    // The reply answers each 33001 until clearReply, so it has to be removed before the next step
    // scripts another failure.
    device->setReply(33001, refused);
    device->clearReceived();
    ConfigItemRecord failed;
    EXPECT_EQ(handler.exportItem(failed), -77);
    EXPECT_EQ(device->countOf(33001), 1u);
    device->clearReply(33001);

    // A failed capability read is answered with its code rather than an empty success.
    device->setReply(kCapability, refused);
    device->clearReceived();
    EXPECT_EQ(handler.exportItem(failed), -77);
    EXPECT_EQ(handler.importItem(record), -77);
    // Export and import both ask for the capability first and stop when it fails, so neither a
    // channel read nor a write follows.
    EXPECT_EQ(commands(), (std::vector<int32_t>{kCapability, kCapability}));
    device->clearReply(kCapability);

    // A failed write ends the import; the channels before it stay written.
    device->setReply(33003, refused);
    device->clearReceived();
    EXPECT_EQ(handler.importItem(record), -77);
    EXPECT_EQ(device->countOf(33003), 1u);
    device->clearReply(33003);

    EXPECT_EQ(handler.importItem(itemRecord(6, "not xml")), -231);
    // The payload is a good one. Only the item number is wrong, 5 instead of 6, and that alone
    // gives -8, as against -231 for text that cannot be parsed.
    EXPECT_EQ(handler.importItem(itemRecord(5, record.payload)), -8);
}

TEST_F(SerialPtzItems, PtzOnARecorderGoesThroughTheRecorderController)
{
    QuickConfigPTZHandler handler;
    handler.setController(login(kRecorder));
    setCapability(2);
    ConfigItemRecord record;
    ASSERT_EQ(handler.exportItem(record), 0);
    EXPECT_EQ(commands(), (std::vector<int32_t>{kCapability, 33001, 33001}));
    device->clearReceived();
    ASSERT_EQ(handler.importItem(record), 0);
    // The command numbers and their order are the same as on a camera: the channel count, then one
    // command per channel.
    EXPECT_EQ(commands(), (std::vector<int32_t>{kCapability, 33003, 33003}));
}

TEST_F(SerialPtzItems, SerialPortsAreRefusedWithoutAPortOfTheirKind)
{
    SafePointer<RemoteDeviceController> camera = login(kCamera);
    setCapability(1, 0, 0);
    QuickConfigRS485DeviceHandler rs485;
    rs485.setController(camera);
    QuickConfigRS232Handler rs232;
    rs232.setController(camera);
    ConfigItemRecord record;
    EXPECT_EQ(rs485.exportItem(record), -506);
    EXPECT_EQ(rs232.exportItem(record), -506);
    // The device is asked before the payload is read.
    EXPECT_EQ(rs485.importItem(itemRecord(14, "not xml")), -506);
    EXPECT_EQ(rs232.importItem(itemRecord(36, "not xml")), -506);
    // Four calls, one capability read each. The parentheses matter: braces would make a list of
    // the two numbers 4 and 30003.
    EXPECT_EQ(commands(), std::vector<int32_t>(4, kCapability));

    // A failed capability read is answered with its own code, not taken for a missing port.
    emu::ScriptedReply refused;
    refused.resultCode = -77;
    device->setReply(kCapability, refused);
    EXPECT_EQ(rs485.exportItem(record), -77);
    EXPECT_EQ(rs232.importItem(itemRecord(36, "<RS232Param />")), -77);
}

TEST_F(SerialPtzItems, SerialPortListsRoundTrip)
{
    SafePointer<RemoteDeviceController> camera = login(kCamera);
    // Both port counts are above zero, which lets the items through. They do not set the length of
    // the list: they differ, 1 and 2, yet both payloads below hold the two ports of the profile.
    setCapability(1, 1, 2);
    const struct {
        const char* what;
        std::unique_ptr<QuickConfigHandler> handler;
        uint16_t item;
        const char* root;
        int32_t read;
        int32_t write;
    } cases[] = {
        {"RS485", std::unique_ptr<QuickConfigHandler>(new QuickConfigRS485DeviceHandler()), 14, "<RS485Device>", 33007,
         33009},
        {"RS232", std::unique_ptr<QuickConfigHandler>(new QuickConfigRS232Handler()), 36, "<RS232Param>", 33013, 33015},
    };
    // The rows own their handlers through unique_ptr and cannot be copied, so the loop has to take
    // them by reference.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.handler->setController(camera);
        device->clearReceived();
        ConfigItemRecord record;
        ASSERT_EQ(c.handler->exportItem(record), 0);
        EXPECT_EQ(record.itemId, c.item);
        EXPECT_EQ(commands(), (std::vector<int32_t>{kCapability, c.read}));
        const std::vector<std::string> reads = bodiesOf(c.read);
        // A single read carrying -1 brings back both ports; there is no request per port.
        EXPECT_NE(reads.at(0).find("-1"), std::string::npos) << reads.at(0);
        EXPECT_EQ(record.payload.rfind(c.root, 0), 0u) << record.payload;
        std::string tag = c.root;
        // Dropping the ">" turns "<RS485Device>" into "<RS485Device", which also matches children
        // that have attributes. Root and two ports make 3.
        tag.pop_back();
        EXPECT_EQ(countOf(record.payload, tag), 3u) << "the profile's two ports under the root";

        device->clearReceived();
        ASSERT_EQ(c.handler->importItem(record), 0);
        EXPECT_EQ(commands(), (std::vector<int32_t>{kCapability, c.write}));
        ConfigItemRecord again;
        ASSERT_EQ(c.handler->exportItem(again), 0);
        EXPECT_EQ(again.payload, record.payload);
        EXPECT_EQ(c.handler->importItem(itemRecord(c.item, "<Broken")), -231);
        // 6 is neither item's number (14 and 36), so the otherwise good payload is refused with
        // -8.
        EXPECT_EQ(c.handler->importItem(itemRecord(6, record.payload)), -8);
    }
}

TEST_F(SerialPtzItems, NoControllerAnswers503)
{
    SafePointer<RemoteDeviceController> none(new RemoteDeviceController());
    QuickConfigPTZKeyboardHandler keyboard;
    QuickConfigPTZHandler ptz;
    QuickConfigRS485DeviceHandler rs485;
    QuickConfigRS232Handler rs232;
    for (QuickConfigHandler* handler : std::vector<QuickConfigHandler*>{&keyboard, &ptz, &rs485, &rs232}) {
        handler->setController(none);
        ConfigItemRecord record;
        EXPECT_EQ(handler->exportItem(record), -503);
    }
    EXPECT_EQ(ptz.importItem(itemRecord(6, "<PTZParamEx />")), -503);
    // The order of the checks shows in the code returned. PTZ parses the payload before it looks
    // at the controller, so bad text gives -231 here, while RS485 looks at the controller first
    // and answers -503 for equally bad text.
    EXPECT_EQ(ptz.importItem(itemRecord(6, "not xml")), -231);
    EXPECT_EQ(rs485.importItem(itemRecord(14, "not xml")), -503);
}

} // namespace
