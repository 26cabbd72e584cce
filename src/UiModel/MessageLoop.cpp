/*
 * Runs posted work and timer ticks on one thread out of a single queue. Each pass of run asks the
 * caller's condition, turns due timers into queued tasks and runs one task, or sleeps until a
 * post, a timer or the time limit. One mutex guards the queue, timers, windows and shut-down flag;
 * it is released around tasks and the condition, so both may call back into the loop.
 */
#include "UiModel/MessageLoop.h"

#include "UiModel/UiTypes.h"
#include "UiModel/Window.h"

namespace ui {

MessageLoop::MessageLoop() : m_thread(std::this_thread::get_id()) {}

MessageLoop::~MessageLoop()
{
    shutDown();
}

void MessageLoop::bindToCurrentThread()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_thread = std::this_thread::get_id();
}

bool MessageLoop::isLoopThread() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_thread == std::this_thread::get_id();
}

bool MessageLoop::post(std::function<void()> task, WindowHandle target)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_shutDown)
            return false;
        m_queue.push_back(Task{std::move(task), target});
    }
    m_wake.notify_all();
    return true;
}

bool MessageLoop::queueDueTimers(std::chrono::steady_clock::time_point& next)
{
    const auto now = std::chrono::steady_clock::now();
    bool any = false;
    for (auto& entry : m_timers)
    {
        Timer& timer = entry.second;
        if (timer.due <= now)
        {
            const WindowHandle window = entry.first.first;
            const int id = entry.first.second;
            // The tick carries the handle rather than a pointer, and the window is looked up when
            // the tick runs.
            m_queue.push_back(Task{[this, window, id] {
                                       Window* target = findWindow(window);
                                       if (target != nullptr)
                                           target->sendMessage(WM_TIMER, static_cast<WParam>(id), 0);
                                   },
                                   window});
            // Counted from now, not from the missed time, so late ticks do not pile up: a 100 ms
            // timer seen 350 ms late queues one tick and is due again in 100 ms.
            timer.due = now + std::chrono::milliseconds(timer.milliseconds);
        }
        if (!any || timer.due < next)
            next = timer.due;
        any = true;
    }
    return any;
}

// Called with the lock held and returns with it held, but lets go of it while the task runs. True
// means a task left the queue, even one dropped because its window is gone.
bool MessageLoop::runOne(std::unique_lock<std::mutex>& lock)
{
    if (m_queue.empty() || m_shutDown)
        return false;
    Task task = std::move(m_queue.front());
    // Taken out before it runs, so a loop started inside the task goes on with the next one.
    m_queue.pop_front();
    const bool alive = task.target == 0 || m_windows.count(task.target) != 0;
    lock.unlock();
    if (alive)
        task.run();
    // The task's captures are released outside the lock as well.
    task.run = nullptr;
    lock.lock();
    return true;
}

void MessageLoop::runUntil(const std::function<bool()>& done)
{
    run(done, nullptr);
}

bool MessageLoop::runFor(const std::function<bool()>& done, int limitMs)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs < 0 ? 0 : limitMs);
    return run(done, &until);
}

bool MessageLoop::run(const std::function<bool()>& done, const std::chrono::steady_clock::time_point* until)
{
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;)
    {
        lock.unlock();
        const bool finished = done();
        lock.lock();
        if (finished || m_shutDown)
            return finished;
        // Checked after the condition, so a limit of 0 still asks it once but runs no task.
        if (until != nullptr && std::chrono::steady_clock::now() >= *until)
            return false;
        std::chrono::steady_clock::time_point next;
        bool timed = queueDueTimers(next);
        if (runOne(lock))
            continue;
        // Without timers `next` is unset, so `timed` is tested first. With the limit 50 ms away
        // and a timer 200 ms away, the sleep ends at 50 ms.
        if (until != nullptr && (!timed || *until < next)) {
            next = *until;
            timed = true;
        }
        if (timed)
            m_wake.wait_until(lock, next);
        else
            m_wake.wait(lock);
    }
}

int MessageLoop::runPending()
{
    std::unique_lock<std::mutex> lock(m_lock);
    std::chrono::steady_clock::time_point next;
    queueDueTimers(next);
    // The number is fixed beforehand, so tasks posted by these tasks stay for a later call: with
    // three waiting and one posting a fourth, three run.
    size_t waiting = m_queue.size();
    int ran = 0;
    while (waiting-- > 0 && runOne(lock))
        ++ran;
    return ran;
}

void MessageLoop::shutDown()
{
    // Declared outside the locked block so that the dropped tasks' captures are destroyed after
    // the lock is released; their destructors may then use the loop.
    std::deque<Task> dropped;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_shutDown = true;
        dropped.swap(m_queue);
        m_timers.clear();
    }
    m_wake.notify_all();
}

bool MessageLoop::isShutDown() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_shutDown;
}

WindowHandle MessageLoop::registerWindow(Window* window)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Handles count up from 1 and are not reused, so 0 can mean no window and a task left for an
    // old handle cannot reach a newer window.
    const WindowHandle handle = m_nextHandle++;
    m_windows[handle] = window;
    return handle;
}

void MessageLoop::unregisterWindow(WindowHandle handle)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_windows.erase(handle);
    // Only the timers go here; tasks already queued for the handle are dropped by runOne.
    for (auto it = m_timers.begin(); it != m_timers.end();)
        it = it->first.first == handle ? m_timers.erase(it) : std::next(it);
}

Window* MessageLoop::findWindow(WindowHandle handle) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto found = m_windows.find(handle);
    return found == m_windows.end() ? nullptr : found->second;
}

std::vector<Window*> MessageLoop::windows() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<Window*> all;
    all.reserve(m_windows.size());
    for (const auto& entry : m_windows)
        all.push_back(entry.second);
    return all;
}

void MessageLoop::setTimer(WindowHandle window, int id, int milliseconds)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_windows.count(window) == 0)
            return;
        Timer timer;
        // At least 1 ms, as a period of 0 would be due again on every pass.
        timer.milliseconds = milliseconds < 1 ? 1 : milliseconds;
        timer.due = std::chrono::steady_clock::now() + std::chrono::milliseconds(timer.milliseconds);
        m_timers[TimerKey(window, id)] = timer;
    }
    // The loop may be asleep until a later time and has to work out its next wake-up again.
    m_wake.notify_all();
}

void MessageLoop::killTimer(WindowHandle window, int id)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_timers.erase(TimerKey(window, id));
}

} // namespace ui
