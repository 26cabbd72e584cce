// Whole import runs of one worker against emulated devices on loopback: the outline's model
// check with and without force, the files that are refused, and the restart of a device after
// the items that require it, with its bounds.

#include "NewSDK/SDK_DeviceSessionCreator.h"
#include "Quillfen/Engine/EngineFixture.h"
#include "Technic/SystemRunningFlag.h"

#include <new>
#include <sys/stat.h>
#include <thread>

namespace {

using namespace engine_test;

const std::string kEndRecord("\x50\x33\x00\x01\x00\x00\x00\x00", 8);

class ImportRun : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        importFile = tmp.file("backup");
    }

    // A backup as export writes it: the outline of the model, stand-in items, the end.
    void writeBackup(const std::string& model, const std::vector<int>& items, bool withEnd = true)
    {
        std::string bytes = recordBytes('1', 0, outlinePayload("SRC1", model));
        for (int item : items)
            bytes += recordBytes('2', static_cast<uint16_t>(item), StandInHandler::payloadOf(item, "src"));
        if (withEnd)
            bytes += kEndRecord;
        TempDir::write(importFile, bytes);
    }

    int runImport(const std::vector<uint16_t>& items, int force = 0, std::map<std::string, int>* progress = nullptr,
                  const std::function<void(ConfigThread&)>& adjust = nullptr)
    {
        ConfigThread worker;
        prepare(worker, items);
        worker.setImportFile(importFile);
        worker.setForceImport(force);
        if (adjust)
            adjust(worker);
        return runWorker(worker, true, progress);
    }

    // A quick pace with the restart wait's step pause and limits given.
    static std::function<void(ConfigThread&)> restartPacing(int pauseMs, int downLimitMs, int waitLimitMs)
    {
        return [=](ConfigThread& worker) {
            ConfigThread::Pacing pacing = quickPacing();
            pacing.restartPauseMs = pauseMs;
            pacing.restartDownLimitMs = downLimitMs;
            pacing.restartWaitLimitMs = waitLimitMs;
            worker.setPacing(pacing);
        };
    }

    // Imports items 13 and 7 with the pace given; the run ends within the seconds given.
    void importRestartItemWithin(int seconds, const std::function<void(ConfigThread&)>& pacing)
    {
        const auto start = std::chrono::steady_clock::now();
        runImport({13, 7}, 0, nullptr, pacing);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(seconds));
    }

    std::string importFile;
};

TEST_F(ImportRun, MatchingModelImportsEveryChosenItem)
{
    writeBackup("EMU-IPC-1", {3, 7});
    Device& d = addDevice("A1", "127.0.0.5", 1, "EMU-IPC-1");
    std::map<std::string, int> progress;
    EXPECT_EQ(runImport({3, 7}, 0, &progress), ConfigThread::kImportFinished);
    EXPECT_EQ(logOf("A1", "Import"), "A1(127.0.0.5) Import Result:\r\n"
                                     "  FILE_OUTLINE : Import Success\r\n"
                                     "  DeviceTime : Import Success\r\n"
                                     "  NTP : Import Success\r\n"
                                     "  FILE_END_FLAG : Import Success\r\n");
    EXPECT_EQ(progress["A1"], 2);
    const auto got = imported();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], std::make_pair(3, StandInHandler::payloadOf(3, "src")));
    EXPECT_EQ(got[1], std::make_pair(7, StandInHandler::payloadOf(7, "src")));
    EXPECT_EQ(d.emulator->countOf(emu::kLogin), 1u);
    EXPECT_TRUE(d.emulator->waitForCount(emu::kLogout, 1, 2000));
}

TEST_F(ImportRun, AnotherModelIsRefusedUnlessForced)
{
    writeBackup("EMU-IPC-1", {3});
    addDevice("A1", "127.0.0.5", 1, "emu-ipc-1");
    std::map<std::string, int> progress;
    runImport({3}, 0, &progress);
    EXPECT_EQ(logOf("A1", "Import"), "A1(127.0.0.5) Import Result:\r\n  FILE_OUTLINE : Device Not Support!\r\n");
    EXPECT_TRUE(imported().empty());
    EXPECT_EQ(progress["A1"], 0);

    runImport({3}, 1, &progress);
    EXPECT_EQ(logOf("A1", "Import"), "A1(127.0.0.5) Import Result:\r\n"
                                     "  FILE_OUTLINE : Product Modle Not Match!\r\n"
                                     "  DeviceTime : Import Success\r\n"
                                     "  FILE_END_FLAG : Import Success\r\n");
    EXPECT_EQ(imported().size(), 1u);
    EXPECT_EQ(progress["A1"], 1);
}

// Each refused file gives every chosen device its log with the reason, and the worker goes on
// with its next device.
TEST_F(ImportRun, RefusedFilesGiveEveryDeviceItsLog)
{
    const std::string outline = recordBytes('1', 0, outlinePayload("SRC1", "EMU-IPC-1"));
    const std::string item3 = recordBytes('2', 3, StandInHandler::payloadOf(3, "src"));
    struct Case {
        const char* what;
        std::function<void(const std::string&)> write; // null: no file
        std::string lines;                              // after the header
    } cases[] = {
        {"file missing", nullptr, "Read Import File Failed!\r\n"},
        {"not a backup", [](const std::string& p) { TempDir::write(p, "plain text, not records"); },
         "Read Import File Failed!\r\n"},
        {"truncated", [&](const std::string& p) { TempDir::write(p, outline + item3.substr(0, item3.size() - 3)); },
         "  FILE_OUTLINE : Import Success\r\nRead Import File Failed!\r\n"},
        {"first record not an outline", [&](const std::string& p) { TempDir::write(p, item3 + outline + kEndRecord); },
         "File Not Include\r\n"},
        {"item number above 512",
         [&](const std::string& p) {
             std::string bad = item3;
             bad[2] = 0x02;
             bad[3] = 0x01;
             TempDir::write(p, outline + bad + kEndRecord);
         },
         "  FILE_OUTLINE : Import Success\r\nRead Import File Failed!\r\n"},
        {"no end record", [&](const std::string& p) { TempDir::write(p, outline + item3); },
         "  FILE_OUTLINE : Import Success\r\n  DeviceTime : Import Success\r\nRead Import File Failed!\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devices.clear();
        ::unlink(importFile.c_str());
        if (c.write)
            c.write(importFile);
        addDevice("A1", "127.0.0.5");
        addDevice("B2", "127.0.0.7");
        // The run ends as finished; the error state lasts while the worker goes on.
        EXPECT_EQ(runImport({3}), ConfigThread::kImportFinished);
        EXPECT_EQ(logOf("A1", "Import"), "A1(127.0.0.5) Import Result:\r\n" + c.lines);
        EXPECT_EQ(logOf("B2", "Import"), "B2(127.0.0.7) Import Result:\r\n" + c.lines);
    }
}

TEST_F(ImportRun, ChosenItemsMissingFromTheFileAndRecordsNotChosen)
{
    writeBackup("EMU-IPC-1", {3, 15});
    addDevice("A1", "127.0.0.5");
    std::map<std::string, int> progress;
    runImport({3, 7}, 0, &progress);
    // Item 15 is in the file but not chosen: skipped without a line (and no restart).
    EXPECT_EQ(logOf("A1", "Import"), "A1(127.0.0.5) Import Result:\r\n"
                                     "  FILE_OUTLINE : Import Success\r\n"
                                     "  DeviceTime : Import Success\r\n"
                                     "  NTP : File Not Include\r\n"
                                     "  FILE_END_FLAG : Import Success\r\n");
    EXPECT_EQ(progress["A1"], 1);
    EXPECT_EQ(devices[0].emulator->countOf(emu::kRestart), 0u);
}

TEST_F(ImportRun, LoginRefusedAndFailedItems)
{
    writeBackup("EMU-IPC-1", {3, 7});
    Device& refused = addDevice("A1", "127.0.0.5");
    refused.emulator->setLoginAccepted(false);
    addDevice("B2", "127.0.0.7");
    setImportResult(3, -506);
    setImportResult(7, -30);
    std::map<std::string, int> progress;
    runImport({3, 7}, 0, &progress);
    EXPECT_EQ(logOf("A1", "Import"), "A1(127.0.0.5) Import Result:\r\n  Create Session Failed!\r\n");
    EXPECT_EQ(logOf("B2", "Import"), "B2(127.0.0.7) Import Result:\r\n"
                                     "  FILE_OUTLINE : Import Success\r\n"
                                     "  DeviceTime : Device Not Support!\r\n"
                                     "  NTP : Import Failed\r\n"
                                     "  FILE_END_FLAG : Import Success\r\n");
    EXPECT_EQ(progress["B2"], 0);
}

TEST_F(ImportRun, TwoDevicesReadTheFileEachFromItsStart)
{
    writeBackup("EMU-IPC-1", {3});
    addDevice("A1", "127.0.0.5");
    addDevice("B2", "127.0.0.7");
    std::map<std::string, int> progress;
    runImport({3}, 0, &progress);
    EXPECT_EQ(imported().size(), 2u);
    EXPECT_EQ(progress["A1"], 1);
    EXPECT_EQ(progress["B2"], 1);
}

// After DeviceSecurity (13) or CMSRegisterInfo (15) the device restarts: the worker reads no
// record until the device has gone down, come back and taken a new login.
TEST_F(ImportRun, RestartAfterSecurityItemWaitsForTheDevice)
{
    writeBackup("EMU-IPC-1", {13, 7});
    Device& d = addDevice("A1", "127.0.0.5");
    d.emulator->setRestartDowntime(1500);
    runImport({13, 7});
    EXPECT_EQ(logOf("A1", "Import"), "A1(127.0.0.5) Import Result:\r\n"
                                     "  FILE_OUTLINE : Import Success\r\n"
                                     "  DeviceSecurity : Import Success\r\n"
                                     "  NTP : Import Success\r\n"
                                     "  FILE_END_FLAG : Import Success\r\n");
    EXPECT_EQ(d.emulator->restarts(), 1);
    EXPECT_EQ(d.emulator->countOf(emu::kRestart), 1u);
    EXPECT_EQ(d.emulator->countOf(emu::kLogin), 2u);
    // Item 7 went to the device after its restart, over the new session.
    const auto got = imported();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].first, 7);
}

// A restart shorter than the checks of the wait, or none at all although the device took the
// command: the wait ends within its bounds, the worker logs in again and imports the rest.
TEST_F(ImportRun, FastOrMissingRestartStillImportsTheRemainingItems)
{
    struct Case {
        const char* what;
        int downtimeMs; // 0: the device answers the restart and stays up
        const char* waitLine;
    } cases[] = {
        {"down for less than a second", 900, ""},
        {"never goes down", 0, "  Device Did Not Restart!\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devices.clear();
        clearImported();
        writeBackup("EMU-IPC-1", {13, 7});
        Device& d = addDevice("A1", "127.0.0.5");
        if (c.downtimeMs > 0) {
            d.emulator->setRestartDowntime(c.downtimeMs);
        } else {
            emu::ScriptedReply accepted;
            accepted.resultCode = 0;
            d.emulator->setReply(emu::kRestart, accepted);
        }
        // Checks as far apart as the tool's own, in proportion to the downtime.
        importRestartItemWithin(8, restartPacing(200, 2000, 15000));
        EXPECT_EQ(logOf("A1", "Import"), std::string("A1(127.0.0.5) Import Result:\r\n"
                                                     "  FILE_OUTLINE : Import Success\r\n"
                                                     "  DeviceSecurity : Import Success\r\n") +
                                             c.waitLine +
                                             "  NTP : Import Success\r\n"
                                         "  FILE_END_FLAG : Import Success\r\n");
        EXPECT_EQ(d.emulator->countOf(emu::kLogin), 2u);
        const auto got = imported();
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[1].first, 7);
    }
}

TEST_F(ImportRun, RefusedRestartIsLoggedAndNotWaitedFor)
{
    writeBackup("EMU-IPC-1", {15, 7});
    Device& d = addDevice("A1", "127.0.0.5");
    emu::ScriptedReply refusal;
    refusal.resultCode = -30;
    d.emulator->setReply(emu::kRestart, refusal);
    const auto start = std::chrono::steady_clock::now();
    runImport({15, 7});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(logOf("A1", "Import"), "A1(127.0.0.5) Import Result:\r\n"
                                     "  FILE_OUTLINE : Import Success\r\n"
                                     "  CMSRegisterInfo : Import Success\r\n"
                                     "  Restart Device Failed!\r\n"
                                     "  NTP : Import Success\r\n"
                                     "  FILE_END_FLAG : Import Success\r\n");
    EXPECT_EQ(d.emulator->countOf(emu::kLogin), 1u);
    EXPECT_EQ(d.emulator->restarts(), 0);
}

TEST_F(ImportRun, DeviceThatDoesNotComeBackEndsItsImportAndTheWorkerGoesOn)
{
    writeBackup("EMU-IPC-1", {13, 7});
    Device& gone = addDevice("A1", "127.0.0.5");
    gone.emulator->setRestartDowntime(60000);
    addDevice("B2", "127.0.0.7");
    importRestartItemWithin(20, restartPacing(10, 60000, 4000));
    EXPECT_EQ(logOf("A1", "Import"), "A1(127.0.0.5) Import Result:\r\n"
                                     "  FILE_OUTLINE : Import Success\r\n"
                                     "  DeviceSecurity : Import Success\r\n"
                                     "  Wait Device Restart Timeout!\r\n");
    EXPECT_EQ(logOf("B2", "Import").substr(0, 30), "B2(127.0.0.7) Import Result:\r\n");
    EXPECT_NE(logOf("B2", "Import").find("DeviceSecurity : Import Success"), std::string::npos);
}

// The file is read once when the run starts: a file replaced while the run waits for a
// restarted device changes nothing of what this device or the next one imports.
TEST_F(ImportRun, FileReplacedDuringTheRunChangesNothing)
{
    writeBackup("EMU-IPC-1", {13, 7});
    const std::string original = TempDir::read(importFile);
    Device& first = addDevice("A1", "127.0.0.5");
    first.emulator->setRestartDowntime(800);
    addDevice("B2", "127.0.0.7");
    ConfigThread worker;
    prepare(worker, {13, 7});
    worker.setImportFile(importFile);
    restartPacing(10, 5000, 20000)(worker);
    ASSERT_TRUE(worker.startImport());
    ASSERT_TRUE(first.emulator->waitForRestarts(1, 10000));
    // Another device's backup, with other items and payloads, takes the file's place.
    std::string other = recordBytes('1', 0, outlinePayload("OTHER", "EMU-IPC-1"));
    other += recordBytes('2', 3, StandInHandler::payloadOf(3, "other"));
    other += recordBytes('2', 7, StandInHandler::payloadOf(7, "other"));
    other += kEndRecord;
    TempDir::write(importFile + ".new", other);
    ASSERT_EQ(std::rename((importFile + ".new").c_str(), importFile.c_str()), 0);
    ASSERT_TRUE(waitDone(worker));
    const auto got = imported();
    ASSERT_EQ(got.size(), 4u);
    for (const auto& item : got)
        EXPECT_EQ(item.second, StandInHandler::payloadOf(item.first, "src")) << item.first;
    for (const char* id : {"A1", "B2"})
        EXPECT_NE(logOf(id, "Import").find("  FILE_END_FLAG : Import Success\r\n"), std::string::npos) << id;
    (void)original;
}

// A login that raises fails its device, logged; the worker imports the next device and the
// program keeps running.
TEST_F(ImportRun, LoginThatRaisesFailsItsDeviceAlone)
{
    writeBackup("EMU-IPC-1", {3});
    addDevice("A1", "127.0.0.5");
    addDevice("B2", "127.0.0.7");
    std::map<std::string, int> progress;
    runImport({3}, 0, &progress, [](ConfigThread& worker) {
        DeviceLoginOperations operations = sdkDeviceLoginOperations();
        operations.createSession = [](const DeviceInfoEx& info, int timeoutMs, int& handle) -> int {
            if (info.getDeviceID() == "A1")
                throw std::bad_alloc();
            return createDeviceSession(info, timeoutMs, handle);
        };
        worker.setLoginOperations(operations);
    });
    EXPECT_TRUE(getSystemRunningFlag());
    EXPECT_EQ(logOf("A1", "Import"), "A1(127.0.0.5) Import Result:\r\n  Device Failed (Unexpected Error)!\r\n");
    EXPECT_EQ(progress["A1"], 0);
    EXPECT_EQ(progress["B2"], 1);
}

// After a restart: a login the device refuses ends the wait at once, with its own line, and the
// worker goes on with its next device; a device that takes no login is asked no more often
// than the login pause allows; the first login comes after eleven good checks.
TEST_F(ImportRun, RestartWaitLogsInAtAPaceAndStopsAtARefusal)
{
    struct Case {
        const char* what;
        bool refuse; // the device refuses every login after its restart; else it answers none
    } cases[] = {
        {"login refused after the restart", true},
        {"login unanswered after the restart", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devices.clear();
        writeBackup("EMU-IPC-1", {13, 7});
        Device& d = addDevice("A1", "127.0.0.5");
        d.emulator->setRestartDowntime(kSeenRestartDowntimeMs);
        // The next device takes no restart: the run's time is the first device's.
        emu::ScriptedReply refusal;
        refusal.resultCode = -30;
        addDevice("B2", "127.0.0.7").emulator->setReply(emu::kRestart, refusal);
        ConfigThread worker;
        prepare(worker, {13, 7});
        worker.setImportFile(importFile);
        constexpr int kPauseMs = 100;
        constexpr int kLoginPauseMs = 1000;
        constexpr int kWaitLimitMs = 6000;
        ConfigThread::Pacing pacing = quickPacing();
        pacing.restartPauseMs = kPauseMs;
        pacing.restartLoginPauseMs = kLoginPauseMs;
        pacing.restartWaitLimitMs = kWaitLimitMs;
        // Long enough for the refusal to be read on a busy machine: a refusal the tool gave up
        // waiting for would be asked again.
        pacing.loginTimeoutMs = 1000;
        worker.setPacing(pacing);
        ::unlink(logPath("B2", "Import").c_str());
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(worker.startImport());
        // The login before the restart is long over once the restart command arrives.
        ASSERT_TRUE(d.emulator->waitForCount(emu::kRestart, 1, 5000));
        if (c.refuse) {
            d.emulator->setLoginAccepted(false);
        } else {
            emu::Fault silent{emu::FaultKind::NoReply, emu::kLogin};
            silent.times = 1000;
            d.emulator->injectFault(silent);
        }
        // The first device's part of the run is over when the next device's log begins.
        auto firstDone = start;
        const auto deadline = start + std::chrono::seconds(30);
        while (worker.isRunning() && std::chrono::steady_clock::now() < deadline) {
            if (!TempDir::exists(logPath("B2", "Import")))
                firstDone = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(waitDone(worker));
        const auto took = firstDone - start;
        const std::string header = "A1(127.0.0.5) Import Result:\r\n"
                                   "  FILE_OUTLINE : Import Success\r\n"
                                   "  DeviceSecurity : Import Success\r\n";
        if (c.refuse) {
            EXPECT_EQ(logOf("A1", "Import"), header + "  Login Refused After Restart!\r\n");
            EXPECT_EQ(d.emulator->countOf(emu::kLogin), 2u);
            // Well before the wait's limit.
            EXPECT_LT(took, std::chrono::milliseconds(kWaitLimitMs - 1000));
        } else {
            EXPECT_EQ(logOf("A1", "Import"), header + "  Wait Device Restart Timeout!\r\n");
            // The login before the restart, one per login pause from the first login after it
            // (after the downtime and eleven steps of the wait) and the last one at the limit.
            const int paced = (kWaitLimitMs - kSeenRestartDowntimeMs - 11 * kPauseMs) / kLoginPauseMs + 1;
            EXPECT_LE(d.emulator->countOf(emu::kLogin), static_cast<size_t>(1 + paced + 1));
        }
        // Eleven good checks, each a step of the wait, before the first login after the restart.
        EXPECT_GE(took, std::chrono::milliseconds(kSeenRestartDowntimeMs + 11 * kPauseMs));
        EXPECT_NE(logOf("B2", "Import").find("  FILE_END_FLAG : Import Success\r\n"), std::string::npos);
    }
}

} // namespace

namespace {

using namespace engine_test;

class RestartLogin : public ImportRun {};

// After a restart only a login refused for its user name or password (the device protocol's
// -508) ends the wait early. A device that is still starting may answer logins with codes of its
// own, let them time out or close the connection; the tool's own codes say nothing about the
// device: each is tried again at the login pause until the device takes the login, or the wait's
// limit is reached.
TEST_F(RestartLogin, OnlyARefusalOfTheCredentialsEndsTheWaitEarly)
{
    enum Outcome { kImported, kRefused, kGivenUp };
    const auto loginFault = [](emu::FaultKind kind, int times) {
        emu::Fault fault{kind, emu::kLogin};
        fault.times = times;
        return fault;
    };
    struct Case {
        const char* what;
        std::vector<int> loginResults;       // the codes of the next logins' answers
        std::vector<emu::Fault> loginFaults; // what befalls the next logins
        Outcome outcome;
        size_t logins; // every login of the device, the one before the restart included
    } cases[] = {
        {"credentials refused", {-508}, {}, kRefused, 2},
        {"still starting twice (-1)", {-1, -1}, {}, kImported, 4},
        {"another code of the device twice", {-17, -17}, {}, kImported, 4},
        {"still starting, then refused", {-1, -508}, {}, kRefused, 3},
        {"no answer, then the connection closed",
         {},
         {loginFault(emu::FaultKind::NoReply, 1), loginFault(emu::FaultKind::CloseConnection, 1)},
         kImported,
         4},
        {"an answer the tool cannot take, twice (no result in it)",
         {},
         {loginFault(emu::FaultKind::MissingResult, 2)},
         kImported,
         4},
        {"still starting until the wait's limit", std::vector<int>(1000, -1), {}, kGivenUp, 0},
    };
    constexpr int kLoginPauseMs = 100;
    constexpr int kWaitLimitMs = 3500;
    // Long enough for an answered login on a busy machine: a login that the tool gave up on would
    // be tried once more.
    constexpr int kLoginTimeoutMs = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devices.clear();
        clearImported();
        writeBackup("EMU-IPC-1", {13, 7});
        Device& d = addDevice("A1", "127.0.0.5");
        d.emulator->setRestartDowntime(kSeenRestartDowntimeMs);
        ConfigThread worker;
        prepare(worker, {13, 7});
        worker.setImportFile(importFile);
        ConfigThread::Pacing pacing = quickPacing();
        pacing.restartPauseMs = 10;
        pacing.restartLoginPauseMs = kLoginPauseMs;
        pacing.restartWaitLimitMs = c.outcome == kGivenUp ? kWaitLimitMs : 20000;
        pacing.loginTimeoutMs = kLoginTimeoutMs;
        worker.setPacing(pacing);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(worker.startImport());
        // The login before the restart is long over once the restart command arrives.
        ASSERT_TRUE(d.emulator->waitForCount(emu::kRestart, 1, 5000));
        d.emulator->queueLoginResults(c.loginResults);
        for (const emu::Fault& fault : c.loginFaults)
            d.emulator->injectFault(fault);
        ASSERT_TRUE(waitDone(worker, 30000));
        const auto took = std::chrono::steady_clock::now() - start;
        const std::string header = "A1(127.0.0.5) Import Result:\r\n"
                                   "  FILE_OUTLINE : Import Success\r\n"
                                   "  DeviceSecurity : Import Success\r\n";
        const auto got = imported();
        switch (c.outcome) {
        case kImported:
            EXPECT_EQ(logOf("A1", "Import"), header + "  NTP : Import Success\r\n"
                                                      "  FILE_END_FLAG : Import Success\r\n");
            ASSERT_EQ(got.size(), 2u);
            EXPECT_EQ(got[1].first, 7);
            break;
        case kRefused:
            EXPECT_EQ(logOf("A1", "Import"), header + "  Login Refused After Restart!\r\n");
            EXPECT_EQ(got.size(), 1u);
            break;
        case kGivenUp:
            EXPECT_EQ(logOf("A1", "Import"), header + "  Wait Device Restart Timeout!\r\n");
            EXPECT_EQ(got.size(), 1u);
            // At most one login per pause within the limit, and the last one at it.
            EXPECT_LE(d.emulator->countOf(emu::kLogin), 1u + kWaitLimitMs / kLoginPauseMs + 1u);
            EXPECT_GE(took, std::chrono::milliseconds(kWaitLimitMs));
            EXPECT_LT(took, std::chrono::milliseconds(kWaitLimitMs + 3000));
            break;
        }
        if (c.logins != 0)
            EXPECT_EQ(d.emulator->countOf(emu::kLogin), c.logins);
    }
}

// An empty path, and one that is not the tool's text, read no file.
TEST(ImportFile, PathsThatNameNoFileGiveNoBytes)
{
    for (const std::string& path : {std::string(), std::string("bad\xff name")}) {
        const ConfigThread::ImportFile file = ConfigThread::loadImportFile(path);
        EXPECT_EQ(file.bytes, nullptr) << path;
        EXPECT_FALSE(file.tooLarge) << path;
    }
}

// An import file above the read limit is refused whole before any device is logged in to:
// every device's log says the file is too large and names no item. A file of exactly the limit
// is read and imported; one that cannot be read at all is told as before.
TEST_F(ImportRun, FileAboveTheReadLimitIsRefusedBeforeAnyLogin)
{
    const size_t limit = ConfigThread::kImportFileLimit;
    // A backup, then zeros after its end record up to the size given (a sparse file).
    const auto backupOfSize = [this](size_t size) {
        writeBackup("EMU-IPC-1", {3});
        ASSERT_EQ(::truncate(importFile.c_str(), static_cast<off_t>(size)), 0);
    };
    const std::string tooLarge = "Import File Too Large!\r\n";
    const std::string imports = "  FILE_OUTLINE : Import Success\r\n"
                                "  DeviceTime : Import Success\r\n"
                                "  FILE_END_FLAG : Import Success\r\n";
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string path;  // empty: the usual import file
        std::string lines; // after the header
    } cases[] = {
        {"one byte above the limit", [&] { backupOfSize(limit + 1); }, "", tooLarge},
        {"far above the limit", [&] { backupOfSize(size_t(1) << 32); }, "", tooLarge},
        {"exactly the limit", [&] { backupOfSize(limit); }, "", imports},
        {"a device without end", nullptr, "/dev/zero", "Read Import File Failed!\r\n"},
        {"a folder", nullptr, exportDir, "Read Import File Failed!\r\n"},
        // Opening a pipe without a writer would wait for one, with no end.
        {"a pipe", [this] { ASSERT_EQ(::mkfifo(importFile.c_str(), 0600), 0); }, "", "Read Import File Failed!\r\n"},
        // A link is not followed, even to a good backup.
        {"a link to a backup",
         [this] {
             writeBackup("EMU-IPC-1", {3});
             const std::string target = tmp.file("link-target");
             ASSERT_EQ(::rename(importFile.c_str(), target.c_str()), 0);
             ASSERT_EQ(::symlink(target.c_str(), importFile.c_str()), 0);
         },
         "", "Read Import File Failed!\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devices.clear();
        ::unlink(importFile.c_str());
        if (c.arrange)
            c.arrange();
        addDevice("A1", "127.0.0.5");
        addDevice("B2", "127.0.0.7");
        std::map<std::string, int> progress;
        const std::string path = c.path.empty() ? importFile : c.path;
        EXPECT_EQ(runImport({3}, 0, &progress, [&path](ConfigThread& w) { w.setImportFile(path); }),
                  ConfigThread::kImportFinished);
        const bool imported = c.lines == imports;
        for (const char* id : {"A1", "B2"}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(logOf(id, "Import"), std::string(id) + "(" + (id[0] == 'A' ? "127.0.0.5" : "127.0.0.7") +
                                               ") Import Result:\r\n" + c.lines);
            EXPECT_EQ(progress[id], imported ? 1 : 0);
        }
        for (const Device& d : devices)
            EXPECT_EQ(d.emulator->countOf(emu::kLogin), imported ? 1u : 0u);
    }
    ::unlink(importFile.c_str());
}

// The pool reads the file once for both workers: a file above the limit is refused to every
// device of the run alike, whichever worker has it.
TEST_F(ImportRun, PoolRefusesAFileAboveTheLimitToEveryDevice)
{
    writeBackup("EMU-IPC-1", {3});
    ASSERT_EQ(::truncate(importFile.c_str(), static_cast<off_t>(ConfigThread::kImportFileLimit + 1)), 0);
    addDevice("A1", "127.0.0.5");
    addDevice("B2", "127.0.0.6");
    addDevice("C3", "127.0.0.7");
    ConfigThreadPool pool;
    preparePool(pool, {3});
    pool.setImportFile(importFile);
    ASSERT_TRUE(pool.startImport());
    for (size_t i = 0; i < 2; ++i)
        ASSERT_TRUE(waitDone(*pool.getWorker(i)));
    int state = 0;
    std::map<std::string, int> progress;
    pool.getState(state, progress);
    EXPECT_EQ(progress, (std::map<std::string, int>{{"A1", 0}, {"B2", 0}, {"C3", 0}}));
    for (const Device& d : devices) {
        const std::string id = d.info.getDeviceId();
        EXPECT_EQ(logOf(id, "Import"),
                  id + "(" + d.info.getDeviceIP() + ") Import Result:\r\nImport File Too Large!\r\n");
        EXPECT_EQ(d.emulator->countOf(emu::kLogin), 0u) << id;
    }
    EXPECT_TRUE(imported().empty());
    ::unlink(importFile.c_str());
}

} // namespace
