// Whole export runs of one worker against emulated devices on loopback: the backup file's bytes
// and the log's lines, the failures that finish a device, and the earlier backup that a failed
// or stopped export leaves whole.

#include "NewSDK/SDK_DeviceSessionCreator.h"
#include "Quillfen/Engine/EngineFixture.h"
#include "Technic/SystemRunningFlag.h"

#include <algorithm>
#include <atomic>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace engine_test;

const std::string kEndRecord("\x50\x33\x00\x01\x00\x00\x00\x00", 8);

class ExportRun : public EngineFixture {
protected:
    // Runs the export of the devices added with the items; the worker's final state.
    int runExport(const std::vector<uint16_t>& items, std::map<std::string, int>* progress = nullptr,
                  const std::function<void(ConfigThread&)>& adjust = nullptr)
    {
        ConfigThread worker;
        prepare(worker, items);
        if (adjust)
            adjust(worker);
        return runWorker(worker, false, progress);
    }

    bool hasPartialFile(const std::string& id) const { return !partialFiles(id).empty(); }
    std::string incompletePath(const std::string& id) const { return backupPath(id) + ".incomplete"; }
};

TEST_F(ExportRun, CameraAndRecorderBackupsHoldOutlineItemsAndEnd)
{
    addDevice("A1", "127.0.0.5", 1, "EMU-IPC-1");
    addDevice("R1", "127.0.0.6", 5, "EMU-NVR-1");
    std::map<std::string, int> progress;
    EXPECT_EQ(runExport({3, 7}, &progress), ConfigThread::kExportFinished);

    for (const char* id : {"A1", "R1"}) {
        const std::string model = std::string(id) == "A1" ? "EMU-IPC-1" : "EMU-NVR-1";
        const std::string name = std::string("name-") + id;
        EXPECT_EQ(TempDir::read(backupPath(id)),
                  recordBytes('1', 0, outlinePayload(id, model)) +
                      recordBytes('2', 3, StandInHandler::payloadOf(3, name)) +
                      recordBytes('2', 7, StandInHandler::payloadOf(7, name)) + kEndRecord)
            << id;
        struct stat st;
        ASSERT_EQ(::stat(backupPath(id).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << "backups hold passwords";
        EXPECT_FALSE(hasPartialFile(id));
        EXPECT_EQ(progress[id], 2) << id;
    }
    EXPECT_EQ(logOf("A1", "Export"), "A1(127.0.0.5) Export Result:\r\n"
                                     "  FILE_OUTLINE : Export Success\r\n"
                                     "  DeviceTime : Export Success\r\n"
                                     "  NTP : Export Success\r\n"
                                     "  FILE_END_FLAG : Export Success\r\n");
    EXPECT_EQ(logOf("R1", "Export"), "R1(127.0.0.6) Export Result:\r\n"
                                     "  FILE_OUTLINE : Export Success\r\n"
                                     "  DeviceTime : Export Success\r\n"
                                     "  NTP : Export Success\r\n"
                                     "  FILE_END_FLAG : Export Success\r\n");
    // Each device was logged in once and logged out at its end.
    for (const Device& d : devices) {
        EXPECT_EQ(d.emulator->countOf(emu::kLogin), 1u);
        EXPECT_TRUE(d.emulator->waitForCount(emu::kLogout, 1, 2000));
    }
}

TEST_F(ExportRun, RunningAgainEmptiesTheLogAndReplacesTheBackup)
{
    Device& d = addDevice("A1", "127.0.0.5");
    runExport({3});
    d.emulator->setRecord("DeviceName", "<DeviceName Name=\"renamed\" />");
    runExport({3});
    EXPECT_EQ(logOf("A1", "Export"), "A1(127.0.0.5) Export Result:\r\n"
                                     "  FILE_OUTLINE : Export Success\r\n"
                                     "  DeviceTime : Export Success\r\n"
                                     "  FILE_END_FLAG : Export Success\r\n");
    const std::vector<ConfigItemRecord> records = recordsOf(TempDir::read(backupPath("A1")));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].payload, StandInHandler::payloadOf(3, "renamed"));
}

// A device whose export ends without a new backup keeps the one it had: the new file is made
// beside it and takes its name only once it is complete.
TEST_F(ExportRun, FailedExportsLeaveTheEarlierBackupWhole)
{
    const std::string earlier = earlierBackup("A1");
    struct Case {
        const char* what;
        std::function<void(Device&)> arrange;
        std::string log;
        int progress;
    } cases[] = {
        {"login refused", [](Device& d) { d.emulator->setLoginAccepted(false); },
         "A1(127.0.0.5) Export Result:\r\n  Create Session Failed!\r\n", 0},
        {"every item unsupported",
         [this](Device&) {
             setExportResult(3, -506, "A1");
             setExportResult(7, -506, "A1");
         },
         "A1(127.0.0.5) Export Result:\r\n"
         "  FILE_OUTLINE : Export Success\r\n"
         "  DeviceTime : Device Not Support!\r\n"
         "  NTP : Device Not Support!\r\n"
         "  FILE_END_FLAG : Export Success\r\n",
         0},
        {"outline read fails",
         [](Device& d) { d.emulator->injectFault(emu::Fault{emu::FaultKind::CloseConnection, 30521}); },
         "A1(127.0.0.5) Export Result:\r\n  FILE_OUTLINE : Export Failed\r\n", 0},
        {"device closes mid-run",
         [](Device& d) { d.emulator->injectFault(emu::Fault{emu::FaultKind::CloseConnection, 30502}); },
         "A1(127.0.0.5) Export Result:\r\n"
         "  FILE_OUTLINE : Export Success\r\n"
         "  DeviceTime : Export Failed\r\n"
         "  NTP : Export Failed\r\n"
         "  FILE_END_FLAG : Export Success\r\n",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devices.clear();
        setExportResult(3, 0, "A1");
        setExportResult(7, 0, "A1");
        Device& d = addDevice("A1", "127.0.0.5");
        Device& next = addDevice("B2", "127.0.0.7");
        (void)next;
        TempDir::write(backupPath("A1"), earlier);
        c.arrange(d);
        std::map<std::string, int> progress;
        EXPECT_EQ(runExport({3, 7}, &progress), ConfigThread::kExportFinished);
        EXPECT_EQ(logOf("A1", "Export"), c.log);
        EXPECT_EQ(TempDir::read(backupPath("A1")), earlier);
        EXPECT_FALSE(hasPartialFile("A1"));
        EXPECT_EQ(progress["A1"], c.progress);
        // The worker went on with its next device.
        EXPECT_EQ(recordsOf(TempDir::read(backupPath("B2"))).size(), 4u);
    }
}

// An item that got no answer fails alone while the device still answers its session; when
// the device is gone (it went away, its connection closed, or it answers nothing more in the
// rest of its run) the new file is incomplete: the earlier backup keeps its name and the new
// file is kept beside it under a name that says so. Items the device does not support or
// refuses do not count against the new file; nor does one slow reply.
TEST_F(ExportRun, DeviceLostMidExportKeepsTheEarlierBackupBesideTheIncompleteOne)
{
    const std::string earlier = earlierBackup("A1");
    const std::string header = "A1(127.0.0.5) Export Result:\r\n"
                               "  FILE_OUTLINE : Export Success\r\n"
                               "  DeviceTime : Export Success\r\n";
    const std::string keptLines = "  FILE_END_FLAG : Export Success\r\n"
                                  "  Backup Incomplete (Connection Lost), Saved As: Config ID A1.incomplete\r\n"
                                  "  Earlier Backup Kept: Config ID A1\r\n";
    enum Before { kNothing, kGoDown, kCloseConnection, kSilent, kSlowReply };
    struct Case {
        const char* what;
        int result;      // what the stand-in of item 7 answers
        Before before;   // what the device does as item 7 begins
        bool incomplete; // the new file is kept as incomplete
    } cases[] = {
        {"device goes away", 0, kGoDown, true},
        {"connection closes", 0, kCloseConnection, true},
        {"device answers nothing more", 0, kSilent, true},
        {"one reply later than the time-out", 0, kSlowReply, false},
        // Codes of a lost connection from an item, while the device still answers its session.
        {"read failed", -212, kNothing, false},
        {"read time-out", -213, kNothing, false},
        {"send failed", -210, kNothing, false},
        {"send time-out", -211, kNothing, false},
        {"connect failed", -204, kNothing, false},
        {"session without connection", -4, kNothing, false},
        {"not supported", -506, kNothing, false},
        {"refused by the device", -30, kNothing, false},
    };
    // The session's reply time-out: long enough for a login and a reply on a busy machine. The
    // slow reply comes half of it late, and the next request, which the device reads only once
    // it has sent that reply, is answered half of it after it was sent.
    constexpr int kReplyTimeoutMs = 1000;
    const auto quickReplies = [](ConfigThread& worker) {
        ConfigThread::Pacing pacing = quickPacing();
        pacing.loginTimeoutMs = kReplyTimeoutMs;
        worker.setPacing(pacing);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devices.clear();
        ::unlink(incompletePath("A1").c_str());
        Device& d = addDevice("A1", "127.0.0.5");
        TempDir::write(backupPath("A1"), earlier);
        setExportResult(7, c.result);
        beforeExportOf([&d, &c](int item) {
            if (item != 7)
                return;
            switch (c.before) {
            case kGoDown:
                d.emulator->goDown();
                break;
            case kCloseConnection:
                d.emulator->injectFault(emu::Fault{emu::FaultKind::CloseConnection, 0});
                break;
            case kSilent: {
                emu::Fault silent{emu::FaultKind::NoReply, 0};
                silent.times = 1000;
                d.emulator->injectFault(silent);
                break;
            }
            case kSlowReply: {
                emu::Fault slow{emu::FaultKind::Delay, 30541};
                slow.delayMs = kReplyTimeoutMs * 3 / 2;
                d.emulator->injectFault(slow);
                break;
            }
            case kNothing:
                break;
            }
        });
        std::map<std::string, int> progress;
        EXPECT_EQ(runExport({3, 7}, &progress, quickReplies), ConfigThread::kExportFinished);
        EXPECT_EQ(progress["A1"], 1);
        const std::string itemLine = c.result == -506 ? "  NTP : Device Not Support!\r\n" : "  NTP : Export Failed\r\n";
        const std::vector<ConfigItemRecord> written =
            recordsOf(TempDir::read(c.incomplete ? incompletePath("A1") : backupPath("A1")));
        ASSERT_EQ(written.size(), 3u);
        EXPECT_EQ(written[1].itemId, 3);
        EXPECT_EQ(written[2].kind, ConfigItemRecord::kEnd);
        EXPECT_FALSE(hasPartialFile("A1"));
        if (c.incomplete) {
            EXPECT_EQ(TempDir::read(backupPath("A1")), earlier);
            EXPECT_EQ(logOf("A1", "Export"), header + itemLine + keptLines);
        } else {
            EXPECT_FALSE(TempDir::exists(incompletePath("A1")));
            EXPECT_EQ(logOf("A1", "Export"), header + itemLine + "  FILE_END_FLAG : Export Success\r\n");
        }
    }
    // Without an earlier backup the incomplete file still says what it is, and the log names
    // no earlier file.
    devices.clear();
    ::unlink(backupPath("A1").c_str());
    Device& lost = addDevice("A1", "127.0.0.5");
    setExportResult(7, 0);
    beforeExportOf([&lost](int item) {
        if (item == 7)
            lost.emulator->goDown();
    });
    runExport({3, 7});
    beforeExportOf(nullptr);
    EXPECT_FALSE(TempDir::exists(backupPath("A1")));
    EXPECT_EQ(recordsOf(TempDir::read(incompletePath("A1"))).size(), 3u);
    EXPECT_EQ(logOf("A1", "Export"), header +
                                         "  NTP : Export Failed\r\n"
                                         "  FILE_END_FLAG : Export Success\r\n"
                                         "  Backup Incomplete (Connection Lost), Saved As: Config ID A1.incomplete\r\n");
    // A later complete export takes the name again.
    devices.clear();
    addDevice("A1", "127.0.0.5");
    runExport({3, 7});
    EXPECT_EQ(recordsOf(TempDir::read(backupPath("A1"))).size(), 4u);
}

// An item whose text does not fit one record fails alone; the file holds every other item and
// the end record and takes its name.
TEST_F(ExportRun, ItemTooLargeForARecordFailsAlone)
{
    addDevice("A1", "127.0.0.5");
    TempDir::write(backupPath("A1"), earlierBackup("A1"));
    // Base64 makes 3 bytes 4 characters: 800,000 bytes need more than the record holds.
    setExportPayload(3, "<List>" + std::string(800000, 'x') + "</List>");
    std::map<std::string, int> progress;
    EXPECT_EQ(runExport({3, 7}, &progress), ConfigThread::kExportFinished);
    EXPECT_EQ(logOf("A1", "Export"), "A1(127.0.0.5) Export Result:\r\n"
                                     "  FILE_OUTLINE : Export Success\r\n"
                                     "  DeviceTime : Export Failed\r\n"
                                     "  NTP : Export Success\r\n"
                                     "  FILE_END_FLAG : Export Success\r\n");
    const std::vector<ConfigItemRecord> records = recordsOf(TempDir::read(backupPath("A1")));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].kind, ConfigItemRecord::kOutline);
    EXPECT_EQ(records[1].itemId, 7);
    EXPECT_EQ(records[2].kind, ConfigItemRecord::kEnd);
    EXPECT_EQ(progress["A1"], 1);
}

TEST_F(ExportRun, ItemsWithoutNameAndDevicesWithoutControllers)
{
    addDevice("A1", "127.0.0.5");
    addDevice("X9", "127.0.0.8", 9);
    std::map<std::string, int> progress;
    runExport({40, 3}, &progress);
    EXPECT_EQ(logOf("A1", "Export"), "A1(127.0.0.5) Export Result:\r\n"
                                     "  FILE_OUTLINE : Export Success\r\n"
                                     "  Config ID  : Config Item Not Exist!\r\n"
                                     "  DeviceTime : Export Success\r\n"
                                     "  FILE_END_FLAG : Export Success\r\n");
    EXPECT_EQ(progress["A1"], 1);
    // A device type without controllers fails its login.
    EXPECT_EQ(logOf("X9", "Export"), "X9(127.0.0.8) Export Result:\r\n  Create Session Failed!\r\n");
    EXPECT_FALSE(TempDir::exists(backupPath("X9")));
}

TEST_F(ExportRun, IdentifiersFromDevicesStayOneNamePart)
{
    addDevice("../A:1", "127.0.0.5");
    runExport({3});
    EXPECT_EQ(recordsOf(TempDir::read(exportDir + "/Config ID .._A_1")).size(), 3u);
    EXPECT_EQ(logOf(".._A_1", "Export").substr(0, 30), "../A:1(127.0.0.5) Export Resul");
}

TEST_F(ExportRun, MissingLogFolderIsMadeAndAnUnusableOneSkipsTheDevice)
{
    addDevice("A1", "127.0.0.5");
    runExport({3});
    EXPECT_TRUE(TempDir::exists(baseDir + "/log"));

    // A file where the log folder should be: the device is skipped without a log or backup.
    TempDir::write(tmp.file("other"), "");
    ConfigThread worker;
    prepare(worker, {3});
    worker.setBaseDirectory(tmp.file("other"));
    ASSERT_EQ(::unlink(backupPath("A1").c_str()), 0);
    ASSERT_TRUE(worker.startExport());
    ASSERT_TRUE(waitDone(worker));
    EXPECT_FALSE(TempDir::exists(backupPath("A1")));
    std::map<std::string, int> progress;
    int state = 0;
    worker.getProgress(progress, state);
    EXPECT_EQ(state, ConfigThread::kExportFinished);
    EXPECT_EQ(progress.count("A1"), 1u);
}

TEST_F(ExportRun, StoppingKeepsTheLinesSoFarAndTheEarlierBackup)
{
    Device& d = addDevice("A1", "127.0.0.5");
    TempDir::write(backupPath("A1"), earlierBackup("A1"));
    // The device answers item 3 and nothing of item 7 (its second request is the device name):
    // the export cannot end before the stop, however late the test sees the line.
    emu::Fault first{emu::FaultKind::Delay, 30502};
    emu::Fault silent{emu::FaultKind::NoReply, 30502};
    silent.times = 1000;
    d.emulator->injectFault(first);
    d.emulator->injectFault(silent);
    ConfigThread worker;
    prepare(worker, {3, 7});
    ASSERT_TRUE(worker.startExport());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (logOf("A1", "Export").find("DeviceTime") == std::string::npos && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // A second start while the thread runs, of either kind, is refused and changes nothing.
    EXPECT_FALSE(worker.startExport());
    EXPECT_FALSE(worker.startImport());
    worker.stopExport();
    EXPECT_FALSE(worker.isRunning());
    const std::string log = logOf("A1", "Export");
    EXPECT_EQ(log.find("A1(127.0.0.5) Export Result:\r\n"
                       "  FILE_OUTLINE : Export Success\r\n"
                       "  DeviceTime : Export Success\r\n"),
              0u);
    EXPECT_EQ(log.find("FILE_END_FLAG"), std::string::npos);
    EXPECT_EQ(TempDir::read(backupPath("A1")), earlierBackup("A1"));
    EXPECT_FALSE(hasPartialFile("A1"));
}

} // namespace

namespace {

using namespace engine_test;

// A new backup that cannot be kept leaves the device failed (progress 0, the row's "Failed"),
// its log's last line says why, and what was there stays as it was: the export folder cannot be
// opened, or no candidate name up to the last is free or the device's own.
TEST_F(ExportRun, BackupThatCannotBeKeptFailsTheDevice)
{
    auto everyNameHeld = std::make_shared<FolderScript>();
    // A link at each candidate name, put there as the tool looks at it.
    everyNameHeld->beforeLook = [this](const std::string& folder, const std::string& name) {
        if (name.compare(0, 12, "Config ID A1") == 0)
            (void)::symlink(tmp.file("outside").c_str(), (folder + "/" + name).c_str());
    };
    struct Case {
        const char* what;
        std::function<void(ConfigThread&)> adjust;
        int nextDevice;    // the progress of the next device
        std::string lines; // after the header
    } cases[] = {
        {"the export folder is missing", [this](ConfigThread& w) { w.setExportDirectory(tmp.file("missing")); }, 0,
         "  Save Backup File Failed!\r\n"},
        {"a file where the export folder should be",
         [this](ConfigThread& w) { w.setExportDirectory(tmp.file("outside")); }, 0, "  Save Backup File Failed!\r\n"},
        {"no name is free",
         [&everyNameHeld](ConfigThread& w) { w.setBackupFolderOpener(scriptedFolders(everyNameHeld)); }, 2,
         "  FILE_OUTLINE : Export Success\r\n"
         "  DeviceTime : Export Success\r\n"
         "  NTP : Export Success\r\n"
         "  FILE_END_FLAG : Export Success\r\n"
         "  No Free Name Found For The Backup!\r\n"
         "  Save Backup File Failed!\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devices.clear();
        for (const std::string& entry : entriesOf(exportDir))
            ::unlink((exportDir + "/" + entry).c_str());
        TempDir::write(tmp.file("outside"), "a file outside the folder");
        addDevice("A1", "127.0.0.5");
        addDevice("B2", "127.0.0.7");
        std::map<std::string, int> progress;
        EXPECT_EQ(runExport({3, 7}, &progress, c.adjust), ConfigThread::kExportFinished);
        EXPECT_EQ(progress["A1"], 0);
        EXPECT_EQ(logOf("A1", "Export"), "A1(127.0.0.5) Export Result:\r\n" + c.lines);
        EXPECT_FALSE(hasPartialFile("A1"));
        EXPECT_EQ(TempDir::read(tmp.file("outside")), "a file outside the folder");
        // The worker went on with its next device.
        EXPECT_EQ(progress["B2"], c.nextDevice);
    }
    EXPECT_EQ(entriesOf(exportDir).count("Config ID A1 (1000)"), 1u);
    EXPECT_EQ(entriesOf(exportDir).count("Config ID A1 (1001)"), 0u);
}

// What the export folder holds does not make the device fail: a folder, another device's
// backup put under the usual name during the run, a link at the hidden name an earlier version
// used (its target, outside the folder, is not touched), a link or a pipe at the hidden name
// the new file first chose. The backup goes to the first name that is free or its own, and its
// log says so.
TEST_F(ExportRun, WhatIsInTheFolderDoesNotFailTheDevice)
{
    const std::string otherBackup = recordBytes('1', 0, outlinePayload("OTHER", "EMU-IPC-1")) + kEndRecord;
    const std::string outside = tmp.file("outside");
    const std::string heldByFile =
        "  Name Held By A File That Is Not A Backup Of This Device: Config ID A1, Saved As: Config ID A1 (2)\r\n";
    const std::string heldByOther =
        "  Name Held By The Backup Of Another Device (OTHER): Config ID A1, Saved As: Config ID A1 (2)\r\n";
    struct Case {
        const char* what;
        std::function<void()> arrange;      // before the run
        std::function<void(int)> duringRun; // as an item begins
        std::string plantAtHiddenName;      // "^" a link to the file outside, "|" a pipe
        std::string name;                   // the name taken
        std::string note;                   // the log's line about it
    } cases[] = {
        {"a folder holds the name", [this] { ASSERT_EQ(::mkdir(backupPath("A1").c_str(), 0755), 0); }, nullptr, "",
         "A1 (2)", heldByFile},
        {"another device's backup appears under the name during the run", nullptr,
         [this, &otherBackup](int item) {
             if (item == 7)
                 TempDir::write(backupPath("A1"), otherBackup);
         },
         "", "A1 (2)", heldByOther},
        // The other device's identifier comes from the file: its control characters do not reach
        // the log as they are (a line break would make a log line of its own).
        {"another device's backup whose identifier holds control characters",
         [this] {
             TempDir::write(backupPath("A1"), recordBytes('1', 0,
                                                          outlinePayload("EVIL&#10;  FAKE&#9;\x7f\xc2\x85"
                                                                         "END",
                                                                         "EMU-IPC-1")) +
                                                  kEndRecord);
         },
         nullptr, "", "A1 (2)",
         "  Name Held By The Backup Of Another Device (EVIL_  FAKE___END): Config ID A1,"
         " Saved As: Config ID A1 (2)\r\n"},
        {"a link at the hidden name of an earlier version",
         [&] { ASSERT_EQ(::symlink(outside.c_str(), (exportDir + "/.Config ID A1.part").c_str()), 0); }, nullptr, "",
         "A1", ""},
        {"a link at the hidden name first chosen", nullptr, nullptr, "^", "A1", ""},
        {"a pipe at the hidden name first chosen", nullptr, nullptr, "|", "A1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devices.clear();
        for (const std::string& entry : entriesOf(exportDir)) {
            if (::unlink((exportDir + "/" + entry).c_str()) != 0)
                ::rmdir((exportDir + "/" + entry).c_str());
        }
        TempDir::write(outside, "a file outside the folder");
        addDevice("A1", "127.0.0.5");
        if (c.arrange)
            c.arrange();
        const auto before = entriesOf(exportDir);
        auto script = std::make_shared<FolderScript>();
        std::string planted;
        script->beforeCreate = [&](const std::string& folder, const std::string& name) {
            if (planted.empty() && !c.plantAtHiddenName.empty()) {
                planted = name;
                const std::string path = folder + "/" + name;
                if (c.plantAtHiddenName == "^")
                    EXPECT_EQ(::symlink(outside.c_str(), path.c_str()), 0);
                else
                    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
            }
        };
        beforeExportOf(c.duringRun);
        std::map<std::string, int> progress;
        EXPECT_EQ(runExport({3, 7}, &progress,
                            [&script](ConfigThread& w) { w.setBackupFolderOpener(scriptedFolders(script)); }),
                  ConfigThread::kExportFinished);
        beforeExportOf(nullptr);
        EXPECT_EQ(progress["A1"], 2);
        EXPECT_EQ(logOf("A1", "Export"), "A1(127.0.0.5) Export Result:\r\n"
                                         "  FILE_OUTLINE : Export Success\r\n"
                                         "  DeviceTime : Export Success\r\n"
                                         "  NTP : Export Success\r\n"
                                         "  FILE_END_FLAG : Export Success\r\n" +
                                             c.note);
        EXPECT_EQ(recordsOf(TempDir::read(backupPath(c.name))).size(), 4u);
        EXPECT_EQ(outlineIdOf(backupPath(c.name)), "A1");
        EXPECT_EQ(TempDir::read(outside), "a file outside the folder");
        if (c.duringRun)
            EXPECT_EQ(TempDir::read(backupPath("A1")), otherBackup);
        // What was there before is there still; beside it, the backup and what was planted.
        auto after = entriesOf(exportDir);
        after.erase("Config ID " + c.name);
        after.erase(planted);
        after.erase("Config ID A1");
        auto expected = before;
        expected.erase("Config ID A1");
        EXPECT_EQ(after, expected);
        if (!planted.empty()) {
            struct stat st;
            ASSERT_EQ(::lstat((exportDir + "/" + planted).c_str(), &st), 0);
            EXPECT_EQ(S_ISLNK(st.st_mode), c.plantAtHiddenName == "^");
        }
    }
}

// An export of a device removes the partial files that ended runs left of its usual name, once,
// before its first item; one that the clean-up cannot remove (its removal refused: another user's
// file in a folder with the sticky bit, a full stick; its opening for writing or its lock refused)
// stays, the log says so and why in one line each, and the export goes on as usual. Another
// device's stay.
TEST_F(ExportRun, PartialFilesOfEndedRunsGoAndWhatStaysIsLogged)
{
    const std::string first = ".Config ID A1.aaaaaaaaaaaa.part";
    const std::string second = ".Config ID A1.bbbbbbbbbbbb.part";
    const std::string anotherDevices = ".Config ID B2.aaaaaaaaaaaa.part";
    const std::string notRemoved = "  Partial File Of An Ended Run Not Removed: ";
    const std::string lockRefused = "  Partial File Of An Ended Run Not Removed, Its Lock Refused (";
    const std::string openRefused = "  Partial File Of An Ended Run Not Removed, Its Opening For Writing Refused (";
    const auto refusingFirst = [&first](int refusal) {
        return [&first, refusal](const std::string& name) { return name == first ? -refusal : 0; };
    };
    struct Case {
        const char* what;
        std::function<void(FolderScript&)> arrange;
        std::string lines;             // before the items' lines
        std::set<std::string> staying; // of the device's partial files
    } cases[] = {
        {"nothing refused", [](FolderScript&) {}, "", {}},
        {"its removal refused in a folder with the sticky bit",
         [&](FolderScript& s) { s.removal = refusingFirst(EPERM); },
         notRemoved + first + "\r\n",
         {first}},
        {"its removal refused on a full stick",
         [&](FolderScript& s) { s.removal = refusingFirst(ENOSPC); },
         notRemoved + first + "\r\n",
         {first}},
        {"its opening for writing refused",
         [&](FolderScript& s) { s.writeOpening = refusingFirst(EACCES); },
         openRefused + "EACCES): " + first + "\r\n",
         {first}},
        // Nothing tells an ended run's file from one another program writes: both stay.
        {"a folder that takes no lock",
         [](FolderScript& s) { s.lockRefusal = ENOLCK; },
         lockRefused + "ENOLCK): " + first + "\r\n" + lockRefused + "ENOLCK): " + second + "\r\n",
         {first, second}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devices.clear();
        for (const std::string& entry : entriesOf(exportDir))
            ::unlink((exportDir + "/" + entry).c_str());
        addDevice("A1", "127.0.0.5");
        for (const std::string& name : {first, second, anotherDevices})
            TempDir::write(exportDir + "/" + name, "the configuration an ended run read");
        auto script = std::make_shared<FolderScript>();
        c.arrange(*script);
        std::map<std::string, int> progress;
        EXPECT_EQ(runExport({3, 7}, &progress,
                            [&script](ConfigThread& w) { w.setBackupFolderOpener(scriptedFolders(script)); }),
                  ConfigThread::kExportFinished);
        EXPECT_EQ(progress["A1"], 2);
        EXPECT_EQ(logOf("A1", "Export"), "A1(127.0.0.5) Export Result:\r\n" + c.lines +
                                             "  FILE_OUTLINE : Export Success\r\n"
                                             "  DeviceTime : Export Success\r\n"
                                             "  NTP : Export Success\r\n"
                                             "  FILE_END_FLAG : Export Success\r\n");
        EXPECT_EQ(recordsOf(TempDir::read(backupPath("A1"))).size(), 4u);
        std::set<std::string> left = c.staying;
        left.insert("Config ID A1");
        left.insert(anotherDevices);
        EXPECT_EQ(entriesOf(exportDir), left);
    }
}

// A login or a handler's making that raises fails its device, logged, and the worker goes on
// with the next device; the program keeps running.
DeviceLoginOperations raisingLogin()
{
    DeviceLoginOperations operations = sdkDeviceLoginOperations();
    operations.createSession = [](const DeviceInfoEx& info, int timeoutMs, int& handle) -> int {
        if (info.getDeviceID() == "A1")
            throw std::bad_alloc();
        return createDeviceSession(info, timeoutMs, handle);
    };
    return operations;
}

// Raises once, for the first device's item 7.
std::atomic<bool> factoryRaised{false};
QuickConfigHandler* raisingFactory(int item)
{
    if (item == 7 && !factoryRaised.exchange(true))
        throw std::bad_alloc();
    return standInFactory(item);
}

TEST_F(ExportRun, FailureOfAnyKindFailsTheDeviceAlone)
{
    struct Case {
        const char* what;
        std::function<void(ConfigThread&)> adjust;
        std::string log;
    } cases[] = {
        {"the login raises", [](ConfigThread& w) { w.setLoginOperations(raisingLogin()); },
         "A1(127.0.0.5) Export Result:\r\n  Device Failed (Unexpected Error)!\r\n"},
        {"making a handler raises", [](ConfigThread& w) { w.setHandlerFactory(&raisingFactory); },
         "A1(127.0.0.5) Export Result:\r\n"
         "  FILE_OUTLINE : Export Success\r\n"
         "  DeviceTime : Export Success\r\n"
         "  Device Failed (Unexpected Error)!\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devices.clear();
        addDevice("A1", "127.0.0.5");
        addDevice("B2", "127.0.0.7");
        TempDir::write(backupPath("A1"), earlierBackup("A1"));
        factoryRaised = false;
        std::map<std::string, int> progress;
        EXPECT_EQ(runExport({3, 7}, &progress, c.adjust), ConfigThread::kExportFinished);
        EXPECT_TRUE(getSystemRunningFlag());
        EXPECT_EQ(progress["A1"], 0);
        EXPECT_EQ(logOf("A1", "Export"), c.log);
        EXPECT_EQ(TempDir::read(backupPath("A1")), earlierBackup("A1"));
        EXPECT_FALSE(hasPartialFile("A1"));
        EXPECT_EQ(progress["B2"], 2);
        EXPECT_EQ(recordsOf(TempDir::read(backupPath("B2"))).size(), 4u);
    }
}

} // namespace

namespace {

using namespace engine_test;

// The device commands behind the stand-in items' first request and the end-of-export check.
constexpr int32_t kSummaryCommand = 30541;
constexpr int32_t kDeviceIdCommand = 30521;

// A device that answered anything after an item that got no answer (a later item, or the late
// reply itself), or that answers the check at the end of its export (asked twice, each within
// the session's reply time-out), was slow, not lost: the new backup takes the device's name and
// only the unanswered items fail. A device that answers nothing after the last unanswered item,
// though it answered between earlier ones, was lost with it.
TEST_F(ExportRun, LateAnswersAreNotALostDevice)
{
    // The session's reply time-out: long enough for a login and a reply on a busy machine.
    constexpr int kReplyTimeoutMs = 1000;
    const auto late = [](int32_t command, int delayMs) {
        emu::Fault fault{emu::FaultKind::Delay, command};
        fault.delayMs = delayMs;
        return fault;
    };
    const auto silent = [](int32_t command, int times) {
        emu::Fault fault{emu::FaultKind::NoReply, command};
        fault.times = times;
        return fault;
    };
    struct Case {
        const char* what;
        std::map<int, std::vector<emu::Fault>> faultsAsItemBegins; // item -> faults injected then
        std::vector<int> failed;                                   // the items logged as failed
        bool lost;
    } cases[] = {
        {"an item answered late, the next items at once",
         {{7, {late(kSummaryCommand, kReplyTimeoutMs * 3 / 2)}}},
         {7},
         false},
        {"an item unanswered, the end check answered late once",
         {{15, {silent(kSummaryCommand, 1), late(kDeviceIdCommand, kReplyTimeoutMs * 3 / 2)}}},
         {15},
         false},
        {"an item answered late, nothing after it but the end check",
         {{15, {late(kSummaryCommand, kReplyTimeoutMs * 3 / 2)}}},
         {15},
         false},
        {"answers between two unanswered items, none after the last",
         {{3, {silent(kSummaryCommand, 1)}}, {15, {silent(0, 1000)}}},
         {3, 15},
         true},
        {"the end check unanswered twice",
         {{15, {silent(kSummaryCommand, 1), silent(kDeviceIdCommand, 2)}}},
         {15},
         true},
        // The replies to the later items show the device was there, whatever the end check meets.
        {"an item unanswered, the later items answered, the end check unanswered twice",
         {{3, {silent(kSummaryCommand, 1), silent(kDeviceIdCommand, 2)}}},
         {3},
         false},
        // The item's late reply, read while the end check waits, shows it too.
        {"the last item answered late, the end check unanswered twice",
         {{15, {late(kSummaryCommand, kReplyTimeoutMs * 3 / 2), silent(kDeviceIdCommand, 2)}}},
         {15},
         false},
    };
    const std::map<int, std::string> names = {{3, "DeviceTime"}, {7, "NTP"}, {15, "CMSRegisterInfo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devices.clear();
        ::unlink(incompletePath("A1").c_str());
        Device& d = addDevice("A1", "127.0.0.5");
        TempDir::write(backupPath("A1"), earlierBackup("A1"));
        beforeExportOf([&d, &c](int item) {
            auto faults = c.faultsAsItemBegins.find(item);
            if (faults != c.faultsAsItemBegins.end()) {
                for (const emu::Fault& fault : faults->second)
                    d.emulator->injectFault(fault);
            }
        });
        std::map<std::string, int> progress;
        EXPECT_EQ(runExport({3, 7, 15}, &progress,
                            [](ConfigThread& worker) {
                                ConfigThread::Pacing pacing = quickPacing();
                                pacing.loginTimeoutMs = kReplyTimeoutMs;
                                worker.setPacing(pacing);
                            }),
                  ConfigThread::kExportFinished);
        beforeExportOf(nullptr);
        std::string log = "A1(127.0.0.5) Export Result:\r\n  FILE_OUTLINE : Export Success\r\n";
        std::vector<uint16_t> kept;
        for (int item : {3, 7, 15}) {
            const bool failed = std::find(c.failed.begin(), c.failed.end(), item) != c.failed.end();
            log += "  " + names.at(item) + (failed ? " : Export Failed\r\n" : " : Export Success\r\n");
            if (!failed)
                kept.push_back(static_cast<uint16_t>(item));
        }
        log += "  FILE_END_FLAG : Export Success\r\n";
        if (c.lost)
            log += "  Backup Incomplete (Connection Lost), Saved As: Config ID A1.incomplete\r\n"
                   "  Earlier Backup Kept: Config ID A1\r\n";
        EXPECT_EQ(logOf("A1", "Export"), log);
        EXPECT_EQ(progress["A1"], static_cast<int>(kept.size()));
        const std::vector<ConfigItemRecord> written =
            recordsOf(TempDir::read(c.lost ? incompletePath("A1") : backupPath("A1")));
        ASSERT_EQ(written.size(), kept.size() + 2);
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(written[i + 1].itemId, kept[i]);
        EXPECT_EQ(TempDir::exists(incompletePath("A1")), c.lost);
        if (c.lost)
            EXPECT_EQ(TempDir::read(backupPath("A1")), earlierBackup("A1"));
        EXPECT_FALSE(hasPartialFile("A1"));
    }
}

// A disk that is full before the first record, or fills on the way: the items read from the
// device fail, the log's last line says the backup was not saved, the earlier backup stays as it
// was and no new file is left; the next device's backup is written as usual.
TEST_F(ExportRun, FullDiskSaysTheBackupWasNotSaved)
{
    struct Case {
        const char* what;
        int fullFromItem; // the disk is full from this item's record on (0: from the outline)
        std::string items;
    } cases[] = {
        {"full before the first record", 0,
         "  FILE_OUTLINE : Export Failed\r\n"
         "  DeviceTime : Export Failed\r\n"
         "  NTP : Export Failed\r\n"
         "  FILE_END_FLAG : Export Failed\r\n"},
        {"fills after the outline", 3,
         "  FILE_OUTLINE : Export Success\r\n"
         "  DeviceTime : Export Failed\r\n"
         "  NTP : Export Failed\r\n"
         "  FILE_END_FLAG : Export Failed\r\n"},
        {"fills after the first item", 7,
         "  FILE_OUTLINE : Export Success\r\n"
         "  DeviceTime : Export Success\r\n"
         "  NTP : Export Failed\r\n"
         "  FILE_END_FLAG : Export Failed\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devices.clear();
        addDevice("A1", "127.0.0.5");
        addDevice("B2", "127.0.0.7");
        TempDir::write(backupPath("A1"), earlierBackup("A1"));
        // Every write into the new file from then on meets a full disk: the handle the new file
        // was made with comes to write to /dev/full.
        auto script = std::make_shared<FolderScript>();
        auto newFile = std::make_shared<std::atomic<int>>(-1);
        script->created = [newFile](int handle) { *newFile = handle; };
        auto filled = std::make_shared<std::atomic<bool>>(false);
        const auto fillDisk = [newFile, filled] {
            if (filled->exchange(true))
                return; // the first device's file alone
            const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
            ASSERT_GE(full, 0);
            EXPECT_GE(::dup2(full, newFile->load()), 0);
            ::close(full);
        };
        beforeExportOf([&c, fillDisk](int item) {
            if (item == c.fullFromItem)
                fillDisk();
        });
        std::map<std::string, int> progress;
        // The first device's login comes after its new file is made, before its first record.
        runExport({3, 7}, &progress, [&c, fillDisk, script](ConfigThread& worker) {
            worker.setBackupFolderOpener(scriptedFolders(script));
            DeviceLoginOperations operations = sdkDeviceLoginOperations();
            const bool fullFromStart = c.fullFromItem == 0;
            operations.createSession = [fillDisk, fullFromStart](const DeviceInfoEx& info, int timeoutMs,
                                                                 int& handle) -> int {
                if (fullFromStart && info.getDeviceID() == "A1")
                    fillDisk();
                return createDeviceSession(info, timeoutMs, handle);
            };
            worker.setLoginOperations(operations);
        });
        beforeExportOf(nullptr);
        EXPECT_EQ(logOf("A1", "Export"),
                  "A1(127.0.0.5) Export Result:\r\n" + c.items + "  Save Backup File Failed!\r\n");
        EXPECT_EQ(progress["A1"], 0);
        EXPECT_EQ(TempDir::read(backupPath("A1")), earlierBackup("A1"));
        EXPECT_FALSE(hasPartialFile("A1"));
        EXPECT_EQ(progress["B2"], 2);
        EXPECT_EQ(recordsOf(TempDir::read(backupPath("B2"))).size(), 4u);
    }
}

// A new file removed on the way (by hand, by a cleaner), another file put under its name
// meanwhile, even one holding the same bytes, or bytes written into it by another (added at its
// end, or one changed in place) leaves the new file without exactly what was written through its
// handle: it is not kept, whatever is under the name at the end, the earlier backup stays, and
// the log says why. So on a folder that reads zeros through the writing handle until it is
// closed, and on one that hands out write-only handles: a fresh handle reads what the file holds.
TEST_F(ExportRun, ANewFileRemovedReplacedOrWrittenIntoOnTheWayIsNotKept)
{
    enum class Meddle { Removed, Replaced, Appended, Changed };
    const std::string removed = "  Backup File Not Kept: Removed Or Replaced On The Way!\r\n";
    const std::string differ = "  Backup File Not Kept: Its Bytes Differ From What Was Written!\r\n";
    const struct {
        const char* what;
        Meddle meddle;
        std::string reason;
    } cases[] = {
        {"removed", Meddle::Removed, removed},
        {"replaced", Meddle::Replaced, removed},
        {"bytes added at its end", Meddle::Appended, differ},
        {"a byte changed in place", Meddle::Changed, differ},
    };
    const struct {
        const char* what;
        std::function<void(FolderScript&)> arrange;
    } folders[] = {
        {"a folder that reads as written", [](FolderScript&) {}},
        {"zeros read through the writing handle", [](FolderScript& s) { s.zerosUntilClose = true; }},
        {"write-only handles", [](FolderScript& s) { s.writeOnlyFiles = true; }},
    };
    for (const auto& folder : folders) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(folder.what) + ", " + c.what);
            devices.clear();
            addDevice("A1", "127.0.0.5");
            TempDir::write(backupPath("A1"), earlierBackup("A1"));
            std::string partial;
            beforeExportOf([this, &partial, &c](int item) {
                if (item != 7)
                    return;
                ASSERT_EQ(partialFiles("A1").size(), 1u);
                partial = exportDir + "/" + partialFiles("A1")[0];
                const std::string bytes = TempDir::read(partial);
                switch (c.meddle) {
                case Meddle::Removed:
                case Meddle::Replaced:
                    EXPECT_EQ(::unlink(partial.c_str()), 0);
                    if (c.meddle == Meddle::Replaced)
                        TempDir::write(partial, bytes);
                    break;
                case Meddle::Appended: {
                    // More than the records still to come, which the tool writes over the first of it.
                    const std::string more(4096, 'A');
                    const int other = ::open(partial.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
                    ASSERT_GE(other, 0);
                    EXPECT_EQ(::write(other, more.data(), more.size()), static_cast<ssize_t>(more.size()));
                    ::close(other);
                    break;
                }
                case Meddle::Changed: {
                    // The last byte written so far, "A" for "B" or the other way round.
                    const char byte = bytes.back() == 'A' ? 'B' : 'A';
                    const int other = ::open(partial.c_str(), O_WRONLY | O_CLOEXEC);
                    ASSERT_GE(other, 0);
                    EXPECT_EQ(::pwrite(other, &byte, 1, static_cast<off_t>(bytes.size() - 1)), 1);
                    ::close(other);
                    break;
                }
                }
            });
            auto script = std::make_shared<FolderScript>();
            folder.arrange(*script);
            std::map<std::string, int> progress;
            runExport({3, 7}, &progress,
                      [&script](ConfigThread& w) { w.setBackupFolderOpener(scriptedFolders(script)); });
            beforeExportOf(nullptr);
            EXPECT_EQ(logOf("A1", "Export"), "A1(127.0.0.5) Export Result:\r\n"
                                             "  FILE_OUTLINE : Export Success\r\n"
                                             "  DeviceTime : Export Success\r\n"
                                             "  NTP : Export Success\r\n"
                                             "  FILE_END_FLAG : Export Success\r\n" +
                                                 c.reason + "  Save Backup File Failed!\r\n");
            EXPECT_EQ(progress["A1"], 0);
            EXPECT_EQ(TempDir::read(backupPath("A1")), earlierBackup("A1"));
            // The file put there by someone else is not the tool's to remove; its own file goes.
            EXPECT_EQ(TempDir::exists(partial), c.meddle == Meddle::Replaced);
            ::unlink(partial.c_str());
        }
    }
}

} // namespace

namespace {

using namespace engine_test;

const std::string kUsualA1 = "Config ID A1";
const std::string kItemLines = "  FILE_OUTLINE : Export Success\r\n"
                               "  DeviceTime : Export Success\r\n"
                               "  NTP : Export Success\r\n"
                               "  FILE_END_FLAG : Export Success\r\n";

class FolderRun : public ExportRun {
protected:
    // Exports A1's items 3 and 7 into the export folder as the scripted folder does it.
    void exportThrough(const std::shared_ptr<FolderScript>& script, std::map<std::string, int>& progress)
    {
        EXPECT_EQ(runExport({3, 7}, &progress,
                            [&script](ConfigThread& w) { w.setBackupFolderOpener(scriptedFolders(script)); }),
                  ConfigThread::kExportFinished);
    }
    void emptyExportFolder()
    {
        for (const std::string& entry : entriesOf(exportDir))
            ::unlink((exportDir + "/" + entry).c_str());
    }
};

// How a folder reads, hands out handles, syncs and names files is no fault of the new backup:
// wherever the file can hold it, it is kept, at the free usual name and then over its own backup
// at the next run. Its bytes are synced before it takes its name and the folder after (the
// folder's calls in order); a sync the folder does not support fails nothing. Where the folder
// cannot rename without replacing (any refusal but EEXIST) nor link (likewise), it takes the
// plain rename after a fresh look.
TEST_F(FolderRun, ABackupIsKeptOnEveryFolderThatCanHoldIt)
{
    const std::vector<std::string> renamed = {"rename no-replace " + kUsualA1};
    const std::vector<std::string> byPlainRename = {"rename no-replace " + kUsualA1, "link " + kUsualA1,
                                                    "rename " + kUsualA1};
    const auto noLinks = [](int noReplace, int link) {
        return [noReplace, link](FolderScript& s) { s.noRenameWithoutReplacingNorLinks(noReplace, link); };
    };
    const struct {
        const char* what;
        std::function<void(FolderScript&)> arrange;
        std::vector<std::string> naming; // the calls that take the free usual name
    } cases[] = {
        {"a folder that reads as written", [](FolderScript&) {}, renamed},
        {"zeros read through the writing handle until it is closed", [](FolderScript& s) { s.zerosUntilClose = true; },
         renamed},
        {"write-only handles", [](FolderScript& s) { s.writeOnlyFiles = true; }, renamed},
        {"a second handle refused while the first is open", [](FolderScript& s) { s.secondHandleRefused = true; },
         renamed},
        {"write-only handles, a second handle refused: nothing tells otherwise",
         [](FolderScript& s) {
             s.writeOnlyFiles = true;
             s.secondHandleRefused = true;
         },
         renamed},
        {"file syncs unsupported (EINVAL)", [](FolderScript& s) { s.fileSyncRefusal = EINVAL; }, renamed},
        {"file syncs unsupported (ENOTSUP)", [](FolderScript& s) { s.fileSyncRefusal = ENOTSUP; }, renamed},
        {"file syncs unsupported (EROFS)", [](FolderScript& s) { s.fileSyncRefusal = EROFS; }, renamed},
        {"file syncs unsupported (ENOSYS)", [](FolderScript& s) { s.fileSyncRefusal = ENOSYS; }, renamed},
        {"folder syncs unsupported (EINVAL)", [](FolderScript& s) { s.folderSyncRefusal = EINVAL; }, renamed},
        {"folder syncs unsupported (EROFS)", [](FolderScript& s) { s.folderSyncRefusal = EROFS; }, renamed},
        {"no rename without replacing (EINVAL), links refused (EROFS)", noLinks(EINVAL, EROFS), byPlainRename},
        {"no rename without replacing (EINVAL), links refused (EACCES)", noLinks(EINVAL, EACCES), byPlainRename},
        {"no rename without replacing (EINVAL), links refused (EMLINK)", noLinks(EINVAL, EMLINK), byPlainRename},
        {"no rename without replacing (EINVAL), links refused (EXDEV)", noLinks(EINVAL, EXDEV), byPlainRename},
        {"no rename without replacing (EOPNOTSUPP), links refused (ENOTSUP)", noLinks(EOPNOTSUPP, ENOTSUP),
         byPlainRename},
        {"the zeros, write-only handles and no links of a FUSE pass-through at once",
         [](FolderScript& s) {
             s.noRenameWithoutReplacingNorLinks();
             s.writeOnlyFiles = true;
             s.zerosUntilClose = true;
         },
         byPlainRename},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        devices.clear();
        emptyExportFolder();
        addDevice("A1", "127.0.0.5");
        for (const bool overOwn : {false, true}) {
            SCOPED_TRACE(overOwn ? "over its own backup" : "at the free usual name");
            auto script = std::make_shared<FolderScript>();
            c.arrange(*script);
            std::map<std::string, int> progress;
            exportThrough(script, progress);
            EXPECT_EQ(progress["A1"], 2);
            EXPECT_EQ(logOf("A1", "Export"), "A1(127.0.0.5) Export Result:\r\n" + kItemLines);
            EXPECT_EQ(recordsOf(TempDir::read(backupPath("A1"))).size(), 4u);
            EXPECT_EQ(outlineIdOf(backupPath("A1")), "A1");
            EXPECT_EQ(entriesOf(exportDir), std::set<std::string>{kUsualA1});
            std::vector<std::string> calls = {"create", "sync file"};
            for (const std::string& call : overOwn ? std::vector<std::string>{"rename " + kUsualA1} : c.naming)
                calls.push_back(call);
            calls.push_back("sync folder");
            EXPECT_EQ(script->calls(), calls);
        }
    }
}

// A new backup that the folder's medium does not take (its sync fails) or that the folder does
// not let take its name is not kept: the log says why in a line of its own before "  Save Backup
// File Failed!", the device fails, the earlier backup stays byte for byte and the new file goes.
// A folder sync that fails after the name was taken leaves the backup at its name, but the device
// fails and its log names the backup whose name may not be on the medium.
TEST_F(FolderRun, ABackupNotKeptSaysWhyAndLeavesTheEarlierOne)
{
    enum After { kEarlier, kNew, kNothing };
    const std::vector<std::string> plainRename = {"rename no-replace " + kUsualA1, "link " + kUsualA1,
                                                  "rename " + kUsualA1};
    const struct {
        const char* what;
        std::function<void(FolderScript&)> arrange;
        bool earlier; // an earlier backup of the device at the usual name
        std::string reason;
        After after;                    // what the usual name holds afterwards
        std::vector<std::string> calls; // after "create"
    } cases[] = {
        {"the file's sync fails (EIO)",
         [](FolderScript& s) { s.fileSyncRefusal = EIO; },
         true,
         "  Backup File Not Kept: Writing It To The Medium Failed (EIO)!",
         kEarlier,
         {"sync file"}},
        {"the file's sync fails (ENOSPC)",
         [](FolderScript& s) { s.fileSyncRefusal = ENOSPC; },
         true,
         "  Backup File Not Kept: Writing It To The Medium Failed (ENOSPC)!",
         kEarlier,
         {"sync file"}},
        {"the file's sync fails (EDQUOT), nothing earlier",
         [](FolderScript& s) { s.fileSyncRefusal = EDQUOT; },
         false,
         "  Backup File Not Kept: Writing It To The Medium Failed (EDQUOT)!",
         kNothing,
         {"sync file"}},
        {"no rename without replacing nor links, and the plain rename refused",
         [](FolderScript& s) {
             s.noRenameWithoutReplacingNorLinks();
             s.renameRefusal = EROFS;
         },
         false,
         "  Backup File Not Kept: The Folder Refused The Rename (EROFS)!",
         kNothing,
         {"sync file", plainRename[0], plainRename[1], plainRename[2]}},
        {"the rename over its own backup refused",
         [](FolderScript& s) { s.renameRefusal = EACCES; },
         true,
         "  Backup File Not Kept: The Folder Refused The Rename Over Its Own Backup (EACCES)!",
         kEarlier,
         {"sync file", "rename " + kUsualA1}},
        {"the folder's sync fails (EIO) after the name",
         [](FolderScript& s) { s.folderSyncRefusal = EIO; },
         true,
         "  Backup Name May Not Be On The Medium, Writing The Folder Failed (EIO): " + kUsualA1,
         kNew,
         {"sync file", "rename " + kUsualA1, "sync folder"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        devices.clear();
        emptyExportFolder();
        addDevice("A1", "127.0.0.5");
        if (c.earlier)
            TempDir::write(backupPath("A1"), earlierBackup("A1"));
        auto script = std::make_shared<FolderScript>();
        c.arrange(*script);
        std::map<std::string, int> progress;
        exportThrough(script, progress);
        EXPECT_EQ(progress["A1"], 0);
        EXPECT_EQ(logOf("A1", "Export"),
                  "A1(127.0.0.5) Export Result:\r\n" + kItemLines + c.reason + "\r\n  Save Backup File Failed!\r\n");
        switch (c.after) {
        case kEarlier:
            EXPECT_EQ(TempDir::read(backupPath("A1")), earlierBackup("A1"));
            break;
        case kNew:
            EXPECT_EQ(recordsOf(TempDir::read(backupPath("A1"))).size(), 4u);
            EXPECT_NE(TempDir::read(backupPath("A1")), earlierBackup("A1"));
            break;
        case kNothing:
            EXPECT_FALSE(TempDir::exists(backupPath("A1")));
            break;
        }
        EXPECT_FALSE(hasPartialFile("A1"));
        std::vector<std::string> calls = {"create"};
        calls.insert(calls.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(script->calls(), calls);
    }
}

// The incomplete backup of a device lost on the way is on the medium as well before and after it
// takes its name; a sync that fails keeps nothing of it (the file's) or fails the device with the
// incomplete backup at its name (the folder's). The earlier backup stays byte for byte.
TEST_F(FolderRun, AnIncompleteBackupIsOnTheMediumToo)
{
    const std::string incomplete = kUsualA1 + ".incomplete";
    const std::string lostLines = "  FILE_OUTLINE : Export Success\r\n"
                                  "  DeviceTime : Export Success\r\n"
                                  "  NTP : Export Failed\r\n"
                                  "  FILE_END_FLAG : Export Success\r\n";
    const std::string kept = "  Backup Incomplete (Connection Lost), Saved As: " + incomplete +
                             "\r\n"
                             "  Earlier Backup Kept: " +
                             kUsualA1 + "\r\n";
    const struct {
        const char* what;
        int fileSync;
        int folderSync;
        std::string notes;
        bool incompleteKept;
        std::vector<std::string> calls;
    } cases[] = {
        {"synced", 0, 0, kept, true, {"create", "sync file", "rename no-replace " + incomplete, "sync folder"}},
        {"the file's sync fails",
         EIO,
         0,
         "  Backup File Not Kept: Writing It To The Medium Failed (EIO)!\r\n  Save Backup File Failed!\r\n",
         false,
         {"create", "sync file"}},
        {"the folder's sync fails",
         0,
         EIO,
         kept + "  Backup Name May Not Be On The Medium, Writing The Folder Failed (EIO): " + incomplete +
             "\r\n  Save Backup File Failed!\r\n",
         true,
         {"create", "sync file", "rename no-replace " + incomplete, "sync folder"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        devices.clear();
        emptyExportFolder();
        Device& lost = addDevice("A1", "127.0.0.5");
        TempDir::write(backupPath("A1"), earlierBackup("A1"));
        beforeExportOf([&lost](int item) {
            if (item == 7)
                lost.emulator->goDown();
        });
        auto script = std::make_shared<FolderScript>();
        script->fileSyncRefusal = c.fileSync;
        script->folderSyncRefusal = c.folderSync;
        std::map<std::string, int> progress;
        exportThrough(script, progress);
        beforeExportOf(nullptr);
        EXPECT_EQ(logOf("A1", "Export"), "A1(127.0.0.5) Export Result:\r\n" + lostLines + c.notes);
        EXPECT_EQ(TempDir::read(backupPath("A1")), earlierBackup("A1"));
        EXPECT_EQ(TempDir::exists(exportDir + "/" + incomplete), c.incompleteKept);
        if (c.incompleteKept)
            EXPECT_EQ(recordsOf(TempDir::read(exportDir + "/" + incomplete)).size(), 3u);
        EXPECT_FALSE(hasPartialFile("A1"));
        EXPECT_EQ(script->calls(), c.calls);
    }
}

} // namespace
