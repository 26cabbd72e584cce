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

private:
    int m_fd = -1;
};

} // namespace emu
