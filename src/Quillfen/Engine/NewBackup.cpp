#include "Quillfen/Engine/NewBackup.h"

#include <algorithm>
#include <cerrno>
#include <random>
#include <vector>

#include <unistd.h>

namespace {

// How many hidden names a new backup tries while each is taken.
constexpr int kHiddenNameTries = 100;
// The read-back of a new backup goes through a buffer of this size.
constexpr size_t kReadBackChunk = 64 * 1024;

constexpr uint64_t kDigestStart = 14695981039346656037ull; // FNV-1a, 64 bits
constexpr uint64_t kDigestPrime = 1099511628211ull;

uint64_t digestOf(uint64_t digest, const uint8_t* data, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        digest ^= data[i];
        digest *= kDigestPrime;
    }
    return digest;
}

// A suffix that no one can tell beforehand.
std::string randomSuffix()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    std::string suffix(12, 'x');
    for (char& c : suffix)
        c = kLetters[source() % (sizeof(kLetters) - 1)];
    return suffix;
}

} // namespace

int NewBackup::create(std::unique_ptr<BackupFolder> folder, const std::string& usualName)
{
    close();
    if (!folder)
        return BackupResult::kOpenFailed;
    for (int attempt = 0; attempt < kHiddenNameTries; ++attempt) {
        const std::string name = "." + usualName + "." + randomSuffix() + ".part";
        const int handle = folder->createEntry(name, BackupFile::kOwnerOnly);
        if (handle == -EEXIST)
            continue;
        if (handle < 0)
            return BackupResult::kOpenFailed;
        struct stat st;
        if (!m_file.adopt(handle) || ::fstat(m_file.handle(), &st) != 0) {
            // Made here a moment ago, and of no use.
            m_file.close();
            (void)folder->removeEntry(name);
            return BackupResult::kOpenFailed;
        }
        m_folder = std::move(folder);
        m_name = name;
        m_usualName = usualName;
        m_device = st.st_dev;
        m_inode = st.st_ino;
        m_written = 0;
        m_digest = kDigestStart;
        return BackupResult::kOk;
    }
    return BackupResult::kOpenFailed;
}

int NewBackup::write(const uint8_t* data, int size)
{
    if (data == nullptr || size <= 0 || m_file.write(data, size) != size)
        return BackupResult::kShortWrite;
    m_written += size;
    m_digest = digestOf(m_digest, data, static_cast<size_t>(size));
    return BackupResult::kOk;
}

bool NewBackup::isThisFile(const struct stat& st) const
{
    return st.st_dev == m_device && st.st_ino == m_inode;
}

bool NewBackup::intact()
{
    struct stat named;
    if (!m_folder || !m_file.isOpen() || m_file.length() != m_written || m_folder->statEntry(m_name, named) != 0 ||
        !S_ISREG(named.st_mode) || !isThisFile(named))
        return false;
    std::vector<uint8_t> chunk(kReadBackChunk);
    uint64_t digest = kDigestStart;
    int64_t at = 0;
    while (at < m_written) {
        const size_t want = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(chunk.size()), m_written - at));
        const ssize_t n = ::pread(m_file.handle(), chunk.data(), want, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        digest = digestOf(digest, chunk.data(), static_cast<size_t>(n));
        at += n;
    }
    return digest == m_digest;
}

bool NewBackup::removeHiddenName()
{
    struct stat named;
    return m_folder && !m_name.empty() && m_folder->statEntry(m_name, named) == 0 && S_ISREG(named.st_mode) &&
           isThisFile(named) && m_folder->removeEntry(m_name) == 0;
}

void NewBackup::discard()
{
    (void)removeHiddenName();
    close();
}

void NewBackup::close()
{
    m_file.close();
    m_folder.reset();
    m_name.clear();
    m_usualName.clear();
    m_written = 0;
    m_digest = kDigestStart;
}
