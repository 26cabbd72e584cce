/*
 * Implements the discovery clock with the steady clock and real thread sleeps, and hands out one
 * shared instance.
 */
#include "DeviceDiscoveryService/DiscoveryClock.h"

#include <chrono>
#include <thread>

namespace {

class SystemDiscoveryClock : public IDiscoveryClock
{
public:
    int64_t nowMilliseconds() override
    {
        using namespace std::chrono;
        // Counts from the steady clock's own epoch, so only differences between two readings mean
        // anything.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    void sleepMilliseconds(int milliseconds) override
    {
        if (milliseconds > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
};

} // namespace

std::shared_ptr<IDiscoveryClock> systemDiscoveryClock()
{
    static const std::shared_ptr<IDiscoveryClock> clock = std::make_shared<SystemDiscoveryClock>();
    return clock;
}
