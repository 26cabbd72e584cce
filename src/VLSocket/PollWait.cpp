#include "VLSocket/PollWait.h"

#include <cerrno>
#include <chrono>

namespace vlsocket {

int pollFor(pollfd* fds, nfds_t count, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    int wait = timeoutMs;
    for (;;) {
        const int result = ::poll(fds, count, wait);
        if (result >= 0 || errno != EINTR)
            return result;
        if (timeoutMs > 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            wait = left.count() > 0 ? static_cast<int>(left.count()) : 0;
        }
    }
}

} // namespace vlsocket
