#include "WxView/ViewApp.h"

#include "WxView/ViewHost.h"
#include "WxView/WxUiServices.h"

#include "UiModel/UiApplication.h"
#include "UiModel/UiThread.h"

#include "Technic/DebugPrint.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/log.h>

#include <glib.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace wxview {

bool hasDisplay()
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

std::string noDisplayLine(const std::string& program)
{
    const std::string virtualDisplay = "run it under a virtual display: xvfb-run -a " + program;
    std::string named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        named += std::string(named.empty() ? "" : ", nor ") + "\"" + value + "\" that " + variable + " names";
    }
    if (named.empty())
        return program + ": no display to open the window on (DISPLAY is not set); " + virtualDisplay;
    return program + ": cannot open the display " + named + "; run it where that display is up, or " + virtualDisplay;
}

namespace {

void assertionLine(const wxString& file, int line, const wxString& function, const wxString& condition,
                   const wxString& message)
{
    std::fprintf(stderr, "quillfen: toolkit assertion failed at %s:%d in %s: %s %s\n",
                 static_cast<const char*>(file.utf8_str()), line, static_cast<const char*>(function.utf8_str()),
                 static_cast<const char*>(condition.utf8_str()), static_cast<const char*>(message.utf8_str()));
}

// The toolkit's log: errors and warnings at level 1, the rest at level 3.
class LevelledLog : public wxLog
{
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override
    {
        debugPrint("wx", level <= wxLOG_Warning ? 1 : 3, "%s\n", static_cast<const char*>(text.utf8_str()));
    }
};

bool toolkitMessage(const char* domain, bool serious, const char* message)
{
    debugPrint("gtk", serious ? 1 : 3, "%s: %s\n", domain, message);
    return true;
}

std::atomic<ToolkitMessageRoute> g_route{nullptr};

GLogWriterOutput writeLogEntry(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data)
{
    const char* domain = nullptr;
    const char* message = "";
    for (gsize i = 0; i < count; ++i)
    {
        if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0 && fields[i].length < 0)
            domain = static_cast<const char*>(fields[i].value);
        else if (std::strcmp(fields[i].key, "MESSAGE") == 0 && fields[i].length < 0)
            message = static_cast<const char*>(fields[i].value);
    }
    const bool toolkit = domain && (std::strcmp(domain, "Gtk") == 0 || std::strcmp(domain, "Gdk") == 0 ||
                                    std::strcmp(domain, "GLib-GObject") == 0);
    const ToolkitMessageRoute route = g_route.load();
    const bool serious = (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) != 0;
    if (toolkit && route && route(domain, serious, message))
        return G_LOG_WRITER_HANDLED;
    return g_log_writer_default(level, fields, count, data);
}

// Whether a session bus can be reached: named in the environment, or the user's own in the
// runtime folder (where the desktop's session puts it).
bool sessionBusReachable()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat bus;
    return runtime && *runtime && stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode);
}

} // namespace

void settleDesktopServices()
{
    if (sessionBusReachable())
        return;
    // Without a session bus the desktop's settings service cannot be reached: the choosers
    // would warn at every change of their settings. They keep them for the run instead, and
    // the accessibility bridge, which needs the bus too, is not started. What the user has set
    // in the environment stays.
    setenv("GSETTINGS_BACKEND", "memory", 0);
    setenv("NO_AT_BRIDGE", "1", 0);
}

void quietToolkit()
{
    wxSetAssertHandler(&assertionLine);
    delete wxLog::SetActiveTarget(new LevelledLog);
    wxLog::SetVerbose(false);
    routeToolkitMessages(&toolkitMessage);
}

ToolkitMessageRoute routeToolkitMessages(ToolkitMessageRoute route)
{
    static std::once_flag installed;
    std::call_once(installed, [] { g_log_set_writer_func(&writeLogEntry, nullptr, nullptr); });
    return g_route.exchange(route);
}

void runModelWithWindows(WxUiServices& services, std::function<ui::UiApplication*(ui::IUiServices&)> makeApp,
                         std::function<void(ui::UiApplication&)> body)
{
    // The loop ends when the model's body has returned (the host ends it), never because the
    // last window went: a box shown before the main window opens (the one about the credential
    // key, or about the settings file) is for a moment the only window, and closing it must
    // leave the program running.
    wxTheApp->SetExitOnFrameDelete(false);
    ui::UiThread model;
    model.start([&] { return makeApp(services); }, body);
    {
        ViewHost host(model);
        host.scan();
        wxTheApp->OnRun();
        host.deleteViews(); // before the model they show goes (ViewHost.h)
    }
    services.shutDown();
    model.stop();
}

int runWithWindows(int argc, char** argv, std::function<ui::UiApplication*(ui::IUiServices&)> makeApp,
                   std::function<void(ui::UiApplication&)> body)
{
    settleDesktopServices();
    wxApp::SetInstance(new wxApp);
    quietToolkit();
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        std::fprintf(stderr, "%s\n", noDisplayLine(argc > 0 ? argv[0] : "quillfen").c_str());
        wxEntryCleanup();
        return 1;
    }
    // wx's start puts a log target of its own in place of the one set before (its notes would
    // reach the terminal): the program's goes in again.
    quietToolkit();
    wxInitAllImageHandlers();
    {
        WxUiServices services;
        runModelWithWindows(services, std::move(makeApp), std::move(body));
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}

} // namespace wxview
