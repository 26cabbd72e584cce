#pragma once
// The process-wide registry of logged-in sessions by handle, with the keep-alive thread
// "SessionHeartBeatThread": about every 5 seconds it sends the keep-alive 11007 to every session
// whose last keep-alive attempt is more than 60 seconds old, and closes and removes a session
// once more than two keep-alives in a row have failed.

#include "NewSDK/SDKSession.h"
#include "Technic/SafePointer.h"
#include "Technic/VLMutex.h"
#include "VLThread/GThread.h"

#include <cstdint>
#include <functional>
#include <map>

class DeviceSessionManager {
public:
    static constexpr uint32_t kKeepAlivePeriodSeconds = 60;
    static constexpr uint32_t kMaxKeepAliveFailures = 3;
    static constexpr int kHeartbeatIntervalSeconds = 5;

    // Made on first use (once, also under concurrent first calls); lives until the process ends.
    static DeviceSessionManager& instance();

    // Starts the heartbeat thread when it is not running; a handle already present keeps its
    // session.
    void addSession(int handle, const SafePointer<SDKSession>& session);
    bool findSession(int handle, SafePointer<SDKSession>& out);
    // Takes the handle out; its session gets no more keep-alives.
    void removeSession(int handle);
    size_t sessionCount();

    // One pass of the heartbeat thread; always 0. Sessions that have failed too often are taken
    // out of the registry under its lock and closed after it is released, so a slow device does
    // not hold up the registry. A session that has been logged out or taken out of the registry
    // (SDKSession::hasEnded) gets no keep-alive, also when that happens during the pass. A
    // session in an exchange of another thread (its lock held) is skipped, not waited for: one
    // slow reply holds back no other session's keep-alive.
    int heartbeatPass();

    // The seconds of the tick clock used by the heartbeat (replaceable for tests).
    using Clock = std::function<uint32_t()>;
    void setClock(const Clock& clock);
    // Whether addSession starts the heartbeat thread (tests drive heartbeatPass themselves);
    // false also stops a running one, once its pass is over.
    void setHeartbeatThreadEnabled(bool enabled);
    bool isHeartbeatRunning();

private:
    DeviceSessionManager();
    uint32_t nowSeconds();

    VLMutex m_lock;
    std::map<int, SafePointer<SDKSession>> m_sessions;
    SafePointer<GThread> m_heartbeat;
    bool m_heartbeatEnabled = true;
    Clock m_clock;
};
