#include "DevicesManagement/ConnectTester.h"

#include "Technic/WaitCancel.h"
#include "VLSocket/PollWait.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace {

const size_t kSocketsPerChunk = 64;

// Switches the socket to non-blocking mode and starts a connection to the address; false
// when the socket cannot be switched or the address text does not resolve numerically.
bool startConnect(int handle, const InetAddr& address)
{
    int flags = fcntl(handle, F_GETFL, 0);
    if (flags < 0 || fcntl(handle, F_SETFL, flags | O_NONBLOCK) < 0)
        return false;

    addrinfo hints;
    memset(&hints, 0, sizeof(hints));
    hints.ai_family = address.getIPProtoVer() == 2 ? AF_INET6 : AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* result = nullptr;
    const std::string port = std::to_string(address.getPORT());
    if (getaddrinfo(address.getIP().c_str(), port.c_str(), &hints, &result) != 0 || result == nullptr)
        return false;
    // The immediate result does not matter: the wait below tells.
    (void)connect(handle, result->ai_addr, result->ai_addrlen);
    freeaddrinfo(result);
    return true;
}

} // namespace

ConnectTester::ConnectTester() = default;

ConnectTester::~ConnectTester()
{
    clear();
}

bool ConnectTester::addAddress(const InetAddr& address)
{
    const int family = address.getIPProtoVer() == 2 ? AF_INET6 : AF_INET;
    const int handle = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (handle < 0)
        return false;
    sockets[handle] = address;
    if (handle > maxHandle)
        maxHandle = handle;
    return true;
}

int ConnectTester::test(int timeoutMs)
{
    auto next = sockets.begin();
    while (next != sockets.end())
    {
        std::vector<std::map<int, InetAddr>::iterator> chunk;
        for (; next != sockets.end() && chunk.size() < kSocketsPerChunk; ++next)
        {
            if (startConnect(next->first, next->second))
                chunk.push_back(next);
        }
        // A stop of this thread ends the test with what it has found.
        if (!sleepUnlessCancelled(20))
            break;

        // Take the first ready socket in stored order, one at a time, until a wait reports
        // nothing or every socket of the chunk has been answered.
        while (!chunk.empty())
        {
            std::vector<pollfd> fds(chunk.size());
            for (size_t i = 0; i < chunk.size(); ++i)
            {
                fds[i].fd = chunk[i]->first;
                fds[i].events = POLLIN | POLLOUT;
                fds[i].revents = 0;
            }
            const int ready = vlsocket::pollFor(fds.data(), fds.size(), timeoutMs);
            if (ready <= 0)
                break;
            size_t first = 0;
            while (first < fds.size() && fds[first].revents == 0)
                ++first;
            if (first == fds.size())
                break;
            int error = 0;
            socklen_t length = sizeof(error);
            if (getsockopt(fds[first].fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
                reachable.push_back(chunk[first]->second);
            chunk.erase(chunk.begin() + static_cast<long>(first));
        }
        if (waitCancelled())
            break;
    }
    return static_cast<int>(reachable.size());
}

void ConnectTester::clear()
{
    for (auto& entry : sockets)
        close(entry.first);
    sockets.clear();
    maxHandle = -1;
}
