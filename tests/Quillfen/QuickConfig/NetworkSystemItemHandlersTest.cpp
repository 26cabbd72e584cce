// The network and system items against emulated cameras and recorders on loopback: the command
// each sends, the payload under its root element, the import of that payload into a fresh
// device, and the refusals.

#include "Quillfen/Engine/ConfigItemTable.h"
#include "Quillfen/Engine/EngineFixture.h"
#include "Quillfen/QuickConfig/ItemFixture.h"
#include "Quillfen/QuickConfig/NetworkSystemItemHandlers.h"

#include <functional>

namespace {

using namespace item_test;

// One row per item whose payload is a single XML record. The row gives the element name expected
// at the root of the payload, the command an export must send and the command an import must send.
// The name is used just for trace messages.
struct SingleItem {
    const char* name;
    uint16_t item;
    const char* root;
    int32_t read;
    int32_t write;
    // When set, a recorder must refuse the item with -506 in both directions and receive no
    // command for it.
    bool cameraOnly;
};

// Both the round trip test and the refusal test loop over this table, so a new row must suit both:
// one read, one write, and ready profile values that differ from the factory ones. Items 11 and 12
// are absent because their payloads follow other rules and have tests of their own below.
const SingleItem kSingleItems[] = {
    {"PPPOE", 2, "PPPOE", 32716, 32718, false},
    {"DeviceTime", 3, "DeviceTime", 30507, 30509, false},
    {"MTU", 4, "MTU", 32512, 32514, true},
    {"NTP", 7, "NTPParam", 32712, 32714, false},
    {"DDNS", 8, "DDNSParam", 32701, 32703, false},
    {"TimeZone", 10, "TimeZoneParam", 30515, 30517, false},
    {"DeviceSecurity", 13, "DeviceSecurityParam", 33506, 33508, true},
    {"CMSRegisterInfo", 15, "CMSCameraRegister", 32012, 32014, false},
    {"UPNP", 38, "UpnpServiceParam", 32732, 32734, false},
    {"IPFilter", 39, "NetworkPrivilegeInfo", 32746, 32748, false},
};

// Makes a new handler for each call, so no state passes from an export to the import after it. The
// result is null when the item table gives no handler, and the tests use it without checking, so
// pass only numbers the table knows.
std::unique_ptr<QuickConfigHandler> handlerFor(uint16_t item, const SafePointer<RemoteDeviceController>& holder)
{
    // Goes through the engine's item table instead of naming a class, so these tests also cover
    // the mapping from number to handler.
    std::unique_ptr<QuickConfigHandler> handler(createQuickConfigHandler(item));
    if (handler)
        handler->setController(holder);
    return handler;
}

// Gives the tag name of the first element, or an empty string when the text does not start with
// '<'.
std::string rootOf(const std::string& payload)
{
    // The search starts at 1 to skip the '<', and the index found is one more than the length of
    // the name. For "<MTU />" the space is at 4, so substr(1, 3) gives "MTU".
    const size_t end = payload.find_first_of(" />\n", 1);
    return payload.size() > 1 && payload[0] == '<' ? payload.substr(1, end - 1) : std::string();
}

using NetworkSystemItems = ItemFixture;

TEST_F(NetworkSystemItems, ItemTableMakesEachClass)
{
    // Each class needs its own cast, so each number is paired with a small predicate. A null
    // handler makes the cast null as well, which fails the check below without a crash.
    const std::pair<uint16_t, std::function<bool(QuickConfigHandler*)>> classes[] = {
        {2, [](QuickConfigHandler* h) { return dynamic_cast<QuickConfigPPPOEHandler*>(h) != nullptr; }},
        {3, [](QuickConfigHandler* h) { return dynamic_cast<QuickConfigDeviceTimeHandler*>(h) != nullptr; }},
        {4, [](QuickConfigHandler* h) { return dynamic_cast<QuickConfigMTUHandler*>(h) != nullptr; }},
        {7, [](QuickConfigHandler* h) { return dynamic_cast<QuickConfigNTPHandler*>(h) != nullptr; }},
        {8, [](QuickConfigHandler* h) { return dynamic_cast<QuickConfigDDNSHandler*>(h) != nullptr; }},
        {10, [](QuickConfigHandler* h) { return dynamic_cast<QuickConfigTimeZoneHandler*>(h) != nullptr; }},
        {11, [](QuickConfigHandler* h) { return dynamic_cast<QuickConfigDeviceNameHandler*>(h) != nullptr; }},
        {12, [](QuickConfigHandler* h) { return dynamic_cast<QuickConfigSystemLanguageHandler*>(h) != nullptr; }},
        {13, [](QuickConfigHandler* h) { return dynamic_cast<QuickConfigDeviceSecurityHandler*>(h) != nullptr; }},
        {15, [](QuickConfigHandler* h) { return dynamic_cast<QuickConfigCMSRegisterInfoHandler*>(h) != nullptr; }},
        {38, [](QuickConfigHandler* h) { return dynamic_cast<QuickConfigUPNPHandler*>(h) != nullptr; }},
        {39, [](QuickConfigHandler* h) { return dynamic_cast<QuickConfigIPFilterHandler*>(h) != nullptr; }},
    };
    for (const auto& c : classes) {
        std::unique_ptr<QuickConfigHandler> handler(createQuickConfigHandler(c.first));
        EXPECT_TRUE(c.second(handler.get())) << c.first;
    }
}

// Each item read from a camera and a recorder holding the ready profile, written into a fresh
// device of the same kind and read back from it: one command each way, the payload under the
// item's root, the same payload again.
TEST_F(NetworkSystemItems, SingleRecordItemsTravelToAFreshDevice)
{
    for (int type : {kCamera, kRecorder}) {
        ItemDevice& source = connect(type);
        // Both devices stay up together, so one run can read from the first and write to the
        // second. The reference to the source survives this second connect because a deque does
        // not move its elements when one is added at the end.
        ItemDevice& target = connect(type, false);
        for (const SingleItem& c : kSingleItems) {
            SCOPED_TRACE(std::string(c.name) + (type == kRecorder ? " on a recorder" : " on a camera"));
            // Both devices serve all the rows, so the commands of the row before must be dropped
            // for the exact list comparisons below to hold.
            source.emulator->clearReceived();
            target.emulator->clearReceived();
            ConfigItemRecord record;
            // A number that no row uses, so the later check on itemId proves that the export
            // filled it in.
            record.itemId = 99;
            const int exported = handlerFor(c.item, source.holder)->exportItem(record);
            EXPECT_EQ(record.kind, '2');
            if (c.cameraOnly && type == kRecorder) {
                // The refusal comes from the handler and not from the device, as the empty command
                // list on the next line shows.
                EXPECT_EQ(exported, -506);
                EXPECT_TRUE(source.commands().empty());
                // A payload is read before the device's kind is looked at.
                EXPECT_EQ(handlerFor(c.item, target.holder)->importItem(itemRecord(c.item, "<" + std::string(c.root) + " />")), -506);
                EXPECT_EQ(handlerFor(c.item, target.holder)->importItem(itemRecord(c.item, "no XML")), -231);
                EXPECT_TRUE(target.commands().empty());
                continue;
            }
            // The rest of the row needs a real payload. A failure here leaves the whole test, so
            // the rows after it are not run either.
            ASSERT_EQ(exported, 0);
            EXPECT_EQ(record.itemId, c.item);
            EXPECT_EQ(rootOf(record.payload), c.root) << record.payload;
            EXPECT_EQ(source.commands(), std::vector<int32_t>{c.read});

            // The fresh device holds its defaults, so its own export differs until the import.
            ConfigItemRecord before;
            ASSERT_EQ(handlerFor(c.item, target.holder)->exportItem(before), 0);
            EXPECT_NE(before.payload, record.payload);
            // The export just made left a read command in the target's list; without this the list
            // after the import would hold two commands.
            target.emulator->clearReceived();
            EXPECT_EQ(handlerFor(c.item, target.holder)->importItem(record), 0);
            // The write is the only command, so an import sends the record without first reading
            // what the device holds.
            EXPECT_EQ(target.commands(), std::vector<int32_t>{c.write});
            ConfigItemRecord again;
            ASSERT_EQ(handlerFor(c.item, target.holder)->exportItem(again), 0);
            EXPECT_EQ(again.payload, record.payload);
        }
    }
}

TEST_F(NetworkSystemItems, SingleRecordRefusals)
{
    ItemDevice& camera = connect(kCamera);
    SafePointer<RemoteDeviceController> none(new RemoteDeviceController());
    for (const SingleItem& c : kSingleItems) {
        SCOPED_TRACE(c.name);
        ConfigItemRecord exported;
        // A genuine payload is needed first, so that each refusal below is due to the one thing
        // that was changed and not to bad content.
        ASSERT_EQ(handlerFor(c.item, camera.holder)->exportItem(exported), 0);
        camera.emulator->clearReceived();
        const std::string payload = exported.payload;
        // Another item number: nothing read, nothing sent, whatever the payload.
        EXPECT_EQ(handlerFor(c.item, camera.holder)->importItem(itemRecord(c.item + 1, payload)), -8);
        // A payload that is no XML or holds no element, even without any controller.
        for (const char* bad : {"", "plain text", "<open", "<!-- only a comment -->"}) {
            // Together with the checks around it, this fixes the order in which an import tests
            // its input: the item number (-8), then the payload (-231), then the controller
            // (-503). A bad payload therefore gives -231 with and without a controller.
            EXPECT_EQ(handlerFor(c.item, camera.holder)->importItem(itemRecord(c.item, bad)), -231) << bad;
            EXPECT_EQ(handlerFor(c.item, none)->importItem(itemRecord(c.item, bad)), -231) << bad;
        }
        // Covers the wrong number and all the bad payloads at once, since nothing has cleared the
        // list since the export.
        EXPECT_TRUE(camera.commands().empty());
        // No controller at all, and no holder at all: -503.
        ConfigItemRecord record;
        EXPECT_EQ(handlerFor(c.item, none)->exportItem(record), -503);
        EXPECT_EQ(handlerFor(c.item, none)->importItem(itemRecord(c.item, payload)), -503);
        // Made directly and not through handlerFor, because setController must never have been
        // called on it.
        std::unique_ptr<QuickConfigHandler> unset(createQuickConfigHandler(c.item));
        EXPECT_EQ(unset->exportItem(record), -503);
        EXPECT_EQ(unset->importItem(itemRecord(c.item, payload)), -503);
        // A read or write that fails comes back unchanged.
        camera.emulator->injectFault(emu::Fault{emu::FaultKind::MissingResult, c.read});
        // The fault is tied to this row's read command, and no two rows share one, so it cannot
        // disturb the export of another row.
        EXPECT_EQ(handlerFor(c.item, camera.holder)->exportItem(record), -501);
        emu::ScriptedReply refused;
        refused.resultCode = -77;
        // The scripted reply makes the device answer the write with -77, and the import must
        // return that same number instead of a code of its own.
        camera.emulator->setReply(c.write, refused);
        EXPECT_EQ(handlerFor(c.item, camera.holder)->importItem(itemRecord(c.item, payload)), -77);
        camera.emulator->clearReply(c.write);
    }
}

TEST_F(NetworkSystemItems, RootElementsAreReadUnderAnyName)
{
    ItemDevice& source = connect(kCamera);
    ItemDevice& target = connect(kCamera, false);
    // One short and one long root name, so the replacement text is longer than the first and
    // shorter than the second.
    for (uint16_t item : {2, 15}) {
        ConfigItemRecord record;
        ASSERT_EQ(handlerFor(item, source.holder)->exportItem(record), 0);
        const std::string root = rootOf(record.payload);
        ASSERT_EQ(root, item == 2 ? "PPPOE" : "CMSCameraRegister");
        std::string renamed = record.payload;
        renamed.replace(1, root.size(), "Renamed");
        // Searched only after the opening tag was renamed, because that shifts everything behind
        // it: "PPPOE" to "Renamed" adds two characters. A root written as a single self-closing
        // tag has no closing tag, and then there is nothing more to rename.
        const size_t close = renamed.rfind("</" + root + ">");
        if (close != std::string::npos)
            renamed.replace(close + 2, root.size(), "Renamed");
        // Success here and the equal payload below show that an import looks at the content of the
        // root element and not at its tag.
        ASSERT_EQ(handlerFor(item, target.holder)->importItem(itemRecord(item, renamed)), 0);
        ConfigItemRecord again;
        ASSERT_EQ(handlerFor(item, target.holder)->exportItem(again), 0);
        EXPECT_EQ(again.payload, record.payload);
    }
}

// The PPPoE and DDNS accounts are scrambled on the device and plain in the payload; the codes
// of the device layer's scrambling come back unchanged.
TEST_F(NetworkSystemItems, AccountTextsAreScrambledOnTheDeviceOnly)
{
    ItemDevice& source = connect(kCamera);
    ItemDevice& target = connect(kCamera, false);
    // The record name is the one the device stores under, which is not the payload's root: item 2
    // is "PPPoEParam" on the device and "PPPOE" in the payload.
    const struct {
        uint16_t item;
        const char* record;
        const char* password;
    } cases[] = {{2, "PPPoEParam", "PPPoEPassword"}, {8, "DDNSParam", "DDNSPassword"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        ConfigItemRecord record;
        ASSERT_EQ(handlerFor(c.item, source.holder)->exportItem(record), 0);
        ASSERT_EQ(handlerFor(c.item, target.holder)->importItem(record), 0);
        // Drops only newlines at the end, so any other difference between the two stored records
        // still fails the comparison.
        const auto trimmed = [](std::string text) {
            while (!text.empty() && text.back() == '\n')
                text.pop_back();
            return text;
        };
        // Compares the scrambled texts themselves. They can match only because both devices work
        // under the same credential key and equal input gives equal scrambled output.
        EXPECT_EQ(trimmed(target.emulator->record(c.record)), trimmed(source.emulator->record(c.record)));
        // In the XML a quote follows the '=' of an attribute, so two in a row could come only from
        // inside a value, as in Base64 padding.
        EXPECT_EQ(record.payload.find("=="), std::string::npos) << record.payload;

        // A held password that does not unscramble: -664 and no payload.
        ItemDevice& broken = connect(kCamera);
        // Replaces the whole record with one that has just the password attribute, so the failure
        // can come from nothing else.
        broken.emulator->setRecord(c.record, "<" + std::string(c.record) + " " + c.password + "=\"***\" />");
        ConfigItemRecord failed;
        EXPECT_EQ(handlerFor(c.item, broken.holder)->exportItem(failed), -664);
        // Without the credential key nothing can be scrambled: -663 and nothing written.
        broken.emulator->clearReceived();
        // The key is shared by the whole process, so it is taken away just for this import and put
        // back at once; the exports of the next case need it.
        clearCredentialKey();
        EXPECT_EQ(handlerFor(c.item, broken.holder)->importItem(record), -663);
        setCredentialKey(kTestKey);
        EXPECT_TRUE(broken.commands().empty());
    }
}

TEST_F(NetworkSystemItems, CmsRegistrationIsWrittenWithoutAChannel)
{
    ItemDevice& camera = connect(kCamera);
    ConfigItemRecord record;
    ASSERT_EQ(handlerFor(15, camera.holder)->exportItem(record), 0);
    ASSERT_EQ(handlerFor(15, camera.holder)->importItem(record), 0);
    // Picks the requests by command number, so the export and the import can run on the same
    // camera. The sizes are asserted before the first entries are used.
    const auto reads = camera.emulator->receivedFor(32012);
    const auto writes = camera.emulator->receivedFor(32014);
    ASSERT_EQ(reads.size(), 1u);
    ASSERT_EQ(writes.size(), 1u);
    // The read request names a channel and the write request must not. The search text has no
    // closing bracket, so it also finds an element with attributes.
    EXPECT_NE(reads[0].body.find("<ChannelId"), std::string::npos) << reads[0].body;
    EXPECT_EQ(writes[0].body.find("<ChannelId"), std::string::npos) << writes[0].body;
}

TEST_F(NetworkSystemItems, DeviceNameIsThePayloadItself)
{
    for (int type : {kCamera, kRecorder}) {
        SCOPED_TRACE(type);
        const std::string name = "Lobby <east> & \"door\"";
        // This local name hides the fixture's member of the same name, which connect() leaves
        // null. Helpers such as the fixture's own commands() use that member and must not be
        // called here.
        ItemDevice& device = connect(type, false, name);
        ConfigItemRecord record;
        ASSERT_EQ(handlerFor(11, device.holder)->exportItem(record), 0);
        EXPECT_EQ(record.kind, '2');
        EXPECT_EQ(record.itemId, 11);
        // The brackets, ampersand and quotes come back unescaped, because this payload is the bare
        // name and not XML.
        EXPECT_EQ(record.payload, name);
        EXPECT_EQ(device.commands(), std::vector<int32_t>{30502});

        // Any text is sent as it stands, the empty one and one that looks like XML included.
        for (const std::string& sent : {std::string(""), std::string("<x"), std::string("Gate 2")}) {
            device.emulator->clearReceived();
            EXPECT_EQ(handlerFor(11, device.holder)->importItem(itemRecord(11, sent)), 0) << sent;
            EXPECT_EQ(device.commands(), std::vector<int32_t>{30520});
            ASSERT_EQ(handlerFor(11, device.holder)->exportItem(record), 0);
            EXPECT_EQ(record.payload, sent);
        }
    }
    SafePointer<RemoteDeviceController> none(new RemoteDeviceController());
    ConfigItemRecord record;
    EXPECT_EQ(handlerFor(11, none)->exportItem(record), -503);
    EXPECT_EQ(handlerFor(11, none)->importItem(itemRecord(11, "x")), -503);
    // The number is tested before the controller: with both wrong the answer is -8 and not -503.
    EXPECT_EQ(handlerFor(11, none)->importItem(itemRecord(12, "x")), -8);
}

TEST_F(NetworkSystemItems, SystemLanguageCarriesOneNumber)
{
    ItemDevice& device = connect(kRecorder);
    // The device keeps the number as Id under LanguageId, while the payload carries it as
    // SystemLanguage, so the export has to translate between the two.
    device.emulator->setRecord("LanguageId", "<LanguageId Id=\"7\" />");
    ConfigItemRecord record;
    ASSERT_EQ(handlerFor(12, device.holder)->exportItem(record), 0);
    EXPECT_EQ(record.kind, '2');
    EXPECT_EQ(record.itemId, 12);
    EXPECT_EQ(record.payload, "<SystemLanguage SystemLanguage=\"7\" />\n");
    EXPECT_EQ(device.commands(), std::vector<int32_t>{30531});

    // The attribute must exist, but its text is read leniently: leading digits count, so "12abc"
    // gives 12, and text with no digits gives 0. The root's name does not matter, as the
    // "Language" row shows, whereas a missing attribute or a text that is not XML gives -231.
    const struct {
        const char* payload;
        int result;
        const char* sent; // the language the device holds afterwards; null: nothing sent
    } cases[] = {
        {"<SystemLanguage SystemLanguage=\"3\" />", 0, "3"},
        {"<Language SystemLanguage=\"-2\" />", 0, "-2"},
        {"<SystemLanguage SystemLanguage=\"12abc\" />", 0, "12"},
        {"<SystemLanguage SystemLanguage=\"letters\" />", 0, "0"},
        {"<SystemLanguage Language=\"3\" />", -231, nullptr},
        {"<SystemLanguage />", -231, nullptr},
        {"3", -231, nullptr},
    };
    for (const auto& c : cases) {
        // No row expects 9, so a value left by the row before, or an import that changed nothing,
        // cannot pass for a success.
        device.emulator->setRecord("LanguageId", "<LanguageId Id=\"9\" />");
        device.emulator->clearReceived();
        EXPECT_EQ(handlerFor(12, device.holder)->importItem(itemRecord(12, c.payload)), c.result) << c.payload;
        if (c.sent == nullptr) {
            EXPECT_TRUE(device.commands().empty()) << c.payload;
            continue;
        }
        EXPECT_EQ(device.commands(), std::vector<int32_t>{30533});
        // Reads the value back through an export, which shows that the device really stored it and
        // not just that a command was sent.
        ASSERT_EQ(handlerFor(12, device.holder)->exportItem(record), 0);
        EXPECT_EQ(record.payload, std::string("<SystemLanguage SystemLanguage=\"") + c.sent + "\" />\n");
    }
    EXPECT_EQ(handlerFor(12, device.holder)->importItem(itemRecord(11, "<SystemLanguage SystemLanguage=\"3\" />")), -8);
}

// Through the engine: the items' own handlers on a camera and a recorder, one log line each;
// the camera-only items and the image sensor are not sent to the recorder.
class NetworkSystemItemRuns : public engine_test::EngineFixture {};

TEST_F(NetworkSystemItemRuns, ExportLogsEachItem)
{
    standIn({});
    engine_test::Device& camera = addDevice("A1", "127.0.0.5", kCamera, "EMU-IPC-1");
    engine_test::Device& recorder = addDevice("R1", "127.0.0.6", kRecorder, "EMU-NVR-1");
    ConfigThread worker;
    prepare(worker, {2, 4, 11, 12, 13, 31});
    // The run as a whole still counts as finished although the recorder refuses three of the
    // items; such refusals show up only in that device's log.
    EXPECT_EQ(runWorker(worker, false, nullptr), ConfigThread::kExportFinished);
    EXPECT_EQ(logOf("A1", "Export"), "A1(127.0.0.5) Export Result:\r\n"
                                     "  FILE_OUTLINE : Export Success\r\n"
                                     "  PPPOE : Export Success\r\n"
                                     "  MTU : Export Success\r\n"
                                     "  DeviceName : Export Success\r\n"
                                     "  SystemLanguage : Export Success\r\n"
                                     "  DeviceSecurity : Export Success\r\n"
                                     "  Sensor : Export Success\r\n"
                                     "  FILE_END_FLAG : Export Success\r\n");
    // Refused items keep their place in the log, so both devices have eight lines: the outline,
    // the six items and the end flag.
    EXPECT_EQ(logOf("R1", "Export"), "R1(127.0.0.6) Export Result:\r\n"
                                     "  FILE_OUTLINE : Export Success\r\n"
                                     "  PPPOE : Export Success\r\n"
                                     "  MTU : Device Not Support!\r\n"
                                     "  DeviceName : Export Success\r\n"
                                     "  SystemLanguage : Export Success\r\n"
                                     "  DeviceSecurity : Device Not Support!\r\n"
                                     "  Sensor : Device Not Support!\r\n"
                                     "  FILE_END_FLAG : Export Success\r\n");
    // 32512 and 33506 are the read commands of MTU and DeviceSecurity in kSingleItems. Zero counts
    // show that the refusals in the log were decided before anything was sent.
    for (int32_t command : {32512, 33506, 19022, 19007})
        EXPECT_EQ(recorder.emulator->countOf(command), 0u) << command;
    EXPECT_EQ(camera.emulator->countOf(19022), 4u);
    const std::vector<ConfigItemRecord> records = recordsOf(TempDir::read(backupPath("R1")));
    // Refused items leave no record in the backup: the outline, PPPOE, DeviceName, SystemLanguage
    // and the end flag make five, which puts DeviceName at index 2.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[2].itemId, 11);
    EXPECT_EQ(records[2].payload, "name-R1");
}

} // namespace
