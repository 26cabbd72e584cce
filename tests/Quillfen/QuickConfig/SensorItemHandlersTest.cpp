// The image sensor item against emulated cameras on loopback: the scheme commands of an export
// and an import in their order, the payload, the current scheme put back, and the refusals.

#include "Quillfen/Engine/ConfigItemTable.h"
#include "Quillfen/QuickConfig/ItemFixture.h"
#include "Quillfen/QuickConfig/SensorItemHandlers.h"

namespace {

using namespace item_test;

using Sent = std::vector<std::pair<int32_t, std::string>>;

// The commands received with the "Parameters" text of those that carry an argument.
Sent sent(const ItemDevice& device)
{
    Sent out;
    for (const emu::ReceivedCommand& c : device.emulator->received()) {
        const int32_t id = c.head.getCommandId();
        if (id == emu::kLogin || id == emu::kLogout || id == emu::kKeepAlive)
            continue;
        const bool argument = id == 19022 || id == 19025 || id == 19009;
        out.emplace_back(id, argument ? sensorArgument(c) : std::string());
    }
    return out;
}

std::string payloadOf(const std::vector<std::string>& schemes)
{
    return "<SensorParam SensorParam=\"SensorParam\" SensorScheme1=\"" + schemes[0] + "\" SensorScheme2=\"" +
           schemes[1] + "\" SensorScheme3=\"" + schemes[2] + "\" SensorScheme4=\"" + schemes[3] + "\" />\n";
}

// The scheme texts of a payload, read back by the item's mapper.
std::vector<std::string> schemesOf(const std::string& payload)
{
    SafePointer<DomainXmlNode> element(new DomainXmlNode("SensorParam"));
    std::vector<std::string> schemes;
    EXPECT_TRUE(DomainXmlNode::fromXmlString(payload, element)) << payload;
    EXPECT_TRUE(SensorParamXml().parseDomainXmlNode(element, schemes)) << payload;
    return schemes;
}

void holdSchemes(ItemDevice& device, const std::vector<std::string>& texts, int current)
{
    for (int i = 0; i < 4; ++i)
        device.emulator->setRecord(emu::sensorSchemeItem(i), emu::sensorElement(texts[i]));
    device.emulator->setRecord(emu::kSensorCurrentScheme, emu::sensorElement(std::to_string(current)));
}

std::string heldScheme(const ItemDevice& device, int scheme)
{
    return device.emulator->record(emu::sensorSchemeItem(scheme));
}

class SensorItem : public ItemFixture {
protected:
    std::unique_ptr<QuickConfigHandler> handler(const SafePointer<RemoteDeviceController>& holder)
    {
        std::unique_ptr<QuickConfigHandler> h(createQuickConfigHandler(31));
        EXPECT_NE(dynamic_cast<QuickConfigSensorHandler*>(h.get()), nullptr);
        h->setController(holder);
        return h;
    }
};

TEST_F(SensorItem, ExportSelectsAndReadsEachScheme)
{
    ItemDevice& camera = connect(kCamera);
    holdSchemes(camera, {"a=1", "b=2", "c=3", "d=4"}, 2);
    ConfigItemRecord record;
    ASSERT_EQ(handler(camera.holder)->exportItem(record), 0);
    EXPECT_EQ(record.kind, '2');
    EXPECT_EQ(record.itemId, 31);
    EXPECT_EQ(record.payload, payloadOf({"a=1", "b=2", "c=3", "d=4"}));
    EXPECT_EQ(sent(camera), (Sent{{19022, "0"}, {19007, ""}, {19022, "1"}, {19007, ""},
                                  {19022, "2"}, {19007, ""}, {19022, "3"}, {19007, ""}}));
    // The current scheme is left as it was.
    EXPECT_EQ(camera.emulator->record(emu::kSensorCurrentScheme), emu::sensorElement("2"));
}

TEST_F(SensorItem, ImportWritesEverySchemeAndPutsTheCurrentOneBack)
{
    const std::vector<std::string> texts = {"q=\"1\"", "a&b", "<tag>", ""};
    for (int current : {0, 2, 3}) {
        SCOPED_TRACE(current);
        ItemDevice& camera = connect(kCamera, false);
        holdSchemes(camera, {"old0", "old1", "old2", "old3"}, current);
        ASSERT_EQ(handler(camera.holder)->importItem(itemRecord(31, payloadOf({"q=&quot;1&quot;", "a&amp;b",
                                                                                "&lt;tag&gt;", ""}))),
                  0);
        Sent expected{{19023, ""}};
        if (current != 0)
            expected.emplace_back(19025, "0");
        for (int i = 0; i < 4; ++i) {
            expected.emplace_back(19022, std::to_string(i));
            expected.emplace_back(19009, i == 0 ? "q=&quot;1&quot;" : i == 1 ? "a&amp;b" : i == 2 ? "&lt;tag&gt;" : "");
        }
        expected.emplace_back(19025, std::to_string(current));
        EXPECT_EQ(sent(camera), expected);
        EXPECT_EQ(camera.emulator->record(emu::kSensorCurrentScheme), emu::sensorElement(std::to_string(current)));
        // The texts with markup characters come back from the device and the payload unchanged.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(heldScheme(camera, i), emu::sensorElement(texts[i])) << i;
        ConfigItemRecord again;
        ASSERT_EQ(handler(camera.holder)->exportItem(again), 0);
        EXPECT_EQ(schemesOf(again.payload), texts);
    }
}

TEST_F(SensorItem, TheReadyCameraTravelsToAFreshOne)
{
    ItemDevice& source = connect(kCamera);
    ItemDevice& target = connect(kCamera, false);
    ConfigItemRecord record;
    ASSERT_EQ(handler(source.holder)->exportItem(record), 0);
    ASSERT_EQ(handler(target.holder)->importItem(record), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(heldScheme(target, i), heldScheme(source, i)) << i;
}

TEST_F(SensorItem, PayloadsThatAreRefused)
{
    ItemDevice& camera = connect(kCamera);
    const struct {
        const char* payload;
        int result;
    } cases[] = {
        {"<SensorParam SensorScheme1=\"a\" SensorScheme2=\"b\" SensorScheme3=\"c\" SensorScheme4=\"d\" />", -231},
        {"<SensorParam SensorParam=\"SensorParam\" SensorScheme1=\"a\" SensorScheme2=\"b\" SensorScheme4=\"d\" />", -231},
        {"<SensorParam SensorParam=\"SensorParam\" />", -231},
        {"not XML", -231},
        {"", -231},
        // The mark's value is not looked at, nor the root's name.
        {"<Other SensorParam=\"\" SensorScheme1=\"a\" SensorScheme2=\"b\" SensorScheme3=\"c\" SensorScheme4=\"d\" />", 0},
        {"<SensorParam SensorParam=\"x\" SensorScheme1=\"\" SensorScheme2=\"\" SensorScheme3=\"\" SensorScheme4=\"\" />", 0},
    };
    for (const auto& c : cases) {
        camera.emulator->clearReceived();
        EXPECT_EQ(handler(camera.holder)->importItem(itemRecord(31, c.payload)), c.result) << c.payload;
        if (c.result != 0) {
            EXPECT_TRUE(camera.commands().empty()) << c.payload;
        }
    }
    camera.emulator->clearReceived();
    EXPECT_EQ(handler(camera.holder)->importItem(itemRecord(30, payloadOf({"a", "b", "c", "d"}))), -8);
    EXPECT_TRUE(camera.commands().empty());
}

TEST_F(SensorItem, DevicesWithoutASensor)
{
    const std::string payload = payloadOf({"a", "b", "c", "d"});
    // A recorder: -506, nothing sent (the engine logs "Device Not Support!").
    ItemDevice& recorder = connect(kRecorder);
    ConfigItemRecord record;
    EXPECT_EQ(handler(recorder.holder)->exportItem(record), -506);
    EXPECT_EQ(handler(recorder.holder)->importItem(itemRecord(31, payload)), -506);
    EXPECT_TRUE(recorder.commands().empty());
    // A camera whose sensor controller is missing answers -503 and uses no empty controller;
    // so does a handler without any holder.
    ItemDevice& camera = connect(kCamera);
    SafePointer<RemoteDeviceController> cameraOnly(new RemoteDeviceController());
    cameraOnly->ipcController = camera.holder->ipcController;
    EXPECT_EQ(handler(cameraOnly)->exportItem(record), -503);
    EXPECT_EQ(handler(cameraOnly)->importItem(itemRecord(31, payload)), -503);
    EXPECT_TRUE(camera.commands().empty());
    std::unique_ptr<QuickConfigHandler> unset(createQuickConfigHandler(31));
    EXPECT_EQ(unset->exportItem(record), -503);
    EXPECT_EQ(unset->importItem(itemRecord(31, payload)), -503);
    // A bad payload is refused first, whatever the device.
    EXPECT_EQ(handler(recorder.holder)->importItem(itemRecord(31, "<SensorParam />")), -231);
}

TEST_F(SensorItem, FailuresStopTheRun)
{
    ItemDevice& camera = connect(kCamera);
    emu::ScriptedReply refused;
    refused.resultCode = -40;

    // A read during export: its code, no record.
    camera.emulator->setReply(19007, refused);
    ConfigItemRecord record;
    EXPECT_EQ(handler(camera.holder)->exportItem(record), -40);
    EXPECT_EQ(sent(camera), (Sent{{19022, "0"}, {19007, ""}}));
    camera.emulator->clearReply(19007);

    // The current scheme cannot be read: nothing is written.
    camera.emulator->clearReceived();
    camera.emulator->setReply(19023, refused);
    EXPECT_EQ(handler(camera.holder)->importItem(itemRecord(31, payloadOf({"a", "b", "c", "d"}))), -40);
    EXPECT_EQ(sent(camera), (Sent{{19023, ""}}));
    camera.emulator->clearReply(19023);

    // A write fails after the current scheme became 0: the run stops there and the current
    // scheme stays 0.
    holdSchemes(camera, {"old0", "old1", "old2", "old3"}, 3);
    camera.emulator->clearReceived();
    camera.emulator->setReply(19009, refused);
    EXPECT_EQ(handler(camera.holder)->importItem(itemRecord(31, payloadOf({"a", "b", "c", "d"}))), -40);
    EXPECT_EQ(sent(camera), (Sent{{19023, ""}, {19025, "0"}, {19022, "0"}, {19009, "a"}}));
    EXPECT_EQ(camera.emulator->record(emu::kSensorCurrentScheme), emu::sensorElement("0"));
}

} // namespace
