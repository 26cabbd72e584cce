#pragma once
// What the window tests share: a private virtual display and wx started on it once per test
// process, running wx's events for a while, and screenshots checked for size and content.

#include "WxView/VirtualDisplay.h"

#include <wx/event.h>
#include <wx/gdicmn.h>

#include <functional>
#include <string>
#include <vector>

class wxWindow;

namespace ui {
class Control;
} // namespace ui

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

// The top-level windows of the display, from the bottom of the stack to the top, as the X
// server stacks them (no window manager runs on the test's display: the top-level windows are
// the root window's children).
std::vector<unsigned long> stackingOrder();
// The X window of a top-level window shown by the toolkit.
unsigned long xWindowOf(wxWindow& window);
// Whether the window is mapped and viewable on the display.
bool viewableOnDisplay(wxWindow& window);
// The window the X server holds as the owner of `window` (WM_TRANSIENT_FOR), 0 for none.
unsigned long transientForOnDisplay(wxWindow& window);
// Whether `upper` lies above `lower` in the display's stack (both shown).
bool stackedAbove(wxWindow& upper, wxWindow& lower);

// A press of the left button at a point of a window, a move there with the button held, and
// its release there (wxEVT_LEFT_DOWN, wxEVT_MOTION, wxEVT_LEFT_UP), as the toolkit delivers them.
void mouse(wxWindow& on, wxEventType type, const wxPoint& at);

// Whether the toolkit shows its busy cursor over the top-level window.
bool busyCursorOver(wxWindow& topLevel);

// The part of a control's state that the user changes on its widget, in one form for the widget
// (what it shows) and for the model's control (what it holds; on the model's thread): a box's
// tick ("0", "1"), an edit's text, a combo box's or tab's choice and a tree's selected entry (by
// place, -1 for none), an address's four fields ("10..2.3" with a blank one), a list's ticks
// ("0100"). "?" for a widget or control of another kind.
std::string shownState(wxWindow& widget);
std::string heldState(const ui::Control& control);

// A key pressed and released on a top-level window as the toolkit delivers one from the
// keyboard: to the widget that holds the window's focus (to none when none does).
enum class Key {
    Tab,
    ShiftTab,
    Escape,
    Enter,
    Space,
};
// Then runs wx's events for the time given.
void pressKey(wxWindow& topLevel, Key key, int settleMs = 100);
// Whether the top-level window's focus lies on a widget that takes input (not on none, nor on a
// disabled one).
bool focusOnEnabledWidget(wxWindow& topLevel);
// Whether the toolkit shows the focus of the top-level window on the widget that holds it: the
// widget is drawn, takes input and shows its focus as it does after a key (the focus of a widget
// the program draws itself is the program's to show).
bool focusShownByToolkit(wxWindow& topLevel);

// The toolkit's assertions and GTK's warnings and critical messages fail the running test
// (they are the program's faults); installed with the display, and again by a test that has
// replaced them.
void failOnToolkitComplaints();

// Presses a button of every message box that comes up, one answer per box, in order, and keeps
// its text, its picture and the window that owned it.
struct BoxWatcher
{
    static const int kOk = -5;     // the toolkit's answers: OK
    static const int kCancel = -6; // and Cancel
    static const int kClose = -4;    // the window's close button
    static const int kEnter = -1000; // the Enter key (the box's default button)
    std::vector<int> responses;    // the answers to give
    std::string pictureName = "message-box";
    std::vector<std::string> texts;
    std::vector<std::string> pictures;
    std::vector<void*> owners; // the toolkit window each box was owned by ("transient for")
    std::vector<std::vector<std::string>> buttons; // the labels of each box's buttons, in order
    size_t answered = 0;

    static int look(void* data);
    // The toolkit window's picture in the screenshot folder; the path, empty when it could not
    // be taken.
    static std::string save(void* widget, const std::string& name);
};

// Chooses the second item of the first menu that comes up and notes where it came up.
struct MenuWatcher
{
    wxPoint origin{-1, -1};
    bool answered = false;

    static int look(void* data);
};

// Whether a window of the toolkit's own of that kind is up (mapped) on the display.
enum class ToolkitWindow {
    MessageBox,
    Menu,
    FileChooser,
};
bool toolkitWindowUp(ToolkitWindow kind);

// Counts the toolkit's prompts of a kind as they come up, notes for each whether it lay above the
// window it was opened on, and cancels the newest one up once it has been up for a while (time
// enough for a second one to come up above it; one above another ends first).
struct PromptCounter {
    ToolkitWindow kind = ToolkitWindow::MessageBox;
    wxWindow* owner = nullptr;     // the window each is expected above
    int upLooks = 10;              // looks (50 ms each) a prompt stays up before it is cancelled
    std::function<void()> whileUp; // run once, at the first look at the first prompt
    int shown = 0;
    int cancelled = 0;
    std::vector<bool> aboveOwner;
    std::vector<bool> ownedByOwner; // the owner given to the display (a box's, a chooser's)

    static int look(void* data);
};

// Runs a watcher's look every 50 ms on the toolkit's loop until stopWatching.
unsigned watch(int (*look)(void*), void* watcher);
void stopWatching(unsigned source);

} // namespace wxtest

// After a display could not be had, with the reason: skips the test where Xvfb is not
// installed, fails it where it is.
#define WXTEST_NO_DISPLAY(whyNot)                                            \
    do {                                                                     \
        if (!VirtualDisplay::serverInstalled())                              \
            GTEST_SKIP() << "no display for the window tests: " << (whyNot); \
        FAIL() << "the window tests' display: " << (whyNot);                 \
    } while (0)

// In a test fixture's SetUp or a test: starts the display and wx on first use, or goes no further
// (WXTEST_NO_DISPLAY).
#define WXTEST_REQUIRE_DISPLAY()                \
    do {                                        \
        std::string whyNot_;                    \
        if (!wxtest::windowsAvailable(whyNot_)) \
            WXTEST_NO_DISPLAY(whyNot_);         \
    } while (0)
