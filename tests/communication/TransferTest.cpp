/*
 * Exercises the stream and datagram transports over loopback sockets, and the stream transport
 * also from scripted byte sources. A raw peer or a source hands over chosen pieces of a command,
 * and the test checks the code that receive returns, the bytes delivered and whether the transport
 * stayed usable. To receive, a stream transport needs a head parser and either an open, connected
 * socket or a byte source. A time-out within the 24-byte head can be resumed, while one in the
 * body closes the transport. The last tests go through openTransfer and the registered factories.
 */
#include "communication/ByteBuffer.h"
#include "communication/CommandHeadParser.h"
#include "communication/Transfer.h"
#include "Domain/DeviceInfoEx.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/PieceByteSource.h"
#include "emulator/RawTcpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace TransferResult;

InetAddr loopback(uint16_t port, const char* ip = "127.0.0.1")
{
    InetAddr a;
    a.setIP(ip);
    a.setPORT(port);
    a.setIPProtoVer(1);
    return a;
}

DeviceInfoEx deviceAt(uint16_t port)
{
    DeviceInfoEx d;
    d.setDeviceAddr(loopback(port));
    return d;
}

std::string textOf(const ByteBuffer& b)
{
    return std::string(reinterpret_cast<const char*>(b.getReadPointer()), static_cast<size_t>(b.getLength()));
}

// A stream transport connected to a peer that the test drives byte by byte.
class StreamFixture : public ::testing::Test {
protected:
    // The listener must run first, since its port is known only then. The connect can finish
    // before accept because the system completes the handshake for a listening socket; accept then
    // hands the other end to peer.
    void SetUp() override
    {
        ASSERT_TRUE(listener.listen());
        ASSERT_EQ(transfer.open(), 0);
        ASSERT_TRUE(transfer.setHeadParser(SafePointer<ICommandHeadParser>(createCommandHeadParser(1))));
        ASSERT_EQ(transfer.connect(loopback(listener.port()), 3000), 0);
        ASSERT_TRUE(listener.accept(peer));
    }

    // Drops the source address. The default wait is short because tests expecting a time-out sit
    // through all of it.
    int receive(ByteBuffer& out, int timeoutMs = 200)
    {
        InetAddr from;
        return transfer.receive(out, timeoutMs, from);
    }

    emu::RawTcpListener listener;
    emu::RawTcpClient peer;
    StreamTransfer transfer{1};
};

TEST_F(StreamFixture, DeliversWholeCommandsAndTheirSource)
{
    // Both commands go out in one send, so receive must stop at the end of the first and leave the
    // second for the next call.
    const std::string msg = emu::buildMessage(30542, 3, 9, emu::xmlBody(emu::resultElement(0)));
    ASSERT_TRUE(peer.sendAll(msg + msg));
    for (int i = 0; i < 2; ++i) {
        ByteBuffer out;
        InetAddr from;
        ASSERT_EQ(transfer.receive(out, 1000, from), 0);
        EXPECT_EQ(textOf(out), msg);
        EXPECT_EQ(from.getIP(), std::string("127.0.0.1"));
        EXPECT_EQ(from.getPORT(), listener.port());
    }
}

TEST_F(StreamFixture, HeadInPiecesSurvivesATimeOut)
{
    const std::string msg = emu::buildMessage(10000, 1, 2, emu::xmlBody(""));
    // Ten of the head's 24 bytes: the transport has to keep them, so that the remaining 14
    // complete the same head.
    ASSERT_TRUE(peer.sendAll(msg.substr(0, 10)));
    ByteBuffer out;
    EXPECT_EQ(receive(out), kReadTimeout);
    ASSERT_TRUE(peer.sendAll(msg.substr(10)));
    ASSERT_EQ(receive(out, 1000), 0);
    EXPECT_EQ(textOf(out), msg);
}

TEST_F(StreamFixture, EmptyBodyDeliversTheHeadAlone)
{
    ASSERT_TRUE(peer.sendAll(emu::buildMessage(10000, 1, 2, "")));
    ByteBuffer out;
    ASSERT_EQ(receive(out, 1000), 0);
    EXPECT_EQ(out.getLength(), 24);
}

TEST_F(StreamFixture, PeerClosingGivesReadFailure)
{
    peer.close();
    ByteBuffer out;
    EXPECT_EQ(receive(out, 1000), kReadFailed);
}

// Once the head is in, a failure leaves the connection out of step: the transport closes
// itself instead of reading the rest of a body as the next head.
TEST_F(StreamFixture, TimeOutMidBodyClosesTheTransport)
{
    const std::string msg = emu::buildMessage(10000, 1, 2, emu::xmlBody(emu::resultElement(0)));
    // 30 bytes are the whole head and 6 bytes of body, so the time-out falls in the body; those 30
    // bytes are still handed out.
    ASSERT_TRUE(peer.sendAll(msg.substr(0, 30)));
    ByteBuffer out;
    EXPECT_EQ(receive(out), kReadTimeout);
    EXPECT_EQ(out.getLength(), 30);
    EXPECT_EQ(transfer.getSocket(), nullptr);
    // The late rest must not be read as a new head: with the socket gone receive answers
    // kNoSocket, and the peer sees its connection end.
    ASSERT_TRUE(peer.sendAll(msg.substr(30)));
    EXPECT_EQ(receive(out), kNoSocket);
    EXPECT_TRUE(peer.waitClosed(1000));
}

TEST_F(StreamFixture, UndecodableHeadClosesTheTransport)
{
    std::string msg = emu::buildMessage(10000, 1, 2, "");
    // One flipped bit inside the 24-byte head is enough for the parser to refuse it. The good
    // command sent behind it must not be delivered either.
    msg[22] = static_cast<char>(msg[22] ^ 1);
    ASSERT_TRUE(peer.sendAll(msg + emu::buildMessage(10000, 1, 3, "")));
    ByteBuffer out;
    EXPECT_EQ(receive(out), kBadHead);
    EXPECT_EQ(receive(out), kNoSocket);
}

TEST_F(StreamFixture, OversizedBodyIsRefusedBeforeAllocation)
{
    // Only a head is sent. The first length would wrap if the 24 head bytes were added in 32 bits
    // (0xFFFFFFF0 + 24 = 8), and the second is one past the limit. A time-out instead of
    // kNoTransport would mean that the transport had begun to wait for the body.
    for (const uint32_t length : {0xFFFFFFF0u, StreamTransfer::kMaxBodyLength + 1}) {
        SCOPED_TRACE(length);
        SDKCommandHeadInfo head;
        head.protocol = 1;
        head.commandId = 10000;
        head.bodyLength = length;
        ByteBuffer headBytes;
        ASSERT_TRUE(encodeCommandHead(head, headBytes));
        ASSERT_TRUE(peer.sendAll(textOf(headBytes)));
        ByteBuffer out;
        EXPECT_EQ(receive(out), kNoTransport);
        EXPECT_EQ(transfer.getSocket(), nullptr);
        // Reconnect for the next length.
        ASSERT_EQ(transfer.open(), 0);
        ASSERT_EQ(transfer.connect(loopback(listener.port()), 3000), 0);
        ASSERT_TRUE(listener.accept(peer));
    }
}

// A head may announce up to the largest body; the receive buffer holds only what has come.
TEST_F(StreamFixture, BodyMemoryFollowsTheBytesReceived)
{
    SDKCommandHeadInfo head;
    head.protocol = 1;
    head.commandId = 10000;
    head.bodyLength = StreamTransfer::kMaxBodyLength;
    ByteBuffer headBytes;
    ASSERT_TRUE(encodeCommandHead(head, headBytes));
    ASSERT_TRUE(peer.sendAll(textOf(headBytes) + std::string(100, 'b')));
    ByteBuffer out;
    EXPECT_EQ(receive(out), kReadTimeout);
    EXPECT_EQ(out.getLength(), 24 + 100);
    EXPECT_LE(out.getCapacity(), 1024 * 1024);
}

TEST_F(StreamFixture, LargeBodyArrivesWhole)
{
    std::string body(3 * 1024 * 1024 + 5, '\0');
    // The quotient shifts the pattern by one every 4093 bytes, so that misplaced blocks show; i *
    // 7 alone repeats every 256 bytes.
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>(i * 7 + i / 4093);
    const std::string msg = emu::buildMessage(31026, 1, 2, body);
    // Sending needs its own thread: a body this size can fill the socket buffers, and a send on
    // the test's thread would then block with nobody receiving.
    std::thread sender([&] {
        for (size_t at = 0; at < msg.size(); at += 100000)
            peer.sendAll(msg.substr(at, 100000));
    });
    ByteBuffer out;
    const int r = receive(out, 10000);
    // The join comes before the ASSERT, which returns on failure; destroying a thread that is
    // still joinable ends the program.
    sender.join();
    ASSERT_EQ(r, 0);
    EXPECT_EQ(out.getCapacity(), static_cast<int>(msg.size()));
    EXPECT_TRUE(textOf(out) == msg);
}

TEST(StreamTransfer, HeadParserIsRequiredAndKept)
{
    emu::RawTcpListener listener;
    ASSERT_TRUE(listener.listen());
    StreamTransfer t(1);
    ASSERT_EQ(t.open(), 0);
    ASSERT_EQ(t.connect(loopback(listener.port()), 3000), 0);
    ByteBuffer out;
    InetAddr from;
    EXPECT_EQ(t.receive(out, 100, from), kReadFailed);
    EXPECT_FALSE(t.setHeadParser(SafePointer<ICommandHeadParser>()));
    ASSERT_TRUE(t.setHeadParser(SafePointer<ICommandHeadParser>(createCommandHeadParser(1))));
    EXPECT_FALSE(t.setHeadParser(SafePointer<ICommandHeadParser>()));
    EXPECT_EQ(t.receive(out, 100, from), kReadTimeout); // the parser stayed
}

TEST(StreamTransfer, ClosedTransportAnswersAsWithoutSocket)
{
    StreamTransfer t(1);
    ASSERT_EQ(t.open(), 0);
    EXPECT_EQ(t.close(), 0);
    EXPECT_EQ(t.close(), 0);
    ByteBuffer buf;
    ASSERT_TRUE(buf.allocate(4));
    InetAddr a, from;
    EXPECT_EQ(t.send(buf, a, 100), kNoSocket);
    EXPECT_EQ(t.sendNonBlocking(buf, a), kNoSocket);
    EXPECT_EQ(t.connect(loopback(1), 100), kNoSocket);
    EXPECT_EQ(t.connectUntimed(loopback(1)), kNoSocket);
    EXPECT_EQ(t.setReuseAddress(true), kNoSocket);
    EXPECT_EQ(t.bindAnyPort("127.0.0.1"), kNoSocket);
    EXPECT_EQ(t.bind(loopback(0)), kNoSocket);
    EXPECT_EQ(t.listen(1), kNoSocket);
    StreamTransfer target(1);
    EXPECT_EQ(t.accept(target, 10), kNoSocket);
    EXPECT_EQ(t.receiveUntimed(buf), kReadFailed); // no head parser comes first
    EXPECT_FALSE(t.getLocalAddress(a));
    EXPECT_FALSE(t.setReceiveBufferSize(1000));
    EXPECT_FALSE(t.setSendBufferSize(1000));
    EXPECT_FALSE(t.startSSLClient());
    EXPECT_EQ(t.getIPVersion(), 1);
    EXPECT_EQ(t.getPeerAddress().getIP(), std::string());
}

TEST(StreamTransfer, ListensAndAccepts)
{
    StreamTransfer server(1);
    ASSERT_EQ(server.open(), 0);
    // Port 0 lets the system choose, so getLocalAddress must be asked before the client knows
    // where to connect.
    ASSERT_EQ(server.bind(loopback(0)), 0);
    ASSERT_EQ(server.listen(4), 0);
    InetAddr local;
    ASSERT_TRUE(server.getLocalAddress(local));
    StreamTransfer accepted(1);
    EXPECT_EQ(server.accept(accepted, 50), kAcceptTimeout);
    emu::RawTcpClient client;
    ASSERT_TRUE(client.connect("127.0.0.1", local.getPORT()));
    ASSERT_EQ(server.accept(accepted, 1000), 0);
    EXPECT_NE(accepted.getSocket(), nullptr);
}

// ---- A stream transport fed by a byte source instead of a socket ---------------------------

struct FedStream {
    // Needs neither open nor connect: the source takes the place of the socket. A constructor
    // cannot use ASSERT_TRUE, which returns from the function, hence EXPECT_TRUE.
    explicit FedStream(std::shared_ptr<emu::PieceByteSource> source)
    {
        EXPECT_TRUE(transfer.setHeadParser(SafePointer<ICommandHeadParser>(createCommandHeadParser(1))));
        transfer.setByteSource(std::move(source));
    }
    int receive(ByteBuffer& out, int timeoutMs = 100)
    {
        InetAddr from;
        return transfer.receive(out, timeoutMs, from);
    }
    StreamTransfer transfer{1};
};

TEST(StreamTransferSource, FramesCommandsFedInAnyPieces)
{
    const std::string first = emu::buildMessage(30542, 3, 9, emu::xmlBody(emu::resultElement(0)));
    const std::string second = emu::buildMessage(10000, 3, 10, "");
    const std::string both = first + second;
    // pieces gives the sizes handed out in turn. A 0 stands for a pause that makes the read time
    // out, and bytes beyond the listed pieces follow without a pause.
    struct Case {
        const char* what;
        std::vector<size_t> pieces;
        std::vector<int> results; // of the receives until the bytes run out
    };
    // The third case cuts at 23, one byte short of the first head; its second piece ends 5 bytes
    // into the second head, and 19 more complete those 24.
    const Case cases[] = {
        {"in one piece", {}, {0, 0}},
        {"byte by byte", std::vector<size_t>(both.size(), 1), {0, 0}},
        {"pieces across the commands", {23, first.size() - 23 + 5, 19}, {0, 0}},
        // A pause inside a head costs that receive; the next one completes the head.
        {"pause in the first head", {10, 0}, {kReadTimeout, 0, 0}},
        {"pause in the second head", {first.size() + 3, 0, 0}, {0, kReadTimeout, kReadTimeout, 0}},
        // A pause inside a body leaves the connection out of step: the transport closes.
        {"pause in a body", {30, 0}, {kReadTimeout, kNoSocket}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FedStream fed(std::make_shared<emu::PieceByteSource>(both, c.pieces));
        std::vector<std::string> delivered;
        for (const int expected : c.results) {
            // A fresh buffer for each receive shows that bytes of an unfinished head are kept in
            // the transport and not in the caller's buffer.
            ByteBuffer out;
            EXPECT_EQ(fed.receive(out), expected);
            if (expected == 0)
                delivered.push_back(textOf(out));
        }
        if (c.results.back() == 0) {
            EXPECT_EQ(delivered, (std::vector<std::string>{first, second}));
            ByteBuffer out;
            EXPECT_EQ(fed.receive(out), kReadFailed); // the source has ended
        }
    }
}

TEST(StreamTransferSource, CloseLetsGoOfTheSource)
{
    const std::string msg = emu::buildMessage(10000, 3, 10, "");
    // Two commands are queued but one is received, so consumed() also proves that the transport
    // reads no byte beyond the command it delivers.
    auto source = std::make_shared<emu::PieceByteSource>(msg + msg);
    FedStream fed(source);
    ByteBuffer out;
    EXPECT_EQ(fed.receive(out), 0);
    EXPECT_EQ(fed.transfer.close(), 0);
    EXPECT_EQ(fed.receive(out), kNoSocket);
    EXPECT_EQ(source->consumed(), msg.size());
    // Only the test's own pointer is left: close gave up the transport's share.
    EXPECT_EQ(source.use_count(), 1);
}

// A source that hands out its first `burst` bytes at once and then one byte after each pause;
// a read whose wait is shorter than the pause times out after that wait. It records how far
// past its first read any wait it was given reached.
class TrickleSource : public IByteSource {
public:
    using Clock = std::chrono::steady_clock;

    // burst must not exceed the length of bytes, because the copy in readTimed is bounded by burst
    // and count alone.
    TrickleSource(std::string bytes, size_t burst, int pauseMs) : m_bytes(std::move(bytes)), m_burst(burst), m_pauseMs(pauseMs) {}
    int readTimed(uint8_t* into, int count, int timeoutMs) override
    {
        const Clock::time_point now = Clock::now();
        // The clock starts at the first read and not in the constructor, so set-up time does not
        // count.
        if (m_reads++ == 0)
            m_first = now;
        // Elapsed time plus the wait allowed now: a read 60 ms in with 90 ms left reaches 150,
        // while one given a full 150 again reaches 210.
        const long long reach = static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now - m_first).count()) + timeoutMs;
        m_reach = std::max(m_reach, reach);
        if (m_offset < m_burst) {
            const size_t n = std::min(m_burst - m_offset, static_cast<size_t>(count));
            std::memcpy(into, m_bytes.data() + m_offset, n);
            m_offset += n;
            return static_cast<int>(n);
        }
        // A wait shorter than the pause uses up its time and takes no byte. A negative time-out
        // sets no limit, so the pause runs in full.
        if (timeoutMs >= 0 && timeoutMs < m_pauseMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
            return kTimedOut;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(m_pauseMs));
        if (m_offset == m_bytes.size())
            return kFailed;
        *into = static_cast<uint8_t>(m_bytes[m_offset++]);
        return 1;
    }
    int readPlain(uint8_t*, int) override { return kFailed; }
    // The latest point, in ms after the first read, up to which a read was allowed to wait.
    long long reach() const { return m_reach; }

private:
    std::string m_bytes;
    size_t m_burst;
    int m_pauseMs;
    size_t m_offset = 0;
    int m_reads = 0;
    Clock::time_point m_first;
    long long m_reach = 0;
};

// Every byte comes well inside the time-out, yet the command as a whole has one time-out,
// whether the trickle begins in its head or in its body.
TEST(StreamTransferSource, TrickledCommandGetsOneTimeOut)
{
    const std::string msg = emu::buildMessage(10000, 3, 10, emu::xmlBody(emu::resultElement(0)));
    // With a burst of 0 the head itself trickles; with 24 the head comes at once and the body
    // trickles. At 20 ms a byte, 150 ms allow about 7 bytes, too few for either part.
    for (const size_t burst : {size_t(0), size_t(24)}) {
        SCOPED_TRACE(burst);
        auto source = std::make_shared<TrickleSource>(msg, burst, 20);
        StreamTransfer transfer(1);
        ASSERT_TRUE(transfer.setHeadParser(SafePointer<ICommandHeadParser>(createCommandHeadParser(1))));
        transfer.setByteSource(source);
        ByteBuffer out;
        InetAddr from;
        EXPECT_EQ(transfer.receive(out, 150, from), kReadTimeout);
        // No read may wait past the one time-out (the margin covers rounding and a thread
        // held up between the transport's clock and the source's; each read waiting the whole
        // time-out again would reach seconds).
        EXPECT_LE(source->reach(), 200);
    }
}

TEST(DatagramTransfer, DeliversDatagramsWithTheirSource)
{
    DatagramTransfer receiver(1), sender(1);
    ASSERT_EQ(receiver.open(), 0);
    ASSERT_EQ(sender.open(), 0);
    // Both sockets are bound, the sender too, so that its port is known and can be compared with
    // the source that receive reports.
    ASSERT_EQ(receiver.bind(loopback(0)), 0);
    ASSERT_EQ(sender.bind(loopback(0)), 0);
    InetAddr to, senderAddr;
    ASSERT_TRUE(receiver.getLocalAddress(to));
    ASSERT_TRUE(sender.getLocalAddress(senderAddr));
    to.setIP("127.0.0.1");

    ByteBuffer msg;
    ASSERT_TRUE(msg.allocate(DatagramTransfer::kDatagramSize));
    std::string payload(DatagramTransfer::kDatagramSize, 'd');
    ASSERT_TRUE(msg.append(payload.data(), static_cast<int>(payload.size())));
    ASSERT_EQ(sender.send(msg, to, 0), 0);

    ByteBuffer out;
    InetAddr from;
    ASSERT_EQ(receiver.receive(out, 1000, from), 0);
    EXPECT_EQ(out.getLength(), DatagramTransfer::kDatagramSize);
    EXPECT_EQ(from.getPORT(), senderAddr.getPORT());
    EXPECT_EQ(receiver.getPeerAddress().getPORT(), senderAddr.getPORT());
    // The queue is empty now; the next send must come before receiveUntimed, which has no time-out
    // to end the wait.
    EXPECT_EQ(receiver.receive(out, 50, from), kReadTimeout);
    EXPECT_EQ(receiver.sendNonBlocking(msg, to), 0);
    EXPECT_EQ(receiver.receiveUntimed(out), 0);
}

TEST(OpenTransfer, KindsAndFailures)
{
    registerTransferFactories();
    ITransfer* raw = nullptr;
    EXPECT_EQ(openTransfer(deviceAt(1), 3, raw, 500), kNoCreator);
    EXPECT_EQ(raw, nullptr);
    SafePointer<ITransfer> t;
    // A transport that could not connect must not reach the caller, so t stays null.
    EXPECT_EQ(openTransfer(deviceAt(emu::unusedLoopbackPort()), TransferFactoryMap::kStream, t, 3000), kConnectFailed);
    EXPECT_TRUE(t.isNull());
    EXPECT_NE(TransferFactoryMap::instance().getFactory(1), nullptr);
    EXPECT_EQ(TransferFactoryMap::instance().getFactory(1), datagramTransferCreator());
}

TEST(OpenTransfer, TalksToTheEmulator)
{
    emu::DeviceEmulator device;
    ASSERT_TRUE(device.start());
    registerTransferFactories();
    SafePointer<ITransfer> t;
    ASSERT_EQ(openTransfer(deviceAt(device.port()), TransferFactoryMap::kStream, t, 3000), 0);
    // Receive needs a head parser and returns kReadFailed without one, so it is set before the
    // exchange starts.
    ASSERT_TRUE(t->setHeadParser(SafePointer<ICommandHeadParser>(createCommandHeadParser(1))));
    const std::string req = emu::buildMessage(emu::kSummaryQuery, 0, 4, emu::xmlBody(""));
    ByteBuffer msg;
    ASSERT_TRUE(msg.allocate(static_cast<int>(req.size())));
    ASSERT_TRUE(msg.append(req.data(), static_cast<int>(req.size())));
    ASSERT_EQ(t->send(msg, InetAddr(), 3000), 0);
    ByteBuffer out;
    InetAddr from;
    ASSERT_EQ(t->receive(out, 3000, from), 0);
    SDKCommandHeadInfo head;
    ASSERT_TRUE(decodeCommandHead(out.getReadPointer(), out.getLength(), head));
    EXPECT_EQ(head.commandId, 30542);
    // The reply carries its own command number but repeats the sequence 4 of the request, which
    // pairs the two.
    EXPECT_EQ(head.sequence, 4);
    EXPECT_NE(textOf(out).find("EMU-IPC-1"), std::string::npos);
}

} // namespace
