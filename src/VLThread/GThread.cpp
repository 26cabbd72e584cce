/*
 * Runs a body repeatedly on a thread of its own, between a setup and a teardown that run on the
 * threads calling start() and stop(). start() goes through startThread to threadProcedure, which
 * calls run(); run() loops until the state, the system flag or a nonzero body result ends it.
 * m_startLock holds the new thread back until its handle is stored, and the handshake holds the
 * creator until the thread has recorded its id. m_stateLock guards m_running, while m_lock keeps
 * start() and stop() apart. Failures and exceptions are logged, and an exception also clears the
 * system running flag.
 */
#include "VLThread/GThread.h"

#include <exception>
#include <system_error>

#include "Technic/DebugPrint.h"
#include "Technic/Logger.h"
#include "Technic/SystemRunningFlag.h"
#include "Technic/TextConvert.h"
#include "platform/System.h"

namespace {

// Atomic because the sleeper can be replaced while other threads are about to pause.
std::atomic<GThread::SleepFunction> g_sleep{&qf::platform::sleepMilliseconds};

void pause(int64_t milliseconds) { g_sleep.load()(milliseconds); }

// Allocated and never destroyed, so a thread that still logs while the process exits finds the
// mutex intact.
std::mutex& logPathLock() {
    static std::mutex* lock = new std::mutex;
    return *lock;
}

std::string& logPathOverride() {
    static std::string* path = new std::string;
    return *path;
}

std::string threadText(const std::string& name, int id) { return "thread(" + name + "," + intToString(id) + ")"; }

}  // namespace

// ---- BaseThread ----

BaseThread::BaseThread() {}

// The derived part is gone by now, so a derived class has to end its loop in its own destructor,
// as GThread does through stop().
BaseThread::~BaseThread() { join(); }

void BaseThread::threadProcedure(BaseThread* self) {
    {
        VLMutexGuard state(self->m_stateLock, __FILE__, __LINE__);
        self->m_running = true;
    }
    // The creator holds startLock until it has stored the handle.
    self->m_startLock.lock(__FILE__, __LINE__);
    self->m_startLock.unlock(__FILE__, __LINE__);
    // Stored before run() can release the handshake, which is what lets startThread read it
    // afterwards.
    self->m_ownThreadId = qf::platform::currentThreadId();
    const int result = self->run();
    self->releaseHandshake();  // in case run() returned without doing so
    VLMutexGuard state(self->m_stateLock, __FILE__, __LINE__);
    self->m_running = false;
    self->m_result = result;
}

int BaseThread::startThread() {
    {
        VLMutexGuard state(m_stateLock, __FILE__, __LINE__);
        // Test and claim happen under one lock, so of two simultaneous callers one gets
        // kAlreadyRunning and creates no thread.
        if (m_running) return kAlreadyRunning;
        m_running = true;
    }
    // A loop that ended by itself leaves its finished thread behind: close it first.
    if (m_handle.joinable()) m_handle.join();
    {
        std::lock_guard<std::mutex> guard(m_handshakeMutex);
        // Reset before the thread exists; a true left from the previous run would let the wait
        // below pass at once.
        m_begun = false;
    }
    m_startLock.lock(__FILE__, __LINE__);
    try {
        // Assigning to a std::thread that is still joinable ends the process, which is why the
        // finished one is joined above.
        m_handle = std::thread(&BaseThread::threadProcedure, this);
    } catch (const std::system_error&) {
        {
            VLMutexGuard state(m_stateLock, __FILE__, __LINE__);
            // Gives the claim back, so that a later start can try again.
            m_running = false;
        }
        m_startLock.unlock(__FILE__, __LINE__);
        return kNotMade;
    }
    m_startLock.unlock(__FILE__, __LINE__);
    std::unique_lock<std::mutex> wait(m_handshakeMutex);
    // The condition is tested under the mutex, so a release that comes before this wait is not
    // missed.
    m_handshake.wait(wait, [this] { return m_begun; });
    m_threadId = m_ownThreadId;
    return 0;
}

// The first call in a run wakes the creator and later ones do nothing, so run() and
// threadProcedure can both call it.
void BaseThread::releaseHandshake() {
    {
        std::lock_guard<std::mutex> guard(m_handshakeMutex);
        if (m_begun) return;
        m_begun = true;
    }
    m_handshake.notify_all();
}

// Looks up to 500 times, 10 ms apart, which is about 5 seconds with the platform's sleep. The join
// after that has no limit.
int BaseThread::waitStop() {
    for (int i = 0; i < 500 && isRunning(); ++i) pause(10);
    return join();
}

// The answer tells whether the thread was still running at the call; a finished one is joined too
// but gives kNotRunning. So waitStop gives kNotRunning when the loop ends during its polling.
int BaseThread::join() {
    if (isRunning()) {
        if (m_handle.joinable()) m_handle.join();
        VLMutexGuard state(m_stateLock, __FILE__, __LINE__);
        m_running = false;
        return 0;
    }
    if (m_handle.joinable()) m_handle.join();
    return kNotRunning;
}

bool BaseThread::isRunning() {
    VLMutexGuard state(m_stateLock, __FILE__, __LINE__);
    return m_running;
}

// ---- GThread ----

GThread::GThread(const function<int>& body, const std::string& name, const function<int>& setup,
                 const function<int>& teardown)
    : m_setup(setup), m_teardown(teardown), m_body(body), m_info(new GThreadInfo(name)) {
    m_name = name;
}

GThread::~GThread() {
    if (isRunning()) {
        const std::string line = "force stop " + threadText(m_info->name, m_info->threadId);
        writeThreadExceptionLog(line);
        debugPrint(3, "%s\n", line.c_str());
    }
    // An exception leaving a destructor would end the process.
    try {
        stop();
    } catch (const std::exception&) {
    }
}

bool GThread::start() {
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    if (isRunning()) return true;
    m_passCount = 0;
    // Set before the setup runs, so a stop() after a failed setup still runs the teardown for
    // whatever was done by then.
    m_setupDone = true;
    int result = 0;
    try {
        result = m_setup();
    } catch (const std::exception& e) {
        writeThreadExceptionLog(threadText(m_info->name, qf::platform::currentThreadId()) +
                                " setup exception,massage[" + e.what() + "]");
        pause(1000);
        setSystemRunningFlag(false, "GThread setup exception.");
        return false;
    }
    if (result != 0) {
        writeThreadExceptionLog(threadText(m_info->name, qf::platform::currentThreadId()) +
                                " setup failed. result= " + intToString(result));
        return false;
    }
    // Set before the thread exists, because run() tests it on entry and would otherwise leave
    // without calling the body.
    m_info->state = GThreadInfo::kRunning;
    if (startThread() < 0) {
        m_info->state = GThreadInfo::kStopped;
        return false;
    }
    return true;
}

int GThread::run() {
    // Recorded before the release, so the id is there when start() returns.
    m_info->threadId = getOwnThreadId();
    releaseHandshake();
    while (m_info->state == GThreadInfo::kRunning && getSystemRunningFlag()) {
        // With an interval of 2 the period is 3: the body runs on pass 0, passes 1 and 2 sleep a
        // second each, and pass 3 runs it again. An interval of 0 runs the body on every pass
        // without a pause. The unsigned sum keeps the largest int from overflowing.
        const uint32_t period = static_cast<uint32_t>(m_interval) + 1u;
        if (m_passCount % period != 0) {
            pause(1000);
        } else {
            try {
                m_lastResult = m_body();
            } catch (const std::exception& e) {
                writeThreadExceptionLog(threadText(m_info->name, m_info->threadId) + " running exception,message[" +
                                        e.what() + "]");
                pause(1000);
                setSystemRunningFlag(false, "GThread running exception.");
                break;
            }
        }
        ++m_passCount;
        // Pausing passes see the 0 of the last body call. A nonzero value from an earlier run does
        // no harm, since pass 0 calls the body first.
        if (m_lastResult != 0) break;
    }
    // m_setupDone stays true when the loop ends by itself, so the teardown still waits for stop().
    m_info->state = GThreadInfo::kStopped;
    return 0;
}

bool GThread::stop() {
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    // The loop sees this at its next test, after the current body call or one-second pause;
    // neither is interrupted.
    m_info->state = GThreadInfo::kStopped;
    waitStop();
    m_passCount = 0;
    if (!m_setupDone) return true;
    // Cleared before the call, so a teardown that fails or throws is not repeated by the next
    // stop() or the destructor.
    m_setupDone = false;
    int result = 0;
    try {
        result = m_teardown();
    } catch (const std::exception& e) {
        writeThreadExceptionLog(threadText(m_info->name, m_info->threadId) + " teardown exception,massage[" +
                                e.what() + "]");
        pause(1000);
        setSystemRunningFlag(false, "GThread teardown exception.");
        return false;
    }
    if (result != 0) {
        writeThreadExceptionLog(threadText(m_info->name, m_info->threadId) + " teardown failed,result=" +
                                intToString(result));
        return false;
    }
    return true;
}

// A negative value becomes 0. The loop reads the interval on every pass, so a change reaches a
// running thread.
void GThread::setInterval(int seconds) { m_interval = seconds < 0 ? 0 : seconds; }

// Applies to all threads of the process; null brings back the platform's sleep.
void GThread::setSleepFunction(SleepFunction sleeper) {
    g_sleep = sleeper ? sleeper : &qf::platform::sleepMilliseconds;
}

// ---- helpers ----

std::string intToString(int value) {
    std::string text;
    formatInt(value, text);
    return text;
}

std::string threadExceptionLogPath() {
    {
        std::lock_guard<std::mutex> guard(logPathLock());
        // The result is copied while the lock is held, so a concurrent change of path cannot
        // disturb it.
        if (!logPathOverride().empty()) return logPathOverride();
    }
    return getExecutableDirectory() + "ThreadException.log";
}

// An empty path brings back the default beside the executable.
void setThreadExceptionLogPath(const std::string& path) {
    std::lock_guard<std::mutex> guard(logPathLock());
    logPathOverride() = path;
}

void writeThreadExceptionLog(const std::string& text) {
    writeLogOnce(threadExceptionLogPath().c_str(), "ThreadException", text.c_str(), 10240, 1);
}

// Its 0 means success as a setup or teardown, and as a body it lets the loop go on.
int threadNoop() { return 0; }
