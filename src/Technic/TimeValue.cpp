/*
 * Holds a time span as seconds and microseconds, fills it from the monotonic clock, sleeps for it,
 * and formats wall-clock time as local text. Monotonic values never reach the formatting, which
 * starts from epoch seconds.
 */
#include "Technic/TimeValue.h"

#include <time.h>

#include <cstdio>
#include <mutex>

#include "platform/System.h"

TimeValue::TimeValue(int seconds, int microseconds)
    : m_seconds(seconds < 0 ? 0 : seconds), m_microseconds(microseconds < 0 ? 0 : microseconds) {}

TimeValue TimeValue::now() { return fromTicks(qf::platform::monotonicMilliseconds()); }

TimeValue TimeValue::fromTicks(uint64_t milliseconds) {
    // 2345 milliseconds become 2 seconds and 345000 microseconds.
    return TimeValue(static_cast<int>(milliseconds / 1000u), static_cast<int>(milliseconds % 1000u) * 1000);
}

int64_t sleepMilliseconds(const TimeValue& span) {
    // Widened before multiplying, so large second counts do not overflow int. Parts below a
    // millisecond are dropped: 999 microseconds give 0.
    return static_cast<int64_t>(span.getSeconds()) * 1000 + span.getMicroseconds() / 1000;
}

void sleepFor(const TimeValue& span) { qf::platform::sleepMilliseconds(sleepMilliseconds(span)); }

std::string formatLocalTime(int64_t epochSeconds, int mode) {
    time_t t = static_cast<time_t>(epochSeconds);
    struct tm local;
    {
        // The time zone is read from the environment first; one thread at a time does so.
        static std::mutex* zoneLock = new std::mutex;
        std::lock_guard<std::mutex> guard(*zoneLock);
        tzset();
        if (localtime_r(&t, &local) == nullptr) return std::string();
    }
    char text[64];
    // Modes other than 1 give the year-first form. tm_mon counts from 0 and tm_year from 1900,
    // hence the additions.
    if (mode == 1)
        std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                      local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                      local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::string formatCurrentTime(int mode) { return formatLocalTime(static_cast<int64_t>(time(nullptr)), mode); }
