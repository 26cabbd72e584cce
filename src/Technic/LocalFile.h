#pragma once
// File access of the library: LocalFile wraps one buffered binary stream, opened by a bit set
// of mode flags; the free functions read or write a whole file, test a path and delete a file.
// Paths are UTF-8 unless said otherwise. Nothing here throws or prints.

#include <cstdint>
#include <cstdio>
#include <string>

class LocalFile {
public:
    enum {
        modeRead = 0x01,
        modeWrite = 0x02,
        modeReadWrite = 0x04,
        modeCreate = 0x20,    // counts with modeReadWrite only
        modeTruncate = 0x40,  // counts with modeWrite, and with modeReadWrite plus modeCreate
    };

    LocalFile();
    ~LocalFile();
    LocalFile(const LocalFile&) = delete;
    LocalFile& operator=(const LocalFile&) = delete;

    // The stream mode text of a flag set ("rb", "wb", "ab", "w+b", "a+b", "r+b"), or null when
    // not exactly one of modeRead, modeWrite and modeReadWrite is set.
    static const char* modeText(int flags);

    // Each answers true when a stream was opened. A null path or flags without a mode text
    // give false and change nothing. An open does not close a stream already held.
    bool open(const char* path, int flags);
    bool openUtf8(const char* path, int flags);
    bool openWide(const char16_t* path, int flags);

    // What read, write and getLength answer when they fail.
    static constexpr int kFailed = -1;

    // Bytes read, 0 at the end of the file, kFailed for a null buffer, no stream or a stream
    // error.
    int read(void* buffer, int count);
    // Bytes written, kFailed for null data, no stream or a stream error.
    int write(const void* data, int count);
    bool flush();
    // True when nothing was open; the stream is gone afterwards in every case.
    bool close();
    // The file's length in bytes (buffered bytes not yet flushed are not counted); kFailed
    // when no stream is open or its size cannot be read.
    int64_t getLength();

    bool isOpen() const { return m_stream != nullptr; }

private:
    FILE* m_stream = nullptr;
};

// Reads a whole file. False (output unchanged) when it cannot be opened, is empty, is 2 GiB or
// longer, or cannot be read whole.
bool readWholeFile(const std::string& path, std::string& out);
// Creates or empties the file and writes the text; true when every byte was written.
bool writeWholeFile(const std::string& path, const std::string& text);
// True when a file or a folder exists at the path.
bool fileExists(const char* path);
// Deletes a file. A read-only file is deleted only when clearAttributes is true.
bool deleteFile(const char* path, bool clearAttributes);
