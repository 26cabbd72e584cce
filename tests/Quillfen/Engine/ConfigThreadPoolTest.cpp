// The worker pool: how it splits the devices, how it combines the workers' states, whole runs
// through both workers, the one read of the export folder's entries per run, a reset that waits
// for the pass in progress, and a reset, stops and state reads from three threads at once, as
// the dialog's close meets its refresh thread.

#include "Quillfen/Engine/ConfigThreadPool.h"
#include "Quillfen/Engine/EngineFixture.h"

#include <atomic>
#include <future>

namespace {

using namespace engine_test;

std::string kEndRecordBytes()
{
    return std::string("\x50\x33\x00\x01\x00\x00\x00\x00", 8);
}

std::vector<DeviceBaseInfo> numberedDevices(size_t n)
{
    std::vector<DeviceBaseInfo> devices(n);
    for (size_t i = 0; i < n; ++i)
        devices[i].setDeviceId("D" + std::to_string(i));
    return devices;
}

TEST(ConfigThreadPool, SplitsTheDevicesHalfPlusOneAndRefusesOversizedShares)
{
    const struct {
        size_t devices, first, second;
    } cases[] = {
        {0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 2, 1}, {5, 3, 2}, {1021, 511, 510}, {1022, 0, 510}, {1025, 0, 0},
    };
    ConfigThreadPool pool;
    for (const auto& c : cases) {
        pool.setDevices(numberedDevices(c.devices));
        EXPECT_EQ(pool.getWorker(0)->getDevices().size(), c.first) << c.devices;
        EXPECT_EQ(pool.getWorker(1)->getDevices().size(), c.second) << c.devices;
    }
    pool.setDevices(numberedDevices(5));
    EXPECT_EQ(pool.getWorker(0)->getDevices()[2].getDeviceId(), "D2");
    EXPECT_EQ(pool.getWorker(1)->getDevices()[0].getDeviceId(), "D3");
}

TEST(ConfigThreadPool, CombinesTheWorkersStates)
{
    const struct {
        int a, b, combined;
    } cases[] = {
        {2, 4, 2}, {4, 5, 3}, {3, 5, 1}, {0, 0, 2}, {1, 2, 1}, {5, 5, 3}, {0, 4, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConfigThreadPool::combineStates({c.a, c.b}), c.combined) << c.a << " " << c.b;
    ConfigThreadPool pool;
    int state = 0;
    std::map<std::string, int> progress;
    pool.getState(state, progress);
    EXPECT_EQ(state, ConfigThreadPool::kFinished);
    EXPECT_TRUE(progress.empty());
}

TEST(ConfigThreadPool, ResetClearsDevicesProgressAndForceButKeepsItems)
{
    ConfigThreadPool pool;
    pool.setDevices(numberedDevices(3));
    pool.setItems({3, 7});
    pool.setForceImport(1);
    pool.getWorker(0)->setProgress("D0", 2);
    pool.reset();
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(pool.getWorker(i)->getDevices().empty());
        EXPECT_EQ(pool.getWorker(i)->getForceImport(), 0);
        EXPECT_EQ(pool.getWorker(i)->getItems(), (std::vector<uint16_t>{0, 3, 7, 1}));
    }
    int state = -1;
    std::map<std::string, int> progress;
    pool.getState(state, progress);
    EXPECT_EQ(state, ConfigThreadPool::kFinished);
    EXPECT_TRUE(progress.empty());
}

class PoolRun : public EngineFixture {
protected:
    // Polls the state as the refresh thread does until the run is over; the last state. A state
    // other than running is only ever seen once no worker thread runs.
    int followRun(ConfigThreadPool& pool, std::map<std::string, int>& progress)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int state = ConfigThreadPool::kRunning;
        while (std::chrono::steady_clock::now() < end) {
            progress.clear();
            pool.getState(state, progress);
            if (state != ConfigThreadPool::kRunning) {
                EXPECT_FALSE(pool.getWorker(0)->isRunning());
                EXPECT_FALSE(pool.getWorker(1)->isRunning());
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return state;
    }
};

TEST_F(PoolRun, ThreeDevicesThroughBothWorkers)
{
    addDevice("A1", "127.0.0.5");
    addDevice("B2", "127.0.0.6", 5, "EMU-NVR-1");
    addDevice("C3", "127.0.0.7");
    ConfigThreadPool pool;
    preparePool(pool, {3});
    EXPECT_EQ(pool.getWorker(0)->getDevices().size(), 2u);
    EXPECT_EQ(pool.getWorker(1)->getDevices().size(), 1u);
    ASSERT_TRUE(pool.startExport());
    std::map<std::string, int> progress;
    EXPECT_EQ(followRun(pool, progress), ConfigThreadPool::kFinished);
    EXPECT_EQ(progress, (std::map<std::string, int>{{"A1", 1}, {"B2", 1}, {"C3", 1}}));
    for (const char* id : {"A1", "B2", "C3"})
        EXPECT_EQ(recordsOf(TempDir::read(backupPath(id))).size(), 3u) << id;

    // Import of A1's backup into all three: the recorder refuses the camera's model.
    pool.reset();
    pool.setDevices(deviceInfos());
    pool.setImportFile(backupPath("A1"));
    ASSERT_TRUE(pool.startImport());
    EXPECT_EQ(followRun(pool, progress), ConfigThreadPool::kFinished);
    EXPECT_EQ(progress, (std::map<std::string, int>{{"A1", 1}, {"B2", 0}, {"C3", 1}}));
    EXPECT_EQ(logOf("B2", "Import"), "B2(127.0.0.6) Import Result:\r\n  FILE_OUTLINE : Device Not Support!\r\n");
}

// The partial files of ended runs are found by one read of the export folder's entries per run,
// whatever the number of devices and workers (a folder of many entries costs one read, not one
// per device), and every device of both workers then removes those of its usual name, here on a
// folder that locks per process and only on a handle open for writing (NFS). Another usual
// name's stay; the next run reads the folder once more.
TEST_F(PoolRun, TheExportFolderIsReadOncePerRun)
{
    const std::vector<std::string> ids = {"A1", "B2", "C3", "D4"};
    for (size_t i = 0; i < ids.size(); ++i)
        addDevice(ids[i], "127.0.0." + std::to_string(5 + i));
    auto script = std::make_shared<FolderScript>();
    script->lockPerProcess = true;
    const std::string notOfTheRun = ".Config ID E5.abcdefghijkl.part";
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        for (const std::string& id : ids) {
            for (const char* suffix : {"abcdefghijkl", "0123456789az"})
                TempDir::write(exportDir + "/.Config ID " + id + "." + suffix + ".part", "an ended run's");
        }
        TempDir::write(exportDir + "/" + notOfTheRun, "an ended run's");
        ConfigThreadPool pool;
        preparePool(pool, {3});
        for (size_t i = 0; i < 2; ++i)
            pool.getWorker(i)->setBackupFolderOpener(scriptedFolders(script));
        ASSERT_FALSE(pool.getWorker(1)->getDevices().empty());
        ASSERT_TRUE(pool.startExport());
        std::map<std::string, int> progress;
        EXPECT_EQ(followRun(pool, progress), ConfigThreadPool::kFinished);
        EXPECT_EQ(script->entryReads.load(), run);
        std::set<std::string> expected{notOfTheRun};
        for (const std::string& id : ids) {
            EXPECT_EQ(progress[id], 1) << id;
            expected.insert("Config ID " + id);
        }
        EXPECT_EQ(entriesOf(exportDir), expected);
    }
}

// Identifiers that differ only in characters a file name cannot hold: each device gets a backup
// of its own (within a worker and across the two: the first to finish takes the first name free)
// and logs of its own, named in the run's order, the same for an export and an import; a log
// whose name got a number says so.
TEST_F(PoolRun, DevicesWhoseNamesCollideGetFilesOfTheirOwn)
{
    addDevice("CAM/1", "127.0.0.5");
    addDevice("CAM:1", "127.0.0.6");
    addDevice("CAM?1", "127.0.0.7");
    ConfigThreadPool pool;
    preparePool(pool, {3});
    ASSERT_EQ(pool.getWorker(1)->getDevices().size(), 1u);
    ASSERT_TRUE(pool.startExport());
    std::map<std::string, int> progress;
    EXPECT_EQ(followRun(pool, progress), ConfigThreadPool::kFinished);
    const struct {
        const char* id;
        const char* address;
        std::string logName;
    } expected[] = {
        {"CAM/1", "127.0.0.5", "CAM_1"},
        {"CAM:1", "127.0.0.6", "CAM_1 (2)"},
        {"CAM?1", "127.0.0.7", "CAM_1 (3)"},
    };
    std::set<std::string> owners;
    for (const char* name : {"CAM_1", "CAM_1 (2)", "CAM_1 (3)"}) {
        EXPECT_EQ(recordsOf(TempDir::read(backupPath(name))).size(), 3u) << name;
        owners.insert(outlineIdOf(backupPath(name)));
    }
    EXPECT_EQ(owners, (std::set<std::string>{"CAM/1", "CAM:1", "CAM?1"}));
    const auto header = [](const char* id, const char* address, const std::string& logName, const char* kind) {
        const std::string taken = "  Name Taken By Another Device Of This Run, Logs Named: Config ID ";
        const std::string renamed = logName == "CAM_1" ? "" : taken + logName + "\r\n";
        return std::string(id) + "(" + address + ") " + kind + " Result:\r\n" + renamed;
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.id);
        EXPECT_EQ(logOf(e.logName, "Export")
                      .find(header(e.id, e.address, e.logName, "Export") + "  FILE_OUTLINE : Export Success\r\n"
                                                                           "  DeviceTime : Export Success\r\n"
                                                                           "  FILE_END_FLAG : Export Success\r\n"),
                  0u);
    }

    // An import run names the logs the same way.
    pool.reset();
    pool.setDevices(deviceInfos());
    pool.setImportFile(backupPath("CAM_1"));
    ASSERT_TRUE(pool.startImport());
    EXPECT_EQ(followRun(pool, progress), ConfigThreadPool::kFinished);
    for (const auto& e : expected) {
        SCOPED_TRACE(e.id);
        EXPECT_EQ(logOf(e.logName, "Import").find(header(e.id, e.address, e.logName, "Import") + "  FILE_OUTLINE"), 0u);
    }
}

// A worker that met an import error goes on with its other devices; the pool does not report
// the run as over (which would make the application reset it) while that worker still runs.
TEST_F(PoolRun, ImportErrorOfOneWorkerDoesNotEndTheRunWhileItWorks)
{
    const std::string file = tmp.file("no-end");
    TempDir::write(file, recordBytes('1', 0, outlinePayload("A1", "EMU-IPC-1")));
    addDevice("A1", "127.0.0.5");
    Device& slow = addDevice("B2", "127.0.0.6");
    slow.emulator->setReplyDelay(300);
    addDevice("C3", "127.0.0.7");
    ConfigThreadPool pool;
    preparePool(pool, {3});
    pool.setImportFile(file);
    ASSERT_TRUE(pool.startImport());
    std::map<std::string, int> progress;
    followRun(pool, progress);
    for (const char* id : {"A1", "B2", "C3"})
        EXPECT_NE(logOf(id, "Import").find("Read Import File Failed!"), std::string::npos) << id;
}

// A run's folders, devices and items are fixed when it starts: while it goes (one worker still
// in its first device, the other at work or done with its share), every setter and every start,
// of the pool and of its workers, is refused and changes nothing of it; its files land where it
// began. Once it is over, the setters are taken again.
TEST_F(PoolRun, SettersAndStartsDuringARunChangeNothingOfIt)
{
    addDevice("A1", "127.0.0.5");
    addDevice("B2", "127.0.0.6");
    addDevice("C3", "127.0.0.7");
    const std::string otherExport = tmp.file("other-export");
    const std::string otherBase = tmp.file("other-app");
    const std::string importFile = tmp.file("backup");
    ASSERT_EQ(::mkdir(otherExport.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(otherBase.c_str(), 0755), 0);
    TempDir::write(importFile, recordBytes('1', 0, outlinePayload("A1", "EMU-IPC-1")) + kEndRecordBytes());
    // The first device to reach its second item waits there until the test lets it go.
    std::promise<void> letGo;
    const std::shared_future<void> gate = letGo.get_future().share();
    std::atomic<int> held{0};
    beforeExportOf([gate, &held](int item) {
        if (item == 7 && held++ == 0)
            gate.wait_for(std::chrono::seconds(30));
    });
    ConfigThreadPool pool;
    preparePool(pool, {3, 7});
    ASSERT_TRUE(pool.startExport());
    // One worker holds; the other finishes its share.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (pool.getWorker(0)->isRunning() && pool.getWorker(1)->isRunning() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_NE(pool.getWorker(0)->isRunning(), pool.getWorker(1)->isRunning());

    EXPECT_FALSE(pool.setExportDirectory(otherExport));
    EXPECT_FALSE(pool.setBaseDirectory(otherBase));
    EXPECT_FALSE(pool.setImportFile(importFile));
    EXPECT_FALSE(pool.setDevices({devices[0].info}));
    EXPECT_FALSE(pool.setItems({3}));
    EXPECT_FALSE(pool.setForceImport(1));
    EXPECT_FALSE(pool.startExport());
    EXPECT_FALSE(pool.startImport());
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("worker " + std::to_string(i));
        ConfigThread& worker = *pool.getWorker(i);
        EXPECT_EQ(worker.getDevices().size(), i == 0 ? 2u : 1u);
        if (!worker.isRunning())
            continue;
        EXPECT_FALSE(worker.setExportDirectory(otherExport));
        EXPECT_FALSE(worker.setBaseDirectory(otherBase));
        EXPECT_FALSE(worker.setImportFile(importFile));
        EXPECT_FALSE(worker.setDevices({devices[0].info}));
        EXPECT_FALSE(worker.setItems({3}));
        EXPECT_FALSE(worker.setForceImport(1));
        EXPECT_FALSE(worker.setPacing(quickPacing()));
        EXPECT_FALSE(worker.reset());
        EXPECT_FALSE(worker.startExport());
        EXPECT_FALSE(worker.startImport());
    }
    letGo.set_value();
    std::map<std::string, int> progress;
    EXPECT_EQ(followRun(pool, progress), ConfigThreadPool::kFinished);
    beforeExportOf(nullptr);

    EXPECT_EQ(progress, (std::map<std::string, int>{{"A1", 2}, {"B2", 2}, {"C3", 2}}));
    for (const char* id : {"A1", "B2", "C3"}) {
        EXPECT_EQ(recordsOf(TempDir::read(backupPath(id))).size(), 4u) << id;
        EXPECT_EQ(logOf(id, "Export").find(std::string(id) + "("), 0u) << id;
    }
    EXPECT_TRUE(entriesOf(otherExport).empty());
    EXPECT_TRUE(entriesOf(otherBase).empty());
    EXPECT_TRUE(imported().empty());
    EXPECT_TRUE(pool.setExportDirectory(otherExport));
    EXPECT_TRUE(pool.getWorker(0)->setBaseDirectory(otherBase));
}

TEST_F(PoolRun, ResetDuringARunWaitsForThePassInProgress)
{
    Device& slow = addDevice("A1", "127.0.0.5");
    slow.emulator->setReplyDelay(200);
    addDevice("B2", "127.0.0.6");
    ConfigThreadPool pool;
    preparePool(pool, {3, 7});
    ASSERT_TRUE(pool.startExport());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    pool.reset();
    EXPECT_FALSE(pool.getWorker(0)->isRunning());
    EXPECT_FALSE(pool.getWorker(1)->isRunning());
    int state = -1;
    std::map<std::string, int> progress;
    pool.getState(state, progress);
    EXPECT_EQ(state, ConfigThreadPool::kFinished);
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(partialFiles().empty());
}

// The refresh thread empties the pool while the dialog's close stops it and the state is read:
// each read sees the pool either before the reset or after it, never one worker emptied and
// the other still holding its run; afterwards nothing runs and no unfinished backup stays.
TEST_F(PoolRun, ResetStopsAndStateReadsOnOtherThreadsSeeTheWholePool)
{
    addDevice("A1", "127.0.0.5");
    addDevice("B2", "127.0.0.6");
    // The second worker's only device answers slowly: its pass outlasts the first worker's.
    Device& slow = addDevice("C3", "127.0.0.7");
    slow.emulator->setReplyDelay(300);
    ConfigThreadPool pool;
    preparePool(pool, {3, 7});
    ASSERT_TRUE(pool.startExport());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::map<std::string, int> progress;
    int state = 0;
    while (std::chrono::steady_clock::now() < deadline && !(progress.count("A1") && progress.count("C3"))) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        progress.clear();
        pool.getState(state, progress);
    }
    ASSERT_TRUE(progress.count("A1") && progress.count("C3"));
    ASSERT_EQ(state, ConfigThreadPool::kRunning);

    std::atomic<int> done{0};
    std::thread refresh([&] {
        pool.reset();
        ++done;
    });
    std::thread close([&] {
        pool.stopImport();
        pool.stopExport();
        ++done;
    });
    std::vector<std::string> partial;
    while (done < 2) {
        progress.clear();
        pool.getState(state, progress);
        if (!progress.empty() && (!progress.count("A1") || !progress.count("C3"))) {
            std::string seen;
            for (const auto& entry : progress)
                seen += entry.first + " ";
            partial.push_back(seen);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    refresh.join();
    close.join();
    EXPECT_TRUE(partial.empty()) << partial.size() << " reads saw part of the pool, first: " << (partial.empty() ? "" : partial.front());

    EXPECT_FALSE(pool.getWorker(0)->isRunning());
    EXPECT_FALSE(pool.getWorker(1)->isRunning());
    progress.clear();
    pool.getState(state, progress);
    EXPECT_EQ(state, ConfigThreadPool::kFinished);
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(partialFiles().empty());
}

// Devices of one usual name spread over both workers: whichever finishes first takes the first
// name free, and from then on each keeps its own file from run to run, whichever devices share a
// run and in whatever order; no file that names another device is replaced.
TEST_F(PoolRun, DevicesOfOneUsualNameKeepTheirFilesOverBothWorkers)
{
    addDevice("CAM/1", "127.0.0.5");
    addDevice("CAM:1", "127.0.0.6");
    addDevice("CAM_1", "127.0.0.7");
    const auto exportOf = [this](const std::vector<std::string>& ids) {
        std::deque<Device> all;
        all.swap(devices);
        for (const std::string& id : ids) {
            for (Device& d : all) {
                if (d.emulator && d.info.getDeviceId() == id) {
                    Device kept;
                    kept.emulator = std::move(d.emulator);
                    kept.info = d.info;
                    devices.push_back(std::move(kept));
                }
            }
        }
        ConfigThreadPool pool;
        preparePool(pool, {3});
        EXPECT_TRUE(pool.startExport());
        std::map<std::string, int> progress;
        EXPECT_EQ(followRun(pool, progress), ConfigThreadPool::kFinished);
        for (const std::string& id : ids)
            EXPECT_EQ(progress[id], 1) << id;
        // The devices of this run go back among the others.
        for (Device& d : devices)
            all.push_back(std::move(d));
        devices.clear();
        for (Device& d : all) {
            if (d.emulator)
                devices.push_back(std::move(d));
        }
    };
    const auto owners = [this] {
        std::map<std::string, std::string> files;
        for (const std::string& entry : entriesOf(exportDir))
            files[entry] = outlineIdOf(exportDir + "/" + entry);
        return files;
    };
    exportOf({"CAM/1", "CAM:1", "CAM_1"});
    const std::map<std::string, std::string> first = owners();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first.count("Config ID CAM_1") + first.count("Config ID CAM_1 (2)") + first.count("Config ID CAM_1 (3)"),
              3u);
    std::set<std::string> ids;
    for (const auto& f : first)
        ids.insert(f.second);
    EXPECT_EQ(ids, (std::set<std::string>{"CAM/1", "CAM:1", "CAM_1"}));
    std::string ofCam1;
    for (const auto& f : first) {
        if (f.second == "CAM_1")
            ofCam1 = f.first;
    }
    const auto inodeOf = [this](const std::string& name) {
        struct stat st;
        return ::stat((exportDir + "/" + name).c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const ino_t before = inodeOf(ofCam1);

    // CAM_1 alone writes its own file again; the others stay as they were.
    std::map<std::string, std::string> bytes;
    for (const auto& f : first)
        bytes[f.first] = TempDir::read(exportDir + "/" + f.first);
    exportOf({"CAM_1"});
    EXPECT_EQ(owners(), first);
    for (const auto& f : first) {
        if (f.first != ofCam1)
            EXPECT_EQ(TempDir::read(exportDir + "/" + f.first), bytes[f.first]) << f.first;
    }
    EXPECT_NE(inodeOf(ofCam1), before);
    EXPECT_EQ(recordsOf(TempDir::read(exportDir + "/" + ofCam1)).size(), 3u);
    EXPECT_EQ(logOf("CAM_1", "Export").find("CAM_1(127.0.0.7) Export Result:\r\n"), 0u);

    // Another order changes no owner.
    exportOf({"CAM:1", "CAM_1", "CAM/1"});
    EXPECT_EQ(owners(), first);
}

// A device lost mid-export never puts its incomplete file over another device's backup that
// bears the incomplete name.
TEST_F(PoolRun, IncompleteBackupNeverReplacesAnotherDevicesBackup)
{
    const std::string other = recordBytes('1', 0, outlinePayload("CAM-LOST.incomplete", "EMU-IPC-1")) + kEndRecordBytes();
    TempDir::write(backupPath("CAM-LOST.incomplete"), other);
    Device& lost = addDevice("CAM-LOST", "127.0.0.5");
    beforeExportOf([&lost](int item) {
        if (item == 7)
            lost.emulator->goDown();
    });
    ConfigThreadPool pool;
    preparePool(pool, {3, 7});
    ASSERT_TRUE(pool.startExport());
    std::map<std::string, int> progress;
    EXPECT_EQ(followRun(pool, progress), ConfigThreadPool::kFinished);
    beforeExportOf(nullptr);
    EXPECT_EQ(TempDir::read(backupPath("CAM-LOST.incomplete")), other);
    EXPECT_EQ(outlineIdOf(backupPath("CAM-LOST (2).incomplete")), "CAM-LOST");
    EXPECT_NE(logOf("CAM-LOST", "Export")
                  .find("  Name Held By The Backup Of Another Device (CAM-LOST.incomplete): Config ID "
                        "CAM-LOST.incomplete, Saved As: Config ID CAM-LOST (2).incomplete\r\n"
                        "  Backup Incomplete (Connection Lost), Saved As: Config ID CAM-LOST (2).incomplete\r\n"),
              std::string::npos);
}

} // namespace
