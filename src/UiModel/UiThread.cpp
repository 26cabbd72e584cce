#include "UiModel/UiThread.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace ui {

UiThread::~UiThread()
{
    stop();
}

void UiThread::start(std::function<UiApplication*()> makeApp, std::function<void(UiApplication&)> body)
{
    stop();
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_ready = false;
        m_bodyDone = false;
        m_stop = false;
    }
    m_thread = std::thread(&UiThread::run, this, std::move(makeApp), std::move(body));
    std::unique_lock<std::mutex> lock(m_lock);
    m_changed.wait(lock, [this] { return m_ready; });
}

void UiThread::run(std::function<UiApplication*()> makeApp, std::function<void(UiApplication&)> body)
{
    std::unique_ptr<UiApplication> app(makeApp());
    app->loop().bindToCurrentThread();
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_app = app.get();
        m_ready = true;
    }
    m_changed.notify_all();
    body(*app);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bodyDone = true;
    }
    m_changed.notify_all();
    app->loop().runUntil([this] {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_stop;
    });
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_app = nullptr;
    }
    app.reset();
}

namespace {
// How often an invoke's wait asks whether to give up.
const int kGiveUpLookMs = 5;
} // namespace

bool UiThread::invoke(const std::function<void()>& work, int timeoutMs, const std::function<bool()>& giveUp)
{
    // The work usually refers to the caller's own variables, so it must never run after the
    // caller has returned: a work not started within the time is called off, and a work that
    // has started is waited for to its end.
    enum class Stage { Queued, Running, Done, CalledOff };
    struct State
    {
        std::mutex lock;
        std::condition_variable changed;
        Stage stage = Stage::Queued;
    };
    auto state = std::make_shared<State>();
    if (!post([state, work] {
            {
                std::lock_guard<std::mutex> guard(state->lock);
                if (state->stage == Stage::CalledOff)
                    return;
                state->stage = Stage::Running;
            }
            work();
            std::lock_guard<std::mutex> guard(state->lock);
            state->stage = Stage::Done;
            state->changed.notify_all();
        }))
        return false;
    std::unique_lock<std::mutex> lock(state->lock);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto look =
            giveUp ? std::min(until, std::chrono::steady_clock::now() + std::chrono::milliseconds(kGiveUpLookMs))
                   : until;
        if (state->changed.wait_until(lock, look, [&] { return state->stage == Stage::Done; }))
            return true;
        if (look >= until || state->stage != Stage::Queued)
            break;
        // Asked without the lock: the work may start meanwhile, and is then waited for.
        lock.unlock();
        const bool stop = giveUp();
        lock.lock();
        if (stop)
            break;
    }
    if (state->stage == Stage::Queued)
    {
        state->stage = Stage::CalledOff;
        return false;
    }
    state->changed.wait(lock, [&] { return state->stage == Stage::Done; });
    return true;
}

bool UiThread::post(std::function<void()> work)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_app == nullptr || m_stop)
        return false;
    return m_app->loop().post(std::move(work));
}

bool UiThread::bodyFinished() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bodyDone;
}

bool UiThread::waitForBody(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_bodyDone; });
}

void UiThread::stop()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stop = true;
        // Every loop returns at once, a modal loop still running inside the body or inside a
        // posted task included.
        if (m_app != nullptr)
            m_app->loop().shutDown();
    }
    m_thread.join();
}

} // namespace ui
