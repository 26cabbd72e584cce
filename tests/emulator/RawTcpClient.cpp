#include "emulator/RawTcpClient.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace emu {

namespace {
// A TCP socket and the address for a loopback address and port; -1 for any other address.
int loopbackStreamSocket(const std::string& address, uint16_t port, sockaddr_in& sa)
{
    sa = sockaddr_in{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.c_str(), &sa.sin_addr) != 1 || (ntohl(sa.sin_addr.s_addr) >> 24) != 127)
        return -1; // loopback only
    return ::socket(AF_INET, SOCK_STREAM, 0);
}
} // namespace

RawTcpClient::~RawTcpClient() { close(); }

bool RawTcpClient::connect(const std::string& address, uint16_t port, int timeoutMs)
{
    close();
    sockaddr_in sa{};
    m_fd = loopbackStreamSocket(address, port, sa);
    if (m_fd < 0)
        return false;
    // Non-blocking only while connecting, so that poll can bound the wait; the old flags come back
    // afterwards because sendAll counts on blocking sends.
    const int flags = ::fcntl(m_fd, F_GETFL, 0);
    ::fcntl(m_fd, F_SETFL, flags | O_NONBLOCK);
    int r = ::connect(m_fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    if (r != 0 && errno == EINPROGRESS) {
        pollfd pfd{m_fd, POLLOUT, 0};
        int err = 0;
        socklen_t len = sizeof err;
        // A refused connection also wakes poll, so SO_ERROR has to tell success from failure.
        if (::poll(&pfd, 1, timeoutMs) == 1 && ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0)
            r = 0;
    }
    ::fcntl(m_fd, F_SETFL, flags);
    if (r != 0) {
        close();
        return false;
    }
    const int one = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return true;
}

void RawTcpClient::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool RawTcpClient::sendAll(const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        // One send may take only a part: if 4 of 10 bytes go, the next round starts at offset 4
        // with 6 left. MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE.
        const ssize_t k = ::send(m_fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            return false;
        done += static_cast<size_t>(k);
    }
    return true;
}

bool RawTcpClient::recvExact(std::string& out, size_t n, int timeoutMs)
{
    out.assign(n, '\0');
    size_t done = 0;
    while (done < n) {
        pollfd pfd{m_fd, POLLIN, 0};
        // The time-out starts anew for each wait, so bytes that trickle in can stretch the whole
        // read beyond timeoutMs.
        const int r = ::poll(&pfd, 1, timeoutMs);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        const ssize_t k = ::recv(m_fd, &out[done], n - done, 0);
        if (k <= 0)
            return false;
        done += static_cast<size_t>(k);
    }
    return true;
}

bool RawTcpClient::recvCommand(SDKCommandHeadInfo& head, std::string& body, int timeoutMs)
{
    std::string bytes;
    if (!recvExact(bytes, SDKCommandHeadInfo::kHeadLength, timeoutMs))
        return false;
    if (!decodeCommandHead(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()), head))
        return false;
    return recvExact(body, head.bodyLength, timeoutMs);
}

bool RawTcpClient::waitClosed(int timeoutMs)
{
    pollfd pfd{m_fd, POLLIN, 0};
    if (::poll(&pfd, 1, timeoutMs) != 1)
        return false;
    char c;
    // Peeking leaves a waiting byte for the next read; unread data gives 1 and so false.
    return ::recv(m_fd, &c, 1, MSG_PEEK) <= 0; // orderly close or reset
}

void RawTcpClient::adopt(int fd)
{
    close();
    m_fd = fd;
}

RawTcpListener::~RawTcpListener() { close(); }

bool RawTcpListener::listen(const std::string& address, uint16_t port)
{
    close();
    sockaddr_in sa{};
    m_fd = loopbackStreamSocket(address, port, sa);
    if (m_fd < 0)
        return false;
    const int one = 1;
    ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    socklen_t len = sizeof sa;
    // With port 0 the system picks the port at bind, and getsockname reads back which one it was.
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || ::listen(m_fd, 8) != 0 ||
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&sa), &len) != 0) {
        close();
        return false;
    }
    m_port = ntohs(sa.sin_port);
    return true;
}

bool RawTcpListener::accept(RawTcpClient& into, int timeoutMs)
{
    pollfd pfd{m_fd, POLLIN, 0};
    if (m_fd < 0 || ::poll(&pfd, 1, timeoutMs) != 1)
        return false;
    const int fd = ::accept(m_fd, nullptr, nullptr);
    if (fd < 0)
        return false;
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    into.adopt(fd);
    return true;
}

void RawTcpListener::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

uint16_t unusedLoopbackPort()
{
    RawTcpListener l;
    if (!l.listen())
        return 1;
    // Read while the listener still holds the port; after close nothing reserves it.
    const uint16_t port = l.port();
    l.close();
    return port;
}

} // namespace emu
