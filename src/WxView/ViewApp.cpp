#include "WxView/ViewApp.h"

#include "WxView/ViewHost.h"
#include "WxView/WxUiServices.h"

#include "UiModel/UiApplication.h"
#include "UiModel/UiThread.h"

#include <wx/app.h>
#include <wx/image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace wxview {

bool hasDisplay()
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

std::string noDisplayLine(const std::string& program)
{
    return program + ": no display to open the window on (DISPLAY is not set); run it under a virtual display: "
                     "xvfb-run -a " + program;
}

int runWithWindows(int argc, char** argv, std::function<ui::UiApplication*(ui::IUiServices&)> makeApp,
                   std::function<void(ui::UiApplication&)> body)
{
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        std::fprintf(stderr, "%s\n", noDisplayLine(argc > 0 ? argv[0] : "quillfen").c_str());
        wxEntryCleanup();
        return 1;
    }
    wxInitAllImageHandlers();
    WxUiServices services;
    {
        ui::UiThread model;
        model.start([&] { return makeApp(services); }, body);
        ViewHost host(model);
        host.scan();
        wxTheApp->OnRun();
        services.shutDown();
        model.stop();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}

} // namespace wxview
