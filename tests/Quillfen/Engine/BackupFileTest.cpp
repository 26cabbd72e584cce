#include "Quillfen/Engine/BackupFile.h"
#include "Quillfen/Engine/ConvertAnsiToUtf8.h"
#include "Technic/Base64.h"
#include "Technic/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

// Serializes into a zeroed 1 MiB buffer as the worker does; the bytes built, or the code.
int serialize(const ConfigItemRecord& record, std::string& out)
{
    std::vector<uint8_t> buffer(kRecordBufferSize, 0);
    const int n = serializeConfigItemRecord(record, buffer.data(), kRecordBufferSize);
    if (n > 0)
        out.assign(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(n));
    return n;
}

int parse(const std::string& stored, ConfigItemRecord& record)
{
    return parseConfigItemRecord(reinterpret_cast<const uint8_t*>(stored.data()), static_cast<int>(stored.size()), record);
}

ConfigItemRecord makeRecord(char kind, uint16_t item, const std::string& payload)
{
    ConfigItemRecord r;
    r.kind = kind;
    r.itemId = item;
    r.payload = payload;
    return r;
}

int permissionsOf(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

TEST(BackupRecord, EndRecordIsEightBytesWithTheNoPayloadFlag)
{
    std::string out;
    ASSERT_EQ(serialize(makeRecord('3', 1, ""), out), 8);
    EXPECT_EQ(out, bytes({0x50, 0x33, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}));

    ConfigItemRecord back = makeRecord(0, 0, "kept");
    EXPECT_EQ(parse(out, back), 8);
    EXPECT_EQ(back.kind, '3');
    EXPECT_EQ(back.itemId, 1);
    EXPECT_EQ(back.payload, "kept"); // a record without payload leaves the payload alone
}

TEST(BackupRecord, OutlineRecordCarriesItsPayloadInBase64)
{
    std::string out;
    ASSERT_EQ(serialize(makeRecord('1', 0, "abc"), out), 12);
    EXPECT_EQ(out, bytes({0x40, 0x31, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04}) + "YWJj");

    ConfigItemRecord back;
    EXPECT_EQ(parse(out, back), 12);
    EXPECT_EQ(back.kind, '1');
    EXPECT_EQ(back.itemId, 0);
    EXPECT_EQ(back.payload, "abc");
}

TEST(BackupRecord, ItemNumbersAndKindsTheWriterRefuses)
{
    struct Case {
        char kind;
        uint16_t item;
        int expected;
    } cases[] = {
        {'2', 513, BackupResult::kRecordRefused},
        {'2', 512, 12},
        {'1', 513, 12}, // outline and end records may carry any number
        {'3', 0xffff, 12},
        {'4', 2, BackupResult::kRecordRefused},
        {'\0', 2, BackupResult::kRecordRefused},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(serialize(makeRecord(c.kind, c.item, "abc"), out), c.expected) << c.kind << " " << c.item;
    }
    EXPECT_EQ(serializeConfigItemRecord(makeRecord('2', 2, "abc"), nullptr, kRecordBufferSize), BackupResult::kNoBuffer);
}

TEST(BackupRecord, ReaderRefusesBadHeadersAndShortRecords)
{
    const std::string abc = "YWJj";
    struct Case {
        const char* what;
        std::string stored;
        int expected;
    } cases[] = {
        {"fewer than 8 bytes", bytes({0x40, 0x32, 0x00, 0x02, 0x00, 0x00, 0x00}), BackupResult::kBadArgument},
        {"kind 4", bytes({0x40, 0x34, 0x00, 0x02, 0, 0, 0, 4}) + abc, BackupResult::kBadArgument},
        {"item 513", bytes({0x40, 0x32, 0x02, 0x01, 0, 0, 0, 4}) + abc, BackupResult::kBadArgument},
        {"item 512", bytes({0x40, 0x32, 0x02, 0x00, 0, 0, 0, 4}) + abc, 12},
        {"payload cut short", bytes({0x40, 0x32, 0x00, 0x02, 0, 0, 0, 8}) + abc, BackupResult::kBadArgument},
        {"length far beyond the bytes", bytes({0x40, 0x32, 0x00, 0x02, 0xff, 0xff, 0xff, 0xff}) + abc,
         BackupResult::kBadArgument},
        {"not Base64", bytes({0x40, 0x32, 0x00, 0x02, 0, 0, 0, 4}) + "Y*Jj", kBase64BadInput},
        {"kind with bit 7 set", bytes({0x40, 0xb2, 0x00, 0x02, 0, 0, 0, 4}) + abc, 12},
        {"other flag bits ignored", bytes({0xaf, 0x32, 0x00, 0x02, 0, 0, 0, 4}) + abc, 12},
        {"no-payload flag with a length", bytes({0x50, 0x32, 0x00, 0x02, 0, 0, 0, 4}) + abc, 8},
        {"empty payload without the flag", bytes({0x40, 0x32, 0x00, 0x02, 0, 0, 0, 0}), 8},
    };
    for (const Case& c : cases) {
        ConfigItemRecord r;
        EXPECT_EQ(parse(c.stored, r), c.expected) << c.what;
    }
    ConfigItemRecord r;
    EXPECT_EQ(parseConfigItemRecord(nullptr, 8, r), BackupResult::kNoBuffer);
}

TEST(BackupRecord, DecodedPayloadIsCutAtItsFirstZeroByte)
{
    std::string out;
    ASSERT_GT(serialize(makeRecord('2', 7, std::string("ab\0cd", 5)), out), 0);
    ConfigItemRecord back;
    ASSERT_EQ(parse(out, back), static_cast<int>(out.size()));
    EXPECT_EQ(back.payload, "ab");
}

// Everything that export writes reads back: the reader's buffer follows the record's own
// length instead of stopping at 102,399 decoded bytes.
TEST(BackupRecord, LongPayloadsReadBackWhole)
{
    for (size_t size : {size_t(102399), size_t(102400), size_t(786423)}) {
        std::string payload(size, 'x');
        for (size_t i = 0; i < size; i += 97)
            payload[i] = static_cast<char>('a' + i % 26);
        std::string out;
        ASSERT_EQ(serialize(makeRecord('2', 9, payload), out), static_cast<int>(8 + 4 * ((size + 2) / 3))) << size;
        ConfigItemRecord back;
        ASSERT_EQ(parse(out, back), static_cast<int>(out.size())) << size;
        EXPECT_TRUE(back.payload == payload) << size;
    }
    // One more byte no longer fits the record buffer with its Base64 and zero byte.
    std::string out;
    EXPECT_EQ(serialize(makeRecord('2', 9, std::string(786424, 'x')), out), kBase64TooSmall);
}

class BackupFileTest : public ::testing::Test {
protected:
    // Appends the record's bytes through a BackupFile that creates the file when missing.
    int append(const std::string& name, const ConfigItemRecord& record)
    {
        std::string out;
        const int n = serialize(record, out);
        if (n < 0)
            return n;
        BackupFile file;
        if (!file.open(BackupFile::fileModeCreate | BackupFile::fileModeReadWrite, dir.file(name)))
            return BackupResult::kOpenFailed;
        if (!file.seek(0, 2))
            return BackupResult::kSeekFailed;
        return file.write(out.data(), n) == n ? 0 : BackupResult::kShortWrite;
    }
    // Reads the record at the offset of the file's bytes as an import does: the code, the record
    // and the size.
    static int readAt(const std::string& path, int64_t offset, ConfigItemRecord& record, int& total)
    {
        return readRecordFromBytes(TempDir::read(path), offset, record, total);
    }

    TempDir dir;
};

TEST_F(BackupFileTest, AppendingCreatesTheFileOwnerOnlyAndKeepsEarlierRecords)
{
    const std::string path = dir.file("Config ID A1");
    ASSERT_EQ(append("Config ID A1", makeRecord('1', 0, "abc")), 0);
    EXPECT_EQ(permissionsOf(path), 0600);
    ASSERT_EQ(append("Config ID A1", makeRecord('3', 1, "")), 0);
    EXPECT_EQ(TempDir::read(path), bytes({0x40, 0x31, 0, 0, 0, 0, 0, 4}) + "YWJj" + bytes({0x50, 0x33, 0, 1, 0, 0, 0, 0}));

    ConfigItemRecord r;
    int total = 0;
    ASSERT_EQ(readAt(path, 0, r, total), 0);
    EXPECT_EQ(total, 12);
    EXPECT_EQ(r.payload, "abc");
    ASSERT_EQ(readAt(path, 12, r, total), 0);
    EXPECT_EQ(total, 8);
    EXPECT_EQ(r.kind, '3');
    // At the end of the file, and beyond it, the header cannot be read.
    EXPECT_EQ(readAt(path, 20, r, total), BackupResult::kShortRead);
    EXPECT_EQ(readAt(path, 4000, r, total), BackupResult::kShortRead);
}

// A record is refused from its header alone when its length field goes beyond 1 MiB; a record
// that the bytes end before, an offset outside them and a payload that is not Base64 are refused
// too.
TEST(BackupRecord, ReaderRefusesOversizedTruncatedAndUnreadableRecords)
{
    const struct {
        const char* what;
        std::string bytes;
        int64_t offset;
        int result;
    } cases[] = {
        // 1,048,569 + 8 is one byte more than a record may take.
        {"a length one byte beyond the record", bytes({0x40, 0x32, 0, 2, 0x00, 0x10, 0x00, 0x01}) + "YWJj", 0,
         BackupResult::kRecordTooLong},
        {"the largest length field", bytes({0x40, 0x32, 0, 2, 0xff, 0xff, 0xff, 0xff}), 0,
         BackupResult::kRecordTooLong},
        {"a payload cut short", bytes({0x40, 0x32, 0, 2, 0, 0, 0, 8}) + "YWJj", 0, BackupResult::kShortRead},
        {"a header cut short", bytes({0x40, 0x32, 0, 2}), 0, BackupResult::kShortRead},
        {"no bytes", "", 0, BackupResult::kShortRead},
        {"an offset before the bytes", bytes({0x50, 0x33, 0, 1, 0, 0, 0, 0}), -1, BackupResult::kShortRead},
        {"an offset far beyond them", bytes({0x50, 0x33, 0, 1, 0, 0, 0, 0}), 4000, BackupResult::kShortRead},
        {"a payload that is not Base64", bytes({0x40, 0x32, 0, 2, 0, 0, 0, 4}) + "Y!!!", 0, kBase64BadInput},
        {"an item number above 512", bytes({0x50, 0x32, 0x02, 0x01, 0, 0, 0, 0}), 0, BackupResult::kBadArgument},
    };
    for (const auto& c : cases) {
        ConfigItemRecord r;
        int total = -1;
        EXPECT_EQ(readRecordFromBytes(c.bytes, c.offset, r, total), c.result) << c.what;
        EXPECT_EQ(total, -1) << c.what;
    }
}

TEST_F(BackupFileTest, EmptyingMakesTheFileOwnerOnly)
{
    const std::string path = dir.file("Config ID X");
    TempDir::write(path, "old contents");
    ::chmod(path.c_str(), 0644);
    BackupFile file;
    ASSERT_TRUE(file.open(BackupFile::fileModeCreate | BackupFile::fileModeTruncate, path));
    EXPECT_EQ(file.length(), 0);
    file.close();
    EXPECT_EQ(TempDir::read(path), "");
    EXPECT_EQ(permissionsOf(path), 0600);
    EXPECT_FALSE(file.open(BackupFile::fileModeCreate, dir.file("none/x")));
    EXPECT_EQ(file.length(), -1);
}

// Whatever the mode, a file is opened once, never through a link, never waiting on a pipe or a
// device file, and only a plain file is taken: what is at the link's end keeps its bytes, even
// with the mode that empties a file.
TEST_F(BackupFileTest, OnlyAPlainFileIsOpenedAndNothingIsFollowed)
{
    const std::string outside = dir.file("outside");
    TempDir::write(outside, "keep me");
    const std::string link = dir.file("link");
    ASSERT_EQ(::symlink(outside.c_str(), link.c_str()), 0);
    const std::string pipe = dir.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = dir.file("folder");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const int modes[] = {
        BackupFile::fileModeRead,
        BackupFile::fileModeCreate | BackupFile::fileModeWrite,
        BackupFile::fileModeCreate | BackupFile::fileModeReadWrite,
        BackupFile::fileModeCreate | BackupFile::fileModeTruncate,
    };
    for (const int mode : modes) {
        for (const std::string& path : {link, pipe, folder, std::string("/dev/null")}) {
            SCOPED_TRACE(path + " mode " + std::to_string(mode));
            BackupFile file;
            EXPECT_FALSE(file.open(mode, path));
            EXPECT_FALSE(file.isOpen());
        }
    }
    EXPECT_EQ(TempDir::read(outside), "keep me");
    struct stat st;
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));

    // A handle taken over is checked the same way.
    BackupFile file;
    EXPECT_FALSE(file.adopt(::open(folder.c_str(), O_RDONLY | O_CLOEXEC)));
    EXPECT_FALSE(file.adopt(-1));
    ASSERT_TRUE(file.adopt(::open(outside.c_str(), O_RDONLY | O_CLOEXEC)));
    EXPECT_EQ(file.length(), 7);
}

// The bytes of one record read from an open file: a length field beyond 1 MiB is refused from the
// header alone; a file that ends early is a short read.
TEST_F(BackupFileTest, RecordBytesFromAnOpenFile)
{
    struct Case {
        const char* what;
        std::string bytes;
        int result;
        size_t size;
    } cases[] = {
        {"a record", bytes({0x40, 0x31, 0, 0, 0, 0, 0, 4}) + "YWJj" + "more", 0, 12},
        {"an end record", bytes({0x50, 0x33, 0, 1, 0, 0, 0, 0}), 0, 8},
        {"too long", bytes({0x40, 0x31, 0, 0, 0x00, 0x10, 0x00, 0x01}) + std::string(64, 'A'),
         BackupResult::kRecordTooLong, 0},
        {"the largest length field", bytes({0x40, 0x31, 0, 0, 0xff, 0xff, 0xff, 0xff}), BackupResult::kRecordTooLong,
         0},
        {"cut payload", bytes({0x40, 0x31, 0, 0, 0, 0, 0, 8}) + "YWJj", BackupResult::kShortRead, 0},
        {"cut header", bytes({0x40, 0x31, 0}), BackupResult::kShortRead, 0},
        {"empty", "", BackupResult::kShortRead, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("record");
        TempDir::write(path, c.bytes);
        BackupFile file;
        ASSERT_TRUE(file.open(BackupFile::fileModeRead, path));
        std::vector<uint8_t> record;
        EXPECT_EQ(readRecordBytes(file, record), c.result);
        if (c.result == 0) {
            ASSERT_EQ(record.size(), c.size);
            EXPECT_EQ(std::string(record.begin(), record.end()), c.bytes.substr(0, c.size));
        }
    }
    BackupFile closed;
    std::vector<uint8_t> record;
    EXPECT_EQ(readRecordBytes(closed, record), BackupResult::kOpenFailed);
}

TEST_F(BackupFileTest, SeekKeepsWithinTheFile)
{
    const std::string path = dir.file("ten");
    TempDir::write(path, "0123456789");
    BackupFile file;
    EXPECT_FALSE(file.seek(0, 0)); // not open
    ASSERT_TRUE(file.open(BackupFile::fileModeRead, path));
    char c = 0;
    EXPECT_FALSE(file.seek(-1, 0));
    EXPECT_FALSE(file.seek(1, 2));
    ASSERT_TRUE(file.seek(100, 0));
    EXPECT_EQ(file.read(&c, 1), 0);
    ASSERT_TRUE(file.seek(-100, 2));
    ASSERT_EQ(file.read(&c, 1), 1);
    EXPECT_EQ(c, '0');
    ASSERT_TRUE(file.seek(3, 1));
    ASSERT_EQ(file.read(&c, 1), 1);
    EXPECT_EQ(c, '4');
    EXPECT_EQ(file.write(&c, 1), -1); // opened for reading: the error closes the file
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.read(&c, 1), -1);
    EXPECT_FALSE(file.open(BackupFile::fileModeRead, ""));
}

TEST(BackupFileName, DeviceIdentifierBecomesOneSafeNamePart)
{
    struct Case {
        std::string id;
        std::string name;
    } cases[] = {
        {"A1", "Config ID A1"},
        {"", "Config ID "},
        {"../../etc/passwd", "Config ID .._.._etc_passwd"},
        {"a\\b:c*d?e<f>g|h\"i", "Config ID a_b_c_d_e_f_g_h_i"},
        {std::string("x\r\ny\x01z\x7f", 7), "Config ID x__y_z_"},
        {"\xe6\x91\x84\xe5\x83\x8f", "Config ID \xe6\x91\x84\xe5\x83\x8f"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(backupFileName(c.id), c.name);
    EXPECT_EQ(joinPath("", "n"), "n");
    EXPECT_EQ(joinPath("/a", "n"), "/a/n");
    EXPECT_EQ(joinPath("/a/", "n"), "/a/n");
}

// The first device of a run keeps its usual name; a later one whose name is taken gets the first
// number that no device of the run has, its own usual name included.
TEST(BackupFileName, DevicesOfOneRunGetNamesOfTheirOwn)
{
    struct Case {
        const char* what;
        std::vector<std::string> ids;
        std::vector<std::string> names;
    } cases[] = {
        {"distinct", {"A1", "B2"}, {"Config ID A1", "Config ID B2"}},
        {"differ in unsafe characters", {"CAM/1", "CAM:1", "CAM?1"},
         {"Config ID CAM_1", "Config ID CAM_1 (2)", "Config ID CAM_1 (3)"}},
        {"the same identifier twice", {"A1", "A1"}, {"Config ID A1", "Config ID A1 (2)"}},
        {"a later device owns the numbered name", {"CAM/1", "CAM:1", "CAM_1 (2)"},
         {"Config ID CAM_1", "Config ID CAM_1 (3)", "Config ID CAM_1 (2)"}},
        {"none", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runLogFileNames(c.ids), c.names) << c.what;
    EXPECT_EQ(incompleteBackupFileName("Config ID A1"), "Config ID A1.incomplete");
}

// Log names that differ only in ASCII letter case are one name in a folder that takes names
// so: the later device of the run takes a number, in either order; other letters are not folded.
TEST(BackupFileName, LogNamesOfOneRunDifferBeyondLetterCase)
{
    struct Case {
        const char* what;
        std::vector<std::string> ids;
        std::vector<std::string> names;
    } cases[] = {
        {"lower case first", {"cam-k", "CAM-K"}, {"Config ID cam-k", "Config ID CAM-K (2)"}},
        {"upper case first", {"CAM-K", "cam-k"}, {"Config ID CAM-K", "Config ID cam-k (2)"}},
        {"a third case, and one device's own name",
         {"Cam-K", "cam-k", "CAM-K (2)", "CAM-k"},
         {"Config ID Cam-K", "Config ID cam-k (3)", "Config ID CAM-K (2)", "Config ID CAM-k (4)"}},
        {"letters beyond ASCII are not folded", {"\xc3\xa9", "\xc3\x89"}, {"Config ID \xc3\xa9", "Config ID \xc3\x89"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runLogFileNames(c.ids), c.names) << c.what;
}

TEST(ConvertAnsiToUtf8, PassesTextsThatAreTheToolsOwn)
{
    std::string out = "untouched";
    EXPECT_TRUE(convertAnsiToUtf8("", out));
    EXPECT_EQ(out, "");
    EXPECT_TRUE(convertAnsiToUtf8("/tmp/Config ID A1", out));
    EXPECT_EQ(out, "/tmp/Config ID A1");
    EXPECT_TRUE(convertAnsiToUtf8("\xe6\x91\x84", out));
    EXPECT_EQ(out, "\xe6\x91\x84");
    out = "untouched";
    EXPECT_FALSE(convertAnsiToUtf8("bad \xff", out));
    EXPECT_FALSE(convertAnsiToUtf8(nullptr, out));
    EXPECT_EQ(out, "untouched");
}

} // namespace
