// The camera's video, image and audio items against the configured emulator: the commands they
// send, their payloads, the import of those payloads, the per-entry writes of the SVC stream and
// region-of-interest items, BlindArea's capability check, and the refusals.

#include "Domain/Records/RoiAreaColourRecords.h"
#include "Domain/Records/StreamCameraRecords.h"
#include "DomainXml/Media/SVCStreamROIXml.h"
#include "Quillfen/Engine/ConfigItemTable.h"
#include "Quillfen/QuickConfig/ItemFixture.h"
#include "Quillfen/QuickConfig/SerialPtzItemHandlers.h"
#include "Quillfen/QuickConfig/VideoAudioItemHandlers.h"

#include <functional>

namespace {

using VideoAudioItems = ItemFixture;

// Checks the camera's video, image and audio items by exporting from and importing into an
// emulated device, comparing result codes, payloads and the command numbers received. Items that
// need one read and one write share a table and a common round-trip test; the SVC stream,
// region-of-interest and blind area items have tests of their own because their imports send
// several writes or ask for a capability first. Payloads come from an earlier export, from the
// item's XML mapper or from hand-built text. Expected entries are cut from the payload itself, so
// a written body is compared with exactly what was imported. The last test needs no device and
// checks which handler class each item number creates.
constexpr int32_t kCapability = 30003;

// Describes an item whose export sends exactly one read and whose import sends exactly one write,
// with no capability query. An item that asks the device anything else does not fit this table.
struct PlainItem {
    const char* what;
    // Returns a new handler on each call, and the caller owns it. The tests put it into a
    // unique_ptr at once.
    std::function<QuickConfigHandler*()> make;
    uint16_t item;
    // A root ending in ">" has no attributes and holds its data in children. One ending in a
    // space, such as "<VideoOutSwitch ", carries attributes itself.
    const char* root; // the payload's start
    int32_t read;
    int32_t write;
};

template <class Handler>
std::function<QuickConfigHandler*()> maker()
{
    // The handler type cannot be deduced, so callers must name it. The lambda captures nothing, so
    // the returned function can be kept and called at any time.
    return [] { return new Handler(); };
}

const std::vector<PlainItem>& plainItems()
{
    // Built on the first call and then shared by the tests that walk it. Both command numbers are
    // spelled out because one does not follow from the other: AVStream writes with its read number
    // plus 2, OSD with its read number minus 1.
    static const std::vector<PlainItem> items = {
        {"AVStream", maker<QuickConfigAVStreamHandler>(), 9, "<AVStreamParam>", 35008, 35010},
        {"CameraDevice", maker<QuickConfigCameraDeviceHandler>(), 23, "<CameraDevice>", 41263, 41261},
        {"Loudhailer", maker<QuickConfigLoudhailerHandler>(), 24, "<Loudhailer>", 35040, 35042},
        {"VideoOutSwitch", maker<QuickConfigVideoOutSwitchHandler>(), 28, "<VideoOutSwitch ", 35024, 35026},
        {"OSD", maker<QuickConfigOSDHandler>(), 30, "<OSD>", 35022, 35021},
        {"ToneArm", maker<QuickConfigToneArmHandler>(), 33, "<ToneArmParam>", 35037, 35039},
        {"VoiceDenoise", maker<QuickConfigAudioProcessHandler>(), 37, "<AudioProcessInfo ", 35055, 35057},
    };
    return items;
}

TEST_F(VideoAudioItems, PlainItemsRoundTripWithOneReadAndOneWrite)
{
    SafePointer<RemoteDeviceController> camera = login(kCamera);
    for (const PlainItem& c : plainItems()) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QuickConfigHandler> handler(c.make());
        handler->setController(camera);
        device->clearReceived();
        ConfigItemRecord record;
        ASSERT_EQ(handler->exportItem(record), 0);
        EXPECT_EQ(record.kind, '2');
        EXPECT_EQ(record.itemId, c.item);
        EXPECT_EQ(record.payload.rfind(c.root, 0), 0u) << record.payload;
        // Comparing the whole list, not just looking for the number, also rules out extra commands
        // before or after the read.
        EXPECT_EQ(commands(), std::vector<int32_t>{c.read});

        device->clearReceived();
        ASSERT_EQ(handler->importItem(record), 0);
        EXPECT_EQ(commands(), std::vector<int32_t>{c.write});
        // The received list is not cleared for this second export, since only its payload is
        // compared with the first.
        ConfigItemRecord again;
        ASSERT_EQ(handler->exportItem(again), 0);
        EXPECT_EQ(again.payload, record.payload);

        EXPECT_EQ(handler->importItem(itemRecord(c.item, "<Broken")), -231);
        EXPECT_EQ(handler->importItem(itemRecord(c.item, "")), -231);
        // Picks a number that is not the item's own: item 9 is sent as 10, any other as 9. The
        // payload is good, so -8 comes from the number alone.
        EXPECT_EQ(handler->importItem(itemRecord(c.item == 9 ? 10 : 9, record.payload)), -8);
    }
}

TEST_F(VideoAudioItems, ListPayloadsHoldOneChildPerRecord)
{
    SafePointer<RemoteDeviceController> camera = login(kCamera);
    const struct {
        std::function<QuickConfigHandler*()> make;
        const char* child;
    } cases[] = {
        {maker<QuickConfigAVStreamHandler>(), "<AVStreamParam "},
        {maker<QuickConfigLoudhailerHandler>(), "<LoudhailerParam "},
        {maker<QuickConfigOSDHandler>(), "<OSDUserParam "},
        {maker<QuickConfigSVCStreamHandler>(), "<CameraSVCStreamParam "},
        {maker<QuickConfigROIHandler>(), "<CameraROIInfoParam "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.child);
        std::unique_ptr<QuickConfigHandler> handler(c.make());
        handler->setController(camera);
        ConfigItemRecord record;
        ASSERT_EQ(handler->exportItem(record), 0);
        // The line break and single tab match only elements one level below the root, as deeper
        // ones are indented further. This also keeps the root out of the count where it shares its
        // name with the children, as in AVStreamParam. The expected 2 is the number of records the
        // device holds for each of these lists.
        EXPECT_EQ(countOf(record.payload, std::string("\n\t") + c.child), 2u) << record.payload;
    }
}

TEST_F(VideoAudioItems, VideoOutSwitchIsOneElementWithTwoFlags)
{
    QuickConfigVideoOutSwitchHandler handler;
    handler.setController(login(kCamera));
    // The device's element is VideoOutSwitchFlag, while the payload's is VideoOutSwitch, so the
    // handler has to translate the name. The two flags have opposite values, which makes a swap
    // visible.
    device->setRecord("VideoOutSwitch", "<VideoOutSwitchFlag Flag=\"true\" ShowIPFlag=\"false\" />");
    ConfigItemRecord record;
    ASSERT_EQ(handler.exportItem(record), 0);
    EXPECT_EQ(record.payload, "<VideoOutSwitch Flag=\"true\" ShowIPFlag=\"false\" />\n");

    // Both flags are the reverse of what the device holds, so the next export can match only if
    // both were written.
    ASSERT_EQ(handler.importItem(itemRecord(28, "<VideoOutSwitch Flag=\"false\" ShowIPFlag=\"true\" />\n")), 0);
    ASSERT_EQ(handler.exportItem(record), 0);
    EXPECT_EQ(record.payload, "<VideoOutSwitch Flag=\"false\" ShowIPFlag=\"true\" />\n");
}

// A payload of camera records built through the item's own mapper.
template <class Mapper, class Camera>
std::string payloadOf(const char* root, const std::vector<Camera>& cameras)
{
    // Mapper must be named by the caller, while Camera follows from the argument. The EXPECTs
    // record a failure but do not stop the function, so after a failed mapping the caller still
    // gets whatever text there is.
    SafePointer<DomainXmlNode> node(new DomainXmlNode(root));
    EXPECT_TRUE(Mapper().createDomainXmlNode(cameras, node));
    std::string text;
    EXPECT_TRUE(DomainXmlNode::toXmlString(node, text));
    return text;
}

TEST_F(VideoAudioItems, SvcStreamImportWritesEveryStreamRecordOnItsOwn)
{
    QuickConfigSVCStreamHandler handler;
    handler.setController(login(kCamera));
    // Two cameras, the streams of each told apart by every field.
    std::vector<CameraSVCStreamParam> cameras(2);
    for (int c = 0; c < 2; ++c) {
        cameras[c].setChannelID(c + 1);
        std::vector<SVCStreamParam> streams(2);
        for (int s = 0; s < 2; ++s) {
            // Gives the ids 2 and 3 for the first camera and 12 and 13 for the second. No id
            // repeats, so a write can be traced back to its one stream.
            streams[s].setSVCStreamID(2 + s + 10 * c);
            streams[s].setSourceStreamID(c);
            streams[s].setFrameSkipInterval(s + 1);
            streams[s].setSVCStreamName("camera " + std::to_string(c) + " stream " + std::to_string(s));
        }
        cameras[c].setSVCStreamParamList(streams);
    }
    const std::string payload = payloadOf<CameraSVCStreamParamXml>("CameraSVCStreamParam", cameras);
    // The stream records of the payload, camera by camera, in order.
    std::vector<std::string> expected;
    // The expected records are cut from the payload text, not rebuilt from the objects, so the
    // comparison below is exact down to the spacing.
    for (const std::string& camera : childElements(payload)) {
        for (const std::string& stream : listEntries(camera, "SVCStreamParamList"))
            expected.push_back(stream);
    }
    // Two cameras with two streams each. The loop below indexes expected by write, so the count
    // has to be certain first.
    ASSERT_EQ(expected.size(), 4u);

    ASSERT_EQ(handler.importItem(itemRecord(25, payload)), 0);
    const std::vector<std::string> bodies = bodiesOf(35006);
    ASSERT_EQ(bodies.size(), 4u);
    const char* channels[] = {"1", "1", "2", "2"};
    // These are the SVC stream ids. The source stream ids set above are 0 and 1, so a write
    // addressed by the wrong field would fail here.
    const char* streamIds[] = {"2", "3", "12", "13"};
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(bodies[i]);
        EXPECT_NE(bodies[i].find(std::string("<ChannelId Id=\"") + channels[i] + "\""), std::string::npos);
        EXPECT_NE(bodies[i].find(std::string("<StreamId Id=\"") + streamIds[i] + "\""), std::string::npos);
        // Each write's list holds one stream, its own. The region item differs: its writes carry
        // the camera's whole list.
        EXPECT_EQ(listEntries(bodies[i], "SVCStreamParamList"), std::vector<std::string>{expected[i]});
    }
}

TEST_F(VideoAudioItems, RoiImportWritesTheWholeListOncePerEntry)
{
    QuickConfigROIHandler handler;
    handler.setController(login(kCamera));
    // Two cameras, the regions of each told apart by every field.
    std::vector<CameraROIInfoParam> cameras(2);
    for (int c = 0; c < 2; ++c) {
        cameras[c].setChannelID(c + 1);
        // Uneven lists, three regions and one, tell a write per entry (4) from a write per camera
        // (2).
        std::vector<ROIInfoParam> regions(c == 0 ? 3 : 1);
        for (size_t r = 0; r < regions.size(); ++r) {
            regions[r].setName("camera " + std::to_string(c) + " region " + std::to_string(r));
            regions[r].setIndexID(static_cast<int32_t>(r) + 1);
            regions[r].setEnableFlag(r % 2 == 0);
            regions[r].setROILevel(c + 2);
            AreaParam area;
            area.setTopX(static_cast<int32_t>(10 * r));
            area.setWidth(c + 5);
            regions[r].setAreaParam(area);
        }
        // Only the last region of each camera is moved to stream 1. The first camera's other two
        // keep their default, which the writes below show as stream 0.
        regions.back().setStreamID(1);
        cameras[c].setROIInfoParamList(regions);
    }
    const std::string payload = payloadOf<CameraROIInfoParamXml>("ROIParam", cameras);
    // Each camera's entries as the payload holds them, in order.
    std::vector<std::vector<std::string>> entries;
    // Kept per camera, because a write is compared with the full list of its camera and not with a
    // single entry.
    for (const std::string& camera : childElements(payload))
        entries.push_back(listEntries(camera, "ROIInfoParamList"));
    ASSERT_EQ(entries.size(), 2u);
    ASSERT_EQ(entries[0].size(), 3u);
    ASSERT_EQ(entries[1].size(), 1u);

    ASSERT_EQ(handler.importItem(itemRecord(26, payload)), 0);
    const std::vector<std::string> bodies = bodiesOf(35013);
    ASSERT_EQ(bodies.size(), 4u);
    // One row per expected write. The first camera's three regions give streams 0, 0 and 1, and
    // the second camera's only region gives stream 1. The last column picks the list in entries
    // that the write must carry.
    const struct {
        const char* channel;
        const char* stream;
        size_t camera;
    } writes[] = {{"1", "0", 0}, {"1", "0", 0}, {"1", "1", 0}, {"2", "1", 1}};
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(bodies[i]);
        EXPECT_NE(bodies[i].find(std::string("<ChannelId Id=\"") + writes[i].channel + "\""), std::string::npos);
        EXPECT_NE(bodies[i].find(std::string("<StreamId Id=\"") + writes[i].stream + "\""), std::string::npos);
        // The three writes to channel 1 have the same list of three regions and differ only in the
        // stream they address.
        EXPECT_EQ(listEntries(bodies[i], "ROIInfoParamList"), entries[writes[i].camera]);
    }

    // A failed write ends the import; the writes after it are not sent.
    emu::ScriptedReply refused;
    refused.resultCode = -77;
    device->setReply(35013, refused);
    device->clearReceived();
    EXPECT_EQ(handler.importItem(itemRecord(26, payload)), -77);
    // The same payload gave four writes above, so a count of 1 shows that the import stopped at
    // the first refusal.
    EXPECT_EQ(device->countOf(35013), 1u);
}

// Each region entry sends the camera's whole list of its channel: the requests grow with the
// entries and the bytes sent with the square of a record's entries. A payload of more entries than
// a camera keeps, all its channel records together, is refused before anything is sent.
TEST_F(VideoAudioItems, RoiImportRefusesMoreEntriesThanACameraKeeps)
{
    QuickConfigROIHandler handler;
    handler.setController(login(kCamera));
    const size_t limit = QuickConfigROIHandler::kMaxRegionsPerCamera;
    // The limit applies to the sum over the camera records. limit - 1 and 1 add up to the limit
    // and pass, with one write per entry; limit and 1 are one too many, though neither record
    // exceeds the limit alone. In the last row twenty records each hold exactly the limit. The
    // excess also appears in the second record, so a check of the first one alone would not be
    // enough.
    const struct {
        std::vector<size_t> entries; // of each camera record
        int result;
        size_t writes;
    } cases[] = {
        {{limit - 1, 1}, 0, limit},
        {{limit, 1}, -231, 0},
        {{1, limit + 1}, -231, 0},
        {{limit + 1, 0}, -231, 0},
        {{20000, 0}, -231, 0},
        {std::vector<size_t>(20, limit), -231, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.entries.size()) + " records, the first of " + std::to_string(c.entries[0]) +
                     " entries");
        std::vector<CameraROIInfoParam> cameras(c.entries.size());
        for (size_t i = 0; i < cameras.size(); ++i) {
            cameras[i].setChannelID(static_cast<int32_t>(i));
            // The regions are default-made and carry no settings, yet each still counts towards
            // the limit and, when accepted, costs a write.
            cameras[i].setROIInfoParamList(std::vector<ROIInfoParam>(c.entries[i]));
        }
        device->clearReceived();
        EXPECT_EQ(handler.importItem(itemRecord(26, payloadOf<CameraROIInfoParamXml>("ROIParam", cameras))), c.result);
        EXPECT_EQ(device->countOf(35013), c.writes);
    }
}

// An import sends each entry of a list as a whole record, however little of it the payload wrote:
// a list longer than any device keeps, at the top of the payload or inside one of its records,
// fails the item before anything is sent.
TEST_F(VideoAudioItems, ListsLongerThanAnyDeviceKeepsAreRefused)
{
    const size_t limit = kMaxItemListEntries;
    // Writes n self-closed elements without attributes. However short, each one counts as a whole
    // record when the payload is read.
    auto children = [](const char* tag, size_t n) {
        std::string text;
        for (size_t i = 0; i < n; ++i)
            text += std::string("<") + tag + "/>";
        return text;
    };
    // Builds camera records that share channel 1, with cameras times streams entries in all. It
    // holds children by reference, so it must not outlive this test's scope.
    auto svcOf = [&children](size_t cameras, size_t streams) {
        std::string text = "<CameraSVCStreamParam>";
        for (size_t i = 0; i < cameras; ++i)
            text += "<CameraSVCStreamParam ChannelID=\"1\"><SVCStreamParamList>" + children("SVCStreamParam", streams) +
                    "</SVCStreamParamList></CameraSVCStreamParam>";
        return text + "</CameraSVCStreamParam>";
    };
    // OSD sends its list in one write, so a list at the limit gives 1, while SVC writes stream by
    // stream and gives limit writes. The SVC rows spread their streams over several records so
    // that only the total matters: with a limit of 100, 4 records of 25 make exactly 100 and pass,
    // while 3 records of 34 make 102 and fail. The first SVC row needs a limit divisible by 4, or
    // fewer writes than limit would go out.
    const struct {
        const char* what;
        std::function<QuickConfigHandler*()> make;
        uint16_t item;
        std::string payload;
        int result;
        int32_t write;
        size_t writes;
    } cases[] = {
        {"OSD, as many records as allowed", maker<QuickConfigOSDHandler>(), 30,
         "<OSD>" + children("OSDUserParam", limit) + "</OSD>", 0, 35021, 1},
        {"OSD, one record more", maker<QuickConfigOSDHandler>(), 30,
         "<OSD>" + children("OSDUserParam", limit + 1) + "</OSD>", -231, 35021, 0},
        {"OSD, 190,000 records", maker<QuickConfigOSDHandler>(), 30,
         "<OSD>" + children("OSDUserParam", 190000) + "</OSD>", -231, 35021, 0},
        {"OSD, a record of too long a list", maker<QuickConfigOSDHandler>(), 30,
         "<OSD><OSDUserParam><CanvasProperList>" + children("CanvasProper", limit + 1) +
             "</CanvasProperList></OSDUserParam></OSD>",
         -231, 35021, 0},
        {"SVC, as many streams as allowed", maker<QuickConfigSVCStreamHandler>(), 25, svcOf(4, limit / 4), 0, 35006,
         limit},
        {"SVC, more streams than allowed, all records together", maker<QuickConfigSVCStreamHandler>(), 25,
         svcOf(3, limit / 3 + 1), -231, 35006, 0},
        {"AVStream, one record more", maker<QuickConfigAVStreamHandler>(), 9,
         "<AVStreamParam>" + children("AVStreamParam", limit + 1) + "</AVStreamParam>", -231, 35010, 0},
    };
    SafePointer<RemoteDeviceController> camera = login(kCamera);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QuickConfigHandler> handler(c.make());
        handler->setController(camera);
        device->clearReceived();
        EXPECT_EQ(handler->importItem(itemRecord(c.item, c.payload)), c.result);
        // A refused payload must show 0 writes: the lists are counted before the first write, not
        // while they are being sent.
        EXPECT_EQ(device->countOf(c.write), c.writes);
    }
}

TEST_F(VideoAudioItems, PerEntryImportsWithoutEntriesSendNothing)
{
    CameraSVCStreamParam svc;
    svc.setChannelID(1);
    CameraROIInfoParam roi;
    roi.setChannelID(1);
    // Each payload holds one camera record with a channel but no entries. Since these items write
    // per entry, there is nothing to send and the import succeeds.
    const std::string svcPayload = payloadOf<CameraSVCStreamParamXml>("CameraSVCStreamParam", std::vector<CameraSVCStreamParam>{svc});
    const std::string roiPayload = payloadOf<CameraROIInfoParamXml>("ROIParam", std::vector<CameraROIInfoParam>{roi});

    // Not even on a recorder: the controllers are looked at only for a write.
    SafePointer<RemoteDeviceController> recorder = login(kRecorder);
    QuickConfigSVCStreamHandler svcHandler;
    svcHandler.setController(recorder);
    QuickConfigROIHandler roiHandler;
    roiHandler.setController(recorder);
    EXPECT_EQ(svcHandler.importItem(itemRecord(25, svcPayload)), 0);
    EXPECT_EQ(roiHandler.importItem(itemRecord(26, roiPayload)), 0);
    EXPECT_TRUE(commands().empty());
}

TEST_F(VideoAudioItems, BlindAreaAsksForChannelsFirst)
{
    QuickConfigBlindAreaHandler handler;
    handler.setController(login(kCamera));
    setCapability(1);
    ConfigItemRecord record;
    ASSERT_EQ(handler.exportItem(record), 0);
    EXPECT_EQ(record.itemId, 27);
    EXPECT_EQ(record.payload.rfind("<BlindAreaParam>", 0), 0u) << record.payload;
    // Reading and writing use the same command number, 35046, so the list alone cannot tell them
    // apart. The operator type in the body does: 5 for the export, 8 for the import below.
    EXPECT_EQ(commands(), (std::vector<int32_t>{kCapability, 35046}));
    EXPECT_NE(bodiesOf(35046).at(0).find("OperatorType=\"5\""), std::string::npos) << bodiesOf(35046).at(0);

    device->clearReceived();
    ASSERT_EQ(handler.importItem(record), 0);
    EXPECT_EQ(commands(), (std::vector<int32_t>{kCapability, 35046}));
    EXPECT_NE(bodiesOf(35046).at(0).find("OperatorType=\"8\""), std::string::npos) << bodiesOf(35046).at(0);

    // The payload is read before the device is asked.
    device->clearReceived();
    // The serial port items do this the other way round and ask for the capability before they
    // parse.
    EXPECT_EQ(handler.importItem(itemRecord(27, "not xml")), -231);
    EXPECT_TRUE(commands().empty());

    setCapability(0);
    // The refused exports go into a record of their own, so that record keeps its good payload for
    // the imports that follow.
    ConfigItemRecord none;
    EXPECT_EQ(handler.exportItem(none), -506);
    EXPECT_EQ(handler.importItem(record), -506);
    // Nothing has been received since the last clear except these two capability reads, so a count
    // of zero channels stops both directions before 35046 is sent.
    EXPECT_EQ(commands(), (std::vector<int32_t>{kCapability, kCapability}));

    // A failed capability read is answered with its own code, not taken for a missing channel.
    emu::ScriptedReply refused;
    refused.resultCode = -77;
    // The channel count is still 0 at this point. An answer of -77 instead of -506 therefore shows
    // that the failure of the read is judged before the count.
    device->setReply(kCapability, refused);
    EXPECT_EQ(handler.exportItem(none), -77);
    EXPECT_EQ(handler.importItem(record), -77);
}

TEST_F(VideoAudioItems, EveryItemIsRefusedOnARecorderAndWithoutController)
{
    std::vector<std::function<QuickConfigHandler*()>> makers;
    for (const PlainItem& c : plainItems())
        makers.push_back(c.make);
    makers.push_back(maker<QuickConfigSVCStreamHandler>());
    makers.push_back(maker<QuickConfigROIHandler>());
    makers.push_back(maker<QuickConfigBlindAreaHandler>());

    SafePointer<RemoteDeviceController> recorder = login(kRecorder);
    // With four channels reported, BlindArea cannot be refused for lack of a channel, so its -506
    // comes from the device being a recorder.
    setCapability(4);
    SafePointer<RemoteDeviceController> none(new RemoteDeviceController());
    for (const auto& make : makers) {
        std::unique_ptr<QuickConfigHandler> handler(make());
        handler->setController(recorder);
        ConfigItemRecord record;
        EXPECT_EQ(handler->exportItem(record), -506);
        // The same handler gets a second controller, which replaces the first: the answer changes
        // from -506 to -503. No command goes out for it.
        handler->setController(none);
        EXPECT_EQ(handler->exportItem(record), -503);
    }
    // On the recorder only BlindArea's capability read went out.
    EXPECT_EQ(commands(), std::vector<int32_t>{kCapability});
}

template <class Handler>
bool makesA(int item)
{
    // Owns the created handler, so it is freed on return. A null handler gives false, because a
    // dynamic_cast of a null pointer is null.
    std::unique_ptr<QuickConfigHandler> handler(createQuickConfigHandler(item));
    return dynamic_cast<Handler*>(handler.get()) != nullptr;
}

// Uses no fixture, since creating a handler needs neither a device nor a controller. A new item
// number handled by these two groups belongs in this list too.
TEST(VideoAudioAndSerialItemTable, EachNumberMakesItsHandler)
{
    EXPECT_TRUE(makesA<QuickConfigPTZKeyboardHandler>(5));
    EXPECT_TRUE(makesA<QuickConfigPTZHandler>(6));
    EXPECT_TRUE(makesA<QuickConfigAVStreamHandler>(9));
    EXPECT_TRUE(makesA<QuickConfigRS485DeviceHandler>(14));
    EXPECT_TRUE(makesA<QuickConfigCameraDeviceHandler>(23));
    EXPECT_TRUE(makesA<QuickConfigLoudhailerHandler>(24));
    EXPECT_TRUE(makesA<QuickConfigSVCStreamHandler>(25));
    EXPECT_TRUE(makesA<QuickConfigROIHandler>(26));
    EXPECT_TRUE(makesA<QuickConfigBlindAreaHandler>(27));
    EXPECT_TRUE(makesA<QuickConfigVideoOutSwitchHandler>(28));
    EXPECT_TRUE(makesA<QuickConfigOSDHandler>(30));
    EXPECT_TRUE(makesA<QuickConfigToneArmHandler>(33));
    EXPECT_TRUE(makesA<QuickConfigRS232Handler>(36));
    EXPECT_TRUE(makesA<QuickConfigAudioProcessHandler>(37));
}

} // namespace
