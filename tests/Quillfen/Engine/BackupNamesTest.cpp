// Backup names: which name each device of a run gets in a folder (the user's copies, collision
// partners, damaged files, outlines that give the identifier in another case, the incomplete
// names beside each), what a new backup may replace, and the same cases over three whole runs
// through the pool against the emulator, with what the user does in between.

#include "Quillfen/Engine/BackupNames.h"
#include "Quillfen/Engine/ConfigThreadPool.h"
#include "Quillfen/Engine/EngineFixture.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace engine_test;

const std::string kPrefix = "Config ID ";
const std::string kHeldLine = "  Name Held By The Backup Of Another Device, Files Named: Config ID ";
const std::string kTakenLine = "  Name Taken By Another Device Of This Run, Files Named: Config ID ";
const std::string kSaveFailedLine = "  Save Backup File Failed!\r\n";
const std::string kSavedAsLine = "  Backup Incomplete (Connection Lost), Saved As: Config ID ";

// The entries of a folder, without "." and "..".
std::set<std::string> entriesOf(const std::string& folder)
{
    std::set<std::string> entries;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return entries;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            entries.insert(name);
    }
    ::closedir(dir);
    return entries;
}

class BackupNames : public EngineFixture {
protected:
    static std::string backupNaming(const std::string& id)
    {
        return recordBytes('1', 0, outlinePayload(id, "EMU-IPC-1")) +
               std::string("\x50\x33\x00\x01\x00\x00\x00\x00", 8);
    }

    // A folder of its own, holding the files: name (without "Config ID ") -> what is there: "/"
    // a folder, "@<id>" a backup whose outline names the device, "~<target>" a link, "=" an
    // empty file, anything else the file's bytes.
    std::string folderWith(const std::map<std::string, std::string>& files)
    {
        const std::string folder = tmp.file("folder-" + std::to_string(++m_folders));
        EXPECT_EQ(::mkdir(folder.c_str(), 0755), 0);
        for (const auto& f : files) {
            const std::string path = folder + "/" + kPrefix + f.first;
            if (f.second == "/")
                EXPECT_EQ(::mkdir(path.c_str(), 0755), 0);
            else if (f.second.compare(0, 1, "@") == 0)
                TempDir::write(path, backupNaming(f.second.substr(1)));
            else if (f.second.compare(0, 1, "~") == 0)
                EXPECT_EQ(::symlink((folder + "/" + kPrefix + f.second.substr(1)).c_str(), path.c_str()), 0);
            else
                TempDir::write(path, f.second == "=" ? std::string() : f.second);
        }
        return folder;
    }

private:
    int m_folders = 0;
};

// The names chosen in a folder, and why a device goes without its usual name. "A/" and "A:"
// are collision partners (both "Config ID A_"); "OTHER" never comes to their names.
TEST_F(BackupNames, ChoiceFollowsTheOutlinesAndTheNamesInTheFolder)
{
    const BackupName::Taken own = BackupName::kOwnName, run = BackupName::kTakenInRun, file = BackupName::kTakenByFile;
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        std::vector<std::string> ids;
        std::vector<std::string> names;
        std::vector<BackupName::Taken> taken;
    } cases[] = {
        {"nothing there", {}, {"A/", "B"}, {"A_", "B"}, {own, own}},
        {"the device's own backup", {{"A_", "@A/"}}, {"A/"}, {"A_"}, {own}},
        {"its own backup in another case", {{"A_", "@a/"}}, {"A/"}, {"A_"}, {own}},
        {"a partner's backup at the usual name", {{"A_", "@A:"}}, {"A/"}, {"A_ (2)"}, {file}},
        {"a partner's backup in another case", {{"A_", "@a:"}}, {"A/"}, {"A_ (2)"}, {file}},
        {"a partner's incomplete backup beside the usual name", {{"A_.incomplete", "@A:"}}, {"A/"}, {"A_ (2)"}, {file}},
        {"own backup under a later number", {{"A_", "@A:"}, {"A_ (4)", "@A/"}}, {"A/"}, {"A_ (4)"}, {file}},
        {"own backup under a number, in another case", {{"A_", "@A:"}, {"A_ (3)", "@a/"}}, {"A/"}, {"A_ (3)"}, {file}},
        {"own backup under a far number", {{"A_", "@A:"}, {"A_ (900000)", "@A/"}}, {"A/"}, {"A_ (900000)"}, {file}},
        {"own incomplete backup alone under a number",
         {{"A_", "@A:"}, {"A_ (3).incomplete", "@A/"}},
         {"A/"},
         {"A_ (3)"},
         {file}},
        {"a number written otherwise is no candidate", {{"A_", "@A:"}, {"A_ (02)", "@A/"}}, {"A/"}, {"A_ (2)"}, {file}},
        {"a number of seven digits is no candidate",
         {{"A_", "@A:"}, {"A_ (1000000)", "@A/"}},
         {"A/"},
         {"A_ (2)"},
         {file}},
        {"own backup under a number while the usual name is free is the user's",
         {{"A_ (2)", "@A/"}},
         {"A/"},
         {"A_"},
         {own}},
        {"the user's copy beside the device's own backup", {{"A_", "@A/"}, {"A_ (2)", "@A/"}}, {"A/"}, {"A_"}, {own}},
        {"a damaged file under a number is the user's",
         {{"A_", "@A:"}, {"A_ (2)", "junk"}},
         {"A/"},
         {"A_ (3)"},
         {file}},
        {"a damaged file beside a number is the user's",
         {{"A_", "@A:"}, {"A_ (2).incomplete", "junk"}},
         {"A/"},
         {"A_ (3)"},
         {file}},
        {"a partner's incomplete backup beside an own number",
         {{"A_", "@A:"}, {"A_ (2)", "@A/"}, {"A_ (2).incomplete", "@A:"}},
         {"A/"},
         {"A_ (3)"},
         {file}},
        {"another device's backup under a number is no one's to take",
         {{"A_", "@A:"}, {"A_ (2)", "@OTHER"}},
         {"A/"},
         {"A_ (3)"},
         {file}},
        // What is at the usual name and is no partner's backup stays the usual name's: the export
        // replaces a damaged file and fails to replace the rest (tested over runs below).
        {"a damaged file at the usual name", {{"A_", "junk"}}, {"A/"}, {"A_"}, {own}},
        {"a folder at the usual name", {{"A_", "/"}}, {"A/"}, {"A_"}, {own}},
        {"a link at the usual name", {{"A_", "~B"}, {"B", "@A:"}}, {"A/"}, {"A_"}, {own}},
        {"an unrelated device's backup at the usual name", {{"A_", "@OTHER"}}, {"A/"}, {"A_"}, {own}},
        // Partners of one run.
        {"two partners, no file", {}, {"A/", "A:"}, {"A_", "A_ (2)"}, {own, run}},
        {"the second's own backup at the usual name", {{"A_", "@A:"}}, {"A/", "A:"}, {"A_ (2)", "A_"}, {run, own}},
        {"both backups there, in the other order",
         {{"A_", "@A/"}, {"A_ (2)", "@A:"}},
         {"A:", "A/"},
         {"A_ (2)", "A_"},
         {run, own}},
        {"usual name free: the one without a numbered backup takes it",
         {{"A_ (2)", "@A:"}},
         {"A:", "A/"},
         {"A_ (2)", "A_"},
         {run, own}},
        {"usual name free, both numbered: the higher number is the user's copy",
         {{"A_ (2)", "@A:"}, {"A_ (3)", "@A/"}},
         {"A:", "A/"},
         {"A_ (2)", "A_"},
         {run, own}},
        {"usual name free, both under the same number form: run order",
         {{"A_ (2)", "@A:"}, {"A_ (2).incomplete", "@A:"}, {"A_ (3)", "@A/"}, {"A_ (4)", "@A/"}},
         {"A:", "A/"},
         {"A_ (2)", "A_"},
         {run, own}},
        {"a damaged file at the usual name goes to the one without a numbered backup",
         {{"A_", "junk"}, {"A_ (2)", "@A:"}},
         {"A:", "A/"},
         {"A_ (2)", "A_"},
         {run, own}},
        {"own incomplete backup beside the free usual name",
         {{"A_.incomplete", "@A:"}},
         {"A/", "A:"},
         {"A_ (2)", "A_"},
         {run, own}},
        {"a partner not in the run holds the usual name",
         {{"A_", "@A?"}},
         {"A/", "A:"},
         {"A_ (2)", "A_ (3)"},
         {file, file}},
        {"two rows of one identifier", {}, {"A", "A"}, {"A", "A (2)"}, {own, run}},
        {"two rows of one identifier, both files there",
         {{"A", "@A"}, {"A (2)", "@A"}},
         {"A", "A"},
         {"A", "A (2)"},
         {own, run}},
        // Names that are other devices' names.
        {"another device's backup under the incomplete name",
         {{"X.incomplete", "@X.incomplete"}, {"X", "@X"}},
         {"X"},
         {"X (2)"},
         {file}},
        {"a usual name before the same name as an incomplete one",
         {},
         {"X", "X.incomplete"},
         {"X (2)", "X.incomplete"},
         {run, own}},
        {"an own backup at the usual name before another's usual name as its incomplete name",
         {{"X", "@X"}},
         {"X", "X.incomplete"},
         {"X", "X.incomplete (2)"},
         {own, run}},
        {"a device whose identifier looks like a numbered name",
         {},
         {"A/", "A:", "A (2)"},
         {"A_", "A_ (2)", "A (2)"},
         {own, run, own}},
        {"a device whose identifier is a partner's numbered name",
         {},
         {"A/", "A:", "A_ (2)"},
         {"A_", "A_ (3)", "A_ (2)"},
         {own, run, own}},
        {"a numbered name that is another device's usual name, holding a partner's backup",
         {{"A_ (2)", "@A:"}},
         {"A/", "A_ (2)"},
         {"A_", "A_ (2) (2)"},
         {own, file}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = folderWith(c.files);
        std::vector<std::string> names;
        std::vector<BackupName::Taken> taken;
        for (const BackupName& n : chooseBackupFileNames(folder, c.ids)) {
            names.push_back(n.file.substr(kPrefix.size()));
            taken.push_back(n.taken);
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(taken, c.taken);
    }
}

// A folder that cannot be looked into (a file where the folder should be): every device still
// gets a name of its own, and the choice ends; what is behind such a name is never replaced.
TEST_F(BackupNames, ChoiceEndsInAFolderThatCannotBeLookedInto)
{
    const std::string notAFolder = tmp.file("not-a-folder");
    TempDir::write(notAFolder, "x");
    std::vector<std::string> names;
    for (const BackupName& n : chooseBackupFileNames(notAFolder, {"A/", "A:", "A?", "B"}))
        names.push_back(n.file);
    EXPECT_EQ(names, (std::vector<std::string>{"Config ID A_", "Config ID A_ (2)", "Config ID A_ (3)", "Config ID B"}));
    // Such a name is not free: no new backup replaces what may be there.
    const BackupOwner owner = backupOwnerOf(notAFolder + "/Config ID A_");
    EXPECT_EQ(owner.kind, BackupOwner::kNotAFile);
    EXPECT_FALSE(owner.mayHold("A/"));
}

// What a new backup of a device may replace under a name: what the rule gave the device, and
// nothing that another device's outline names or that is no file.
TEST_F(BackupNames, WhatANewBackupMayReplace)
{
    const struct {
        const char* what;
        const char* name;  // without "Config ID "
        const char* there; // as folderWith takes it; "" nothing
        bool mayHold;
    } cases[] = {
        {"nothing", "A_", "", true},
        {"its own backup", "A_", "@A/", true},
        {"its own backup in another case", "A_", "@a/", true},
        {"its own backup under a number", "A_ (2)", "@A/", true},
        {"its own incomplete backup", "A_ (2).incomplete", "@a/", true},
        {"a partner's backup", "A_", "@A:", false},
        {"a partner's backup in another case", "A_ (2)", "@a:", false},
        {"an unrelated device's backup at the usual name", "A_", "@OTHER", false},
        {"an unrelated device's backup beside it", "A_.incomplete", "@OTHER", false},
        {"a damaged file at the usual name", "A_", "junk", true},
        {"a damaged file beside the usual name", "A_.incomplete", "junk", true},
        {"a damaged file under a number", "A_ (2)", "junk", false},
        {"a damaged file beside a number", "A_ (2).incomplete", "junk", false},
        {"an empty file at the usual name", "A_", "=", true},
        {"a folder", "A_", "/", false},
        {"a link to its own backup", "A_", "~A_ (2)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, std::string> files;
        if (*c.there != '\0')
            files[c.name] = c.there;
        if (c.there[0] == '~')
            files[c.there + 1] = "@A/";
        const std::string folder = folderWith(files);
        const BackupOwner owner = backupOwnerOf(folder + "/" + kPrefix + c.name);
        EXPECT_EQ(owner.name, kPrefix + c.name);
        EXPECT_EQ(owner.mayHold("A/"), c.mayHold);
    }
}

// ---------------------------------------------------------------------------------------------
// Three runs each, through the pool against the emulator.

// A device of a case: its row's identifier and the one its outline gives (command 30521),
// which is the row's unless set.
struct Row {
    std::string id;
    std::string outline;
};

// One run of a case. What the user does before it: "mv A > B", "cp A > B", "rm A" (a file or a
// folder), "junk A" (a damaged file), "other A" (the backup of a device that never comes to
// these names), "mkdir A"; names without "Config ID ". Then the run's rows in order; one of
// them (alone in its run) may be lost before its item 7. Afterwards, the export folder holds
// exactly the files named: "<id>+" a backup this run wrote whose outline names the device,
// "<id>" one left as it was before the run, "user" the user's file as the user left it, "/" a
// folder. And the run wrote exactly the logs named (without "Config ID " and "_Export.log"):
// "<row>|<lines>", lines among H (name held by another device's backup), T (name taken in the
// run), F (the backup could not be saved), I (saved as incomplete).
struct Step {
    std::string user;
    std::vector<std::string> run;
    std::string lost;
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> logs;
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
                if (!row.outline.empty())
                    device.emulator->setRecord("DeviceId", "<DeviceId Id=\"" + row.outline + "\" />");
            }
            for (size_t s = 0; s < c.steps.size(); ++s) {
                SCOPED_TRACE("run " + std::to_string(s + 1));
                runStep(c.steps[s]);
            }
        }
    }

private:
    std::string path(const std::string& name) const { return exportDir + "/" + kPrefix + name; }

    void userAction(const std::string& action)
    {
        if (action.empty())
            return;
        const size_t space = action.find(' ');
        const std::string verb = action.substr(0, space);
        const std::string rest = action.substr(space + 1);
        const size_t arrow = rest.find(" > ");
        const std::string from = rest.substr(0, arrow);
        const std::string to = arrow == std::string::npos ? "" : rest.substr(arrow + 3);
        if (verb == "mv") {
            ASSERT_EQ(::rename(path(from).c_str(), path(to).c_str()), 0) << action;
            userFiles[to] = TempDir::read(path(to));
        } else if (verb == "cp") {
            userFiles[to] = TempDir::read(path(from));
            TempDir::write(path(to), userFiles[to]);
        } else if (verb == "rm") {
            ASSERT_TRUE(::unlink(path(from).c_str()) == 0 || ::rmdir(path(from).c_str()) == 0) << action;
            userFiles.erase(from);
        } else if (verb == "junk") {
            userFiles[from] = "not a backup";
            TempDir::write(path(from), userFiles[from]);
        } else if (verb == "other") {
            userFiles[from] = backupNaming("OTHER");
            TempDir::write(path(from), userFiles[from]);
        } else if (verb == "mkdir") {
            ASSERT_EQ(::mkdir(path(from).c_str(), 0755), 0);
        } else {
            FAIL() << "no such action: " << action;
        }
    }

    // The entries of the export folder with their inodes and bytes.
    std::map<std::string, std::pair<ino_t, std::string>> snapshot() const
    {
        std::map<std::string, std::pair<ino_t, std::string>> files;
        for (const std::string& entry : entriesOf(exportDir)) {
            struct stat st;
            const std::string full = exportDir + "/" + entry;
            if (::lstat(full.c_str(), &st) != 0)
                continue;
            files[entry] = {st.st_ino, S_ISREG(st.st_mode) ? TempDir::read(full) : std::string()};
        }
        return files;
    }

    void exportRows(const std::vector<std::string>& rows)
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

    void runStep(const Step& step)
    {
        userAction(step.user);
        const auto before = snapshot();
        const std::string logs = baseDir + "/log";
        for (const std::string& entry : entriesOf(logs))
            ::unlink((logs + "/" + entry).c_str());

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

        const auto after = snapshot();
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
            const auto now = after.at(entry);
            const auto was = before.find(entry);
            const bool kept = was != before.end() && was->second == now;
            struct stat st;
            ASSERT_EQ(::lstat(path(f.first).c_str(), &st), 0);
            if (f.second == "/") {
                EXPECT_TRUE(S_ISDIR(st.st_mode));
            } else if (f.second == "user") {
                EXPECT_TRUE(kept);
                EXPECT_EQ(now.second, userFiles[f.first]);
            } else {
                const bool written = f.second.back() == '+';
                const std::string id = written ? f.second.substr(0, f.second.size() - 1) : f.second;
                EXPECT_EQ(backupOwnerOf(path(f.first)).deviceId, id);
                EXPECT_EQ(kept, !written);
                if (written)
                    EXPECT_EQ(recordsOf(now.second).size(), f.first.find(".incomplete") == std::string::npos ? 4u : 3u);
            }
        }

        std::set<std::string> expectedLogs;
        for (const auto& l : step.logs)
            expectedLogs.insert(kPrefix + l.first + "_Export.log");
        EXPECT_EQ(entriesOf(logs), expectedLogs);
        for (const auto& l : step.logs) {
            SCOPED_TRACE(l.first + " log");
            const std::string log = logOf(l.first, "Export");
            const size_t bar = l.second.find('|');
            const std::string row = l.second.substr(0, bar);
            const std::string lines = l.second.substr(bar + 1);
            EXPECT_EQ(log.compare(0, row.size() + 1, row + "("), 0) << log;
            const auto has = [&](char c) { return lines.find(c) != std::string::npos; };
            EXPECT_EQ(log.find("Name Held") != std::string::npos, has('H')) << log;
            EXPECT_EQ(log.find("Name Taken") != std::string::npos, has('T')) << log;
            if (has('H'))
                EXPECT_NE(log.find(kHeldLine + l.first + "\r\n"), std::string::npos) << log;
            if (has('T'))
                EXPECT_NE(log.find(kTakenLine + l.first + "\r\n"), std::string::npos) << log;
            EXPECT_EQ(log.find("Save Backup File Failed!") != std::string::npos, has('F')) << log;
            if (has('F'))
                EXPECT_EQ(log.substr(log.size() - std::min(log.size(), kSaveFailedLine.size())), kSaveFailedLine);
            EXPECT_EQ(log.find("Saved As") != std::string::npos, has('I')) << log;
            if (has('I'))
                EXPECT_NE(log.find(kSavedAsLine + l.first + ".incomplete\r\n"), std::string::npos) << log;
        }
    }

    std::map<std::string, std::string> userFiles; // name -> the bytes the user left there
    int folders = 0;
};

// The user's copies under numbered names stay as the user left them while the device writes
// its usual name.
TEST_F(BackupNamesOverRuns, TheUsersCopiesStayAsTheUserLeftThem)
{
    runCases({
        {"the user's (2) copy while the usual name is free",
         {{"CAM-U1", ""}},
         {
             {"", {"CAM-U1"}, "", {{"CAM-U1", "CAM-U1+"}}, {{"CAM-U1", "CAM-U1|"}}},
             {"mv CAM-U1 > CAM-U1 (2)",
              {"CAM-U1"},
              "",
              {{"CAM-U1", "CAM-U1+"}, {"CAM-U1 (2)", "user"}},
              {{"CAM-U1", "CAM-U1|"}}},
             {"", {"CAM-U1"}, "", {{"CAM-U1", "CAM-U1+"}, {"CAM-U1 (2)", "user"}}, {{"CAM-U1", "CAM-U1|"}}},
         }},
        {"the user's (2) copy beside the device's own backup",
         {{"CAM-U2", ""}},
         {
             {"", {"CAM-U2"}, "", {{"CAM-U2", "CAM-U2+"}}, {{"CAM-U2", "CAM-U2|"}}},
             {"cp CAM-U2 > CAM-U2 (2)",
              {"CAM-U2"},
              "",
              {{"CAM-U2", "CAM-U2+"}, {"CAM-U2 (2)", "user"}},
              {{"CAM-U2", "CAM-U2|"}}},
             {"", {"CAM-U2"}, "", {{"CAM-U2", "CAM-U2+"}, {"CAM-U2 (2)", "user"}}, {{"CAM-U2", "CAM-U2|"}}},
         }},
        {"the user's copy under a number's incomplete name",
         {{"CAM-U3", ""}},
         {
             {"", {"CAM-U3"}, "", {{"CAM-U3", "CAM-U3+"}}, {{"CAM-U3", "CAM-U3|"}}},
             {"mv CAM-U3 > CAM-U3 (2).incomplete",
              {"CAM-U3"},
              "",
              {{"CAM-U3", "CAM-U3+"}, {"CAM-U3 (2).incomplete", "user"}},
              {{"CAM-U3", "CAM-U3|"}}},
             {"", {"CAM-U3"}, "", {{"CAM-U3", "CAM-U3+"}, {"CAM-U3 (2).incomplete", "user"}}, {{"CAM-U3", "CAM-U3|"}}},
         }},
        {"the user's (2) copy, then the device is lost and comes back",
         {{"CAM-U4", ""}},
         {
             {"", {"CAM-U4"}, "", {{"CAM-U4", "CAM-U4+"}}, {{"CAM-U4", "CAM-U4|"}}},
             {"cp CAM-U4 > CAM-U4 (2)",
              {"CAM-U4"},
              "CAM-U4",
              {{"CAM-U4", "CAM-U4"}, {"CAM-U4.incomplete", "CAM-U4+"}, {"CAM-U4 (2)", "user"}},
              {{"CAM-U4", "CAM-U4|I"}}},
             {"",
              {"CAM-U4"},
              "",
              {{"CAM-U4", "CAM-U4+"}, {"CAM-U4.incomplete", "CAM-U4"}, {"CAM-U4 (2)", "user"}},
              {{"CAM-U4", "CAM-U4|"}}},
         }},
        {"the user's copy of a numbered backup while the partner holds the usual name",
         {{"CAM/U5", ""}, {"CAM:U5", ""}},
         {
             {"",
              {"CAM/U5", "CAM:U5"},
              "",
              {{"CAM_U5", "CAM/U5+"}, {"CAM_U5 (2)", "CAM:U5+"}},
              {{"CAM_U5", "CAM/U5|"}, {"CAM_U5 (2)", "CAM:U5|T"}}},
             {"cp CAM_U5 (2) > CAM_U5 (3)",
              {"CAM:U5"},
              "",
              {{"CAM_U5", "CAM/U5"}, {"CAM_U5 (2)", "CAM:U5+"}, {"CAM_U5 (3)", "user"}},
              {{"CAM_U5 (2)", "CAM:U5|H"}}},
             {"",
              {"CAM:U5", "CAM/U5"},
              "",
              {{"CAM_U5", "CAM/U5+"}, {"CAM_U5 (2)", "CAM:U5+"}, {"CAM_U5 (3)", "user"}},
              {{"CAM_U5", "CAM/U5|"}, {"CAM_U5 (2)", "CAM:U5|T"}}},
         }},
        {"the user keeps the usual file of a colliding pair under a number, run in either order",
         {{"CAM/U6", ""}, {"CAM:U6", ""}},
         {
             {"",
              {"CAM/U6", "CAM:U6"},
              "",
              {{"CAM_U6", "CAM/U6+"}, {"CAM_U6 (2)", "CAM:U6+"}},
              {{"CAM_U6", "CAM/U6|"}, {"CAM_U6 (2)", "CAM:U6|T"}}},
             {"mv CAM_U6 > CAM_U6 (3)",
              {"CAM:U6", "CAM/U6"},
              "",
              {{"CAM_U6", "CAM/U6+"}, {"CAM_U6 (2)", "CAM:U6+"}, {"CAM_U6 (3)", "user"}},
              {{"CAM_U6", "CAM/U6|"}, {"CAM_U6 (2)", "CAM:U6|T"}}},
             {"",
              {"CAM/U6", "CAM:U6"},
              "",
              {{"CAM_U6", "CAM/U6+"}, {"CAM_U6 (2)", "CAM:U6+"}, {"CAM_U6 (3)", "user"}},
              {{"CAM_U6", "CAM/U6|"}, {"CAM_U6 (2)", "CAM:U6|T"}}},
         }},
    });
}

// Devices whose identifiers differ only in characters a file name cannot hold keep their
// backups from run to run, in any order, alone or together, and after the user deletes one.
TEST_F(BackupNamesOverRuns, CollidingDevicesKeepTheirBackups)
{
    runCases({
        {"two colliding devices in both orders, then the second alone",
         {{"CAM/C1", ""}, {"CAM:C1", ""}},
         {
             {"",
              {"CAM/C1", "CAM:C1"},
              "",
              {{"CAM_C1", "CAM/C1+"}, {"CAM_C1 (2)", "CAM:C1+"}},
              {{"CAM_C1", "CAM/C1|"}, {"CAM_C1 (2)", "CAM:C1|T"}}},
             {"",
              {"CAM:C1", "CAM/C1"},
              "",
              {{"CAM_C1", "CAM/C1+"}, {"CAM_C1 (2)", "CAM:C1+"}},
              {{"CAM_C1", "CAM/C1|"}, {"CAM_C1 (2)", "CAM:C1|T"}}},
             {"", {"CAM:C1"}, "", {{"CAM_C1", "CAM/C1"}, {"CAM_C1 (2)", "CAM:C1+"}}, {{"CAM_C1 (2)", "CAM:C1|H"}}},
         }},
        {"the second device alone first",
         {{"CAM/C2", ""}, {"CAM:C2", ""}},
         {
             {"", {"CAM:C2"}, "", {{"CAM_C2", "CAM:C2+"}}, {{"CAM_C2", "CAM:C2|"}}},
             {"",
              {"CAM/C2", "CAM:C2"},
              "",
              {{"CAM_C2", "CAM:C2+"}, {"CAM_C2 (2)", "CAM/C2+"}},
              {{"CAM_C2", "CAM:C2|"}, {"CAM_C2 (2)", "CAM/C2|T"}}},
             {"", {"CAM/C2"}, "", {{"CAM_C2", "CAM:C2"}, {"CAM_C2 (2)", "CAM/C2+"}}, {{"CAM_C2 (2)", "CAM/C2|H"}}},
         }},
        {"the usual file deleted, then both again",
         {{"CAM/C3", ""}, {"CAM:C3", ""}},
         {
             {"",
              {"CAM/C3", "CAM:C3"},
              "",
              {{"CAM_C3", "CAM/C3+"}, {"CAM_C3 (2)", "CAM:C3+"}},
              {{"CAM_C3", "CAM/C3|"}, {"CAM_C3 (2)", "CAM:C3|T"}}},
             {"rm CAM_C3",
              {"CAM:C3", "CAM/C3"},
              "",
              {{"CAM_C3", "CAM/C3+"}, {"CAM_C3 (2)", "CAM:C3+"}},
              {{"CAM_C3", "CAM/C3|"}, {"CAM_C3 (2)", "CAM:C3|T"}}},
             {"", {"CAM:C3"}, "", {{"CAM_C3", "CAM/C3"}, {"CAM_C3 (2)", "CAM:C3+"}}, {{"CAM_C3 (2)", "CAM:C3|H"}}},
         }},
        // The usual name is free: the device left takes it, and its numbered file is the user's.
        {"the usual file deleted, then the device left alone",
         {{"CAM/C4", ""}, {"CAM:C4", ""}},
         {
             {"",
              {"CAM/C4", "CAM:C4"},
              "",
              {{"CAM_C4", "CAM/C4+"}, {"CAM_C4 (2)", "CAM:C4+"}},
              {{"CAM_C4", "CAM/C4|"}, {"CAM_C4 (2)", "CAM:C4|T"}}},
             {"rm CAM_C4", {"CAM:C4"}, "", {{"CAM_C4", "CAM:C4+"}, {"CAM_C4 (2)", "CAM:C4"}}, {{"CAM_C4", "CAM:C4|"}}},
             {"",
              {"CAM/C4", "CAM:C4"},
              "",
              {{"CAM_C4", "CAM:C4+"}, {"CAM_C4 (2)", "CAM:C4"}, {"CAM_C4 (3)", "CAM/C4+"}},
              {{"CAM_C4", "CAM:C4|"}, {"CAM_C4 (3)", "CAM/C4|T"}}},
         }},
        {"the numbered file deleted",
         {{"CAM/C5", ""}, {"CAM:C5", ""}},
         {
             {"",
              {"CAM/C5", "CAM:C5"},
              "",
              {{"CAM_C5", "CAM/C5+"}, {"CAM_C5 (2)", "CAM:C5+"}},
              {{"CAM_C5", "CAM/C5|"}, {"CAM_C5 (2)", "CAM:C5|T"}}},
             {"rm CAM_C5 (2)",
              {"CAM:C5"},
              "",
              {{"CAM_C5", "CAM/C5"}, {"CAM_C5 (2)", "CAM:C5+"}},
              {{"CAM_C5 (2)", "CAM:C5|H"}}},
             {"",
              {"CAM:C5", "CAM/C5"},
              "",
              {{"CAM_C5", "CAM/C5+"}, {"CAM_C5 (2)", "CAM:C5+"}},
              {{"CAM_C5", "CAM/C5|"}, {"CAM_C5 (2)", "CAM:C5|T"}}},
         }},
        {"three colliding devices, the middle file deleted",
         {{"CAM/C6", ""}, {"CAM:C6", ""}, {"CAM?C6", ""}},
         {
             {"",
              {"CAM/C6", "CAM:C6", "CAM?C6"},
              "",
              {{"CAM_C6", "CAM/C6+"}, {"CAM_C6 (2)", "CAM:C6+"}, {"CAM_C6 (3)", "CAM?C6+"}},
              {{"CAM_C6", "CAM/C6|"}, {"CAM_C6 (2)", "CAM:C6|T"}, {"CAM_C6 (3)", "CAM?C6|T"}}},
             {"rm CAM_C6 (2)",
              {"CAM?C6", "CAM:C6"},
              "",
              {{"CAM_C6", "CAM/C6"}, {"CAM_C6 (2)", "CAM:C6+"}, {"CAM_C6 (3)", "CAM?C6+"}},
              {{"CAM_C6 (2)", "CAM:C6|H"}, {"CAM_C6 (3)", "CAM?C6|H"}}},
             {"",
              {"CAM?C6", "CAM:C6", "CAM/C6"},
              "",
              {{"CAM_C6", "CAM/C6+"}, {"CAM_C6 (2)", "CAM:C6+"}, {"CAM_C6 (3)", "CAM?C6+"}},
              {{"CAM_C6", "CAM/C6|"}, {"CAM_C6 (2)", "CAM:C6|T"}, {"CAM_C6 (3)", "CAM?C6|T"}}},
         }},
        {"a numbered device lost, alone",
         {{"CAM/C7", ""}, {"CAM:C7", ""}},
         {
             {"",
              {"CAM/C7", "CAM:C7"},
              "",
              {{"CAM_C7", "CAM/C7+"}, {"CAM_C7 (2)", "CAM:C7+"}},
              {{"CAM_C7", "CAM/C7|"}, {"CAM_C7 (2)", "CAM:C7|T"}}},
             {"",
              {"CAM:C7"},
              "CAM:C7",
              {{"CAM_C7", "CAM/C7"}, {"CAM_C7 (2)", "CAM:C7"}, {"CAM_C7 (2).incomplete", "CAM:C7+"}},
              {{"CAM_C7 (2)", "CAM:C7|HI"}}},
             {"",
              {"CAM:C7"},
              "CAM:C7",
              {{"CAM_C7", "CAM/C7"}, {"CAM_C7 (2)", "CAM:C7"}, {"CAM_C7 (2).incomplete", "CAM:C7+"}},
              {{"CAM_C7 (2)", "CAM:C7|HI"}}},
         }},
        // A device lost before it ever had a backup keeps the name by its incomplete one.
        {"a partner's incomplete backup beside the free usual name",
         {{"CAM/C8", ""}, {"CAM:C8", ""}},
         {
             {"", {"CAM/C8"}, "CAM/C8", {{"CAM_C8.incomplete", "CAM/C8+"}}, {{"CAM_C8", "CAM/C8|I"}}},
             {"",
              {"CAM:C8"},
              "",
              {{"CAM_C8.incomplete", "CAM/C8"}, {"CAM_C8 (2)", "CAM:C8+"}},
              {{"CAM_C8 (2)", "CAM:C8|H"}}},
             {"",
              {"CAM:C8", "CAM/C8"},
              "",
              {{"CAM_C8", "CAM/C8+"}, {"CAM_C8.incomplete", "CAM/C8"}, {"CAM_C8 (2)", "CAM:C8+"}},
              {{"CAM_C8", "CAM/C8|"}, {"CAM_C8 (2)", "CAM:C8|T"}}},
         }},
    });
}

// A device whose outline gives its identifier in another case than its row keeps one backup,
// and is told apart from its collision partners.
TEST_F(BackupNamesOverRuns, AnOutlineInAnotherCaseKeepsOneBackup)
{
    runCases({
        {"the outline in lower case",
         {{"CAM-N1", "cam-n1"}},
         {
             {"", {"CAM-N1"}, "", {{"CAM-N1", "cam-n1+"}}, {{"CAM-N1", "CAM-N1|"}}},
             {"", {"CAM-N1"}, "", {{"CAM-N1", "cam-n1+"}}, {{"CAM-N1", "CAM-N1|"}}},
             {"", {"CAM-N1"}, "", {{"CAM-N1", "cam-n1+"}}, {{"CAM-N1", "CAM-N1|"}}},
         }},
        {"the user's copy of it",
         {{"CAM-N2", "cam-n2"}},
         {
             {"", {"CAM-N2"}, "", {{"CAM-N2", "cam-n2+"}}, {{"CAM-N2", "CAM-N2|"}}},
             {"mv CAM-N2 > CAM-N2 (2)",
              {"CAM-N2"},
              "",
              {{"CAM-N2", "cam-n2+"}, {"CAM-N2 (2)", "user"}},
              {{"CAM-N2", "CAM-N2|"}}},
             {"", {"CAM-N2"}, "", {{"CAM-N2", "cam-n2+"}, {"CAM-N2 (2)", "user"}}, {{"CAM-N2", "CAM-N2|"}}},
         }},
        {"lost twice with the outline in lower case",
         {{"CAM-N3", "cam-n3"}},
         {
             {"", {"CAM-N3"}, "", {{"CAM-N3", "cam-n3+"}}, {{"CAM-N3", "CAM-N3|"}}},
             {"",
              {"CAM-N3"},
              "CAM-N3",
              {{"CAM-N3", "cam-n3"}, {"CAM-N3.incomplete", "cam-n3+"}},
              {{"CAM-N3", "CAM-N3|I"}}},
             {"",
              {"CAM-N3"},
              "CAM-N3",
              {{"CAM-N3", "cam-n3"}, {"CAM-N3.incomplete", "cam-n3+"}},
              {{"CAM-N3", "CAM-N3|I"}}},
         }},
        {"the usual name's device gives its outline in lower case",
         {{"CAM/N4", "cam/n4"}, {"CAM:N4", ""}},
         {
             {"",
              {"CAM/N4", "CAM:N4"},
              "",
              {{"CAM_N4", "cam/n4+"}, {"CAM_N4 (2)", "CAM:N4+"}},
              {{"CAM_N4", "CAM/N4|"}, {"CAM_N4 (2)", "CAM:N4|T"}}},
             {"", {"CAM:N4"}, "", {{"CAM_N4", "cam/n4"}, {"CAM_N4 (2)", "CAM:N4+"}}, {{"CAM_N4 (2)", "CAM:N4|H"}}},
             {"",
              {"CAM:N4", "CAM/N4"},
              "",
              {{"CAM_N4", "cam/n4+"}, {"CAM_N4 (2)", "CAM:N4+"}},
              {{"CAM_N4", "CAM/N4|"}, {"CAM_N4 (2)", "CAM:N4|T"}}},
         }},
        {"the numbered device gives its outline in lower case",
         {{"CAM/N5", ""}, {"CAM:N5", "cam:n5"}},
         {
             {"",
              {"CAM/N5", "CAM:N5"},
              "",
              {{"CAM_N5", "CAM/N5+"}, {"CAM_N5 (2)", "cam:n5+"}},
              {{"CAM_N5", "CAM/N5|"}, {"CAM_N5 (2)", "CAM:N5|T"}}},
             {"", {"CAM:N5"}, "", {{"CAM_N5", "CAM/N5"}, {"CAM_N5 (2)", "cam:n5+"}}, {{"CAM_N5 (2)", "CAM:N5|H"}}},
             {"",
              {"CAM:N5", "CAM/N5"},
              "",
              {{"CAM_N5", "CAM/N5+"}, {"CAM_N5 (2)", "cam:n5+"}},
              {{"CAM_N5", "CAM/N5|"}, {"CAM_N5 (2)", "CAM:N5|T"}}},
         }},
    });
}

// What is at the usual name and is no collision partner's backup: a damaged file is replaced,
// another device's backup and a folder are never replaced (the device's backup fails to be
// saved), and no numbered file is made for any of them.
TEST_F(BackupNamesOverRuns, WhatElseIsAtTheUsualName)
{
    runCases({
        {"a damaged file at the usual name",
         {{"CAM-D1", ""}},
         {
             {"junk CAM-D1", {"CAM-D1"}, "", {{"CAM-D1", "CAM-D1+"}}, {{"CAM-D1", "CAM-D1|"}}},
             {"junk CAM-D1", {"CAM-D1"}, "", {{"CAM-D1", "CAM-D1+"}}, {{"CAM-D1", "CAM-D1|"}}},
             {"", {"CAM-D1"}, "", {{"CAM-D1", "CAM-D1+"}}, {{"CAM-D1", "CAM-D1|"}}},
         }},
        {"a damaged file at the usual name of a colliding pair",
         {{"CAM/D2", ""}, {"CAM:D2", ""}},
         {
             {"",
              {"CAM/D2", "CAM:D2"},
              "",
              {{"CAM_D2", "CAM/D2+"}, {"CAM_D2 (2)", "CAM:D2+"}},
              {{"CAM_D2", "CAM/D2|"}, {"CAM_D2 (2)", "CAM:D2|T"}}},
             {"junk CAM_D2",
              {"CAM:D2", "CAM/D2"},
              "",
              {{"CAM_D2", "CAM/D2+"}, {"CAM_D2 (2)", "CAM:D2+"}},
              {{"CAM_D2", "CAM/D2|"}, {"CAM_D2 (2)", "CAM:D2|T"}}},
             {"", {"CAM:D2"}, "", {{"CAM_D2", "CAM/D2"}, {"CAM_D2 (2)", "CAM:D2+"}}, {{"CAM_D2 (2)", "CAM:D2|H"}}},
         }},
        {"a damaged file at the usual name and beside it, the device lost",
         {{"CAM-D6", ""}},
         {
             {"junk CAM-D6",
              {"CAM-D6"},
              "CAM-D6",
              {{"CAM-D6", "user"}, {"CAM-D6.incomplete", "CAM-D6+"}},
              {{"CAM-D6", "CAM-D6|I"}}},
             {"", {"CAM-D6"}, "", {{"CAM-D6", "CAM-D6+"}, {"CAM-D6.incomplete", "CAM-D6"}}, {{"CAM-D6", "CAM-D6|"}}},
             {"junk CAM-D6.incomplete",
              {"CAM-D6"},
              "CAM-D6",
              {{"CAM-D6", "CAM-D6"}, {"CAM-D6.incomplete", "CAM-D6+"}},
              {{"CAM-D6", "CAM-D6|I"}}},
         }},
        {"another device's backup at the usual name",
         {{"CAM-D3", ""}},
         {
             {"other CAM-D3", {"CAM-D3"}, "", {{"CAM-D3", "user"}}, {{"CAM-D3", "CAM-D3|F"}}},
             {"", {"CAM-D3"}, "", {{"CAM-D3", "user"}}, {{"CAM-D3", "CAM-D3|F"}}},
             {"rm CAM-D3", {"CAM-D3"}, "", {{"CAM-D3", "CAM-D3+"}}, {{"CAM-D3", "CAM-D3|"}}},
         }},
        {"another device's backup beside the usual name, the device lost",
         {{"CAM-D4", ""}},
         {
             {"other CAM-D4.incomplete",
              {"CAM-D4"},
              "",
              {{"CAM-D4", "CAM-D4+"}, {"CAM-D4.incomplete", "user"}},
              {{"CAM-D4", "CAM-D4|"}}},
             {"",
              {"CAM-D4"},
              "CAM-D4",
              {{"CAM-D4", "CAM-D4"}, {"CAM-D4.incomplete", "user"}},
              {{"CAM-D4", "CAM-D4|F"}}},
             {"", {"CAM-D4"}, "", {{"CAM-D4", "CAM-D4+"}, {"CAM-D4.incomplete", "user"}}, {{"CAM-D4", "CAM-D4|"}}},
         }},
        {"a folder at the usual name",
         {{"CAM-D5", ""}},
         {
             {"mkdir CAM-D5", {"CAM-D5"}, "", {{"CAM-D5", "/"}}, {{"CAM-D5", "CAM-D5|F"}}},
             {"", {"CAM-D5"}, "", {{"CAM-D5", "/"}}, {{"CAM-D5", "CAM-D5|F"}}},
             {"rm CAM-D5", {"CAM-D5"}, "", {{"CAM-D5", "CAM-D5+"}}, {{"CAM-D5", "CAM-D5|"}}},
         }},
    });
}

} // namespace
