#pragma once
// What the window tests share: a private virtual display and wx started on it once per test
// process, running wx's events for a while, and screenshots checked for size and content.

#include <functional>
#include <string>

class wxWindow;

namespace wxtest {

// Starts the display and wx on first use; false with the reason when there is no display.
bool windowsAvailable(std::string& whyNot);

// Runs wx's events (idle time included) until `done` holds or the time is up.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);
void pumpFor(int ms);

// The build folder's screenshot folder, made on first use.
std::string screenshotDir();
// Saves the window as <screenshot folder>/<name>.png; the path, empty when that failed.
std::string saveAndCheckScreenshot(wxWindow& window, const std::string& name, bool& sizeAndContentOk);

} // namespace wxtest

// In a test fixture's SetUp: skips the test with the reason when there is no display.
#define WXTEST_REQUIRE_DISPLAY()                                                                        \
    do                                                                                                 \
    {                                                                                                  \
        std::string whyNot_;                                                                           \
        if (!wxtest::windowsAvailable(whyNot_))                                                        \
            GTEST_SKIP() << "no display for the window tests: " << whyNot_;                            \
    } while (0)
