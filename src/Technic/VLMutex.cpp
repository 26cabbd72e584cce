/*
 * Guards a system mutex with a key that tells whether the mutex was created. VLMutexImpl reports
 * its state by return codes; VLMutex turns an unusable lock into an exception naming the call
 * site; VLMutexGuard pairs lock and unlock over a scope.
 */
#include "Technic/VLMutex.h"

#include <cstdio>
#include <stdexcept>

VLMutexImpl::VLMutexImpl() {
    if (m_mutex.create()) m_key = kValidKey;
}

int VLMutexImpl::init() {
    if (isValid()) return kAlreadyValid;
    if (!m_mutex.create()) {
        m_key = 0;
        return kCreateFailed;
    }
    m_key = kValidKey;
    return 0;
}

int VLMutexImpl::lock() {
    if (!isValid()) return kNotValid;
    m_mutex.lock();
    // The key is read again because the wait can be long and a close() in the meantime sets it to
    // 0.
    return isValid() ? 0 : kNotValid;
}

int VLMutexImpl::tryLock() {
    if (!isValid()) return kNotValid;
    if (!m_mutex.tryLock()) return kBusy;
    return isValid() ? 0 : kNotValid;
}

int VLMutexImpl::unlock() {
    if (!isValid()) return kNotValid;
    m_mutex.unlock();
    return 0;
}

void VLMutexImpl::close() {
    if (isValid()) m_mutex.destroy();
    m_key = 0;
}

namespace {

[[noreturn]] void raiseNotInitialised(const void* self, uint32_t key, const char* action,
                                      const char* file, int line) {
    char text[512];
    std::snprintf(text, sizeof text, "Mutex(%p) not initialized(Key=%x),%s at line %d of %s ",
                  self, static_cast<unsigned>(key), action, line, file ? file : "");
    throw std::runtime_error(text);
}

}  // namespace

// The VLMutexImpl constructor has already tried to create the mutex, so init() normally answers
// kAlreadyValid and is a second try only after a failure. A failure here raises nothing; it shows
// at the first lock().
VLMutex::VLMutex() : m_impl(new VLMutexImpl) { m_impl->init(); }

VLMutex::~VLMutex() {
    m_impl->close();
    delete m_impl;
}

int VLMutex::init() { return m_impl->init(); }

int VLMutex::lock(const char* file, int line) {
    if (!m_impl->isValid()) raiseNotInitialised(this, m_impl->getKey(), "lock", file, line);
    m_impl->lock();
    return 0;
}

int VLMutex::tryLock(const char* file, int line) {
    if (!m_impl->isValid()) raiseNotInitialised(this, m_impl->getKey(), "lock", file, line);
    // Any failure to take the lock is folded into kBusy, so a caller has just two results to tell
    // apart.
    return m_impl->tryLock() == 0 ? 0 : VLMutexImpl::kBusy;
}

int VLMutex::unlock(const char* file, int line) {
    if (!m_impl->isValid()) raiseNotInitialised(this, m_impl->getKey(), "unlock", file, line);
    m_impl->unlock();
    return 0;
}

VLMutexGuard::VLMutexGuard(VLMutex& mutex, const char* file, int line) : m_mutex(mutex) {
    // If this raises, the guard was never constructed, so its destructor does not run and nothing
    // is unlocked.
    m_mutex.lock(file, line);
}

VLMutexGuard::VLMutexGuard(VLMutex& mutex, const char* file, int line, std::try_to_lock_t)
    : m_mutex(mutex), m_owns(mutex.tryLock(file, line) == 0) {}

VLMutexGuard::~VLMutexGuard() {
    if (!m_owns)
        return;
    // The lock was valid when the guard took it; it stays valid while its owner lives.
    try {
        // unlock() can raise, and an exception leaving a destructor would end the program, so it
        // stops here.
        m_mutex.unlock(__FILE__, __LINE__);
    } catch (const std::exception&) {
    }
}
