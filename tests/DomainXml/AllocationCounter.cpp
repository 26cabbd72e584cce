/*
 * Replaces the global operator new and delete so that each block is added to a running total when
 * allocated and taken off when freed. Each allocation also raises a shared peak if the total
 * passes it, and a measure is that peak less the total noted at its start.
 */
#include "AllocationCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> g_current{0};
std::atomic<long long> g_start{0};
std::atomic<long long> g_peak{0};

void counted(void* block)
{
    const long long now = g_current += static_cast<long long>(malloc_usable_size(block));
    long long peak = g_peak.load();
    // A failed exchange reloads peak, so the loop ends once another thread has stored a higher
    // value.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
}

} // namespace

void* operator new(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    counted(block);
    return block;
}

void operator delete(void* block) noexcept
{
    if (block == nullptr)
        return;
    g_current -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

namespace allocation_counter {

void startPeak()
{
    g_start = g_current.load();
    g_peak = g_start.load();
}

long long peakSinceStart()
{
    return g_peak.load() - g_start.load();
}

} // namespace allocation_counter
