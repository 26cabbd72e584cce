// Quillfen: configuration backup and restore for network video devices.
//
// The application object is built on the control model; the model's windows are drawn by the
// drawing layer, which the program does not carry yet: until it does, the dialogs run in the
// tests only and the program says so.
#include "Quillfen/AppPaths.h"
#include "Quillfen/QuillfenAPPApp.h"

#include <cstdio>
#include <unistd.h>

CQuillfenAPPApp theApp;

int main()
{
    // The dialogs find their language files in the folder "language" of the working folder: the
    // program works in its own folder, wherever it was started from.
    const std::string folder = executableFolder();
    if (!folder.empty() && chdir(folder.c_str()) != 0)
        std::fprintf(stderr, "Quillfen: cannot work in the program's folder %s\n", folder.c_str());
    std::printf("Quillfen device configuration tool: the windows are not drawn yet; "
                "run the test command to exercise the dialogs and the device library.\n");
    return 0;
}
