/*
 * Checks ownership and depth counting of the recursive mutex: each successful lock needs its own
 * unlock, and only the holding thread may release it. Second threads are joined before their
 * results are read, so the cases run in a fixed order without sleeps.
 */
#include "platform/RecursiveMutex.h"

#include <gtest/gtest.h>

#include <thread>

using qf::platform::RecursiveMutex;

TEST(RecursiveMutex, LocksAgainInTheHoldingThreadAndRefusesForeignUnlock) {
    RecursiveMutex m;
    ASSERT_TRUE(m.create());
    EXPECT_TRUE(m.lock());
    EXPECT_TRUE(m.lock());
    // Starts as true, so false can only come from the refused unlock.
    bool foreignUnlock = true;
    std::thread([&] { foreignUnlock = m.unlock(); }).join();
    EXPECT_FALSE(foreignUnlock);
    EXPECT_TRUE(m.unlock());
    EXPECT_TRUE(m.unlock());
    EXPECT_FALSE(m.unlock());  // not held any more
}

// tryLock never waits: it takes a free lock, takes it again in the holding thread, and answers
// false at once in another thread while the lock is held.
TEST(RecursiveMutex, TryLockTakesAFreeOrOwnLockAndRefusesAHeldOne) {
    RecursiveMutex m;
    EXPECT_FALSE(m.tryLock());  // not created
    ASSERT_TRUE(m.create());
    EXPECT_TRUE(m.tryLock());
    EXPECT_TRUE(m.tryLock());
    bool foreign = true;
    std::thread([&] { foreign = m.tryLock(); }).join();
    EXPECT_FALSE(foreign);
    EXPECT_TRUE(m.unlock());
    EXPECT_TRUE(m.unlock());
    std::thread([&] {
        foreign = m.tryLock();
        m.unlock();
    }).join();
    EXPECT_TRUE(foreign);
}

TEST(RecursiveMutex, RequestedCreationFailureAndUseWithoutCreation) {
    // One failure is requested, so the first create() uses it up and the second, on the same
    // object, succeeds.
    RecursiveMutex::failNextCreatesForTest(1);
    RecursiveMutex m;
    EXPECT_FALSE(m.create());
    EXPECT_FALSE(m.lock());
    EXPECT_FALSE(m.unlock());
    EXPECT_TRUE(m.create());
    m.destroy();
    m.destroy();
    EXPECT_FALSE(m.isCreated());
}

TEST(RecursiveMutex, ALockLeftByAnEndedThreadPassesToTheNextWaiter) {
    RecursiveMutex m;
    ASSERT_TRUE(m.create());
    // The thread ends two locks deep; the next owner starts at depth one, so its second unlock is
    // refused.
    std::thread([&] {
        m.lock();
        m.lock();
    }).join();
    EXPECT_TRUE(m.lock());
    EXPECT_TRUE(m.unlock());
    EXPECT_FALSE(m.unlock());
    bool other = false;
    std::thread([&] {
        other = m.lock();
        m.unlock();
    }).join();
    EXPECT_TRUE(other);
}
