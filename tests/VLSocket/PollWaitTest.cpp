// The socket waits of a thread with a bound cancel end once it is signalled, as failures, and a
// stopped thread sends nothing more; the waits of other threads, and of the same thread once
// the cancel is cleared, are those of any socket.

#include "VLSocket/PollWait.h"
#include "SocketTestKit.h"
#include "Technic/WaitCancel.h"
#include "VLSocket/NetSocket.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace sockettest;

namespace {

using Clock = std::chrono::steady_clock;

long long millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A receive that nothing answers, and the bound of a cut wait: far apart, so that a thread held
// back by a busy machine is not taken for one that waited.
constexpr int kLongWaitMs = 60000;
constexpr long long kCutBelowMs = 20000;

// Signals the cancel from another thread after the delay.
class LateSignal {
public:
    LateSignal(WaitCancel& cancel, int afterMs)
        : m_thread([&cancel, afterMs] {
              std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
              cancel.signal();
          })
    {}
    ~LateSignal() { m_thread.join(); }

private:
    std::thread m_thread;
};

// A receive, a wait for readable data and a poll of the thread with the cancel, each cut while it
// waits for a peer that never writes; and each with the cancel already signalled, when the peer
// has written (the stop comes first).
TEST(PollWaitCancel, AWaitOfTheBoundThreadEndsAsAFailureOnceItsCancelIsSignalled)
{
    struct Case {
        const char* what;
        bool dataWaiting;  // the peer wrote before the wait
        int signalAfterMs; // -1: signalled before the wait
        int (*wait)(NetSocket& socket);
    } cases[] = {
        {"a receive, cut", false, 50,
         [](NetSocket& s) {
             char buffer[16];
             return s.recvTimed(buffer, sizeof buffer, kLongWaitMs, false);
         }},
        {"a wait for data, cut", false, 50, [](NetSocket& s) { return s.waitReadable(kLongWaitMs); }},
        {"a poll, cut", false, 50,
         [](NetSocket& s) {
             pollfd entry{s.getHandle(), POLLIN, 0};
             return vlsocket::pollFor(&entry, 1, kLongWaitMs) < 0 && errno == ECANCELED ? SocketResult::kError : 0;
         }},
        {"a receive of data waiting, after the stop", true, -1,
         [](NetSocket& s) {
             char buffer[16];
             return s.recvTimed(buffer, sizeof buffer, kLongWaitMs, false);
         }},
        {"a poll of data waiting, after the stop", true, -1,
         [](NetSocket& s) {
             pollfd entry{s.getHandle(), POLLIN, 0};
             return vlsocket::pollFor(&entry, 1, 0) < 0 && errno == ECANCELED ? SocketResult::kError : 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StreamPair pair = connectedPair();
        if (c.dataWaiting)
            ASSERT_EQ(pair.server->send("reply", 5), 5);
        WaitCancel cancel;
        const WaitCancel::Binding bound(cancel);
        if (c.signalAfterMs < 0)
            cancel.signal();
        const Clock::time_point start = Clock::now();
        int result = 0;
        {
            LateSignal late(cancel, c.signalAfterMs < 0 ? 0 : c.signalAfterMs);
            result = c.wait(*pair.client);
        }
        EXPECT_EQ(result, SocketResult::kError);
        EXPECT_LT(millisecondsSince(start), kCutBelowMs);
    }
}

// A stopped thread's send sends nothing, and the connection refuses from then on (a reply may be
// half read). A connection of a cleared cancel works as any.
TEST(PollWaitCancel, AStoppedThreadSendsNothingMore)
{
    StreamPair pair = connectedPair();
    WaitCancel cancel;
    {
        const WaitCancel::Binding bound(cancel);
        cancel.signal();
        EXPECT_EQ(pair.client->sendTimed("logout", 6, 3000), SocketResult::kError);
        cancel.clear();
        EXPECT_EQ(pair.client->sendTimed("logout", 6, 3000), SocketResult::kError) << "the connection is refused";
        StreamPair fresh = connectedPair();
        EXPECT_EQ(fresh.client->sendTimed("again", 5, 3000), 5);
        char buffer[16];
        EXPECT_EQ(fresh.server->recvTimed(buffer, sizeof buffer, 3000, false), 5);
    }
    char buffer[16];
    EXPECT_EQ(pair.server->recvTimed(buffer, sizeof buffer, 100, false), SocketResult::kTimedOut)
        << "the peer received what a stopped thread sent";
}

// Another thread's waits are not cut by a cancel it has not bound, and a bound cancel that is not
// signalled leaves the waits as they were: a time-out, data read.
TEST(PollWaitCancel, OtherWaitsAreThoseOfAnySocket)
{
    WaitCancel cancel;
    cancel.signal();
    StreamPair pair = connectedPair();
    char buffer[16];
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(pair.client->recvTimed(buffer, sizeof buffer, 200, false), SocketResult::kTimedOut);
    EXPECT_GE(millisecondsSince(start), 190);

    WaitCancel quiet;
    const WaitCancel::Binding bound(quiet);
    const Clock::time_point again = Clock::now();
    EXPECT_EQ(pair.client->recvTimed(buffer, sizeof buffer, 200, false), SocketResult::kTimedOut);
    EXPECT_GE(millisecondsSince(again), 190);
    ASSERT_EQ(pair.server->send("reply", 5), 5);
    EXPECT_EQ(pair.client->recvTimed(buffer, sizeof buffer, 3000, false), 5);
    pollfd entries[12];
    for (pollfd& entry : entries)
        entry = pollfd{pair.client->getHandle(), POLLOUT, 0};
    EXPECT_EQ(vlsocket::pollFor(entries, 12, 1000), 12) << "many descriptors at once";
}

// The child of the test below: exits 0 when a cancel without a descriptor cuts a poll and a
// sleep of its thread, and leaves them alone once cleared.
[[noreturn]] void cutWithoutDescriptor()
{
    int fds[2];
    if (::pipe(fds) != 0)
        _exit(2);
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = 64;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    std::vector<int> filling;
    for (int fd = ::open("/dev/null", O_RDONLY); fd >= 0; fd = ::open("/dev/null", O_RDONLY))
        filling.push_back(fd);
    WaitCancel cancel;
    if (cancel.descriptor() >= 0)
        _exit(3);
    // The cancel has none; the rest of the process (its threads, the sanitizers) gets them back.
    for (int fd : filling)
        ::close(fd);
    const WaitCancel::Binding bound(cancel);
    Clock::time_point start = Clock::now();
    {
        LateSignal late(cancel, 50);
        pollfd entry{fds[0], POLLIN, 0};
        if (vlsocket::pollFor(&entry, 1, kLongWaitMs) != -1 || errno != ECANCELED)
            _exit(4);
    }
    if (millisecondsSince(start) >= kCutBelowMs)
        _exit(5);
    cancel.clear();
    start = Clock::now();
    {
        LateSignal late(cancel, 50);
        if (sleepUnlessCancelled(kLongWaitMs))
            _exit(6);
    }
    if (millisecondsSince(start) >= kCutBelowMs)
        _exit(7);
    cancel.clear();
    pollfd entry{fds[0], POLLIN, 0};
    start = Clock::now();
    if (vlsocket::pollFor(&entry, 1, 100) != 0 || millisecondsSince(start) < 90)
        _exit(8);
    _exit(0);
}

// A cancel that could get no descriptor (the process is out of them) still cuts the waits and
// sleeps of its thread, looking at it every few milliseconds.
TEST(PollWaitCancel, ACancelWithoutDescriptorStillCutsTheWaits)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(cutWithoutDescriptor(), ::testing::ExitedWithCode(0), "");
}

} // namespace
