// Quillfen: configuration backup and restore for network video devices.
//
// The application object is built on the control model; with the view the model's dialogs are
// shown as real windows. Without the view the dialogs run in the tests only and the program
// says so.
#include "Quillfen/App/AppPaths.h"
#include "Quillfen/App/QuillfenAPPApp.h"

#include <cstdio>
#include <unistd.h>

#ifdef QF_HAVE_VIEW
#include "Quillfen/App/ProgramRun.h"
#include "Quillfen/App/ProgramSignals.h"
#include "WxView/ViewApp.h"
#endif

CQuillfenAPPApp theApp;

int main(int argc, char** argv)
{
#ifdef QF_HAVE_VIEW
    // SIGINT, SIGTERM and SIGHUP close the main window as its close button does; installed before
    // any other thread starts.
    ProgramSignals& signals = ProgramSignals::install();
    // The tool is a windowed program: without a display it says how to give it one.
    if (!wxview::hasDisplay())
    {
        std::printf("%s\n", wxview::noDisplayLine(argc > 0 ? argv[0] : "quillfen").c_str());
        return 1;
    }
#endif
    // The dialogs find their language files in the folder "language" of the working folder: the
    // program works in its own folder, wherever it was started from.
    const std::string folder = executableFolder();
    if (!folder.empty() && chdir(folder.c_str()) != 0)
        std::fprintf(stderr, "Quillfen: cannot work in the program's folder %s\n", folder.c_str());
#ifdef QF_HAVE_VIEW
    return runQuillfenWithWindows(argc, argv, theApp, signals);
#else
    (void)argc;
    (void)argv;
    std::printf("Quillfen device configuration tool: the windows are not drawn here (wxWidgets was not "
                "found); run the test command to exercise the dialogs and the device library.\n");
    return 0;
#endif
}
