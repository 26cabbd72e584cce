#pragma once
// The tick clock and the sleeps of the discovery threads. The threads read time and pause
// only through this interface, so that tests can run the search period, the gathering
// interval and the probe pacing on a clock of their own instead of waiting.

#include <cstdint>
#include <memory>

class IDiscoveryClock
{
public:
    virtual ~IDiscoveryClock() = default;
    // Milliseconds of a monotonic tick count.
    virtual int64_t nowMilliseconds() = 0;
    virtual void sleepMilliseconds(int milliseconds) = 0;
};

// The system's monotonic clock and real sleeps; shared by every discovery object by default.
std::shared_ptr<IDiscoveryClock> systemDiscoveryClock();
