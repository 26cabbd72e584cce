#include "Quillfen/Engine/BackupFile.h"
#include "Quillfen/Engine/ConfigLogFile.h"
#include "Technic/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(ConfigLogFile, LinesEndInCrLfAndOpenEmptiesTheFile)
{
    TempDir dir;
    const std::string path = dir.file("Config ID A1_Export.log");
    TempDir::write(path, "from an earlier run\r\n");

    ConfigLogFile log;
    ASSERT_EQ(log.open(path), 0);
    EXPECT_EQ(TempDir::read(path), "");
    EXPECT_EQ(log.getPath(), path);
    EXPECT_EQ(log.writeLine("A1(127.0.0.5) Export Result:"), 0);
    EXPECT_EQ(log.writeResult("Export Success", "FILE_OUTLINE"), 0);
    EXPECT_EQ(log.writeLine("  Create Session Failed!"), 0);
    EXPECT_EQ(TempDir::read(path), "A1(127.0.0.5) Export Result:\r\n"
                                   "  FILE_OUTLINE : Export Success\r\n"
                                   "  Create Session Failed!\r\n");
}

TEST(ConfigLogFile, FailuresAreReportedAndLoseNothingElse)
{
    TempDir dir;
    ConfigLogFile log;
    EXPECT_EQ(log.append("no file yet"), BackupResult::kOpenFailed);
    EXPECT_EQ(log.open(""), BackupResult::kBadArgument);
    EXPECT_EQ(log.open(dir.file("bad\xff.log")), BackupResult::kBadArgument);
    EXPECT_EQ(log.open(dir.file("missing-folder/x.log")), BackupResult::kOpenFailed);
    EXPECT_EQ(log.getPath(), "");

    // A log whose file went away between lines gets it back with the lines that follow.
    const std::string path = dir.file("l.log");
    ASSERT_EQ(log.open(path), 0);
    ASSERT_EQ(log.writeLine("one"), 0);
    ASSERT_EQ(::unlink(path.c_str()), 0);
    ASSERT_EQ(log.writeLine("two"), 0);
    EXPECT_EQ(TempDir::read(path), "two\r\n");
}

// A link at a log's name is never followed: neither the log's making nor a line written after
// the link was put in place touches the file it points to.
TEST(ConfigLogFile, ALinkAtTheLogsNameIsNotFollowed)
{
    TempDir dir;
    const std::string target = dir.file("outside");
    TempDir::write(target, "keep me");
    const std::string path = dir.file("l.log");
    ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
    ConfigLogFile log;
    EXPECT_EQ(log.open(path), BackupResult::kOpenFailed);

    ASSERT_EQ(::unlink(path.c_str()), 0);
    ASSERT_EQ(log.open(path), 0);
    ASSERT_EQ(::unlink(path.c_str()), 0);
    ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
    EXPECT_EQ(log.writeLine("lost"), BackupResult::kOpenFailed);
    EXPECT_EQ(TempDir::read(target), "keep me");
}

} // namespace
