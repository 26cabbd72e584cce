// The UI thread's loop: tasks in order, tasks for windows that are gone, timers, shutting down;
// the loop going on while a prompt waits for its answer; another thread's wait for its work.

#include <gtest/gtest.h>

#include "UiModel/Dialog.h"
#include "UiModel/ModalWait.h"
#include "UiModelTestSupport.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using namespace ui;

namespace {

class TimerWindow : public Window
{
public:
    void make() { createWindow(nullptr, false, Rect{0, 0, 10, 10}, true); }
    void destroy() { destroyWindowHandle(); }
    LResult windowProc(unsigned message, WParam wParam, LParam) override
    {
        if (message == WM_TIMER)
            ticks.push_back(static_cast<int>(wParam));
        return 0;
    }
    std::vector<int> ticks;
};

} // namespace

TEST(MessageLoop, RunsTasksInTheOrderTheyCameAndUntilDone)
{
    MessageLoop loop;
    std::vector<int> order;
    bool done = false;
    std::thread poster([&] {
        for (int i = 0; i < 5; ++i)
            loop.post([&order, i] { order.push_back(i); });
        loop.post([&done] { done = true; });
    });
    loop.runUntil([&] { return done; });
    poster.join();
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), order);
}

TEST(MessageLoop, DropsTasksForWindowsThatAreGoneAndStopsAfterShutDown)
{
    ScriptedUiServices services;
    UiApplication app(services);
    TimerWindow window;
    window.make();
    int ran = 0;
    app.loop().post([&ran] { ++ran; }, window.getHandle());
    window.destroy();
    app.loop().post([&ran] { ran += 10; });
    EXPECT_EQ(2, app.loop().runPending());
    EXPECT_EQ(10, ran);
    app.loop().shutDown();
    EXPECT_FALSE(app.loop().post([&ran] { ++ran; }));
    app.loop().runUntil([] { return false; }); // returns at once once shut down
    EXPECT_EQ(10, ran);
}

TEST(MessageLoop, TimersTickTheirWindowUntilKilledOrTheWindowGoes)
{
    ScriptedUiServices services;
    UiApplication app(services);
    TimerWindow window;
    window.make();
    app.loop().setTimer(window.getHandle(), 3, 5);
    app.loop().runUntil([&] { return window.ticks.size() >= 2; });
    EXPECT_EQ(3, window.ticks.front());
    app.loop().killTimer(window.getHandle(), 3);
    const size_t seen = window.ticks.size();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    app.loop().runPending();
    EXPECT_EQ(seen, window.ticks.size());

    app.loop().setTimer(window.getHandle(), 4, 1);
    window.destroy();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    app.loop().runPending();
    EXPECT_EQ(seen, window.ticks.size());
}

// While a box waits for its answer, the UI thread goes on with the work other threads hand it and
// with its timers, as a box's own loop does; a box that work shows is held above the first and
// answered first, and each box gets its own answer.
TEST(MessageLoop, AHeldBoxRunsTheLoopsWorkAndTimersUntilItIsAnswered)
{
    TestUi ui;
    ui.start();
    ui.services.holdBoxes(true);
    std::atomic<int> outer{0};
    std::atomic<int> inner{0};
    TimerWindow window;
    ASSERT_TRUE(ui.thread.invoke([&] { window.make(); }));
    ASSERT_TRUE(ui.thread.post([&] { outer = ui.services.messageBox(nullptr, u"outer", u"", MB_OKCANCEL); }));
    ASSERT_TRUE(ui.services.waitForHeldBox(5000));

    // Work handed over meanwhile runs, and so do the timers.
    size_t ticks = 0;
    ASSERT_TRUE(ui.thread.invoke([&] { ui.thread.application()->loop().setTimer(window.getHandle(), 7, 5); }, 5000));
    for (int i = 0; i < 500 && ticks < 2; ++i) {
        ASSERT_TRUE(ui.thread.invoke([&] { ticks = window.ticks.size(); }, 5000)) << "the box holds the loop";
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GE(ticks, 2u) << "no timer ticked while the box was up";

    ASSERT_TRUE(ui.thread.post([&] { inner = ui.services.messageBox(nullptr, u"inner", u"", MB_OKCANCEL); }));
    ASSERT_TRUE(ui.services.waitForCount(PromptRecord::MessageBox, 2, 5000));
    ASSERT_TRUE(ui.services.answerHeldBox(IDCANCEL_ANSWER));
    ASSERT_TRUE(ui.thread.invoke([] {}, 5000));
    EXPECT_EQ(inner, IDCANCEL_ANSWER);
    EXPECT_EQ(outer, 0) << "the first box returned before it was answered";
    ASSERT_TRUE(ui.services.answerHeldBox(IDOK_ANSWER));
    ASSERT_TRUE(ui.thread.invoke([] {}, 5000));
    EXPECT_EQ(outer, IDOK_ANSWER);
    EXPECT_FALSE(ui.services.answerHeldBox(IDOK_ANSWER)) << "no box is up";
    ASSERT_TRUE(ui.thread.invoke([&] { window.destroy(); }));
}

// When the program closes, the box shown ends first and the loop runs nothing more until it has
// returned: the close that is posted after the prompts were ended runs after the box's handler.
TEST(MessageLoop, AClosingProgramsWorkRunsOnlyOnceTheBoxHasReturned)
{
    TestUi ui;
    ui.start();
    ui.services.holdBoxes(true);
    std::mutex lock;
    std::vector<std::string> order;
    auto note = [&](const std::string& what) {
        std::lock_guard<std::mutex> guard(lock);
        order.push_back(what);
    };
    ASSERT_TRUE(ui.thread.post([&] {
        const int answer = ui.services.messageBox(nullptr, u"asked", u"", MB_OKCANCEL);
        note(answer == IDCANCEL_ANSWER ? "box cancelled" : "box answered");
    }));
    ASSERT_TRUE(ui.services.waitForHeldBox(5000));
    ui.services.endPrompts();
    ASSERT_TRUE(ui.thread.post([&] { note("close"); }));
    ASSERT_TRUE(ui.thread.invoke([] {}, 5000));
    std::lock_guard<std::mutex> guard(lock);
    EXPECT_EQ(order, (std::vector<std::string>{"box cancelled", "close"}));
}

// A wait off the UI thread only waits: a wake that comes while the answer is asked is not lost,
// and without an answer the wait ends at its limit.
TEST(MessageLoop, AModalWaitOffTheUiThreadEndsAtItsAnswerOrItsLimit)
{
    const ModalWait wait;
    std::atomic<bool> answered{false};
    std::thread answering([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        answered = true;
        wait.wake();
    });
    EXPECT_TRUE(wait.wait([&] { return answered.load(); }, 20000));
    answering.join();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(wait.wait([] { return false; }, 50));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
}

// Another thread's invoke told to give up (the UI thread will not get to the work soon) ends then,
// well before its time, and the work called off never runs; a work that has started is waited for
// to its end, whatever the caller is told meanwhile.
TEST(UiThread, AnInvokeToldToGiveUpCallsItsWorkOffUnlessItHasStarted)
{
    TestUi ui;
    ui.start();
    std::atomic<bool> busy{false};
    std::atomic<bool> release{false};
    ASSERT_TRUE(ui.thread.post([&] {
        busy = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }));
    while (!busy)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::atomic<bool> giveUp{false};
    std::thread teller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        giveUp = true;
    });
    std::atomic<bool> ran{false};
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_FALSE(ui.thread.invoke([&] { ran = true; }, 20000, [&] { return giveUp.load(); }));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(10));
    teller.join();
    release = true;

    std::atomic<bool> started{false};
    bool finished = false;
    EXPECT_TRUE(ui.thread.invoke(
        [&] {
            started = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            finished = true;
        },
        20000, [&] { return started.load(); }));
    EXPECT_TRUE(finished);
    ASSERT_TRUE(ui.thread.invoke([] {}, 5000));
    EXPECT_FALSE(ran) << "the work called off ran";
    ui.thread.stop();
}
