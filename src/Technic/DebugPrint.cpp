/*
 * Formats levelled messages for two receivers: the observer, which gets each one that has a
 * format, and standard output, which gets those the fixed settings let through. Both debugPrint
 * overloads only collect their arguments for printLevelled.
 */
#include "Technic/DebugPrint.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace {

struct DebugSettings {
    bool enabled = true;
    int threshold = 0;
};

const DebugSettings& settings() {
    static const DebugSettings s;
    return s;
}

std::atomic<DebugPrintObserver> g_observer{nullptr};

int printLevelled(int level, const char* format, va_list args) {
    const DebugSettings& s = settings();
    // Loaded once, so that an exchange on another thread cannot put null between the test and the
    // call.
    const DebugPrintObserver observer = g_observer.load();
    if (observer != nullptr && format != nullptr) {
        char seen[2048];
        va_list copy;
        // Formatting uses up a va_list; the copy leaves args fresh for the printing below.
        va_copy(copy, args);
        std::vsnprintf(seen, sizeof seen, format, copy);
        va_end(copy);
        observer(level, seen);
    }
    if (!s.enabled || level > s.threshold || format == nullptr) return 0;
    char text[2048];
    int n = std::vsnprintf(text, sizeof text, format, args);
    if (n <= 0) return 0;
    // vsnprintf answers the untruncated length: a message of 3,000 characters is cut to the 2,047
    // that are in the buffer.
    if (n > static_cast<int>(sizeof text) - 1) n = static_cast<int>(sizeof text) - 1;
    std::fwrite(text, 1, static_cast<size_t>(n), stdout);
    return n;
}

}  // namespace

int debugPrint(int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = printLevelled(level, format, args);
    va_end(args);
    return n;
}

int debugPrint(const char* /*tag*/, int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = printLevelled(level, format, args);
    va_end(args);
    return n;
}

DebugPrintObserver setDebugPrintObserver(DebugPrintObserver observer) { return g_observer.exchange(observer); }

bool debugPrintEnabled() { return settings().enabled; }
int debugPrintThreshold() { return settings().threshold; }
