#pragma once
// Process and clock services on Linux means.

#include <cstdint>
#include <string>

namespace qf {
namespace platform {

// The running executable's own path, read from /proc/self/exe; empty when unreadable.
std::string executablePath();

// The calling thread's system id (gettid).
int currentThreadId();

// Milliseconds of a monotonic clock (not the time of day); 64 bits, so it never wraps.
uint64_t monotonicMilliseconds();

// Sleeps the calling thread; nothing for 0 or less.
void sleepMilliseconds(int64_t milliseconds);

}  // namespace platform
}  // namespace qf
