/*
 * Exercises LocalFile and the free helpers for reading, writing, finding and deleting files, on
 * real files in a TempDir. modeText maps the open flags to a C stdio mode text; open refuses flags
 * that have none and creates nothing. Contents are checked through TempDir's own stream helpers,
 * independently of the code under test.
 */
#include "Technic/LocalFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "TempDir.h"
#include "Technic/TextConvert.h"
#include "platform/FileSystem.h"

TEST(LocalFile, ModeTable) {
    // Exactly one of the bits 0x01, 0x02 and 0x04 must be set, or there is no mode. With 0x02,
    // adding 0x40 chooses wb over ab. With 0x04, 0x20 alone gives a+b, 0x20 and 0x40 together give
    // w+b, and without 0x20 the mode is r+b, which neither creates nor truncates.
    struct Case {
        int flags;
        const char* mode;
    } cases[] = {
        {0x01, "rb"},  {0x61, "rb"},   {0x42, "wb"},   {0x62, "wb"},  {0x02, "ab"},  {0x22, "ab"},
        {0x64, "w+b"}, {0x24, "a+b"},  {0x04, "r+b"},  {0x44, "r+b"}, {0x03, nullptr}, {0x00, nullptr},
        {0x07, nullptr}, {0x60, nullptr},
    };
    for (const Case& c : cases) {
        const char* mode = LocalFile::modeText(c.flags);
        if (c.mode == nullptr)
            EXPECT_EQ(mode, nullptr) << c.flags;
        else
            EXPECT_STREQ(mode, c.mode) << c.flags;
    }
}

TEST(LocalFile, OpenFailuresTouchNothing) {
    TempDir dir;
    LocalFile f;
    EXPECT_FALSE(f.open(nullptr, LocalFile::modeRead));
    for (int flags : {0x03, 0x00}) {
        EXPECT_FALSE(f.open(dir.file("never").c_str(), flags | LocalFile::modeCreate));
        EXPECT_FALSE(TempDir::exists(dir.file("never")));
    }
    // Read-and-write without create: a missing file is not created.
    EXPECT_FALSE(f.open(dir.file("missing").c_str(), LocalFile::modeReadWrite));
    EXPECT_FALSE(TempDir::exists(dir.file("missing")));
    EXPECT_FALSE(f.isOpen());
    // On a closed object reads, writes and flushes fail, yet close succeeds, so it may be called
    // without checking isOpen.
    EXPECT_EQ(f.read(nullptr, 1), -1);
    char b;
    EXPECT_EQ(f.read(&b, 1), -1);
    EXPECT_EQ(f.write("x", 1), -1);
    EXPECT_FALSE(f.flush());
    EXPECT_TRUE(f.close());
    EXPECT_EQ(f.getLength(), -1);
}

TEST(LocalFile, ReadWriteWithoutCreateDoesNotTruncate) {
    TempDir dir;
    TempDir::write(dir.file("a"), "keep me");
    LocalFile f;
    ASSERT_TRUE(f.openUtf8(dir.file("a").c_str(), 0x44));
    EXPECT_EQ(f.getLength(), 7);
    EXPECT_TRUE(f.close());
    EXPECT_EQ(TempDir::read(dir.file("a")), "keep me");
}

TEST(LocalFile, AppendReadAtEndAndLength) {
    TempDir dir;
    const std::string path = dir.file("log");
    LocalFile f;
    ASSERT_TRUE(f.open(path.c_str(), LocalFile::modeWrite | LocalFile::modeCreate));
    EXPECT_EQ(f.write("abc", 3), 3);
    EXPECT_TRUE(f.flush());
    EXPECT_EQ(f.getLength(), 3);
    EXPECT_TRUE(f.close());
    ASSERT_TRUE(f.openWide(u"/dev/null", LocalFile::modeRead));
    f.close();
    ASSERT_TRUE(f.openWide(convertUtf8ToUtf16(path).c_str(), LocalFile::modeRead));
    char buffer[8];
    // A short file gives the bytes it has: 3 of the 8 asked for.
    EXPECT_EQ(f.read(buffer, 8), 3);
    EXPECT_EQ(f.read(buffer, 8), 0);  // at the end: 0, not -1
    f.close();
}

TEST(WholeFile, ReadKeepsEveryByteAndRefusesEmptyOrMissingFiles) {
    TempDir dir;
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end.
    const std::string bytes("a\0b\r\nc", 6);
    TempDir::write(dir.file("bin"), bytes);
    std::string out = "unchanged";
    ASSERT_TRUE(readWholeFile(dir.file("bin"), out));
    EXPECT_EQ(out, bytes);
    TempDir::write(dir.file("empty"), "");
    // Put back so that the last check shows that the failed reads left the text alone.
    out = "unchanged";
    EXPECT_FALSE(readWholeFile(dir.file("empty"), out));
    EXPECT_FALSE(readWholeFile(dir.file("missing"), out));
    EXPECT_FALSE(readWholeFile(dir.path(), out));  // a folder cannot be read
    EXPECT_EQ(out, "unchanged");
}

TEST(WholeFile, WriteReplacesALongerFileAndWritesEmptyText) {
    TempDir dir;
    TempDir::write(dir.file("f"), "a much longer old content");
    EXPECT_TRUE(writeWholeFile(dir.file("f"), "new"));
    EXPECT_EQ(TempDir::read(dir.file("f")), "new");
    EXPECT_TRUE(writeWholeFile(dir.file("f"), ""));
    EXPECT_TRUE(TempDir::exists(dir.file("f")));
    EXPECT_EQ(TempDir::read(dir.file("f")), "");
    // Missing parent folders are not created.
    EXPECT_FALSE(writeWholeFile(dir.file("no/such/folder"), "x"));
}

TEST(FileHelpers, ExistsAndDeleteHonourReadOnly) {
    TempDir dir;
    const std::string path = dir.file("ro");
    TempDir::write(path, "x");
    EXPECT_TRUE(fileExists(path.c_str()));
    EXPECT_TRUE(fileExists(dir.path().c_str()));  // a folder counts
    EXPECT_FALSE(fileExists(dir.file("missing").c_str()));
    EXPECT_FALSE(fileExists(nullptr));
    ASSERT_TRUE(qf::platform::setReadOnly(path, true));
    // With false a read-only file is refused and stays; with true it is removed all the same.
    EXPECT_FALSE(deleteFile(path.c_str(), false));
    EXPECT_TRUE(fileExists(path.c_str()));
    EXPECT_TRUE(deleteFile(path.c_str(), true));
    EXPECT_FALSE(fileExists(path.c_str()));
    EXPECT_FALSE(deleteFile(path.c_str(), true));
    EXPECT_FALSE(deleteFile(dir.path().c_str(), true));  // folders are not files
    TempDir::write(path, "y");
    EXPECT_TRUE(deleteFile(path.c_str(), false));
}
