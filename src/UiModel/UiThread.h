#pragma once
// A thread that serves as an application's UI thread: it binds the application's loop to
// itself, runs a body (the application's start, which runs its main dialog modally), and then
// keeps serving the loop until it is told to stop, so that another thread can still look at
// what the body left. Other threads hand work to it with invoke (run and wait) or post.

#include "UiModel/UiApplication.h"

#include <functional>
#include <thread>

namespace ui {

class UiThread
{
public:
    UiThread() = default;
    // Stops and joins.
    ~UiThread();
    UiThread(const UiThread&) = delete;
    UiThread& operator=(const UiThread&) = delete;

    // Starts the thread; it makes the application with `makeApp` (on the UI thread), then runs
    // `body`. Returns once the application exists. A thread started before is stopped first.
    void start(std::function<UiApplication*()> makeApp, std::function<void(UiApplication&)> body);
    // Runs the work on the UI thread and waits for it; false when it did not start within the
    // time, and then it never runs (a work that has started is waited for to its end). With
    // `giveUp`, asked every few milliseconds while the work waits to start, the wait ends as the
    // time-out ends it once `giveUp` answers true (the UI thread will not get to the work soon).
    bool invoke(const std::function<void()>& work, int timeoutMs = 20000,
                const std::function<bool()>& giveUp = std::function<bool()>());
    // Queues the work and returns at once.
    bool post(std::function<void()> work);
    // Whether the body has returned.
    bool bodyFinished() const;
    bool waitForBody(int timeoutMs);
    // Shuts the loop down (modal loops still running return at once), deletes the application
    // on the UI thread and joins.
    void stop();

    UiApplication* application() const { return m_app; }

private:
    void run(std::function<UiApplication*()> makeApp, std::function<void(UiApplication&)> body);

    std::thread m_thread;
    UiApplication* m_app = nullptr;
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_ready = false;
    bool m_bodyDone = false;
    bool m_stop = false;
};

} // namespace ui
