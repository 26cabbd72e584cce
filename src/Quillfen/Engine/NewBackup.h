#pragma once
// A device's new backup while it is written.

#include "Quillfen/Engine/BackupFile.h"
#include "Quillfen/Engine/BackupFolder.h"

#include <cstdint>
#include <memory>
#include <string>

#include <sys/stat.h>

// A device's new backup while it is written: a file of its own in the export folder, made
// exclusively under a hidden name ("." + the usual name + "." + a random suffix + ".part";
// another suffix while one is taken), never one that was there, and written through the handle
// it was made with until placeBackup gives it its name or discard removes it.
class NewBackup {
public:
    NewBackup() = default;
    // Closes the file; the file itself stays (discard removes it).
    ~NewBackup() = default;
    NewBackup(const NewBackup&) = delete;
    NewBackup& operator=(const NewBackup&) = delete;

    // Makes the file in the folder, which it keeps: 0, or BackupResult::kOpenFailed.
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
    // Closes the file and lets the folder go; the file stays where it is.
    void close();

    BackupFolder* folder() const { return m_folder.get(); }
    const std::string& hiddenName() const { return m_name; }
    // The usual name it was made for, whose candidates placeBackup walks.
    const std::string& usualName() const { return m_usualName; }

private:
    bool isThisFile(const struct stat& st) const;

    std::unique_ptr<BackupFolder> m_folder;
    BackupFile m_file;
    std::string m_name;
    std::string m_usualName;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    int64_t m_written = 0;
    uint64_t m_digest = 0;
};
