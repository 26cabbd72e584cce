// The cancellable sleep and the thread's binding of a cancel: a sleep of a bound thread ends when
// its cancel is signalled (also before it began), a sleep of any other thread does not, and a
// binding that ends gives the thread back the one it had.

#include "Technic/WaitCancel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

long long millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Far longer than any sleep here may take once its cancel is signalled, even on a busy machine.
constexpr int kLongSleepMs = 60000;
constexpr long long kBelowMs = 20000;

TEST(WaitCancel, ASleepEndsWhenItsThreadsCancelIsSignalled)
{
    struct Case {
        const char* what;
        bool bound;        // the sleeping thread binds the cancel
        bool signalBefore; // the cancel is signalled before the sleep
        int signalAfterMs; // the cancel is signalled by another thread after this (-1: never)
        int sleepMs;
        bool expectedWhole;  // the sleep's answer
        long long atLeastMs; // it took at least this long
        long long belowMs;   // and less than this
    } cases[] = {
        {"signalled during the sleep", true, false, 50, kLongSleepMs, false, 40, kBelowMs},
        {"signalled before the sleep", true, true, -1, kLongSleepMs, false, 0, kBelowMs},
        {"not signalled", true, false, -1, 100, true, 90, kBelowMs},
        {"another thread's cancel signalled", false, false, 50, 300, true, 290, kBelowMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaitCancel cancel;
        if (c.signalBefore)
            cancel.signal();
        std::thread signaller;
        if (c.signalAfterMs >= 0)
            signaller = std::thread([&cancel, &c] {
                std::this_thread::sleep_for(std::chrono::milliseconds(c.signalAfterMs));
                cancel.signal();
            });
        bool whole = false;
        const Clock::time_point start = Clock::now();
        if (c.bound) {
            const WaitCancel::Binding bound(cancel);
            whole = sleepUnlessCancelled(c.sleepMs);
        } else {
            whole = sleepUnlessCancelled(c.sleepMs);
        }
        const long long took = millisecondsSince(start);
        if (signaller.joinable())
            signaller.join();
        EXPECT_EQ(whole, c.expectedWhole);
        EXPECT_GE(took, c.atLeastMs);
        EXPECT_LT(took, c.belowMs);
    }
}

// A cleared cancel no longer cuts a sleep short; signalling twice is one signal, cleared by one
// clear.
TEST(WaitCancel, ClearedItCutsNothing)
{
    WaitCancel cancel;
    const WaitCancel::Binding bound(cancel);
    cancel.signal();
    cancel.signal();
    EXPECT_TRUE(cancel.isSignalled());
    EXPECT_TRUE(waitCancelled());
    EXPECT_FALSE(sleepUnlessCancelled(10));
    cancel.clear();
    EXPECT_FALSE(cancel.isSignalled());
    EXPECT_FALSE(waitCancelled());
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(sleepUnlessCancelled(50));
    EXPECT_GE(millisecondsSince(start), 45);
}

TEST(WaitCancel, ABindingEndsWithItsScopeAndGivesBackTheThreadsEarlierOne)
{
    EXPECT_EQ(WaitCancel::current(), nullptr);
    WaitCancel outer;
    WaitCancel inner;
    {
        const WaitCancel::Binding first(outer);
        EXPECT_EQ(WaitCancel::current(), &outer);
        {
            const WaitCancel::Binding second(inner);
            EXPECT_EQ(WaitCancel::current(), &inner);
            // Another thread has its own.
            WaitCancel* seen = &inner;
            std::thread([&seen] { seen = WaitCancel::current(); }).join();
            EXPECT_EQ(seen, nullptr);
        }
        EXPECT_EQ(WaitCancel::current(), &outer);
    }
    EXPECT_EQ(WaitCancel::current(), nullptr);
}

} // namespace
