// The program's windows on a desktop without a session bus print nothing on the terminal in
// normal use: the run below goes the program's own way (its start of the toolkit and its loop)
// in a process of its own, opens the folder chooser, which keeps its settings through the
// desktop's settings service, and meets one of the toolkit's debug notes; all that the process
// writes to standard output and error is read back.

#include <gtest/gtest.h>

#include "WxView/PrintingChild.h"
#include "WxView/ViewApp.h"
#include "WxView/VirtualDisplay.h"
#include "WxView/WxTestSupport.h"

#include "UiModel/UiApplication.h"
#include "UiModel/UiServices.h"

#include <wx/app.h>
#include <wx/log.h>

#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Cancels the first folder chooser once it has been up for a while (it writes its settings
// as it closes).
gboolean cancelChooser(gpointer data)
{
    int& ticks = *static_cast<int*>(data);
    GList* windows = gtk_window_list_toplevels();
    for (GList* it = windows; it; it = it->next)
        if (GTK_IS_FILE_CHOOSER_DIALOG(it->data) && gtk_widget_get_mapped(GTK_WIDGET(it->data)) && ++ticks > 10)
            gtk_dialog_response(GTK_DIALOG(it->data), GTK_RESPONSE_CANCEL);
    g_list_free(windows);
    return G_SOURCE_CONTINUE;
}

// The program's run, in the child process; its exit code.
int runTheWindows(const std::string& runtimeFolder)
{
    // A desktop without a session bus: no address, no bus in the user's runtime folder.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("GSETTINGS_BACKEND");
    unsetenv("NO_AT_BRIDGE");
    setenv("XDG_RUNTIME_DIR", runtimeFolder.c_str(), 1);
    static char name[] = "quillfen";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    static int ticks = 0;
    return wxview::runWithWindows(
        argc, argv, [](ui::IUiServices& services) { return new ui::UiApplication(services); },
        [](ui::UiApplication& app) {
            g_timeout_add(50, &cancelChooser, &ticks);
            // A note the toolkit makes now and then (a focus it lost without having had it).
            wxTheApp->CallAfter([] { wxLogDebug("window wxPanel@0x1 lost focus even though it didn't have it"); });
            std::u16string folder;
            app.services().browseForFolder(nullptr, u"Select a folder", 0, folder);
        });
}

} // namespace

TEST(QuietRun, TheWindowsPrintNothingWithoutASessionBus)
{
    VirtualDisplay display;
    std::string whyNot;
    if (!display.start(whyNot))
        WXTEST_NO_DISPLAY(whyNot);
    char runtime[] = "/tmp/qf_runtime_XXXXXX"; // the user's runtime folder, without a bus in it
    ASSERT_NE(mkdtemp(runtime), nullptr);
    wxtest::PrintingChild child;
    ASSERT_TRUE(child.start([&runtime] { return runTheWindows(runtime); }));
    const bool closed = child.readToEnd(60000);
    const int status = child.finish();
    EXPECT_TRUE(closed) << "the run did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    rmdir(runtime);
    EXPECT_EQ(child.printed(), "");
}
