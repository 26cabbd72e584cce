// The UI thread's loop: tasks in order, tasks for windows that are gone, timers, shutting down.

#include <gtest/gtest.h>

#include "UiModel/Dialog.h"
#include "UiModelTestSupport.h"

#include <atomic>
#include <chrono>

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
