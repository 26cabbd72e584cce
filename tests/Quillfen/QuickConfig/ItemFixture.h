#pragma once
// The fixture of the item handler tests: emulated cameras and recorders on loopback, each
// holding the ready profile or its factory records, logged in as the engine does, with the
// controller holder the engine's login would build for the device's kind; and small helpers
// to read what a device received.

#include "communication/CredentialKey.h"
#include "Domain/DeviceBaseInfo.h"
#include "Domain/HardwareCapability.h"
#include "DomainXml/CoreDomainXml.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/DeviceProfiles.h"
#include "NewSDK/DeviceSessionManager.h"
#include "NewSDK/SDK_DeviceSessionCreator.h"
#include "Quillfen/Engine/ConfigItemRecord.h"
#include "Quillfen/QuickConfig/QuickConfigHandler.h"
#include "Quillfen/Engine/RemoteDeviceController.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace item_test {

constexpr const char* kTestKey = "test-credential-key-0123456789ABCDEF";
constexpr int kCamera = DeviceKind::kCamera;
constexpr int kRecorder = DeviceKind::kRecorder;

// The device under test: its kind, whether it holds the ready profile (distinct values
// everywhere) or its factory records, its name, its product model ("EMU-NVR-1" for a recorder,
// "EMU-IPC-1" for a camera when empty) and its identifier (the emulator's when empty).
struct DeviceProfile {
    int type = kCamera;
    bool ready = true;
    std::string name = "Emulated device";
    std::string productModel;
    std::string deviceId;
};

struct ItemDevice {
    std::unique_ptr<emu::DeviceEmulator> emulator;
    int handle = 0;
    SafePointer<RemoteDeviceController> holder;

    // The numbers of the commands received since the last clear, in order (session commands
    // left out).
    std::vector<int32_t> commands() const
    {
        std::vector<int32_t> out;
        for (const emu::ReceivedCommand& c : emulator->received()) {
            const int32_t id = c.head.getCommandId();
            if (id != emu::kLogin && id != emu::kLogout && id != emu::kKeepAlive)
                out.push_back(id);
        }
        return out;
    }
};

// Logs in to the device as "admin" and builds the controller holder for its kind as the
// engine's login does (RemoteDeviceController::connect: a camera also gets its image sensor
// controller); the session's handle goes to `handle`.
inline SafePointer<RemoteDeviceController> login(const emu::DeviceEmulator& device, int type, int& handle)
{
    DeviceInfoEx info;
    InetAddr address;
    address.setIP("127.0.0.1");
    address.setPORT(device.port());
    address.setIPProtoVer(1);
    info.setDeviceAddr(address);
    info.setUserID("admin");
    info.setPassword("admin");
    EXPECT_EQ(createDeviceSession(info, 3000, handle), 0);
    SafePointer<RemoteDeviceController> holder;
    EXPECT_EQ(RemoteDeviceController::connect(type, handle, holder), QuickConfigResult::kOk);
    return holder;
}

// The "Parameters" text that a sensor command carried.
inline std::string sensorArgument(const emu::ReceivedCommand& command)
{
    std::smatch m;
    static const std::regex attribute(" Parameters=(\"([^\"]*)\"|'([^']*)')");
    if (!std::regex_search(command.body, m, attribute))
        return "<none>";
    return m[2].matched ? m[2].str() : m[3].str();
}

} // namespace item_test

// One item under test: how to make its handler and the commands it reads and writes with.
struct ItemUnderTest {
    const char* name;
    uint16_t number;
    std::function<QuickConfigHandler*()> make;
    int32_t read;
    int32_t write;
    const char* root;
};

template <class Handler>
std::function<QuickConfigHandler*()> handlerMaker()
{
    return [] { return new Handler(); };
}

class ItemFixture : public ::testing::Test {
protected:
    static constexpr int kCamera = item_test::kCamera;
    static constexpr int kRecorder = item_test::kRecorder;

    void SetUp() override
    {
        setCredentialKey(item_test::kTestKey);
        DeviceSessionManager::instance().setHeartbeatThreadEnabled(false);
    }
    void TearDown() override
    {
        closeDevices();
        clearCredentialKey();
    }

    // Ends every session and stops every device.
    void closeDevices()
    {
        for (item_test::ItemDevice& d : devices) {
            if (d.handle != 0)
                destroyDeviceSession(d.handle);
            d.emulator->stop();
        }
        devices.clear();
        device = nullptr;
        handle = 0;
    }

    // A new logged-in device of the profile; the commands of the login are forgotten. Every
    // device stays up until the test ends.
    item_test::ItemDevice& connect(const item_test::DeviceProfile& profile)
    {
        emu::DeviceEmulatorConfig config;
        config.deviceType = profile.type;
        config.productModel = !profile.productModel.empty() ? profile.productModel
                              : profile.type == kRecorder   ? "EMU-NVR-1"
                                                            : "EMU-IPC-1";
        config.deviceName = profile.name;
        if (!profile.deviceId.empty())
            config.deviceId = profile.deviceId;
        item_test::ItemDevice d;
        d.emulator.reset(new emu::DeviceEmulator(config));
        EXPECT_TRUE(d.emulator->start());
        d.emulator->loadConfiguration(emu::factoryRecords(config),
                                      profile.ready ? emu::readyProfile(config) : emu::factoryRecords(config));
        d.holder = item_test::login(*d.emulator, profile.type, d.handle);
        d.emulator->clearReceived();
        devices.push_back(std::move(d));
        return devices.back();
    }
    item_test::ItemDevice& connect(int type, bool ready = true, const std::string& name = "Emulated device")
    {
        item_test::DeviceProfile profile;
        profile.type = type;
        profile.ready = ready;
        profile.name = name;
        return connect(profile);
    }

    // The controller holder of a new device of the profile, the devices before it closed;
    // `device` and `handle` then name it.
    SafePointer<RemoteDeviceController> login(const item_test::DeviceProfile& profile)
    {
        closeDevices();
        item_test::ItemDevice& d = connect(profile);
        device = d.emulator.get();
        handle = d.handle;
        return d.holder;
    }
    SafePointer<RemoteDeviceController> login(int type, bool ready = true)
    {
        item_test::DeviceProfile profile;
        profile.type = type;
        profile.ready = ready;
        return login(profile);
    }

    static SafePointer<RemoteDeviceController> noControllers()
    {
        return SafePointer<RemoteDeviceController>(new RemoteDeviceController());
    }

    static ConfigItemRecord itemRecord(uint16_t item, const std::string& payload)
    {
        ConfigItemRecord r;
        r.kind = ConfigItemRecord::kItem;
        r.itemId = item;
        r.payload = payload;
        return r;
    }

    // One handler of the item, used once as the engine does.
    static int exportFrom(const ItemUnderTest& item, const SafePointer<RemoteDeviceController>& holder,
                          ConfigItemRecord& record)
    {
        std::unique_ptr<QuickConfigHandler> handler(item.make());
        handler->setController(holder);
        return handler->exportItem(record);
    }
    static int importInto(const ItemUnderTest& item, const SafePointer<RemoteDeviceController>& holder,
                          const ConfigItemRecord& record)
    {
        std::unique_ptr<QuickConfigHandler> handler(item.make());
        handler->setController(holder);
        return handler->importItem(record);
    }

    // The item exported from a device of the type holding the ready profile (one read, a record
    // of kind '2' and the item's number, the payload under the item's root), imported into a
    // fresh device of the type (one write) and exported again from it: the same payload.
    // Gives the first payload.
    std::string checkRoundTrip(const ItemUnderTest& item, int type)
    {
        ConfigItemRecord exported;
        exported.kind = '1';
        exported.itemId = 99;
        EXPECT_EQ(exportFrom(item, login(type), exported), 0);
        EXPECT_EQ(commands(), std::vector<int32_t>{item.read});
        EXPECT_EQ(exported.kind, '2');
        EXPECT_EQ(exported.itemId, item.number);
        EXPECT_EQ(exported.payload.find(std::string("<") + item.root), 0u) << exported.payload;

        const SafePointer<RemoteDeviceController> fresh = login(type, false);
        ConfigItemRecord factory;
        EXPECT_EQ(exportFrom(item, fresh, factory), 0);
        EXPECT_NE(factory.payload, exported.payload);
        device->clearReceived();
        EXPECT_EQ(importInto(item, fresh, exported), 0);
        EXPECT_EQ(commands(), std::vector<int32_t>{item.write});
        ConfigItemRecord again;
        EXPECT_EQ(exportFrom(item, fresh, again), 0);
        EXPECT_EQ(again.payload, exported.payload);
        return exported.payload;
    }

    // The capability `device` reports: the profile's, with the three counts replaced.
    void setCapability(int32_t channels, int32_t rs485 = 0, int32_t rs232 = 0)
    {
        HardwareCapability capability;
        capability.setChannelNum(channels);
        capability.setRS485Num(rs485);
        capability.setRS232Num(rs232);
        SafePointer<DomainXmlNode> node(new DomainXmlNode("HardwareCapability"));
        ASSERT_TRUE(HardwareCapabilityXml().createDomainXmlNode(capability, node));
        std::string text;
        ASSERT_TRUE(DomainXmlNode::toXmlString(node, text));
        device->setRecord("HardwareCapability", text);
    }

    // The command numbers `device` received, in order.
    std::vector<int32_t> commands() const
    {
        std::vector<int32_t> numbers;
        for (const emu::ReceivedCommand& command : device->received())
            numbers.push_back(command.head.getCommandId());
        return numbers;
    }

    // The bodies of one command `device` received, in order.
    std::vector<std::string> bodiesOf(int32_t command) const
    {
        std::vector<std::string> bodies;
        for (const emu::ReceivedCommand& received : device->receivedFor(command))
            bodies.push_back(received.body);
        return bodies;
    }

    // The child elements of an XML text's root with this tag (all when null), each printed on
    // its own; none when the text does not parse.
    static std::vector<std::string> childElements(const std::string& text, const char* tag = nullptr)
    {
        std::vector<std::string> out;
        SafePointer<DomainXmlNode> root;
        if (!DomainXmlNode::fromXmlString(text, root))
            return out;
        root->visitChildNodeViews(tag, [&out](const SafePointer<DomainXmlNode>& child) {
            std::string printed;
            DomainXmlNode::toXmlString(child, printed);
            out.push_back(printed);
            return true;
        });
        return out;
    }

    // The entries of the list element of that tag in a command body, each printed on its own.
    static std::vector<std::string> listEntries(const std::string& body, const char* list)
    {
        const std::vector<std::string> lists = childElements(body, list);
        return lists.empty() ? std::vector<std::string>{} : childElements(lists.front());
    }

    static size_t countOf(const std::string& text, const std::string& what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
            ++n;
        return n;
    }

    std::deque<item_test::ItemDevice> devices; // a deque: earlier devices stay where they are
    // The device of the last login(), and its session.
    emu::DeviceEmulator* device = nullptr;
    int handle = 0;
};
