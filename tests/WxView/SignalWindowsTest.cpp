// SIGINT, SIGTERM and SIGHUP end the program with its real windows as closing the main window
// does, whatever is up on the screen when they come: a box of the start (the one about the
// settings file comes before the main window's pages are made, so they are made after the close
// began), a box, the language menu, the system menu (of the main window, of a dialog over it, or
// one opened as the close begins, which the close's end of the prompts does not reach), the
// folder chooser or the add-device dialog over the main window. What is up ends unanswered, the
// program ends with its usual clean-up and the signal's exit code, and it prints nothing on the
// terminal.
//
// Each case runs the program's own road (the signal road installed first, then the toolkit's
// start and loop with the application attached) in a child process on a private virtual
// display; a driver in the child brings the case's window up and leaves a mark once it is, and
// the test then sends the signal.

#include "WxView/ProgramWindowsRun.h"

#include "WxView/DialogView.h"
#include "WxView/WxUiServices.h"

#include <wx/app.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>
#include <unistd.h>

using namespace apptest;
using namespace res;

namespace {

// What the driver does once the main window shows, and what it waits for before it marks.
enum class Action {
    None,
    ClickExport,   // with no device ticked: a box says so
    ClickSettings, // the language menu
    SystemMenu,
    ClickAdd,          // the add-device dialog
    ExportADevice,     // a device ticked, the export asks for its folder
    AddThenSystemMenu, // the add-device dialog's system menu
    // The model's thread is held busy; once the signal has come the main window's system menu
    // opens, and the model goes on (to the close) once it is up.
    HoldThenSystemMenu,
};

enum class Up {
    Box,
    Menu,
    Chooser,
    AddWindow,
    ModelHeld,
};

// What the start misses, which a box at the start tells.
enum class Missing {
    Nothing,
    Key,      // the credential key: its box comes once the main window's pages are made
    Settings, // the settings file: its box comes before them, so they are made once the close began
};

struct WindowCase {
    friend void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    Missing missing;
    int language;
    Action action;
    Up awaited;
    int signal;
};

const WindowCase kWindowCases[] = {
    {"start_box_SIGHUP", Missing::Key, 1, Action::None, Up::Box, SIGHUP},
    {"settings_box_at_the_start_SIGINT", Missing::Settings, 2, Action::None, Up::Box, SIGINT},
    {"box_over_the_main_window_SIGTERM", Missing::Nothing, 2, Action::ClickExport, Up::Box, SIGTERM},
    {"language_menu_SIGINT", Missing::Nothing, 1, Action::ClickSettings, Up::Menu, SIGINT},
    {"system_menu_SIGTERM", Missing::Nothing, 2, Action::SystemMenu, Up::Menu, SIGTERM},
    {"folder_chooser_SIGHUP", Missing::Nothing, 1, Action::ExportADevice, Up::Chooser, SIGHUP},
    {"add_device_dialog_SIGINT", Missing::Nothing, 2, Action::ClickAdd, Up::AddWindow, SIGINT},
    {"add_device_dialog_system_menu_SIGHUP", Missing::Nothing, 1, Action::AddThenSystemMenu, Up::Menu, SIGHUP},
    {"system_menu_opened_as_the_close_begins_SIGTERM", Missing::Nothing, 1, Action::HoldThenSystemMenu, Up::ModelHeld,
     SIGTERM},
};

// The longest the model's thread is held.
const auto kHoldLimit = std::chrono::seconds(20);

wxview::DialogView* shownWindow(int templateId)
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* view = dynamic_cast<wxview::DialogView*>(window);
        if (view && !view->IsBeingDeleted() && view->snapshot().templateId == templateId && view->IsShownOnScreen())
            return view;
    }
    return nullptr;
}

// Brings the case's window up from the toolkit's loop, then leaves the mark.
struct Driver {
    const WindowCase* c = nullptr;
    std::string mark;
    bool acted = false;
    bool marked = false;
    bool menuAsked = false;
    // The model's thread, held (HoldThenSystemMenu).
    std::atomic<bool> held{false};
    std::atomic<bool> release{false};

    void act(wxview::DialogView& main)
    {
        switch (c->action) {
        case Action::ClickExport:
            main.forward([](ui::Dialog& d) { ui::input::click(d, IDC_BTN_EXPORT); });
            break;
        case Action::ClickSettings:
            main.forward([](ui::Dialog& d) { ui::input::click(d, IDC_BTN_SETTINGS); });
            break;
        case Action::SystemMenu:
            main.CallAfter([&main] { main.showSystemMenu(wxPoint(20, 20)); });
            break;
        case Action::ClickAdd:
        case Action::AddThenSystemMenu:
            main.forward([](ui::Dialog& d) { ui::input::click(d, IDC_BTN_ADD_DEVICE); });
            break;
        case Action::HoldThenSystemMenu:
            main.forward([this](ui::Dialog&) {
                held = true;
                const auto until = std::chrono::steady_clock::now() + kHoldLimit;
                while (!release && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            });
            break;
        case Action::ExportADevice:
            main.forward(wxtest::listACameraAndExportIt);
            break;
        case Action::None:
            break;
        }
    }

    // The menu of the case's second step, once its moment has come.
    void openMenu()
    {
        if (menuAsked)
            return;
        if (c->action == Action::AddThenSystemMenu) {
            if (wxview::DialogView* add = shownWindow(IDD_DIALOG_ADD_DEVICE)) {
                menuAsked = true;
                add->CallAfter([add] { add->showSystemMenu(wxPoint(20, 20)); });
            }
        } else if (c->action == Action::HoldThenSystemMenu && marked && ProgramSignals::install().received() != 0) {
            // The close has asked to end the prompts up before it reaches the model: that runs
            // first, so this menu comes after it, as a user's Alt+Space at that moment would. It
            // opens from a timer of its own (while the model is held, the toolkit's idle work,
            // where a CallAfter runs, waits), and this tick goes on inside the menu's loop.
            menuAsked = true;
            wxTheApp->ProcessPendingEvents();
            wxtest::watch(
                [](void*) -> int {
                    if (wxview::DialogView* main = shownWindow(IDD_QUILLFEN_DIALOG))
                        main->showSystemMenu(wxPoint(20, 20));
                    return 0; // once
                },
                nullptr);
        }
    }

    static int tick(void* data)
    {
        auto* self = static_cast<Driver*>(data);
        if (!self->acted) {
            wxview::DialogView* main = shownWindow(IDD_QUILLFEN_DIALOG);
            if (self->c->action == Action::None)
                self->acted = true;
            else if (main && !wxview::modelWaitsForWx() && main->refresh()) {
                self->act(*main);
                self->acted = true;
            }
        }
        if (self->acted)
            self->openMenu();
        if (self->menuAsked && self->c->action == Action::HoldThenSystemMenu &&
            wxtest::toolkitWindowUp(wxtest::ToolkitWindow::Menu) && !self->release) {
            TempDir::write(self->mark + ".menu", "up");
            self->release = true;
        }
        bool up = false;
        switch (self->c->awaited) {
        case Up::Box:
            up = wxtest::toolkitWindowUp(wxtest::ToolkitWindow::MessageBox);
            break;
        case Up::Menu:
            up = wxtest::toolkitWindowUp(wxtest::ToolkitWindow::Menu);
            break;
        case Up::Chooser:
            up = wxtest::toolkitWindowUp(wxtest::ToolkitWindow::FileChooser);
            break;
        case Up::AddWindow:
            up = shownWindow(IDD_DIALOG_ADD_DEVICE) != nullptr;
            break;
        case Up::ModelHeld:
            up = self->held;
            break;
        }
        if (self->acted && !self->marked && up) {
            self->marked = true;
            TempDir::write(self->mark, "up");
        }
        return 1; // on again
    }
};

class SignalWindows : public wxtest::ProgramWindowsFixture, public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override
    {
        std::string whyNot;
        if (!display.start(whyNot))
            WXTEST_NO_DISPLAY(whyNot);
        prepareFolder(GetParam().language, "up");
        if (GetParam().missing == Missing::Settings)
            removeSettings();
    }

    // The program's run, in the child: its exit code.
    int runTheProgram()
    {
        // As the program's main does: the signal road before any other thread.
        ProgramSignals& signals = ProgramSignals::install();
        unsetenv(kCredentialKeyEnvironment);
        if (GetParam().missing == Missing::Key)
            clearCredentialKey();
        static Driver driver;
        driver.c = &GetParam();
        driver.mark = mark;
        return runWithWindows(signals, &Driver::tick, &driver);
    }
};

} // namespace

TEST_P(SignalWindows, WhatIsUpEndsAndTheProgramClosesQuietly)
{
    const WindowCase& c = GetParam();
    wxtest::PrintingChild child;
    ASSERT_TRUE(child.start([this] { return runTheProgram(); }));
    // The case's window comes up (a program that has ended already brings none up).
    const auto upBy = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(mark) && std::chrono::steady_clock::now() < upBy && child.read(50)) {
    }
    const bool up = std::filesystem::exists(mark);
    EXPECT_TRUE(up) << c.name << ": the window did not come up";
    // A moment for the window to settle, then the signal.
    child.read(300);
    wxtest::expectEndsQuietly(child, up ? c.signal : SIGKILL, ProgramSignals::exitCode(c.signal));
    if (HasFatalFailure())
        return;
    if (c.action == Action::HoldThenSystemMenu)
        EXPECT_TRUE(std::filesystem::exists(mark + ".menu")) << "the menu did not come up after the signal";
}

INSTANTIATE_TEST_SUITE_P(Moments, SignalWindows, ::testing::ValuesIn(kWindowCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; });
