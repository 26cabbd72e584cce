/*
 * Checks the log line format, the moving aside of full files to numbered backups, and the system
 * running flag. The size is compared with the limit before a line is written, so a file can pass
 * the limit by its last line. A Logger object remembers which backup comes next, while
 * writeLogOnce starts at the first on each call. A line that cannot be written is dropped without
 * an error.
 */
#include "Technic/Logger.h"
#include "Technic/SystemRunningFlag.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "TempDir.h"

namespace {

// A final newline adds no empty entry, so the size is the number of lines written.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

}  // namespace

TEST(Logger, LineFormat) {
    TempDir dir;
    const std::string path = dir.file("x.log");
    writeLogOnce(path.c_str(), "ThreadException", "hello world", 10240, 1);
    const std::string text = TempDir::read(path);
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\[ThreadException\] hello world\n)")))
        << text;
}

TEST(Logger, WriteBeforeOpenWritesNothing) {
    TempDir dir;
    Logger logger;
    logger.write("n", "t");
    EXPECT_EQ(logger.backupName(), ".1");
    EXPECT_FALSE(TempDir::exists(dir.file("x.log")));
}

TEST(Logger, RotatesAtTheLimitBeforeTheLine) {
    TempDir dir;
    const std::string path = dir.file("r.log");
    struct Case {
        size_t size;
        bool rotates;
    } cases[] = {{10239, false}, {10240, true}, {12000, true}};
    for (const Case& c : cases) {
        TempDir::write(path, std::string(c.size, 'a'));
        // An older backup is in place so that moving the full file aside has to replace it, while
        // a file one byte below the limit must leave it alone.
        TempDir::write(path + ".1", "older backup");
        writeLogOnce(path.c_str(), "L", "next", 10240, 1);
        const std::string now = TempDir::read(path);
        if (c.rotates) {
            EXPECT_EQ(TempDir::read(path + ".1"), std::string(c.size, 'a'));
            EXPECT_EQ(lines(now).size(), 1u);
            EXPECT_NE(now.find("[L] next\n"), std::string::npos);
        } else {
            EXPECT_EQ(TempDir::read(path + ".1"), "older backup");
            // The filler has no newline, so the new line is joined to it; the prefix and the
            // growth are checked instead.
            EXPECT_EQ(now.substr(0, c.size), std::string(c.size, 'a'));
            EXPECT_GT(now.size(), c.size);
        }
    }
}

TEST(Logger, OneLoggerAlternatesBackupsWhileWriteLogOnceUsesOnlyTheFirst) {
    TempDir dir;
    const std::string path = dir.file("alt.log");
    Logger logger;
    logger.open(path.c_str(), 10, 2);
    EXPECT_EQ(logger.backupName(), path + ".1");
    for (int i = 0; i < 5; ++i) logger.write("L", "a line longer than ten bytes");
    // Lines 2..5 each found a full file: backups .1, .2, .1, .2 in turn.
    EXPECT_EQ(logger.backupName(), path + ".1");
    EXPECT_TRUE(TempDir::exists(path + ".1"));
    EXPECT_TRUE(TempDir::exists(path + ".2"));
    EXPECT_FALSE(TempDir::exists(path + ".3"));

    const std::string other = dir.file("once.log");
    for (int i = 0; i < 4; ++i) writeLogOnce(other.c_str(), "L", "a line longer than ten bytes", 10, 2);
    EXPECT_TRUE(TempDir::exists(other + ".1"));
    EXPECT_FALSE(TempDir::exists(other + ".2"));
}

TEST(Logger, UnopenablePathLosesTheLineSilently) {
    writeLogOnce("/nonexistent-folder-qf/x.log", "L", "lost", 10240, 1);
    EXPECT_FALSE(TempDir::exists("/nonexistent-folder-qf/x.log"));
}

TEST(Logger, LinesOfManyThreadsAreNeitherLostNorTornAcrossRotation) {
    TempDir dir;
    const std::string path = dir.file("mt.log");
    const std::string whole = dir.file("whole.log");
    const int threads = 8, perThread = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // t is copied because the loop changes it; the rest is captured by reference and outlives
        // the threads, which are joined below.
        workers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                const std::string text = "t" + std::to_string(t) + "-" + std::to_string(i) + "-" + std::string(40, 'x');
                writeLogOnce(path.c_str(), "MT", text.c_str(), 2048, 1);
                // 1600 lines of at most 73 bytes stay far below this limit, so the file is not
                // moved aside and must hold all of them.
                writeLogOnce(whole.c_str(), "MT", text.c_str(), 1 << 30, 1);
            }
        });
    }
    for (auto& w : workers) w.join();
    EXPECT_EQ(lines(TempDir::read(whole)).size(), static_cast<size_t>(threads * perThread));
    // Every line has its full form; the one backup holds the last file moved aside.
    const std::regex form(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\[MT\] t\d-\d+-x{40})");
    // Each move overwrites the one backup, so earlier lines are gone and the total cannot be
    // compared with 1600.
    size_t count = 0;
    for (const std::string& file : {path, path + ".1"}) {
        for (const std::string& line : lines(TempDir::read(file))) {
            EXPECT_TRUE(std::regex_match(line, form)) << line;
            ++count;
        }
        // A file of 2047 bytes still takes one more line of up to 73 bytes; the 80 leaves room for
        // that.
        EXPECT_LE(TempDir::read(file).size(), 2048u + 80u);
    }
    EXPECT_GT(count, 0u);
}

TEST(RunningFlag, ClearingPrintsTheBannerAndStays) {
    EXPECT_TRUE(getSystemRunningFlag());
    testing::internal::CaptureStdout();
    setSystemRunningFlag(false, "x");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "\n" + std::string(38, '~') + "setSystemRunningFlag" + std::string(27, '~') +
                           " Flag=0 Reason=x\n");
    // The test leaves the flag cleared, so code run later in the same process finds it false.
    EXPECT_FALSE(getSystemRunningFlag());
    EXPECT_STREQ(kRebootLogPath, "/mnt/mtd/log/Reboot.log");
}
