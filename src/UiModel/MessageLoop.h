#pragma once
// The UI thread's message loop: a queue of tasks that any thread may post, each either for the
// loop as a whole or for one window (a task for a window that has been destroyed meanwhile is
// dropped unrun), and timers that post their ticks to their window. A modal dialog runs the
// loop until it ends; a loop run from inside a task (a modal dialog opened by a handler) goes
// on taking tasks from the same queue.
//
// Only the loop's thread runs tasks, creates and destroys windows; `post` may be called from
// any thread.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace ui {

class Window;
using WindowHandle = uint64_t;

class MessageLoop
{
public:
    MessageLoop();
    ~MessageLoop();
    MessageLoop(const MessageLoop&) = delete;
    MessageLoop& operator=(const MessageLoop&) = delete;

    // The calling thread becomes the loop's thread (the UI thread).
    void bindToCurrentThread();
    bool isLoopThread() const;

    // Queues a task; for a window (handle not 0) it runs only if the window still exists then.
    // False when the loop has been shut down.
    bool post(std::function<void()> task, WindowHandle target = 0);

    // Runs tasks and timers until `done` answers true (checked before each wait and after each
    // task), or until the loop is shut down. On the loop's thread only.
    void runUntil(const std::function<bool()>& done);
    // The same for at most `limitMs` milliseconds; answers what `done` answered last.
    bool runFor(const std::function<bool()>& done, int limitMs);
    // Runs the tasks and due timer ticks already waiting, without waiting for more.
    int runPending();

    // After this no task is queued or run any more; a running runUntil returns.
    void shutDown();
    bool isShutDown() const;

    // Windows known to the loop (made on the loop's thread).
    WindowHandle registerWindow(Window* window);
    void unregisterWindow(WindowHandle handle);
    Window* findWindow(WindowHandle handle) const;
    // Every window that exists now, in the order they were made.
    std::vector<Window*> windows() const;

    // A timer posts WM_TIMER with its number to its window every `milliseconds`, until killed
    // or until the window is destroyed. Setting a timer number again restarts it.
    void setTimer(WindowHandle window, int id, int milliseconds);
    void killTimer(WindowHandle window, int id);

private:
    struct Task
    {
        std::function<void()> run;
        WindowHandle target = 0;
    };
    struct Timer
    {
        int milliseconds = 0;
        std::chrono::steady_clock::time_point due;
    };
    using TimerKey = std::pair<WindowHandle, int>;

    // Moves due timer ticks into the queue (lock held); the time of the next tick.
    bool queueDueTimers(std::chrono::steady_clock::time_point& next);
    bool runOne(std::unique_lock<std::mutex>& lock);
    // runUntil with a time limit (none when null).
    bool run(const std::function<bool()>& done, const std::chrono::steady_clock::time_point* until);

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<Task> m_queue;
    std::map<TimerKey, Timer> m_timers;
    std::map<WindowHandle, Window*> m_windows;
    WindowHandle m_nextHandle = 1;
    std::thread::id m_thread;
    bool m_shutDown = false;
};

} // namespace ui
