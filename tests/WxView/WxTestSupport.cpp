#include "WxView/WxTestSupport.h"

#include "WxView/Screenshot.h"
#include "WxView/VirtualDisplay.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/window.h>

#include <gtk/gtk.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>

// The toolkit's libraries keep caches (fonts, themes, type registries) for the life of the
// process and free them never; the leak checker is told to leave those alone.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libgio-2.0.so\n"
           "leak:libgtk-3.so\n"
           "leak:libgdk-3.so\n"
           "leak:libpango\n"
           "leak:libcairo.so\n"
           "leak:libharfbuzz.so\n"
           "leak:libX11.so\n"
           "leak:libatk\n"
           "leak:libdbus\n";
}

namespace wxtest {

bool windowsAvailable(std::string& whyNot)
{
    static bool tried = false;
    static bool up = false;
    static std::string reason;
    // Lives until the process ends: the server goes with it.
    static VirtualDisplay display;
    if (!tried)
    {
        tried = true;
        setenv("NO_AT_BRIDGE", "1", 1);
        setenv("GTK_A11Y", "none", 1);
        setenv("GSETTINGS_BACKEND", "memory", 1); // the choosers keep their settings to themselves
        if (display.start(reason))
        {
            static int argc = 1;
            static char name[] = "test_WxView";
            static char* argv[] = {name, nullptr};
            // Under load the toolkit's first connection to a new server now and then fails
            // although the server takes clients; it is tried again for a while before wx starts.
            bool toolkit = false;
            gtk_disable_setlocale(); // as wx has it: the process keeps its own locale
            for (int attempt = 0; attempt < 50 && !toolkit; ++attempt)
            {
                toolkit = gtk_init_check(nullptr, nullptr);
                if (!toolkit)
                    wxMilliSleep(100);
            }
            wxApp::SetInstance(new wxApp);
            const bool initialised = toolkit && wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
            if (initialised)
            {
                wxInitAllImageHandlers();
                // The toolkit's complaints go to the test's output, not into a box that waits.
                delete wxLog::SetActiveTarget(new wxLogStderr);
                // A lost connection to the display is said so before the process ends.
                XSetIOErrorHandler([](Display* display) -> int {
                    std::fprintf(stderr, "window tests: the connection to the display %s was lost (%s)\n",
                                 DisplayString(display), std::strerror(errno));
                    std::_Exit(1);
                });
                // Screenshots show the controls' final look, not a tick half way in.
                g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
                wxEventLoopBase::SetActive(new wxGUIEventLoop);
                up = true;
            }
            else
                reason = "the windowing toolkit could not open the virtual display";
        }
    }
    whyNot = reason;
    return up;
}

bool pumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    while (std::chrono::steady_clock::now() < end)
    {
        while (loop->Pending())
            loop->Dispatch();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle(); // windows closed meanwhile go here
        if (done())
            return true;
        wxMilliSleep(10);
    }
    return done();
}

void pumpFor(int ms)
{
    pumpUntil([] { return false; }, ms);
}

std::string screenshotDir()
{
    const std::string dir = QF_SCREENSHOT_DIR;
    std::filesystem::create_directories(dir);
    return dir;
}

std::string saveAndCheckScreenshot(wxWindow& window, const std::string& name, bool& ok)
{
    ok = false;
    const std::string path = screenshotDir() + "/" + name + ".png";
    // The toolkit paints when it gets to it: a busy machine may take a while.
    bool saved = false;
    for (int attempt = 0; attempt < 20 && !ok; ++attempt)
    {
        pumpFor(150);
        saved = wxview::saveScreenshot(window, path);
        const wxSize size = window.GetSize();
        ok = saved && wxview::isPictureOfSizeAndNotBlank(path, size.x, size.y);
    }
    return saved ? path : "";
}

} // namespace wxtest
