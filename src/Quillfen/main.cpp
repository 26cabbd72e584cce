// Quillfen: configuration backup and restore for network video devices.
// The dialogs are not built yet; today the program only reports what it is.
#include <cstdio>

#ifdef QF_HAVE_VIEW
#include "ViewApp.h"
#endif

int main(int argc, char** argv)
{
    (void)argc;
#ifdef QF_HAVE_VIEW
    // The tool is a windowed program: without a display it says how to give it one.
    if (!wxview::hasDisplay())
    {
        std::printf("%s\n", wxview::noDisplayLine(argv[0]).c_str());
        return 1;
    }
#else
    (void)argv;
#endif
    std::printf("Quillfen device configuration tool: the user interface is not built yet; "
                "run the test command to exercise the device library.\n");
    return 0;
}
