// The storage, recording and alarm items against emulated devices: the commands each sends,
// the payload of an export and its import into a fresh device, and the refusals.

#include "Quillfen/QuickConfig/AlarmStorageItemHandlers.h"

#include "Quillfen/QuickConfig/ItemFixture.h"

namespace {

// The items, and whether a recorder refuses them and whether they carry a list.
struct Item : ItemUnderTest {
    bool cameraOnly;
    bool list;
};

const Item kItems[] = {
    {{"Disk", 16, handlerMaker<QuickConfigDiskHandler>(), 31048, 31047, "Disk"},
     false,
     true},
    {{"RecordPolicy", 17, handlerMaker<QuickConfigRecordPolicyHandler>(), 31002, 31001, "RecordPolicy"},
     false,
     true},
    {{"IOAlarmEvent", 18, handlerMaker<QuickConfigIOAlarmEventHandler>(), 31502, 31501, "IOAlarmEvent"},
     false,
     true},
    {{"DiskAlarmEvent", 19, handlerMaker<QuickConfigDiskAlarmEventHandler>(), 31517, 31516, "DiskAlarmEvent"},
     false,
     true},
    {{"NetworkAlarmEvent", 20, handlerMaker<QuickConfigNetworkAlarmEventHandler>(), 31520, 31519, "NetworkAlarmEvent"},
     true,
     true},
    {{"SMTPAction", 21, handlerMaker<QuickConfigSMTPActionHandler>(), 31543, 31542, "SMTPAction"},
     false,
     false},
    {{"IOAlarmOutAction", 22, handlerMaker<QuickConfigIOAlarmOutActionHandler>(), 31540, 31539, "IOAlarmOutAction"},
     false,
     true},
    {{"MotionDetectEvent", 29, handlerMaker<QuickConfigMotionDetectEventHandler>(), 31505, 31504, "MotionDetectEvent"},
     true,
     true},
};

// How many child elements the payload's root holds.
size_t childCount(const std::string& payload)
{
    size_t count = 0;
    for (size_t at = payload.find("\n\t<"); at != std::string::npos; at = payload.find("\n\t<", at + 1))
        count += payload.compare(at + 3, 1, "/") != 0 ? 1 : 0;
    return count;
}

using AlarmStorageItems = ItemFixture;

// Every item of each kind of device: one read on export, the payload under the item's root,
// one write on import into a fresh device, and the same payload exported again from it.
TEST_F(AlarmStorageItems, ExportImportRoundTrip)
{
    for (int type : {kCamera, kRecorder}) {
        for (const Item& item : kItems) {
            SCOPED_TRACE(std::string(item.name) + (type == kRecorder ? " on a recorder" : " on a camera"));
            if (type == kRecorder && item.cameraOnly)
                continue;
            const std::string payload = checkRoundTrip(item, type);
            if (item.list) { // the ready profile holds two records in every list
                EXPECT_EQ(childCount(payload), 2u) << payload;
            }
        }
    }
}

TEST_F(AlarmStorageItems, Refusals)
{
    const SafePointer<RemoteDeviceController> none = noControllers();
    const SafePointer<RemoteDeviceController> noHolder;
    for (const Item& item : kItems) {
        SCOPED_TRACE(item.name);
        const SafePointer<RemoteDeviceController> recorder = login(kRecorder);
        ConfigItemRecord exported;
        ASSERT_EQ(exportFrom(item, recorder, exported), item.cameraOnly ? -506 : 0);
        if (item.cameraOnly) {
            // Refused before any command; the payload is read before the controller is chosen.
            EXPECT_TRUE(device->received().empty());
            const std::string payload = std::string("<") + item.name + " />";
            EXPECT_EQ(importInto(item, recorder, itemRecord(item.number, payload)), -506);
            EXPECT_EQ(importInto(item, recorder, itemRecord(item.number, "not xml")), -231);
            EXPECT_TRUE(device->received().empty());
            EXPECT_EQ(exportFrom(item, none, exported), -503);
            continue;
        }
        device->clearReceived();
        const struct {
            const char* what;
            ConfigItemRecord record;
            const SafePointer<RemoteDeviceController>& holder;
            int result;
        } cases[] = {
            {"another item number", itemRecord(item.number + 1, exported.payload), recorder, -8},
            {"not XML", itemRecord(item.number, "Disk"), recorder, -231},
            {"no element", itemRecord(item.number, ""), recorder, -231},
            {"unterminated", itemRecord(item.number, "<" + std::string(item.name)), recorder, -231},
            {"bad payload, no controller", itemRecord(item.number, "<x"), none, -231},
            {"no controller", exported, none, -503},
            {"no holder", exported, noHolder, -503},
            {"bad payload, no holder", itemRecord(item.number, "<x"), noHolder, -231},
        };
        for (const auto& c : cases)
            EXPECT_EQ(importInto(item, c.holder, c.record), c.result) << c.what;
        EXPECT_TRUE(device->received().empty());
        EXPECT_EQ(exportFrom(item, none, exported), -503);
        EXPECT_EQ(exportFrom(item, noHolder, exported), -503);

        // A failed read comes back unchanged.
        device->injectFault(emu::Fault{emu::FaultKind::MissingResult, item.read});
        EXPECT_EQ(exportFrom(item, recorder, exported), -501);
    }
}

// Three disks in the device's order, each with every attribute of its mapper; the import sends
// them in the payload's order, and a root without children writes an empty list.
TEST_F(AlarmStorageItems, DiskPayloadAndOrder)
{
    const Item& disk = kItems[0];
    const SafePointer<RemoteDeviceController> recorder = login(kRecorder);
    device->setRecord("DiskParam", "<DiskParamList>"
                                   "<DiskParam EnableFlag=\"true\" DiskId=\"3\" DiskType=\"1\" RecordSpaceRate=\"80\" "
                                   "SnapshotSpaceRate=\"20\" Attribute=\"2\" GoupId=\"4\" FileSystemFormat=\"1\" "
                                   "UseableSpace=\"1000\" AlarmThreshold=\"10\" DiskName=\"sata-3\" />"
                                   "<DiskParam DiskId=\"1\" />"
                                   "<DiskParam DiskId=\"2\" DiskName=\"a &amp; b\" />"
                                   "</DiskParamList>");
    ConfigItemRecord exported;
    ASSERT_EQ(exportFrom(disk, recorder, exported), 0);
    const std::string defaults = "SnapshotSpaceRate=\"0\" Attribute=\"0\" GoupId=\"0\" FileSystemFormat=\"0\" "
                                 "UseableSpace=\"0\" AlarmThreshold=\"0\" ";
    EXPECT_EQ(exported.payload,
              "<Disk>\n"
              "\t<DiskParam EnableFlag=\"true\" DiskId=\"3\" DiskType=\"1\" RecordSpaceRate=\"80\" "
              "SnapshotSpaceRate=\"20\" Attribute=\"2\" GoupId=\"4\" FileSystemFormat=\"1\" UseableSpace=\"1000\" "
              "AlarmThreshold=\"10\" DiskName=\"sata-3\" />\n"
              "\t<DiskParam EnableFlag=\"false\" DiskId=\"1\" DiskType=\"0\" RecordSpaceRate=\"0\" " +
                  defaults + "DiskName=\"\" />\n"
              "\t<DiskParam EnableFlag=\"false\" DiskId=\"2\" DiskType=\"0\" RecordSpaceRate=\"0\" " +
                  defaults + "DiskName=\"a &amp; b\" />\n"
              "</Disk>\n");
    // The read asks for every disk of the whole device.
    const std::string readBody = device->receivedFor(31048).at(0).body;
    EXPECT_NE(readBody.find("<ChannelId Id=\"-1\""), std::string::npos) << readBody;
    EXPECT_NE(readBody.find("<DiskId Id=\"-1\""), std::string::npos) << readBody;

    // Children of any name are read, in document order.
    device->clearReceived();
    ASSERT_EQ(importInto(disk, recorder,
                         itemRecord(16, "<Anything><DiskParam DiskId=\"2\" /><Other DiskId=\"9\" />"
                                        "<DiskParam DiskId=\"5\" /></Anything>")),
              0);
    const std::string written = device->receivedFor(31047).at(0).body;
    const size_t two = written.find("DiskId=\"2\""), nine = written.find("DiskId=\"9\""),
                 five = written.find("DiskId=\"5\"");
    ASSERT_NE(five, std::string::npos) << written;
    EXPECT_LT(two, nine);
    EXPECT_LT(nine, five);

    device->clearReceived();
    ASSERT_EQ(importInto(disk, recorder, itemRecord(16, "<Disk />")), 0);
    EXPECT_EQ(device->countOf(31047), 1u);
    ASSERT_EQ(exportFrom(disk, recorder, exported), 0);
    EXPECT_EQ(exported.payload, "<Disk />\n");
}

// The selector records of the reads and writes that differ from the rest.
TEST_F(AlarmStorageItems, SelectorsSent)
{
    const SafePointer<RemoteDeviceController> camera = login(kCamera);
    ConfigItemRecord exported;
    ASSERT_EQ(exportFrom(kItems[1], camera, exported), 0);
    const std::string policyRead = device->receivedFor(31002).at(0).body;
    EXPECT_NE(policyRead.find("RecordMode=\"1\""), std::string::npos) << policyRead;

    const Item& motion = kItems[7];
    ASSERT_EQ(exportFrom(motion, camera, exported), 0);
    EXPECT_NE(device->receivedFor(31505).at(0).body.find("<ChannelId Id=\"-1\""), std::string::npos);
    ASSERT_EQ(importInto(motion, camera, exported), 0);
    const std::string motionWrite = device->receivedFor(31504).at(0).body;
    EXPECT_EQ(motionWrite.find("ChannelId"), std::string::npos) << motionWrite;
    EXPECT_NE(motionWrite.find("MotionDetectEventList"), std::string::npos) << motionWrite;

    // The alarm-output actions travel as "IOAlarmOutActionParam" children.
    ASSERT_EQ(exportFrom(kItems[6], camera, exported), 0);
    EXPECT_EQ(exported.payload.find("<IOAlarmOutAction>\n\t<IOAlarmOutActionParam "), 0u) << exported.payload;
}

} // namespace
