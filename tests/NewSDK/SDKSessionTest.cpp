#include "SessionFixture.h"

#include "communication/CommandParser.h"
#include "Domain/Commands/ResultBodies.h"
#include "Domain/DeviceSummaryInfo.h"
#include "emulator/PieceByteSource.h"
#include "NewSDK/SDK_DeviceSessionCreator.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>


namespace {

using namespace sdk_test;
using emu::Fault;
using emu::FaultKind;

constexpr int32_t kQuery = 30541; // answered by 30542 with the device summary

class SDKSessionTest : public SessionFixture {
protected:
    int query(const SafePointer<SDKSession>& session, DomainList* replies = nullptr)
    {
        DomainList local;
        return session->request(kQuery, {}, replies != nullptr ? *replies : local);
    }
};

TEST_F(SDKSessionTest, MatchingReplyGivesResultAndBodies)
{
    auto session = rawSession();
    DomainList replies;
    ASSERT_EQ(query(session, &replies), 0);
    ASSERT_EQ(replies.size(), 1u); // the EtResult itself is not handed on
    EXPECT_EQ(replies[0]->getDomainType(), 409);
    const auto sent = device.receivedFor(kQuery);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].head.sessionId, 0);
    EXPECT_EQ(sent[0].head.protocol, 1);
}

TEST_F(SDKSessionTest, StaleRepliesAreSkippedUpToThree)
{
    auto session = rawSession();
    device.injectFault({FaultKind::StaleSession, kQuery, 1});
    EXPECT_EQ(query(session), 0);
    device.injectFault({FaultKind::StaleSequence, kQuery, 3});
    EXPECT_EQ(query(session), 0);
    EXPECT_EQ(device.countOf(kQuery), 2u); // nothing was sent again
}

TEST_F(SDKSessionTest, FourthStaleReplyEndsTheRequest)
{
    auto session = rawSession();
    device.injectFault({FaultKind::StaleSequence, kQuery, 4});
    EXPECT_EQ(query(session), SDKResult::kNoMatchingReply);
    // The late answer is still on the connection: the next request reads and skips it.
    EXPECT_EQ(query(session), 0);
    EXPECT_EQ(device.countOf(kQuery), 2u);
}

TEST_F(SDKSessionTest, ReplyWithoutResultGivesNoMatchButKeepsBodies)
{
    auto session = rawSession();
    Fault f;
    f.kind = FaultKind::MissingResult;
    device.injectFault(f);
    DomainList replies;
    EXPECT_EQ(query(session, &replies), SDKResult::kNoMatchingReply);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]->getDomainType(), 409);
}

TEST_F(SDKSessionTest, DeviceResultCodePassesThrough)
{
    emu::ScriptedReply r;
    r.resultCode = -17;
    device.setReply(18002, r);
    auto session = rawSession();
    DomainList replies;
    EXPECT_EQ(session->request(18002, {}, replies), -17);
}

TEST_F(SDKSessionTest, CommandOutsideTheTableIsSentOnceThenRefused)
{
    auto session = rawSession();
    DomainList replies;
    EXPECT_EQ(session->request(30539, {}, replies), SDKResult::kNotInResponseTable);
    EXPECT_EQ(device.countOf(30539), 1u);
}

TEST_F(SDKSessionTest, UnencodableRequestAndUnparsableReply)
{
    auto session = rawSession();
    DomainList replies;
    // A PTZ operation body cannot be written without its operation record: nothing is sent.
    EXPECT_EQ(session->request(14006, {}, replies), SDKResult::kRequestEncodeFailed);
    // The snapshot reply 31026 carries a binary body; the XML text the device sends in its
    // place cannot be read.
    EXPECT_EQ(session->request(31025, {}, replies), SDKResult::kReplyParseFailed);
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(device.countOf(14006), 0u);
    EXPECT_EQ(device.countOf(31025), 1u);
}

TEST_F(SDKSessionTest, SilentDeviceTimesOutAfterOneSend)
{
    auto session = rawSession(150);
    Fault f;
    f.kind = FaultKind::NoReply;
    device.injectFault(f);
    EXPECT_EQ(query(session), TransferResult::kReadTimeout);
    // The device may record the command after the short time-out has passed on a busy machine.
    ASSERT_TRUE(device.waitForCount(kQuery, 1, 5000));
    EXPECT_EQ(device.countOf(kQuery), 1u);
}

TEST_F(SDKSessionTest, SlowReplyIsSkippedByTheNextRequest)
{
    auto session = rawSession(100);
    Fault f;
    f.kind = FaultKind::Delay;
    f.delayMs = 1000; // well past the 100 ms time-out, however late the wait begins
    device.injectFault(f);
    EXPECT_EQ(query(session), TransferResult::kReadTimeout);
    session->setTimeout(5000);
    EXPECT_EQ(query(session), 0);
}

TEST_F(SDKSessionTest, NoTransportAndClosedTransport)
{
    SDKSession bare;
    DomainList replies;
    const uint16_t before = nextSequenceNumber();
    EXPECT_EQ(bare.request(kQuery, {}, replies), SDKResult::kNoSession);
    EXPECT_EQ(nextSequenceNumber(), static_cast<uint16_t>(before + 1)); // none consumed

    auto session = rawSession();
    session->close();
    EXPECT_EQ(query(session), SDKResult::kNoSession);
}

// Faults after which the connection cannot be read in step: the request fails with the
// transport's code, the transport is closed, and later requests answer -4 at once.
TEST_F(SDKSessionTest, BrokenRepliesCloseTheTransport)
{
    struct Case {
        FaultKind kind;
        int expected;
    };
    const Case cases[] = {{FaultKind::BadCheckByte, TransferResult::kBadHead},
                          {FaultKind::OversizedLength, TransferResult::kNoTransport},
                          {FaultKind::CloseMidBody, TransferResult::kReadFailed}};
    for (const Case& c : cases) {
        auto session = rawSession();
        Fault f;
        f.kind = c.kind;
        device.injectFault(f);
        EXPECT_EQ(query(session), c.expected) << static_cast<int>(c.kind);
        EXPECT_EQ(query(session), SDKResult::kNoSession) << static_cast<int>(c.kind);
    }
}

TEST_F(SDKSessionTest, TimeOutMidBodyClosesTheTransport)
{
    // The head arrives, the rest of the body does not: the session must not read the rest of
    // that body as the next head.
    emu::RawTcpListener listener;
    ASSERT_TRUE(listener.listen());
    registerTransferFactories();
    DeviceInfoEx d;
    d.setDeviceAddr(loopbackAddr(listener.port()));
    SafePointer<ITransfer> transfer;
    ASSERT_EQ(openTransfer(d, TransferFactoryMap::kStream, transfer, 3000), 0);
    transfer->setHeadParser(SafePointer<ICommandHeadParser>(createCommandHeadParser(1)));
    emu::RawTcpClient peer;
    ASSERT_TRUE(listener.accept(peer));
    SDKSession session;
    session.setTransfer(transfer);
    session.setTimeout(150);

    // The head and the start of a body are on the connection before the request is sent, so
    // the time-out falls in the body however slowly the threads run.
    const std::string reply = emu::buildMessage(30542, 0, 0, emu::xmlBody(emu::resultElement(0)));
    ASSERT_TRUE(peer.sendAll(reply.substr(0, 40)));
    DomainList replies;
    EXPECT_EQ(session.request(kQuery, {}, replies), TransferResult::kReadTimeout);
    EXPECT_EQ(session.request(kQuery, {}, replies), SDKResult::kNoSession);
    SDKCommandHeadInfo head;
    std::string body;
    ASSERT_TRUE(peer.recvCommand(head, body)); // the one request that was sent
    EXPECT_EQ(head.commandId, kQuery);
    EXPECT_TRUE(peer.waitClosed(5000));
}

// A device that sends its reply one byte just inside each time-out: the reply as a whole gets
// one time-out, so the request, and the session's lock with it, is free soon after it.
TEST_F(SDKSessionTest, TrickledReplyEndsWithinOneTimeOut)
{
    struct Case {
        const char* what;
        int32_t command;
    };
    const Case cases[] = {{"request", 18002}, {"login", emu::kLogin}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fault f;
        f.kind = FaultKind::Trickle;
        f.command = c.command;
        f.delayMs = 60; // well inside the 150 ms time-out, for each byte
        device.injectFault(f);
        const auto start = std::chrono::steady_clock::now();
        int result = 0;
        if (c.command == emu::kLogin) {
            int handle = 0;
            result = createDeviceSession(deviceInfo(), 150, handle);
        } else {
            DomainList replies;
            result = rawSession(150)->request(c.command, {}, replies);
        }
        EXPECT_EQ(result, TransferResult::kReadTimeout);
        // The reply takes seconds to trickle in; the request ends after its one time-out.
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        EXPECT_LT(took.count(), 1500);
        device.clearFaults();
    }
}

TEST(MatchReply, CommandSessionAndSequenceMustAllAgree)
{
    SDKCommandHeadInfo reply;
    reply.commandId = 11002; // answers a login
    reply.sessionId = 0;
    reply.sequence = 65535;
    struct Case {
        int32_t request;
        int32_t session;
        uint16_t sequence;
        ReplyMatch expected;
    };
    const Case cases[] = {
        {11001, 0, 65535, ReplyMatch::Answers},
        {11001, 1001, 65535, ReplyMatch::Other}, // another session
        {11001, 0, 0, ReplyMatch::Other},        // another request
        {11003, 0, 65535, ReplyMatch::Other},    // a logout is answered by 10000
        {30539, 0, 65535, ReplyMatch::UnknownRequest},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchReply(reply, c.request, c.session, c.sequence), c.expected) << c.request << " " << c.session;
}

// The session's reading path fed from a byte source, without a connection: replies that do not
// answer are skipped up to three, whatever pieces the bytes come in.
TEST(SessionReading, RepliesFedInPieces)
{
    const std::string stale = emu::buildMessage(30542, 1001, 8, emu::xmlBody(emu::resultElement(-999)));
    const std::string answer =
        emu::buildMessage(30542, 1001, 7, emu::xmlBody(emu::resultElement(0) + "\t<DeviceSummaryInfo DeviceId=\"X1\" />\n"));
    struct Case {
        int stale;
        std::vector<size_t> pieces;
        int expected;
    };
    const Case cases[] = {
        {0, {}, 0},
        {3, std::vector<size_t>(4 * answer.size(), 1), 0},
        {3, {5, 100, 7, 300}, 0},
        {4, {}, SDKResult::kNoMatchingReply},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stale);
        std::string bytes;
        for (int i = 0; i < c.stale; ++i)
            bytes += stale;
        auto* stream = new StreamTransfer(1);
        SafePointer<ITransfer> transfer(stream);
        ASSERT_TRUE(stream->setHeadParser(SafePointer<ICommandHeadParser>(createCommandHeadParser(1))));
        stream->setByteSource(std::make_shared<emu::PieceByteSource>(bytes + answer, c.pieces));
        SDKSession session;
        session.setTransfer(transfer);
        session.setRemoteSessionId(1001);
        DomainList replies;
        EXPECT_EQ(session.receiveReply(kQuery, 7, replies), c.expected);
        if (c.expected == 0) {
            ASSERT_EQ(replies.size(), 1u);
            EXPECT_EQ(replies[0]->getDomainType(), 409);
            EXPECT_EQ(session.receiveReply(kQuery, 7, replies), TransferResult::kReadFailed); // nothing more
        }
    }
    SDKSession bare;
    DomainList replies;
    EXPECT_EQ(bare.receiveReply(kQuery, 7, replies), SDKResult::kNoSession);
}

// A reply whose body ends in a UTF-8 lead byte, in UTF-8 mode (here a byte-order mark): the
// XML library must not read past the body. The reply is refused as unreadable.
TEST(SessionReading, ReplyEndingInALeadByteIsRefused)
{
    // The reply as a device sent it (command 11002, body EF BB BF "<a>" C2), and the same with
    // other lead bytes.
    std::vector<std::string> replies = {std::string(
        "\xAF\xAF\x00\x01\x00\x00\x00\x00\x00\x00\x2A\xFA\x00\x00\x00\x00\x00\x00\x00\x07\x00\x00\xD6\x23"
        "\xEF\xBB\xBF<a>\xC2",
        31)};
    for (const char* lead : {"\xDF", "\xE3", "\xEF\xBB", "\xF4"})
        replies.push_back(emu::buildMessage(11002, 0, 0, std::string("\xEF\xBB\xBF<a>") + lead));
    for (const std::string& reply : replies) {
        auto* stream = new StreamTransfer(1);
        SafePointer<ITransfer> transfer(stream);
        ASSERT_TRUE(stream->setHeadParser(SafePointer<ICommandHeadParser>(createCommandHeadParser(1))));
        stream->setByteSource(std::make_shared<emu::PieceByteSource>(reply));
        SDKSession session;
        session.setTransfer(transfer);
        DomainList bodies;
        EXPECT_EQ(session.receiveReply(kQuery, 0, bodies), SDKResult::kReplyParseFailed) << testing::PrintToString(reply);
        EXPECT_TRUE(bodies.empty());
    }
}

TEST(FindBody, ListsMatchOnTheirElementType)
{
    DomainVectorContainer<EtResult> results;
    DomainVectorContainer<DeviceSummaryInfo> summaries;
    EtResult single;
    const DomainList bodies = {SafePointer<BaseDomain>(new DomainVectorContainer<EtResult>(results)),
                               SafePointer<BaseDomain>(new DomainVectorContainer<DeviceSummaryInfo>(summaries)),
                               SafePointer<BaseDomain>(new EtResult(single))};
    SafePointer<BaseDomain> found;
    ASSERT_TRUE(findBody(kDomainListType, 409, bodies, found));
    EXPECT_EQ(found.get(), bodies[1].get());
    ASSERT_TRUE(findBody(801, 12345, bodies, found)); // element type ignored for single records
    EXPECT_EQ(found.get(), bodies[2].get());
    EXPECT_FALSE(findBody(kDomainListType, 144, bodies, found));
    EXPECT_EQ(found.get(), bodies[2].get()); // left as it was
}

} // namespace
