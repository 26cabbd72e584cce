#pragma once
// Small loopback fixtures shared by the discovery tests: TCP listeners, free ports and a
// clock that the test moves by hand.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <vector>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>

#include "DeviceDiscoveryService/DiscoveryClock.h"

// A TCP socket listening on ip and a port that the system picks; accepts nothing itself,
// the system's backlog completes the connections.
class TcpListener
{
public:
    explicit TcpListener(const std::string& ip, uint16_t port = 0)
    {
        m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int on = 1;
        setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        inet_pton(AF_INET, ip.c_str(), &address.sin_addr);
        if (bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(m_fd, 512) != 0)
            throw std::runtime_error("cannot listen on " + ip);
        socklen_t length = sizeof address;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~TcpListener() { close(m_fd); }
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    uint16_t port() const { return m_port; }

private:
    int m_fd = -1;
    uint16_t m_port = 0;
};

// A port of the address that takes no connection: its listener's queue is full (the one
// connection it holds is never accepted), so a connection to it waits for its whole time-out.
class UntakenPort {
public:
    explicit UntakenPort(const std::string& ip)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        inet_pton(AF_INET, ip.c_str(), &address.sin_addr);
        socklen_t length = sizeof address;
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(m_listener, 0) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_filler = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (connect(m_filler, reinterpret_cast<sockaddr*>(&address), length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~UntakenPort()
    {
        close(m_filler);
        close(m_listener);
    }
    UntakenPort(const UntakenPort&) = delete;
    UntakenPort& operator=(const UntakenPort&) = delete;
    uint16_t port() const { return m_port; }

private:
    int m_listener = -1;
    int m_filler = -1;
    uint16_t m_port = 0;
};

// A port on which nothing listens (bound once by the system, then released).
inline uint16_t unusedTcpPort(const std::string& ip)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, ip.c_str(), &address.sin_addr);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// A UDP port P on 127.0.0.1 such that P and P + 1 (on any address) are both free: the search
// and answer ports of one test, so that tests running side by side never share a port.
inline uint16_t freeUdpPortPair()
{
    for (int attempt = 0; attempt < 200; ++attempt)
    {
        int first = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        bind(first, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(first, reinterpret_cast<sockaddr*>(&address), &length);
        const uint16_t port = ntohs(address.sin_port);
        close(first);
        if (port == 0 || port == 65535)
            continue;
        // The answer port is bound on any address.
        int second = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        address.sin_port = htons(static_cast<uint16_t>(port + 1));
        const bool free = bind(second, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(second);
        if (free)
            return port;
    }
    throw std::runtime_error("no free UDP port pair");
}

// A clock that stands still unless the test moves it; a sleep moves it by the time slept
// (and yields for a moment of real time so that waiting threads do not spin).
class ManualDiscoveryClock : public IDiscoveryClock
{
public:
    explicit ManualDiscoveryClock(int64_t startMs = 1000000) : m_now(startMs) {}

    int64_t nowMilliseconds() override { return m_now.load(); }
    void sleepMilliseconds(int milliseconds) override
    {
        if (m_advanceOnSleep)
            m_now += milliseconds;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void advance(int64_t milliseconds) { m_now += milliseconds; }
    void setAdvanceOnSleep(bool on) { m_advanceOnSleep = on; }

private:
    std::atomic<int64_t> m_now;
    std::atomic<bool> m_advanceOnSleep{true};
};

// Items handed over by another thread, kept in arrival order.
template <class T>
class RecordedItems
{
public:
    void add(const T& item)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_items.push_back(item);
    }
    std::vector<T> items()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_items;
    }
    // True once at least n items have arrived, false when the time-out passes first.
    bool waitForCount(size_t n, int timeoutMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (items().size() < n)
        {
            if (std::chrono::steady_clock::now() >= end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

private:
    std::mutex m_lock;
    std::vector<T> m_items;
};
