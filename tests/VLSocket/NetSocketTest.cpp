/*
 * Checks NetSocket against the real system over loopback, comparing its answers with socket
 * options, ports and the kernel's membership tables. Two kinds of result run through the tests:
 * the answer of a call, where -1 is a failure, -2 a time-out and -3 would-block, and a failure
 * code the socket keeps. Once a stream socket has recorded a code, most of its calls refuse until
 * a successful open clears it, so many tests also check which errors are recorded and which are
 * not. Helpers from the test kit supply listeners, connected pairs and ports, and waits with time
 * limits keep a missing packet from hanging a test.
 */
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SocketTestKit.h"
#include "VLSocket/NetSocket.h"

using namespace sockettest;
using Clock = std::chrono::steady_clock;

namespace {

// Uses the steady clock, so a change of the system time cannot disturb a measurement. The cast
// cuts fractions: 299.9 ms counts as 299.
long long millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A failure answer such as -1 gives an empty text. Converted to size_t directly it would become a
// huge length.
std::string received(const char* buffer, int count)
{
    return count > 0 ? std::string(buffer, static_cast<size_t>(count)) : std::string();
}

// The lines of a /proc/net membership table that belong to the named interface.
std::string membershipsOf(const char* table, const std::string& interfaceName, bool perLine)
{
    // If the table cannot be opened, the loop does not run and the result is empty, so a search in
    // it fails the test.
    std::ifstream file(table);
    std::string line;
    std::string result;
    // Carries the last device line's verdict over to the group lines below it, which do not name
    // their interface.
    bool inInterface = false;
    while (std::getline(file, line)) {
        // Splitting at white space gives the interface name as the second word in both tables:
        // "1\tlo : ..." yields the index "1" and the name "lo".
        std::istringstream words(line);
        std::string index;
        std::string name;
        words >> index >> name;
        if (perLine) {
            // In the IPv6 table each line names its interface and its group, so a line can be
            // judged by itself.
            if (name == interfaceName)
                result += line + "\n";
            continue;
        }
        // The IPv4 table: a device line ("1\tlo : ...") is followed by its group lines.
        if (!line.empty() && line[0] != '\t')
            inInterface = name == interfaceName;
        else if (inInterface)
            result += line + "\n";
    }
    return result;
}

} // namespace

// The parameter is the address type, so each test runs once over IPv4 and once over IPv6.
class NetSocketStream : public ::testing::TestWithParam<int> {};

TEST_P(NetSocketStream, ConnectsAcceptsAndExchangesData)
{
    const int type = GetParam();
    StreamPair pair = connectedPair(type);
    ASSERT_TRUE(pair.server);

    InetAddr clientLocal;
    // The client did not choose its port. Its local address is read so that the port the server
    // sees can be compared with it.
    ASSERT_TRUE(pair.client->getLocalAddress(clientLocal));
    EXPECT_EQ(loopback(type), clientLocal.getIP());
    EXPECT_EQ(type, clientLocal.getIPProtoVer());
    const InetAddr& seenByServer = pair.server->getPeerAddress();
    EXPECT_EQ(loopback(type), seenByServer.getIP());
    EXPECT_EQ(clientLocal.getPORT(), seenByServer.getPORT());
    EXPECT_EQ(type, seenByServer.getIPProtoVer());
    const InetAddr& seenByClient = pair.client->getPeerAddress();
    EXPECT_EQ(loopback(type), seenByClient.getIP());
    EXPECT_EQ(boundPort(*pair.listener), seenByClient.getPORT());
    EXPECT_TRUE(pair.client->checkConnected());
    // A connect with a time limit may switch the socket to non-blocking meanwhile; afterwards it
    // must be blocking again.
    EXPECT_FALSE(isNonBlocking(pair.client->getHandle()));

    char buffer[32];
    EXPECT_EQ(5, pair.client->send("hello", 5));
    const int count = pair.server->recvTimed(buffer, sizeof buffer, 2000, false);
    EXPECT_EQ("hello", received(buffer, count));

    // recvAll gathers what arrives in several sends.
    EXPECT_EQ(3, pair.server->sendTimed("abc", 3, 1000));
    EXPECT_EQ(3, pair.server->sendAll("def", 3));
    // The two sends of 3 bytes may arrive separately. Asking for exactly 6 makes the call wait for
    // both, where a single receive could answer 3.
    EXPECT_EQ(6, pair.client->recvAll(buffer, 6));
    EXPECT_EQ("abcdef", received(buffer, 6));
}

INSTANTIATE_TEST_SUITE_P(BothVersions, NetSocketStream,
                         ::testing::Values(NetSocket::kIPv4, NetSocket::kIPv6));

TEST(NetSocket, OpenSetsUpStreamAndDatagramSockets)
{
    NetSocket stream(NetSocket::kIPv4, NetSocket::kStream);
    ASSERT_TRUE(stream.open());
    const SocketHandle handle = stream.getHandle();
    // These options are set by open itself: small sends go out without delay, and an idle
    // connection is probed after 3 seconds and then every 3 seconds.
    EXPECT_EQ(1, intOption(handle, IPPROTO_TCP, TCP_NODELAY));
    EXPECT_EQ(1, intOption(handle, SOL_SOCKET, SO_KEEPALIVE));
    EXPECT_EQ(3, intOption(handle, IPPROTO_TCP, TCP_KEEPIDLE));
    EXPECT_EQ(3, intOption(handle, IPPROTO_TCP, TCP_KEEPINTVL));
    // A stream socket remembers the send buffer size the system reports. A datagram socket does
    // not keep it and answers -1, as checked below.
    EXPECT_EQ(intOption(handle, SOL_SOCKET, SO_SNDBUF), stream.getKnownSendBufferSize());
    EXPECT_EQ(0, stream.getFailureCode());

    NetSocket datagram(NetSocket::kIPv6, NetSocket::kDatagram);
    ASSERT_TRUE(datagram.open());
    EXPECT_EQ(-1, datagram.getKnownSendBufferSize());

    // A socket may be opened again after close.
    EXPECT_TRUE(stream.close());
    EXPECT_EQ(kInvalidSocketHandle, stream.getHandle());
    // Closing a socket that is already closed succeeds too, and the object can still be opened
    // again.
    EXPECT_TRUE(stream.close());
    EXPECT_TRUE(stream.open());
}

TEST(NetSocket, OptionsAndBufferSizes)
{
    NetSocket stream(NetSocket::kIPv4, NetSocket::kStream);
    ASSERT_TRUE(stream.open());
    int size = 0;
    EXPECT_TRUE(stream.setReceiveBufferSize(65536));
    EXPECT_TRUE(stream.getReceiveBufferSize(size));
    // Linux doubles the size asked for to cover its own bookkeeping, so 65536 may read back as
    // 131072; hence the comparison with a lower bound.
    EXPECT_GE(size, 65536);
    EXPECT_TRUE(stream.setSendBufferSize(32768));
    EXPECT_TRUE(stream.getSendBufferSize(size));
    // The remembered size must be the one the system granted, not the 32768 that was asked for.
    EXPECT_EQ(size, stream.getKnownSendBufferSize());
    // Both answer false even on an open, healthy socket.
    EXPECT_FALSE(stream.reservedOptionA(1));
    EXPECT_FALSE(stream.reservedOptionB(1));
    EXPECT_TRUE(stream.setReuseAddress(true));
    EXPECT_EQ(1, intOption(stream.getHandle(), SOL_SOCKET, SO_REUSEADDR));
    EXPECT_TRUE(stream.setReuseAddress(false));
    EXPECT_EQ(0, intOption(stream.getHandle(), SOL_SOCKET, SO_REUSEADDR));
    EXPECT_TRUE(stream.setNonBlocking(true));
    EXPECT_TRUE(isNonBlocking(stream.getHandle()));
    EXPECT_TRUE(stream.setNonBlocking(false));
    EXPECT_FALSE(isNonBlocking(stream.getHandle()));

    NetSocket datagram(NetSocket::kIPv4, NetSocket::kDatagram);
    ASSERT_TRUE(datagram.open());
    EXPECT_TRUE(datagram.setBroadcast(true));
    EXPECT_EQ(1, intOption(datagram.getHandle(), SOL_SOCKET, SO_BROADCAST));
    EXPECT_TRUE(datagram.setSendBufferSize(32768));
    // Setting the size succeeded, yet the remembered value stays -1 because this is a datagram
    // socket.
    EXPECT_EQ(-1, datagram.getKnownSendBufferSize());
}

TEST(NetSocket, AcceptIntoFillsAnExistingSocketAndTimesOut)
{
    auto listener = listeningSocket(NetSocket::kIPv4, 4);
    NetSocket target(NetSocket::kIPv4, NetSocket::kStream);
    // Nobody has connected, so the 20 ms run out. The answer is -2 rather than -1, and the target
    // stays without a handle.
    EXPECT_EQ(-2, listener->acceptInto(target, 20));
    EXPECT_EQ(kInvalidSocketHandle, target.getHandle());

    NetSocket client(NetSocket::kIPv4, NetSocket::kStream);
    ASSERT_TRUE(client.open());
    ASSERT_TRUE(client.connectTimed("127.0.0.1", boundPort(*listener), 2000));
    ASSERT_EQ(0, listener->acceptInto(target, 2000));
    EXPECT_GE(target.getHandle(), 0);
    EXPECT_EQ("127.0.0.1", target.getPeerAddress().getIP());
    // The accepted socket's peer is the client, so its port is the client's own local port, not
    // the listener's.
    EXPECT_EQ(boundPort(client), target.getPeerAddress().getPORT());
    EXPECT_EQ(2, target.send("hi", 2));
    char buffer[4];
    EXPECT_EQ(2, client.recvTimed(buffer, sizeof buffer, 2000, false));

    std::unique_ptr<NetSocket> none;
    // The time-out 0 only looks once. With no connection waiting, the pointer must stay empty.
    EXPECT_EQ(-2, listener->accept(none, 0));
    EXPECT_FALSE(none);
}

TEST(NetSocket, RefusedConnectsFailAndLeaveTheSocketBlocking)
{
    // With no listener on this port, loopback refuses a connect at once.
    const uint16_t port = unusedPort();

    NetSocket timed(NetSocket::kIPv4, NetSocket::kStream);
    ASSERT_TRUE(timed.open());
    // Time is measured to tell a refusal from a time-out, since connectTimed answers false for
    // both: the limit is 5000 ms, and a refusal must come well before 2000.
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(timed.connectTimed("127.0.0.1", port, 5000));
    EXPECT_LT(millisecondsSince(start), 2000); // refused, not timed out
    EXPECT_FALSE(isNonBlocking(timed.getHandle()));
    EXPECT_FALSE(timed.checkConnected());
    EXPECT_EQ(0, timed.getFailureCode()); // the timed connect records nothing

    NetSocket blocking(NetSocket::kIPv4, NetSocket::kStream);
    ASSERT_TRUE(blocking.open());
    EXPECT_FALSE(blocking.connect("127.0.0.1", port));
    // Unlike the timed form above, the blocking connect records its error. The peer address stays
    // empty because no connection was made.
    EXPECT_EQ(ECONNREFUSED, blocking.getFailureCode());
    EXPECT_TRUE(blocking.getPeerAddress().getIP().empty());
}

TEST(NetSocket, TimedConnectGivesUpAtItsTimeOut)
{
    // A listener whose accept queue is full drops further connection requests, so a connect
    // to it neither succeeds nor is refused. Nothing leaves the loopback.
    auto listener = listeningSocket(NetSocket::kIPv4, 0);
    const uint16_t port = boundPort(*listener);
    std::vector<std::unique_ptr<NetSocket>> queued;
    bool timedOut = false;
    // The first attempts may still succeed while the queue fills, so up to 8 clients are tried
    // until one gets no answer.
    for (int attempt = 0; attempt < 8 && !timedOut; ++attempt) {
        auto client = std::make_unique<NetSocket>(NetSocket::kIPv4, NetSocket::kStream);
        ASSERT_TRUE(client->open());
        const Clock::time_point start = Clock::now();
        if (!client->connectTimed("127.0.0.1", port, 300)) {
            timedOut = true;
            // The bound is a little under the 300 ms limit, to allow for clock and timer rounding.
            EXPECT_GE(millisecondsSince(start), 250);
            EXPECT_FALSE(isNonBlocking(client->getHandle()));
        }
        // Keeps the clients and their connections open, so the queue is still full for the poll
        // after the loop.
        queued.push_back(std::move(client));
    }
    ASSERT_TRUE(timedOut);

    // The time-out 0 polls the connection once.
    NetSocket polled(NetSocket::kIPv4, NetSocket::kStream);
    ASSERT_TRUE(polled.open());
    EXPECT_FALSE(polled.connectTimed("127.0.0.1", port, 0));
    EXPECT_FALSE(isNonBlocking(polled.getHandle()));
}

TEST(NetSocket, BadAddressTextsFailWithoutTouchingTheNetwork)
{
    NetSocket stream(NetSocket::kIPv4, NetSocket::kStream);
    ASSERT_TRUE(stream.open());
    EXPECT_FALSE(stream.bind(nullptr, 0));
    EXPECT_FALSE(stream.connect(nullptr, 80));
    EXPECT_FALSE(stream.connectTimed(nullptr, 80, 10));
    EXPECT_FALSE(stream.connect("localhost", 80)); // numeric texts only
    EXPECT_FALSE(stream.connectTimed("not an address", 80, 10));
    EXPECT_FALSE(stream.bindAnyPort("300.1.2.3"));
    EXPECT_FALSE(isNonBlocking(stream.getHandle()));
    EXPECT_EQ(0, stream.getFailureCode());

    NetSocket datagram(NetSocket::kIPv4, NetSocket::kDatagram);
    ASSERT_TRUE(datagram.open());
    EXPECT_EQ(-1, datagram.sendTo("x", 1, "no.such.host", 9));
    // Null data with a length of 4 and a negative length are refused as well, although the address
    // is good.
    EXPECT_EQ(-1, datagram.sendTo(nullptr, 4, "127.0.0.1", 9));
    EXPECT_EQ(-1, datagram.sendTo("x", -1, "127.0.0.1", 9));
}

TEST(NetSocket, StreamSocketRefusesWhileFailed)
{
    StreamPair pair = connectedPair();
    NetSocket& client = *pair.client;
    NetSocket& server = *pair.server;
    // These bytes wait at the client before it is marked as failed, so the refused receives below
    // cannot be explained by a lack of data.
    ASSERT_EQ(3, server.send("abc", 3));

    // listen on a connected socket fails with EINVAL, which is recorded.
    EXPECT_FALSE(client.listen(1));
    ASSERT_EQ(EINVAL, client.getFailureCode());

    char buffer[16];
    InetAddr local;
    int size = 0;
    // From here on, each call would have to ask the system or change the socket, and the recorded
    // EINVAL alone makes it answer -1 or false.
    EXPECT_EQ(-1, client.waitReadable(100)); // data is waiting, yet refused
    EXPECT_EQ(-1, client.waitWritable(0));
    EXPECT_EQ(-1, client.recvTimed(buffer, sizeof buffer, 100, false));
    EXPECT_EQ(-1, client.recvTimed(buffer, sizeof buffer, 100, true));
    EXPECT_EQ(-1, client.recvAll(buffer, 1));
    EXPECT_EQ(-1, client.sendTimed("z", 1, 100));
    EXPECT_EQ(-1, client.send("z", 1));
    EXPECT_EQ(-1, client.sendAll("z", 1));
    EXPECT_FALSE(client.getLocalAddress(local));
    EXPECT_FALSE(client.getReceiveBufferSize(size));
    EXPECT_FALSE(client.setSendBufferSize(8192));
    EXPECT_FALSE(client.setReuseAddress(true));
    EXPECT_FALSE(client.setBroadcast(true));
    EXPECT_FALSE(client.bind("127.0.0.1", 0));
    EXPECT_FALSE(client.bindAnyPort(nullptr));
    EXPECT_FALSE(client.listen(1));
    EXPECT_FALSE(client.joinMulticastGroup(makeAddr("239.255.77.2", 0, 1)));
    std::unique_ptr<NetSocket> accepted;
    EXPECT_EQ(-1, client.accept(accepted, 0));

    // These still reach the system.
    EXPECT_EQ("abc", received(buffer, client.recv(buffer, sizeof buffer)));
    // The non-blocking send does not look at the recorded code, unlike send, sendTimed and sendAll
    // above.
    EXPECT_EQ(2, client.sendNonBlocking("ok", 2, true));
    EXPECT_TRUE(client.checkConnected());
    EXPECT_TRUE(client.setNonBlocking(false));
    // Only "ok" reached the peer: the refused sends sent nothing.
    EXPECT_EQ("ok", received(buffer, server.recvTimed(buffer, sizeof buffer, 2000, false)));
    // After "ok" nothing more may arrive: -2 shows that no "z" of the refused sends is on its way.
    EXPECT_EQ(-2, server.recvTimed(buffer, sizeof buffer, 50, false));

    // The code survives close; a successful open clears it.
    client.close();
    EXPECT_EQ(EINVAL, client.getFailureCode());
    ASSERT_TRUE(client.open());
    EXPECT_EQ(0, client.getFailureCode());
    // The listener of the pair is still open, so the reopened client can connect again and proves
    // usable.
    EXPECT_TRUE(client.connectTimed("127.0.0.1", boundPort(*pair.listener), 2000));
}

TEST(NetSocket, SendTimeOutIsSetAgainOnASocketOpenedAgain)
{
    // Nothing accepts the two connections of the first loop, so they wait in the queue; a backlog
    // of 4 leaves room for the two callers of the second loop.
    auto listener = listeningSocket(NetSocket::kIPv4, 4);
    NetSocket client(NetSocket::kIPv4, NetSocket::kStream);
    // Each open gives a new system socket, whose send time-out starts as none. A socket that only
    // remembered having set 1500 ms before would leave the second round at 0.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(client.open());
        ASSERT_TRUE(client.connectTimed("127.0.0.1", boundPort(*listener), 2000));
        ASSERT_EQ(1, client.sendTimed("x", 1, 1500));
        timeval limit{0, 0};
        socklen_t length = sizeof limit;
        ASSERT_EQ(0, getsockopt(client.getHandle(), SOL_SOCKET, SO_SNDTIMEO, &limit, &length));
        // 1500 ms split into the system's form are 1 second and 500000 microseconds.
        EXPECT_EQ(1, limit.tv_sec) << "round " << round;
        EXPECT_EQ(500000, limit.tv_usec) << "round " << round;
        client.close();
    }

    // A socket filled by accepting twice: the second connection gets the time-out as well.
    NetSocket served(NetSocket::kIPv4, NetSocket::kStream);
    for (int round = 0; round < 2; ++round) {
        NetSocket caller(NetSocket::kIPv4, NetSocket::kStream);
        ASSERT_TRUE(caller.open());
        ASSERT_TRUE(caller.connectTimed("127.0.0.1", boundPort(*listener), 2000));
        ASSERT_EQ(0, listener->acceptInto(served, 2000));
        ASSERT_EQ(1, served.sendTimed("y", 1, 1500));
        timeval limit{0, 0};
        socklen_t length = sizeof limit;
        ASSERT_EQ(0, getsockopt(served.getHandle(), SOL_SOCKET, SO_SNDTIMEO, &limit, &length));
        EXPECT_EQ(1, limit.tv_sec) << "round " << round;
        served.close();
    }
}

TEST(NetSocket, SendAllOnAFullConnectionFailsAndMarksTheSocket)
{
    StreamPair pair = connectedPair();
    shrinkBuffers(*pair.client);
    shrinkBuffers(*pair.server);
    // 8 << 20 is 8388608 bytes, far more than the shrunken buffers of both ends can hold. The peer
    // reads nothing, so the send cannot complete.
    const std::string big(8 << 20, 'b');
    EXPECT_EQ(-1, pair.client->sendAll(big.data(), static_cast<int>(big.size())));
    // sendAll promises all or nothing in its answer, so a send stuck on a full connection is
    // recorded as EAGAIN, and the next sendTimed is refused because of it.
    EXPECT_EQ(EAGAIN, pair.client->getFailureCode());
    EXPECT_EQ(-1, pair.client->sendTimed("x", 1, 1000));
}

TEST(NetSocket, PartialSendsAndReceives)
{
    StreamPair pair = connectedPair();
    char buffer[16];
    ASSERT_EQ(10, pair.server->send("0123456789", 10));
    // The 4 byte limit leaves "456789" with the system for the next call. The buffer may be passed
    // and filled in one expression, because received reads it only after the receive has returned.
    EXPECT_EQ("0123", received(buffer, pair.client->recvTimed(buffer, 4, 2000, false)));
    EXPECT_EQ("456789", received(buffer, pair.client->recvTimed(buffer, sizeof buffer, 2000, false)));

    // A send that meets its time-out after moving some bytes answers their count.
    shrinkBuffers(*pair.client);
    shrinkBuffers(*pair.server);
    const std::string big(8 << 20, 'p');
    const int sent = pair.client->sendTimed(big.data(), static_cast<int>(big.size()), 100);
    EXPECT_GT(sent, 0);
    EXPECT_LT(sent, static_cast<int>(big.size()));
    // A partial timed send is a normal outcome and records nothing, unlike the sendAll that could
    // not finish.
    EXPECT_EQ(0, pair.client->getFailureCode());
}

TEST(NetSocket, NonBlockingSendsStopOnAFullBuffer)
{
    StreamPair pair = connectedPair();
    shrinkBuffers(*pair.client);
    shrinkBuffers(*pair.server);
    ASSERT_TRUE(pair.client->setNonBlocking(true));
    const std::string big(8 << 20, 'n');
    const int length = static_cast<int>(big.size());

    // The first send fills what room there is and answers the bytes moved. Being non-blocking, it
    // does not wait for the peer to read.
    const int sent = pair.client->sendNonBlocking(big.data(), length, true);
    EXPECT_GT(sent, 0);
    EXPECT_LT(sent, length);
    // Nothing more fits: the would-block code as a positive count, or -3 for a single send.
    // An acknowledgement that the peer's system sends late may still free a little room, so a
    // call may move a few more bytes before the buffer stays full.
    int whole = 0;
    int single = 0;
    // Repeats until the buffer stays full, at most 50 times. With true as the last argument a full
    // buffer answers kSendWouldBlock, which is above 0, so callers must compare with that constant
    // before taking the answer as a byte count.
    for (int i = 0; i < 50 && whole != SocketResult::kSendWouldBlock; ++i) {
        whole = pair.client->sendNonBlocking(big.data(), length, true);
        ASSERT_GT(whole, 0);
        ASSERT_LT(whole, length);
    }
    EXPECT_EQ(SocketResult::kSendWouldBlock, whole);
    // With false as the last argument, a full buffer answers -3 instead. Each earlier try must
    // have moved some bytes: 0 and -1 are both wrong here.
    for (int i = 0; i < 50 && single != -3; ++i) {
        single = pair.client->sendNonBlocking(big.data(), length, false);
        ASSERT_NE(0, single);
        ASSERT_NE(-1, single);
    }
    EXPECT_EQ(-3, single);
    // A full buffer is not an error of the socket, so none of these calls may mark it.
    EXPECT_EQ(0, pair.client->getFailureCode());
}

TEST(NetSocket, ReceivesReportWouldBlockTimeOutAndClose)
{
    StreamPair pair = connectedPair();
    char buffer[8];
    EXPECT_EQ(-2, pair.client->recvTimed(buffer, sizeof buffer, 20, false));
    // Waits answer 0 for ready and -2 for not ready in time. A fresh connection has nothing to
    // read but room to write.
    EXPECT_EQ(-2, pair.client->waitReadable(0));
    EXPECT_EQ(0, pair.client->waitWritable(0));
    ASSERT_TRUE(pair.client->setNonBlocking(true));
    // Without a time limit and non-blocking, the same lack of data is -3 rather than -2.
    EXPECT_EQ(-3, pair.client->recv(buffer, sizeof buffer));

    pair.server->close();
    // The end of the stream counts as readable, so a wait alone does not tell data from a close.
    // The receive then answers -1, where the system's own call would give 0.
    EXPECT_EQ(0, pair.client->waitReadable(2000));
    EXPECT_EQ(-1, pair.client->recv(buffer, sizeof buffer));
    EXPECT_EQ(-1, pair.client->recvTimed(buffer, sizeof buffer, 1000, false));
}

TEST(NetSocket, ResetConnectionNeitherKillsTheProcessNorMarksTheSocket)
{
    // The errors of a reset peer (ECONNRESET, then EPIPE) leave a stream socket usable, and a
    // send to it raises no SIGPIPE.
    StreamPair pair = connectedPair();
    linger abort;
    // Lingering on with a time of 0 turns the close below into a reset.
    abort.l_onoff = 1;
    abort.l_linger = 0;
    ASSERT_EQ(0, setsockopt(pair.server->getHandle(), SOL_SOCKET, SO_LINGER, &abort, sizeof abort));
    pair.server->close();
    // Waits until the reset has arrived. A send made before that could still succeed.
    EXPECT_EQ(0, pair.client->waitReadable(2000));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(-1, pair.client->send("after reset", 11));
    EXPECT_EQ(-1, pair.client->sendNonBlocking("x", 1, true));
    EXPECT_EQ(0, pair.client->getFailureCode());

    // EADDRINUSE is not recorded either.
    NetSocket second(NetSocket::kIPv4, NetSocket::kStream);
    ASSERT_TRUE(second.open());
    // The pair's listener still holds this address and port, so the bind fails.
    EXPECT_FALSE(second.bind("127.0.0.1", boundPort(*pair.listener)));
    EXPECT_EQ(0, second.getFailureCode());
}

class NetSocketDatagram : public ::testing::TestWithParam<int> {};

TEST_P(NetSocketDatagram, SendsAndReceivesWithTheSendersAddress)
{
    const int type = GetParam();
    auto receiver = boundDatagram(type);
    NetSocket sender(type, NetSocket::kDatagram);
    ASSERT_TRUE(sender.open());
    // Binding before the first send fixes the port, so it can be compared with the sender address
    // that the receiver reports.
    ASSERT_TRUE(sender.bindAnyPort(nullptr));
    const uint16_t senderPort = boundPort(sender);
    ASSERT_NE(0, senderPort);

    EXPECT_EQ(4, sender.sendToAddr("ping", 4, makeAddr(loopback(type), boundPort(*receiver), type)));
    char buffer[64];
    InetAddr from;
    EXPECT_EQ(4, receiver->recvFromAddrTimed(buffer, sizeof buffer, from, 2000));
    EXPECT_EQ("ping", received(buffer, 4));
    EXPECT_EQ(loopback(type), from.getIP());
    EXPECT_EQ(senderPort, from.getPORT());
    EXPECT_EQ(type, from.getIPProtoVer());
    // The first receive took the whole datagram, so nothing is left and the 20 ms run out.
    EXPECT_EQ(-2, receiver->recvFromAddrTimed(buffer, sizeof buffer, from, 20));

    EXPECT_EQ(4, sender.sendToAddrForward("pong", 4,
                                          makeAddr(loopback(type), boundPort(*receiver), type)));
    char host[NetSocket::kHostTextSize];
    uint16_t port = 0;
    // recvFrom takes no time limit, so the test waits for the datagram first, which keeps a lost
    // one from blocking it.
    ASSERT_EQ(0, receiver->waitReadable(2000));
    EXPECT_EQ(4, receiver->recvFrom(buffer, sizeof buffer, host, sizeof host, port));
    EXPECT_STREQ(loopback(type), host);
    EXPECT_EQ(senderPort, port);
}

INSTANTIATE_TEST_SUITE_P(BothVersions, NetSocketDatagram,
                         ::testing::Values(NetSocket::kIPv4, NetSocket::kIPv6));

TEST(NetSocket, SendToChunkedSendsOneDatagramPerPiece)
{
    auto receiver = boundDatagram();
    NetSocket sender(NetSocket::kIPv4, NetSocket::kDatagram);
    ASSERT_TRUE(sender.open());
    const std::string data(2500, 'c');
    EXPECT_EQ(2500, sender.sendToAddrChunked(data.data(), 2500,
                                             makeAddr("127.0.0.1", boundPort(*receiver), 1), 1000));
    char buffer[4096];
    InetAddr from;
    // 2500 bytes in pieces of at most 1000 make 1000, 1000 and 500. Datagrams keep their borders,
    // so each receive gives one piece although the buffer could hold them all.
    for (int expected : {1000, 1000, 500})
        EXPECT_EQ(expected, receiver->recvFromAddrTimed(buffer, sizeof buffer, from, 2000));
    // The total came back from the sender as 2500; this shows that no fourth, empty piece followed
    // the exact end.
    EXPECT_EQ(-2, receiver->recvFromAddrTimed(buffer, sizeof buffer, from, 20));

    // Nothing to send, or no room per piece: one empty datagram, reported as a failure.
    EXPECT_EQ(-1, sender.sendToChunked(data.data(), 0, "127.0.0.1", boundPort(*receiver), 1000));
    EXPECT_EQ(-1, sender.sendToChunked(data.data(), 10, "127.0.0.1", boundPort(*receiver), 0));
}

TEST(NetSocket, EmptyDatagramsAndShortHostBuffersFail)
{
    auto receiver = boundDatagram();
    NetSocket sender(NetSocket::kIPv4, NetSocket::kDatagram);
    ASSERT_TRUE(sender.open());
    char buffer[16];
    char host[8];
    // The filler shows later whether any byte of the buffer was written.
    std::memset(host, '#', sizeof host);
    uint16_t port = 0;

    // An empty datagram counts as nothing received.
    EXPECT_EQ(-1, sender.sendTo("", 0, "127.0.0.1", boundPort(*receiver)));
    // The empty datagram did go out and arrives here, though sendTo answered -1 for it.
    ASSERT_EQ(0, receiver->waitReadable(2000));
    EXPECT_EQ(-1, receiver->recvFrom(buffer, sizeof buffer, host, sizeof host, port));

    // "127.0.0.1" needs 10 bytes: it is not cut and nothing is written past the buffer.
    ASSERT_EQ(1, sender.sendTo("d", 1, "127.0.0.1", boundPort(*receiver)));
    ASSERT_EQ(0, receiver->waitReadable(2000));
    // The size given is 4 although the array has 8, so a write beyond the stated size would show
    // in the filler without leaving the array.
    EXPECT_EQ(-1, receiver->recvFrom(buffer, sizeof buffer, host, 4, port));
    EXPECT_EQ(std::string(sizeof host, '#'), std::string(host, sizeof host));
}

TEST(NetSocket, DatagramSocketKeepsWorkingAfterErrors)
{
    auto receiver = boundDatagram();
    NetSocket sender(NetSocket::kIPv4, NetSocket::kDatagram);
    ASSERT_TRUE(sender.open());
    // A UDP datagram over IPv4 carries at most 65507 bytes, so the system refuses 70000.
    const std::string tooLong(70000, 'l');
    EXPECT_EQ(-1, sender.sendTo(tooLong.data(), static_cast<int>(tooLong.size()), "127.0.0.1",
                                boundPort(*receiver)));
    // A datagram socket does not record this error, so the next, shorter send must go through on
    // the same socket.
    EXPECT_EQ(0, sender.getFailureCode());
    EXPECT_EQ(2, sender.sendTo("ok", 2, "127.0.0.1", boundPort(*receiver)));
    char buffer[8];
    InetAddr from;
    EXPECT_EQ(2, receiver->recvFromAddrTimed(buffer, sizeof buffer, from, 2000));
}

TEST(NetSocket, BindAnyPortPicksAPort)
{
    struct Case {
        int type;
        const char* ip;
        const char* expected;
    };
    for (const Case& c : {Case{NetSocket::kIPv4, nullptr, "0.0.0.0"},
                          Case{NetSocket::kIPv4, "127.0.0.1", "127.0.0.1"},
                          Case{NetSocket::kIPv6, nullptr, "::"},
                          Case{NetSocket::kIPv6, "::1", "::1"}}) {
        NetSocket socket(c.type, NetSocket::kDatagram);
        ASSERT_TRUE(socket.open());
        ASSERT_TRUE(socket.bindAnyPort(c.ip));
        InetAddr local;
        ASSERT_TRUE(socket.getLocalAddress(local));
        EXPECT_EQ(c.expected, local.getIP());
        // The socket was bound without naming a port, so any value but 0 shows that the system
        // assigned one.
        EXPECT_NE(0, local.getPORT());
    }
}

TEST(NetSocket, JoinsIPv4GroupOnTheInterfaceOfItsOwnAddress)
{
    // Bound to the loopback address, the socket joins on the loopback interface only.
    NetSocket socket(NetSocket::kIPv4, NetSocket::kDatagram);
    ASSERT_TRUE(socket.open());
    // The bind must come before the join, which takes the interface from the socket's own address.
    // Port 0 lets the system choose.
    ASSERT_TRUE(socket.bind("127.0.0.1", 0));
    // The group's bytes are EF FF 4D 01; read as a little-endian number they become 014DFFEF, the
    // text searched for below. A membership lasts only while its socket is open, so the table is
    // read before the socket goes.
    EXPECT_TRUE(socket.joinMulticastGroup(makeAddr("239.255.77.1", 0, 1)));
    // 239.255.77.1 as the table prints it (host order of a little-endian machine).
    EXPECT_NE(std::string::npos, membershipsOf("/proc/net/igmp", "lo", false).find("014DFFEF"));
    EXPECT_FALSE(socket.joinMulticastGroup(makeAddr("not-a-group", 0, 1)));

    // An address type other than 1 or 2 joins nothing and succeeds.
    NetSocket untyped(0, NetSocket::kDatagram);
    ASSERT_TRUE(untyped.open());
    // The type here is 0 for both the socket and the group, so success only means that there was
    // nothing to do.
    EXPECT_TRUE(untyped.joinMulticastGroup(makeAddr("239.255.77.3", 0, 0)));
}

TEST(NetSocket, OpensIPv6MulticastOnTheScopedInterface)
{
    NetSocket socket(NetSocket::kIPv6, NetSocket::kDatagram);
    ASSERT_TRUE(socket.open());
    const uint16_t port = unusedPort(NetSocket::kIPv6);
    // The part after % names the interface on which to join. One call on an open socket does it
    // all: it allows address reuse, binds the port and joins the group, as the checks below
    // confirm one by one.
    ASSERT_TRUE(socket.openMulticast(makeAddr("ff12::4242%lo", port, 2)));
    EXPECT_EQ(1, intOption(socket.getHandle(), SOL_SOCKET, SO_REUSEADDR));
    InetAddr local;
    ASSERT_TRUE(socket.getLocalAddress(local));
    // The socket is bound to any address, not to the group's; only the port comes from the address
    // given.
    EXPECT_EQ("::", local.getIP());
    EXPECT_EQ(port, local.getPORT());
    // The IPv6 table prints all 32 hex digits without colons, so ff12::4242 appears with its zeros
    // written out.
    EXPECT_NE(std::string::npos, membershipsOf("/proc/net/igmp6", "lo", true)
                                     .find("ff120000000000000000000000004242"));
}
