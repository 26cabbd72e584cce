#pragma once
// Emulated devices on loopback for the item handlers: a logged-in camera or recorder holding
// the factory or the ready profile, with the controller holder the engine's login would build.

#include "communication/CredentialKey.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/DeviceProfiles.h"
#include "ItemLogin.h"
#include "NewSDK/DeviceSessionManager.h"
#include "NewSDK/SDK_DeviceSessionCreator.h"
#include "Quillfen/QuickConfig/QuickConfigHandler.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace settings_item_test {

constexpr const char* kTestKey = "test-credential-key-0123456789ABCDEF";
constexpr int kCamera = 1;
constexpr int kRecorder = 5;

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

// The "Parameters" text that a sensor command carried.
inline std::string sensorArgument(const emu::ReceivedCommand& command)
{
    std::smatch m;
    static const std::regex attribute(" Parameters=(\"([^\"]*)\"|'([^']*)')");
    if (!std::regex_search(command.body, m, attribute))
        return "<none>";
    return m[2].matched ? m[2].str() : m[3].str();
}

class SettingsItemFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setCredentialKey(kTestKey);
        DeviceSessionManager::instance().setHeartbeatThreadEnabled(false);
    }
    void TearDown() override
    {
        for (ItemDevice& d : devices) {
            if (d.handle != 0)
                destroyDeviceSession(d.handle);
            d.emulator->stop();
        }
        devices.clear();
        clearCredentialKey();
    }

    // A logged-in device of the type holding its ready profile (or its factory records).
    ItemDevice& connect(int type, bool ready = true, const std::string& name = "Emulated device")
    {
        emu::DeviceEmulatorConfig config;
        config.deviceType = type;
        config.productModel = type == kRecorder ? "EMU-NVR-1" : "EMU-IPC-1";
        config.deviceName = name;
        ItemDevice d;
        d.emulator.reset(new emu::DeviceEmulator(config));
        EXPECT_TRUE(d.emulator->start());
        d.emulator->loadConfiguration(emu::factoryRecords(config),
                                      ready ? emu::readyProfile(config) : emu::factoryRecords(config));
        d.holder = item_login::login(*d.emulator, type, true, d.handle);
        d.emulator->clearReceived();
        devices.push_back(std::move(d));
        return devices.back();
    }

    static ConfigItemRecord itemRecord(uint16_t item, const std::string& payload)
    {
        ConfigItemRecord r;
        r.kind = ConfigItemRecord::kItem;
        r.itemId = item;
        r.payload = payload;
        return r;
    }

    std::deque<ItemDevice> devices; // a deque: earlier devices stay where they are
};

} // namespace settings_item_test
