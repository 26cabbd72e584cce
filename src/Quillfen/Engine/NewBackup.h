#pragma once
// A device's new backup while it is written, and the partial files that ended runs leave.
//
// The new backup is a file of its own in the export folder, made exclusively under a hidden name
// ("." + the usual name + "." + kPartialSuffixLength characters of a-z and 0-9 + ".part";
// another suffix while one is taken), never one that was there, and written through the handle
// it was made with until placeBackup (BackupNames.h) gives it its name or discard removes it.
//
// While it is written, the file is held: its handle holds the file's exclusive lock
// (BackupFolder::lockHandle), taken before anything is written into it, and its hidden name is in
// this process's set of held partial files (some file systems lock per process, NFS among them,
// where the lock alone would not keep the other worker of this process off). A partial file that
// nothing holds is what an ended run left (power lost, the program killed, a crash), holding the
// configuration it had read: removeEndedPartialFiles removes those of one usual name.
//
// The check of its bytes (check), once its end record is in. The file is kept only when it holds
// the bytes written and no more, and its hidden name still is this file: a file removed or put in
// its place meanwhile (kNameLost) is not kept, nor is one whose length, as its handle tells it,
// is not the count written, or whose bytes read back do not give the 64-bit FNV-1a digest of
// those written (kBytesDiffer). How a folder reads is no fault of the file: some answer zeros
// through the handle that wrote until it is closed (a FAT image under a FUSE driver), some hand
// out a handle that does not read (EBADF), and a share may refuse a second handle while the first
// holds the file's lock (there the first reads). So the bytes are read
//  - through the writing handle first (BackupFolder::readHandle): the same digest, kept;
//  - else through a fresh open of the hidden name that follows no link (BackupFolder::openEntry),
//    read only when it is the file made (the same st_dev and st_ino): the same digest, kept;
//    another, kBytesDiffer;
//  - where the fresh open cannot be had or read: kBytesDiffer when the writing handle read other
//    bytes, and kept (kBytesUntold: nothing tells) when it could not read at all.
// The fresh handle is closed at once and the file's lock taken again through the writing handle
// (a lock held per process goes with the close of any of the process's handles of the file).
//
// The medium (syncFile, syncFolder). A backup said kept is on the medium: its bytes are written
// there through its handle (fsync) before it takes its name, and the folder's entries (fsync of
// the folder's handle) after, and only then is the device done. A sync the folder does not
// support fails nothing: EINVAL, ENOTSUP/EOPNOTSUPP, ENOSYS, and EROFS, which fsync(2) answers
// with EINVAL for a file that does not support synchronisation (a folder that let the file be
// made and written is not read-only). Any other answer (EIO, ENOSPC, EDQUOT, ...) is a failure:
// of the file's sync, the new file is not kept and the earlier backup stays as it was; of the
// folder's, after the name is taken, the backup stays at its name, but the name (and so the
// replaced earlier backup's going) may not be on the medium: the device fails, and its log names
// the backup. No stop cuts a sync in progress (ConfigThread.h).
//
// The clean-up and the making meet only so: the clean-up takes a file's lock, checks that its
// name still is that file and removes it; the making takes the lock of the file it made and then
// checks that its name still is that file, else it makes another. Whichever takes the lock first
// wins, and a lock taken by the one is seen by the other. On a file system that takes no lock
// (the lock answers neither 0 nor -EWOULDBLOCK) nothing tells an ended run's file from one being
// written: the clean-up leaves them all there, and says so. The folder's entries are read once
// per run (PartialFileScan), not once per device.

#include "Quillfen/Engine/BackupFile.h"
#include "Quillfen/Engine/BackupFolder.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

// The characters of a partial file's suffix.
constexpr size_t kPartialSuffixLength = 12;
// The most entries of the folder that one run's scan reads: a folder of many more costs no more.
constexpr size_t kMaxPartialFileScan = 100000;

class NewBackup {
public:
    NewBackup() = default;
    // Closes the file; the file itself stays (discard removes it).
    ~NewBackup();
    NewBackup(const NewBackup&) = delete;
    NewBackup& operator=(const NewBackup&) = delete;

    // Makes the file in the folder, which it keeps, and holds it: 0, or BackupResult::kOpenFailed.
    int create(std::unique_ptr<BackupFolder> folder, const std::string& usualName);
    bool isOpen() const { return m_file.isOpen(); }
    // Appends the bytes: 0, or BackupResult::kShortWrite (some of them may have been written).
    int write(const uint8_t* data, int size);
    // What the check of its bytes finds (the rule above).
    enum Check {
        kBytesReadBack = 0, // kept: the bytes written read back, through its handle or a fresh one
        kBytesUntold,       // kept: neither handle could read them, nothing tells otherwise
        kBytesDiffer,       // its length or its bytes are not those written
        kNameLost,          // its hidden name is no longer this file (or there is no file)
    };
    static bool keeps(Check check) { return check == kBytesReadBack || check == kBytesUntold; }
    Check check();
    // Writes its bytes to the medium (syncFile, through its handle, before it takes its name) and
    // the folder's entries (syncFolder, after): 0, also for a sync the folder does not support;
    // otherwise minus the errno.
    int syncFile();
    int syncFolder();
    // Removes the hidden name, only while it still is this file: true when it is gone.
    bool removeHiddenName();
    // Removes the file by its hidden name (removeHiddenName) and closes it.
    void discard();
    // Closes the file, lets it go (its lock and its place in the set) and lets the folder go;
    // the file stays where it is.
    void close();

    BackupFolder* folder() const { return m_folder.get(); }
    const std::string& hiddenName() const { return m_name; }
    // The usual name it was made for, whose candidates placeBackup walks.
    const std::string& usualName() const { return m_usualName; }

private:
    bool isThisFile(const struct stat& st) const;
    bool nameIsThisFile();
    // The digest of the bytes read through the handle (false when they cannot all be read: a
    // read error, or the file ends before the count written).
    enum class ReadBack { kSame, kDiffers, kUnreadable };
    ReadBack readBack(int handle);

    std::unique_ptr<BackupFolder> m_folder;
    BackupFile m_file;
    std::string m_name;
    std::string m_usualName;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    int64_t m_written = 0;
    uint64_t m_digest = 0;
};

// The partial files in the run's export folder, read once for the whole run (the pool gives its
// two workers one scan, as it gives them one name lock; the run's folder is fixed when it
// starts): the first take reads at most kMaxPartialFileScan of the folder's entries and keeps
// those named exactly "." + a usual name + "." + kPartialSuffixLength characters of a-z and 0-9
// + ".part"; each take then hands out those of one usual name, once.
class PartialFileScan {
public:
    // The partial files of the usual name found in the folder, in the order of their names;
    // none when the scan gave them out already.
    std::vector<std::string> take(BackupFolder& folder, const std::string& usualName);

private:
    std::mutex m_lock;
    bool m_scanned = false;
    std::map<std::string, std::set<std::string>> m_byUsualName;
};

// A partial file that the clean-up found unheld and could not remove, and why.
struct PartialFileLeft {
    enum Why {
        kRemovalRefused, // the folder refused its removal (a full exFAT stick; another user's file
                         // in a folder with the sticky bit)
        kOpenRefused,    // it could not be opened for writing (error)
        kLockRefused,    // its lock was refused for another reason than being held (a file system
                         // that takes no lock)
    };
    std::string name;
    Why why = kRemovalRefused;
    int error = 0; // the errno of the refusal
};

// Removes from the folder the partial files that ended runs left, of those named (a take of the
// run's PartialFileScan): each looked at first and taken only when it is a regular file, not in
// this process's set, opened for writing as lookAtName opens (no link followed, nothing waited
// on; NFS takes a lock only on a handle open for writing), whose lock is taken at once and whose
// name still is that file. A file held by another (its lock busy), gone or no longer a regular
// file is left without a word. The answer: those that stay for another reason.
std::vector<PartialFileLeft> removeEndedPartialFiles(BackupFolder& folder, const std::vector<std::string>& names);
