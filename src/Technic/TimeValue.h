#pragma once
// Time spans: TimeValue (seconds and microseconds), the monotonic tick clock, sleeping for a
// span, and the local date and time as text.

#include <cstdint>
#include <string>

class TimeValue {
public:
    TimeValue() {}
    // Negative parts become 0.
    TimeValue(int seconds, int microseconds);

    // The tick clock now: seconds and microseconds of a monotonic millisecond clock (a span
    // clock, not the time of day). It does not wrap.
    static TimeValue now();
    // The value of a tick count in milliseconds: count / 1000 seconds, (count % 1000) * 1000
    // microseconds.
    static TimeValue fromTicks(uint64_t milliseconds);

    int getSeconds() const { return m_seconds; }
    int getMicroseconds() const { return m_microseconds; }

private:
    int m_seconds = 0;
    int m_microseconds = 0;
};

// The span of a sleepFor: seconds * 1000 + microseconds / 1000 milliseconds.
int64_t sleepMilliseconds(const TimeValue& span);
// Sleeps the calling thread for that span.
void sleepFor(const TimeValue& span);

// The local date and time now: "MM/DD/YYYY hh:mm:ss" for mode 1, "YYYY-MM-DD hh:mm:ss" for any
// other mode.
std::string formatCurrentTime(int mode);
// The same for a given moment (seconds since the epoch), for callers that hold one.
std::string formatLocalTime(int64_t epochSeconds, int mode);
