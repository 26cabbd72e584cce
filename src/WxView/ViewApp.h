#pragma once
// Runs the tool with its windows: wx on the program's main thread, the control model on a UI
// thread of its own with the real desktop services, and a host that shows each running dialog.
// The program ends when the model's application body returns (its main dialog has ended).

#include <functional>
#include <string>

namespace ui {
class IUiServices;
class UiApplication;
} // namespace ui

namespace wxview {

// Whether a display to open windows on is named in the environment.
bool hasDisplay();
// The one line the program prints when it has no display: that none is named, or which display
// the environment names and could not be opened.
std::string noDisplayLine(const std::string& program);

// Before the toolkit starts: on a desktop without a session bus, the toolkit's settings and
// accessibility services, which need one, are left out (they would only warn).
void settleDesktopServices();

// Keeps the toolkit's notes off the user's screen and terminal: an assertion of the toolkit
// writes one line to standard error instead of opening its box, and the toolkit's log and GTK's
// messages go to the levelled debug print (held back unless it is switched on). Called before
// the toolkit starts and again once it has (its start replaces the log target).
void quietToolkit();

// Where the messages of GTK and its libraries (the domains Gtk, Gdk and GLib-GObject) go: the
// route answers true for a message it has taken, false for one to be printed as GLib prints it.
// The process's log writer that asks it is installed at the first call. Answers the route it
// replaces.
using ToolkitMessageRoute = bool (*)(const char* domain, bool serious, const char* message);
ToolkitMessageRoute routeToolkitMessages(ToolkitMessageRoute route);

class WxUiServices;

// The model's application with its windows, on a toolkit that has started: the body runs on a
// UI thread of its own, a host shows its dialogs, and the toolkit's loop runs until the body has
// returned (closing a window, the last one included, does not end it).
void runModelWithWindows(WxUiServices& services, std::function<ui::UiApplication*(ui::IUiServices&)> makeApp,
                         std::function<void(ui::UiApplication&)> body);

// Starts the toolkit and runs the model's application with its windows.
// The exit code: 0 when the body returned, 1 when wx could not start.
int runWithWindows(int argc, char** argv, std::function<ui::UiApplication*(ui::IUiServices&)> makeApp,
                   std::function<void(ui::UiApplication&)> body);

} // namespace wxview
