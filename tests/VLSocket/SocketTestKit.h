#pragma once
// Loopback helpers for the socket tests: connected stream pairs, bound datagram sockets and
// a few raw looks at socket state. Everything stays on 127.0.0.1 and ::1.

#include <memory>
#include <string>
#include <vector>

#include "VLSocket/NetSocket.h"

namespace sockettest {

// An address record of the three values.
InetAddr makeAddr(const std::string& ip, uint16_t port, int ipProtoVer);

// The loopback address text of an address type.
const char* loopback(int addressType);

// The port the socket is bound to (0 when it cannot be read).
uint16_t boundPort(NetSocket& socket);

// A listener, a client connected to it and the server side of that connection.
struct StreamPair {
    std::unique_ptr<NetSocket> listener;
    std::unique_ptr<NetSocket> client;
    std::unique_ptr<NetSocket> server;
};
StreamPair connectedPair(int addressType = NetSocket::kIPv4);

// A stream listener on the loopback with the given backlog.
std::unique_ptr<NetSocket> listeningSocket(int addressType, int backlog);

// A datagram socket bound to the loopback on a port of the system's choice.
std::unique_ptr<NetSocket> boundDatagram(int addressType = NetSocket::kIPv4);
std::vector<std::unique_ptr<NetSocket>> boundDatagrams(int count);

// Sends one datagram of the text from a fresh socket to the target's loopback port.
void sendDatagramTo(NetSocket& target, const std::string& text = "x");

// A loopback port on which nothing listens (free right after the call).
uint16_t unusedPort(int addressType = NetSocket::kIPv4);

int intOption(SocketHandle handle, int level, int name);
bool isNonBlocking(SocketHandle handle);
// Shrinks both kernel buffers of a connection so that it fills after a few kilobytes.
void shrinkBuffers(NetSocket& socket);

} // namespace sockettest
