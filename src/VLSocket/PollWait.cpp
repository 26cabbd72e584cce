#include "VLSocket/PollWait.h"

#include "Technic/WaitCancel.h"

#include <cerrno>
#include <chrono>
#include <vector>

namespace vlsocket {

namespace {

using Clock = std::chrono::steady_clock;

// The wait that is left of the time-out (negative: without limit).
int waitLeft(int timeoutMs, Clock::time_point deadline)
{
    if (timeoutMs < 0)
        return -1;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

int cancelled()
{
    errno = ECANCELED;
    return -1;
}

// The wait of a thread with a bound cancel: the cancel's descriptor is polled beside the
// caller's (a cancel without one is looked at every few milliseconds).
int pollUnlessCancelled(pollfd* fds, nfds_t count, int timeoutMs, const WaitCancel& cancel)
{
    if (cancel.isSignalled())
        return cancelled();
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0);
    constexpr nfds_t kLocal = 8;
    pollfd local[kLocal + 1];
    std::vector<pollfd> many;
    pollfd* all = local;
    if (count > kLocal) {
        many.resize(count + 1);
        all = many.data();
    }
    for (nfds_t i = 0; i < count; ++i) {
        all[i] = fds[i];
        all[i].revents = 0;
    }
    pollfd& stop = all[count];
    stop.fd = cancel.descriptor();
    stop.events = POLLIN;
    for (;;) {
        int wait = waitLeft(timeoutMs, deadline);
        const bool sliced = stop.fd < 0 && (wait < 0 || wait > WaitCancel::kFallbackSliceMs);
        if (sliced)
            wait = WaitCancel::kFallbackSliceMs;
        stop.revents = 0;
        const int result = ::poll(all, count + 1, wait);
        if (result < 0 && errno != EINTR)
            return result;
        if (cancel.isSignalled())
            return cancelled();
        if (result < 0 || (result == 0 && sliced && waitLeft(timeoutMs, deadline) != 0))
            continue;
        int ready = 0;
        for (nfds_t i = 0; i < count; ++i) {
            if (all[i].revents != 0)
                ++ready;
        }
        // The cancel's descriptor alone, readable for a moment while it is being cleared, is no
        // answer to the caller's wait.
        if (ready == 0 && result > 0 && waitLeft(timeoutMs, deadline) != 0)
            continue;
        for (nfds_t i = 0; i < count; ++i)
            fds[i].revents = all[i].revents;
        return ready;
    }
}

} // namespace

int pollFor(pollfd* fds, nfds_t count, int timeoutMs)
{
    if (const WaitCancel* cancel = WaitCancel::current())
        return pollUnlessCancelled(fds, count, timeoutMs, *cancel);
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    int wait = timeoutMs;
    for (;;) {
        const int result = ::poll(fds, count, wait);
        if (result >= 0 || errno != EINTR)
            return result;
        if (timeoutMs > 0)
            wait = waitLeft(timeoutMs, deadline);
    }
}

} // namespace vlsocket
