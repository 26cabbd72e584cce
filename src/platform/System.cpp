/*
 * Wraps a few Linux calls for the program's path, the thread id, elapsed time and sleeping, with
 * no state shared between them.
 */
#include "platform/System.h"

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace qf {
namespace platform {

std::string executablePath() {
    std::vector<char> buffer(4096);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return std::string();
        // readlink cuts a long path silently and adds no terminator, so a completely filled buffer
        // may hold only part of it. The loop then doubles the buffer, 4096 to 8192 and so on, and
        // reads again.
        if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(n));
        buffer.resize(buffer.size() * 2);
    }
}

int currentThreadId() { return static_cast<int>(syscall(SYS_gettid)); }

uint64_t monotonicMilliseconds() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

void sleepMilliseconds(int64_t milliseconds) {
    if (milliseconds <= 0) return;
    timespec ts;
    ts.tv_sec = static_cast<time_t>(milliseconds / 1000);
    // 1500 gives 1 second and 500000000 nanoseconds; tv_nsec must stay below one second.
    ts.tv_nsec = static_cast<long>((milliseconds % 1000) * 1000000);
    // A signal ends nanosleep early with the remaining time written back to ts, so the next round
    // sleeps only for the rest.
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

}  // namespace platform
}  // namespace qf
