#pragma once
// An emulated device on a loopback address: it accepts sessions over TCP, frames commands with
// the 24-byte head, answers login (accepting or refusing), logout, keep-alive and the summary
// query, answers any other command from a store of scripted replies, records every command it
// receives, and injects faults on request. It listens only on 127.0.0.0/8.
//
// Once a test loads a configuration (loadConfiguration), the emulator plays a configured
// device of its device type (ConfiguredDevice.h): reads answer the records it holds, writes
// store what they carry, commands its kind does not take are refused, the restart (18002) takes
// the device away for the restart downtime and brings it back with the same configuration, and
// the factory restore (18001) puts the factory records back. Scripted replies still come first.
//
// Credentials arrive scrambled; the emulator unscrambles them with the credential key in force
// for the process (tests set one with setCredentialKey).

#include "communication/CommandHead.h"
#include "emulator/ConfiguredDevice.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace emu {

constexpr int32_t kLogin = 11001;
constexpr int32_t kLoginReply = 11002;
constexpr int32_t kLogout = 11003;
constexpr int32_t kKeepAlive = 11007;
constexpr int32_t kSummaryQuery = 30541;
constexpr int32_t kPlainResult = 10000;
// What the device answers a login whose user name or password it does not take: the device
// protocol's code for a refused user.
constexpr int kLoginRefusedCode = -508;
constexpr int kNotLoggedInCode = -23;

struct ReceivedCommand {
    SDKCommandHeadInfo head;
    std::string body;
    int connection = 0; // 1 for the first connection accepted, and so on
};

enum class FaultKind {
    StaleSequence,   // `count` replies with another sequence number come before the answer
    StaleSession,    // `count` replies with another session number come before the answer
    BadCheckByte,    // the answer's head carries a wrong check byte
    MissingResult,   // the answer has no Result element
    OversizedLength, // a head announcing `announcedLength` body bytes, then nothing
    CloseMidBody,    // the answer's head and half its body, then the connection closes
    Delay,           // the answer comes `delayMs` late
    NoReply,         // nothing is answered
    CloseConnection, // the connection closes instead of an answer
    Trickle,         // the answer goes out one byte at a time, `delayMs` apart
};

struct Fault {
    FaultKind kind = FaultKind::NoReply;
    int32_t command = 0; // the command it applies to; 0 = the next command of any number
    int count = 1;       // stale replies (StaleSequence, StaleSession)
    int delayMs = 0;     // Delay; the pause before each byte (Trickle)
    uint32_t announcedLength = 0x7FFFFF00u;
    int times = 1;       // how many commands it applies to
};

// Faults are taken in the order they were injected: the first one that fits a command applies to
// it.

// The commands of the number get no answer (the next 1,000 of them, which in a test is all).
inline Fault noReplyTo(int32_t command)
{
    Fault fault;
    fault.kind = FaultKind::NoReply;
    fault.command = command;
    fault.times = 1000;
    return fault;
}

// Taken by the first command of the number, which is answered as usual: the faults injected after
// it apply from the second one on.
inline Fault answerOnce(int32_t command)
{
    Fault fault;
    fault.kind = FaultKind::Delay;
    fault.command = command;
    fault.delayMs = 0;
    return fault;
}

struct ScriptedReply {
    int resultCode = 0;
    bool withResult = true;
    std::string bodyXml;         // elements placed in "Parameters" after the Result
    int32_t responseCommand = 0; // 0: the number the command-response table gives
};

struct DeviceEmulatorConfig {
    std::string address = "127.0.0.1";
    uint16_t port = 0; // 0: an ephemeral port
    std::string userName = "admin";
    std::string password = "admin";
    int deviceType = 1;
    std::string productModel = "EMU-IPC-1";
    std::string deviceId = "EMU0000001";
    std::string deviceName = "Emulated device";
    std::string softwareVersion = "V1.0.0";
    int32_t firstSessionId = 1001;
};

class DeviceEmulator {
public:
    explicit DeviceEmulator(DeviceEmulatorConfig config = DeviceEmulatorConfig());
    ~DeviceEmulator();
    DeviceEmulator(const DeviceEmulator&) = delete;
    DeviceEmulator& operator=(const DeviceEmulator&) = delete;

    // Listens on the configured loopback address; false for any other address or on failure.
    bool start();
    void stop();
    uint16_t port() const { return m_port; }
    const std::string& address() const { return m_config.address; }
    const DeviceEmulatorConfig& config() const { return m_config; }

    // The device goes down (stops listening, drops every connection) and comes back on the same
    // address and port.
    void goDown();
    bool comeBack();

    void setLoginAccepted(bool accepted, int refusalCode = kLoginRefusedCode);
    // The next logins, one code each in order, are answered with these result codes (a device
    // that is still starting, say); a 0 leaves that login to the usual rule. The logins after
    // them follow the usual rule again. Added to the codes still queued.
    void queueLoginResults(const std::vector<int>& codes);
    void setLoginWithoutSessionId(bool without);
    void setKeepAliveResult(int code);
    // When on, every command but login and the summary query must carry a session number that
    // a login gave (a keep-alive also in its SessionId body), else it is answered with
    // kNotLoggedInCode. Off by default.
    void setRequireLogin(bool on);
    void setReply(int32_t command, const ScriptedReply& reply);
    void clearReply(int32_t command);
    void injectFault(const Fault& fault);
    void clearFaults();
    void setReplyDelay(int ms); // every answer comes this late

    // The configured device: the records a factory restore puts back and those it starts with.
    void loadConfiguration(const RecordSet& factory, const RecordSet& start);
    void setRecord(const std::string& item, const std::string& element);
    std::string record(const std::string& item) const;
    RecordSet records() const;
    // How long a restart keeps the device away (1,000 ms unless set).
    void setRestartDowntime(int ms);
    // Restarts completed (the device is back); waits for the count to reach n.
    int restarts() const;
    bool waitForRestarts(int n, int timeoutMs) const;

    std::vector<ReceivedCommand> received() const;
    std::vector<ReceivedCommand> receivedFor(int32_t command) const;
    size_t countOf(int32_t command) const;
    bool waitForCount(int32_t command, size_t n, int timeoutMs) const;
    void clearReceived();
    int connectionsAccepted() const;
    int openConnections() const;
    // The credentials of the last login as unscrambled (empty when they could not be).
    std::string lastLoginUser() const;
    std::string lastLoginPassword() const;
    int32_t lastGivenSessionId() const;

private:
    struct Connection;
    void acceptLoop();
    void serve(std::shared_ptr<Connection> conn);
    bool handle(Connection& conn, const ReceivedCommand& cmd);
    bool takeFault(int32_t command, Fault& out);
    bool loggedIn(const ReceivedCommand& cmd) const; // with m_lock held
    bool sleepUnlessStopped(int ms);
    bool openListener();
    void closeAll();
    void scheduleRestart();
    void restartNow();

    DeviceEmulatorConfig m_config;
    uint16_t m_port = 0;
    int m_listenFd = -1;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_accepting{false};
    std::thread m_acceptThread;

    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    std::vector<std::shared_ptr<Connection>> m_connections;
    std::vector<ReceivedCommand> m_received;
    std::map<int32_t, ScriptedReply> m_replies;
    std::deque<Fault> m_faults;
    bool m_loginAccepted = true;
    int m_refusalCode = kLoginRefusedCode;
    std::deque<int> m_loginResults;
    bool m_loginWithoutSessionId = false;
    int m_keepAliveResult = 0;
    bool m_requireLogin = false;
    std::vector<int32_t> m_givenSessions;
    int m_replyDelayMs = 0;
    int m_accepted = 0;
    int32_t m_nextSessionId = 0;
    int32_t m_lastSessionId = 0;
    std::string m_lastUser;
    std::string m_lastPassword;
    ConfiguredDevice m_configured;

    // Restarts run on a thread of their own; stop() waits for it.
    mutable std::mutex m_restartLock;
    mutable std::condition_variable m_restartWake;
    std::thread m_restartThread;
    bool m_restartPending = false;
    bool m_stopping = false;
    int m_restartDowntimeMs = 1000;
    int m_restarts = 0;
};

// Whether the text is an IPv4 address of 127.0.0.0/8, the only addresses an emulated device
// listens, answers or sends on.
bool isLoopbackAddress(const std::string& address);
// Builds a whole message (head and body) as the device writes it.
std::string buildMessage(int32_t command, int32_t session, uint16_t sequence, const std::string& body);
// The XML body with the declaration line, "Parameters" Version 1 and the given inner elements.
std::string xmlBody(const std::string& innerElements);
// The Result element of a code.
std::string resultElement(int code);

} // namespace emu
