/*
 * Runs real threads through start, loop, stop and destruction while a replacement sleep function
 * keeps the waits short. A Worker supplies the setup, body and teardown calls and counts them; the
 * sleeps and body passes go into a shared event list, and failures are read back from a log file
 * in a temporary folder. The running flag, the event list and the sleep counter are process-wide
 * and the fixture does not reset them, so a test that expects their initial values must not follow
 * one that changed them.
 */
#include "VLThread/GThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Technic/SystemRunningFlag.h"
#include "Technic/TextConvert.h"
#include "Technic/VLRuntimeError.h"
#include "Technic/TempDir.h"

namespace {

// Records every sleep of the thread code and sleeps 1 ms instead.
std::mutex g_eventsLock;
// Guarded by g_eventsLock, since worker threads append while the test thread reads.
std::vector<std::string> g_events;
std::atomic<int> g_tenMsSleeps{0};
// Set before the thread starts and cleared once stop has returned, so the sleep function can read
// it without a lock.
std::atomic<bool>* g_releaseAfter500 = nullptr;

void record(const std::string& e) {
    std::lock_guard<std::mutex> g(g_eventsLock);
    g_events.push_back(e);
}

// Returns a copy made under the lock, so the caller can search it while other threads go on
// recording.
std::vector<std::string> events() {
    std::lock_guard<std::mutex> g(g_eventsLock);
    return g_events;
}

// Sleeps 200 microseconds whatever was asked. The 10 ms requests are the polls of stop: their
// number depends on timing, so they are counted apart and stay out of the event list, which tests
// compare exactly. The 500th one releases the blocked body.
void quickSleep(int64_t ms) {
    if (ms == 10) {
        if (++g_tenMsSleeps == 500 && g_releaseAfter500) *g_releaseAfter500 = true;
    } else {
        record("sleep" + std::to_string(ms));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

std::vector<std::string> logLines(const std::string& path) {
    std::vector<std::string> out;
    std::istringstream in(TempDir::read(path));
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

// The text after the logger's "time,[ThreadException] " prefix.
std::string logText(const std::string& line) {
    const std::string marker = ",[ThreadException] ";
    const size_t at = line.find(marker);
    return at == std::string::npos ? line : line.substr(at + marker.size());
}

// The plain counters are read only when the thread cannot be writing them: after start or stop has
// returned or the loop has ended. The two flags polled while the body runs are atomic for that
// reason.
class Worker {
public:
    int calls = 0;
    int stopAfter = 0;  // 0: never
    // 0 asks for another pass and 1 ends the loop. With stopAfter 3, the first two calls answer 0
    // and the third answers 1.
    int body() {
        ++calls;
        record("body");
        return (stopAfter != 0 && calls >= stopAfter) ? 1 : 0;
    }
    int setupCalls = 0, teardownCalls = 0;
    int setupResult = 0, teardownResult = 0;
    bool setupThrows = false, teardownThrows = false, bodyThrows = false;
    std::atomic<bool> release{false};
    int setup() {
        ++setupCalls;
        if (setupThrows) throw std::runtime_error("setup broke");
        return setupResult;
    }
    int teardown() {
        ++teardownCalls;
        if (teardownThrows) throw VLRuntimeError("teardown broke");
        return teardownResult;
    }
    int throwingBody() { throw VLRuntimeError("SafePointer Report:class X Use NULL pointer ->"); }
    std::atomic<bool> entered{false};
    // Reports its entry first, so that a test can be sure stop is called with a pass in progress,
    // then holds the thread until it is released.
    int blockingBody() {
        entered = true;
        while (!release) std::this_thread::yield();
        return 1;
    }
    int idleBody() { return 0; }
};

class GThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        GThread::setSleepFunction(&quickSleep);
        setThreadExceptionLogPath(dir.file("ThreadException.log"));
    }
    // Runs after the locals of the test body are destroyed, so its threads have gone before the
    // sleep function is put back. The log path is cleared while the folder still exists.
    void TearDown() override {
        GThread::setSleepFunction(nullptr);
        setThreadExceptionLogPath("");
    }
    // The caller owns the result and wraps it in a SafePointer. The bound calls keep the address
    // of the Worker, which must therefore be declared before that pointer and so be destroyed
    // after it.
    GThread* make(Worker& w, int (Worker::*body)(), const char* name = "worker") {
        return new GThread(bind_funcobj0<int, Worker>(body, &w), name, bind_funcobj0<int, Worker>(&Worker::setup, &w),
                           bind_funcobj0<int, Worker>(&Worker::teardown, &w));
    }
    std::vector<std::string> log() { return logLines(dir.file("ThreadException.log")); }
    TempDir dir;
};

}  // namespace

TEST_F(GThreadTest, StartTwiceRunsSetupOnceAndStopRunsTeardownOnce) {
    Worker w;
    SafePointer<GThread> t(make(w, &Worker::idleBody));
    EXPECT_TRUE(t->start());
    EXPECT_TRUE(t->isRunning());
    // Starting a running thread succeeds without doing anything: setup stays at one call. A second
    // stop likewise runs no second teardown.
    EXPECT_TRUE(t->start());
    EXPECT_EQ(w.setupCalls, 1);
    EXPECT_EQ(t->getState(), GThreadInfo::kRunning);
    EXPECT_NE(t->getThreadId(), 0);
    EXPECT_TRUE(t->stop());
    EXPECT_FALSE(t->isRunning());
    EXPECT_EQ(t->getState(), GThreadInfo::kStopped);
    EXPECT_EQ(w.teardownCalls, 1);
    EXPECT_TRUE(t->stop());
    EXPECT_EQ(w.teardownCalls, 1);
    // A stopped thread starts again, with its setup.
    EXPECT_TRUE(t->start());
    EXPECT_EQ(w.setupCalls, 2);
    EXPECT_TRUE(t->stop());
    EXPECT_EQ(w.teardownCalls, 2);
    EXPECT_TRUE(log().empty());
}

TEST_F(GThreadTest, SetupAnsweringSevenFailsAndTeardownStillRunsOnce) {
    Worker w;
    w.setupResult = 7;
    SafePointer<GThread> t(make(w, &Worker::idleBody, "cfg"));
    EXPECT_FALSE(t->start());
    EXPECT_FALSE(t->isRunning());
    EXPECT_EQ(t->getState(), GThreadInfo::kStopped);
    ASSERT_EQ(log().size(), 1u);
    const std::string text = logText(log()[0]);
    // The thread number inside the line is not known here, so the text is checked from both ends
    // around it.
    EXPECT_EQ(text.rfind("thread(cfg,", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - std::string(") setup failed. result= 7").size()), ") setup failed. result= 7");
    // A setup that answers with a failure leaves the rest of the program running; one that throws
    // clears this flag, as a later test shows.
    EXPECT_TRUE(getSystemRunningFlag());
    EXPECT_TRUE(t->stop());
    EXPECT_TRUE(t->stop());
    EXPECT_EQ(w.teardownCalls, 1);
}

TEST_F(GThreadTest, BodyAnsweringOneEndsTheLoopAfterOnePass) {
    Worker w;
    w.stopAfter = 1;
    SafePointer<GThread> t(make(w, &Worker::body));
    EXPECT_TRUE(t->start());
    while (t->isRunning()) std::this_thread::yield();
    EXPECT_EQ(w.calls, 1);
    EXPECT_EQ(t->getState(), GThreadInfo::kStopped);
    EXPECT_EQ(t->getLastResult(), 1);
    EXPECT_TRUE(t->stop());
    // The loop had already ended by itself, so stop found nothing to poll for.
    EXPECT_EQ(g_tenMsSleeps, 0);
    // Started again without a stop in between works as well.
    w.calls = 0;
    EXPECT_TRUE(t->start());
    while (t->isRunning()) std::this_thread::yield();
    EXPECT_EQ(w.calls, 1);
}

// The interval is in seconds and is slept in slices of 1000 ms, which would let a stop be noticed
// within a second. Three passes at interval 5 give 3 body entries and 2 x 5 sleeps, with none
// after the last pass. Zero and negative intervals sleep not at all.
TEST_F(GThreadTest, IntervalFiveSleepsFiveSecondsBetweenBodyCallsAndZeroNone) {
    struct Case {
        int interval;
        std::vector<std::string> expected;
    } cases[] = {
        {5, {"body", "sleep1000", "sleep1000", "sleep1000", "sleep1000", "sleep1000", "body", "sleep1000",
             "sleep1000", "sleep1000", "sleep1000", "sleep1000", "body"}},
        {0, {"body", "body", "body"}},
        {-2, {"body", "body", "body"}},
    };
    for (const Case& c : cases) {
        {
            // The list still holds the entries of the previous case.
            std::lock_guard<std::mutex> g(g_eventsLock);
            g_events.clear();
        }
        Worker w;
        w.stopAfter = 3;
        SafePointer<GThread> t(make(w, &Worker::body));
        t->setInterval(c.interval);
        EXPECT_TRUE(t->start());
        while (t->isRunning()) std::this_thread::yield();
        EXPECT_TRUE(t->stop());
        EXPECT_EQ(events(), c.expected) << c.interval;
    }
}

// An exception in one body clears the process-wide running flag, and every other loop ends on
// seeing it. The second thread, whose own body never asks to stop, is there to show this.
TEST_F(GThreadTest, BodyExceptionIsLoggedAndEndsEveryLoop) {
    Worker idle, thrower;
    SafePointer<GThread> other(make(idle, &Worker::idleBody, "other"));
    ASSERT_TRUE(other->start());
    SafePointer<GThread> t(make(thrower, &Worker::throwingBody, "bad"));
    // The reason for clearing the flag is printed to standard output, so capturing must begin
    // before the thread starts.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(t->start());
    while (t->isRunning() || other->isRunning()) std::this_thread::yield();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(getSystemRunningFlag());
    EXPECT_NE(printed.find("Flag=0 Reason=GThread running exception."), std::string::npos) << printed;
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(logText(log()[0]), "thread(bad," + std::to_string(t->getThreadId()) +
                                     ") running exception,message[SafePointer Report:class X Use NULL pointer ->]");
    const std::vector<std::string> seen = events();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "sleep1000"), seen.end());
    EXPECT_EQ(other->getState(), GThreadInfo::kStopped);
    EXPECT_TRUE(t->stop());
    EXPECT_TRUE(other->stop());
    // With the flag cleared a new start runs its setup and its loop ends at once.
    Worker late;
    // This body would never end the loop by itself, so only the cleared flag can. Zero calls show
    // that the flag is tested before the first pass.
    late.stopAfter = 0;
    SafePointer<GThread> after(make(late, &Worker::body, "late"));
    EXPECT_TRUE(after->start());
    while (after->isRunning()) std::this_thread::yield();
    EXPECT_EQ(late.setupCalls, 1);
    EXPECT_EQ(late.calls, 0);
    EXPECT_TRUE(after->stop());
}

TEST_F(GThreadTest, SetupExceptionFailsTheStartAndClearsTheFlag) {
    Worker w;
    w.setupThrows = true;
    SafePointer<GThread> t(make(w, &Worker::idleBody, "su"));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(t->start());
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(getSystemRunningFlag());
    ASSERT_EQ(log().size(), 1u);
    const std::string text = logText(log()[0]);
    EXPECT_EQ(text.rfind("thread(su,", 0), 0u);
    EXPECT_NE(text.find(") setup exception,massage[setup broke]"), std::string::npos) << text;
    // The failing start sleeps for one second, once, and the body is never reached.
    EXPECT_EQ(events(), std::vector<std::string>{"sleep1000"});
    EXPECT_TRUE(t->stop());
    EXPECT_EQ(w.teardownCalls, 1);
}

TEST_F(GThreadTest, TeardownFailureAndException) {
    Worker w;
    w.teardownResult = 3;
    SafePointer<GThread> t(make(w, &Worker::idleBody, "td"));
    ASSERT_TRUE(t->start());
    // Taken while the thread runs, for comparison with the log line that stop writes; the second
    // start is asked for its number again.
    const int id = t->getThreadId();
    EXPECT_FALSE(t->stop());
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(logText(log()[0]), "thread(td," + std::to_string(id) + ") teardown failed,result=3");
    EXPECT_TRUE(getSystemRunningFlag());

    // The earlier failure left the thread stopped, so it can start again. This time teardown
    // throws: stop fails as before, but the running flag is cleared as well.
    w.teardownThrows = true;
    ASSERT_TRUE(t->start());
    const int id2 = t->getThreadId();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(t->stop());
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(log().size(), 2u);
    EXPECT_EQ(logText(log()[1]), "thread(td," + std::to_string(id2) + ") teardown exception,massage[teardown broke]");
    EXPECT_FALSE(getSystemRunningFlag());
}

TEST_F(GThreadTest, StopWaitsFiveHundredTimesTenMillisecondsThenJoins) {
    Worker w;
    g_releaseAfter500 = &w.release;
    SafePointer<GThread> t(make(w, &Worker::blockingBody));
    ASSERT_TRUE(t->start());
    while (!w.entered) std::this_thread::yield();
    EXPECT_TRUE(t->stop());
    // stop polls at most 500 times, nominally 5 seconds, and then joins however long that takes.
    // The release comes with the last poll, so exactly 500 are counted and the join can finish.
    EXPECT_EQ(g_tenMsSleeps, 500);
    EXPECT_FALSE(t->isRunning());
    g_releaseAfter500 = nullptr;
}

TEST_F(GThreadTest, FreedWhileRunningWritesTheForceStopLineAndStops) {
    Worker w;
    int id = 0;
    {
        // The inner scope frees the thread object while its loop is running. The number is copied
        // out first, because the object no longer exists when the log is checked.
        SafePointer<GThread> t(make(w, &Worker::idleBody, "left"));
        ASSERT_TRUE(t->start());
        id = t->getThreadId();
    }
    EXPECT_EQ(w.teardownCalls, 1);
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(logText(log()[0]), "force stop thread(left," + std::to_string(id) + ")");
}

TEST(GThreadHelpers, PlainFunctionsAndDefaults) {
    EXPECT_EQ(threadNoop(), 0);
    EXPECT_EQ(intToString(-42), "-42");
    function<int> f(&threadNoop);
    function<int> copy(f);
    EXPECT_EQ(copy(), 0);
    // No fixture has set a log path for this test, so the default beside the executable is
    // expected.
    const std::string path = threadExceptionLogPath();
    EXPECT_EQ(path, getExecutableDirectory() + "ThreadException.log");
}

TEST(GThreadHelpers, ThreadWithNoopSetupAndPlainBody) {
    // Static because the member function of a local struct cannot use the automatic variables
    // around it. The body answers 0 on the first pass and 1 on the second.
    static std::atomic<int> calls{0};
    struct Plain {
        static int body() { return ++calls >= 2 ? 1 : 0; }
    };
    SafePointer<GThread> t(new GThread(&Plain::body, "plain", &threadNoop, &threadNoop));
    EXPECT_TRUE(t->start());
    while (t->isRunning()) std::this_thread::yield();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(t->stop());
    EXPECT_EQ(t->getName(), "plain");
}
