#pragma once
// SafePointer<T>: the shared-ownership pointer of the library. The counts live in
// ReferenceCounter records taken from one process-wide ReferenceCounterPool; every count
// change locks the counter's own mutex, so copies may be made and dropped from any thread
// (one SafePointer object itself is used by one thread at a time).
//
// Every misuse prints a line "SafePointer Report:<type name> <message>" and raises
// VLRuntimeError with that line; a few internal faults raise their bare text without a line.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Technic/VLMutex.h"
#include "Technic/VLRuntimeError.h"

class ReferenceCounter {
public:
    explicit ReferenceCounter(int index);
    ReferenceCounter(const ReferenceCounter&) = delete;
    ReferenceCounter& operator=(const ReferenceCounter&) = delete;

    // 0, or VLMutexImpl::kNotValid when the counter's mutex is not valid.
    int lock() { return m_lock.lock(); }
    int unlock() { return m_lock.unlock(); }
    // count := count - 1; answers the new count (the caller holds the lock).
    int release() { return --m_count; }
    // count 0: answers 0 and changes nothing; else count := count + 1 and answers it.
    int addReference() { return m_count == 0 ? 0 : ++m_count; }

    void* getObject() const { return m_object; }
    int getIndex() const { return m_index; }
    int getCount() const { return m_count; }

private:
    friend class ReferenceCounterPool;
    VLMutexImpl m_lock;
    int m_count = 0;
    const int m_index;
    void* m_object = nullptr;
};

class ReferenceCounterPool {
public:
    static const int kInitialCounters = 128;
    static const int kGrowStep = 128;
    // Growth stops once more than this many counters exist (so at most 20,096 exist).
    static const int kGrowLimit = 20000;

    // The process-wide pool, made on the first call and kept until the process ends.
    static ReferenceCounterPool& instance();

    // A pool of its own (the process uses instance(); tests may make their own).
    ReferenceCounterPool();
    ~ReferenceCounterPool();
    ReferenceCounterPool(const ReferenceCounterPool&) = delete;
    ReferenceCounterPool& operator=(const ReferenceCounterPool&) = delete;

    // Hands out a free counter for the object with count 1; grows the pool when all are in use.
    // Raises VLRuntimeError "too much safe poniter" when the pool cannot grow any more.
    ReferenceCounter* allocateCounter(void* object);
    // Takes a counter back. Raises "double free poniter(0x%08x)" for a counter not in use.
    void freeCounter(ReferenceCounter* counter);

    int getCounterCount();
    uint32_t getHint();
    bool isInUse(int index);

private:
    bool takeLowestClearBit(size_t word, int& index);

    std::vector<std::unique_ptr<ReferenceCounter>> m_counters;
    std::vector<uint32_t> m_used;
    VLMutexImpl m_lock;
    uint32_t m_hint = 0;
};

class BaseSafePointer {
public:
    virtual ~BaseSafePointer();

protected:
    // Prints "SafePointer Report:" + type name + " " + message and raises it.
    [[noreturn]] static void reportError(const std::type_info& type, bool isClass,
                                         const char* message);
    // Prints a fault met while a pointer is being destroyed (a destructor must not raise).
    static void reportDestructorFault(const char* message);
};

// The readable name of a type: "class GThread" for a class, template arguments included.
std::string safePointerTypeName(const std::type_info& type, bool isClass);

template <class T>
class SafePointer : public BaseSafePointer {
public:
    SafePointer() {}

    // Takes ownership of an object made with new.
    SafePointer(T* object) : m_pointer(object) {
        if (object == nullptr) reportError("Construct from NULL original pointer");
        m_object = const_cast<void*>(static_cast<const volatile void*>(object));
        m_counter = ReferenceCounterPool::instance().allocateCounter(m_object);
    }

    SafePointer(const SafePointer& source) {
        if (source.m_pointer == nullptr) reportError("Construct from NULL <T>pointer");
        source.inc_reference();
        m_pointer = source.m_pointer;
        m_counter = source.m_counter;
        m_object = source.m_object;
    }

    template <class U, class = typename std::enable_if<std::is_convertible<U*, T*>::value>::type>
    SafePointer(const SafePointer<U>& source) {
        if (source.m_pointer == nullptr) reportError("Construct from NULL <U>pointer");
        source.inc_reference();
        m_pointer = source.m_pointer;
        m_counter = source.m_counter;
        m_object = source.m_object;
    }

    SafePointer& operator=(const SafePointer& source) {
        if (m_pointer == source.m_pointer) return *this;
        if (source.m_pointer == nullptr) reportError("Assigned NULL <T>pointer");
        // The source gains its holder before this one lets go of its own object, so a source
        // that lives inside the object released here stays valid.
        source.inc_reference();
        T* pointer = source.m_pointer;
        ReferenceCounter* counter = source.m_counter;
        void* object = source.m_object;
        try {
            dec_reference();
        } catch (...) {
            SafePointer undo;
            undo.m_pointer = pointer;
            undo.m_counter = counter;
            undo.m_object = object;
            throw;
        }
        m_pointer = pointer;
        m_counter = counter;
        m_object = object;
        return *this;
    }

    ~SafePointer() override {
        try {
            dec_reference();
        } catch (const std::exception& e) {
            reportDestructorFault(e.what());
        }
    }

    T* operator->() const {
        if (m_pointer == nullptr) reportError("Use NULL pointer ->");
        return m_pointer;
    }

    T& operator*() const {
        if (m_pointer == nullptr) reportError("Use NULL pointer *");
        return *m_pointer;
    }

    // The held address; null when empty.
    T* get() const { return m_pointer; }
    bool isNull() const { return m_pointer == nullptr; }
    explicit operator bool() const { return m_pointer != nullptr; }
    ReferenceCounter* getCounter() const { return m_counter; }

    // Adds one holder of the object (run on the source of every copy and assignment).
    void inc_reference() const {
        if (m_counter == nullptr) reportError("Already destructed 1");
        if (m_counter->lock() != 0) reportError("Already destructed 2");
        if (m_counter->getObject() != m_object) {
            m_counter->unlock();
            throw VLRuntimeError("not valid pointer in inc_reference ");
        }
        if (m_counter->addReference() == 0) {
            m_counter->unlock();
            reportError("Already destructed 3");
        }
        m_counter->unlock();
    }

    // Drops one holder; the last one deletes the object and gives the counter back.
    int dec_reference() {
        if (m_pointer == nullptr) return 0;
        ReferenceCounter* counter = m_counter;
        counter->lock();
        if (counter->getObject() != m_object) {
            counter->unlock();
            throw VLRuntimeError("not valid pointer in dec_reference");
        }
        if (counter->release() == 0) {
            T* pointer = m_pointer;
            m_pointer = nullptr;
            m_object = nullptr;
            try {
                delete pointer;
                ReferenceCounterPool::instance().freeCounter(counter);
            } catch (...) {
                counter->unlock();
                throw;
            }
        }
        return counter->unlock();
    }

    [[noreturn]] static void reportError(const char* message) {
        BaseSafePointer::reportError(typeid(T), std::is_class<T>::value, message);
    }

private:
    template <class U>
    friend class SafePointer;

    T* m_pointer = nullptr;
    ReferenceCounter* m_counter = nullptr;
    // The address as the counter knows it (the object as first handed over); kept apart from
    // m_pointer so that a pointer converted to a base class keeps matching its counter.
    void* m_object = nullptr;
};
