#pragma once
// The export folder as the new backup (NewBackup.h), the name choice (BackupNames.h) and the
// clean-up of partial files see it: operations each relative to one open folder, each on a name
// within it or on a handle it opened. They answer 0 (openEntry, openEntryForWriting and
// createEntry: a handle the caller closes; readHandle: the bytes read) or minus the errno. The
// real one works on a handle of the folder, so that each name is resolved once and in that
// folder; tests put in its place folders that behave as other file systems do (names taken
// without regard to letter case as on a FAT stick, no rename without replacing and no hard
// links, locks held per process and only on handles open for writing as on NFS, removals and
// syncs refused, reads through a writing handle that give zeros or are refused as some FUSE
// drivers do, a second handle refused while the first is open as on a share).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <sys/stat.h>

class BackupFolder {
public:
    virtual ~BackupFolder() = default;
    // Opens what is at the name for reading, following no link and waiting on nothing
    // (O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC).
    virtual int openEntry(const std::string& name) = 0;
    // Opens what is at the name for writing, likewise (O_WRONLY | O_NOFOLLOW | O_NONBLOCK |
    // O_NOCTTY | O_CLOEXEC): where locks are taken only on handles open for writing (NFS).
    virtual int openEntryForWriting(const std::string& name) = 0;
    // What is at the name, a link not followed.
    virtual int statEntry(const std::string& name, struct stat& st) = 0;
    // Makes a new file for reading and writing, exclusively (O_CREAT | O_EXCL | O_NOFOLLOW):
    // -EEXIST when anything is at the name. Some folders hand out a handle that does not read
    // (a FUSE driver's write-only handle).
    virtual int createEntry(const std::string& name, int permissions) = 0;
    // Reads up to `size` bytes at the offset through a handle opened in this folder (pread): the
    // count read (0 at the end), or minus the errno (-EBADF on a handle that does not read).
    virtual long readHandle(int handle, void* buffer, size_t size, int64_t offset) = 0;
    // Writes what the handle's file holds to the medium (fsync), and the folder's entries
    // (fsync of the folder's handle): 0, or minus the errno (what each answer means: NewBackup.h).
    virtual int syncHandle(int handle) = 0;
    virtual int syncFolder() = 0;
    // Renames, replacing nothing: -EEXIST when the name is taken; another refusal (-EINVAL,
    // -ENOSYS, ...) where the file system cannot promise that (NFS, SMB and FUSE folders).
    virtual int renameNoReplace(const std::string& from, const std::string& to) = 0;
    // Gives the file at the first name the second name as well (a hard link), replacing nothing:
    // -EEXIST when the name is taken; another refusal (-EPERM, -EROFS, -EACCES, -EMLINK, -EXDEV,
    // -EOPNOTSUPP, ...) where the folder gives no hard links (FAT, exFAT, a FUSE pass-through
    // without a link operation).
    virtual int linkEntry(const std::string& from, const std::string& to) = 0;
    // Renames, replacing what is at the new name in one step.
    virtual int renameReplace(const std::string& from, const std::string& to) = 0;
    virtual int removeEntry(const std::string& name) = 0;
    // Calls the visit with the name of each entry ("." and ".." left out) in the folder's order,
    // until `most` entries have been read: 0, or minus the errno when the folder cannot be read.
    virtual int readEntries(const std::function<void(const std::string& name)>& visit, size_t most) = 0;
    // Takes the exclusive lock of a file opened in this folder, without waiting (flock with
    // LOCK_EX | LOCK_NB): 0; -EWOULDBLOCK while another open of the file holds it; another minus
    // errno where the file system takes no such lock. The lock goes with the handle's close.
    virtual int lockHandle(int handle) = 0;
};

// Opens the folder at the UTF-8 path ("" is the current folder); null when it cannot be opened
// as a folder.
using BackupFolderOpener = std::function<std::unique_ptr<BackupFolder>(const std::string& utf8Path)>;
std::unique_ptr<BackupFolder> openBackupFolder(const std::string& utf8Path);
