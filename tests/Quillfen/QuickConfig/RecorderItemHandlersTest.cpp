// The recorder's own items against emulated devices: the timed restart, the channel access list
// and the shared live-view layouts, exported and imported on a recorder and refused on a camera.

#include "Quillfen/QuickConfig/RecorderItemHandlers.h"

#include "Quillfen/QuickConfig/ItemFixture.h"

namespace {

const ItemUnderTest kItems[] = {
    {"NVRTimeReboot", 32, handlerMaker<QuickConfigNVRTimeRebootHandler>(), 43613, 43611, "NVRTimeRebootParam"},
    {"ChannelAccess", 34, handlerMaker<QuickConfigChannelHandler>(), 41257, 41255, "ChannelAccessParam"},
    {"ShareLiveVideoLayout", 35, handlerMaker<QuickConfigShareLiveVideoLayoutHandler>(), 43010, 43012,
     "LiveVideoLayoutParam"},
};

using RecorderItems = ItemFixture;

// Each item: one read on export under its root, one write on import into a fresh recorder,
// and the same payload exported again from it.
TEST_F(RecorderItems, ExportImportRoundTrip)
{
    for (const ItemUnderTest& item : kItems) {
        SCOPED_TRACE(item.name);
        checkRoundTrip(item, kRecorder);
    }
}

// On a camera every item is "not supported" without a command, once the payload has read; on a
// holder without controllers -503; another item number -8 and a bad payload -231 anywhere.
TEST_F(RecorderItems, Refusals)
{
    const SafePointer<RemoteDeviceController> none = noControllers();
    const SafePointer<RemoteDeviceController> noHolder;
    for (const ItemUnderTest& item : kItems) {
        SCOPED_TRACE(item.name);
        ConfigItemRecord exported;
        ASSERT_EQ(exportFrom(item, login(kRecorder), exported), 0);
        const ConfigItemRecord good = exported;

        const SafePointer<RemoteDeviceController> camera = login(kCamera);
        const struct {
            const char* what;
            ConfigItemRecord record;
            const SafePointer<RemoteDeviceController>& holder;
            int result;
        } cases[] = {
            {"camera", good, camera, -506},
            {"no controller", good, none, -503},
            {"another item number", itemRecord(item.number + 1, good.payload), camera, -8},
            {"not XML on a camera", itemRecord(item.number, "not xml"), camera, -231},
            {"no element, no controller", itemRecord(item.number, ""), none, -231},
            {"no holder", good, noHolder, -503},
            {"bad payload, no holder", itemRecord(item.number, "<x"), noHolder, -231},
        };
        for (const auto& c : cases)
            EXPECT_EQ(importInto(item, c.holder, c.record), c.result) << c.what;
        EXPECT_EQ(exportFrom(item, camera, exported), -506);
        EXPECT_EQ(exportFrom(item, none, exported), -503);
        EXPECT_EQ(exportFrom(item, noHolder, exported), -503);
        EXPECT_TRUE(device->received().empty());
    }

    // A failed read comes back unchanged.
    const SafePointer<RemoteDeviceController> recorder = login(kRecorder);
    for (const ItemUnderTest& item : kItems) {
        device->injectFault(emu::Fault{emu::FaultKind::MissingResult, item.read});
        ConfigItemRecord exported;
        EXPECT_EQ(exportFrom(item, recorder, exported), -501) << item.name;
    }
}

TEST_F(RecorderItems, TimeRebootPayload)
{
    const SafePointer<RemoteDeviceController> recorder = login(kRecorder);
    device->setRecord("NVRTimeRebootParam",
                      "<NVRTimeRebootParam EnableTimeReboot=\"true\"><WeekList>"
                      "<RebootWeekTime Week=\"2\"><TimeList><Time Time=\"3600\" /><Time Time=\"7200\" /></TimeList>"
                      "</RebootWeekTime></WeekList></NVRTimeRebootParam>");
    ConfigItemRecord exported;
    ASSERT_EQ(exportFrom(kItems[0], recorder, exported), 0);
    EXPECT_EQ(exported.payload, "<NVRTimeRebootParam EnableTimeReboot=\"true\">\n"
                                "\t<WeekList>\n"
                                "\t\t<RebootWeekTime Week=\"2\">\n"
                                "\t\t\t<TimeList>\n"
                                "\t\t\t\t<Time Time=\"3600\" />\n"
                                "\t\t\t\t<Time Time=\"7200\" />\n"
                                "\t\t\t</TimeList>\n"
                                "\t\t</RebootWeekTime>\n"
                                "\t</WeekList>\n"
                                "</NVRTimeRebootParam>\n");
    // The read carries no selector record.
    EXPECT_EQ(device->receivedFor(43613).at(0).body.find("ChannelId"), std::string::npos);

    // A payload without a week list switches the timed restart off and empties the list.
    device->clearReceived();
    ASSERT_EQ(importInto(kItems[0], recorder, itemRecord(32, "<Other EnableTimeReboot=\"false\" />")), 0);
    ASSERT_EQ(exportFrom(kItems[0], recorder, exported), 0);
    EXPECT_EQ(exported.payload,
              "<NVRTimeRebootParam EnableTimeReboot=\"false\">\n\t<WeekList />\n</NVRTimeRebootParam>\n");
}

// Eight channels in the recorder's order under one root; the import sends them all with one
// command for the whole device.
TEST_F(RecorderItems, ChannelAccessOfEightChannels)
{
    const SafePointer<RemoteDeviceController> recorder = login(kRecorder);
    std::string held = "<ChannelAccessParamList>";
    std::string golden = "<ChannelAccessParam>\n";
    for (int n : {8, 1, 7, 2, 6, 3, 5, 4}) {
        const std::string id = std::to_string(n);
        const std::string attributes =
            "ChannelId=\"" + id + "\" LocalChannelName=\"Ch " + id + "\" HostIp=\"10.0.0." + id + "\" Port=\"6003" +
            id + "\" RemoteChannelId=\"" + id + "\" Protocol=\"1\" UserId=\"admin\" Passwd=\"pw" + id +
            "\" DeviceId=\"D" + id + "\" DeviceType=\"1\" MACAddress=\"00:11:22:33:44:0" + id + "\"";
        held += "<ChannelAccessParam " + attributes + " />";
        golden += "\t<ChannelAccessParam " + attributes + " />\n";
    }
    device->setRecord("ChannelAccessParam", held + "</ChannelAccessParamList>");
    golden += "</ChannelAccessParam>\n";

    ConfigItemRecord exported;
    ASSERT_EQ(exportFrom(kItems[1], recorder, exported), 0);
    EXPECT_EQ(exported.payload, golden);
    EXPECT_NE(device->receivedFor(41257).at(0).body.find("<ChannelId Id=\"-1\""), std::string::npos);

    device->clearReceived();
    ASSERT_EQ(importInto(kItems[1], recorder, exported), 0);
    ASSERT_EQ(commands(), std::vector<int32_t>{41255});
    const std::string written = device->receivedFor(41255).at(0).body;
    EXPECT_NE(written.find("<ChannelId Id=\"-1\""), std::string::npos) << written;
    size_t last = 0;
    for (int n : {8, 1, 7, 2, 6, 3, 5, 4}) {
        const size_t at = written.find("LocalChannelName=\"Ch " + std::to_string(n) + "\"");
        ASSERT_NE(at, std::string::npos) << n;
        EXPECT_GT(at, last);
        last = at;
    }
}

TEST_F(RecorderItems, EmptyLayoutListIsWritten)
{
    const SafePointer<RemoteDeviceController> recorder = login(kRecorder);
    ASSERT_EQ(importInto(kItems[2], recorder, itemRecord(35, "<LiveVideoLayoutParam />")), 0);
    EXPECT_EQ(commands(), std::vector<int32_t>{43012});
    ConfigItemRecord exported;
    ASSERT_EQ(exportFrom(kItems[2], recorder, exported), 0);
    EXPECT_EQ(exported.payload, "<LiveVideoLayoutParam />\n");
}

} // namespace
