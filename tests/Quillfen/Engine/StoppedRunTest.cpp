// Runs stopped from outside (the main window closing, a signal): the device in progress ends its
// log with the line that says so, once the thread has ended; a run already over gets no such
// line. A stop ends the run at once, whatever the devices do.

#include "Quillfen/Engine/EngineFixture.h"

#include "communication/TransferResult.h"
#include "DevicesManagement/DiscoveryTestSupport.h"
#include "Technic/WaitCancel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <sys/stat.h>

namespace {

using namespace engine_test;

const std::string kEndRecord("\x50\x33\x00\x01\x00\x00\x00\x00", 8);
const std::string kStopLine = "  Run Stopped!\r\n";

constexpr int32_t kGetDeviceName = 30502; // the stand-in items' second request
constexpr int32_t kGetDeviceId = 30521;   // the outline's request, and the end check's
// A stop costs a few milliseconds; its bound (Technic/WaitCancel.h) is far above that. The reply
// time-out of the stopped run is above the bound: a stop that waited for a silent device would
// wait this long. (A stop that waited for a connection's time-out, 3 s, is told apart by what
// the device's log says: "  Create Session Failed!".)
constexpr auto kStopBound = std::chrono::milliseconds(kStopBoundMs);
constexpr int kSessionTimeoutMs = 2 * kStopBoundMs;
// The reply time-out of the run after the stop, which is not timed: long enough for a busy
// machine.
constexpr int kNextRunTimeoutMs = 30000;

class StoppedRun : public EngineFixture {
protected:
    // Waits until the device's log holds the text; false after the time-out.
    bool waitForLine(const std::string& id, const char* kind, const std::string& text, int timeoutMs = 10000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (logOf(id, kind).find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    static size_t countOf(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++n;
        return n;
    }

    void writeBackup(const std::string& path, const std::vector<int>& items)
    {
        std::string bytes = recordBytes('1', 0, outlinePayload("SRC1", "EMU-IPC-1"));
        for (int item : items)
            bytes += recordBytes('2', static_cast<uint16_t>(item), StandInHandler::payloadOf(item, "src"));
        TempDir::write(path, bytes + kEndRecord);
    }
};

// One worker stopped while its device is in progress, in an export and in an import (waiting
// for the device to come back from its restart), and after its run is over.
TEST_F(StoppedRun, TheDeviceInProgressSaysTheRunWasStopped)
{
    const std::string exportHead = "A1(127.0.0.5) Export Result:\r\n"
                                   "  FILE_OUTLINE : Export Success\r\n"
                                   "  DeviceTime : Export Success\r\n";
    const std::string importHead = "A1(127.0.0.5) Import Result:\r\n"
                                   "  FILE_OUTLINE : Import Success\r\n"
                                   "  DeviceSecurity : Import Success\r\n";
    struct Case {
        const char* what;
        bool import;
        std::function<void(Device&)> arrange;
        std::string waitFor;  // the line after which the run is stopped; empty: its end
        std::string logStart; // what the log begins with
        bool stopped;         // the stop line ends the log
    } cases[] = {
        // The device answers its first item and nothing of its second: the export cannot end
        // before the stop, however late the test sees the line.
        {"export in progress", false,
         [](Device& d) {
             d.emulator->injectFault(emu::answerOnce(kGetDeviceName));
             d.emulator->injectFault(emu::noReplyTo(kGetDeviceName));
         },
         "DeviceTime", exportHead, true},
        {"import waiting for the restarted device", true, [](Device& d) { d.emulator->setRestartDowntime(60000); },
         "DeviceSecurity", importHead, true},
        {"export already over", false, nullptr, "", exportHead + "  NTP : Export Success\r\n", false},
        {"import already over", true, nullptr, "", importHead + "  NTP : Import Success\r\n", false},
    };
    const std::string importFile = tmp.file("backup");
    writeBackup(importFile, {13, 7});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devices.clear();
        Device& d = addDevice("A1", "127.0.0.5");
        TempDir::write(backupPath("A1"), earlierBackup("A1"));
        if (c.arrange)
            c.arrange(d);
        ConfigThread worker;
        prepare(worker, c.import ? std::vector<uint16_t>{13, 7} : std::vector<uint16_t>{3, 7});
        worker.setImportFile(importFile);
        ASSERT_TRUE(c.import ? worker.startImport() : worker.startExport());
        if (c.waitFor.empty())
            ASSERT_TRUE(waitDone(worker));
        else
            ASSERT_TRUE(waitForLine("A1", c.import ? "Import" : "Export", c.waitFor));
        // As the pool stops its workers: the imports, then the exports.
        worker.stopImport();
        worker.stopExport();
        EXPECT_FALSE(worker.isRunning());
        const std::string log = logOf("A1", c.import ? "Import" : "Export");
        EXPECT_EQ(log.find(c.logStart), 0u) << log;
        if (c.stopped) {
            ASSERT_GE(log.size(), kStopLine.size());
            EXPECT_EQ(log.substr(log.size() - kStopLine.size()), kStopLine) << log;
            EXPECT_EQ(countOf(log, kStopLine), 1u) << log;
            EXPECT_EQ(countOf(log, "FILE_END_FLAG"), 0u) << log;
        } else {
            EXPECT_EQ(countOf(log, "Run Stopped"), 0u) << log;
            EXPECT_EQ(log.substr(log.size() - std::string("  FILE_END_FLAG : Import Success\r\n").size()),
                      std::string("  FILE_END_FLAG : ") + (c.import ? "Import" : "Export") + " Success\r\n");
        }
        // A stopped export keeps the earlier backup and leaves no new file.
        if (!c.import && c.stopped)
            EXPECT_EQ(TempDir::read(backupPath("A1")), earlierBackup("A1"));
        EXPECT_TRUE(partialFiles("A1").empty());
        // A later stop or a stop of the other thread adds nothing.
        worker.stopExport();
        worker.stopImport();
        EXPECT_EQ(logOf("A1", c.import ? "Import" : "Export"), log);
    }
}

// The pool stopped as the main window closes: each worker's device in progress gets the line
// once, a device whose turn had not come gets no log, and the reset and the pool's end that
// follow add nothing.
TEST_F(StoppedRun, PoolStoppedAsTheWindowClosesMarksEachDeviceInProgress)
{
    for (const char* id : {"A1", "B2", "C3"}) {
        Device& d = addDevice(id, std::string("127.0.0.") + (id[0] == 'A' ? "5" : id[0] == 'B' ? "6" : "7"));
        // Each answers its first item and nothing of its second: its export cannot end before
        // the stop, however late the test sees its first line.
        d.emulator->injectFault(emu::answerOnce(kGetDeviceName));
        d.emulator->injectFault(emu::noReplyTo(kGetDeviceName));
    }
    std::string a1;
    std::string c3;
    {
        ConfigThreadPool pool;
        preparePool(pool, {3, 7});
        ASSERT_TRUE(pool.startExport());
        // Worker 0 has A1 then B2, worker 1 has C3.
        ASSERT_TRUE(waitForLine("A1", "Export", "FILE_OUTLINE"));
        ASSERT_TRUE(waitForLine("C3", "Export", "FILE_OUTLINE"));
        EXPECT_TRUE(pool.stopImport());
        EXPECT_TRUE(pool.stopExport());
        a1 = logOf("A1", "Export");
        c3 = logOf("C3", "Export");
        for (const std::string* log : {&a1, &c3}) {
            ASSERT_GE(log->size(), kStopLine.size());
            EXPECT_EQ(log->substr(log->size() - kStopLine.size()), kStopLine) << *log;
            EXPECT_EQ(countOf(*log, kStopLine), 1u) << *log;
        }
        EXPECT_FALSE(TempDir::exists(logPath("B2", "Export")));
        pool.reset();
    }
    EXPECT_EQ(logOf("A1", "Export"), a1);
    EXPECT_EQ(logOf("C3", "Export"), c3);
    for (const char* id : {"A1", "C3"})
        EXPECT_TRUE(partialFiles(id).empty()) << id;
}

// What a device in progress meets when the run is stopped: a device that does not answer, at one
// moment of its run or another (it never takes the connection, or takes it and never answers).
enum class Silent {
    Connect,     // its login's connection, which it never takes
    Item,        // an item's request waits for its reply
    EndCheck,    // the check at the end of its export, after an item that got no answer
    Logout,      // its logout, after its export is complete
    RestartWait, // the login after its restart (an import of DeviceSecurity)
};

// With one device (the first worker's only one) and with sixteen (nine for the first worker,
// seven for the second), each device in progress silent at the moment: the window's stops end
// both workers within the bound; each stopped device keeps its earlier backup and no new file,
// its log ends with the stop line, nothing more is sent to it (no logout) and its session is
// closed and leaves the registry; the devices whose turn had not come are untouched; and the
// next run of the same devices works. A device stopped in its logout had finished: its new
// backup is kept and its log is complete.
TEST_F(StoppedRun, AStopEndsTheRunAtOnceWhateverTheDevicesDo)
{
    struct Case {
        const char* what;
        Silent silent;
        size_t deviceCount;
    } cases[] = {
        {"the login's connection, one device", Silent::Connect, 1},
        {"an item, one device", Silent::Item, 1},
        {"the end check, one device", Silent::EndCheck, 1},
        {"the logout, one device", Silent::Logout, 1},
        {"the restart wait, one device", Silent::RestartWait, 1},
        {"the login's connection, sixteen devices", Silent::Connect, 16},
        {"an item, sixteen devices", Silent::Item, 16},
        {"the end check, sixteen devices", Silent::EndCheck, 16},
        {"the logout, sixteen devices", Silent::Logout, 16},
        {"the restart wait, sixteen devices", Silent::RestartWait, 16},
    };
    int caseNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++caseNumber;
        devices.clear();
        setExportResult(7, 0);
        // Folders of its own for each case: a device whose turn does not come has no log.
        baseDir = tmp.file("app-" + std::to_string(caseNumber));
        exportDir = tmp.file("export-" + std::to_string(caseNumber));
        ASSERT_EQ(::mkdir(baseDir.c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(exportDir.c_str(), 0755), 0);
        const bool import = c.silent == Silent::RestartWait;
        const std::vector<uint16_t> items = import ? std::vector<uint16_t>{13, 7} : std::vector<uint16_t>{3, 7};
        const std::string importFile = tmp.file("backup-" + std::to_string(caseNumber));
        writeBackup(importFile, {13, 7});

        std::vector<std::string> ids;
        std::vector<std::unique_ptr<UntakenPort>> untaken;
        for (size_t i = 0; i < c.deviceCount; ++i) {
            const std::string id = "S" + std::to_string(10 + i);
            ids.push_back(id);
            Device& d = addDevice(id, "127.0.0." + std::to_string(20 + i));
            TempDir::write(backupPath(id), earlierBackup(id));
            emu::DeviceEmulator& device = *d.emulator;
            switch (c.silent) {
            case Silent::Connect:
                untaken.emplace_back(new UntakenPort(d.emulator->address()));
                ASSERT_NE(untaken.back()->port(), 0);
                d.info.setDevicePort(untaken.back()->port());
                break;
            case Silent::Item:
                device.injectFault(emu::noReplyTo(kGetDeviceName));
                break;
            case Silent::EndCheck:
                device.injectFault(emu::answerOnce(kGetDeviceId));
                device.injectFault(emu::noReplyTo(kGetDeviceId));
                break;
            case Silent::Logout:
                device.injectFault(emu::noReplyTo(emu::kLogout));
                break;
            case Silent::RestartWait:
                device.setRestartDowntime(kSeenRestartDowntimeMs);
                device.injectFault(emu::answerOnce(emu::kLogin));
                device.injectFault(emu::noReplyTo(emu::kLogin));
                break;
            }
        }
        if (c.silent == Silent::EndCheck)
            setExportResult(7, TransferResult::kReadTimeout); // the last item got no answer
        // The devices in progress when the stop comes: each worker's first.
        std::vector<size_t> inProgress{0};
        if (c.deviceCount > 1)
            inProgress.push_back(c.deviceCount / 2 + 1);
        const auto isInProgress = [&inProgress](size_t i) {
            return std::find(inProgress.begin(), inProgress.end(), i) != inProgress.end();
        };

        ConfigThreadPool pool;
        const auto setUpRun = [&](int sessionTimeoutMs) {
            preparePool(pool, items);
            ConfigThread::Pacing pacing = quickPacing();
            pacing.loginTimeoutMs = sessionTimeoutMs;
            for (size_t w = 0; w < 2; ++w)
                pool.getWorker(w)->setPacing(pacing);
            pool.setImportFile(importFile);
        };
        setUpRun(kSessionTimeoutMs);
        const size_t sessionsBefore = DeviceSessionManager::instance().sessionCount();
        ASSERT_TRUE(import ? pool.startImport() : pool.startExport());

        // Each device in progress waits for its silent device.
        const auto silentNow = [&](size_t i) {
            const emu::DeviceEmulator& device = *devices[i].emulator;
            switch (c.silent) {
            case Silent::Connect:
                // The log is begun right before the login.
                return TempDir::exists(logPath(ids[i], "Export"));
            case Silent::Item:
                return device.countOf(kGetDeviceName) >= 1;
            case Silent::EndCheck:
                return device.countOf(kGetDeviceId) >= 2;
            case Silent::Logout:
                return device.countOf(emu::kLogout) >= 1;
            case Silent::RestartWait:
                return device.countOf(emu::kLogin) >= 2;
            }
            return false;
        };
        for (size_t i : inProgress) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!silentNow(i) && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ASSERT_TRUE(silentNow(i)) << ids[i] << " did not reach the moment";
        }
        if (c.silent == Silent::Connect)
            std::this_thread::sleep_for(std::chrono::milliseconds(50)); // the connection begins

        // As the window closing stops the pool.
        const auto stopAt = std::chrono::steady_clock::now();
        EXPECT_TRUE(pool.stopImport());
        EXPECT_TRUE(pool.stopExport());
        const auto took = std::chrono::steady_clock::now() - stopAt;
        EXPECT_LT(took, kStopBound) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
        EXPECT_FALSE(pool.getWorker(0)->isRunning());
        EXPECT_FALSE(pool.getWorker(1)->isRunning());

        const char* kind = import ? "Import" : "Export";
        for (size_t i = 0; i < c.deviceCount; ++i) {
            SCOPED_TRACE(ids[i]);
            const std::string earlier = earlierBackup(ids[i]);
            EXPECT_TRUE(partialFiles(ids[i]).empty());
            EXPECT_FALSE(TempDir::exists(backupPath(ids[i]) + ".incomplete"));
            if (!isInProgress(i)) {
                EXPECT_FALSE(TempDir::exists(logPath(ids[i], kind)));
                EXPECT_EQ(TempDir::read(backupPath(ids[i])), earlier);
                continue;
            }
            // What the device's log holds: the lines of what it did before the moment, then the
            // stop line; a device stopped in its logout had finished.
            std::string expected = ids[i] + "(127.0.0." + std::to_string(20 + i) + ") " + kind + " Result:\r\n";
            switch (c.silent) {
            case Silent::Connect:
                expected += kStopLine;
                break;
            case Silent::Item:
                expected += "  FILE_OUTLINE : Export Success\r\n" + kStopLine;
                break;
            case Silent::EndCheck:
                expected += "  FILE_OUTLINE : Export Success\r\n"
                            "  DeviceTime : Export Success\r\n"
                            "  NTP : Export Failed\r\n"
                            "  FILE_END_FLAG : Export Success\r\n" +
                            kStopLine;
                break;
            case Silent::Logout:
                expected += "  FILE_OUTLINE : Export Success\r\n"
                            "  DeviceTime : Export Success\r\n"
                            "  NTP : Export Success\r\n"
                            "  FILE_END_FLAG : Export Success\r\n";
                break;
            case Silent::RestartWait:
                expected += "  FILE_OUTLINE : Import Success\r\n"
                            "  DeviceSecurity : Import Success\r\n" +
                            kStopLine;
                break;
            }
            EXPECT_EQ(logOf(ids[i], kind), expected);
            if (c.silent == Silent::Logout) {
                EXPECT_EQ(recordsOf(TempDir::read(backupPath(ids[i]))).size(), 4u);
                continue;
            }
            EXPECT_EQ(TempDir::read(backupPath(ids[i])), earlier);
            EXPECT_EQ(devices[i].emulator->countOf(emu::kLogout), 0u) << "a stopped device was logged out";
        }
        // No session of the run stays open or registered: a cut wait leaves its stream out of step.
        const auto sessionsGone = [&] {
            if (DeviceSessionManager::instance().sessionCount() != sessionsBefore)
                return false;
            for (const Device& d : devices) {
                if (d.emulator->openConnections() != 0)
                    return false;
            }
            return true;
        };
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!sessionsGone() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(sessionsGone()) << DeviceSessionManager::instance().sessionCount() << " sessions, "
                                    << sessionsBefore << " before the run";

        // The next run, with devices that answer again.
        for (Device& d : devices) {
            d.emulator->clearFaults();
            d.info.setDevicePort(d.emulator->port());
        }
        setExportResult(7, 0);
        pool.reset();
        setUpRun(kNextRunTimeoutMs);
        ASSERT_TRUE(import ? pool.startImport() : pool.startExport());
        ASSERT_TRUE(waitDone(*pool.getWorker(0)) && waitDone(*pool.getWorker(1)));
        for (size_t i = 0; i < c.deviceCount; ++i) {
            SCOPED_TRACE(ids[i]);
            const std::string log = logOf(ids[i], kind);
            const std::string last = std::string("  FILE_END_FLAG : ") + kind + " Success\r\n";
            ASSERT_GE(log.size(), last.size()) << log;
            EXPECT_EQ(log.substr(log.size() - last.size()), last) << log;
            if (!import)
                EXPECT_EQ(recordsOf(TempDir::read(backupPath(ids[i]))).size(), 4u);
        }
        pool.reset();
    }
}

// Every worker of the pool is told to stop before any is waited for: while the first worker's
// pass waits on what a stop cannot cut (as a worker waits for its session's lock while the
// keep-alive waits for its reply), the second worker's pass has already given up its wait. So
// for the window's stop, the reset that follows a run and the pool's end.
std::shared_future<void> g_uncutRelease;
std::atomic<bool> g_uncutWaits{false};
std::atomic<bool> g_cutWaits{false};
std::atomic<bool> g_cutGaveUp{false};

// Item 3 of the first worker: waits for the test, whatever the stop does.
class UncutWaitHandler : public QuickConfigHandler {
public:
    int exportItem(ConfigItemRecord& record) override
    {
        g_uncutWaits = true;
        g_uncutRelease.wait_for(std::chrono::seconds(30));
        record.kind = ConfigItemRecord::kItem;
        record.itemId = 3;
        record.payload = "<Uncut />";
        return 0;
    }
    int importItem(const ConfigItemRecord&) override { return 0; }
};

// Item 3 of the second worker: waits as a device's reply is waited for, which the stop cuts.
class CutWaitHandler : public QuickConfigHandler {
public:
    int exportItem(ConfigItemRecord&) override
    {
        g_cutWaits = true;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            if (!sleepUnlessCancelled(5)) {
                g_cutGaveUp = true;
                break;
            }
        }
        return TransferResult::kReadTimeout;
    }
    int importItem(const ConfigItemRecord&) override { return 0; }
};

QuickConfigHandler* uncutFactory(int item)
{
    return item == 3 ? new UncutWaitHandler : standInFactory(item);
}

QuickConfigHandler* cutFactory(int item)
{
    return item == 3 ? new CutWaitHandler : standInFactory(item);
}

TEST_F(StoppedRun, EveryWorkerIsToldBeforeAnyIsWaitedFor)
{
    const struct {
        const char* what;
        std::function<void(std::unique_ptr<ConfigThreadPool>&)> stop;
    } cases[] = {
        {"the window's stop", [](std::unique_ptr<ConfigThreadPool>& pool) { pool->stopExport(); }},
        {"the reset", [](std::unique_ptr<ConfigThreadPool>& pool) { pool->reset(); }},
        {"the pool's end", [](std::unique_ptr<ConfigThreadPool>& pool) { pool.reset(); }},
    };
    addDevice("A1", "127.0.0.5");
    addDevice("B2", "127.0.0.6");
    addDevice("C3", "127.0.0.7"); // the second worker's
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::promise<void> release;
        g_uncutRelease = release.get_future().share();
        g_uncutWaits = false;
        g_cutWaits = false;
        g_cutGaveUp = false;
        auto pool = std::unique_ptr<ConfigThreadPool>(new ConfigThreadPool);
        preparePool(*pool, {3});
        pool->getWorker(0)->setHandlerFactory(&uncutFactory);
        pool->getWorker(1)->setHandlerFactory(&cutFactory);
        ASSERT_TRUE(pool->startExport());
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!(g_uncutWaits && g_cutWaits) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(g_uncutWaits && g_cutWaits);

        auto stopped = std::async(std::launch::async, [&] { c.stop(pool); });
        // The second worker gives up its wait while the first is still waited for.
        const auto told = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!g_cutGaveUp && std::chrono::steady_clock::now() < told)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_TRUE(g_cutGaveUp) << "the second worker was not told to stop while the first was waited for";
        release.set_value();
        ASSERT_EQ(stopped.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        if (pool) {
            EXPECT_FALSE(pool->getWorker(0)->isRunning());
            EXPECT_FALSE(pool->getWorker(1)->isRunning());
        }
        const std::string log = logOf("C3", "Export");
        EXPECT_EQ(log, "C3(127.0.0.7) Export Result:\r\n  FILE_OUTLINE : Export Success\r\n" + kStopLine);
    }
}

// No stop cuts a sync of the new backup in progress: the stop waits for it to end as a sync
// ends, and the new file whose sync the stop met is removed as unfinished, never named; the
// earlier backup stays and the log ends with the stop's line.
TEST_F(StoppedRun, AStopWaitsForTheSyncInProgressAndTheNewFileGoes)
{
    addDevice("A1", "127.0.0.5");
    TempDir::write(backupPath("A1"), earlierBackup("A1"));
    auto script = std::make_shared<FolderScript>();
    std::atomic<bool> syncing{false};
    std::atomic<bool> synced{false};
    script->whileFileSyncs = [&] {
        syncing = true;
        // The sync goes on until the stop is told, then ends as it would have.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!waitCancelled() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        synced = true;
    };
    ConfigThread worker;
    prepare(worker, {3});
    worker.setBackupFolderOpener(scriptedFolders(script));
    ASSERT_TRUE(worker.startExport());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!syncing && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(syncing);
    worker.stopExport();
    EXPECT_TRUE(synced);
    EXPECT_EQ(logOf("A1", "Export"), "A1(127.0.0.5) Export Result:\r\n"
                                     "  FILE_OUTLINE : Export Success\r\n"
                                     "  DeviceTime : Export Success\r\n"
                                     "  FILE_END_FLAG : Export Success\r\n" +
                                         kStopLine);
    EXPECT_EQ(script->calls(), (std::vector<std::string>{"create", "sync file"}));
    EXPECT_EQ(TempDir::read(backupPath("A1")), earlierBackup("A1"));
    EXPECT_TRUE(partialFiles("A1").empty());
}

} // namespace
