#pragma once
// A fixture for the item handlers: an emulated camera or recorder on loopback holding a whole
// configuration, logged in, and the controller holder the engine's login would build for it.

#include "communication/CredentialKey.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/DeviceProfiles.h"
#include "ItemLogin.h"
#include "NewSDK/DeviceSessionManager.h"
#include "NewSDK/SDK_DeviceSessionCreator.h"
#include "Quillfen/Engine/ConfigItemRecord.h"
#include "Quillfen/QuickConfig/QuickConfigHandler.h"
#include "Quillfen/Engine/RemoteDeviceController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

class ItemDeviceFixture : public ::testing::Test {
protected:
    static constexpr int kCamera = 1;
    static constexpr int kRecorder = 5;

    void SetUp() override
    {
        setCredentialKey("test-credential-key-0123456789ABCDEF");
        DeviceSessionManager::instance().setHeartbeatThreadEnabled(false);
    }
    void TearDown() override
    {
        disconnect();
        clearCredentialKey();
    }

    // A device of the type holding the ready profile (distinct values everywhere) or its
    // factory records; the commands of the login are forgotten.
    SafePointer<RemoteDeviceController> connect(int type, bool ready = true)
    {
        disconnect();
        emu::DeviceEmulatorConfig config;
        config.deviceType = type;
        device.reset(new emu::DeviceEmulator(config));
        EXPECT_TRUE(device->start());
        device->loadConfiguration(emu::factoryRecords(config),
                                  ready ? emu::readyProfile(config) : emu::factoryRecords(config));
        SafePointer<RemoteDeviceController> holder = item_login::login(*device, type, true, handle);
        device->clearReceived();
        return holder;
    }

    void disconnect()
    {
        if (handle != 0)
            destroyDeviceSession(handle);
        handle = 0;
        if (device)
            device->stop();
    }

    static SafePointer<RemoteDeviceController> noControllers()
    {
        return SafePointer<RemoteDeviceController>(new RemoteDeviceController());
    }

    static ConfigItemRecord itemRecord(uint16_t item, const std::string& payload)
    {
        ConfigItemRecord r;
        r.kind = '2';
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
        EXPECT_EQ(exportFrom(item, connect(type), exported), 0);
        EXPECT_EQ(commands(), std::vector<int32_t>{item.read});
        EXPECT_EQ(exported.kind, '2');
        EXPECT_EQ(exported.itemId, item.number);
        EXPECT_EQ(exported.payload.find(std::string("<") + item.root), 0u) << exported.payload;

        const SafePointer<RemoteDeviceController> fresh = connect(type, false);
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

    // The command numbers the device received, in order.
    std::vector<int32_t> commands() const
    {
        std::vector<int32_t> numbers;
        for (const auto& c : device->received())
            numbers.push_back(c.head.commandId);
        return numbers;
    }

    std::unique_ptr<emu::DeviceEmulator> device;
    int handle = 0;
};
