/*
 * Answers questions about a path and changes its write permission through direct system calls,
 * keeping nothing between calls. A failed call comes back as plain false, so the caller cannot
 * tell a missing file from a refused one.
 */
#include "platform/FileSystem.h"

#include <sys/stat.h>
#include <unistd.h>

namespace qf {
namespace platform {

bool pathExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

bool removeFile(const std::string& path, bool clearReadOnly) {
    struct stat st;
    // lstat looks at a symbolic link itself, so a link to a folder is unlinked instead of refused,
    // and its target is left alone.
    if (lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    if (!S_ISLNK(st.st_mode) && (st.st_mode & S_IWUSR) == 0) {
        if (!clearReadOnly) return false;
        chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR);
    }
    return unlink(path.c_str()) == 0;
}

bool setReadOnly(const std::string& path, bool readOnly) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    mode_t mode = st.st_mode & 07777;
    // Going back does not restore group or other write: 0666 becomes 0444, then 0644.
    mode = readOnly ? (mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) : (mode | S_IWUSR);
    return chmod(path.c_str(), mode) == 0;
}

bool isReadOnly(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace platform
}  // namespace qf
