#pragma once
// One conversation with one device over one stream transport. request() sends a command with
// its body records and waits for the reply that answers it: the response number of the
// command-response table, the session number the device gave at login and the request's
// sequence number. Up to three other replies are skipped; the fourth ends the request with
// SDKResult::kNoMatchingReply. Nothing is ever sent again.

#include "communication/CommandBodyParser.h"
#include "communication/Transfer.h"
#include "Domain/DeviceInfoEx.h"
#include "NewSDK/SDKResult.h"
#include "Technic/SafePointer.h"
#include "Technic/VLMutex.h"

#include <atomic>
#include <cstdint>
#include <functional>

class SDKSession {
public:
    static constexpr int kDefaultTimeoutMs = 5000;
    static constexpr int kSendTimeoutMs = 3000;
    static constexpr int kMismatchLimit = 3;

    SDKSession() = default;
    SDKSession(const SDKSession&) = delete;
    SDKSession& operator=(const SDKSession&) = delete;

    void setDevice(const DeviceInfoEx& device) { m_device = device; }
    const DeviceInfoEx& getDevice() const { return m_device; }
    void setTransfer(const SafePointer<ITransfer>& transfer);
    void setTimeout(int ms) { m_timeoutMs = ms; }
    int getTimeout() const { return m_timeoutMs; }
    void setRemoteSessionId(int32_t id) { m_remoteSessionId = id; }
    int32_t getRemoteSessionId() const { return m_remoteSessionId; }

    // Kept by the session registry's keep-alive.
    void setKeepAliveFailures(uint32_t n) { m_keepAliveFailures = n; }
    uint32_t getKeepAliveFailures() const { return m_keepAliveFailures; }
    void setLastKeepAlive(uint32_t second) { m_lastKeepAlive = second; }
    uint32_t getLastKeepAlive() const { return m_lastKeepAlive; }
    // Set once the session is being logged out or has left the registry: from then on it gets
    // no keep-alive.
    void markEnded() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    // Runs steps while holding the session's lock, so that no exchange of another thread comes
    // between them (the lock is recursive, so the steps may make requests), only when no other
    // thread holds the lock (an exchange of another thread, which may be waiting for or reading
    // a reply): false at once, steps not run, when one does; else true with their result in
    // result.
    bool exclusivelyIfFree(const std::function<int()>& steps, int& result);

    // 0 or the code of the reply's EtResult, or a failure code. The reply's other bodies are
    // appended to replies. It takes at most the send time-out and one reply time-out for each
    // reply read (at most four).
    int request(int32_t commandId, const DomainList& bodies, DomainList& replies);
    // The reading half of request(), for a request of that command number and sequence number
    // already on its way: reads replies, each within the session's time-out, until one
    // answers it (matchReply), skipping up to three others. Same results as request().
    int receiveReply(int32_t commandId, uint16_t sequence, DomainList& replies);
    // Closes the attached transport; it stays attached, closed.
    void close();
    // The whole commands received from the device so far, whether or not they answered the
    // request that read them (a late reply to an earlier request counts): that the count grew
    // shows the device answered in the meantime.
    uint64_t repliesReceived() const { return m_repliesReceived; }

private:
    int sendCommand(int32_t commandId, uint16_t sequence, const DomainList& bodies);
    int readReplies(int32_t commandId, uint16_t sequence, DomainList& replies);

    SafePointer<ITransfer> m_transfer;
    DeviceInfoEx m_device;
    int m_timeoutMs = kDefaultTimeoutMs;
    int m_mismatchLimit = kMismatchLimit;
    std::atomic<int32_t> m_remoteSessionId{0};
    VLMutex m_lock;
    std::atomic<uint32_t> m_keepAliveFailures{0};
    std::atomic<uint32_t> m_lastKeepAlive{0};
    std::atomic<bool> m_ended{false};
    std::atomic<uint64_t> m_repliesReceived{0};
};

enum class ReplyMatch {
    Answers,        // the reply answers the request
    Other,          // another reply (another command, session or request)
    UnknownRequest, // the request's command number has no row in the command-response table
};

// Whether a reply answers a request: its head carries the response number that the
// command-response table gives for the request's command number, the request's session number
// and its sequence number.
ReplyMatch matchReply(const SDKCommandHeadInfo& reply, int32_t requestCommand, int32_t sessionId, uint16_t sequence);

// The first body of the type number (and, for a list record 99999, of the element type
// number). Found -> out refers to it, true; else false and out is left as it was.
bool findBody(int domainType, int elementType, const DomainList& bodies, SafePointer<BaseDomain>& out);
