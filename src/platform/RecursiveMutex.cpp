/*
 * Wraps a recursive, robust pthread mutex and keeps the owner's thread id and the nesting depth
 * beside it, so that an unlock by another thread is refused before it reaches pthreads. The
 * constructor creates nothing: create() must succeed first, and until then locking and unlocking
 * return false. lock() and tryLock() both end in taken(), the one place that records ownership.
 */
#include "platform/RecursiveMutex.h"

#include <atomic>
#include <cerrno>

namespace qf {
namespace platform {

namespace {
std::atomic<int> g_failCreates{0};
}

RecursiveMutex::RecursiveMutex() {}

RecursiveMutex::~RecursiveMutex() { destroy(); }

bool RecursiveMutex::create() {
    if (m_created) return true;
    int pending = g_failCreates.load();
    // A failed exchange reloads pending, so with several threads creating at once each requested
    // failure is used up once and the counter does not drop below zero.
    while (pending > 0) {
        if (g_failCreates.compare_exchange_weak(pending, pending - 1)) return false;
    }
    pthread_mutexattr_t attr;
    if (pthread_mutexattr_init(&attr) != 0) return false;
    bool ok = pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE) == 0 &&
              pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST) == 0 &&
              pthread_mutex_init(&m_mutex, &attr) == 0;
    pthread_mutexattr_destroy(&attr);
    m_created = ok;
    return ok;
}

void RecursiveMutex::destroy() {
    if (!m_created) return;
    pthread_mutex_destroy(&m_mutex);
    m_created = false;
}

bool RecursiveMutex::lock() {
    if (!m_created) return false;
    return taken(pthread_mutex_lock(&m_mutex));
}

bool RecursiveMutex::tryLock() {
    if (!m_created) return false;
    return taken(pthread_mutex_trylock(&m_mutex));
}

bool RecursiveMutex::taken(int result) {
    if (result == EOWNERDEAD) {
        // The holder ended without releasing it: the lock passes to this thread, fresh.
        pthread_mutex_consistent(&m_mutex);
        // Without the reset, a holder that ended at depth 2 would leave this thread at 3; its
        // single unlock would give 2, and m_owner would never be cleared.
        m_depth = 0;
        result = 0;
    }
    if (result != 0) return false;
    m_owner.store(std::this_thread::get_id());
    ++m_depth;
    return true;
}

bool RecursiveMutex::unlock() {
    if (!m_created) return false;
    if (m_owner.load() != std::this_thread::get_id()) return false;
    // Cleared while the mutex is still held; after the release, the store could wipe out the id of
    // the next owner.
    if (--m_depth == 0) m_owner.store(std::thread::id());
    return pthread_mutex_unlock(&m_mutex) == 0;
}

void RecursiveMutex::failNextCreatesForTest(int count) { g_failCreates.store(count); }

}  // namespace platform
}  // namespace qf
