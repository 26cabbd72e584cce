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
    std::string suffix(kPartialSuffixLength, 'x');
    for (char& c : suffix)
        c = kSuffixLetters[source() % (sizeof(kSuffixLetters) - 1)];
    return suffix;
}

std::string hiddenNamePrefix(const std::string& usualName)
{
    return "." + usualName + ".";
}

// The usual name of a partial file's name: "." + usual name + "." + the suffix's characters +
// ".part"; false for any other name.
bool usualNameOfPartialFile(const std::string& name, std::string& usualName)
{
    // The dot before it, the usual name's one character at least, the dot after, the suffix, the end.
    constexpr size_t kShortest = 1 + 1 + 1 + kPartialSuffixLength + kPartialEndLength;
    if (name.size() < kShortest || name[0] != '.' ||
        name.compare(name.size() - kPartialEndLength, kPartialEndLength, kPartialEnd) != 0)
        return false;
    const size_t suffixAt = name.size() - kPartialEndLength - kPartialSuffixLength;
    if (name[suffixAt - 1] != '.')
        return false;
    const auto suffix = name.begin() + static_cast<std::ptrdiff_t>(suffixAt);
    if (!std::all_of(suffix, suffix + static_cast<std::ptrdiff_t>(kPartialSuffixLength),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }))
        return false;
    usualName = name.substr(1, suffixAt - 2);
    return true;
}

// A sync the folder does not support (NewBackup.h).
bool syncUnsupported(int result)
{
    return result == -EINVAL || result == -ENOTSUP || result == -EOPNOTSUPP || result == -ENOSYS || result == -EROFS;
}

int syncAnswer(int result)
{
    return syncUnsupported(result) ? 0 : result;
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

NewBackup::ReadBack NewBackup::readBack(int handle)
{
    std::vector<uint8_t> chunk(kReadBackChunk);
    uint64_t digest = kDigestStart;
    int64_t at = 0;
    while (at < m_written) {
        const size_t want = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(chunk.size()), m_written - at));
        const long n = m_folder->readHandle(handle, chunk.data(), want, at);
        if (n < 0)
            return ReadBack::kUnreadable;
        // The file ends before the count written (its length said otherwise a moment ago).
        if (n == 0)
            return ReadBack::kDiffers;
        digest = digestOf(digest, chunk.data(), static_cast<size_t>(n));
        at += n;
    }
    return digest == m_digest ? ReadBack::kSame : ReadBack::kDiffers;
}

NewBackup::Check NewBackup::check()
{
    if (!m_file.isOpen() || !m_folder)
        return kNameLost;
    if (m_file.length() != m_written)
        return nameIsThisFile() ? kBytesDiffer : kNameLost;
    const ReadBack throughWriter = readBack(m_file.handle());
    ReadBack verdict = throughWriter;
    if (throughWriter != ReadBack::kSame) {
        // The folder may read otherwise through the handle that wrote: a fresh handle of this
        // same file tells.
        BackupFile fresh;
        struct stat opened;
        if (fresh.adopt(m_folder->openEntry(m_name)) && ::fstat(fresh.handle(), &opened) == 0 && isThisFile(opened)) {
            const ReadBack throughFresh = readBack(fresh.handle());
            if (throughFresh != ReadBack::kUnreadable)
                verdict = throughFresh;
        }
        const bool wasOpen = fresh.isOpen();
        fresh.close();
        // A lock held per process went with that close.
        if (wasOpen)
            (void)m_folder->lockHandle(m_file.handle());
    }
    if (!nameIsThisFile())
        return kNameLost;
    switch (verdict) {
    case ReadBack::kSame:
        return kBytesReadBack;
    case ReadBack::kUnreadable:
        return kBytesUntold;
    case ReadBack::kDiffers:
    default:
        return kBytesDiffer;
    }
}

int NewBackup::syncFile()
{
    if (!m_file.isOpen() || !m_folder)
        return -EBADF;
    return syncAnswer(m_folder->syncHandle(m_file.handle()));
}

int NewBackup::syncFolder()
{
    if (!m_folder)
        return -EBADF;
    return syncAnswer(m_folder->syncFolder());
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

std::vector<std::string> PartialFileScan::take(BackupFolder& folder, const std::string& usualName)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_scanned) {
        m_scanned = true;
        // What a folder that cannot be read gave before its refusal is taken as found.
        (void)folder.readEntries(
            [this](const std::string& name) {
                std::string usual;
                if (usualNameOfPartialFile(name, usual))
                    m_byUsualName[usual].insert(name);
            },
            kMaxPartialFileScan);
    }
    const auto found = m_byUsualName.find(usualName);
    if (found == m_byUsualName.end())
        return {};
    std::vector<std::string> names(found->second.begin(), found->second.end());
    m_byUsualName.erase(found);
    return names;
}

std::vector<PartialFileLeft> removeEndedPartialFiles(BackupFolder& folder, const std::vector<std::string>& names)
{
    std::vector<PartialFileLeft> left;
    for (const std::string& name : names) {
        // This process's own, in either worker: held, whatever the lock says.
        if (HeldNames::instance().held(name))
            continue;
        struct stat looked;
        if (folder.statEntry(name, looked) != 0 || !S_ISREG(looked.st_mode))
            continue;
        const int handle = folder.openEntryForWriting(name);
        // Gone, or no longer a regular file, since the look.
        if (handle == -ENOENT || handle == -ELOOP || handle == -ENXIO || handle == -EISDIR)
            continue;
        if (handle < 0) {
            left.push_back({name, PartialFileLeft::kOpenRefused, -handle});
            continue;
        }
        BackupFile file;
        if (!file.adopt(handle))
            continue;
        const int locked = folder.lockHandle(file.handle());
        if (locked == -EWOULDBLOCK)
            continue;
        if (locked != 0) {
            left.push_back({name, PartialFileLeft::kLockRefused, -locked});
            continue;
        }
        struct stat opened;
        struct stat named;
        if (::fstat(file.handle(), &opened) != 0 || folder.statEntry(name, named) != 0 || !S_ISREG(named.st_mode) ||
            !sameFile(named, opened))
            continue;
        const int removed = folder.removeEntry(name);
        if (removed != 0 && removed != -ENOENT)
            left.push_back({name, PartialFileLeft::kRemovalRefused, -removed});
    }
    return left;
}
