#include "Quillfen/Engine/BackupNames.h"

#include "Quillfen/QuickConfig/QuickConfigFileHandlers.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace {

// How often one candidate is looked at while renames find it taken meanwhile (or learn that
// the file system cannot rename without replacing) before the walk goes on past it.
constexpr int kLooksPerCandidate = 4;
// How many hidden names a new backup tries while each is taken.
constexpr int kHiddenNameTries = 100;

int errnoResult(int result)
{
    return result < 0 ? -errno : result;
}

class PosixBackupFolder : public BackupFolder {
public:
    explicit PosixBackupFolder(int folder) : m_folder(folder) {}
    ~PosixBackupFolder() override { ::close(m_folder); }
    PosixBackupFolder(const PosixBackupFolder&) = delete;
    PosixBackupFolder& operator=(const PosixBackupFolder&) = delete;

    int openEntry(const std::string& name) override
    {
        return openAt(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    }
    int statEntry(const std::string& name, struct stat& st) override
    {
        return errnoResult(::fstatat(m_folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW));
    }
    int createEntry(const std::string& name, int permissions) override
    {
        return openAt(name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, permissions);
    }
    int renameNoReplace(const std::string& from, const std::string& to) override
    {
        return errnoResult(::renameat2(m_folder, from.c_str(), m_folder, to.c_str(), RENAME_NOREPLACE));
    }
    int renameReplace(const std::string& from, const std::string& to) override
    {
        return errnoResult(::renameat(m_folder, from.c_str(), m_folder, to.c_str()));
    }
    int removeEntry(const std::string& name) override { return errnoResult(::unlinkat(m_folder, name.c_str(), 0)); }

private:
    int openAt(const std::string& name, int flags, int permissions)
    {
        int fd;
        do {
            fd = ::openat(m_folder, name.c_str(), flags, static_cast<mode_t>(permissions));
        } while (fd < 0 && errno == EINTR);
        return fd < 0 ? -errno : fd;
    }

    int m_folder;
};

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

std::unique_ptr<BackupFolder> openBackupFolder(const std::string& utf8Path)
{
    int fd;
    do {
        fd = ::open(utf8Path.empty() ? "." : utf8Path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return nullptr;
    return std::unique_ptr<BackupFolder>(new PosixBackupFolder(fd));
}

NameLook lookAtName(BackupFolder& folder, const std::string& name, const std::vector<std::string>& ownIds)
{
    NameLook look;
    const int handle = folder.openEntry(name);
    if (handle == -ENOENT)
        return look;
    look.kind = NameLook::kNotABackup;
    BackupFile file;
    if (handle < 0 || !file.adopt(handle))
        return look;
    std::vector<uint8_t> bytes;
    if (readRecordBytes(file, bytes) != 0)
        return look;
    ConfigItemRecord record;
    const int size = static_cast<int>(bytes.size());
    if (parseConfigItemRecord(bytes.data(), size, record) != size || record.kind != ConfigItemRecord::kOutline)
        return look;
    std::string id;
    if (!QuickConfigFileOutlineHandler::outlineDeviceId(record.payload, id))
        return look;
    look.kind = std::find(ownIds.begin(), ownIds.end(), id) != ownIds.end() ? NameLook::kOwn : NameLook::kAnotherDevice;
    look.deviceId = id;
    return look;
}

std::string backupCandidateName(const std::string& usualName, size_t n)
{
    return n <= 1 ? usualName : usualName + " (" + std::to_string(n) + ")";
}

// ---------------------------------------------------------------------------------------------
// The new backup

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
        return BackupResult::kOk;
    }
    return BackupResult::kOpenFailed;
}

int NewBackup::write(const uint8_t* data, int size)
{
    if (data == nullptr || size <= 0 || m_file.write(data, size) != size)
        return BackupResult::kShortWrite;
    m_written += size;
    return BackupResult::kOk;
}

bool NewBackup::isThisFile(const struct stat& st) const
{
    return st.st_dev == m_device && st.st_ino == m_inode;
}

bool NewBackup::intact()
{
    if (!m_folder || !m_file.isOpen())
        return false;
    struct stat named;
    return m_file.length() == m_written && m_folder->statEntry(m_name, named) == 0 && S_ISREG(named.st_mode) &&
           isThisFile(named);
}

void NewBackup::discard()
{
    struct stat named;
    if (m_folder && !m_name.empty() && m_folder->statEntry(m_name, named) == 0 && S_ISREG(named.st_mode) &&
        isThisFile(named))
        (void)m_folder->removeEntry(m_name);
    close();
}

void NewBackup::close()
{
    m_file.close();
    m_folder.reset();
    m_name.clear();
    m_usualName.clear();
    m_written = 0;
}

// ---------------------------------------------------------------------------------------------
// The name

BackupPlacement placeBackup(NewBackup& backup, const std::vector<std::string>& ownIds, bool incomplete)
{
    BackupPlacement placement;
    BackupFolder* folder = backup.folder();
    if (folder == nullptr || !backup.isOpen())
        return placement;
    const std::string hidden = backup.hiddenName();
    const std::string usualName = backup.usualName();
    bool replaceOnly = false; // the file system cannot rename without replacing
    for (size_t n = 1; n <= kMaxBackupCandidates; ++n) {
        const std::string candidate = backupCandidateName(usualName, n);
        const std::string target = incomplete ? incompleteBackupFileName(candidate) : candidate;
        NameLook inTheWay;
        inTheWay.kind = NameLook::kNotABackup;
        for (int look = 0; look < kLooksPerCandidate; ++look) {
            const NameLook atCandidate = lookAtName(*folder, candidate, ownIds);
            const NameLook atTarget =
                incomplete && atCandidate.freeOrOwn() ? lookAtName(*folder, target, ownIds) : atCandidate;
            if (!atCandidate.freeOrOwn() || !atTarget.freeOrOwn()) {
                inTheWay = atCandidate.freeOrOwn() ? atTarget : atCandidate;
                break;
            }
            int result;
            if (atTarget.kind == NameLook::kOwn || replaceOnly) {
                result = folder->renameReplace(hidden, target);
            } else {
                result = folder->renameNoReplace(hidden, target);
                if (result == -EINVAL || result == -ENOSYS) {
                    // Looked at afresh, then renamed plainly: the run's lock keeps the run's
                    // other devices away meanwhile.
                    replaceOnly = true;
                    continue;
                }
            }
            if (result == -EEXIST)
                continue; // taken meanwhile: looked at again
            if (result != 0)
                return placement;
            placement.outcome = BackupPlacement::kPlaced;
            placement.candidate = candidate;
            placement.name = target;
            placement.ownAtCandidate = atCandidate.kind == NameLook::kOwn;
            backup.close();
            return placement;
        }
        if (n == 1)
            placement.atUsualName = inTheWay;
    }
    placement.outcome = BackupPlacement::kNoFreeName;
    return placement;
}
