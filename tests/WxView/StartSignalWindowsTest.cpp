// SIGINT, SIGTERM or SIGHUP at any moment of the program's start ends it as a signal does: with
// 128 and the signal's number once the program takes the signal, by the signal itself before
// that, and never by a crash, another code, a hang or a line on the terminal. The start is where
// the windows are being built while the model's close road may already run: the view reads the
// model's dialogs and pages while the close destroys them.
//
// Each row is one start of the program's own road (the signal road installed first, then the
// toolkit's start and loop with the application attached) in a child process on a private virtual
// display, and one signal at a moment after that child's start. Several children run at once, each
// moment counted from its own child's start.

#include "WxView/ProgramWindowsRun.h"

#include "Technic/DebugPrint.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

using namespace apptest;

namespace {

struct StartRow {
    int signal;
    int momentMs; // after the child's start
};

// Each of the three signals at every 25 ms of the first second. Under load the start stretches,
// and the same moments fall earlier in it.
std::vector<StartRow> startRows()
{
    std::vector<StartRow> rows;
    for (int i = 0; i < 40; ++i)
        for (int signal : {SIGINT, SIGTERM, SIGHUP})
            rows.push_back({signal, 25 * i});
    return rows;
}

// Children running at once.
const size_t kAtOnce = 4;
// How long a child may take to end once its signal has come (far above a busy machine's).
const auto kEndLimit = std::chrono::seconds(60);

class StartSignalWindows : public wxtest::ProgramWindowsFixture {
protected:
    void SetUp() override
    {
        std::string whyNot;
        if (!display.start(whyNot))
            WXTEST_NO_DISPLAY(whyNot);
        prepareFolder(1, "unused");
        unsetenv(kCredentialKeyEnvironment);
    }

    // The program's run in the child; the file `installed` is written once its signal road is.
    int runTheProgram(const std::string& installed)
    {
        ProgramSignals& signals = ProgramSignals::install();
        TempDir::write(installed, "");
        // The toolkit's warnings and errors, which the program holds back, are printed here.
        setDebugPrintObserver([](int level, const char* text) {
            if (level <= 1)
                std::fprintf(stderr, "held back: %s", text);
        });
        return runWithWindows(
            signals, [](void*) { return 0; }, nullptr);
    }
};

struct Running {
    StartRow row;
    std::string installed;
    std::unique_ptr<wxtest::PrintingChild> child;
    std::chrono::steady_clock::time_point started;
    std::chrono::steady_clock::time_point sentAt;
    bool sent = false;
};

} // namespace

TEST_F(StartSignalWindows, ASignalAtAnyMomentOfTheStartEndsTheProgramAsASignalDoes)
{
    const std::vector<StartRow> rows = startRows();
    std::vector<Running> running;
    size_t next = 0;
    std::vector<std::string> faults;
    while (next < rows.size() || !running.empty()) {
        while (running.size() < kAtOnce && next < rows.size()) {
            Running r;
            r.row = rows[next];
            r.installed = folder.path() + "/installed-" + std::to_string(next);
            ++next;
            r.child = std::make_unique<wxtest::PrintingChild>();
            r.started = std::chrono::steady_clock::now();
            const std::string installed = r.installed;
            ASSERT_TRUE(r.child->start([this, installed] { return runTheProgram(installed); }));
            running.push_back(std::move(r));
        }
        const auto now = std::chrono::steady_clock::now();
        for (auto it = running.begin(); it != running.end();) {
            Running& r = *it;
            if (!r.sent && now >= r.started + std::chrono::milliseconds(r.row.momentMs)) {
                r.child->signal(r.row.signal);
                r.sent = true;
                r.sentAt = now;
            }
            const bool open = r.child->read(0);
            if (open && !(r.sent && now > r.sentAt + kEndLimit)) {
                ++it;
                continue;
            }
            const int status = r.child->finish();
            const std::string fault = wxtest::signalEndFault(status, open, r.child->printed(), r.row.signal,
                                                             std::filesystem::exists(r.installed));
            if (!fault.empty())
                faults.push_back(std::string(strsignal(r.row.signal)) + " at " + std::to_string(r.row.momentMs) +
                                 " ms: " + fault);
            it = running.erase(it);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::ostringstream all;
    for (const std::string& fault : faults)
        all << fault << "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << rows.size() << " starts ended otherwise:\n" << all.str();
}
