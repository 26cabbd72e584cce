// Backup names: where a new backup goes in a folder (what is at each candidate name, a device
// lost on the way, a folder that takes names without regard to letter case, names taken
// meanwhile, a file system that cannot rename without replacing, a pipe put in place while the
// tool looks, the bound of the walk), how the new file is made, and the same over three whole
// runs through the pool against the emulator, with what the user does in between.

#include "Quillfen/Engine/BackupNames.h"
#include "Quillfen/Engine/ConfigThreadPool.h"
#include "Quillfen/Engine/EngineFixture.h"

#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace engine_test;

const std::string kPrefix = "Config ID ";

// The notes a device's export log holds besides its header and its items' lines.
std::string heldByBackup(const std::string& other, const std::string& held, const std::string& name)
{
    return "  Name Held By The Backup Of Another Device (" + other + "): " + kPrefix + held + ", Saved As: " + kPrefix +
           name;
}
std::string heldByUnnamedBackup(const std::string& held, const std::string& name)
{
    return "  Name Held By A Backup That Names No Device: " + kPrefix + held + ", Saved As: " + kPrefix + name;
}
std::string heldByFile(const std::string& held, const std::string& name)
{
    return "  Name Held By A File That Is Not A Backup Of This Device: " + kPrefix + held + ", Saved As: " + kPrefix +
           name;
}
std::string logsNamed(const std::string& name)
{
    return "  Name Taken By Another Device Of This Run, Logs Named: " + kPrefix + name;
}
std::string savedIncomplete(const std::string& name)
{
    return "  Backup Incomplete (Connection Lost), Saved As: " + kPrefix + name;
}
std::string earlierKept(const std::string& name)
{
    return "  Earlier Backup Kept: " + kPrefix + name;
}

// What is at a name, for comparing a folder before and after: the kind, the inode and a plain
// file's bytes.
struct Entry {
    mode_t type = 0;
    ino_t inode = 0;
    std::string bytes;
    bool operator==(const Entry& other) const
    {
        return type == other.type && inode == other.inode && bytes == other.bytes;
    }
};

std::map<std::string, Entry> snapshotOf(const std::string& folder)
{
    std::map<std::string, Entry> entries;
    for (const std::string& name : entriesOf(folder)) {
        struct stat st;
        const std::string path = folder + "/" + name;
        if (::lstat(path.c_str(), &st) != 0)
            continue;
        Entry& e = entries[name];
        e.type = st.st_mode & S_IFMT;
        e.inode = st.st_ino;
        if (S_ISREG(st.st_mode))
            e.bytes = TempDir::read(path);
    }
    return entries;
}

class BackupNames : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        outside = tmp.file("outside");
        TempDir::write(outside, "a file outside the folder");
    }

    static std::string backupNaming(const std::string& id)
    {
        return recordBytes('1', 0, outlinePayload(id, "EMU-IPC-1")) +
               std::string("\x50\x33\x00\x01\x00\x00\x00\x00", 8);
    }

    // Puts at the path (what): "/" a folder, "@<id>" a backup whose outline names the device,
    // "~<name>" a link to that name beside it, "^" a link to the file outside the folder, "|" a
    // pipe, "=" an empty file, "!" a first record longer than a record may be, "#" a first
    // record that is no outline, anything else the file's bytes.
    void put(const std::string& path, const std::string& what)
    {
        const std::string folder = path.substr(0, path.rfind('/'));
        if (what == "/") {
            EXPECT_EQ(::mkdir(path.c_str(), 0755), 0);
        } else if (what[0] == '@') {
            TempDir::write(path, backupNaming(what.substr(1)));
        } else if (what[0] == '~') {
            EXPECT_EQ(::symlink((folder + "/" + kPrefix + what.substr(1)).c_str(), path.c_str()), 0);
        } else if (what == "^") {
            EXPECT_EQ(::symlink(outside.c_str(), path.c_str()), 0);
        } else if (what == "|") {
            EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else if (what == "=") {
            TempDir::write(path, "");
        } else if (what == "!") {
            TempDir::write(path, std::string("\x40\x31\x00\x00\xff\xff\xff\xff", 8) + "AAAA");
        } else if (what == "#") {
            TempDir::write(path, recordBytes('2', 3, outlinePayload("A", "EMU-IPC-1")));
        } else {
            TempDir::write(path, what);
        }
    }

    // A folder of its own holding the files: name (without "Config ID ") -> what is there.
    std::string folderWith(const std::map<std::string, std::string>& files)
    {
        const std::string folder = tmp.file("folder-" + std::to_string(++m_folders));
        EXPECT_EQ(::mkdir(folder.c_str(), 0755), 0);
        for (const auto& f : files)
            put(folder + "/" + kPrefix + f.first, f.second);
        return folder;
    }

    // A new backup of device A in the folder, holding its bytes.
    static std::string newBytes() { return backupNaming("A") + "new"; }
    void makeNewBackup(NewBackup& backup, const std::string& folder, const BackupFolderOpener& opener = nullptr)
    {
        ASSERT_EQ(backup.create((opener ? opener : BackupFolderOpener(&openBackupFolder))(folder), kPrefix + "A"), 0);
        const std::string bytes = newBytes();
        ASSERT_EQ(backup.write(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size())), 0);
    }

    std::string outside;

private:
    int m_folders = 0;
};

// Where device A's new backup goes (its row's identifier "A", its outline's "A-OUTLINE"), by
// what is at each candidate name; what else is there stays as it was. When it takes another
// candidate than the first, the placement names the name it could not take and what held it;
// a lost device's own backups that stay are named too.
TEST_F(BackupNames, TheFirstCandidateThatIsFreeOrTheDevicesOwn)
{
    const NameLook::Kind kFree = NameLook::kFree, kAnother = NameLook::kAnotherDevice,
                         kNotABackup = NameLook::kNotABackup;
    // clang-format off
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        bool lost;           // the device was lost on the way: an incomplete backup
        bool foldCase;       // a folder that takes names without regard to letter case
        std::string name;    // the name taken, without "Config ID "
        struct {
            std::string name;    // the first candidate's name it could not take ("" when it took it)
            NameLook::Kind kind; // what held it
            std::string otherId; // the other device there
        } held;
        std::string kept; // the candidates whose own backup stays, ", " between them
    } cases[] = {
        {"nothing there", {}, false, false, "A", {"", kFree, ""}, ""},
        {"its own backup", {{"A", "@A"}}, false, false, "A", {"", kFree, ""}, ""},
        {"its own backup by the identifier of its outline", {{"A", "@A-OUTLINE"}}, false, false, "A", {"", kFree, ""}, ""},
        {"a backup naming it in another case is another device's", {{"A", "@a"}}, false, false, "A (2)", {"A", kAnother,
         "a"}, ""},
        {"a backup naming no device is no one's own", {{"A", "@"}}, false, false, "A (2)", {"A", kAnother, ""}, ""},
        {"another device's backup", {{"A", "@OTHER"}}, false, false, "A (2)", {"A", kAnother, "OTHER"}, ""},
        {"another device's, then its own at (2), as the previous version left them",
         {{"A", "@OTHER"}, {"A (2)", "@A"}}, false, false, "A (2)", {"A", kAnother, "OTHER"}, ""},
        {"its own further up: (2) is free first", {{"A", "@OTHER"}, {"A (3)", "@A"}}, false, false, "A (2)", {"A",
         kAnother, "OTHER"}, ""},
        {"other devices' backups up to (3)", {{"A", "@OTHER"}, {"A (2)", "@B"}, {"A (3)", "@C"}}, false, false,
         "A (4)", {"A", kAnother, "OTHER"}, ""},
        {"its own at (2) while the usual name is free", {{"A (2)", "@A"}}, false, false, "A", {"", kFree, ""}, ""},
        {"a number written otherwise is no candidate", {{"A", "@OTHER"}, {"A (02)", "@A"}}, false, false, "A (2)", {"A",
         kAnother, "OTHER"}, ""},
        {"a folder", {{"A", "/"}}, false, false, "A (2)", {"A", kNotABackup, ""}, ""},
        {"a link to its own backup", {{"A", "~A (5)"}, {"A (5)", "@A"}}, false, false, "A (2)", {"A", kNotABackup, ""},
         ""},
        {"a link to a file outside the folder", {{"A", "^"}}, false, false, "A (2)", {"A", kNotABackup, ""}, ""},
        {"a pipe", {{"A", "|"}}, false, false, "A (2)", {"A", kNotABackup, ""}, ""},
        {"a damaged file", {{"A", "not a backup"}}, false, false, "A (2)", {"A", kNotABackup, ""}, ""},
        {"an empty file", {{"A", "="}}, false, false, "A (2)", {"A", kNotABackup, ""}, ""},
        {"a first record longer than a record may be", {{"A", "!"}}, false, false, "A (2)", {"A", kNotABackup, ""}, ""},
        {"a first record that is no outline", {{"A", "#"}}, false, false, "A (2)", {"A", kNotABackup, ""}, ""},
        {"a link and a pipe at numbered names", {{"A", "@OTHER"}, {"A (2)", "^"}, {"A (3)", "|"}}, false, false,
         "A (4)", {"A", kAnother, "OTHER"}, ""},
        // A device lost on the way: "<N>.incomplete", its backups at the candidates left as they are.
        {"lost, nothing there", {}, true, false, "A.incomplete", {"", kFree, ""}, ""},
        {"lost, its own backup stays", {{"A", "@A"}}, true, false, "A.incomplete", {"", kFree, ""}, "A"},
        {"lost, its own incomplete one is replaced", {{"A", "@A"}, {"A.incomplete", "@A"}}, true, false,
         "A.incomplete", {"", kFree, ""}, "A"},
        {"lost, another device's backup beside the usual name", {{"A.incomplete", "@OTHER"}}, true, false,
         "A (2).incomplete", {"A.incomplete", kAnother, "OTHER"}, ""},
        {"lost, a folder beside its own backup", {{"A", "@A"}, {"A.incomplete", "/"}}, true, false, "A (2).incomplete",
         {"A.incomplete", kNotABackup, ""}, "A"},
        {"lost, another device's backup at the usual name", {{"A", "@OTHER"}}, true, false, "A (2).incomplete", {"A",
         kAnother, "OTHER"}, ""},
        {"lost, its own at (2) after another device's", {{"A", "@OTHER"}, {"A (2)", "@A"}}, true, false,
         "A (2).incomplete", {"A", kAnother, "OTHER"}, "A (2)"},
        {"lost, its own beside a folder and at (2)", {{"A", "@A"}, {"A.incomplete", "/"}, {"A (2)", "@A"}}, true,
         false, "A (2).incomplete", {"A.incomplete", kNotABackup, ""}, "A, A (2)"},
        {"lost, a damaged file at the usual name", {{"A", "not a backup"}}, true, false, "A (2).incomplete", {"A",
         kNotABackup, ""}, ""},
        // A folder that takes names as one when they differ only in letter case.
        {"another device's backup under the name in another case", {{"a", "@a"}}, false, true, "A (2)", {"A", kAnother,
         "a"}, ""},
        {"its own backup under the name in another case", {{"a", "@A"}}, false, true, "A", {"", kFree, ""}, ""},
        {"a folder under the name in another case", {{"a", "/"}}, false, true, "A (2)", {"A", kNotABackup, ""}, ""},
        {"another device's at a numbered name in another case", {{"A", "@OTHER"}, {"a (2)", "@B"}}, false, true,
         "A (3)", {"A", kAnother, "OTHER"}, ""},
        {"lost, another device's incomplete one in another case", {{"a.INCOMPLETE", "@OTHER"}}, true, true,
         "A (2).incomplete", {"A.incomplete", kAnother, "OTHER"}, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = folderWith(c.files);
        auto script = std::make_shared<FolderScript>();
        script->foldCase = c.foldCase;
        const auto before = snapshotOf(folder);
        NewBackup backup;
        makeNewBackup(backup, folder, scriptedFolders(script));
        // An empty identifier among the device's own makes nothing its own.
        const BackupPlacement placement = placeBackup(backup, {"A", "A-OUTLINE", ""}, c.lost);
        ASSERT_EQ(placement.outcome, BackupPlacement::kPlaced);
        EXPECT_EQ(placement.name, kPrefix + c.name);
        EXPECT_EQ(placement.candidate, kPrefix + c.name.substr(0, c.name.find(".incomplete")));
        EXPECT_EQ(placement.heldName, c.held.name.empty() ? "" : kPrefix + c.held.name);
        EXPECT_EQ(placement.heldBy.kind, c.held.kind);
        EXPECT_EQ(placement.heldBy.deviceId, c.held.otherId);
        EXPECT_FALSE(placement.takenMeanwhile);
        std::string kept;
        for (const std::string& k : placement.ownKept)
            kept += (kept.empty() ? "" : ", ") + k.substr(kPrefix.size());
        EXPECT_EQ(kept, c.kept);
        // It stays open under its name until the folder is written to the medium.
        EXPECT_TRUE(backup.isOpen());
        EXPECT_EQ(backup.syncFolder(), 0);
        backup.close();
        // The new backup is at its name; everything else is as it was, and no hidden file is left.
        const std::string taken = caseFoldedEntry(folder, kPrefix + c.name);
        EXPECT_EQ(TempDir::read(folder + "/" + taken), newBytes());
        auto after = snapshotOf(folder);
        after.erase(taken);
        auto expected = before;
        expected.erase(taken);
        EXPECT_EQ(after.size(), expected.size());
        EXPECT_TRUE(after == expected);
        EXPECT_EQ(TempDir::read(outside), "a file outside the folder");
    }
}

// A name taken meanwhile is looked at again: another device's backup put there makes the walk go
// on, the device's own is replaced. Where the file system cannot rename without replacing, the
// new file is linked to the name, which replaces nothing either: a file put there after the look
// stays, and the backup takes the next candidate. Where it has no hard links either, the name is
// looked at afresh and renamed plainly: a file put there before that look stays, one put in the
// moment between the look and the rename is replaced (as BackupNames.h says).
TEST_F(BackupNames, NamesTakenMeanwhileAreLookedAtAgain)
{
    // clang-format off
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        bool refuseNoReplace;
        bool refuseLinks;
        std::string put;  // what appears at the usual name ("" nothing) ...
        std::string when; // ... as the n-th rename ("rename n") or link ("link n") to it begins
        std::string name;
        std::string atUsual; // the outline at the usual name afterwards
    } cases[] = {
        {"another device's backup appears", {}, false, false, "@OTHER", "rename 1", "A (2)", "OTHER"},
        {"the device's own backup appears", {}, false, false, "@A", "rename 1", "A", "A"},
        {"no rename without replacing, nothing there", {}, true, false, "", "", "A", "A"},
        {"no rename without replacing, another device's backup there", {{"A", "@OTHER"}}, true, false, "", "",
         "A (2)", "OTHER"},
        {"no rename without replacing, another device's backup appears before the link", {}, true, false, "@OTHER",
         "link 1", "A (2)", "OTHER"},
        {"no rename without replacing, the device's own backup appears before the link", {}, true, false, "@A",
         "link 1", "A", "A"},
        {"no rename without replacing nor links, nothing there", {}, true, true, "", "", "A", "A"},
        {"no rename without replacing nor links, another device's backup there", {{"A", "@OTHER"}}, true, true, "", "",
         "A (2)", "OTHER"},
        {"no rename without replacing nor links, another device's backup appears before the fresh look", {}, true,
         true, "@OTHER", "link 1", "A (2)", "OTHER"},
        {"no rename without replacing nor links, another device's backup appears after the fresh look", {}, true, true,
         "@OTHER", "rename 2", "A", "A"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = folderWith(c.files);
        auto script = std::make_shared<FolderScript>();
        script->refuseNoReplace = c.refuseNoReplace;
        script->refuseLinks = c.refuseLinks;
        std::map<std::string, int> calls;
        const auto putAt = [&](const char* kind) {
            return [&, kind](const std::string& in, const std::string& to) {
                if (to == kPrefix + "A" && std::string(kind) + " " + std::to_string(++calls[kind]) == c.when)
                    put(in + "/" + to, c.put);
            };
        };
        script->beforeRename = putAt("rename");
        script->beforeLink = putAt("link");
        NewBackup backup;
        makeNewBackup(backup, folder, scriptedFolders(script));
        const BackupPlacement placement = placeBackup(backup, {"A"}, false);
        ASSERT_EQ(placement.outcome, BackupPlacement::kPlaced);
        EXPECT_EQ(placement.name, kPrefix + c.name);
        EXPECT_EQ(TempDir::read(folder + "/" + kPrefix + c.name), newBytes());
        EXPECT_EQ(outlineIdOf(folder + "/" + kPrefix + "A"), c.atUsual);
        // Nothing but the backups is left: no hidden name, the link's included.
        for (const std::string& entry : entriesOf(folder))
            EXPECT_NE(entry[0], '.') << entry;
    }
}

// A name that is free at every look and taken at every try (another program's files come and go
// there) is passed over after kLooksPerCandidate looks, and the placement says it was taken
// meanwhile rather than blaming what held it.
TEST_F(BackupNames, ANameTakenAtEveryTryIsPassedOver)
{
    for (const bool refuseNoReplace : {false, true}) {
        SCOPED_TRACE(refuseNoReplace ? "linked" : "renamed");
        const std::string folder = folderWith({});
        auto script = std::make_shared<FolderScript>();
        script->refuseNoReplace = refuseNoReplace;
        script->alwaysTaken = {kPrefix + "A"};
        int looks = 0;
        script->beforeLook = [&looks](const std::string&, const std::string& name) {
            if (name == kPrefix + "A")
                ++looks;
        };
        NewBackup backup;
        makeNewBackup(backup, folder, scriptedFolders(script));
        const BackupPlacement placement = placeBackup(backup, {"A"}, false);
        ASSERT_EQ(placement.outcome, BackupPlacement::kPlaced);
        EXPECT_EQ(placement.name, kPrefix + "A (2)");
        EXPECT_TRUE(placement.takenMeanwhile);
        EXPECT_EQ(placement.heldName, kPrefix + "A");
        EXPECT_EQ(placement.heldBy.kind, NameLook::kFree);
        EXPECT_EQ(looks, kLooksPerCandidate);
    }
}

// A pipe put at a name between any earlier look and the open (here: as the look begins) does not
// hold the tool: the one open waits on nothing and sees no backup there.
TEST_F(BackupNames, APipeSwappedInWhileTheToolLooksDoesNotHoldIt)
{
    const std::string folder = folderWith({{"A", "@A"}});
    auto script = std::make_shared<FolderScript>();
    script->beforeLook = [](const std::string& in, const std::string& name) {
        const std::string path = in + "/" + name;
        struct stat st;
        if (name == kPrefix + "A" && ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            ASSERT_EQ(::unlink(path.c_str()), 0);
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        }
    };
    NewBackup backup;
    makeNewBackup(backup, folder, scriptedFolders(script));
    auto placed = std::async(std::launch::async, [&] { return placeBackup(backup, {"A"}, false); });
    if (placed.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Held on the pipe: a writer lets it go, so that the test can end.
        const int writer = ::open((folder + "/" + kPrefix + "A").c_str(), O_WRONLY | O_NONBLOCK);
        placed.wait();
        ::close(writer);
        FAIL() << "the look waited on a pipe";
    }
    const BackupPlacement placement = placed.get();
    ASSERT_EQ(placement.outcome, BackupPlacement::kPlaced);
    EXPECT_EQ(placement.name, kPrefix + "A (2)");
    EXPECT_EQ(placement.heldName, kPrefix + "A");
    EXPECT_EQ(placement.heldBy.kind, NameLook::kNotABackup);
    struct stat st;
    ASSERT_EQ(::lstat((folder + "/" + kPrefix + "A").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// The walk ends after kMaxBackupCandidates names: no name is taken, the new file stays hidden
// until it is discarded.
TEST_F(BackupNames, TheWalkEndsAfterItsLastCandidate)
{
    const std::string folder = folderWith({});
    for (size_t n = 1; n <= kMaxBackupCandidates; ++n)
        ASSERT_EQ(::symlink(outside.c_str(), (folder + "/" + backupCandidateName(kPrefix + "A", n)).c_str()), 0);
    NewBackup backup;
    makeNewBackup(backup, folder);
    const std::string hidden = backup.hiddenName();
    EXPECT_EQ(placeBackup(backup, {"A"}, false).outcome, BackupPlacement::kNoFreeName);
    EXPECT_EQ(TempDir::read(folder + "/" + hidden), newBytes());
    backup.discard();
    EXPECT_FALSE(TempDir::exists(folder + "/" + hidden));
    EXPECT_EQ(entriesOf(folder).size(), kMaxBackupCandidates);
    EXPECT_EQ(TempDir::read(outside), "a file outside the folder");

    // One more name is free: the walk ends there.
    ::unlink((folder + "/" + backupCandidateName(kPrefix + "A", kMaxBackupCandidates)).c_str());
    NewBackup last;
    makeNewBackup(last, folder);
    EXPECT_EQ(placeBackup(last, {"A"}, false).name, backupCandidateName(kPrefix + "A", kMaxBackupCandidates));
}

// The new file is made under a hidden name of its own, never one that is there: a link or a pipe
// at the name it first chose (put there as it is made) makes it choose another, and neither they
// nor what the link points to are touched. A file removed or put in its place meanwhile is not
// kept, and a discard removes only the file it made.
TEST_F(BackupNames, TheNewFileIsMadeUnderANameOfItsOwn)
{
    for (const std::string what : {"^", "|", "@OTHER"}) {
        SCOPED_TRACE(what);
        const std::string folder = folderWith({});
        auto script = std::make_shared<FolderScript>();
        std::string planted;
        script->beforeCreate = [&](const std::string& in, const std::string& name) {
            if (planted.empty()) {
                planted = name;
                put(in + "/" + name, what);
            }
        };
        NewBackup backup;
        makeNewBackup(backup, folder, scriptedFolders(script));
        ASSERT_FALSE(planted.empty());
        EXPECT_NE(backup.hiddenName(), planted);
        EXPECT_EQ(backup.hiddenName().compare(0, kPrefix.size() + 2, "." + kPrefix + "A"), 0);
        EXPECT_EQ(backup.check(), NewBackup::kBytesReadBack);
        EXPECT_EQ(TempDir::read(outside), "a file outside the folder");
        struct stat st;
        ASSERT_EQ(::lstat((folder + "/" + planted).c_str(), &st), 0);
        EXPECT_EQ(S_ISLNK(st.st_mode), what == "^");
        EXPECT_EQ(S_ISFIFO(st.st_mode), what == "|");
        EXPECT_EQ(placeBackup(backup, {"A"}, false).name, kPrefix + "A");
        EXPECT_EQ(TempDir::read(folder + "/" + kPrefix + "A"), newBytes());
    }

    const std::string folder = folderWith({});
    NewBackup removed;
    makeNewBackup(removed, folder);
    ASSERT_EQ(removed.check(), NewBackup::kBytesReadBack);
    ASSERT_EQ(::unlink((folder + "/" + removed.hiddenName()).c_str()), 0);
    EXPECT_EQ(removed.check(), NewBackup::kNameLost);
    removed.discard();

    NewBackup replaced;
    makeNewBackup(replaced, folder);
    const std::string hidden = folder + "/" + replaced.hiddenName();
    ASSERT_EQ(::unlink(hidden.c_str()), 0);
    TempDir::write(hidden, newBytes()); // the same bytes, another file
    EXPECT_EQ(replaced.check(), NewBackup::kNameLost);
    replaced.discard();
    EXPECT_EQ(TempDir::read(hidden), newBytes());

    // A folder that cannot be opened gives no new file.
    NewBackup none;
    EXPECT_EQ(none.create(openBackupFolder(tmp.file("no-such-folder")), kPrefix + "A"), BackupResult::kOpenFailed);
    EXPECT_EQ(none.create(openBackupFolder(outside), kPrefix + "A"), BackupResult::kOpenFailed);
    EXPECT_FALSE(none.isOpen());
    EXPECT_EQ(placeBackup(none, {"A"}, false).outcome, BackupPlacement::kFailed);
}

// ---------------------------------------------------------------------------------------------
// Three runs each, through the pool against the emulator.

// A device of a case: its row's identifier and the one it answers for its outline (command
// 30521), which is the row's unless set, or empty.
struct Row {
    std::string id;
    std::string outline;
    bool answersNoId = false;
};

// The log of one device in a run: the row, and the log's lines besides its header and its
// items' lines, in order.
struct Log {
    std::string row;
    std::vector<std::string> notes;
};

// One run of a case. What the user does before it, names without "Config ID ": "mv A > B",
// "cp A > B", "rm A" (a file or a folder), "junk A" (a damaged file), "other A" (the backup of
// the device OTHER, copied there), "prev:<id> A" (a whole backup of the device as the previous
// version wrote it), "unnamed A" (a whole backup as the previous version wrote it for a device
// that answered an empty identifier), "mkdir A", "ln A" (a link to a file outside the folder),
// "fifo A". Then the
// run's rows in order; one of them (alone in its run) may be lost before its item 7. Afterwards
// the export folder holds exactly the files named: "<id>+" a backup this run wrote whose outline
// names the device, "<id>" one left as it was before the run, "user" the user's file as the user
// left it (a folder, a link or a pipe included). And the run wrote exactly the logs named
// (without "Config ID " and "_Export.log").
struct Step {
    std::vector<std::string> user;
    std::vector<std::string> run;
    std::string lost;
    std::map<std::string, std::string> files;
    std::map<std::string, Log> logs;
};

struct Case {
    const char* what;
    std::vector<Row> rows;
    std::vector<Step> steps;
};

class BackupNamesOverRuns : public BackupNames {
protected:
    void runCases(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            devices.clear();
            userFiles.clear();
            exportDir = tmp.file("export-" + std::to_string(++folders));
            ASSERT_EQ(::mkdir(exportDir.c_str(), 0755), 0);
            int address = 10;
            for (const Row& row : c.rows) {
                Device& device = addDevice(row.id, "127.0.0." + std::to_string(address++));
                if (!row.outline.empty() || row.answersNoId)
                    device.emulator->setRecord(
                        "DeviceId", emu::withAttributes(device.emulator->record("DeviceId"), {{"Id", row.outline}}));
            }
            for (size_t s = 0; s < c.steps.size(); ++s) {
                SCOPED_TRACE("run " + std::to_string(s + 1));
                runStep(c.steps[s]);
            }
        }
    }

    // Exports the rows through the pool, in that order, and waits for the run's end.
    void exportRows(const std::vector<std::string>& rows, const BackupFolderOpener& folders = nullptr)
    {
        std::vector<DeviceBaseInfo> infos;
        for (const std::string& id : rows) {
            for (const Device& d : devices) {
                if (d.info.getDeviceId() == id)
                    infos.push_back(d.info);
            }
        }
        ASSERT_EQ(infos.size(), rows.size());
        ConfigThreadPool pool;
        for (size_t i = 0; i < 2; ++i) {
            pool.getWorker(i)->setPacing(quickPacing());
            pool.getWorker(i)->setHandlerFactory(&standInFactory);
            pool.getWorker(i)->setBackupFolderOpener(folders);
        }
        pool.setDevices(infos);
        pool.setItems({3, 7});
        pool.setExportDirectory(exportDir);
        pool.setBaseDirectory(baseDir);
        ASSERT_TRUE(pool.startExport());
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int state = ConfigThreadPool::kRunning;
        while (state == ConfigThreadPool::kRunning && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::map<std::string, int> progress;
            pool.getState(state, progress);
        }
        ASSERT_EQ(state, ConfigThreadPool::kFinished);
    }

    void clearLogs()
    {
        const std::string logs = baseDir + "/log";
        for (const std::string& entry : entriesOf(logs))
            ::unlink((logs + "/" + entry).c_str());
    }

    // The lines of a log besides its header and its items' lines.
    static std::vector<std::string> notesOf(const std::string& log)
    {
        std::vector<std::string> notes;
        size_t at = log.find("\r\n");
        while (at != std::string::npos && at + 2 < log.size()) {
            const size_t next = log.find("\r\n", at + 2);
            const std::string line = log.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
            if (line.find(" : Export ") == std::string::npos &&
                line.find(" : Device Not Support!") == std::string::npos)
                notes.push_back(line);
            at = next;
        }
        return notes;
    }

private:
    std::string path(const std::string& name) const { return exportDir + "/" + kPrefix + name; }

    void userAction(const std::string& action)
    {
        const size_t space = action.find(' ');
        const std::string verb = action.substr(0, space);
        const std::string rest = action.substr(space + 1);
        const size_t arrow = rest.find(" > ");
        const std::string from = rest.substr(0, arrow);
        const std::string to = arrow == std::string::npos ? "" : rest.substr(arrow + 3);
        if (verb == "mv") {
            ASSERT_EQ(::rename(path(from).c_str(), path(to).c_str()), 0) << action;
            userFiles.insert(to);
        } else if (verb == "cp") {
            TempDir::write(path(to), TempDir::read(path(from)));
            userFiles.insert(to);
        } else if (verb == "rm") {
            ASSERT_TRUE(::unlink(path(from).c_str()) == 0 || ::rmdir(path(from).c_str()) == 0) << action;
            userFiles.erase(from);
        } else if (verb == "junk") {
            put(path(from), "not a backup");
            userFiles.insert(from);
        } else if (verb == "other") {
            put(path(from), "@OTHER");
            userFiles.insert(from);
        } else if (verb.compare(0, 5, "prev:") == 0 || verb == "unnamed") {
            const std::string id = verb == "unnamed" ? "" : verb.substr(5);
            TempDir::write(path(from), recordBytes('1', 0, outlinePayload(id, "EMU-IPC-1")) +
                                           recordBytes('2', 3, StandInHandler::payloadOf(3, "earlier")) +
                                           std::string("\x50\x33\x00\x01\x00\x00\x00\x00", 8));
            if (id.empty())
                userFiles.insert(from);
        } else if (verb == "mkdir") {
            put(path(from), "/");
            userFiles.insert(from);
        } else if (verb == "ln") {
            put(path(from), "^");
            userFiles.insert(from);
        } else if (verb == "fifo") {
            put(path(from), "|");
            userFiles.insert(from);
        } else {
            FAIL() << "no such action: " << action;
        }
    }

    void runStep(const Step& step)
    {
        for (const std::string& action : step.user)
            userAction(action);
        const auto before = snapshotOf(exportDir);
        clearLogs();

        emu::DeviceEmulator* lost = nullptr;
        for (Device& d : devices) {
            if (!step.lost.empty() && d.info.getDeviceId() == step.lost)
                lost = d.emulator.get();
        }
        ASSERT_TRUE(step.lost.empty() || (lost != nullptr && step.run.size() == 1));
        if (lost != nullptr) {
            beforeExportOf([lost](int item) {
                if (item == 7)
                    lost->goDown();
            });
        }
        exportRows(step.run);
        if (lost != nullptr) {
            beforeExportOf(nullptr);
            ASSERT_TRUE(lost->comeBack());
        }

        const auto after = snapshotOf(exportDir);
        std::set<std::string> expectedNames;
        for (const auto& f : step.files)
            expectedNames.insert(kPrefix + f.first);
        std::set<std::string> names;
        for (const auto& f : after)
            names.insert(f.first);
        EXPECT_EQ(names, expectedNames);
        for (const auto& f : step.files) {
            SCOPED_TRACE(f.first);
            const std::string entry = kPrefix + f.first;
            if (after.count(entry) == 0)
                continue;
            const auto was = before.find(entry);
            const bool kept = was != before.end() && was->second == after.at(entry);
            if (f.second == "user") {
                EXPECT_TRUE(kept);
                EXPECT_EQ(userFiles.count(f.first), 1u);
                continue;
            }
            ASSERT_EQ(after.at(entry).type, static_cast<mode_t>(S_IFREG));
            const bool written = f.second.back() == '+';
            const std::string id = written ? f.second.substr(0, f.second.size() - 1) : f.second;
            EXPECT_EQ(outlineIdOf(path(f.first)), id);
            EXPECT_EQ(kept, !written);
            if (written)
                EXPECT_EQ(recordsOf(after.at(entry).bytes).size(),
                          f.first.find(".incomplete") == std::string::npos ? 4u : 3u);
        }
        EXPECT_EQ(TempDir::read(outside), "a file outside the folder");

        std::set<std::string> expectedLogs;
        for (const auto& l : step.logs)
            expectedLogs.insert(kPrefix + l.first + "_Export.log");
        EXPECT_EQ(entriesOf(baseDir + "/log"), expectedLogs);
        for (const auto& l : step.logs) {
            SCOPED_TRACE(l.first + " log");
            const std::string log = logOf(l.first, "Export");
            EXPECT_EQ(log.compare(0, l.second.row.size() + 1, l.second.row + "("), 0) << log;
            EXPECT_EQ(notesOf(log), l.second.notes) << log;
        }
    }

    std::set<std::string> userFiles; // the names the user made
    int folders = 0;
};

// What is at the usual name before the first run, over three runs of one device.
TEST_F(BackupNamesOverRuns, WhatIsAtTheUsualName)
{
    runCases({
        {"nothing, then the device's own backup",
         {{"CAM-A1", ""}},
         {
             {{}, {"CAM-A1"}, "", {{"CAM-A1", "CAM-A1+"}}, {{"CAM-A1", {"CAM-A1", {}}}}},
             {{}, {"CAM-A1"}, "", {{"CAM-A1", "CAM-A1+"}}, {{"CAM-A1", {"CAM-A1", {}}}}},
             {{}, {"CAM-A1"}, "", {{"CAM-A1", "CAM-A1+"}}, {{"CAM-A1", {"CAM-A1", {}}}}},
         }},
        {"one written by the previous version",
         {{"CAM-A2", ""}},
         {
             {{"prev:CAM-A2 CAM-A2"}, {"CAM-A2"}, "", {{"CAM-A2", "CAM-A2+"}}, {{"CAM-A2", {"CAM-A2", {}}}}},
             {{}, {"CAM-A2"}, "", {{"CAM-A2", "CAM-A2+"}}, {{"CAM-A2", {"CAM-A2", {}}}}},
             {{}, {"CAM-A2"}, "", {{"CAM-A2", "CAM-A2+"}}, {{"CAM-A2", {"CAM-A2", {}}}}},
         }},
        {"another device's backup, copied there by the user",
         {{"CAM-A3", ""}},
         {
             {{"other CAM-A3"},
              {"CAM-A3"},
              "",
              {{"CAM-A3", "user"}, {"CAM-A3 (2)", "CAM-A3+"}},
              {{"CAM-A3", {"CAM-A3", {heldByBackup("OTHER", "CAM-A3", "CAM-A3 (2)")}}}}},
             {{},
              {"CAM-A3"},
              "",
              {{"CAM-A3", "user"}, {"CAM-A3 (2)", "CAM-A3+"}},
              {{"CAM-A3", {"CAM-A3", {heldByBackup("OTHER", "CAM-A3", "CAM-A3 (2)")}}}}},
             {{},
              {"CAM-A3"},
              "",
              {{"CAM-A3", "user"}, {"CAM-A3 (2)", "CAM-A3+"}},
              {{"CAM-A3", {"CAM-A3", {heldByBackup("OTHER", "CAM-A3", "CAM-A3 (2)")}}}}},
         }},
        {"a folder",
         {{"CAM-A4", ""}},
         {
             {{"mkdir CAM-A4"},
              {"CAM-A4"},
              "",
              {{"CAM-A4", "user"}, {"CAM-A4 (2)", "CAM-A4+"}},
              {{"CAM-A4", {"CAM-A4", {heldByFile("CAM-A4", "CAM-A4 (2)")}}}}},
             {{},
              {"CAM-A4"},
              "",
              {{"CAM-A4", "user"}, {"CAM-A4 (2)", "CAM-A4+"}},
              {{"CAM-A4", {"CAM-A4", {heldByFile("CAM-A4", "CAM-A4 (2)")}}}}},
             {{},
              {"CAM-A4"},
              "",
              {{"CAM-A4", "user"}, {"CAM-A4 (2)", "CAM-A4+"}},
              {{"CAM-A4", {"CAM-A4", {heldByFile("CAM-A4", "CAM-A4 (2)")}}}}},
         }},
        {"a link to a file outside the folder",
         {{"CAM-A5", ""}},
         {
             {{"ln CAM-A5"},
              {"CAM-A5"},
              "",
              {{"CAM-A5", "user"}, {"CAM-A5 (2)", "CAM-A5+"}},
              {{"CAM-A5", {"CAM-A5", {heldByFile("CAM-A5", "CAM-A5 (2)")}}}}},
             {{},
              {"CAM-A5"},
              "",
              {{"CAM-A5", "user"}, {"CAM-A5 (2)", "CAM-A5+"}},
              {{"CAM-A5", {"CAM-A5", {heldByFile("CAM-A5", "CAM-A5 (2)")}}}}},
             {{},
              {"CAM-A5"},
              "",
              {{"CAM-A5", "user"}, {"CAM-A5 (2)", "CAM-A5+"}},
              {{"CAM-A5", {"CAM-A5", {heldByFile("CAM-A5", "CAM-A5 (2)")}}}}},
         }},
        {"a damaged file, then a pipe",
         {{"CAM-A6", ""}},
         {
             {{"junk CAM-A6"},
              {"CAM-A6"},
              "",
              {{"CAM-A6", "user"}, {"CAM-A6 (2)", "CAM-A6+"}},
              {{"CAM-A6", {"CAM-A6", {heldByFile("CAM-A6", "CAM-A6 (2)")}}}}},
             {{},
              {"CAM-A6"},
              "",
              {{"CAM-A6", "user"}, {"CAM-A6 (2)", "CAM-A6+"}},
              {{"CAM-A6", {"CAM-A6", {heldByFile("CAM-A6", "CAM-A6 (2)")}}}}},
             {{"rm CAM-A6", "fifo CAM-A6"},
              {"CAM-A6"},
              "",
              {{"CAM-A6", "user"}, {"CAM-A6 (2)", "CAM-A6+"}},
              {{"CAM-A6", {"CAM-A6", {heldByFile("CAM-A6", "CAM-A6 (2)")}}}}},
         }},
        {"another device's backup, the device's own at (2), as the previous version left them",
         {{"CAM-A7", ""}},
         {
             {{"other CAM-A7", "prev:CAM-A7 CAM-A7 (2)"},
              {"CAM-A7"},
              "",
              {{"CAM-A7", "user"}, {"CAM-A7 (2)", "CAM-A7+"}},
              {{"CAM-A7", {"CAM-A7", {heldByBackup("OTHER", "CAM-A7", "CAM-A7 (2)")}}}}},
             {{},
              {"CAM-A7"},
              "",
              {{"CAM-A7", "user"}, {"CAM-A7 (2)", "CAM-A7+"}},
              {{"CAM-A7", {"CAM-A7", {heldByBackup("OTHER", "CAM-A7", "CAM-A7 (2)")}}}}},
             {{"rm CAM-A7"},
              {"CAM-A7"},
              "",
              {{"CAM-A7", "CAM-A7+"}, {"CAM-A7 (2)", "CAM-A7"}},
              {{"CAM-A7", {"CAM-A7", {}}}}},
         }},
        {"a link at (2) and a pipe at (3) beside another device's backup",
         {{"CAM-A8", ""}},
         {
             {{"other CAM-A8", "ln CAM-A8 (2)", "fifo CAM-A8 (3)"},
              {"CAM-A8"},
              "",
              {{"CAM-A8", "user"}, {"CAM-A8 (2)", "user"}, {"CAM-A8 (3)", "user"}, {"CAM-A8 (4)", "CAM-A8+"}},
              {{"CAM-A8", {"CAM-A8", {heldByBackup("OTHER", "CAM-A8", "CAM-A8 (4)")}}}}},
             {{},
              {"CAM-A8"},
              "",
              {{"CAM-A8", "user"}, {"CAM-A8 (2)", "user"}, {"CAM-A8 (3)", "user"}, {"CAM-A8 (4)", "CAM-A8+"}},
              {{"CAM-A8", {"CAM-A8", {heldByBackup("OTHER", "CAM-A8", "CAM-A8 (4)")}}}}},
             {{},
              {"CAM-A8"},
              "",
              {{"CAM-A8", "user"}, {"CAM-A8 (2)", "user"}, {"CAM-A8 (3)", "user"}, {"CAM-A8 (4)", "CAM-A8+"}},
              {{"CAM-A8", {"CAM-A8", {heldByBackup("OTHER", "CAM-A8", "CAM-A8 (4)")}}}}},
         }},
    });
}

// The user's copies under numbered names stay as the user left them while the device's usual
// name is free or its own: the device never walks to them.
TEST_F(BackupNamesOverRuns, TheUsersCopiesStayAsTheUserLeftThem)
{
    runCases({
        {"the user's (2) copy while the usual name is free",
         {{"CAM-U1", ""}},
         {
             {{}, {"CAM-U1"}, "", {{"CAM-U1", "CAM-U1+"}}, {{"CAM-U1", {"CAM-U1", {}}}}},
             {{"mv CAM-U1 > CAM-U1 (2)"},
              {"CAM-U1"},
              "",
              {{"CAM-U1", "CAM-U1+"}, {"CAM-U1 (2)", "user"}},
              {{"CAM-U1", {"CAM-U1", {}}}}},
             {{}, {"CAM-U1"}, "", {{"CAM-U1", "CAM-U1+"}, {"CAM-U1 (2)", "user"}}, {{"CAM-U1", {"CAM-U1", {}}}}},
         }},
        {"the user's (2) copy beside the device's own backup",
         {{"CAM-U2", ""}},
         {
             {{}, {"CAM-U2"}, "", {{"CAM-U2", "CAM-U2+"}}, {{"CAM-U2", {"CAM-U2", {}}}}},
             {{"cp CAM-U2 > CAM-U2 (2)"},
              {"CAM-U2"},
              "",
              {{"CAM-U2", "CAM-U2+"}, {"CAM-U2 (2)", "user"}},
              {{"CAM-U2", {"CAM-U2", {}}}}},
             {{}, {"CAM-U2"}, "", {{"CAM-U2", "CAM-U2+"}, {"CAM-U2 (2)", "user"}}, {{"CAM-U2", {"CAM-U2", {}}}}},
         }},
        {"the user's (2) copy, then the device is lost and comes back",
         {{"CAM-U3", ""}},
         {
             {{}, {"CAM-U3"}, "", {{"CAM-U3", "CAM-U3+"}}, {{"CAM-U3", {"CAM-U3", {}}}}},
             {{"cp CAM-U3 > CAM-U3 (2)"},
              {"CAM-U3"},
              "CAM-U3",
              {{"CAM-U3", "CAM-U3"}, {"CAM-U3.incomplete", "CAM-U3+"}, {"CAM-U3 (2)", "user"}},
              {{"CAM-U3", {"CAM-U3", {savedIncomplete("CAM-U3.incomplete"), earlierKept("CAM-U3")}}}}},
             {{},
              {"CAM-U3"},
              "",
              {{"CAM-U3", "CAM-U3+"}, {"CAM-U3.incomplete", "CAM-U3"}, {"CAM-U3 (2)", "user"}},
              {{"CAM-U3", {"CAM-U3", {}}}}},
         }},
    });
}

// A device lost on the way keeps what it read beside its backup by the same rule.
TEST_F(BackupNamesOverRuns, ALostDeviceKeepsItsIncompleteBackupByTheSameRule)
{
    runCases({
        {"lost twice, then back",
         {{"CAM-L1", ""}},
         {
             {{},
              {"CAM-L1"},
              "CAM-L1",
              {{"CAM-L1.incomplete", "CAM-L1+"}},
              {{"CAM-L1", {"CAM-L1", {savedIncomplete("CAM-L1.incomplete")}}}}},
             {{},
              {"CAM-L1"},
              "CAM-L1",
              {{"CAM-L1.incomplete", "CAM-L1+"}},
              {{"CAM-L1", {"CAM-L1", {savedIncomplete("CAM-L1.incomplete")}}}}},
             {{},
              {"CAM-L1"},
              "",
              {{"CAM-L1", "CAM-L1+"}, {"CAM-L1.incomplete", "CAM-L1"}},
              {{"CAM-L1", {"CAM-L1", {}}}}},
         }},
        {"another device's backup beside the usual name",
         {{"CAM-L2", ""}},
         {
             {{"other CAM-L2.incomplete"},
              {"CAM-L2"},
              "",
              {{"CAM-L2", "CAM-L2+"}, {"CAM-L2.incomplete", "user"}},
              {{"CAM-L2", {"CAM-L2", {}}}}},
             {{},
              {"CAM-L2"},
              "CAM-L2",
              {{"CAM-L2", "CAM-L2"}, {"CAM-L2.incomplete", "user"}, {"CAM-L2 (2).incomplete", "CAM-L2+"}},
              {{"CAM-L2",
                {"CAM-L2",
                 {heldByBackup("OTHER", "CAM-L2.incomplete", "CAM-L2 (2).incomplete"),
                  savedIncomplete("CAM-L2 (2).incomplete"), earlierKept("CAM-L2")}}}}},
             {{},
              {"CAM-L2"},
              "",
              {{"CAM-L2", "CAM-L2+"}, {"CAM-L2.incomplete", "user"}, {"CAM-L2 (2).incomplete", "CAM-L2"}},
              {{"CAM-L2", {"CAM-L2", {}}}}},
         }},
        {"its own at (2) after another device's backup",
         {{"CAM-L3", ""}},
         {
             {{"other CAM-L3"},
              {"CAM-L3"},
              "",
              {{"CAM-L3", "user"}, {"CAM-L3 (2)", "CAM-L3+"}},
              {{"CAM-L3", {"CAM-L3", {heldByBackup("OTHER", "CAM-L3", "CAM-L3 (2)")}}}}},
             {{},
              {"CAM-L3"},
              "CAM-L3",
              {{"CAM-L3", "user"}, {"CAM-L3 (2)", "CAM-L3"}, {"CAM-L3 (2).incomplete", "CAM-L3+"}},
              {{"CAM-L3",
                {"CAM-L3",
                 {heldByBackup("OTHER", "CAM-L3", "CAM-L3 (2).incomplete"), savedIncomplete("CAM-L3 (2).incomplete"),
                  earlierKept("CAM-L3 (2)")}}}}},
             {{},
              {"CAM-L3"},
              "",
              {{"CAM-L3", "user"}, {"CAM-L3 (2)", "CAM-L3+"}, {"CAM-L3 (2).incomplete", "CAM-L3"}},
              {{"CAM-L3", {"CAM-L3", {heldByBackup("OTHER", "CAM-L3", "CAM-L3 (2)")}}}}},
         }},
    });
}

// A device lost on the way, by what stands at its usual name and beside it at "<usual>.incomplete"
// (nothing, its own backup, another device's, a folder, a damaged file): its log names the name
// its incomplete backup could not take and what held it, never the other name, and every own
// backup that stays. Twenty-five devices, one per case, in one run through both workers, each
// losing its connection at its second item.
TEST_F(BackupNamesOverRuns, ALostDevicesLogSaysWhatHeldWhichName)
{
    const std::map<std::string, std::string> kinds = {
        {"nothing", ""}, {"own", "@"}, {"other", "@OTHER"}, {"folder", "/"}, {"damaged", "not a backup"}};
    const std::string items = "  FILE_OUTLINE : Export Success\r\n"
                              "  DeviceTime : Export Success\r\n"
                              "  NTP : Export Failed\r\n"
                              "  FILE_END_FLAG : Export Success\r\n";
    struct Case {
        std::string atUsual;
        std::string atIncomplete;
        std::string name; // the name taken, the usual name being "U"
        std::vector<std::string> notes;
    };
    const auto saved = [](const std::string& name) {
        return "  Backup Incomplete (Connection Lost), Saved As: " + name;
    };
    const auto kept = [](const std::string& name) { return "  Earlier Backup Kept: " + name; };
    const auto held = [](const std::string& kind, const std::string& name, const std::string& savedAs) {
        return (kind == "other" ? std::string("  Name Held By The Backup Of Another Device (OTHER): ")
                                : std::string("  Name Held By A File That Is Not A Backup Of This Device: ")) +
               name + ", Saved As: " + savedAs;
    };
    std::vector<Case> cases = {
        {"nothing", "nothing", "U.incomplete", {saved("U.incomplete")}},
        {"nothing", "own", "U.incomplete", {saved("U.incomplete")}},
        {"own", "nothing", "U.incomplete", {saved("U.incomplete"), kept("U")}},
        {"own", "own", "U.incomplete", {saved("U.incomplete"), kept("U")}},
    };
    for (const char* blocking : {"other", "folder", "damaged"}) {
        for (const char* beside : {"nothing", "own", "other", "folder", "damaged"})
            cases.push_back({blocking,
                             beside,
                             "U (2).incomplete",
                             {held(blocking, "U", "U (2).incomplete"), saved("U (2).incomplete")}});
        cases.push_back({"nothing",
                         blocking,
                         "U (2).incomplete",
                         {held(blocking, "U.incomplete", "U (2).incomplete"), saved("U (2).incomplete")}});
        cases.push_back({"own",
                         blocking,
                         "U (2).incomplete",
                         {held(blocking, "U.incomplete", "U (2).incomplete"), saved("U (2).incomplete"), kept("U")}});
    }
    ASSERT_EQ(cases.size(), 25u);

    std::vector<std::string> rows;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::string id = "CAM-T" + std::to_string(10 + i);
        rows.push_back(id);
        Device& device = addDevice(id, "127.0.0." + std::to_string(30 + i));
        // Its second item's second request closes the connection: nothing answers after it.
        device.emulator->injectFault(emu::answerOnce(30502));
        emu::Fault close{emu::FaultKind::CloseConnection, 30502};
        close.times = 1000;
        device.emulator->injectFault(close);
        for (const auto& at : {std::make_pair(backupPath(id), c.atUsual),
                               std::make_pair(backupPath(id) + ".incomplete", c.atIncomplete)}) {
            const std::string what = kinds.at(at.second);
            if (!what.empty())
                put(at.first, what == "@" ? "@" + id : what);
        }
    }
    const auto before = snapshotOf(exportDir);
    exportRows(rows);
    const auto after = snapshotOf(exportDir);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::string id = rows[i];
        SCOPED_TRACE(id + ": " + c.atUsual + " at the usual name, " + c.atIncomplete + " beside it");
        const auto named = [&id](const std::string& text) {
            std::string out = text;
            for (size_t at = out.find('U'); at != std::string::npos; at = out.find('U', at + 1)) {
                if ((at == 0 || out[at - 1] == ' ') &&
                    (at + 1 == out.size() || out[at + 1] == ' ' || out[at + 1] == '.' || out[at + 1] == ','))
                    out.replace(at, 1, kPrefix + id);
            }
            return out;
        };
        std::string log = id + "(127.0.0." + std::to_string(30 + i) + ") Export Result:\r\n" + items;
        for (const std::string& note : c.notes)
            log += named(note) + "\r\n";
        EXPECT_EQ(logOf(id, "Export"), log);
        // The incomplete backup is at its name; everything else of the device is as it was.
        const std::string taken = named(c.name);
        ASSERT_EQ(after.count(taken), 1u);
        EXPECT_EQ(outlineIdOf(exportDir + "/" + taken), id);
        EXPECT_EQ(recordsOf(after.at(taken).bytes).size(), 3u);
        for (const std::string& name : {kPrefix + id, kPrefix + id + ".incomplete"}) {
            if (name != taken) {
                EXPECT_EQ(before.count(name), after.count(name)) << name;
                if (before.count(name) != 0 && after.count(name) != 0)
                    EXPECT_TRUE(before.at(name) == after.at(name)) << name;
            }
        }
    }
    EXPECT_TRUE(partialFiles().empty());
}

// A device whose outline (command 30521) gives another identifier than its row keeps its usual
// name: the file its outline names is its own.
TEST_F(BackupNamesOverRuns, AnOutlineIdentifierOtherThanTheRowsKeepsOneBackup)
{
    runCases({
        {"the outline in lower case",
         {{"CAM-M1", "cam-m1"}},
         {
             {{}, {"CAM-M1"}, "", {{"CAM-M1", "cam-m1+"}}, {{"CAM-M1", {"CAM-M1", {}}}}},
             {{}, {"CAM-M1"}, "", {{"CAM-M1", "cam-m1+"}}, {{"CAM-M1", {"CAM-M1", {}}}}},
             {{}, {"CAM-M1"}, "", {{"CAM-M1", "cam-m1+"}}, {{"CAM-M1", {"CAM-M1", {}}}}},
         }},
        {"the outline with another identifier",
         {{"CAM-M2", "CAM-M2-B"}},
         {
             {{}, {"CAM-M2"}, "", {{"CAM-M2", "CAM-M2-B+"}}, {{"CAM-M2", {"CAM-M2", {}}}}},
             {{}, {"CAM-M2"}, "", {{"CAM-M2", "CAM-M2-B+"}}, {{"CAM-M2", {"CAM-M2", {}}}}},
             {{}, {"CAM-M2"}, "", {{"CAM-M2", "CAM-M2-B+"}}, {{"CAM-M2", {"CAM-M2", {}}}}},
         }},
    });
}

// A device that answers an empty identifier is named in its outline by its row's: it keeps one
// backup at the usual name from run to run, and two such devices of one usual name keep one each
// in either order. An identifier of spaces, XML's special characters, control characters and
// bytes beyond ASCII, answered or the row's, is its own as well. A backup that an earlier version
// wrote naming no device is no one's own: it stays, and the device takes "(2)" once and keeps it.
TEST_F(BackupNamesOverRuns, ABackupTheToolWroteIsTheDevicesOwnWhateverItsIdentifiers)
{
    const std::string odd = " A <b> & \"c\" 'd' \t\x01\x7f \xc3\xa9\xe4\xb8\xad ";
    const std::string oddRow = "CAM-X2" + odd;
    const std::string oddName = "CAM-X2" + makeSafeNamePart(odd); // its usual name
    runCases({
        {"an empty identifier answered",
         {{"CAM-E1", "", true}},
         {
             {{}, {"CAM-E1"}, "", {{"CAM-E1", "CAM-E1+"}}, {{"CAM-E1", {"CAM-E1", {}}}}},
             {{}, {"CAM-E1"}, "", {{"CAM-E1", "CAM-E1+"}}, {{"CAM-E1", {"CAM-E1", {}}}}},
             {{}, {"CAM-E1"}, "", {{"CAM-E1", "CAM-E1+"}}, {{"CAM-E1", {"CAM-E1", {}}}}},
         }},
        {"an earlier version's backup naming no device at the usual name",
         {{"CAM-E2", "", true}},
         {
             {{"unnamed CAM-E2"},
              {"CAM-E2"},
              "",
              {{"CAM-E2", "user"}, {"CAM-E2 (2)", "CAM-E2+"}},
              {{"CAM-E2", {"CAM-E2", {heldByUnnamedBackup("CAM-E2", "CAM-E2 (2)")}}}}},
             {{},
              {"CAM-E2"},
              "",
              {{"CAM-E2", "user"}, {"CAM-E2 (2)", "CAM-E2+"}},
              {{"CAM-E2", {"CAM-E2", {heldByUnnamedBackup("CAM-E2", "CAM-E2 (2)")}}}}},
             {{},
              {"CAM-E2"},
              "",
              {{"CAM-E2", "user"}, {"CAM-E2 (2)", "CAM-E2+"}},
              {{"CAM-E2", {"CAM-E2", {heldByUnnamedBackup("CAM-E2", "CAM-E2 (2)")}}}}},
         }},
        {"two devices of one usual name that answer empty identifiers, in either order",
         {{"CAM/E3", "", true}, {"CAM:E3", "", true}},
         {
             {{},
              {"CAM/E3", "CAM:E3"},
              "",
              {{"CAM_E3", "CAM/E3+"}, {"CAM_E3 (2)", "CAM:E3+"}},
              {{"CAM_E3", {"CAM/E3", {}}},
               {"CAM_E3 (2)", {"CAM:E3", {logsNamed("CAM_E3 (2)"), heldByBackup("CAM/E3", "CAM_E3", "CAM_E3 (2)")}}}}},
             {{},
              {"CAM:E3", "CAM/E3"},
              "",
              {{"CAM_E3", "CAM/E3+"}, {"CAM_E3 (2)", "CAM:E3+"}},
              {{"CAM_E3", {"CAM:E3", {heldByBackup("CAM/E3", "CAM_E3", "CAM_E3 (2)")}}},
               {"CAM_E3 (2)", {"CAM/E3", {logsNamed("CAM_E3 (2)")}}}}},
             {{},
              {"CAM:E3"},
              "",
              {{"CAM_E3", "CAM/E3"}, {"CAM_E3 (2)", "CAM:E3+"}},
              {{"CAM_E3", {"CAM:E3", {heldByBackup("CAM/E3", "CAM_E3", "CAM_E3 (2)")}}}}},
         }},
        {"an odd identifier answered",
         {{"CAM-X1", odd}},
         {
             {{}, {"CAM-X1"}, "", {{"CAM-X1", odd + "+"}}, {{"CAM-X1", {"CAM-X1", {}}}}},
             {{}, {"CAM-X1"}, "", {{"CAM-X1", odd + "+"}}, {{"CAM-X1", {"CAM-X1", {}}}}},
             {{}, {"CAM-X1"}, "", {{"CAM-X1", odd + "+"}}, {{"CAM-X1", {"CAM-X1", {}}}}},
         }},
        {"an odd row identifier, an empty one answered",
         {{oddRow, "", true}},
         {
             {{}, {oddRow}, "", {{oddName, oddRow + "+"}}, {{oddName, {oddRow, {}}}}},
             {{}, {oddRow}, "", {{oddName, oddRow + "+"}}, {{oddName, {oddRow, {}}}}},
             {{}, {oddRow}, "", {{oddName, oddRow + "+"}}, {{oddName, {oddRow, {}}}}},
         }},
    });
}

// Devices whose identifiers differ only in characters a file name cannot hold share the usual
// name: each keeps its own file from run to run, in either order, together or alone; each log
// has a name of its own in the run's order.
TEST_F(BackupNamesOverRuns, DevicesOfOneUsualNameKeepTheirOwnFiles)
{
    runCases({
        {"both in both orders, then the second alone",
         {{"CAM/C1", ""}, {"CAM:C1", ""}},
         {
             {{},
              {"CAM/C1", "CAM:C1"},
              "",
              {{"CAM_C1", "CAM/C1+"}, {"CAM_C1 (2)", "CAM:C1+"}},
              {{"CAM_C1", {"CAM/C1", {}}},
               {"CAM_C1 (2)", {"CAM:C1", {logsNamed("CAM_C1 (2)"), heldByBackup("CAM/C1", "CAM_C1", "CAM_C1 (2)")}}}}},
             {{},
              {"CAM:C1", "CAM/C1"},
              "",
              {{"CAM_C1", "CAM/C1+"}, {"CAM_C1 (2)", "CAM:C1+"}},
              {{"CAM_C1", {"CAM:C1", {heldByBackup("CAM/C1", "CAM_C1", "CAM_C1 (2)")}}},
               {"CAM_C1 (2)", {"CAM/C1", {logsNamed("CAM_C1 (2)")}}}}},
             {{},
              {"CAM:C1"},
              "",
              {{"CAM_C1", "CAM/C1"}, {"CAM_C1 (2)", "CAM:C1+"}},
              {{"CAM_C1", {"CAM:C1", {heldByBackup("CAM/C1", "CAM_C1", "CAM_C1 (2)")}}}}},
         }},
        {"the second alone first, then both, then the first alone",
         {{"CAM/C2", ""}, {"CAM:C2", ""}},
         {
             {{}, {"CAM:C2"}, "", {{"CAM_C2", "CAM:C2+"}}, {{"CAM_C2", {"CAM:C2", {}}}}},
             {{},
              {"CAM/C2", "CAM:C2"},
              "",
              {{"CAM_C2", "CAM:C2+"}, {"CAM_C2 (2)", "CAM/C2+"}},
              {{"CAM_C2", {"CAM/C2", {heldByBackup("CAM:C2", "CAM_C2", "CAM_C2 (2)")}}},
               {"CAM_C2 (2)", {"CAM:C2", {logsNamed("CAM_C2 (2)")}}}}},
             {{},
              {"CAM/C2"},
              "",
              {{"CAM_C2", "CAM:C2"}, {"CAM_C2 (2)", "CAM/C2+"}},
              {{"CAM_C2", {"CAM/C2", {heldByBackup("CAM:C2", "CAM_C2", "CAM_C2 (2)")}}}}},
         }},
        // Identifiers that differ only in letter case, in a folder that tells them apart.
        {"letter case alone, in a folder that tells it apart",
         {{"cam-k1", ""}, {"CAM-K1", ""}},
         {
             {{},
              {"cam-k1", "CAM-K1"},
              "",
              {{"cam-k1", "cam-k1+"}, {"CAM-K1", "CAM-K1+"}},
              {{"cam-k1", {"cam-k1", {}}}, {"CAM-K1 (2)", {"CAM-K1", {logsNamed("CAM-K1 (2)")}}}}},
             {{},
              {"CAM-K1", "cam-k1"},
              "",
              {{"cam-k1", "cam-k1+"}, {"CAM-K1", "CAM-K1+"}},
              {{"CAM-K1", {"CAM-K1", {}}}, {"cam-k1 (2)", {"cam-k1", {logsNamed("cam-k1 (2)")}}}}},
             {{}, {"cam-k1"}, "", {{"cam-k1", "cam-k1+"}, {"CAM-K1", "CAM-K1"}}, {{"cam-k1", {"cam-k1", {}}}}},
         }},
    });
}

// Two devices whose identifiers differ only in letter case, in a folder that takes names as one
// when they differ so (a FAT stick; a share under a FUSE driver that hands out write-only
// handles, cannot rename without replacing and has no links): each keeps its own file over three
// runs, in either order, with one worker and with two working at once; nothing is lost or
// written over.
TEST_F(BackupNamesOverRuns, LetterCaseInAFolderThatIgnoresIt)
{
    const struct {
        const char* what;
        std::function<void(FolderScript&)> arrange;
    } folders[] = {
        {"a FAT stick", [](FolderScript&) {}},
        {"a share through FUSE",
         [](FolderScript& s) {
             s.writeOnlyFiles = true;
             s.noRenameWithoutReplacingNorLinks();
         }},
    };
    const struct {
        const char* what;
        std::vector<std::vector<std::string>> runs;
    } cases[] = {
        // Two devices of the pool go to its first worker.
        {"one worker", {{"cam-k", "CAM-K"}, {"CAM-K", "cam-k"}, {"cam-k", "CAM-K"}}},
        // With a third, the first worker has the first two and the second the third.
        {"two workers", {{"cam-k", "PAD-1", "CAM-K"}, {"CAM-K", "PAD-1", "cam-k"}, {"cam-k", "PAD-1", "CAM-K"}}},
    };
    int folderNumber = 0;
    for (const auto& folder : folders) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(folder.what) + ", " + c.what);
            auto script = std::make_shared<FolderScript>();
            script->foldCase = true;
            folder.arrange(*script);
            devices.clear();
            exportDir = tmp.file("folded-" + std::to_string(++folderNumber));
            ASSERT_EQ(::mkdir(exportDir.c_str(), 0755), 0);
            addDevice("cam-k", "127.0.0.21");
            addDevice("CAM-K", "127.0.0.22");
            addDevice("PAD-1", "127.0.0.23");
            std::map<std::string, std::string> owners; // entry -> the device whose backup it holds
            for (size_t run = 0; run < c.runs.size(); ++run) {
                SCOPED_TRACE("run " + std::to_string(run + 1));
                const auto before = snapshotOf(exportDir);
                clearLogs();
                exportRows(c.runs[run], scriptedFolders(script));
                std::map<std::string, std::string> now;
                for (const std::string& entry : entriesOf(exportDir)) {
                    EXPECT_NE(entry[0], '.') << entry;
                    if (entry != kPrefix + "PAD-1")
                        now[entry] = outlineIdOf(exportDir + "/" + entry);
                }
                // One file each, under the two names the folder tells apart, both written this run.
                ASSERT_EQ(now.size(), 2u);
                std::set<std::string> folded;
                std::set<std::string> ids;
                for (const auto& e : now) {
                    folded.insert(foldedCase(e.first));
                    ids.insert(e.second);
                    EXPECT_FALSE(before.count(e.first) != 0 && before.at(e.first) == snapshotOf(exportDir).at(e.first))
                        << e.first << " was not written";
                    EXPECT_EQ(recordsOf(TempDir::read(exportDir + "/" + e.first)).size(), 4u);
                }
                EXPECT_EQ(folded, (std::set<std::string>{"config id cam-k", "config id cam-k (2)"}));
                EXPECT_EQ(ids, (std::set<std::string>{"cam-k", "CAM-K"}));
                if (run == 0)
                    owners = now;
                EXPECT_EQ(now, owners) << "a device moved to another file";
                // The device at "(2)" says whose backup holds the usual name.
                for (const auto& e : now) {
                    if (foldedCase(e.first) != "config id cam-k (2)")
                        continue;
                    const std::string other = e.second == "cam-k" ? "CAM-K" : "cam-k";
                    const std::string logName = e.second == c.runs[run][0] ? e.second : e.second + " (2)";
                    const std::vector<std::string> notes = notesOf(logOf(logName, "Export"));
                    EXPECT_NE(std::find(notes.begin(), notes.end(),
                                        heldByBackup(other, e.second, e.first.substr(kPrefix.size()))),
                              notes.end());
                }
            }
        }
    }
}

} // namespace
