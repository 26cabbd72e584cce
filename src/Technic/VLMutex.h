#pragma once
// The library's one lock. VLMutexImpl is the small mutex record (used directly by the counter
// pool and the logger); VLMutex wraps it and names the caller's file and line in every call;
// VLMutexGuard holds a VLMutex for a scope.
//
// The lock is recursive for the thread that holds it (that thread unlocks as many times as it
// locked), only the holder can release it, and an unlock by another thread changes nothing.

#include <cstdint>
#include <mutex>

#include "platform/RecursiveMutex.h"

class VLMutexImpl {
public:
    static const uint32_t kValidKey = 0x55aa55aa;
    // Results of init, lock and unlock; VLMutex::init answers the same.
    static constexpr int kAlreadyValid = -1;
    static constexpr int kNotValid = -2;
    static constexpr int kCreateFailed = -3;
    static constexpr int kBusy = -4;

    // Creates the system mutex; the key is valid on success, 0 otherwise.
    VLMutexImpl();
    VLMutexImpl(const VLMutexImpl&) = delete;
    VLMutexImpl& operator=(const VLMutexImpl&) = delete;

    // kAlreadyValid when already valid; else creates the mutex: 0 on success, kCreateFailed on
    // failure.
    int init();
    // kNotValid when not valid; else waits without limit: 0, or kNotValid when the key went
    // invalid meanwhile.
    int lock();
    // kNotValid when not valid; kBusy at once when another thread holds the lock; else 0.
    int tryLock();
    // kNotValid when not valid; else releases (the release's own outcome is not looked at) and 0.
    int unlock();
    // Closes the mutex when valid; the key becomes 0 in every case.
    void close();
    bool isValid() const { return m_key == kValidKey; }
    uint32_t getKey() const { return m_key; }

private:
    qf::platform::RecursiveMutex m_mutex;
    volatile uint32_t m_key = 0;
};

class VLMutex {
public:
    VLMutex();
    ~VLMutex();
    VLMutex(const VLMutex&) = delete;
    VLMutex& operator=(const VLMutex&) = delete;

    // 0 created now, VLMutexImpl::kAlreadyValid, VLMutexImpl::kCreateFailed.
    int init();
    // 0; raises std::runtime_error naming file and line when the lock was never set up.
    int lock(const char* file, int line);
    // 0 when taken; VLMutexImpl::kBusy, without waiting, when another thread holds it. Raises as
    // lock() does when the lock was never set up.
    int tryLock(const char* file, int line);
    int unlock(const char* file, int line);

private:
    VLMutexImpl* m_impl;
};

// Holds the lock for its scope. `file` and `line` only name the site in the error a lock that was
// never set up raises. Many sites pass __FILE__ and __LINE__; others pass a fixed label, such as
// ("NewSDK\\SDKSession", 102). Those labels are names chosen once for a site and kept, not stale
// line numbers: leave them as they are when the code around them moves.
class VLMutexGuard {
public:
    VLMutexGuard(VLMutex& mutex, const char* file, int line);
    // Takes the lock only when no other thread holds it (tryLock), without waiting; ownsLock()
    // tells whether it did.
    VLMutexGuard(VLMutex& mutex, const char* file, int line, std::try_to_lock_t);
    ~VLMutexGuard();
    VLMutexGuard(const VLMutexGuard&) = delete;
    VLMutexGuard& operator=(const VLMutexGuard&) = delete;

    bool ownsLock() const { return m_owns; }

private:
    VLMutex& m_mutex;
    bool m_owns = true;
};
