/*
 * Drives the emulator from outside over loopback TCP and checks both what it answers and what it
 * recorded. The fixture starts a device and connects one raw client; a test then sends a built
 * message, reads the reply and compares head fields and body text. Faults and scripted replies are
 * set on the device before the command they are meant for is sent. Body checks are plain text
 * searches, so they depend on the exact spelling of the attributes.
 */
#include "emulator/DeviceEmulator.h"
#include "emulator/RawTcpClient.h"

#include "communication/CredentialKey.h"
#include "communication/CredentialScrambler.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace emu;

class EmulatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The key comes first: loginBody scrambles with it and the device unscrambles with it, so
        // both must see the same one.
        setCredentialKey("test-credential-key-0123456789ABCDEF");
        ASSERT_TRUE(device.start());
        ASSERT_TRUE(client.connect(device.address(), device.port()));
    }
    void TearDown() override { clearCredentialKey(); }

    std::string loginBody(const std::string& user, const std::string& password)
    {
        std::string u, p;
        // EXPECT, because gtest's ASSERT macros can't be used in a function that returns a value.
        EXPECT_TRUE(encryptString(user, u));
        EXPECT_TRUE(encryptString(password, p));
        return xmlBody("\t<UserParam UserName=\"" + u + "\" Password=\"" + p + "\" Desc=\"\" />\n");
    }

    DeviceEmulator device;
    RawTcpClient client;
};

TEST(Emulator, ListensOnlyOnLoopback)
{
    DeviceEmulatorConfig c;
    c.address = "0.0.0.0";
    DeviceEmulator d(c);
    EXPECT_FALSE(d.start());
    c.address = "127.0.0.2";
    DeviceEmulator d2(c);
    EXPECT_TRUE(d2.start());
}

TEST_F(EmulatorTest, LoginAcceptsRightCredentialsAndRecordsTheCommand)
{
    ASSERT_TRUE(client.sendAll(buildMessage(kLogin, 0, 7, loginBody("admin", "admin"))));
    SDKCommandHeadInfo head;
    std::string body;
    ASSERT_TRUE(client.recvCommand(head, body));
    EXPECT_EQ(head.commandId, kLoginReply);
    EXPECT_EQ(head.sequence, 7);
    // The reply head repeats the request's session number, 0; the number the login gives travels
    // in the body, here 1001, the default firstSessionId.
    EXPECT_EQ(head.sessionId, 0);
    EXPECT_NE(body.find("<Result Code=\"0\" />"), std::string::npos);
    EXPECT_NE(body.find("<SessionId SessionId=\"1001\" />"), std::string::npos);
    EXPECT_EQ(device.lastLoginUser(), "admin");
    const auto got = device.receivedFor(kLogin);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].head.sequence, 7);
    EXPECT_NE(got[0].body.find("UserParam"), std::string::npos);
}

TEST_F(EmulatorTest, LoginRefusesWrongPassword)
{
    ASSERT_TRUE(client.sendAll(buildMessage(kLogin, 0, 1, loginBody("admin", "wrong"))));
    SDKCommandHeadInfo head;
    std::string body;
    ASSERT_TRUE(client.recvCommand(head, body));
    // The device protocol's code for a user name or password the device does not take.
    EXPECT_NE(body.find("Code=\"-508\""), std::string::npos);
    EXPECT_EQ(body.find("SessionId"), std::string::npos);
}

// Queued login results answer the next logins in order, whatever their credentials; a 0 and
// every login after the queue follow the usual rule.
TEST_F(EmulatorTest, QueuedLoginResultsAnswerTheNextLogins)
{
    // The second call appends, so the queue is -1, -30, 0, -1. The third login meets the 0 and
    // passes on its right password, the fourth takes the last -1, and the fifth finds the queue
    // empty and is refused for its wrong password.
    device.queueLoginResults({-1, -30});
    device.queueLoginResults({0, -1});
    const struct {
        const char* password;
        const char* code;
        bool sessionGiven;
    } logins[] = {
        {"admin", "-1", false}, {"admin", "-30", false},  {"admin", "0", true},
        {"wrong", "-1", false}, {"wrong", "-508", false}, {"admin", "0", true},
    };
    uint16_t sequence = 1;
    for (const auto& login : logins) {
        SCOPED_TRACE(sequence);
        ASSERT_TRUE(client.sendAll(buildMessage(kLogin, 0, sequence++, loginBody("admin", login.password))));
        SDKCommandHeadInfo head;
        std::string body;
        ASSERT_TRUE(client.recvCommand(head, body));
        EXPECT_EQ(head.commandId, kLoginReply);
        EXPECT_NE(body.find(std::string("<Result Code=\"") + login.code + "\" />"), std::string::npos) << body;
        EXPECT_EQ(body.find("SessionId") != std::string::npos, login.sessionGiven) << body;
    }
}

TEST_F(EmulatorTest, SummaryAndScriptedReplies)
{
    ASSERT_TRUE(client.sendAll(buildMessage(kSummaryQuery, 0, 2, xmlBody(""))));
    SDKCommandHeadInfo head;
    std::string body;
    ASSERT_TRUE(client.recvCommand(head, body));
    EXPECT_EQ(head.commandId, 30542);
    EXPECT_NE(body.find("ProductModel=\"EMU-IPC-1\""), std::string::npos);

    ScriptedReply r;
    r.resultCode = 5;
    r.bodyXml = "\t<DeviceName Name=\"x\" />\n";
    device.setReply(30005, r);
    // No login gave session 9; the command is still answered because the login requirement is off
    // by default. The script leaves responseCommand at 0, so 30006 comes from the command-response
    // table.
    ASSERT_TRUE(client.sendAll(buildMessage(30005, 9, 3, xmlBody(""))));
    ASSERT_TRUE(client.recvCommand(head, body));
    EXPECT_EQ(head.commandId, 30006);
    EXPECT_EQ(head.sessionId, 9);
    EXPECT_NE(body.find("Code=\"5\""), std::string::npos);
    EXPECT_NE(body.find("DeviceName"), std::string::npos);
}

TEST_F(EmulatorTest, Faults)
{
    SDKCommandHeadInfo head;
    std::string body;

    // The values fill kind, command and count; times stays 1. One keep-alive thus brings three
    // replies, two stale ones and then the answer, and all must be read before the next exchange.
    device.injectFault({FaultKind::StaleSequence, kKeepAlive, 2});
    ASSERT_TRUE(client.sendAll(buildMessage(kKeepAlive, 5, 10, xmlBody(""))));
    ASSERT_TRUE(client.recvCommand(head, body));
    EXPECT_NE(head.sequence, 10);
    ASSERT_TRUE(client.recvCommand(head, body));
    EXPECT_NE(head.sequence, 10);
    ASSERT_TRUE(client.recvCommand(head, body));
    EXPECT_EQ(head.sequence, 10);

    Fault missing;
    // With command left at 0, the fault takes whatever command comes next and is then used up.
    missing.kind = FaultKind::MissingResult;
    device.injectFault(missing);
    ASSERT_TRUE(client.sendAll(buildMessage(kKeepAlive, 5, 11, xmlBody(""))));
    ASSERT_TRUE(client.recvCommand(head, body));
    EXPECT_EQ(body.find("Result"), std::string::npos);

    Fault bad;
    bad.kind = FaultKind::BadCheckByte;
    device.injectFault(bad);
    ASSERT_TRUE(client.sendAll(buildMessage(kKeepAlive, 5, 12, xmlBody(""))));
    EXPECT_FALSE(client.recvCommand(head, body, 1000));
}

TEST_F(EmulatorTest, OversizedLengthAndCloseMidBody)
{
    Fault big;
    big.kind = FaultKind::OversizedLength;
    big.announcedLength = 0xFFFFFFF0u;
    device.injectFault(big);
    ASSERT_TRUE(client.sendAll(buildMessage(kKeepAlive, 5, 1, xmlBody(""))));
    SDKCommandHeadInfo head;
    std::string bytes;
    // Only the head is read, since no body follows it. The stream then stands at a message
    // boundary, so the same connection serves the next fault.
    ASSERT_TRUE(client.recvExact(bytes, 24));
    ASSERT_TRUE(decodeCommandHead(reinterpret_cast<const uint8_t*>(bytes.data()), 24, head));
    EXPECT_EQ(head.bodyLength, 0xFFFFFFF0u);

    Fault cut;
    cut.kind = FaultKind::CloseMidBody;
    device.injectFault(cut);
    ASSERT_TRUE(client.sendAll(buildMessage(kKeepAlive, 5, 2, xmlBody(""))));
    std::string body;
    EXPECT_FALSE(client.recvCommand(head, body, 2000));
}

TEST_F(EmulatorTest, TrickleSendsTheAnswerByteByByte)
{
    Fault trickle;
    trickle.kind = FaultKind::Trickle;
    trickle.delayMs = 5;
    device.injectFault(trickle);
    // The clock starts before the command is sent, so every pause falls inside the measured time.
    // A 100-byte body would need at least 5 * (24 + 100) = 620 ms.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(client.sendAll(buildMessage(kKeepAlive, 5, 3, xmlBody(""))));
    SDKCommandHeadInfo head;
    std::string body;
    ASSERT_TRUE(client.recvCommand(head, body, 10000));
    EXPECT_EQ(head.sequence, 3);
    const auto took = std::chrono::steady_clock::now() - start;
    // Every byte waited for its pause.
    EXPECT_GE(took, std::chrono::milliseconds(5 * (24 + static_cast<int>(body.size()))));
}

TEST_F(EmulatorTest, GoesDownAndComesBack)
{
    SDKCommandHeadInfo head;
    std::string body;
    // A connect can succeed while the connection still waits in the listen queue; the answered
    // query proves the device has accepted it, which the count at the end relies on.
    ASSERT_TRUE(client.sendAll(buildMessage(kSummaryQuery, 0, 1, xmlBody(""))));
    ASSERT_TRUE(client.recvCommand(head, body));
    const uint16_t port = device.port();
    device.goDown();
    EXPECT_TRUE(client.waitClosed(2000));
    RawTcpClient other;
    EXPECT_FALSE(other.connect(device.address(), port, 500));
    ASSERT_TRUE(device.comeBack());
    EXPECT_EQ(device.port(), port);
    ASSERT_TRUE(other.connect(device.address(), port));
    ASSERT_TRUE(other.sendAll(buildMessage(kSummaryQuery, 0, 1, xmlBody(""))));
    EXPECT_TRUE(other.recvCommand(head, body));
    // Counts the first client and the one after the return: the attempt made during the downtime
    // adds nothing, and going down does not reset the count.
    EXPECT_EQ(device.connectionsAccepted(), 2);
}

} // namespace
