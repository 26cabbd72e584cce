#pragma once
// GThread: a named worker thread made from a body, a name, a setup and a teardown callable.
// `start` runs the setup in the calling thread and returns once the new thread runs; the new
// thread calls the body again and again (with interval n: on the first pass and then after
// every n one-second sleeps) until the body answers non-zero, the thread is stopped, or the
// process-wide running flag is cleared. `stop` waits up to 500 x 10 ms for the loop to end,
// joins the thread and runs the teardown in the calling thread.
//
// A standard exception that escapes any of the three callables is written to
// "ThreadException.log" beside the executable and clears the running flag, which ends every
// thread loop of the process.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "Technic/SafePointer.h"
#include "Technic/VLMutex.h"
#include "VLThread/Function.h"

// Owns the system thread, the start handshake and the join.
class BaseThread {
public:
    BaseThread();
    virtual ~BaseThread();
    BaseThread(const BaseThread&) = delete;
    BaseThread& operator=(const BaseThread&) = delete;

    // Results of startThread and join.
    static constexpr int kNotMade = -2;        // the system thread could not be made
    static constexpr int kNotRunning = -4;     // join of a thread that does not run
    static constexpr int kAlreadyRunning = -5;

    // 0 started (the new thread has begun), kAlreadyRunning, kNotMade.
    int startThread();
    // Waits up to 500 x 10 ms for the body to end, then joins; answers the join's result.
    int waitStop();
    // Running: waits for the thread to end, 0. Not running: closes a handle still held,
    // kNotRunning.
    int join();
    bool isRunning();

protected:
    // The body of the system thread; it calls releaseHandshake() once it has begun, which lets
    // startThread() return.
    virtual int run() = 0;
    void releaseHandshake();

    int getOwnThreadId() const { return m_ownThreadId; }
    std::string m_name;

private:
    static void threadProcedure(BaseThread* self);

    int m_threadId = 0;
    std::thread m_handle;
    int m_result = 0;
    bool m_running = false;
    std::atomic<int> m_ownThreadId{0};
    VLMutex m_stateLock;
    VLMutex m_startLock;
    // The start handshake: the creator waits until the new thread has begun.
    std::mutex m_handshakeMutex;
    std::condition_variable m_handshake;
    bool m_begun = false;
};

// Id, state and name of a GThread.
class GThreadInfo {
public:
    enum { kRunning = 1, kStopped = 2 };
    explicit GThreadInfo(const std::string& name) : name(name) {}

    std::atomic<int> threadId{0};  // the running thread's own id; 0 until it first runs
    std::atomic<int> state{kStopped};
    const std::string name;
};

class GThread : public BaseThread {
public:
    GThread(const function<int>& body, const std::string& name, const function<int>& setup,
            const function<int>& teardown);
    // Writes the force-stop line when the thread still runs, then stops it in every case.
    ~GThread() override;

    // True when started now or already running; false when the setup failed or raised, or the
    // thread could not be made.
    bool start();
    // False when the teardown answered non-zero or raised.
    bool stop();
    // Body calls n one-second sleeps apart (negative counts as 0).
    void setInterval(int seconds);

    const std::string& getName() const { return m_info->name; }
    int getThreadId() const { return m_info->threadId; }
    int getState() const { return m_info->state; }
    int getLastResult() const { return m_lastResult; }

    // The sleep used for the loop's one-second steps, the 1 s pause after an exception and the
    // 10 ms steps of the stop wait; tests put a quick one in. Process-wide.
    typedef void (*SleepFunction)(int64_t milliseconds);
    static void setSleepFunction(SleepFunction sleeper);

protected:
    int run() override;

private:
    VLMutex m_lock;
    function<int> m_setup;
    function<int> m_teardown;
    function<int> m_body;
    std::atomic<int> m_lastResult{0};
    SafePointer<GThreadInfo> m_info;
    uint32_t m_passCount = 0;
    bool m_setupDone = false;
    std::atomic<int> m_interval{0};
};

// The decimal text of an int.
std::string intToString(int value);
// Appends the text as one line ("ThreadException") to the thread exception log.
void writeThreadExceptionLog(const std::string& text);
// The thread exception log's path: "ThreadException.log" in the executable's folder.
std::string threadExceptionLogPath();
// Puts the thread exception log elsewhere (tests); an empty path restores the default.
void setThreadExceptionLogPath(const std::string& path);
// The setup and teardown of threads that need none: answers 0.
int threadNoop();
