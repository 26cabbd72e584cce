#pragma once
// The backup file: a plain sequence of records, one per configuration item, with no file header
// and nothing between records. Each record is an 8-byte header and the item's text in Base64:
//
//   offset 0  flags         0x40 on every record written; 0x10 marks a record without payload
//   offset 1  kind          '1' outline, '2' item, '3' end (bit 7 ignored on reading)
//   offset 2  item number   16 bits, big-endian, 0 to 512
//   offset 4  length        32 bits, big-endian: the Base64 characters that follow
//   offset 8  payload       standard Base64, "=" padding, no line breaks, no terminating zero
//
// A record is built and read in one buffer of kRecordBufferSize. Backup files hold passwords
// (mail, PPPoE, DDNS): every file made here is readable and writable by its owner only. Nothing
// here prints.
//
// BackupFile is the small file class through which the engine reaches its files (the logs use
// it too). It opens a file once, follows no link, waits on nothing (a pipe, a device file) and
// takes only a plain file: what it reads or writes is what it checked. It takes UTF-8 paths; its
// callers check the tool's 8-bit text to be UTF-8 (convertAnsiToUtf8) before any file is touched.

#include "Quillfen/Engine/ConfigItemRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace BackupResult {
constexpr int kOk = 0;
constexpr int kRecordTooLong = -2; // a record longer than kRecordBufferSize
constexpr int kNoBuffer = -4;
constexpr int kRecordRefused = -8;  // writer: a bad kind, or kind '2' with an item above 512
constexpr int kBadArgument = -9;    // empty or unconvertible path or name, bad size, bad record
constexpr int kOpenFailed = -103;
constexpr int kShortRead = -104;
constexpr int kShortWrite = -105;
constexpr int kSeekFailed = -106;
} // namespace BackupResult

constexpr int kRecordHeaderSize = 8;
constexpr int kRecordBufferSize = 0x100000;          // one record at most, header included
constexpr int kRecordPayloadCapacity = 0xffff8;      // Base64 characters and their zero
constexpr uint16_t kMaxRecordItemNumber = 512;
constexpr uint8_t kRecordFlagWritten = 0x40;
constexpr uint8_t kRecordFlagNoPayload = 0x10;

class BackupFile {
public:
    enum {
        fileModeRead = 0x01,      // read, shared with other readers and writers
        fileModeWrite = 0x02,
        fileModeReadWrite = 0x04,
        fileModeCreate = 0x20,    // create when missing; the contents stay unless truncated
        fileModeTruncate = 0x40,  // with fileModeCreate: the file is emptied
    };
    static constexpr int kOwnerOnly = 0600;
    static constexpr int kFailed = -1; // what read and write answer when they fail

    BackupFile() = default;
    ~BackupFile();
    BackupFile(const BackupFile&) = delete;
    BackupFile& operator=(const BackupFile&) = delete;

    // Opens the UTF-8 path with the mode bits, following no link at its last part and waiting
    // on nothing; anything but a plain file is refused (closed again, false). A file is emptied
    // only once it has been checked so. A file that this open creates or empties gets the
    // permissions given (owner read and write only, unless the caller says otherwise). False
    // for an empty path or when the file cannot be opened.
    bool open(int mode, const std::string& utf8Path, int permissions = kOwnerOnly);
    // Takes an open handle as its own: true when it is a plain file; otherwise the handle is
    // closed and the answer is false.
    bool adopt(int handle);
    void close();
    // Bytes read (fewer than asked only at the end of the file); kFailed without a buffer or an
    // open file, or on an error, which also closes the file.
    int read(void* buffer, int count);
    // The count, once every byte is written; kFailed without data or an open file, or on an error,
    // which also closes the file.
    int write(const void* buffer, int count);
    // Origin 0 (beginning): a negative offset is refused, one past the end becomes the end.
    // Origin 2 (end): a positive offset is refused, one before the beginning becomes the
    // beginning. Origin 1 (current) moves as asked. False without an open file or on failure.
    bool seek(int64_t offset, int origin);
    bool isOpen() const { return m_isOpen; }
    // The open file's length as its handle tells it; -1 without an open file.
    int64_t length() const;
    // The open handle (-1 without one); the file keeps it.
    int handle() const { return m_file; }

private:
    int m_file = -1;
    int m_openFlags = 0;
    bool m_isOpen = false;
};

// The codes the functions below answer are BackupResult's, and Base64's (Technic/Base64.h).

// Builds the record at the start of the buffer: the number of bytes it takes, or kRecordRefused
// (kind or item number refused), kNoBuffer, kBase64TooSmall (the Base64 text does not fit the
// buffer). The caller zeroes the buffer first. Kinds '1' and '3' may carry any item number.
int serializeConfigItemRecord(const ConfigItemRecord& record, uint8_t* buffer, int bufferSize);

// Reads one record from the bytes: the number of bytes it takes, or kNoBuffer, kBadArgument
// (fewer than 8 bytes, a bad kind, an item number above kMaxRecordItemNumber, fewer bytes than
// its length field announces), kBase64BadInput (payload not Base64). A record flagged as having
// no payload answers 8 and leaves the payload as it was. The payload is the decoded text up to its first zero byte.
// Pure: it reads only the bytes given and allocates no more than their Base64 decodes to.
int parseConfigItemRecord(const uint8_t* buffer, int size, ConfigItemRecord& record);

// Reads the bytes of the record at the open file's position, header and payload: 0, or
// kShortRead (the file ends before its header or its payload), kRecordTooLong (a length field
// that makes it longer than kRecordBufferSize or than `most`: refused from the header alone,
// before anything more is read or allocated), kOpenFailed (no open file).
int readRecordBytes(BackupFile& file, std::vector<uint8_t>& record, uint64_t most = kRecordBufferSize);

// Reads the record at the offset of the bytes (a whole file read into memory, as an import reads
// its file): 0 with the record and the bytes it takes, or kShortRead (the bytes end before its header or its payload),
// kRecordTooLong (a length field that makes it longer than kRecordBufferSize; nothing more is
// looked at),
// kBadArgument or parseConfigItemRecord's failure (a record that does not read as it says).
int readRecordFromBytes(const std::string& bytes, int64_t offset, ConfigItemRecord& record, int& totalSize);

// The text as one part of a file name: every character that a file name on the desktop
// systems cannot hold (\ / : * ? < > | and the quotation mark) and every control character
// becomes an underscore.
std::string makeSafeNamePart(const std::string& text);
// "Config ID " + the device identifier as a safe name part.
std::string backupFileName(const std::string& deviceId);
// The base names of a run's device logs, in the order of their identifiers: each device's
// backupFileName, except that a device whose name an earlier device of the list already has
// gets the first free name "<name> (2)", "<name> (3)", ... (free among every name of the list).
// Names are compared without regard to ASCII letter case, so that no two devices of a run
// share a log, even in a log folder that takes names so. (A backup's own name follows the rule
// of BackupNames.h, decided when the backup is complete.)
std::vector<std::string> runLogFileNames(const std::vector<std::string>& deviceIds);
// The name under which an export keeps a new backup that misses items lost with the device.
std::string incompleteBackupFileName(const std::string& backupName);

// The folder and the name joined by one "/" (the name alone for an empty folder).
std::string joinPath(const std::string& folder, const std::string& name);
