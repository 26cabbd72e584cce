#include "Quillfen/Engine/NewBackup.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <random>
#include <set>

#include <unistd.h>

namespace {

// How many hidden names a new backup tries while each is taken.
constexpr int kHiddenNameTries = 100;
constexpr char kSuffixLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kSuffixLength = 12;
constexpr char kPartialEnd[] = ".part";
constexpr size_t kPartialEndLength = sizeof(kPartialEnd) - 1;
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
    std::random_device source;
    std::string suffix(kSuffixLength, 'x');
    for (char& c : suffix)
        c = kSuffixLetters[source() % (sizeof(kSuffixLetters) - 1)];
    return suffix;
}

std::string hiddenNamePrefix(const std::string& usualName)
{
    return "." + usualName + ".";
}

// Whether the name is one of the usual name's partial files: the prefix, exactly twelve letters
// of the suffix's, ".part".
bool isPartialFileName(const std::string& name, const std::string& prefix)
{
    if (name.size() != prefix.size() + kSuffixLength + kPartialEndLength ||
        name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - kPartialEndLength, kPartialEndLength, kPartialEnd) != 0)
        return false;
    const auto suffix = name.begin() + static_cast<std::ptrdiff_t>(prefix.size());
    return std::all_of(suffix, suffix + static_cast<std::ptrdiff_t>(kSuffixLength),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// The hidden names of the new backups this process holds.
class HeldNames {
public:
    static HeldNames& instance()
    {
        static HeldNames* held = new HeldNames;
        return *held;
    }
    bool hold(const std::string& name)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_names.insert(name).second;
    }
    void release(const std::string& name)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_names.erase(name);
    }
    bool held(const std::string& name)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_names.count(name) != 0;
    }

private:
    std::mutex m_lock;
    std::set<std::string> m_names;
};

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

NewBackup::~NewBackup()
{
    close();
}

int NewBackup::create(std::unique_ptr<BackupFolder> folder, const std::string& usualName)
{
    close();
    if (!folder)
        return BackupResult::kOpenFailed;
    HeldNames& held = HeldNames::instance();
    for (int attempt = 0; attempt < kHiddenNameTries; ++attempt) {
        // Held before it exists: the other worker's clean-up never takes it.
        const std::string name = hiddenNamePrefix(usualName) + randomSuffix() + kPartialEnd;
        if (!held.hold(name))
            continue;
        const int handle = folder->createEntry(name, BackupFile::kOwnerOnly);
        if (handle == -EEXIST) {
            held.release(name);
            continue;
        }
        if (handle < 0) {
            held.release(name);
            return BackupResult::kOpenFailed;
        }
        struct stat made;
        if (!m_file.adopt(handle) || ::fstat(m_file.handle(), &made) != 0) {
            // Made here a moment ago, and of no use.
            m_file.close();
            (void)folder->removeEntry(name);
            held.release(name);
            return BackupResult::kOpenFailed;
        }
        // Locked before anything is written. Another program's clean-up that took the lock first
        // removes the file, or may: another name then.
        const bool lockHeldElsewhere = folder->lockHandle(m_file.handle()) == -EWOULDBLOCK;
        struct stat named;
        const bool stillNamed = folder->statEntry(name, named) == 0 && sameFile(named, made);
        if (lockHeldElsewhere || !stillNamed) {
            m_file.close();
            if (stillNamed)
                (void)folder->removeEntry(name);
            held.release(name);
            continue;
        }
        m_folder = std::move(folder);
        m_name = name;
        m_usualName = usualName;
        m_device = made.st_dev;
        m_inode = made.st_ino;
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

bool NewBackup::nameIsThisFile()
{
    struct stat named;
    return m_folder && !m_name.empty() && m_folder->statEntry(m_name, named) == 0 && S_ISREG(named.st_mode) &&
           isThisFile(named);
}

bool NewBackup::intact()
{
    if (!m_file.isOpen() || m_file.length() != m_written || !nameIsThisFile())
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
    return nameIsThisFile() && m_folder->removeEntry(m_name) == 0;
}

void NewBackup::discard()
{
    (void)removeHiddenName();
    close();
}

void NewBackup::close()
{
    m_file.close();
    if (!m_name.empty())
        HeldNames::instance().release(m_name);
    m_folder.reset();
    m_name.clear();
    m_usualName.clear();
    m_written = 0;
    m_digest = kDigestStart;
}

std::vector<std::string> removeEndedPartialFiles(BackupFolder& folder, const std::string& usualName)
{
    const std::string prefix = hiddenNamePrefix(usualName);
    std::vector<std::string> partial;
    (void)folder.readEntries(
        [&](const std::string& name) {
            if (isPartialFileName(name, prefix))
                partial.push_back(name);
        },
        kMaxPartialFileScan);
    std::vector<std::string> refused;
    for (const std::string& name : partial) {
        // This process's own, in either worker: held, whatever the lock says.
        if (HeldNames::instance().held(name))
            continue;
        BackupFile file;
        if (!file.adopt(folder.openEntry(name)) || folder.lockHandle(file.handle()) != 0)
            continue;
        struct stat opened;
        struct stat named;
        if (::fstat(file.handle(), &opened) != 0 || folder.statEntry(name, named) != 0 || !S_ISREG(named.st_mode) ||
            !sameFile(named, opened))
            continue;
        const int removed = folder.removeEntry(name);
        if (removed != 0 && removed != -ENOENT)
            refused.push_back(name);
    }
    return refused;
}
