#pragma once
// A logged-in emulated camera or recorder holding the ready profile, the controller holder the
// engine's login would build for it, and small helpers to read what the device received.

#include "communication/CredentialKey.h"
#include "Domain/HardwareCapability.h"
#include "DomainXml/CoreDomainXml.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/DeviceProfiles.h"
#include "ItemLogin.h"
#include "NewSDK/DeviceSessionManager.h"
#include "NewSDK/SDK_DeviceSessionCreator.h"
#include "Quillfen/QuickConfig/QuickConfigHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class MediaItemFixture : public ::testing::Test {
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
        if (handle != 0)
            destroyDeviceSession(handle);
        if (device)
            device->stop();
        clearCredentialKey();
    }

    SafePointer<RemoteDeviceController> connect(int type)
    {
        emu::DeviceEmulatorConfig config;
        config.deviceType = type;
        config.productModel = type == kRecorder ? "EMU-NVR-1" : "EMU-IPC-1";
        device.reset(new emu::DeviceEmulator(config));
        EXPECT_TRUE(device->start());
        device->loadConfiguration(emu::factoryRecords(config), emu::readyProfile(config));
        SafePointer<RemoteDeviceController> holder = item_login::login(*device, type, false, handle);
        device->clearReceived();
        return holder;
    }

    // The capability the device reports: the profile's, with the three counts replaced.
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

    // The command numbers the device received, in order.
    std::vector<int32_t> commands() const
    {
        std::vector<int32_t> numbers;
        for (const emu::ReceivedCommand& command : device->received())
            numbers.push_back(command.head.getCommandId());
        return numbers;
    }

    // The bodies of one command, in order.
    std::vector<std::string> bodiesOf(int32_t command) const
    {
        std::vector<std::string> bodies;
        for (const emu::ReceivedCommand& received : device->receivedFor(command))
            bodies.push_back(received.body);
        return bodies;
    }

    static ConfigItemRecord itemRecord(uint16_t item, const std::string& payload)
    {
        ConfigItemRecord record;
        record.kind = '2';
        record.itemId = item;
        record.payload = payload;
        return record;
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

    std::unique_ptr<emu::DeviceEmulator> device;
    int handle = 0;
};
