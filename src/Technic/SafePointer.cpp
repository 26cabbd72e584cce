/*
 * Keeps the reference counters behind SafePointer in one growing pool and formats the errors
 * raised on misuse. Each bit of m_used marks the counter of the same index as handed out:
 * allocateCounter looks for a clear bit from the word of m_hint onwards, and freeCounter clears
 * the bit and moves the hint there. Counter records are reused, not deleted, while the pool lives,
 * so a SafePointer can still unlock its counter after giving it back.
 */
#include "Technic/SafePointer.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>

ReferenceCounter::ReferenceCounter(int index) : m_index(index) {}

ReferenceCounterPool& ReferenceCounterPool::instance() {
    // Made once and never freed: counters outlive every static object that may hold one.
    static ReferenceCounterPool* pool = new ReferenceCounterPool;
    return *pool;
}

ReferenceCounterPool::ReferenceCounterPool() {
    for (int i = 0; i < kInitialCounters; ++i) m_counters.emplace_back(new ReferenceCounter(i));
    // One bit per counter, 4 words for 128. Both sizes are multiples of 32, so each bit has a
    // counter behind it.
    m_used.assign(kInitialCounters / 32, 0u);
}

ReferenceCounterPool::~ReferenceCounterPool() { m_lock.close(); }

// Only finds the bit; the caller holds m_lock and marks it. If word 1 holds 0x7, bit 3 is the
// first clear one and index becomes 1 * 32 + 3 = 35.
bool ReferenceCounterPool::takeLowestClearBit(size_t word, int& index) {
    uint32_t bits = m_used[word];
    if (bits == 0xffffffffu) return false;
    for (int bit = 0; bit < 32; ++bit) {
        if ((bits & (1u << bit)) == 0) {
            index = static_cast<int>(word * 32 + bit);
            return true;
        }
    }
    return false;
}

ReferenceCounter* ReferenceCounterPool::allocateCounter(void* object) {
    m_lock.lock();
    const size_t words = m_used.size();
    const size_t start = m_hint / 32;
    int index = -1;
    bool found = takeLowestClearBit(start, index);
    for (size_t w = start + 1; !found && w < words; ++w) found = takeLowestClearBit(w, index);
    // Wraps round to the words before the start, so the pool grows only when no bit is clear
    // anywhere.
    for (size_t w = 0; !found && w < start; ++w) found = takeLowestClearBit(w, index);
    if (!found) {
        // Growth from 19968 counters is still allowed and gives 20096; the next full search
        // raises.
        if (m_counters.size() > static_cast<size_t>(kGrowLimit)) {
            m_lock.unlock();
            throw VLRuntimeError("too much safe poniter");
        }
        index = static_cast<int>(m_counters.size());
        // The vector holds pointers, so its reallocation leaves the counters at the addresses that
        // SafePointers keep.
        for (int i = 0; i < kGrowStep; ++i) m_counters.emplace_back(new ReferenceCounter(index + i));
        m_used.resize(m_used.size() + kGrowStep / 32, 0u);
    }
    ReferenceCounter* counter = m_counters[index].get();
    m_used[index / 32] |= 1u << (index % 32);
    counter->m_object = object;
    counter->m_count = 1;
    m_lock.unlock();
    return counter;
}

void ReferenceCounterPool::freeCounter(ReferenceCounter* counter) {
    m_lock.lock();
    const int index = counter->m_index;
    const uint32_t bit = 1u << (index % 32);
    if ((m_used[index / 32] & bit) == 0) {
        char text[64];
        // The address is shown in its low 32 bits, as the report has always shown it.
        std::snprintf(text, sizeof text, "double free poniter(0x%08x)",
                      static_cast<unsigned>(reinterpret_cast<uintptr_t>(counter->m_object)));
        m_lock.unlock();
        throw VLRuntimeError(text);
    }
    m_used[index / 32] &= ~bit;
    counter->m_object = nullptr;
    m_hint = static_cast<uint32_t>(index);
    m_lock.unlock();
}

int ReferenceCounterPool::getCounterCount() {
    m_lock.lock();
    int n = static_cast<int>(m_counters.size());
    m_lock.unlock();
    return n;
}

uint32_t ReferenceCounterPool::getHint() {
    m_lock.lock();
    uint32_t h = m_hint;
    m_lock.unlock();
    return h;
}

bool ReferenceCounterPool::isInUse(int index) {
    m_lock.lock();
    // The range is tested first, so a negative or too large index answers false without reading
    // m_used.
    bool used = index >= 0 && static_cast<size_t>(index) < m_counters.size() &&
                (m_used[index / 32] & (1u << (index % 32))) != 0;
    m_lock.unlock();
    return used;
}

BaseSafePointer::~BaseSafePointer() = default;

std::string safePointerTypeName(const std::type_info& type, bool isClass) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    // The demangler allocates with malloc, hence free, which also accepts the null of a failed
    // call.
    std::free(demangled);
    return isClass ? "class " + name : name;
}

void BaseSafePointer::reportError(const std::type_info& type, bool isClass, const char* message) {
    std::string line = "SafePointer Report:" + safePointerTypeName(type, isClass) + " " + message;
    // Printed and flushed before the throw, so the report appears even when nobody catches the
    // error.
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    throw VLRuntimeError(line);
}

void BaseSafePointer::reportDestructorFault(const char* message) {
    std::printf("%s\n", message);
    std::fflush(stdout);
}
