// SIGINT, SIGTERM and SIGHUP end the program as its close button does, whenever they come: during
// an export (the device in progress keeps its earlier backup, its unfinished new one goes, its log
// says the run was stopped), during the wait for a device that restarts after an import, with the
// main window idle, with a box or a companion dialog open over it, while a box of the start holds
// the main window back, before the application exists, and a second one while the first closes.
// Started as a user starts it (from a terminal, under nohup, in the background of a script), the
// program takes the signals it should, only its watcher thread takes them, and a program it starts
// gets them as the program found them.
// With a device of the run that answers nothing more, a signal, the close button and the system
// menu's Close end the program within the bound of a stop (kStopBoundMs, Technic/WaitCancel.h),
// and so does a signal while the UI thread waits on a device that answers nothing more (a repair
// page's action or first read, the manual add's check).
//
// Each case runs the application in a child process as the program does (the signal road
// installed before any thread starts, the application attached on its UI thread), headless with
// scripted prompts, against the device emulator on loopback in the test's own process. The child
// is made before the emulator starts, so that it holds none of the emulator's sockets; it reports
// each step through a pipe, the test sends the signal, and the child's exit says how it ended.

#include "Quillfen/App/AppFixture.h"

#include "DeviceDiscoveryService/DeviceDiscoveryServiceImpl.h"
#include "DevicesManagement/DeviceDiscoveryManager.h"
#include "emulator/DeviceProfiles.h"
#include "Quillfen/App/DialogRepair.h"
#include "Quillfen/App/ProgramSignals.h"
#include "Quillfen/App/ScriptedPool.h"
#include "Quillfen/App/SignalMasks.h"
#include "Quillfen/App/UiTextKeys.h"
#include "Quillfen/Engine/BackupFile.h"
#include "Quillfen/Engine/ConfigItemTable.h"
#include "Technic/WaitCancel.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace apptest;
using namespace res;

namespace {

// The child's exit codes other than the signal's own (128 and its number).
const int kChildFailed = 3; // its script could not do its part; it said why
const int kChildHung = 4;   // the application did not end after the signal

const char* const kCameraId = "CAM-2";
const char* const kCameraAddress = "127.0.0.2";

// Reads one line (without its end) from the pipe within the time; false at its end or on
// time-out.
bool readLine(int fd, std::string& line, int timeoutMs)
{
    line.clear();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd ready{fd, POLLIN, 0};
        const int got = poll(&ready, 1, static_cast<int>(left.count()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        char c = 0;
        const ssize_t n = read(fd, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        if (c == '\n')
            return true;
        line.push_back(c);
    }
}

void writeLine(int fd, const std::string& line)
{
    const std::string text = line + "\n";
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

// A backup file's record, as the export writes it.
std::string recordBytes(char kind, uint16_t item, const std::string& payload)
{
    ConfigItemRecord record;
    record.kind = kind;
    record.itemId = item;
    record.payload = payload;
    std::vector<uint8_t> buffer(payload.size() * 2 + 64, 0);
    const int size = serializeConfigItemRecord(record, buffer.data(), static_cast<int>(buffer.size()));
    return size > 0 ? std::string(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(size))
                    : std::string();
}

std::string lastLine(const std::string& log)
{
    std::string text = log;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    const size_t start = text.rfind('\n');
    return start == std::string::npos ? text : text.substr(start + 1);
}

std::string signalName(int number)
{
    return number == SIGINT    ? "SIGINT"
           : number == SIGTERM ? "SIGTERM"
           : number == SIGHUP  ? "SIGHUP"
                               : std::to_string(number);
}

// The boxes of an export that takes a while when each answer comes late.
const std::vector<int> kSlowExportBoxes = {IDC_CHECK_DEVICE_NAME, IDC_CHECK_DEVICE_TIME, IDC_CHECK_NTP,
                                           IDC_CHECK_OSD,         IDC_CHECK_TIME_ZONE,   IDC_CHECK_SYSTEM_LANGUAGE,
                                           IDC_CHECK_MTU,         IDC_CHECK_UPNP,        IDC_CHECK_IP_FILTER};

class ProgramSignalsRun : public AppFixture {
protected:
    ProgramSignalsRun() : camera(emulatedConfig(kCameraAddress, kCameraId, 1))
    {
        exportFolder = folder.path() + "/backups";
        mkdir(exportFolder.c_str(), 0700);
        camera.loadConfiguration(emu::factoryRecords(camera.config()), emu::readyProfile(camera.config()));
    }

    ~ProgramSignalsRun() override
    {
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        for (int fd : {toChild, fromChild})
            if (fd >= 0)
                close(fd);
    }

    // Makes the child, which runs the script once the test has started its devices; the test
    // then starts them and tells the child the camera's port.
    void startChild(const std::function<void()>& script, bool withCamera = true)
    {
        int down[2];
        int up[2];
        ASSERT_EQ(0, pipe(down));
        ASSERT_EQ(0, pipe(up));
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(down[1]);
            close(up[0]);
            toChild = down[0];
            fromChild = up[1];
            childMain(script);
        }
        close(down[0]);
        close(up[1]);
        toChild = down[1];
        fromChild = up[0];
        if (withCamera)
            ASSERT_TRUE(camera.start());
        writeLine(toChild, std::to_string(withCamera ? camera.port() : 0));
    }

    // The child's next report; fails the test with the child's own words when it failed. The
    // wait is longer than the child's own bounds on what it does before a report (a step of its
    // script waits at most 60 s), so that a child that fails a step says which.
    void expectReport(const std::string& expected, int timeoutMs = 120000)
    {
        std::string line;
        ASSERT_TRUE(readLine(fromChild, line, timeoutMs))
            << "the child said nothing (waiting for \"" << expected << "\")";
        ASSERT_EQ(line, expected);
    }

    // Sends the signal and waits for the child's end: its exit code, -1 when it did not end in
    // time (it is killed then), -2 when a signal ended it.
    int signalAndWait(int number, int secondNumber = 0)
    {
        kill(child, number);
        if (secondNumber != 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            kill(child, secondNumber);
        }
        return waitForTheChild();
    }

    // Waits for the child's end: its exit code, -1 when it did not end in time (it is killed
    // then), -2 when a signal ended it.
    int waitForTheChild()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int status = 0;
        for (;;) {
            const pid_t done = waitpid(child, &status, WNOHANG);
            if (done == child)
                break;
            if (std::chrono::steady_clock::now() > end) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                child = -1;
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        child = -1;
        if (WIFEXITED(status))
            return WEXITSTATUS(status);
        return -2;
    }

    // --- In the child ---

    [[noreturn]] void childMain(const std::function<void()>& script)
    {
        // As a shell starts the program: none of the signals blocked, the one given ignored.
        sigset_t three;
        sigemptyset(&three);
        for (int number : {SIGINT, SIGTERM, SIGHUP}) {
            sigaddset(&three, number);
            signal(number, number == ignoredAtStart ? SIG_IGN : SIG_DFL);
        }
        pthread_sigmask(SIG_UNBLOCK, &three, nullptr);
        signals = &ProgramSignals::install();
        std::string port;
        if (!readLine(toChild, port, 60000))
            _exit(kChildFailed);
        cameraPort = static_cast<uint16_t>(std::stoi(port));
        script();
        const bool ended = thread.application() != nullptr && thread.waitForBody(60000);
        const int received = signals->received();
        thread.stop();
        _exit(!ended ? kChildHung : received != 0 ? ProgramSignals::exitCode(received) : 0);
    }

    void report(const std::string& line) { writeLine(fromChild, line); }
    // A step of the child's script that must hold: the child ends, saying why, when it does not.
    void need(bool holds, const std::string& what)
    {
        if (holds)
            return;
        report("failed: " + what);
        _exit(kChildFailed);
    }
    void inChild(const std::function<void()>& work, const std::string& what)
    {
        need(thread.invoke(work), what + " (the UI thread did not take it)");
    }

    // The application as the program runs it: attached to the signal road on its UI thread, with
    // the scripted prompts unless others are given.
    void startAttached(ui::IUiServices* prompts = nullptr)
    {
        setExecutableFolderOverride(folder.path());
        ProgramSignals* road = signals;
        ui::IUiServices& answering = prompts != nullptr ? *prompts : services;
        thread.start([&answering] { return new ui::UiApplication(answering); },
                     [road](ui::UiApplication& app) {
                         ProgramSignals::Attached attached(*road, app);
                         CQuillfenAPPApp application;
                         application.InitInstance(app);
                     });
    }
    void startAndWaitForTheMainWindow()
    {
        startAttached();
        dialog = dynamic_cast<CQuillfenAPPDlg*>(thread.application()->waitForModal(IDD_QUILLFEN_DIALOG, 20000));
        need(dialog != nullptr, "the main window did not open");
    }

    // The emulated camera in the list, ticked, with only the given item boxes ticked.
    void tickTheCameraWithItems(const std::vector<int>& boxes)
    {
        bool done = false;
        inChild(
            [&] {
                DeviceBaseInfo device;
                device.setDeviceId(kCameraId);
                device.setDeviceIP(kCameraAddress);
                device.setDevicePort(cameraPort);
                device.setIPProtoVer(1);
                device.setDeviceType(1);
                device.setProductModel(camera.config().productModel);
                device.setUserID("admin");
                device.setPassword("admin");
                device.setState(4);
                dialog->updateDeviceRow(device);
                done = ui::input::click(*dialog, IDC_CHECK_SELECT_ALL);
                CDialogConfigSelect& selection = dialog->getSelectionPage();
                done = done && ui::input::click(*dialog, IDC_BTN_CONFIG_ITEMS) &&
                       ui::input::click(selection, IDC_BTN_SELECT_NONE);
                if (!selection.isAllCleared())
                    done = done && ui::input::click(selection, IDC_BTN_SELECT_NONE);
                for (int box : boxes)
                    done = done && ui::input::click(selection, box);
                done = done && ui::input::pressKey(selection, ui::VK_ESCAPE);
            },
            "ticking the camera");
        need(done, "the camera and its items could not be ticked");
    }
    void clickInChild(int id)
    {
        bool clicked = false;
        inChild([&] { clicked = ui::input::click(*dialog, id); }, "a click");
        need(clicked, "the click on " + std::to_string(id) + " did not reach the main window");
    }
    bool controlEnabled(int id)
    {
        bool on = false;
        inChild([&] { on = dialog->getDlgItem(id)->isWindowEnabled(); }, "reading a control");
        return on;
    }

    // The child's part of an export at work: the camera listed and ticked, the export started.
    void startTheExport()
    {
        startAndWaitForTheMainWindow();
        tickTheCameraWithItems(kSlowExportBoxes);
        services.queueFolder(u16(exportFolder));
        clickInChild(IDC_BTN_EXPORT);
        report("exporting");
    }
    // The test's part: the export, slowed down, is at work (its new backup begun, some items read).
    void waitForTheExportAtWork()
    {
        camera.setReplyDelay(300);
        ASSERT_NO_FATAL_FAILURE(startChild([this] { startTheExport(); }));
        ASSERT_NO_FATAL_FAILURE(expectReport("exporting"));
        ASSERT_TRUE(eventually([&] { return hasPartialFile() && camera.received().size() >= 4; }, 30000));
    }

    std::string backupPath() const { return exportFolder + "/Config ID " + kCameraId; }
    // The camera's unfinished new backup: ".Config ID <id>.<suffix>.part".
    bool hasPartialFile() const
    {
        const std::string prefix = ".Config ID " + std::string(kCameraId) + ".";
        for (const auto& entry : std::filesystem::directory_iterator(exportFolder)) {
            const std::string name = entry.path().filename().string();
            if (name.compare(0, prefix.size(), prefix) == 0 && name.size() > 5 &&
                name.substr(name.size() - 5) == ".part")
                return true;
        }
        return false;
    }
    std::string logOf(const char* kind) const
    {
        return TempDir::read(folder.path() + "/log/Config ID " + std::string(kCameraId) + "_" + kind + ".log");
    }

    emu::DeviceEmulator camera;
    std::string exportFolder;
    // Ignored when the child starts, as nohup or a shell leaves it to the program; 0: none.
    int ignoredAtStart = 0;
    pid_t child = -1;
    int toChild = -1;
    int fromChild = -1;
    // The child's own.
    ProgramSignals* signals = nullptr;
    uint16_t cameraPort = 0;
};

enum class Moment {
    Export,      // an export at work
    RestartWait, // an import waits for the device it restarted
};

struct RunCase {
    friend void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    Moment moment;
    int signal;
};

const RunCase kRunCases[] = {
    {"SIGINT_export", Moment::Export, SIGINT},
    {"SIGTERM_export", Moment::Export, SIGTERM},
    {"SIGHUP_export", Moment::Export, SIGHUP},
    {"SIGINT_restart_wait", Moment::RestartWait, SIGINT},
    {"SIGTERM_restart_wait", Moment::RestartWait, SIGTERM},
    {"SIGHUP_restart_wait", Moment::RestartWait, SIGHUP},
};

class SignalDuringARun : public ProgramSignalsRun, public ::testing::WithParamInterface<RunCase> {
protected:
    // The child's part of a restart wait: the camera's security item and name exported, then
    // imported back; the import of the security item restarts it.
    void startTheImport()
    {
        startAndWaitForTheMainWindow();
        tickTheCameraWithItems({IDC_CHECK_DEVICE_SECURITY, IDC_CHECK_DEVICE_NAME});
        services.queueFolder(u16(exportFolder));
        clickInChild(IDC_BTN_EXPORT);
        need(eventually([&] { return controlEnabled(IDC_BTN_EXPORT); }, 60000), "the export did not end");
        need(!TempDir::read(backupPath()).empty(), "the export wrote no backup");
        services.queueFile(u16(backupPath()));
        clickInChild(IDC_BTN_IMPORT);
        report("importing");
    }
};

} // namespace

TEST_P(SignalDuringARun, EndsTheProgramAsItsCloseButtonDoes)
{
    const RunCase& c = GetParam();
    // An earlier backup of the camera: the export writes its new one beside it.
    const std::string earlier =
        recordBytes(ConfigItemRecord::kOutline, 0,
                    "<FileOutlineParam FileOutline=\"FileOutlineParam\" DeviceID=\"" + std::string(kCameraId) +
                        "\" ProductModel=\"" + camera.config().productModel + "\" />") +
        recordBytes(ConfigItemRecord::kEnd, ConfigItem::kEndFlag, "");
    if (c.moment == Moment::Export) {
        TempDir::write(backupPath(), earlier);
        ASSERT_EQ(TempDir::read(backupPath()), earlier);
        ASSERT_NO_FATAL_FAILURE(waitForTheExportAtWork());
    } else {
        // The restarted camera stays away longer than the test waits.
        camera.setRestartDowntime(60000);
        ASSERT_NO_FATAL_FAILURE(startChild([this] { startTheImport(); }));
        // Longer than the child's own bounds on the steps before it reports (the main window's
        // 20 s, 20 s for each call on its UI thread, 60 s for the export's end), so that a slow
        // child is waited for and a child that fails a step says which.
        ASSERT_NO_FATAL_FAILURE(expectReport("importing", 180000));
        ASSERT_TRUE(camera.waitForCount(emu::kRestart, 1, 30000)) << "the import did not restart the camera";
        // The worker checks for the camera going down and coming back meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_EQ(camera.restarts(), 0) << "the camera came back before the signal";
    }
    const int exit = signalAndWait(c.signal);
    EXPECT_EQ(exit, ProgramSignals::exitCode(c.signal))
        << signalName(c.signal) << " did not end the program as it should";
    EXPECT_FALSE(hasPartialFile()) << "the unfinished backup is left";
    if (c.moment == Moment::Export)
        EXPECT_EQ(TempDir::read(backupPath()), earlier) << "the earlier backup changed";
    // The log of the device in progress ends saying so.
    const std::string log = logOf(c.moment == Moment::Export ? "Export" : "Import");
    EXPECT_EQ(lastLine(log), "  Run Stopped!") << "the log does not say the run was stopped:\n" << log;
}

INSTANTIATE_TEST_SUITE_P(SignalsAndRuns, SignalDuringARun, ::testing::ValuesIn(kRunCases),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

namespace {

// What is up when the signal comes: the child's script brings it up and says so.
// Scripted prompts whose end comes a while after the program asks for it, as a toolkit's box may
// go only once its own thread gets to it: the UI thread's loop meanwhile runs what was posted to
// it, the signal's close task among them, while the box is still up.
class LateEndingPrompts : public ui::ScriptedUiServices {
public:
    void endPrompts() override
    {
        std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ui::ScriptedUiServices::endPrompts();
        }).detach();
    }
};

class SignalAtAMoment;
struct MomentCase {
    friend void PrintTo(const MomentCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    void (SignalAtAMoment::*bringUp)();
    int signal;
};

class SignalAtAMoment : public ProgramSignalsRun, public ::testing::WithParamInterface<MomentCase> {
public:
    // The main window, idle.
    void idleMainWindow() { startAndWaitForTheMainWindow(); }
    // A message box over the main window, which holds the UI thread until it is answered: an
    // export with no device ticked says so in one.
    void boxOverTheMainWindow()
    {
        startAndWaitForTheMainWindow();
        services.holdBoxes(true);
        need(thread.post([this] { ui::input::click(*dialog, IDC_BTN_EXPORT); }), "the click");
        need(services.waitForHeldBox(20000), "no box came up");
    }
    // A companion dialog over the main window.
    void addDialogOverTheMainWindow()
    {
        startAndWaitForTheMainWindow();
        need(thread.post([this] { ui::input::click(*dialog, IDC_BTN_ADD_DEVICE); }), "the click");
        need(thread.application()->waitForModal(IDD_DIALOG_ADD_DEVICE, 20000) != nullptr,
             "the add dialog did not open");
    }
    // The box of the start (no credential key), which holds the main window back.
    void boxOfTheStart()
    {
        clearCredentialKey();
        services.holdBoxes(true);
        startAttached();
        need(services.waitForHeldBox(20000), "no box came up at the start");
    }
    // The box of the start, which goes only a while after the signal: the close task runs in its
    // loop before the main window's own loop has begun.
    void boxOfTheStartEndingLate()
    {
        clearCredentialKey();
        latePrompts.holdBoxes(true);
        startAttached(&latePrompts);
        need(latePrompts.waitForHeldBox(20000), "no box came up at the start");
    }
    // Nothing yet: the application is made only once the signal has come.
    void noApplicationYet()
    {
        report("up");
        need(eventually([this] { return signals->received() != 0; }, 20000), "the signal did not come");
        startAttached();
    }

    // Made before the child: it lives as long as the child's application.
    LateEndingPrompts latePrompts;
};

const MomentCase kMoments[] = {
    {"main_window_idle_SIGINT", &SignalAtAMoment::idleMainWindow, SIGINT},
    {"main_window_idle_SIGTERM", &SignalAtAMoment::idleMainWindow, SIGTERM},
    {"main_window_idle_SIGHUP", &SignalAtAMoment::idleMainWindow, SIGHUP},
    {"box_over_the_main_window_SIGTERM", &SignalAtAMoment::boxOverTheMainWindow, SIGTERM},
    {"add_dialog_over_the_main_window_SIGINT", &SignalAtAMoment::addDialogOverTheMainWindow, SIGINT},
    {"box_of_the_start_SIGHUP", &SignalAtAMoment::boxOfTheStart, SIGHUP},
    {"box_of_the_start_going_late_SIGTERM", &SignalAtAMoment::boxOfTheStartEndingLate, SIGTERM},
    {"before_the_application_exists_SIGTERM", &SignalAtAMoment::noApplicationYet, SIGTERM},
};

} // namespace

// Whatever is up ends as its close box ends it (a box unanswered, a dialog as cancelled), and the
// main window closes as its close button closes it; a signal that came before the application
// existed is kept, and the main window closes as soon as it runs.
TEST_P(SignalAtAMoment, WhatIsUpEndsAndTheProgramCloses)
{
    const MomentCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startChild(
        [this, &c] {
            (this->*c.bringUp)();
            if (c.bringUp != &SignalAtAMoment::noApplicationYet)
                report("up");
        },
        false));
    ASSERT_NO_FATAL_FAILURE(expectReport("up"));
    EXPECT_EQ(signalAndWait(c.signal), ProgramSignals::exitCode(c.signal)) << signalName(c.signal);
}

INSTANTIATE_TEST_SUITE_P(Moments, SignalAtAMoment, ::testing::ValuesIn(kMoments),
                         [](const ::testing::TestParamInfo<MomentCase>& info) { return info.param.name; });

// A second signal while the first closes the program (the export's stop waits for the pass in
// progress) changes nothing: the program ends once, cleanly, as the first asked.
TEST_F(ProgramSignalsRun, ASecondSignalWhileClosingChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(waitForTheExportAtWork());
    EXPECT_EQ(signalAndWait(SIGTERM, SIGINT), ProgramSignals::exitCode(SIGTERM));
    EXPECT_FALSE(hasPartialFile());
    EXPECT_EQ(lastLine(logOf("Export")), "  Run Stopped!") << "the log does not say the run was stopped:\n"
                                                           << logOf("Export");
}

namespace {

// How a user starts the program, and the signals then: the one that leaves it running (0: none)
// and the one that closes it.
struct StartCase {
    friend void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    int ignoredAtStart;
    int leavesItRunning;
    int closes;
};

const StartCase kStarts[] = {
    {"from_a_terminal_SIGTERM", 0, 0, SIGTERM},
    {"nohup_SIGHUP_leaves_it_SIGTERM_closes", SIGHUP, SIGHUP, SIGTERM},
    {"nohup_SIGHUP_leaves_it_SIGINT_closes", SIGHUP, SIGHUP, SIGINT},
    {"background_of_a_script_SIGINT_closes", SIGINT, 0, SIGINT},
    {"background_of_a_script_SIGHUP_closes", SIGINT, 0, SIGHUP},
};

std::string signalNames(uint64_t mask)
{
    std::string names;
    for (int number : {SIGINT, SIGTERM, SIGHUP}) {
        if ((mask & signalBit(number)) != 0)
            names += (names.empty() ? "" : " ") + signalName(number);
    }
    return names.empty() ? "nothing" : names;
}

// Starts a program from the calling thread as a library does (fork, then exec), and waits until it
// runs: its process, or -1.
pid_t startAProgram()
{
    int started[2];
    if (pipe2(started, O_CLOEXEC) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        execlp("sleep", "sleep", "60", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(started[1]);
    // The end of the pipe comes with the exec (or the child's end).
    char byte = 0;
    while (pid > 0 && read(started[0], &byte, 1) < 0 && errno == EINTR) {
    }
    close(started[0]);
    return pid;
}

class SignalsAsStarted : public ProgramSignalsRun, public ::testing::WithParamInterface<StartCase> {
protected:
    // The child's part: the main window up, then what its threads and a program its UI thread
    // starts hold.
    void reportTheMasks()
    {
        startAndWaitForTheMainWindow();
        std::vector<int> taken = {SIGINT, SIGTERM};
        if (ignoredAtStart != SIGHUP)
            taken.push_back(SIGHUP);
        const std::string faults = signalMaskFaults(threadSignals(), taken);
        report("threads: " + (faults.empty() ? std::string("as they should") : faults));
        pid_t started = -1;
        inChild([&] { started = startAProgram(); }, "starting a program");
        need(started > 0, "no program could be started");
        const std::string status = "/proc/" + std::to_string(started) + "/status";
        const uint64_t three = signalBit(SIGINT) | signalBit(SIGTERM) | signalBit(SIGHUP);
        report("started: blocks " + signalNames(statusMask(status, "SigBlk") & three) + ", ignores " +
               signalNames(statusMask(status, "SigIgn") & three));
        kill(started, SIGKILL);
        waitpid(started, nullptr, 0);
        report("up");
    }
};

} // namespace

// Under nohup SIGHUP leaves the program running and the other two still close it; in the
// background of a script, where the shell ignores SIGINT, SIGINT still closes it. Whatever the
// start, every thread but the watcher holds the signals back, and a program started from the UI
// thread (it holds them back) gets them as the program found them.
TEST_P(SignalsAsStarted, TheSignalsThatCloseItAndWhoTakesThem)
{
    const StartCase& c = GetParam();
    ignoredAtStart = c.ignoredAtStart;
    ASSERT_NO_FATAL_FAILURE(startChild([this] { reportTheMasks(); }, false));
    EXPECT_NO_FATAL_FAILURE(expectReport("threads: as they should"));
    EXPECT_NO_FATAL_FAILURE(expectReport("started: blocks nothing, ignores " +
                                         (c.ignoredAtStart != 0 ? signalName(c.ignoredAtStart) : "nothing")));
    ASSERT_NO_FATAL_FAILURE(expectReport("up"));
    if (c.leavesItRunning != 0) {
        kill(child, c.leavesItRunning);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << signalName(c.leavesItRunning) << " ended the program";
    }
    // The exit code names the first signal the program took.
    EXPECT_EQ(signalAndWait(c.closes), ProgramSignals::exitCode(c.closes)) << signalName(c.closes);
}

INSTANTIATE_TEST_SUITE_P(Starts, SignalsAsStarted, ::testing::ValuesIn(kStarts),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

namespace {

// How the program is closed while a device of its run is silent.
enum class Close {
    Button,     // the main window's close button
    SystemMenu, // the system menu's Close (Alt+F4)
    Signal,     // SIGTERM
};

struct SilentCase {
    friend void PrintTo(const SilentCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    Close close;
};

const SilentCase kSilentCases[] = {
    {"close_button", Close::Button},
    {"system_menu_close", Close::SystemMenu},
    {"SIGTERM", Close::Signal},
};

class SilentDeviceInARun : public ProgramSignalsRun, public ::testing::WithParamInterface<SilentCase> {
protected:
    std::string receivedCommands() const
    {
        std::string text;
        for (const emu::ReceivedCommand& command : camera.received())
            text += std::to_string(command.head.commandId) + " ";
        return text;
    }

    // The child's part once the run is at work: a close by the window waits for the test's word
    // (closeAndWait), then goes to the UI thread; a signal needs nothing of the child.
    void closeWhenTold(const SilentCase& c)
    {
        if (c.close == Close::Signal)
            return;
        std::string line;
        need(readLine(toChild, line, 120000) && line == "close", "the test did not say when to close");
        need(thread.post([this, &c] {
            if (c.close == Close::Button)
                ui::input::click(*dialog, IDC_BTN_CLOSE);
            else
                ui::input::systemCommand(*dialog, ui::SC_CLOSE);
        }),
             "the close");
    }

    // Closes the program the case's way and waits for its end, which must come with the close's
    // exit code: the time from the close to the end.
    std::chrono::steady_clock::duration closeAndWait(const SilentCase& c)
    {
        const auto closedAt = std::chrono::steady_clock::now();
        int exit = 0;
        if (c.close == Close::Signal) {
            exit = signalAndWait(SIGTERM);
            EXPECT_EQ(exit, ProgramSignals::exitCode(SIGTERM));
        } else {
            writeLine(toChild, "close");
            exit = waitForTheChild();
            EXPECT_EQ(exit, 0);
        }
        return std::chrono::steady_clock::now() - closedAt;
    }
};

} // namespace

// The camera takes the connection and the login, gives its name and then answers nothing more:
// its time (the last item of the run) gets no answer, and the check at the end of its export,
// whether it still answers, gets none either. Closed then, by its close button, its system menu or a
// signal, the program ends within the bound of a stop of the close (waiting for the camera, it
// would take its two checks' and its logout's time-outs, 5 s each); the camera's earlier backup
// stays, its unfinished new one goes, and its log ends saying the run was stopped.
TEST_P(SilentDeviceInARun, TheProgramEndsWithinTheBoundOfAStop)
{
    const SilentCase& c = GetParam();
    const int32_t getDeviceTime = 30507;
    const int32_t getDeviceId = 30521;                // the outline's request, and the end check's
    camera.injectFault(emu::answerOnce(getDeviceId)); // the outline's, then the end check's unanswered
    camera.injectFault(emu::noReplyTo(getDeviceId));
    camera.injectFault(emu::noReplyTo(getDeviceTime));
    camera.injectFault(emu::noReplyTo(emu::kLogout));
    const std::string earlier =
        recordBytes(ConfigItemRecord::kOutline, 0,
                    "<FileOutlineParam FileOutline=\"FileOutlineParam\" DeviceID=\"" + std::string(kCameraId) +
                        "\" ProductModel=\"" + camera.config().productModel + "\" />") +
        recordBytes(ConfigItemRecord::kEnd, ConfigItem::kEndFlag, "");
    TempDir::write(backupPath(), earlier);

    ASSERT_NO_FATAL_FAILURE(startChild([this, &c] {
        startAndWaitForTheMainWindow();
        tickTheCameraWithItems({IDC_CHECK_DEVICE_TIME, IDC_CHECK_DEVICE_NAME});
        services.queueFolder(u16(exportFolder));
        clickInChild(IDC_BTN_EXPORT);
        report("exporting");
        closeWhenTold(c);
    }));
    ASSERT_NO_FATAL_FAILURE(expectReport("exporting"));
    // The time waits out its time-out, then the end check asks the camera.
    ASSERT_TRUE(eventually([&] { return camera.countOf(getDeviceId) >= 2; }, 30000))
        << "the export did not reach its end check; the camera received " << receivedCommands() << "; the log:\n"
        << logOf("Export");

    const auto took = closeAndWait(c);
    EXPECT_LT(took, std::chrono::milliseconds(kStopBoundMs))
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms from the close to the end";

    EXPECT_EQ(TempDir::read(backupPath()), earlier) << "the earlier backup changed";
    EXPECT_FALSE(hasPartialFile()) << "the unfinished backup is left";
    EXPECT_FALSE(std::filesystem::exists(backupPath() + ".incomplete")) << "the stopped export was kept";
    const std::string log = logOf("Export");
    EXPECT_EQ(lastLine(log), "  Run Stopped!") << "the log does not say the run was stopped:\n" << log;
    EXPECT_EQ(camera.countOf(emu::kLogout), 0u) << "the stopped camera was logged out";
}

INSTANTIATE_TEST_SUITE_P(SilentDevice, SilentDeviceInARun, ::testing::ValuesIn(kSilentCases),
                         [](const ::testing::TestParamInfo<SilentCase>& info) { return info.param.name; });

namespace {

class SilentDeviceInASearch : public SilentDeviceInARun {
protected:
    SilentDeviceInASearch() : groupPort(freeUdpPortPair()), responder("234.5.6.7", groupPort) {}

    uint16_t groupPort;
    emu::SearchResponder responder;
};

} // namespace

// The close of a search waits for the search's wait for answers, never for a camera's summary:
// its bound lies between the two, within the bound of a stop.
constexpr int kSearchCloseBoundMs = 2 * DeviceDiscoveryServiceImpl::kDefaultReadWaitMs;
static_assert(kSearchCloseBoundMs < DeviceDiscoveryManagerImpl::kSummaryTimeoutMs &&
                  kSearchCloseBoundMs <= kStopBoundMs,
              "the search's close is told apart from a wait for the camera, within the bound of a stop");

// A search finds the camera, which takes the login of the search's check and then answers
// nothing more: the check's query of its summary gets no answer. Closed then, the program ends
// well within the bound of a stop: the close waits for the search's wait for answers (up to 2 s),
// not for the camera (its summary's 5 s time-out, and more where a connection takes its time).
TEST_P(SilentDeviceInASearch, TheProgramEndsWithinTheBoundOfAStop)
{
    const SilentCase& c = GetParam();
    const int32_t summaryQuery = emu::kSummaryQuery;
    camera.injectFault(emu::noReplyTo(summaryQuery));
    ASSERT_NO_FATAL_FAILURE(startChild([this, &c] {
        startAndWaitForTheMainWindow();
        inChild(
            [&] {
                InetAddr group;
                group.setIP("234.5.6.7");
                group.setPORT(groupPort);
                group.setIPProtoVer(1);
                dialog->getSearchFront().getManager().getImpl().setSearchGroup(group);
            },
            "the search group");
        clickInChild(IDC_BTN_START_SEARCH);
        report("searching");
        closeWhenTold(c);
    }));
    ASSERT_TRUE(responder.start());
    responder.setDevices({answerOf(camera)});
    ASSERT_NO_FATAL_FAILURE(expectReport("searching"));
    ASSERT_TRUE(eventually([&] { return camera.countOf(summaryQuery) >= 1; }, 30000))
        << "the search did not ask the camera its summary; the camera received " << receivedCommands();

    const auto took = closeAndWait(c);
    EXPECT_LT(took, std::chrono::milliseconds(kSearchCloseBoundMs))
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms from the close to the end";
}

INSTANTIATE_TEST_SUITE_P(SilentDevice, SilentDeviceInASearch, ::testing::ValuesIn(kSilentCases),
                         [](const ::testing::TestParamInfo<SilentCase>& info) { return info.param.name; });

namespace {

// An exchange with the camera that holds the UI thread when the signal comes, the camera silent
// from its command on (its logout too, so that a wait the signal does not cut would take two of
// the session's time-outs).
enum class UiExchange {
    Apply,     // the repair dialog's network settings written
    Restart,   // the restart, once confirmed
    FirstRead, // the network page's read as the repair dialog opens
    AddOk,     // the add dialog's check of the device
};

struct ExchangeCase {
    friend void PrintTo(const ExchangeCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    UiExchange exchange;
    int32_t silentFrom;
    int timeoutMs; // how long the exchange waits for the camera's answer
    int signal;
};

const ExchangeCase kExchangeCases[] = {
    {"apply_SIGTERM", UiExchange::Apply, 32506, RepairPage::kSessionTimeoutMs, SIGTERM},
    {"restart_SIGINT", UiExchange::Restart, emu::kRestart, RepairPage::kSessionTimeoutMs, SIGINT},
    {"first_read_SIGHUP", UiExchange::FirstRead, 32504, RepairPage::kSessionTimeoutMs, SIGHUP},
    {"add_ok_SIGTERM", UiExchange::AddOk, emu::kSummaryQuery, ConfigPeerscan::kManualTimeoutMs, SIGTERM},
};

class SignalDuringAnExchange : public ProgramSignalsRun, public ::testing::WithParamInterface<ExchangeCase> {
protected:
    // The child's part: the camera listed, the exchange begun on the UI thread.
    void beginTheExchange(const ExchangeCase& c)
    {
        startAndWaitForTheMainWindow();
        inChild([&] { dialog->updateDeviceRow(emulatedRow(kCameraId, cameraPort)); }, "listing the camera");
        if (c.exchange == UiExchange::AddOk) {
            need(thread.post([this] { ui::input::click(*dialog, IDC_BTN_ADD_DEVICE); }), "the add click");
            ui::Dialog* add = thread.application()->waitForModal(IDD_DIALOG_ADD_DEVICE, 20000);
            need(add != nullptr, "the add dialog did not open");
            bool entered = false;
            inChild(
                [&] {
                    entered = ui::input::typeText(*add, IDC_ADD_EDIT_PORT, u16(std::to_string(cameraPort))) &&
                              ui::input::enterAddress(*add, IDC_ADD_IPADDRESS, 127, 0, 0, 2);
                },
                "entering the camera");
            need(entered, "the camera could not be entered");
            need(thread.post([add] { ui::input::click(*add, IDC_ADD_BTN_OK); }), "the OK click");
            return;
        }
        need(thread.post([this] { ui::input::clickListItem(*dialog, IDC_LIST_DEVICES, 0, 5, ui::LVHT_ONITEM); }),
             "the pen's click");
        if (c.exchange == UiExchange::FirstRead)
            return;
        auto* repair = dynamic_cast<CDialogRepair*>(thread.application()->waitForModal(IDD_DIALOG_REPAIR, 20000));
        need(repair != nullptr, "the repair dialog did not open");
        const bool restart = c.exchange == UiExchange::Restart;
        bool chosen = false;
        inChild(
            [&] {
                chosen =
                    ui::input::selectTreeItem(*repair, IDC_TREE_REPAIR, repair->getTree().getRootItem(restart ? 1 : 0));
            },
            "choosing the page");
        need(chosen, "the page could not be chosen");
        services.queueMessageBoxAnswer(ui::IDOK_ANSWER);
        need(thread.post([repair, restart] {
            if (restart)
                ui::input::click(repair->getRestartPage(), IDC_RESTART_BTN);
            else
                ui::input::click(repair->getNetworkPage(), IDC_ALTER_BTN_APPLY);
        }),
             "the button's click");
    }
};

} // namespace

// A signal while the UI thread waits on a silent camera (the repair dialog's Apply, Restart or first
// read, the add dialog's check) ends the program as its close button does, within the bound of a
// stop of the signal: the exchange is cut short, not waited out (the end comes well before the
// exchange's own time-out would have ended its wait).
TEST_P(SignalDuringAnExchange, EndsTheProgramWithinTheBoundOfAStop)
{
    const ExchangeCase& c = GetParam();
    for (const auto& record : oneWiredAdapter())
        camera.setRecord(record.first, record.second);
    camera.injectFault(emu::noReplyTo(c.silentFrom));
    ASSERT_NO_FATAL_FAILURE(startChild([this, &c] {
        beginTheExchange(c);
        report("exchanging");
    }));
    ASSERT_NO_FATAL_FAILURE(expectReport("exchanging"));
    ASSERT_TRUE(camera.waitForCount(c.silentFrom, 1, 30000)) << "the exchange did not reach its silent command";
    camera.injectFault(emu::noReplyTo(emu::kLogout));

    const auto signalledAt = std::chrono::steady_clock::now();
    EXPECT_EQ(signalAndWait(c.signal), ProgramSignals::exitCode(c.signal)) << signalName(c.signal);
    const auto took = std::chrono::steady_clock::now() - signalledAt;
    const auto tookMs = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
    EXPECT_LT(tookMs, kStopBoundMs) << tookMs << " ms from the signal to the end";
    EXPECT_LT(tookMs, c.timeoutMs / 2) << tookMs << " ms from the signal to the end: the exchange was waited out";
}

INSTANTIATE_TEST_SUITE_P(UiThreadExchanges, SignalDuringAnExchange, ::testing::ValuesIn(kExchangeCases),
                         [](const ::testing::TestParamInfo<ExchangeCase>& info) { return info.param.name; });
