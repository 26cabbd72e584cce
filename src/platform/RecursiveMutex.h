#pragma once
// A recursive lock on pthreads. The thread that holds it may lock it again; an unlock by a
// thread that does not hold it changes nothing. A lock left held by a thread that ended passes
// to the next thread that waits for it (a robust mutex).

#include <pthread.h>

#include <atomic>
#include <thread>

namespace qf {
namespace platform {

class RecursiveMutex {
public:
    RecursiveMutex();
    ~RecursiveMutex();
    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;

    // Creates the system mutex; false when the system refuses (or a test asked for a failure).
    bool create();
    // Frees the system mutex; nothing when it was not created.
    void destroy();
    bool isCreated() const { return m_created; }

    // Waits without limit; false only when the mutex was not created.
    bool lock();
    // Takes the mutex only when no other thread holds it (the holder takes it once more); false
    // at once otherwise, or when the mutex was not created.
    bool tryLock();
    // False when the mutex was not created or the caller does not hold it.
    bool unlock();

    // Makes the next `count` creations fail, process-wide (for tests of the failure path).
    static void failNextCreatesForTest(int count);

private:
    // After a lock call with this result: true, the lock held, when it was taken.
    bool taken(int result);

    pthread_mutex_t m_mutex;
    bool m_created = false;
    std::atomic<std::thread::id> m_owner{std::thread::id()};
    int m_depth = 0;  // changed only by the owner
};

}  // namespace platform
}  // namespace qf
