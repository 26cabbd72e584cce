/*
 * Performs file operations on the entries of one folder through a handle opened once, so the names
 * keep meaning that same folder even if its path is renamed or replaced meanwhile.
 * openBackupFolder opens the handle and gives it to a PosixBackupFolder, which closes it when
 * destroyed. The operations answer zero or a positive result on success and a negative errno value
 * on failure.
 */
#include "Quillfen/Engine/BackupFolder.h"

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

int errnoResult(int result)
{
    // Has to run straight after the system call, before another call can change errno.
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
        // A link as the last part of the name is refused, and O_NONBLOCK keeps the open from
        // waiting on a pipe. What kind of entry was opened is not checked here.
        return openAt(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    }
    int openEntryForWriting(const std::string& name) override
    {
        return openAt(name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    }
    int statEntry(const std::string& name, struct stat& st) override
    {
        return errnoResult(::fstatat(m_folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW));
    }
    int createEntry(const std::string& name, int permissions) override
    {
        // O_EXCL makes an existing entry fail with -EEXIST, so a handle from here belongs to a new
        // file.
        return openAt(name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, permissions);
    }
    long readHandle(int handle, void* buffer, size_t size, int64_t offset) override
    {
        ssize_t n;
        do {
            // pread leaves the handle's position alone. It may deliver fewer bytes than asked, and
            // 0 means the end of the file.
            n = ::pread(handle, buffer, size, static_cast<off_t>(offset));
        } while (n < 0 && errno == EINTR);
        return n < 0 ? -errno : static_cast<long>(n);
    }
    int syncHandle(int handle) override { return syncOf(handle); }
    // Syncing a file does not by itself make its name durable; after a create, rename or removal
    // the folder needs its own sync.
    int syncFolder() override { return syncOf(m_folder); }
    int renameNoReplace(const std::string& from, const std::string& to) override
    {
        return errnoResult(::renameat2(m_folder, from.c_str(), m_folder, to.c_str(), RENAME_NOREPLACE));
    }
    int linkEntry(const std::string& from, const std::string& to) override
    {
        // A hard link also fails when the new name exists, but unlike a rename it leaves the old
        // name in place.
        return errnoResult(::linkat(m_folder, from.c_str(), m_folder, to.c_str(), 0));
    }
    int renameReplace(const std::string& from, const std::string& to) override
    {
        return errnoResult(::renameat(m_folder, from.c_str(), m_folder, to.c_str()));
    }
    int removeEntry(const std::string& name) override { return errnoResult(::unlinkat(m_folder, name.c_str(), 0)); }
    int readEntries(const std::function<void(const std::string& name)>& visit, size_t most) override
    {
        // A handle of its own: the folder's stays for the names, and the walk starts at the start.
        const int own = ::fcntl(m_folder, F_DUPFD_CLOEXEC, 0);
        if (own < 0)
            return -errno;
        // On success the stream owns the duplicate and closedir closes it, so only the failure
        // path closes it by hand. A duplicate shares its position with the folder's handle, hence
        // the rewind.
        DIR* dir = ::fdopendir(own);
        if (dir == nullptr) {
            const int error = errno;
            ::close(own);
            return -error;
        }
        ::rewinddir(dir);
        int result = 0;
        // The limit counts the entries read, "." and ".." included, so it may visit fewer names
        // than its number. Reaching it answers 0, just like the end of the folder.
        for (size_t read = 0; read < most; ++read) {
            // readdir answers null both at the end and on an error; only an errno cleared
            // beforehand tells them apart.
            errno = 0;
            const dirent* entry = ::readdir(dir);
            if (entry == nullptr) {
                result = -errno;
                break;
            }
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                visit(name);
        }
        ::closedir(dir);
        return result;
    }
    int lockHandle(int handle) override
    {
        int result;
        do {
            // Does not wait: a lock held through another open of the file answers -EWOULDBLOCK at
            // once.
            result = ::flock(handle, LOCK_EX | LOCK_NB);
        } while (result < 0 && errno == EINTR);
        return errnoResult(result);
    }

private:
    static int syncOf(int handle)
    {
        int result;
        do {
            result = ::fsync(handle);
        } while (result < 0 && errno == EINTR);
        return errnoResult(result);
    }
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
