/*
 * Reads and writes plain files through an owned handle, turns configuration items into records and
 * back, and builds the file names for backups and logs. Writing goes from
 * serializeConfigItemRecord to BackupFile::write. Reading takes one of two ways: readRecordBytes
 * fetches a record's bytes from an open file for parseConfigItemRecord, while readRecordFromBytes
 * does both steps on a file already in memory. Both ways check the announced length before they
 * use it. A BackupFile closes itself on a read or write error, so later calls on it fail until it
 * is opened again.
 */
#include "Quillfen/Engine/BackupFile.h"

#include "Technic/Base64.h"

#include <cerrno>
#include <cstring>
#include <set>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// ---------------------------------------------------------------------------------------------
// BackupFile

BackupFile::~BackupFile()
{
    close();
}

bool BackupFile::open(int mode, const std::string& utf8Path, int permissions)
{
    if (utf8Path.empty())
        return false;
    // The file held before is given up here, even if the new open then fails; only an empty path
    // leaves it open.
    close();

    // A link is not followed, a pipe or a device file is not waited on, and nothing is emptied
    // before the handle shows a plain file.
    int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    const bool create = (mode & fileModeCreate) != 0;
    // Truncating counts only together with creating. Emptying needs a writable handle, so it
    // selects write access even when no write bit is given: mode 0x60 (create and truncate) opens
    // with O_WRONLY | O_CREAT.
    const bool truncate = create && (mode & fileModeTruncate) != 0;
    if (mode & fileModeReadWrite)
        flags |= O_RDWR;
    else if ((mode & fileModeWrite) || truncate)
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    if (create)
        flags |= O_CREAT;
    m_openFlags = flags;

    int fd;
    do {
        fd = ::open(utf8Path.c_str(), flags, static_cast<mode_t>(permissions));
    } while (fd < 0 && errno == EINTR);
    // O_TRUNC is not among the flags because it would empty the file before adopt has checked it;
    // ftruncate below does it afterwards.
    if (fd < 0 || !adopt(fd))
        return false;
    if (truncate) {
        if (::ftruncate(m_file, 0) != 0) {
            close();
            return false;
        }
        // A file emptied here may have been made by someone else with wider permissions: what
        // is written into it from now on is ours, so it becomes ours alone.
        (void)::fchmod(m_file, static_cast<mode_t>(permissions));
    }
    return true;
}

// Ownership passes with the call: a handle that is refused is closed here, so the caller must not
// close it again. The file held before is closed in either case.
bool BackupFile::adopt(int handle)
{
    close();
    if (handle < 0)
        return false;
    struct stat st;
    if (::fstat(handle, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(handle);
        return false;
    }
    m_file = handle;
    m_isOpen = true;
    return true;
}

int64_t BackupFile::length() const
{
    struct stat st;
    if (!m_isOpen || ::fstat(m_file, &st) != 0)
        return -1;
    return static_cast<int64_t>(st.st_size);
}

void BackupFile::close()
{
    if (m_file >= 0)
        ::close(m_file);
    m_file = -1;
    m_isOpen = false;
}

// One ::read may deliver less than asked, so the loop goes on until the count is reached or the
// file ends. A signal only repeats the call. A result of 0 means the end of the file or a count of
// 0, and the file stays open.
int BackupFile::read(void* buffer, int count)
{
    if (buffer == nullptr || !m_isOpen || count < 0)
        return kFailed;
    int done = 0;
    while (done < count) {
        const ssize_t n = ::read(m_file, static_cast<char*>(buffer) + done, static_cast<size_t>(count - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            close();
            return kFailed;
        }
        if (n == 0)
            break;
        done += static_cast<int>(n);
    }
    return done;
}

int BackupFile::write(const void* buffer, int count)
{
    if (buffer == nullptr || !m_isOpen || count < 0)
        return kFailed;
    int done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_file, static_cast<const char*>(buffer) + done, static_cast<size_t>(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes no bytes counts as a failure too, otherwise the loop could spin
        // forever. The bytes written before the failure stay in the file.
        if (n <= 0) {
            close();
            return kFailed;
        }
        done += static_cast<int>(n);
    }
    return count;
}

bool BackupFile::seek(int64_t offset, int origin)
{
    if (!m_isOpen)
        return false;
    struct stat st;
    if (::fstat(m_file, &st) != 0)
        return false;
    // The length is taken afresh for each seek, since the limits depend on it. With 100 bytes,
    // offset 150 from origin 0 becomes 100, and offset -150 from origin 2 becomes -100, the
    // beginning.
    const int64_t length = st.st_size;
    int whence;
    switch (origin) {
    case 0:
        if (offset < 0)
            return false;
        if (offset > length)
            offset = length;
        whence = SEEK_SET;
        break;
    case 2:
        if (offset > 0)
            return false;
        if (offset < -length)
            offset = -length;
        whence = SEEK_END;
        break;
    // Not clamped: a move to before the beginning makes lseek fail, which closes the file, whereas
    // the offsets refused above leave it open where it was.
    case 1:
        whence = SEEK_CUR;
        break;
    default:
        return false;
    }
    if (::lseek(m_file, static_cast<off_t>(offset), whence) < 0) {
        close();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Records

namespace {

bool isRecordKind(char kind)
{
    return kind == ConfigItemRecord::kOutline || kind == ConfigItemRecord::kItem || kind == ConfigItemRecord::kEnd;
}

// Numbers go out high byte first whatever the machine's own order: item 300 (0x012c) becomes the
// bytes 0x01 and 0x2c.
void putHeader(uint8_t* buffer, uint8_t flags, char kind, uint16_t itemId, uint32_t length)
{
    buffer[0] = flags;
    buffer[1] = static_cast<uint8_t>(kind);
    buffer[2] = static_cast<uint8_t>(itemId >> 8);
    buffer[3] = static_cast<uint8_t>(itemId);
    buffer[4] = static_cast<uint8_t>(length >> 24);
    buffer[5] = static_cast<uint8_t>(length >> 16);
    buffer[6] = static_cast<uint8_t>(length >> 8);
    buffer[7] = static_cast<uint8_t>(length);
}

uint32_t lengthField(const uint8_t* header)
{
    return (static_cast<uint32_t>(header[4]) << 24) | (static_cast<uint32_t>(header[5]) << 16) |
           (static_cast<uint32_t>(header[6]) << 8) | header[7];
}

// The bytes a record takes, its header included, as its header announces them.
uint64_t announcedRecordSize(const uint8_t* header)
{
    // Added in 64 bits: a length field of 0xffffffff would wrap to 7 in 32 bits and pass the size
    // checks.
    return static_cast<uint64_t>(lengthField(header)) + kRecordHeaderSize;
}

} // namespace

int serializeConfigItemRecord(const ConfigItemRecord& record, uint8_t* buffer, int bufferSize)
{
    if (!isRecordKind(record.kind))
        return BackupResult::kRecordRefused;
    if (record.kind == ConfigItemRecord::kItem && record.itemId > kMaxRecordItemNumber)
        return BackupResult::kRecordRefused;
    if (buffer == nullptr || bufferSize < kRecordHeaderSize)
        return BackupResult::kNoBuffer;

    if (record.payload.empty()) {
        putHeader(buffer, kRecordFlagWritten | kRecordFlagNoPayload, record.kind, record.itemId, 0);
        return kRecordHeaderSize;
    }
    // Checked before the size is narrowed to int for the encoder. Base64 makes the text longer
    // still, so a payload that passes here may yet be refused by the encoder.
    if (record.payload.size() > static_cast<size_t>(kRecordPayloadCapacity))
        return kBase64TooSmall;
    int capacity = bufferSize - kRecordHeaderSize;
    if (capacity > kRecordPayloadCapacity)
        capacity = kRecordPayloadCapacity;
    // The capacity goes in as the room available and comes back as the number of characters
    // written. The text "abc" gives 4 characters, so the record takes 12 bytes.
    const int result = base64EncodeChecked(reinterpret_cast<const uint8_t*>(record.payload.data()),
                                           static_cast<int>(record.payload.size()),
                                           reinterpret_cast<char*>(buffer + kRecordHeaderSize), capacity);
    if (result != 0)
        return result;
    putHeader(buffer, kRecordFlagWritten, record.kind, record.itemId, static_cast<uint32_t>(capacity));
    return capacity + kRecordHeaderSize;
}

int parseConfigItemRecord(const uint8_t* buffer, int size, ConfigItemRecord& record)
{
    if (buffer == nullptr)
        return BackupResult::kNoBuffer;
    if (size < kRecordHeaderSize)
        return BackupResult::kBadArgument;
    // Bit 7 is masked off, so 0xb2 reads as 0x32, the kind '2'.
    const char kind = static_cast<char>(buffer[1] & 0x7f);
    if (!isRecordKind(kind))
        return BackupResult::kBadArgument;
    const uint16_t itemId = static_cast<uint16_t>((buffer[2] << 8) | buffer[3]);
    if (itemId > kMaxRecordItemNumber)
        return BackupResult::kBadArgument;
    // From here on the record is being changed: if the payload fails below, it already has the new
    // kind and number but still its old payload.
    record.kind = kind;
    record.itemId = itemId;
    if (buffer[0] & kRecordFlagNoPayload)
        return kRecordHeaderSize;

    const uint32_t length = lengthField(buffer);
    if (static_cast<uint64_t>(length) + kRecordHeaderSize > static_cast<uint64_t>(size))
        return BackupResult::kBadArgument;
    // Unlike a record flagged as having no payload, one with a plain zero length empties the
    // payload.
    if (length == 0) {
        record.payload.clear();
        return kRecordHeaderSize;
    }
    // The decoded text can be no longer than what its own Base64 length decodes to; the
    // characters are all in the buffer, so the allocation is bounded by what was read.
    std::vector<uint8_t> decoded((static_cast<size_t>(length) * 6 + 7) / 8);
    int capacity = static_cast<int>(decoded.size());
    const int result = base64DecodeChecked(reinterpret_cast<const char*>(buffer + kRecordHeaderSize),
                                           static_cast<int>(length), decoded.data(), capacity);
    if (result != 0)
        return result;
    // After decoding, the capacity is the number of bytes produced, so the search for a zero stays
    // within them.
    const uint8_t* end = static_cast<const uint8_t*>(std::memchr(decoded.data(), 0, static_cast<size_t>(capacity)));
    const size_t kept = end ? static_cast<size_t>(end - decoded.data()) : static_cast<size_t>(capacity);
    record.payload.assign(reinterpret_cast<const char*>(decoded.data()), kept);
    return static_cast<int>(length) + kRecordHeaderSize;
}

// ---------------------------------------------------------------------------------------------
// Files

int readRecordBytes(BackupFile& file, std::vector<uint8_t>& record, uint64_t most)
{
    if (!file.isOpen())
        return BackupResult::kOpenFailed;
    uint8_t header[kRecordHeaderSize];
    // A read error also answers kShortRead, but it has closed the file; at a plain end of file
    // isOpen stays true.
    if (file.read(header, kRecordHeaderSize) != kRecordHeaderSize)
        return BackupResult::kShortRead;
    const uint64_t total = announcedRecordSize(header);
    if (total > static_cast<uint64_t>(kRecordBufferSize) || total > most)
        return BackupResult::kRecordTooLong;
    record.assign(header, header + kRecordHeaderSize);
    record.resize(static_cast<size_t>(total));
    // A record without payload asks for 0 bytes here, which succeeds, and the file then stands at
    // the next header.
    const int length = static_cast<int>(total) - kRecordHeaderSize;
    if (file.read(record.data() + kRecordHeaderSize, length) != length)
        return BackupResult::kShortRead;
    return BackupResult::kOk;
}

int readRecordFromBytes(const std::string& bytes, int64_t offset, ConfigItemRecord& record, int& totalSize)
{
    if (offset < 0 || static_cast<uint64_t>(offset) + kRecordHeaderSize > bytes.size())
        return BackupResult::kShortRead;
    const auto* header = reinterpret_cast<const uint8_t*>(bytes.data()) + offset;
    const uint64_t total = announcedRecordSize(header);
    if (total > static_cast<uint64_t>(kRecordBufferSize))
        return BackupResult::kRecordTooLong;
    if (static_cast<uint64_t>(offset) + total > bytes.size())
        return BackupResult::kShortRead;
    const int size = static_cast<int>(total);
    const int parsed = parseConfigItemRecord(header, size, record);
    // The parser stops after 8 bytes when the no-payload flag is set, whatever the length field
    // says. Flags 0x50 with a length of 4 announce 12 bytes but parse as 8, so the record is
    // refused rather than the two sizes disagreeing about where the next one starts.
    if (parsed != size)
        return parsed < 0 ? parsed : BackupResult::kBadArgument;
    totalSize = size;
    return BackupResult::kOk;
}

std::string makeSafeNamePart(const std::string& text)
{
    std::string safe(text);
    for (char& c : safe) {
        // Compared as unsigned: where char is signed, the bytes of a UTF-8 character beyond ASCII
        // would be negative and all be taken for control characters.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || std::strchr("\\/:*?<>|\"", c) != nullptr)
            c = '_';
    }
    return safe;
}

std::string backupFileName(const std::string& deviceId)
{
    return "Config ID " + makeSafeNamePart(deviceId);
}

// Every usual name is reserved before any is given out, so a numbered name cannot take one that
// belongs to a later device. For "A", "A" and "A (2)", the second device skips "(2)" and gets
// "Config ID A (3)", while the third keeps "Config ID A (2)".
std::vector<std::string> runLogFileNames(const std::vector<std::string>& deviceIds)
{
    // Names as a folder that ignores letter case takes them.
    const auto folded = [](std::string name) {
        for (char& c : name) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
        return name;
    };
    std::vector<std::string> names;
    names.reserve(deviceIds.size());
    std::set<std::string> taken; // folded: every usual name of the list, and every name given
    for (const std::string& id : deviceIds)
        taken.insert(folded(backupFileName(id)));
    std::set<std::string> given; // folded
    for (const std::string& id : deviceIds) {
        const std::string usual = backupFileName(id);
        std::string name = usual;
        for (size_t n = 2; given.count(folded(name)) != 0; ++n) {
            name = usual + " (" + std::to_string(n) + ")";
            // The usual name is already given, so going back to it keeps the loop running.
            if (taken.count(folded(name)) != 0)
                name = usual; // another device's own name: try the next number
        }
        given.insert(folded(name));
        taken.insert(folded(name));
        names.push_back(name);
    }
    return names;
}

std::string incompleteBackupFileName(const std::string& backupName)
{
    return backupName + ".incomplete";
}

std::string joinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    // A folder of "/" thus gives "/name" and not "//name".
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}
