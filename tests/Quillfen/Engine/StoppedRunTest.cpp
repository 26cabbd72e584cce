// Runs stopped from outside (the main window closing, a signal): the device in progress ends its
// log with the line that says so, once the thread has ended; a run already over gets no such
// line.

#include "Quillfen/Engine/EngineFixture.h"

#include <chrono>
#include <thread>

namespace {

using namespace engine_test;

const std::string kEndRecord("\x50\x33\x00\x01\x00\x00\x00\x00", 8);
const std::string kStopLine = "  Run Stopped!\r\n";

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
        {"export in progress", false, [](Device& d) { d.emulator->setReplyDelay(150); }, "DeviceTime", exportHead,
         true},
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
        d.emulator->setReplyDelay(150);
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

} // namespace
