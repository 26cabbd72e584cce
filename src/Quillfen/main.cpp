// Quillfen: configuration backup and restore for network video devices.
// The dialogs are not built yet; today the program only reports what it is.
#include <cstdio>

int main()
{
    std::printf("Quillfen device configuration tool: the user interface is not built yet; "
                "run the test command to exercise the device library.\n");
    return 0;
}
