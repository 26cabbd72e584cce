// With the real windows up, the folder chooser among them, only the program's signal watcher takes
// SIGINT, SIGTERM and SIGHUP: every other thread holds them back, the toolkit's and GLib's own
// among them (the chooser has GLib's thread pool at work, its threads named "pool-..."). Started
// under nohup, SIGHUP leaves the program running; SIGTERM then closes it as its close button does.
//
// Each case runs the program's own road (the signal road installed first, then the toolkit's start
// and loop with the application attached) in a child process on a private virtual display, started
// as a shell starts it; a driver in the child opens the chooser, reads its process's threads and
// leaves what it found in a file, and the test then sends the signals.

#include "WxView/ProgramWindowsRun.h"

#include "Quillfen/App/SignalMasks.h"
#include "WxView/DialogView.h"
#include "WxView/WxUiServices.h"

#include <wx/app.h>

#include <chrono>
#include <csignal>
#include <filesystem>

using namespace apptest;
using namespace res;

namespace {

struct MaskCase {
    friend void PrintTo(const MaskCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    int ignoredAtStart;  // 0: none
    int leavesItRunning; // sent first, 0: none
    int closes;
};

const MaskCase kMaskCases[] = {
    {"folder_chooser_SIGTERM", 0, 0, SIGTERM},
    {"nohup_folder_chooser_SIGHUP_leaves_it_SIGTERM_closes", SIGHUP, SIGHUP, SIGTERM},
};

// How long the driver looks for a thread of GLib's pool once the chooser is up (its ticks are
// 50 ms apart).
const int kPoolTicks = 400;

wxview::DialogView* shownMainWindow()
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* view = dynamic_cast<wxview::DialogView*>(window);
        if (view && !view->IsBeingDeleted() && view->snapshot().templateId == IDD_QUILLFEN_DIALOG &&
            view->IsShownOnScreen())
            return view;
    }
    return nullptr;
}

// Opens the folder chooser of an export from the toolkit's loop, then writes what the threads
// hold into the mark.
struct Driver {
    std::string mark;
    std::vector<int> taken;
    bool acted = false;
    bool marked = false;
    int ticksUp = 0;

    static int tick(void* data)
    {
        auto* self = static_cast<Driver*>(data);
        if (self->marked)
            return 1;
        if (!self->acted) {
            wxview::DialogView* main = shownMainWindow();
            if (main && !wxview::modelWaitsForWx() && main->refresh()) {
                main->forward(wxtest::listACameraAndExportIt);
                self->acted = true;
            }
            return 1;
        }
        if (!wxtest::toolkitWindowUp(wxtest::ToolkitWindow::FileChooser))
            return 1;
        const std::vector<ThreadSignals> threads = threadSignals();
        bool pool = false;
        for (const ThreadSignals& thread : threads)
            pool = pool || thread.name.compare(0, 5, "pool-") == 0;
        if (!pool && ++self->ticksUp < kPoolTicks)
            return 1;
        const std::string faults = signalMaskFaults(threads, self->taken);
        // Written whole under another name, then renamed: the test reads it once it is there.
        TempDir::write(self->mark + ".part", std::string(pool ? "" : "no thread of GLib's pool; ") +
                                                 (faults.empty() ? "threads as they should" : faults));
        std::filesystem::rename(self->mark + ".part", self->mark);
        self->marked = true;
        return 1;
    }
};

class SignalMaskWindows : public wxtest::ProgramWindowsFixture, public ::testing::WithParamInterface<MaskCase> {
protected:
    void SetUp() override
    {
        std::string whyNot;
        if (!display.start(whyNot))
            GTEST_SKIP() << "no display for the window tests: " << whyNot;
        prepareFolder(1, "threads");
    }

    // The program's run, in the child: its exit code.
    int runTheProgram()
    {
        const MaskCase& c = GetParam();
        // As a shell starts the program: none of the signals blocked, the case's one ignored.
        sigset_t three;
        sigemptyset(&three);
        for (int number : {SIGINT, SIGTERM, SIGHUP}) {
            sigaddset(&three, number);
            signal(number, number == c.ignoredAtStart ? SIG_IGN : SIG_DFL);
        }
        pthread_sigmask(SIG_UNBLOCK, &three, nullptr);
        ProgramSignals& signals = ProgramSignals::install();
        unsetenv(kCredentialKeyEnvironment);
        static Driver driver;
        driver.mark = mark;
        driver.taken = {SIGINT, SIGTERM};
        if (c.ignoredAtStart != SIGHUP)
            driver.taken.push_back(SIGHUP);
        return runWithWindows(signals, &Driver::tick, &driver);
    }
};

} // namespace

TEST_P(SignalMaskWindows, OnlyTheWatcherTakesTheSignals)
{
    const MaskCase& c = GetParam();
    wxtest::PrintingChild child;
    ASSERT_TRUE(child.start([this] { return runTheProgram(); }));
    const auto upBy = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!std::filesystem::exists(mark) && std::chrono::steady_clock::now() < upBy)
        child.read(50);
    EXPECT_EQ(TempDir::read(mark), "threads as they should") << "the chooser did not come up, or a thread is wrong";
    if (c.leavesItRunning != 0) {
        child.signal(c.leavesItRunning);
        EXPECT_TRUE(child.read(1000)) << "the program ended";
    }
    // The first signal the program took.
    wxtest::expectEndsQuietly(child, c.closes, ProgramSignals::exitCode(c.closes));
}

INSTANTIATE_TEST_SUITE_P(Starts, SignalMaskWindows, ::testing::ValuesIn(kMaskCases),
                         [](const ::testing::TestParamInfo<MaskCase>& info) { return info.param.name; });
