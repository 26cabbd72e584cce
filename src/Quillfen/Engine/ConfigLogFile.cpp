/*
 * Keeps a log by its path alone: open creates or empties the file, and each append opens it again
 * and writes at its end. The line writers only build their text and pass on append's result.
 */
#include "Quillfen/Engine/ConfigLogFile.h"

#include "Quillfen/Engine/BackupFile.h"
#include "Quillfen/Engine/ConvertAnsiToUtf8.h"

namespace {
// The logs hold no secret (device identifiers, addresses, item names and outcomes); the user
// reads them with any tool.
constexpr int kLogPermissions = 0644;
} // namespace

int ConfigLogFile::open(const std::string& path)
{
    std::string utf8;
    if (!convertAnsiToUtf8(path.c_str(), utf8) || utf8.empty())
        return BackupResult::kBadArgument;
    BackupFile file;
    if (!file.open(BackupFile::fileModeCreate | BackupFile::fileModeTruncate, utf8, kLogPermissions))
        return BackupResult::kOpenFailed;
    file.close();
    // Set only on success, so after a failed open the object still names the previous log, if
    // there was one.
    m_path = utf8;
    return BackupResult::kOk;
}

int ConfigLogFile::append(const std::string& text)
{
    BackupFile file;
    if (!file.open(BackupFile::fileModeCreate | BackupFile::fileModeWrite, m_path, kLogPermissions))
        return BackupResult::kOpenFailed;
    if (!file.seek(0, 2))
        return BackupResult::kSeekFailed;
    const int size = static_cast<int>(text.size());
    // Checked after the open, so even an empty text reports a log that cannot be opened.
    if (size == 0)
        return BackupResult::kOk;
    // A failed write and a partial one both come back as kShortWrite.
    return file.write(text.data(), size) == size ? BackupResult::kOk : BackupResult::kShortWrite;
}

int ConfigLogFile::writeLine(const std::string& text)
{
    return append(text + "\r\n");
}

int ConfigLogFile::writeResult(const std::string& message, const std::string& itemName)
{
    return append("  " + itemName + " : " + message + "\r\n");
}
