// SIGINT, SIGTERM or SIGHUP at any moment of the program's start ends it as a signal does: with
// 128 and the signal's number once the program takes the signal, by the signal itself before
// that, and never by a crash, another code, a hang or a line on the terminal. The start is where
// the windows are being built while the model's close road may already run: the view reads the
// model's dialogs and pages while the close destroys them. A signal as the start's box opens
// ends it without the model and the windows waiting on each other.
//
// Each row is one start of the program's own road (the signal road installed first, then the
// toolkit's start and loop with the application attached) in a child process on a private virtual
// display, and one signal at a moment after that child's start. Several children run at once, each
// moment counted from its own child's start.

#include "WxView/ProgramWindowsRun.h"

#include "Technic/DebugPrint.h"
#include "Technic/WaitCancel.h"
#include "WxView/WxUiServices.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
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

namespace {

// The time on the clock every process of the machine shares (CLOCK_MONOTONIC), in milliseconds.
int64_t sharedClockMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Where most ends of a signal as the start's box opens come, from the signal (a few tenths of a
// second on an idle machine).
const int64_t kMostEndWithinMs = 1500;

} // namespace

// A signal as the start's box about the credential key opens (the model has asked for it, the
// toolkit is yet to show it, the windows are still being built): the program ends as a signal
// does, and without the model's thread and the windows' thread waiting on each other until one of
// them gives up (the windows' wait for the model is 2 s).
TEST_F(StartSignalWindows, ASignalAsTheKeyBoxOpensEndsTheProgramWithoutAWaitOnEachOther)
{
    struct Row {
        int signal;
        std::string sentAt; // the file where the child writes when it sent the signal
        std::unique_ptr<wxtest::PrintingChild> child;
        int64_t endedMs = 0;
    };
    std::vector<Row> rows;
    for (int round = 0; round < 2; ++round)
        for (int signal : {SIGINT, SIGTERM, SIGHUP})
            rows.push_back({signal, folder.path() + "/sent-" + std::to_string(rows.size()), nullptr, 0});
    // One child at a time, so that each end is seen when it comes.
    for (Row& row : rows) {
        row.child = std::make_unique<wxtest::PrintingChild>();
        const int signal = row.signal;
        const std::string sentAt = row.sentAt;
        ASSERT_TRUE(row.child->start([this, signal, sentAt] {
            clearCredentialKey();
            // As soon as the model asks for the box, the child sends itself the signal.
            std::thread([signal, sentAt] {
                const int64_t until = sharedClockMs() + 60000;
                while (!wxview::modelWaitsForWx() && sharedClockMs() < until)
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                TempDir::write(sentAt, std::to_string(sharedClockMs()));
                kill(getpid(), signal);
            }).detach();
            return runTheProgram(folder.path() + "/installed-key-box");
        }));
        const bool closed = row.child->readToEnd(60000);
        row.endedMs = sharedClockMs();
        const int status = row.child->finish();
        EXPECT_EQ(wxtest::signalEndFault(status, !closed, row.child->printed(), row.signal, true), "")
            << strsignal(row.signal);
    }
    std::vector<int64_t> took;
    std::ostringstream all;
    for (const Row& row : rows) {
        const std::string sent = TempDir::read(row.sentAt);
        ASSERT_FALSE(sent.empty()) << "the box was not asked for";
        took.push_back(row.endedMs - std::stoll(sent));
        all << strsignal(row.signal) << ": " << took.back() << " ms\n";
    }
    // Each end within the bound of a stop, and most far from the windows' 2 s wait for the model,
    // which every one of them waited out while the two threads waited on each other.
    std::sort(took.begin(), took.end());
    EXPECT_LT(took.back(), kStopBoundMs) << all.str();
    EXPECT_LT(took[took.size() / 2], kMostEndWithinMs) << all.str();
}
