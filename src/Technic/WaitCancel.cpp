/*
 * Lets one thread end another thread's waits early. signal() sets an atomic flag and makes an
 * eventfd readable; a Binding puts the cancel into a thread-local pointer, where waitCancelled and
 * sleepUnlessCancelled find it. The flag decides the answer, while the descriptor only wakes a
 * poll.
 */
#include "Technic/WaitCancel.h"

#include "platform/System.h"

#include <cerrno>
#include <chrono>
#include <cstdint>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

thread_local WaitCancel* t_current = nullptr;

} // namespace

WaitCancel::WaitCancel() : m_descriptor(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{}

WaitCancel::~WaitCancel()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void WaitCancel::signal()
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Only the call that changes the flag writes, so the eventfd's counter never passes 1 and the
    // single read in clear() empties it. The mutex keeps flag and counter in step.
    if (m_signalled.exchange(true) || m_descriptor < 0)
        return;
    const uint64_t one = 1;
    while (::write(m_descriptor, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void WaitCancel::clear()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_signalled.exchange(false) || m_descriptor < 0)
        return;
    uint64_t count = 0;
    while (::read(m_descriptor, &count, sizeof count) < 0 && errno == EINTR) {
    }
}

WaitCancel::Binding::Binding(WaitCancel& cancel) : m_previous(t_current)
{
    // Bindings of one thread must end in reverse order of their start, or an already ended one
    // would be put back as current.
    t_current = &cancel;
}

WaitCancel::Binding::~Binding()
{
    t_current = m_previous;
}

WaitCancel* WaitCancel::current()
{
    return t_current;
}

bool waitCancelled()
{
    const WaitCancel* cancel = WaitCancel::current();
    return cancel != nullptr && cancel->isSignalled();
}

bool sleepUnlessCancelled(int64_t milliseconds)
{
    WaitCancel* cancel = WaitCancel::current();
    if (cancel == nullptr) {
        qf::platform::sleepMilliseconds(milliseconds);
        return true;
    }
    using Clock = std::chrono::steady_clock;
    // A fixed deadline keeps repeated wake-ups from lengthening the sleep. A negative time counts
    // as 0.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds > 0 ? milliseconds : 0);
    for (;;) {
        if (cancel->isSignalled())
            return false;
        // Rounded up: 0.4 ms left gives 1, where rounding down would give 0 and end the sleep
        // early.
        const int64_t left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return true;
        if (cancel->descriptor() < 0) {
            qf::platform::sleepMilliseconds(left < WaitCancel::kFallbackSliceMs ? left : WaitCancel::kFallbackSliceMs);
            continue;
        }
        // The descriptor turns readable when the cancel is signalled; an interrupted wait goes on
        // for the time that is left.
        pollfd entry{cancel->descriptor(), POLLIN, 0};
        (void)::poll(&entry, 1, left > INT32_MAX ? INT32_MAX : static_cast<int>(left));
    }
}
