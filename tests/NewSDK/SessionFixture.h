/*
 * Gives each test its own emulated device, running before the test body starts and stopped after
 * it. The port is read from the running device, so deviceInfo() and rawSession() are for use after
 * set-up. A test either passes deviceInfo() to a login or takes rawSession(), which opens a stream
 * transfer directly and skips the login. The credential key and the heartbeat switch are not
 * fixture members, so set-up puts both into a known state.
 */
#pragma once
// A logged-out emulated device on loopback and the helpers that open sessions to it.

#include "communication/CommandHeadParser.h"
#include "communication/CredentialKey.h"
#include "communication/Transfer.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/RawTcpClient.h"
#include "NewSDK/DeviceSessionManager.h"
#include "NewSDK/SDKSession.h"

#include <gtest/gtest.h>

namespace sdk_test {

constexpr const char* kTestKey = "test-credential-key-0123456789ABCDEF";

inline InetAddr loopbackAddr(uint16_t port)
{
    InetAddr a;
    a.setIP("127.0.0.1");
    a.setPORT(port);
    a.setIPProtoVer(1);
    return a;
}

class SessionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setCredentialKey(kTestKey);
        // Keeps background keep-alives from adding to the commands a test counts.
        DeviceSessionManager::instance().setHeartbeatThreadEnabled(false);
        ASSERT_TRUE(device.start());
    }
    void TearDown() override
    {
        device.stop();
        clearCredentialKey();
    }

    DeviceInfoEx deviceInfo(const std::string& user = "admin", const std::string& password = "admin")
    {
        DeviceInfoEx d;
        d.setDeviceAddr(loopbackAddr(device.port()));
        d.setUserID(user);
        d.setPassword(password);
        return d;
    }

    // A connected session that has not logged in (session number 0).
    SafePointer<SDKSession> rawSession(int timeoutMs = 2000)
    {
        registerTransferFactories();
        SafePointer<ITransfer> transfer;
        // EXPECT_EQ, because the ASSERT macros work only in functions that return void.
        EXPECT_EQ(openTransfer(deviceInfo(), TransferFactoryMap::kStream, transfer, 3000), 0);
        transfer->setHeadParser(SafePointer<ICommandHeadParser>(createCommandHeadParser(1)));
        SafePointer<SDKSession> session(new SDKSession());
        session->setDevice(deviceInfo());
        session->setTransfer(transfer);
        session->setTimeout(timeoutMs);
        return session;
    }

    emu::DeviceEmulator device;
};

} // namespace sdk_test
