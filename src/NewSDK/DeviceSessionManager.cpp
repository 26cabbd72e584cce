#include "NewSDK/DeviceSessionManager.h"

#include "NewSDK/SDK_DeviceSessionCreator.h"
#include "Technic/TimeValue.h"

#include <vector>

DeviceSessionManager& DeviceSessionManager::instance()
{
    static DeviceSessionManager* registry = new DeviceSessionManager(); // never destroyed
    return *registry;
}

DeviceSessionManager::DeviceSessionManager()
    : m_heartbeat(new GThread(function<int>(bind_funcobj0<int, DeviceSessionManager>(&DeviceSessionManager::heartbeatPass, this)),
                              "SessionHeartBeatThread", function<int>(&threadNoop), function<int>(&threadNoop)))
{
    m_heartbeat->setInterval(kHeartbeatIntervalSeconds);
}

void DeviceSessionManager::addSession(int handle, const SafePointer<SDKSession>& session)
{
    VLMutexGuard guard(m_lock, "NewSDK\\DeviceSessionManager", 56);
    if (m_heartbeatEnabled && !m_heartbeat->isRunning())
        m_heartbeat->start();
    m_sessions.emplace(handle, session);
}

bool DeviceSessionManager::findSession(int handle, SafePointer<SDKSession>& out)
{
    VLMutexGuard guard(m_lock, "NewSDK\\DeviceSessionManager", 69);
    auto it = m_sessions.find(handle);
    if (it == m_sessions.end())
        return false;
    out = it->second;
    return true;
}

void DeviceSessionManager::removeSession(int handle)
{
    VLMutexGuard guard(m_lock, "NewSDK\\DeviceSessionManager", 109);
    auto it = m_sessions.find(handle);
    if (it == m_sessions.end())
        return;
    it->second->markEnded();
    m_sessions.erase(it);
}

size_t DeviceSessionManager::sessionCount()
{
    VLMutexGuard guard(m_lock, "NewSDK\\DeviceSessionManager", 109);
    return m_sessions.size();
}

uint32_t DeviceSessionManager::nowSeconds()
{
    Clock clock;
    {
        VLMutexGuard guard(m_lock, "NewSDK\\DeviceSessionManager", 115);
        clock = m_clock;
    }
    if (clock)
        return clock();
    return static_cast<uint32_t>(TimeValue::now().getSeconds());
}

int DeviceSessionManager::heartbeatPass()
{
    const uint32_t now = nowSeconds();
    std::vector<SafePointer<SDKSession>> failed;
    std::vector<SafePointer<SDKSession>> due;
    {
        VLMutexGuard guard(m_lock, "NewSDK\\DeviceSessionManager", 115);
        for (auto it = m_sessions.begin(); it != m_sessions.end();) {
            SDKSession& session = *it->second;
            if (session.getKeepAliveFailures() >= kMaxKeepAliveFailures) {
                session.markEnded();
                failed.push_back(it->second);
                it = m_sessions.erase(it);
                continue;
            }
            if (!session.hasEnded() && now - session.getLastKeepAlive() > kKeepAlivePeriodSeconds)
                due.push_back(it->second);
            ++it;
        }
    }
    for (const SafePointer<SDKSession>& session : failed)
        session->close();
    for (const SafePointer<SDKSession>& session : due) {
        // A session may be logged out or leave the registry after the walk: look again while
        // holding its lock, so that the keep-alive either goes before the logout or not at all.
        // A session whose lock another thread holds is in an exchange with its device, which
        // may take as long as a reply takes to come and be read: it is alive, and the pass goes
        // on to the next session instead of waiting for it. It stays due, with its failures as
        // they were, so that a later pass sends its keep-alive once it is free.
        bool sent = false;
        int result = 0;
        const bool free = session->exclusivelyIfFree(
            [&session, &sent] {
                if (session->hasEnded())
                    return 0;
                sent = true;
                return sendKeepAlive(session);
            },
            result);
        if (!free || !sent)
            continue;
        session->setKeepAliveFailures(result == 0 ? 0 : session->getKeepAliveFailures() + 1);
        session->setLastKeepAlive(now);
    }
    return 0;
}

void DeviceSessionManager::setClock(const Clock& clock)
{
    VLMutexGuard guard(m_lock, "NewSDK\\DeviceSessionManager", 115);
    m_clock = clock;
}

void DeviceSessionManager::setHeartbeatThreadEnabled(bool enabled)
{
    {
        VLMutexGuard guard(m_lock, "NewSDK\\DeviceSessionManager", 56);
        m_heartbeatEnabled = enabled;
    }
    // A running thread is stopped (after the pass it is in) outside the registry's lock, which
    // its pass takes; addSession no longer starts it once the flag is down.
    if (!enabled && m_heartbeat->isRunning())
        m_heartbeat->stop();
}

bool DeviceSessionManager::isHeartbeatRunning() { return m_heartbeat->isRunning(); }
