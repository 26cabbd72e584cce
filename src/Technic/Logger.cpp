/*
 * Appends timestamped lines to a log file and moves the file aside once it reaches its size limit.
 * open stores the settings and sets the key that write checks, so it has to come first. write
 * takes the lock of the path, then opens, rotates if needed, writes, flushes and closes.
 */
#include "Technic/Logger.h"

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

#include "Technic/DebugPrint.h"
#include "Technic/TimeValue.h"

namespace {

// One lock per log path, shared by every Logger of the process: writeLogOnce makes a new
// Logger for each line, so the Logger's own lock alone would not order lines of one file.
std::mutex& pathLock(const std::string& path) {
    // The lock and the map are never freed, so a line logged while static objects are destroyed
    // still finds them.
    static std::mutex* registryLock = new std::mutex;
    static auto* locks = new std::map<std::string, std::unique_ptr<std::mutex>>;
    std::lock_guard<std::mutex> guard(*registryLock);
    std::unique_ptr<std::mutex>& slot = (*locks)[path];
    if (!slot) slot.reset(new std::mutex);
    return *slot;
}

const int kAppendFlags = LocalFile::modeWrite | LocalFile::modeCreate;

}  // namespace

Logger::Logger() {}

Logger::~Logger() { m_lock.close(); }

void Logger::open(const char* path, int maxSize, int maxFiles) {
    m_path = path ? path : "";
    m_maxSize = maxSize;
    m_maxFiles = maxFiles;
    m_key = kOpenKey;
}

std::string Logger::backupName() const { return m_path + "." + std::to_string(m_backupIndex + 1); }

bool Logger::rotate() {
    const int64_t length = getLength();
    const int32_t size = static_cast<int32_t>(length);
    if (length < 0 || size < 0) return false;
    // Tested before the new line is added: with a limit of 10240, a file of 10239 bytes still
    // takes a whole line.
    if (size < m_maxSize) return true;
    close();
    const std::string backup = backupName();
    std::remove(backup.c_str());
    std::rename(m_path.c_str(), backup.c_str());
    if (!LocalFile::open(m_path.c_str(), kAppendFlags)) return false;
    // With m_maxFiles 2 the index goes 0, 1, 0, so the backups are named .1, .2, .1.
    m_backupIndex = m_maxFiles > 0 ? (m_backupIndex + 1) % m_maxFiles : 0;
    return true;
}

void Logger::write(const char* name, const char* text) {
    const std::string line = formatCurrentTime(2) + ",[" + (name ? name : "") + "] " + (text ? text : "") + "\n";
    if (m_key != kOpenKey) {
        debugPrint(3, "Logger is not inition,%s", line.c_str());
        return;
    }
    std::lock_guard<std::mutex> pathGuard(pathLock(m_path));
    m_lock.lock();
    // Qualified, because Logger::open hides the base method and opens no stream.
    if (LocalFile::open(m_path.c_str(), kAppendFlags)) {
        if (rotate()) {
            LocalFile::write(line.data(), static_cast<int>(line.size()));
            flush();
        }
        close();
    }
    m_lock.unlock();
}

void writeLogOnce(const char* path, const char* name, const char* text, int maxSize, int maxFiles) {
    Logger logger;
    logger.open(path, maxSize, maxFiles);
    logger.write(name, text);
}
