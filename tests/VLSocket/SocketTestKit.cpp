/*
 * Builds the loopback sockets that the socket tests work on and reads back their state. Binding to
 * port 0 lets the system pick a free port, and boundPort then tells the peer where to connect or
 * send. The helpers that return a value use EXPECT, since a fatal assertion needs a void function;
 * after a failed step they still return what they made, with the failure recorded.
 */
#include "SocketTestKit.h"

#include <fcntl.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

namespace sockettest {

InetAddr makeAddr(const std::string& ip, uint16_t port, int ipProtoVer)
{
    InetAddr address;
    address.setIP(ip);
    address.setPORT(port);
    address.setIPProtoVer(ipProtoVer);
    return address;
}

const char* loopback(int addressType)
{
    return addressType == NetSocket::kIPv6 ? "::1" : "127.0.0.1";
}

// A result of 0 cannot be mistaken for a real port, because a bound socket never reports port 0.
uint16_t boundPort(NetSocket& socket)
{
    InetAddr local;
    return socket.getLocalAddress(local) ? local.getPORT() : 0;
}

std::unique_ptr<NetSocket> listeningSocket(int addressType, int backlog)
{
    auto listener = std::make_unique<NetSocket>(addressType, NetSocket::kStream);
    EXPECT_TRUE(listener->open());
    EXPECT_TRUE(listener->bind(loopback(addressType), 0));
    EXPECT_TRUE(listener->listen(backlog));
    return listener;
}

StreamPair connectedPair(int addressType)
{
    StreamPair pair;
    pair.listener = listeningSocket(addressType, 4);
    pair.client = std::make_unique<NetSocket>(addressType, NetSocket::kStream);
    EXPECT_TRUE(pair.client->open());
    // Connecting before accepting works on one thread: the system completes the handshake into the
    // listener's backlog, and accept then takes the finished connection from there.
    EXPECT_TRUE(pair.client->connectTimed(loopback(addressType), boundPort(*pair.listener), 2000));
    EXPECT_EQ(0, pair.listener->accept(pair.server, 2000));
    return pair;
}

std::unique_ptr<NetSocket> boundDatagram(int addressType)
{
    auto socket = std::make_unique<NetSocket>(addressType, NetSocket::kDatagram);
    EXPECT_TRUE(socket->open());
    EXPECT_TRUE(socket->bind(loopback(addressType), 0));
    return socket;
}

std::vector<std::unique_ptr<NetSocket>> boundDatagrams(int count)
{
    std::vector<std::unique_ptr<NetSocket>> sockets;
    for (int i = 0; i < count; ++i)
        sockets.push_back(boundDatagram());
    return sockets;
}

void sendDatagramTo(NetSocket& target, const std::string& text)
{
    NetSocket sender(target.getAddressType(), NetSocket::kDatagram);
    ASSERT_TRUE(sender.open());
    // The sender is never bound, so the system gives it a port at the first send. The datagram
    // waits in the target's own queue and no longer depends on the sender, which ends with this
    // function.
    ASSERT_EQ(static_cast<int>(text.size()),
              sender.sendTo(text.data(), static_cast<int>(text.size()),
                            loopback(target.getAddressType()), boundPort(target)));
}

// The probe is bound but never listens. Nothing reserves the port once the probe has gone, so use
// the number promptly.
uint16_t unusedPort(int addressType)
{
    NetSocket probe(addressType, NetSocket::kStream);
    EXPECT_TRUE(probe.open());
    EXPECT_TRUE(probe.bind(loopback(addressType), 0));
    return boundPort(probe);
}

int intOption(SocketHandle handle, int level, int name)
{
    int value = -1;
    socklen_t length = sizeof value;
    // Asking for an option that fails gives -1, the same as the starting value.
    if (getsockopt(handle, level, name, &value, &length) != 0)
        return -1;
    return value;
}

bool isNonBlocking(SocketHandle handle)
{
    return (fcntl(handle, F_GETFL, 0) & O_NONBLOCK) != 0;
}

void shrinkBuffers(NetSocket& socket)
{
    // Set both before filling a connection. The system takes the size as a request and may adjust
    // it; Linux doubles it, for instance.
    const int small = 4096;
    setsockopt(socket.getHandle(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    setsockopt(socket.getHandle(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
}

} // namespace sockettest
