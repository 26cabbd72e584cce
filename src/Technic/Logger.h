#pragma once
// The rotating file logger. Each line is "YYYY-MM-DD hh:mm:ss,[name] text\n". Before a line is
// written, a file that has reached its size limit is moved aside to path + ".1" (then ".2", ...
// up to maxFiles, in turn) and the line starts a new file. The file is opened and closed for
// every line. Lines that several threads write to one path are serialised per path, so none is
// lost or torn across a rotation.

#include <cstdint>
#include <string>

#include "Technic/LocalFile.h"
#include "Technic/VLMutex.h"

class Logger : public LocalFile {
public:
    static const uint32_t kOpenKey = 0x99887766;

    Logger();
    ~Logger();

    // Stores the settings; touches no file.
    void open(const char* path, int maxSize, int maxFiles);
    // path + "." + (backupIndex + 1).
    std::string backupName() const;
    // With the stream open for append: moves a full file aside and reopens; false when the
    // length cannot be read or the reopen fails.
    bool rotate();
    // Appends one line (see above); nothing when never opened or when the file cannot be opened.
    void write(const char* name, const char* text);

private:
    std::string m_path;
    int m_maxFiles = 0;
    int m_maxSize = 0;
    int m_backupIndex = 0;
    VLMutexImpl m_lock;
    uint32_t m_key = 0;
};

// One line through a logger made for this call alone.
void writeLogOnce(const char* path, const char* name, const char* text, int maxSize, int maxFiles);
