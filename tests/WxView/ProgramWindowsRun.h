#pragma once
// The program's own road with its real windows, run in a child process on a private virtual
// display (the signal tests): the child's side of the run, and what the test holds the child's end
// to once it has sent the signal that closes it.

#include "Quillfen/App/AppFixture.h"

#include "Quillfen/App/ProgramRun.h"
#include "Quillfen/App/ProgramSignals.h"
#include "WxView/PrintingChild.h"
#include "WxView/VirtualDisplay.h"
#include "WxView/WxTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace wxtest {

class ProgramWindowsFixture : public apptest::AppFixture {
protected:
    // Once the display is up: the shipped pictures in the program's folder, its settings in the
    // language given, and the mark at the name given in that folder.
    void prepareFolder(int language, const std::string& markName)
    {
        ASSERT_EQ(0, symlink((std::filesystem::current_path() / "res").c_str(), (folder.path() + "/res").c_str()));
        writeSettings(" LanguageType=\"" + std::to_string(language) + "\"");
        mark = folder.path() + "/" + markName;
    }

    // In the child, after the signal road is installed: the program from its folder, the driver
    // watching from the toolkit's loop, to its exit code.
    int runWithWindows(ProgramSignals& signals, int (*tick)(void*), void* driver)
    {
        setExecutableFolderOverride(folder.path());
        wxtest::watch(tick, driver);
        static char name[] = "quillfen";
        static char* argv[] = {name, nullptr};
        CQuillfenAPPApp application;
        return runQuillfenWithWindows(1, argv, application, signals);
    }

    VirtualDisplay display;
    std::string mark;
};

// Sends the signal to the child, then holds it to ending by itself within 30 s, with the exit
// code given and nothing printed. A fatal failure where it was ended by a signal.
inline void expectEndsQuietly(PrintingChild& child, int sent, int exitCode)
{
    child.signal(sent);
    const bool closed = child.readToEnd(30000);
    const int status = child.finish();
    EXPECT_TRUE(closed) << "the program did not end";
    ASSERT_TRUE(WIFEXITED(status)) << "the program was ended by a signal (" << status << "), having printed:\n"
                                   << child.printed();
    EXPECT_EQ(WEXITSTATUS(status), exitCode);
    EXPECT_EQ(child.printed(), "");
}

// What was wrong with the end of a child sent `sent`: empty when it ended with 128 and the
// signal's number, or by the signal itself while the program did not take it yet (its handlers
// were not in place), within the time and having printed nothing.
inline std::string signalEndFault(int status, bool stillRunning, const std::string& printed, int sent,
                                  bool handlersInPlace)
{
    std::string fault;
    if (stillRunning)
        fault = "it did not end";
    else if (WIFSIGNALED(status) && (WTERMSIG(status) != sent || handlersInPlace))
        fault = std::string("ended by ") + strsignal(WTERMSIG(status));
    else if (WIFEXITED(status) && WEXITSTATUS(status) != ProgramSignals::exitCode(sent))
        fault = "ended with " + std::to_string(WEXITSTATUS(status));
    if (!printed.empty())
        fault += (fault.empty() ? "" : ", ") + std::string("printed:\n") + printed;
    return fault;
}

// On the main window's model: lists CAM-9 (127.0.0.9:30001, online, admin / admin), ticks every
// row and clicks Export, whose folder chooser then comes up.
inline void listACameraAndExportIt(ui::Dialog& d)
{
    auto* dialog = dynamic_cast<CQuillfenAPPDlg*>(&d);
    if (!dialog)
        return;
    DeviceBaseInfo device;
    device.setDeviceId("CAM-9");
    device.setDeviceIP("127.0.0.9");
    device.setDevicePort(30001);
    device.setIPProtoVer(1);
    device.setDeviceType(1);
    device.setUserID("admin");
    device.setPassword("admin");
    device.setState(4);
    dialog->updateDeviceRow(device);
    ui::input::click(d, res::IDC_CHECK_SELECT_ALL);
    ui::input::click(d, res::IDC_BTN_EXPORT);
}

} // namespace wxtest
