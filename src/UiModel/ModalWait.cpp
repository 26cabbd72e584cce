#include "UiModel/ModalWait.h"

#include "UiModel/UiApplication.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace ui {

struct ModalWait::State {
    std::mutex lock;
    std::condition_variable woken;
    uint64_t wakes = 0;
    // The loop of the UI thread the wait was made on; null elsewhere.
    MessageLoop* loop = nullptr;
    // Waits that run the loop now: only while there is one may a wake post to the loop (the loop
    // lives at least as long as a wait that runs it).
    int loopWaits = 0;
};

ModalWait::ModalWait() : m_state(std::make_shared<State>())
{
    UiApplication* app = UiApplication::current();
    if (app != nullptr && app->loop().isLoopThread())
        m_state->loop = &app->loop();
}

bool ModalWait::wait(const std::function<bool()>& answered, int limitMs, bool runLoop) const
{
    State& state = *m_state;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs < 0 ? 0 : limitMs);
    if (runLoop && state.loop != nullptr && !state.loop->isShutDown()) {
        {
            std::lock_guard<std::mutex> guard(state.lock);
            ++state.loopWaits;
        }
        const bool done = state.loop->runFor(answered, limitMs);
        {
            std::lock_guard<std::mutex> guard(state.lock);
            --state.loopWaits;
        }
        // A loop that has been shut down runs nothing more: the rest of the time is only waited.
        if (done || !state.loop->isShutDown())
            return done;
    }
    std::unique_lock<std::mutex> lock(state.lock);
    for (;;) {
        // A wake that comes while `answered` is asked is not lost: the count has moved on.
        const uint64_t seen = state.wakes;
        lock.unlock();
        if (answered())
            return true;
        lock.lock();
        if (!state.woken.wait_until(lock, until, [&] { return state.wakes != seen; })) {
            lock.unlock();
            return answered();
        }
    }
}

void ModalWait::wake() const
{
    State& state = *m_state;
    std::lock_guard<std::mutex> guard(state.lock);
    ++state.wakes;
    state.woken.notify_all();
    // Work of its own makes the loop ask again (a loop shut down meanwhile asks no more).
    if (state.loopWaits > 0)
        state.loop->post([] {});
}

} // namespace ui
