// The partial files that ended runs leave: which ones an export removes (those of its usual name
// that nothing holds), which it leaves (other names, near misses, links, pipes, folders, a file
// another program holds, one the other worker of this process writes), on a folder that locks
// per handle and on one that locks per process and only on handles open for writing (NFS), what
// a refused removal, opening or lock gives back, and the one read of the folder per run.

#include "Quillfen/Engine/NewBackup.h"
#include "Quillfen/Engine/EngineFixture.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace engine_test;

const std::string kUsual = "Config ID A";

// A child process that holds a file locked, both with flock and with a record lock, until it is
// let go; it reports once it holds them.
class LockHolder {
public:
    explicit LockHolder(const std::string& path)
    {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            // Only calls that are safe in the child of a process with threads.
            ::close(ready[0]);
            ::close(release[1]);
            const int fd = ::open(path.c_str(), O_RDWR);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fcntl(fd, F_SETLK, &lock) == 0;
            const char answer = held ? '1' : '0';
            (void)!::write(ready[1], &answer, 1);
            char none;
            (void)!::read(release[0], &none, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        pollfd wait{ready[0], POLLIN, 0};
        char answer = '0';
        if (::poll(&wait, 1, 10000) == 1 && ::read(ready[0], &answer, 1) == 1)
            m_holds = answer == '1';
        ::close(ready[0]);
    }
    ~LockHolder()
    {
        if (m_release >= 0)
            ::close(m_release);
        if (m_child > 0)
            ::waitpid(m_child, nullptr, 0);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool holds() const { return m_holds; }

private:
    pid_t m_child = -1;
    int m_release = -1;
    bool m_holds = false;
};

class PartialFiles : public EngineFixture {};

// The clean-up of the usual name in the folder, with a scan of its own.
std::vector<PartialFileLeft> cleanUp(BackupFolder& folder)
{
    PartialFileScan scan;
    return removeEndedPartialFiles(folder, scan.take(folder, kUsual));
}

// Every entry of the folder stays but the partial files of ended runs of the usual name; the new
// backup of this process's other worker stays whole and held. On a folder that locks per process
// only the set of this process's partial files keeps that one off; there the lock is taken only
// on a handle open for writing, as on NFS.
TEST_F(PartialFiles, AnExportRemovesThoseOfEndedRunsOfItsUsualNameAlone)
{
    const std::string outside = tmp.file("outside");
    TempDir::write(outside, "a file outside the folder");
    const std::vector<std::string> ended = {
        "." + kUsual + ".abcdefghijkl.part", "." + kUsual + ".0123456789az.part",
        "." + kUsual + ".zzzzzzzzzzzz.part", // empty: its run ended before its first record
    };
    const std::vector<std::string> otherFiles = {
        ".Config ID B.abcdefghijkl.part",        // another usual name
        "." + kUsual + " (2).abcdefghijkl.part", // a numbered name is no usual name
        ".Config ID AB.abcdefghijkl.part",
        ".config id a.abcdefghijkl.part",     // the name in another case
        "." + kUsual + ".abcdefghijk.part",   // eleven characters
        "." + kUsual + ".abcdefghijklm.part", // thirteen
        "." + kUsual + ".ABCDEFGHIJKL.part",  // not of the suffix's letters
        "." + kUsual + ".abcdefghij-_.part",
        kUsual + ".abcdefghijkl.part", // not hidden
        "." + kUsual + ".abcdefghijkl.part.x",
        "." + kUsual + ".abcdefghijkl.prt",
        "." + kUsual + ".part", // an earlier version's one hidden name
        kUsual,                 // the device's backup
    };
    const std::string link = "." + kUsual + ".linklinklink.part";
    const std::string pipe = "." + kUsual + ".pipepipepipe.part";
    const std::string folder = "." + kUsual + ".folderfolder.part";
    const std::string held = "." + kUsual + ".heldelsewher.part";
    for (const bool perProcess : {false, true}) {
        SCOPED_TRACE(perProcess ? "locks held per process" : "locks held per handle");
        const std::string dir = tmp.file(perProcess ? "per-process" : "per-handle");
        ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
        for (const std::string& name : ended)
            TempDir::write(dir + "/" + name, name == ended.back() ? "" : "the configuration an ended run read");
        for (const std::string& name : otherFiles)
            TempDir::write(dir + "/" + name, "not the tool's to remove");
        ASSERT_EQ(::symlink(outside.c_str(), (dir + "/" + link).c_str()), 0);
        ASSERT_EQ(::mkfifo((dir + "/" + pipe).c_str(), 0600), 0);
        ASSERT_EQ(::mkdir((dir + "/" + folder).c_str(), 0755), 0);
        TempDir::write(dir + "/" + held, "another program's run, going on");
        LockHolder holder(dir + "/" + held);
        ASSERT_TRUE(holder.holds());

        auto script = std::make_shared<FolderScript>();
        script->lockPerProcess = perProcess;
        const BackupFolderOpener folders = scriptedFolders(script);
        // The other worker's new backup, being written.
        NewBackup otherWorker;
        ASSERT_EQ(otherWorker.create(folders(dir), kUsual), 0);
        const std::string bytes = "the other worker's records";
        ASSERT_EQ(otherWorker.write(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size())), 0);
        const std::set<std::string> before = entriesOf(dir);

        const std::unique_ptr<BackupFolder> opened = folders(dir);
        ASSERT_TRUE(opened);
        EXPECT_TRUE(cleanUp(*opened).empty());

        std::set<std::string> expected = before;
        for (const std::string& name : ended)
            expected.erase(name);
        EXPECT_EQ(entriesOf(dir), expected);
        EXPECT_EQ(TempDir::read(outside), "a file outside the folder");
        EXPECT_EQ(otherWorker.check(), NewBackup::kBytesReadBack);
        // Its lock is held still: another program's clean-up would leave it too.
        const int other = ::open((dir + "/" + otherWorker.hiddenName()).c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(other, 0);
        if (!perProcess)
            EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
        ::close(other);
        otherWorker.discard();
    }
}

// A partial file of an ended run that the clean-up finds unheld and cannot remove stays and is
// named with the reason and the errno: its removal refused (a full exFAT stick; another user's
// file in a folder with the sticky bit), its opening for writing refused, its lock refused for
// another reason than being held (a file system that takes no lock). The others go.
TEST_F(PartialFiles, WhatTheCleanUpCannotRemoveIsNamedWithItsReason)
{
    const std::string first = "." + kUsual + ".first0000000.part";
    const std::string removable = "." + kUsual + ".removable000.part";
    const std::string second = "." + kUsual + ".second000000.part";
    struct Left {
        std::string name;
        PartialFileLeft::Why why;
        int error;
    };
    const struct {
        const char* what;
        std::function<void(FolderScript&)> arrange;
        std::vector<Left> left; // in the order of their names
    } cases[] = {
        {"removals refused",
         [&](FolderScript& s) {
             s.removal = [&](const std::string& name) { return name == first ? -ENOSPC : name == second ? -EPERM : 0; };
         },
         {{first, PartialFileLeft::kRemovalRefused, ENOSPC}, {second, PartialFileLeft::kRemovalRefused, EPERM}}},
        {"openings for writing refused",
         [&](FolderScript& s) {
             s.writeOpening = [&](const std::string& name) {
                 return name == first ? -EACCES : name == second ? -ETXTBSY : 0;
             };
         },
         {{first, PartialFileLeft::kOpenRefused, EACCES}, {second, PartialFileLeft::kOpenRefused, ETXTBSY}}},
        // Nothing tells a file being written from one left: all stay.
        {"every lock refused",
         [](FolderScript& s) { s.lockRefusal = ENOLCK; },
         {{first, PartialFileLeft::kLockRefused, ENOLCK},
          {removable, PartialFileLeft::kLockRefused, ENOLCK},
          {second, PartialFileLeft::kLockRefused, ENOLCK}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = tmp.file(std::string("refusing-") + c.what);
        ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
        for (const std::string& name : {first, second, removable})
            TempDir::write(dir + "/" + name, "the configuration an ended run read");
        auto script = std::make_shared<FolderScript>();
        c.arrange(*script);
        const std::unique_ptr<BackupFolder> opened = scriptedFolders(script)(dir);
        ASSERT_TRUE(opened);
        const std::vector<PartialFileLeft> left = cleanUp(*opened);
        ASSERT_EQ(left.size(), c.left.size());
        std::set<std::string> stay;
        for (size_t i = 0; i < left.size(); ++i) {
            SCOPED_TRACE(c.left[i].name);
            EXPECT_EQ(left[i].name, c.left[i].name);
            EXPECT_EQ(left[i].why, c.left[i].why);
            EXPECT_EQ(left[i].error, c.left[i].error);
            stay.insert(c.left[i].name);
        }
        EXPECT_EQ(entriesOf(dir), stay);
    }
}

// The check that reads a new file through a fresh handle (the folder reads zeros through the
// writing one) closes that handle, which lets a lock held per process go: the lock is taken
// again, so another program's clean-up still finds the file held.
TEST_F(PartialFiles, ACheckThroughAFreshHandleLeavesTheFileHeld)
{
    const std::string dir = tmp.file("fresh-handle");
    ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
    auto script = std::make_shared<FolderScript>();
    script->lockPerProcess = true;
    script->zerosUntilClose = true;
    NewBackup backup;
    ASSERT_EQ(backup.create(scriptedFolders(script)(dir), kUsual), 0);
    const std::string bytes = "the records written";
    ASSERT_EQ(backup.write(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size())), 0);
    EXPECT_EQ(backup.check(), NewBackup::kBytesReadBack);
    LockHolder anotherProgram(dir + "/" + backup.hiddenName());
    EXPECT_FALSE(anotherProgram.holds());
    backup.discard();
}

// A new backup whose file another program's clean-up took first (it holds the file's lock as the
// file is made, or has removed it already) is made again under another name; the file it gave up
// is not left behind.
TEST_F(PartialFiles, ANewBackupThatAnotherCleanUpTookFirstIsMadeAgain)
{
    for (const bool removedFirst : {false, true}) {
        SCOPED_TRACE(removedFirst ? "removed" : "locked");
        const std::string dir = tmp.file(removedFirst ? "removed" : "locked");
        ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
        auto script = std::make_shared<FolderScript>();
        std::string first;
        int cleanUp = -1;
        script->beforeCreate = [&first](const std::string&, const std::string& name) {
            if (first.empty())
                first = name;
        };
        bool tookIt = false;
        script->created = [&](int) {
            if (tookIt)
                return;
            tookIt = true;
            const std::string path = dir + "/" + first;
            if (removedFirst) {
                ASSERT_EQ(::unlink(path.c_str()), 0);
                return;
            }
            cleanUp = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(cleanUp, 0);
            ASSERT_EQ(::flock(cleanUp, LOCK_EX | LOCK_NB), 0);
        };
        NewBackup backup;
        ASSERT_EQ(backup.create(scriptedFolders(script)(dir), kUsual), 0);
        if (cleanUp >= 0)
            ::close(cleanUp);
        EXPECT_NE(backup.hiddenName(), first);
        EXPECT_EQ(entriesOf(dir), (std::set<std::string>{backup.hiddenName()}));
        EXPECT_EQ(backup.check(), NewBackup::kBytesReadBack);
        backup.discard();
        EXPECT_TRUE(entriesOf(dir).empty());
    }
}

} // namespace
