// The program started where it has no display says so in one line, and the line says what is
// true: that no display is named, or which display the environment names and could not be
// opened. The program is run as the user starts it, with nothing else changed in its
// environment.

#include <gtest/gtest.h>

#include "WxView/PrintingChild.h"

#include "Technic/TempDir.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const char* const kUnset = nullptr;

// A display number that no server holds here (neither its lock file nor its socket is there).
const char* const kMissingDisplay = ":64917";

bool fileThere(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

} // namespace

TEST(NoDisplay, TheProgramsLineSaysWhichDisplayItCouldNotOpen)
{
    ASSERT_FALSE(fileThere("/tmp/.X64917-lock"));
    ASSERT_FALSE(fileThere("/tmp/.X11-unix/X64917"));
    const std::string tail = "; run it under a virtual display: xvfb-run -a quillfen\n";
    const std::string orTail =
        "; run it where that display is up, or run it under a virtual display: xvfb-run -a quillfen\n";
    const struct {
        const char* display;
        const char* wayland;
        std::string line;
    } cases[] = {
        {kUnset, kUnset, "quillfen: no display to open the window on (DISPLAY is not set)" + tail},
        {"", kUnset, "quillfen: no display to open the window on (DISPLAY is not set)" + tail},
        {kMissingDisplay, kUnset, "quillfen: cannot open the display \":64917\" that DISPLAY names" + orTail},
        {kUnset, "quillfen-no-compositor",
         "quillfen: cannot open the display \"quillfen-no-compositor\" that WAYLAND_DISPLAY names" + orTail},
        {kMissingDisplay, "quillfen-no-compositor",
         "quillfen: cannot open the display \":64917\" that DISPLAY names, nor \"quillfen-no-compositor\" that "
         "WAYLAND_DISPLAY "
         "names" +
             orTail},
    };
    TempDir runtime; // the user's runtime folder, where a compositor would have its socket
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("DISPLAY ") + (c.display ? c.display : "unset") + ", WAYLAND_DISPLAY " +
                     (c.wayland ? c.wayland : "unset"));
        std::vector<std::string> variables;
        for (char** it = environ; *it; ++it) {
            const std::string variable = *it;
            if (variable.rfind("DISPLAY=", 0) != 0 && variable.rfind("WAYLAND_DISPLAY=", 0) != 0 &&
                variable.rfind("XDG_RUNTIME_DIR=", 0) != 0)
                variables.push_back(variable);
        }
        variables.push_back("XDG_RUNTIME_DIR=" + runtime.path());
        if (c.display)
            variables.push_back(std::string("DISPLAY=") + c.display);
        if (c.wayland)
            variables.push_back(std::string("WAYLAND_DISPLAY=") + c.wayland);
        std::vector<char*> environment;
        for (std::string& variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);

        wxtest::PrintingChild program;
        ASSERT_TRUE(program.start([&environment] {
            char name[] = "quillfen";
            char* argv[] = {name, nullptr};
            execve(QF_PROGRAM, argv, environment.data());
            return 127;
        }));
        EXPECT_TRUE(program.readToEnd(60000)) << "the program did not end";
        const int status = program.finish();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        EXPECT_EQ(program.printed(), c.line);
    }
}
