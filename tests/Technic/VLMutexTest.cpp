/*
 * Checks the recursive mutex, its scoped guard, the lower-level lock and the runtime error class.
 * Lock calls answer with a number, 0 for success, but a mutex whose creation failed twice throws
 * from lock and unlock instead. Where the order between threads matters, an atomic stage number is
 * passed back and forth, so that a check runs while the other thread is known to hold the lock.
 */
#include "Technic/VLMutex.h"
#include "Technic/VLRuntimeError.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

TEST(VLRuntimeError, CarriesItsTextAndAnEmptyTextForNull) {
    EXPECT_STREQ(VLRuntimeError("boom").what(), "boom");
    EXPECT_STREQ(VLRuntimeError(std::string("from string")).what(), "from string");
    // The cast picks the const char* constructor; a std::string could not be built from a null
    // pointer.
    EXPECT_STREQ(VLRuntimeError(static_cast<const char*>(nullptr)).what(), "");
    VLRuntimeError copy(VLRuntimeError("copied"));
    EXPECT_STREQ(copy.what(), "copied");
    try {
        throw VLRuntimeError("caught as std::exception");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "caught as std::exception");
    }
}

TEST(VLMutex, RecursiveLockThenAnotherThreadGetsIt) {
    VLMutex m;
    EXPECT_EQ(m.lock(__FILE__, __LINE__), 0);
    EXPECT_EQ(m.lock(__FILE__, __LINE__), 0);
    // Each lock needs its own unlock. With one still open, the thread below would wait forever and
    // join would not return.
    EXPECT_EQ(m.unlock(__FILE__, __LINE__), 0);
    EXPECT_EQ(m.unlock(__FILE__, __LINE__), 0);
    std::atomic<bool> got{false};
    std::thread([&] {
        VLMutexGuard guard(m, __FILE__, __LINE__);
        got = true;
    }).join();
    EXPECT_TRUE(got);
}

TEST(VLMutex, TryLockAnswersBusyAtOnceWhileAnotherThreadHoldsTheLock) {
    VLMutex m;
    // Stage 1 means the holder has the lock, stage 2 tells it to let go.
    std::atomic<int> stage{0};
    std::thread holder([&] {
        VLMutexGuard guard(m, __FILE__, __LINE__);
        stage = 1;
        while (stage != 2) std::this_thread::yield();
    });
    while (stage != 1) std::this_thread::yield();
    EXPECT_EQ(m.tryLock(__FILE__, __LINE__), VLMutexImpl::kBusy);
    {
        // This guard is tried and gone before stage 2, so the whole attempt falls within the time
        // the other thread holds the lock.
        VLMutexGuard guard(m, __FILE__, __LINE__, std::try_to_lock);
        EXPECT_FALSE(guard.ownsLock());
    }
    stage = 2;
    holder.join();
    {
        // The guard that took the lock lets it go at its end: another thread takes it then.
        VLMutexGuard guard(m, __FILE__, __LINE__, std::try_to_lock);
        EXPECT_TRUE(guard.ownsLock());
        int foreign = 0;
        // The try has to come from another thread: the lock is recursive, so this thread would get
        // it again and see 0.
        std::thread([&] { foreign = m.tryLock(__FILE__, __LINE__); }).join();
        EXPECT_EQ(foreign, VLMutexImpl::kBusy);
    }
    // Starts at a value that is not success, so a result that was never stored cannot pass for 0.
    int after = -1;
    std::thread([&] {
        after = m.tryLock(__FILE__, __LINE__);
        // Only the thread that took the lock can give it back; left held, it would make the tries
        // below fail.
        if (after == 0) m.unlock(__FILE__, __LINE__);
    }).join();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(m.tryLock(__FILE__, __LINE__), 0);
    EXPECT_EQ(m.tryLock(__FILE__, __LINE__), 0);  // again, by its holder
    EXPECT_EQ(m.unlock(__FILE__, __LINE__), 0);
    EXPECT_EQ(m.unlock(__FILE__, __LINE__), 0);
    VLMutexImpl closed;
    closed.close();
    // A closed lock has its own answer, distinct from busy, so callers can tell a lock that is
    // held from one that no longer exists.
    EXPECT_EQ(closed.tryLock(), VLMutexImpl::kNotValid);
}

TEST(VLMutex, UnlockByANonHolderAnswersZeroAndTheHolderKeepsTheLock) {
    VLMutex m;
    std::atomic<int> stage{0};
    std::thread holder([&] {
        m.lock(__FILE__, __LINE__);
        stage = 1;
        while (stage != 2) std::this_thread::yield();
        m.unlock(__FILE__, __LINE__);
    });
    while (stage != 1) std::this_thread::yield();
    // The answer is 0 although this thread holds nothing, so a 0 from unlock does not prove that
    // the lock was released.
    EXPECT_EQ(m.unlock(__FILE__, __LINE__), 0);
    // The holder still has it: a third thread's lock must wait until the holder lets go.
    std::atomic<bool> third{false};
    std::thread waiter([&] {
        m.lock(__FILE__, __LINE__);
        third = true;
        m.unlock(__FILE__, __LINE__);
    });
    // Gives the waiter time to reach its lock call. The flag is set only after that call returns,
    // so it stays false as long as the holder keeps the lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(third);
    stage = 2;
    holder.join();
    waiter.join();
    EXPECT_TRUE(third);
}

TEST(VLMutex, InitOnAValidLockAnswersMinusOneAndItStaysUsable) {
    VLMutex m;
    // The constructor has already set the lock up, so init has nothing to do and says so with -1.
    EXPECT_EQ(m.init(), -1);
    EXPECT_EQ(m.lock(__FILE__, __LINE__), 0);
    EXPECT_EQ(m.unlock(__FILE__, __LINE__), 0);
}

TEST(VLMutexImpl, AfterCloseEverythingAnswersMinusTwo) {
    VLMutexImpl impl;
    EXPECT_TRUE(impl.isValid());
    EXPECT_EQ(impl.getKey(), 0x55aa55aau);
    EXPECT_EQ(impl.init(), -1);
    impl.close();
    EXPECT_FALSE(impl.isValid());
    EXPECT_EQ(impl.getKey(), 0u);
    EXPECT_EQ(impl.lock(), -2);
    EXPECT_EQ(impl.unlock(), -2);
    // A second close leaves the key at 0, and init can still bring the lock back afterwards.
    impl.close();
    EXPECT_EQ(impl.getKey(), 0u);
    EXPECT_EQ(impl.init(), 0);
    EXPECT_EQ(impl.lock(), 0);
    EXPECT_EQ(impl.unlock(), 0);
    impl.close();
}

TEST(VLMutex, FailedCreationRaisesRuntimeErrorNamingCallerOnLockAndUnlock) {
    // One failed creation is retried by the constructor's init.
    qf::platform::RecursiveMutex::failNextCreatesForTest(1);
    VLMutex retried;
    // The -1 means the lock is already valid, which shows that the constructor's retry succeeded.
    EXPECT_EQ(retried.init(), -1);
    // Both the first creation and the retry fail.
    qf::platform::RecursiveMutex::failNextCreatesForTest(2);
    VLMutex broken;
    struct Case {
        bool lock;
        const char* action;
    } cases[] = {{true, "lock at line 77 of my/file.cpp "}, {false, "unlock at line 77 of my/file.cpp "}};
    for (const Case& c : cases) {
        try {
            if (c.lock)
                broken.lock("my/file.cpp", 77);
            else
                broken.unlock("my/file.cpp", 77);
            FAIL() << "no error raised";
        } catch (const VLRuntimeError&) {
            // This handler stands before the wider one, which would otherwise also take a
            // VLRuntimeError if that class derived from std::runtime_error.
            FAIL() << "must be std::runtime_error, not VLRuntimeError";
        } catch (const std::runtime_error& e) {
            std::string text = e.what();
            // The address differs from run to run, so only the start of the text and some fixed
            // pieces are compared.
            EXPECT_EQ(text.rfind("Mutex(0x", 0), 0u) << text;
            EXPECT_NE(text.find("not initialized(Key=0),"), std::string::npos) << text;
            EXPECT_NE(text.find(c.action), std::string::npos) << text;
            EXPECT_EQ(text.back(), ' ');
        }
    }
    // The constructor used up both requested failures, so this creation succeeds and the same
    // object works from here on.
    EXPECT_EQ(broken.init(), 0);
    EXPECT_EQ(broken.lock(__FILE__, __LINE__), 0);
    EXPECT_EQ(broken.unlock(__FILE__, __LINE__), 0);
}
