/*
 * Exercises a set that waits for readable sockets, using real loopback datagram and stream
 * sockets. Each test adds handles, makes chosen sockets readable by sending to them, closing a
 * peer or connecting to a listener, then calls nextReady with a timeout in milliseconds. The
 * answer is -1 or the length of a run of positions, which checkSocket then reads by offset from
 * the first ready one. Offsets therefore have a meaning only after a successful wait. The set
 * keeps handles and owns no socket, so the vectors and pairs are declared before it and outlive
 * it.
 */
#include <fcntl.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "SocketTestKit.h"
#include "VLSocket/SocketReadSelect.h"

using namespace sockettest;

namespace {

using Sockets = std::vector<std::unique_ptr<NetSocket>>;

// Adds in vector order, so in a set that was empty the index of a socket is also its position; the
// expected run lengths rest on this. A failed assertion returns from this helper only, and the
// calling test goes on.
void addAll(SocketReadSelect& set, const Sockets& sockets)
{
    for (const auto& socket : sockets)
        ASSERT_TRUE(set.addSocket(socket->getHandle()));
}

// The handle and state that checkSocket gives for an offset.
struct Checked {
    SocketHandle handle;
    int state;
};
Checked check(SocketReadSelect& set, int offset)
{
    // The state starts at -1 so that a call which leaves it unwritten gives a fixed value instead
    // of an indeterminate one.
    Checked result{kInvalidSocketHandle, -1};
    result.handle = set.checkSocket(offset, result.state);
    return result;
}

// Readiness lasts as long as unread data is queued, so a test that expects silence must empty the
// socket first. The zero timeout keeps the last, fruitless read from blocking; a result of 0 or
// less ends the loop.
void drain(NetSocket& socket)
{
    char buffer[64];
    InetAddr from;
    while (socket.recvFromAddrTimed(buffer, sizeof buffer, from, 0) > 0) {
    }
}

} // namespace

TEST(SocketReadSelect, HoldsAtMost256SocketsAndEachOnce)
{
    // One socket more than the limit, so that index 256 is there to be refused.
    Sockets sockets = boundDatagrams(257);
    SocketReadSelect set;
    for (int i = 0; i < 255; ++i)
        ASSERT_TRUE(set.addSocket(sockets[i]->getHandle())) << i;
    EXPECT_TRUE(set.addSocket(sockets[7]->getHandle())); // already held: nothing added
    EXPECT_EQ(255, set.getCount());
    EXPECT_TRUE(set.addSocket(sockets[255]->getHandle()));
    EXPECT_EQ(256, set.getCount());
    EXPECT_FALSE(set.addSocket(sockets[256]->getHandle()));

    // A removed entry still counts until the next nextReady compacts the set.
    set.removeSocket(sockets[0]->getHandle());
    // Still refused: 255 live entries and one removed entry fill the 256 places. The nextReady(0)
    // that follows finds nothing ready, yet it drops the removed entry, and only then is there
    // room.
    EXPECT_FALSE(set.addSocket(sockets[256]->getHandle()));
    EXPECT_EQ(-1, set.nextReady(0));
    EXPECT_EQ(255, set.getCount());
    EXPECT_TRUE(set.addSocket(sockets[256]->getHandle()));
}

TEST(SocketReadSelect, ReportsTheRunFromTheFirstReadyPositionToTheGroupsEnd)
{
    Sockets sockets = boundDatagrams(10);
    SocketReadSelect set;
    addAll(set, sockets);
    EXPECT_EQ(-1, set.nextReady(20));

    sendDatagramTo(*sockets[7]);
    sendDatagramTo(*sockets[9]);
    // The first ready position is 7 and the group ends at position 9, so the run is 10 - 7 = 3. It
    // takes in the quiet socket 8, which is why a caller has to look at the state of each offset.
    ASSERT_EQ(3, set.nextReady(2000));
    const Checked first = check(set, 0);
    EXPECT_EQ(sockets[7]->getHandle(), first.handle);
    EXPECT_EQ(SocketReadSelect::kReady, first.state);
    const Checked second = check(set, 1);
    EXPECT_EQ(sockets[8]->getHandle(), second.handle);
    EXPECT_EQ(SocketReadSelect::kNothing, second.state);
    const Checked third = check(set, 2);
    EXPECT_EQ(sockets[9]->getHandle(), third.handle);
    EXPECT_EQ(SocketReadSelect::kReady, third.state);
    EXPECT_EQ(SocketReadSelect::kNothing, check(set, 3).state); // past the group's end

    // A datagram socket stays in the set; once read, it is quiet again.
    drain(*sockets[7]);
    drain(*sockets[9]);
    EXPECT_EQ(-1, set.nextReady(20));
    EXPECT_EQ(10, set.getCount());
}

// Positions 0 to 63 form the first group, so index 64 is alone in the second and the run has
// length 1. Were all 65 in one group, this answer would not show where the boundary lies.
TEST(SocketReadSelect, The65thSocketStartsTheSecondGroup)
{
    Sockets sockets = boundDatagrams(65);
    SocketReadSelect set;
    addAll(set, sockets);
    sendDatagramTo(*sockets[64]);
    ASSERT_EQ(1, set.nextReady(2000));
    const Checked ready = check(set, 0);
    EXPECT_EQ(sockets[64]->getHandle(), ready.handle);
    EXPECT_EQ(SocketReadSelect::kReady, ready.state);
}

TEST(SocketReadSelect, RemovedEntryStaysInPlaceUntilTheNextWait)
{
    Sockets sockets = boundDatagrams(10);
    SocketReadSelect set;
    addAll(set, sockets);
    sendDatagramTo(*sockets[3]);
    // Ten entries with position 3 ready give a run of 10 - 3 = 7.
    ASSERT_EQ(7, set.nextReady(2000));

    // Removal between a wait and its checks must not shift the offsets: offset 0 still names
    // socket 3, now with nothing to report, and offset 1 still names socket 4.
    set.removeSocket(sockets[3]->getHandle());
    const Checked removed = check(set, 0);
    EXPECT_EQ(sockets[3]->getHandle(), removed.handle);
    EXPECT_EQ(SocketReadSelect::kNothing, removed.state);
    EXPECT_EQ(sockets[4]->getHandle(), check(set, 1).handle);

    // The next wait moves the later entries down: socket 4 is now at position 3.
    sendDatagramTo(*sockets[4]);
    // Nine entries remain and socket 4 sits at position 3, so the run is 9 - 3 = 6. The datagram
    // left unread in socket 3 no longer matters, because its entry has gone.
    ASSERT_EQ(6, set.nextReady(2000));
    EXPECT_EQ(sockets[4]->getHandle(), check(set, 0).handle);
    EXPECT_EQ(9, set.getCount());
}

TEST(SocketReadSelect, ServesTheGroupsInTurn)
{
    Sockets sockets = boundDatagrams(65);
    SocketReadSelect set;
    addAll(set, sockets);
    // Both stay ready (nobody reads them), so every call finds two ready groups.
    sendDatagramTo(*sockets[10]);
    sendDatagramTo(*sockets[64]);

    // The second group answers first although the first is ready too, and the two then alternate.
    // A search that began at the first group on every call would answer with socket 10 each time
    // and starve socket 64.
    const SocketHandle expected[] = {sockets[64]->getHandle(), sockets[10]->getHandle(),
                                     sockets[64]->getHandle(), sockets[10]->getHandle()};
    for (SocketHandle handle : expected) {
        ASSERT_NE(-1, set.nextReady(2000));
        EXPECT_EQ(handle, check(set, 0).handle);
    }
}

TEST(SocketReadSelect, EmptiedCurrentGroupDoesNotWait)
{
    Sockets sockets = boundDatagrams(65);
    SocketReadSelect set;
    addAll(set, sockets);
    sendDatagramTo(*sockets[64]);
    ASSERT_EQ(1, set.nextReady(2000)); // group 1 is now the current group
    set.removeSocket(sockets[64]->getHandle());

    // The wait may take 60 seconds, so returning within 10 shows that it was skipped. The steady
    // clock keeps changes of the system time out of the measurement.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(-1, set.nextReady(60000));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(SocketReadSelect, StreamDataBeforeCloseIsReportedFirst)
{
    StreamPair pair = connectedPair();
    SocketReadSelect set;
    ASSERT_TRUE(set.addSocket(pair.server->getHandle()));
    ASSERT_EQ(4, pair.client->send("last", 4));
    pair.client->close();

    // The four bytes and the end of the stream may both have arrived by now; the data has to win,
    // or a caller would drop the connection with input unread.
    ASSERT_EQ(1, set.nextReady(2000));
    EXPECT_EQ(SocketReadSelect::kReady, check(set, 0).state);
    char buffer[8];
    EXPECT_EQ(4, pair.server->recvTimed(buffer, sizeof buffer, 0, true));
    EXPECT_EQ("last", std::string(buffer, 4));

    // With the data read, only the end of the stream is left. The closed entry can still be
    // checked after this wait and is dropped by the next one, which leaves the set empty.
    ASSERT_EQ(1, set.nextReady(2000));
    const Checked closed = check(set, 0);
    EXPECT_EQ(pair.server->getHandle(), closed.handle);
    EXPECT_EQ(SocketReadSelect::kClosed, closed.state);
    EXPECT_EQ(-1, set.nextReady(0));
    EXPECT_EQ(0, set.getCount());
    EXPECT_NE(-1, fcntl(pair.server->getHandle(), F_GETFD)); // the set closes nothing
}

TEST(SocketReadSelect, ReportsClosedAndResetStreamsAndWaitingConnections)
{
    StreamPair closedPair = connectedPair();
    StreamPair resetPair = connectedPair();
    auto listener = listeningSocket(NetSocket::kIPv4, 4);
    SocketReadSelect set;
    ASSERT_TRUE(set.addSocket(closedPair.server->getHandle()));
    ASSERT_TRUE(set.addSocket(resetPair.server->getHandle()));
    ASSERT_TRUE(set.addSocket(listener->getHandle()));

    closedPair.client->close();
    // Lingering switched on with a time of zero makes close send a reset instead of an orderly
    // end, which gives the second way for a stream to finish.
    linger abort{1, 0};
    setsockopt(resetPair.client->getHandle(), SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    resetPair.client->close();
    NetSocket caller(NetSocket::kIPv4, NetSocket::kStream);
    ASSERT_TRUE(caller.open());
    ASSERT_TRUE(caller.connectTimed("127.0.0.1", boundPort(*listener), 2000));
    // All three events must have arrived before the single nextReady below. Otherwise the run
    // could start later than position 0, or an entry could still be quiet.
    ASSERT_EQ(0, listener->waitReadable(2000));
    ASSERT_EQ(0, closedPair.server->waitReadable(2000));
    ASSERT_EQ(0, resetPair.server->waitReadable(2000));

    ASSERT_EQ(3, set.nextReady(2000));
    EXPECT_EQ(SocketReadSelect::kClosed, check(set, 0).state);
    EXPECT_EQ(SocketReadSelect::kClosed, check(set, 1).state);
    const Checked waiting = check(set, 2);
    EXPECT_EQ(listener->getHandle(), waiting.handle);
    EXPECT_EQ(SocketReadSelect::kReady, waiting.state);
    // The two closed entries go with this wait. The caller's connection was never accepted, so the
    // listener stays ready and answers even without waiting.
    EXPECT_EQ(1, set.nextReady(0)); // only the listener is left
    EXPECT_EQ(1, set.getCount());
}

TEST(SocketReadSelect, ClearAndDestructionLeaveTheSocketsOpen)
{
    Sockets sockets = boundDatagrams(3);
    {
        // The inner scope destroys the set while the sockets live on. F_GETFD fails with -1 on a
        // closed descriptor, so the loop after it proves that neither clear nor the destructor
        // closed one.
        SocketReadSelect set;
        addAll(set, sockets);
        set.clear();
        EXPECT_EQ(0, set.getCount());
        EXPECT_EQ(-1, set.nextReady(0));
        addAll(set, sockets);
        sendDatagramTo(*sockets[2]);
        ASSERT_EQ(1, set.nextReady(2000));
        EXPECT_EQ(sockets[2]->getHandle(), check(set, 0).handle);
    }
    for (const auto& socket : sockets)
        EXPECT_NE(-1, fcntl(socket->getHandle(), F_GETFD));
}
