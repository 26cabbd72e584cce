#pragma once
// A device's new backup while it is written, and the partial files that ended runs leave.
//
// The new backup is a file of its own in the export folder, made exclusively under a hidden name
// ("." + the usual name + "." + twelve characters of a-z and 0-9 + ".part"; another suffix while
// one is taken), never one that was there, and written through the handle it was made with until
// placeBackup (BackupNames.h) gives it its name or discard removes it.
//
// While it is written, the file is held: its handle holds the file's exclusive lock
// (BackupFolder::lockHandle), taken before anything is written into it, and its hidden name is in
// this process's set of held partial files (some file systems lock per process, NFS among them,
// where the lock alone would not keep the other worker of this process off). A partial file that
// nothing holds is what an ended run left (power lost, the program killed, a crash), holding the
// configuration it had read: removeEndedPartialFiles removes those of one usual name.
//
// The clean-up and the making meet only so: the clean-up takes a file's lock, checks that its
// name still is that file and removes it; the making takes the lock of the file it made and then
// checks that its name still is that file, else it makes another. Whichever takes the lock first
// wins, and a lock taken by the one is seen by the other. On a file system that takes no lock
// (the lock answers neither 0 nor -EWOULDBLOCK) nothing tells an ended run's file from one being
// written: the clean-up leaves them all there.

#include "Quillfen/Engine/BackupFile.h"
#include "Quillfen/Engine/BackupFolder.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

// The most entries of the folder that one clean-up reads: a folder of many more costs no more.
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
    // The file holds the bytes written and no more: its length is their count and, read back
    // through its handle, they give the same 64-bit FNV-1a digest as those written; and its
    // hidden name still is this file (a file removed or put in its place meanwhile is not).
    bool intact();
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

    std::unique_ptr<BackupFolder> m_folder;
    BackupFile m_file;
    std::string m_name;
    std::string m_usualName;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    int64_t m_written = 0;
    uint64_t m_digest = 0;
};

// Removes from the folder the partial files of the usual name that ended runs left: the entries
// named exactly "." + usualName + "." + twelve characters of a-z and 0-9 + ".part", each opened
// as lookAtName opens (no link followed, nothing waited on), and taken only when it is a regular
// file, not in this process's set, whose lock is taken at once and whose name still is that file.
// At most kMaxPartialFileScan entries are read. The answer: the names whose removal the file
// system refused (a read-only folder, a full exFAT stick); they stay.
std::vector<std::string> removeEndedPartialFiles(BackupFolder& folder, const std::string& usualName);
