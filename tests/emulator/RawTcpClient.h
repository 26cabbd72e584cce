#pragma once
// A plain TCP client for loopback tests and benchmarks: whole sends, exact reads with a
// time-out, and reading one framed command (24-byte head and its body).

#include "communication/CommandHead.h"

#include <cstdint>
#include <string>

namespace emu {

class RawTcpClient {
public:
    RawTcpClient() = default;
    ~RawTcpClient();
    RawTcpClient(const RawTcpClient&) = delete;
    RawTcpClient& operator=(const RawTcpClient&) = delete;

    bool connect(const std::string& address, uint16_t port, int timeoutMs = 3000);
    void close();
    bool sendAll(const std::string& bytes);
    // Exactly n bytes; false on time-out, error or a closed connection.
    bool recvExact(std::string& out, size_t n, int timeoutMs = 3000);
    // One command; false when the head does not decode or the bytes do not come in time.
    bool recvCommand(SDKCommandHeadInfo& head, std::string& body, int timeoutMs = 3000);
    // True when the peer has closed the connection (reads end) within the time-out.
    bool waitClosed(int timeoutMs);
    int fd() const { return m_fd; }
    // Takes over a connected socket (closing the one it had).
    void adopt(int fd);

private:
    int m_fd = -1;
};

// A listening socket on a loopback address whose accepted connections tests drive byte by
// byte (a peer that sends heads in pieces, stops mid-body, and so on).
class RawTcpListener {
public:
    RawTcpListener() = default;
    ~RawTcpListener();
    RawTcpListener(const RawTcpListener&) = delete;
    RawTcpListener& operator=(const RawTcpListener&) = delete;

    bool listen(const std::string& address = "127.0.0.1", uint16_t port = 0);
    uint16_t port() const { return m_port; }
    bool accept(RawTcpClient& into, int timeoutMs = 3000);
    void close();

private:
    int m_fd = -1;
    uint16_t m_port = 0;
};

// A loopback TCP port on which nothing listens (for refused connections).
uint16_t unusedLoopbackPort();

} // namespace emu
