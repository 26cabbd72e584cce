#pragma once
// Emulated devices on loopback for whole export and import runs, stand-in handlers for the
// items whose handlers are not under test, and readers of the files a run leaves.

#include "communication/CredentialKey.h"
#include "Domain/DeviceSummaryInfo.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/DeviceProfiles.h"
#include "NewSDK/DeviceSessionManager.h"
#include "Quillfen/Engine/BackupFile.h"
#include "Quillfen/Engine/BackupNames.h"
#include "Quillfen/Engine/ConfigItemTable.h"
#include "Quillfen/Engine/ConfigThread.h"
#include "Quillfen/Engine/ConfigThreadPool.h"
#include "Quillfen/QuickConfig/QuickConfigFileHandlers.h"
#include "Quillfen/QuickConfig/QuickConfigHandler.h"
#include "Technic/Base64.h"
#include "Technic/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine_test {

constexpr const char* kTestKey = "test-credential-key-0123456789ABCDEF";

// What the stand-in handler of an item answers, and what its imports received.
struct StandInItems {
    std::mutex lock;
    // (device identifier or "*" for every device, item) -> result (0 unless set)
    std::map<std::pair<std::string, int>, int> exportResults;
    std::map<std::pair<std::string, int>, int> importResults;
    std::vector<std::pair<int, std::string>> imported; // item, payload
    std::vector<int> items;                            // the items that have a stand-in
    std::map<int, std::string> exportPayloads;         // item -> the payload export answers
    // Called (without the lock) before an item's export talks to the device.
    std::function<void(int item)> beforeExport;

    static StandInItems& instance()
    {
        static StandInItems* items = new StandInItems;
        return *items;
    }

    static int resultFor(const std::map<std::pair<std::string, int>, int>& results, const std::string& id, int item)
    {
        auto own = results.find({id, item});
        if (own != results.end())
            return own->second;
        auto every = results.find({"*", item});
        return every != results.end() ? every->second : 0;
    }
};

// A stand-in for an item handler: export reads the device's summary (30541) and name (30502)
// through the recorder, else the camera controller and answers a payload that names the item;
// import checks the item number, reads the device's summary and keeps the payload. Each
// answers the result set for the device and item.
class StandInHandler : public QuickConfigHandler {
public:
    explicit StandInHandler(int item) : m_item(item) {}

    static std::string payloadOf(int item, const std::string& deviceName)
    {
        return "<StandIn Item=\"" + std::to_string(item) + "\" Name=\"" + deviceName + "\" />";
    }

    int exportItem(ConfigItemRecord& record) override
    {
        record.kind = ConfigItemRecord::kItem;
        std::function<void(int)> before;
        {
            StandInItems& items = StandInItems::instance();
            std::lock_guard<std::mutex> guard(items.lock);
            before = items.beforeExport;
        }
        if (before)
            before(m_item);
        SafePointer<SDK_DeviceController> device;
        int result = chooseRecorderElseCamera(device);
        if (result != 0)
            return result;
        DeviceSummaryInfo summary;
        result = device->getDeviceSummaryInfo(summary);
        if (result != 0)
            return result;
        std::string name;
        result = device->getDeviceName(name);
        if (result != 0)
            return result;
        {
            StandInItems& items = StandInItems::instance();
            std::lock_guard<std::mutex> guard(items.lock);
            result = StandInItems::resultFor(items.exportResults, summary.getDeviceId(), m_item);
            if (result != 0)
                return result;
            auto payload = items.exportPayloads.find(m_item);
            record.payload = payload != items.exportPayloads.end() ? payload->second : payloadOf(m_item, name);
        }
        record.itemId = static_cast<uint16_t>(m_item);
        return 0;
    }

    int importItem(const ConfigItemRecord& record) override
    {
        if (record.itemId != m_item)
            return QuickConfigResult::kWrongItem;
        SafePointer<SDK_DeviceController> device;
        int result = chooseRecorderElseCamera(device);
        if (result != 0)
            return result;
        DeviceSummaryInfo summary;
        result = device->getDeviceSummaryInfo(summary);
        if (result != 0)
            return result;
        StandInItems& items = StandInItems::instance();
        std::lock_guard<std::mutex> guard(items.lock);
        items.imported.emplace_back(m_item, record.payload);
        return StandInItems::resultFor(items.importResults, summary.getDeviceId(), m_item);
    }

private:
    int m_item;
};

// The engine's handlers for the outline and the end flag; stand-ins for the items set up.
inline QuickConfigHandler* standInFactory(int item)
{
    StandInItems& items = StandInItems::instance();
    {
        std::lock_guard<std::mutex> guard(items.lock);
        for (int i : items.items) {
            if (i == item)
                return new StandInHandler(item);
        }
    }
    return createQuickConfigHandler(item);
}

// The entries of a folder, without "." and "..".
inline std::set<std::string> entriesOf(const std::string& folder)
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

inline std::string foldedCase(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The entry that the name stands for in a folder that takes names without regard to letter case:
// the name itself, else an entry whose name differs from it only so, else the name.
inline std::string caseFoldedEntry(const std::string& folder, const std::string& name)
{
    const std::set<std::string> entries = entriesOf(folder);
    if (entries.count(name) != 0)
        return name;
    for (const std::string& entry : entries) {
        if (foldedCase(entry) == foldedCase(name))
            return entry;
    }
    return name;
}

// What the export folders of a test do besides the real folder's work: take names without regard
// to ASCII letter case (as a FAT stick does), refuse to rename without replacing (as NFS, SMB and
// FUSE folders do) and to make hard links (as FAT does, or a FUSE pass-through without a link
// operation), refuse plain renames, lock per process and only on handles open for writing (as
// NFS does: a lock of this process never keeps another of its handles off), refuse locks,
// removals, openings for writing and syncs, read zeros through the handles it made until they
// are closed (a FAT image under a FUSE driver), hand out write-only handles for the files it
// makes, refuse a second handle of a file while a handle it made is open (as a share does),
// find names taken at every rename or link that replaces nothing, and call the test before a
// name is looked at, a new file is made, a name is renamed to or linked to, and after a new file
// is made and while a file syncs. It counts the reads of the folder's entries and records the
// calls that make, sync and name files in order. Shared by every folder the engine opens with scriptedFolders, from
// any thread.
struct FolderScript {
    bool foldCase = false;
    bool refuseNoReplace = false;
    int noReplaceRefusal = EINVAL; // the errno of that refusal
    bool refuseLinks = false;
    int linkRefusal = EPERM; // the errno of that refusal
    int renameRefusal = 0;   // the errno a plain rename answers (0: it renames)
    bool lockPerProcess = false;
    int lockRefusal = 0; // the errno every lock answers (0: locks are taken)
    bool zerosUntilClose = false;
    bool writeOnlyFiles = false;
    bool secondHandleRefused = false;
    int fileSyncRefusal = 0;   // the errno a sync of a file answers (0: it syncs)
    int folderSyncRefusal = 0; // the errno a sync of the folder answers
    // What a removal of the name answers instead of removing it (0: it is removed), and an
    // opening for writing instead of opening it (0: it is opened).
    std::function<int(const std::string& name)> removal;
    std::function<int(const std::string& name)> writeOpening;
    std::set<std::string> alwaysTaken;
    std::function<void(const std::string& folder, const std::string& name)> beforeLook;
    std::function<void(const std::string& folder, const std::string& name)> beforeCreate;
    std::function<void(const std::string& folder, const std::string& name)> beforeRename;
    std::function<void(const std::string& folder, const std::string& name)> beforeLink;
    std::function<void(int handle)> created;
    // Called as a file's sync begins, on the thread that syncs.
    std::function<void()> whileFileSyncs;
    std::atomic<int> entryReads{0};

    // A folder that can neither rename without replacing nor link, answering so (a FUSE
    // pass-through without a link operation: EINVAL, EROFS).
    void noRenameWithoutReplacingNorLinks(int noReplace = EINVAL, int link = EROFS)
    {
        refuseNoReplace = true;
        noReplaceRefusal = noReplace;
        refuseLinks = true;
        linkRefusal = link;
    }

    // "create", "sync file", "rename no-replace <to>", "link <to>", "rename <to>", "sync folder".
    void record(const std::string& call)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_calls.push_back(call);
    }
    std::vector<std::string> calls()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_calls;
    }

    // The handles made by createEntry, while they are open.
    void made(int handle)
    {
        struct stat st;
        if (::fstat(handle, &st) != 0)
            return;
        std::lock_guard<std::mutex> guard(m_lock);
        m_made.push_back({handle, st.st_dev, st.st_ino});
    }
    // A number the system hands out again was closed.
    void handedOut(int handle)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_made.erase(
            std::remove_if(m_made.begin(), m_made.end(), [handle](const Made& m) { return m.handle == handle; }),
            m_made.end());
    }
    bool isMadeHandle(int handle)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return std::any_of(m_made.begin(), m_made.end(), [handle](const Made& m) { return m.handle == handle; });
    }
    // Whether a handle that createEntry made of the file is open still.
    bool madeHandleOpen(const struct stat& file)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (const Made& m : m_made) {
            struct stat st;
            if (m.device == file.st_dev && m.inode == file.st_ino && ::fstat(m.handle, &st) == 0 &&
                st.st_dev == m.device && st.st_ino == m.inode)
                return true;
        }
        return false;
    }

private:
    struct Made {
        int handle;
        dev_t device;
        ino_t inode;
    };
    std::mutex m_lock;
    std::vector<std::string> m_calls;
    std::vector<Made> m_made;
};

class ScriptedFolder : public BackupFolder {
public:
    ScriptedFolder(std::unique_ptr<BackupFolder> real, const std::string& path, std::shared_ptr<FolderScript> script)
        : m_real(std::move(real)), m_path(path), m_script(std::move(script))
    {}

    int openEntry(const std::string& name) override
    {
        if (m_script->beforeLook)
            m_script->beforeLook(m_path, name);
        return opened(m_real->openEntry(entryFor(name)));
    }
    int openEntryForWriting(const std::string& name) override
    {
        const int refused = m_script->writeOpening ? m_script->writeOpening(name) : 0;
        if (refused != 0)
            return refused;
        return opened(m_real->openEntryForWriting(entryFor(name)));
    }
    int statEntry(const std::string& name, struct stat& st) override { return m_real->statEntry(entryFor(name), st); }
    int createEntry(const std::string& name, int permissions) override
    {
        if (m_script->beforeCreate)
            m_script->beforeCreate(m_path, name);
        if (entryFor(name) != name)
            return -EEXIST;
        int handle;
        if (m_script->writeOnlyFiles) {
            handle = ::open((m_path + "/" + name).c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                            static_cast<mode_t>(permissions));
            if (handle < 0)
                handle = -errno;
        } else {
            handle = m_real->createEntry(name, permissions);
        }
        if (handle >= 0) {
            m_script->record("create");
            m_script->handedOut(handle);
            m_script->made(handle);
            if (m_script->created)
                m_script->created(handle);
        }
        return handle;
    }
    long readHandle(int handle, void* buffer, size_t size, int64_t offset) override
    {
        const long n = m_real->readHandle(handle, buffer, size, offset);
        if (n > 0 && m_script->zerosUntilClose && m_script->isMadeHandle(handle))
            std::memset(buffer, 0, static_cast<size_t>(n));
        return n;
    }
    int syncHandle(int handle) override
    {
        m_script->record("sync file");
        if (m_script->whileFileSyncs)
            m_script->whileFileSyncs();
        return m_script->fileSyncRefusal != 0 ? -m_script->fileSyncRefusal : m_real->syncHandle(handle);
    }
    int syncFolder() override
    {
        m_script->record("sync folder");
        return m_script->folderSyncRefusal != 0 ? -m_script->folderSyncRefusal : m_real->syncFolder();
    }
    int renameNoReplace(const std::string& from, const std::string& to) override
    {
        if (m_script->beforeRename)
            m_script->beforeRename(m_path, to);
        m_script->record("rename no-replace " + to);
        if (m_script->refuseNoReplace)
            return -m_script->noReplaceRefusal;
        if (entryFor(to) != to || m_script->alwaysTaken.count(to) != 0)
            return -EEXIST;
        return m_real->renameNoReplace(entryFor(from), to);
    }
    int linkEntry(const std::string& from, const std::string& to) override
    {
        if (m_script->beforeLink)
            m_script->beforeLink(m_path, to);
        m_script->record("link " + to);
        if (m_script->refuseLinks)
            return -m_script->linkRefusal;
        if (entryFor(to) != to || m_script->alwaysTaken.count(to) != 0)
            return -EEXIST;
        return m_real->linkEntry(entryFor(from), to);
    }
    int renameReplace(const std::string& from, const std::string& to) override
    {
        if (m_script->beforeRename)
            m_script->beforeRename(m_path, to);
        m_script->record("rename " + to);
        if (m_script->renameRefusal != 0)
            return -m_script->renameRefusal;
        return m_real->renameReplace(entryFor(from), entryFor(to));
    }
    int removeEntry(const std::string& name) override
    {
        const int refused = m_script->removal ? m_script->removal(name) : 0;
        return refused != 0 ? refused : m_real->removeEntry(entryFor(name));
    }
    int readEntries(const std::function<void(const std::string& name)>& visit, size_t most) override
    {
        ++m_script->entryReads;
        return m_real->readEntries(visit, most);
    }
    int lockHandle(int handle) override
    {
        if (m_script->lockRefusal != 0)
            return -m_script->lockRefusal;
        if (!m_script->lockPerProcess)
            return m_real->lockHandle(handle);
        // A record lock belongs to the process: another handle of this process takes it again,
        // another process's keeps it off (and the process's locks of a file go with the close of
        // any of its handles of that file). It is a write lock, which a handle open for reading
        // alone does not take (EBADF), as NFS's exclusive lock.
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (::fcntl(handle, F_SETLK, &lock) == 0)
            return 0;
        return errno == EAGAIN || errno == EACCES ? -EWOULDBLOCK : -errno;
    }

private:
    // The entry the folder takes the name for: the name itself, or with letter case folded
    // (caseFoldedEntry).
    std::string entryFor(const std::string& name) const
    {
        return m_script->foldCase ? caseFoldedEntry(m_path, name) : name;
    }
    // A handle of an existing file: refused while a handle made of it is open, where a second
    // handle is refused.
    int opened(int handle)
    {
        if (handle < 0)
            return handle;
        m_script->handedOut(handle);
        struct stat st;
        if (m_script->secondHandleRefused && ::fstat(handle, &st) == 0 && m_script->madeHandleOpen(st)) {
            ::close(handle);
            return -EACCES;
        }
        return handle;
    }

    std::unique_ptr<BackupFolder> m_real;
    std::string m_path;
    std::shared_ptr<FolderScript> m_script;
};

inline BackupFolderOpener scriptedFolders(const std::shared_ptr<FolderScript>& script)
{
    return [script](const std::string& path) -> std::unique_ptr<BackupFolder> {
        std::unique_ptr<BackupFolder> real = openBackupFolder(path);
        if (!real)
            return nullptr;
        return std::unique_ptr<BackupFolder>(new ScriptedFolder(std::move(real), path, script));
    };
}

struct Device {
    std::unique_ptr<emu::DeviceEmulator> emulator;
    DeviceBaseInfo info;
};

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setCredentialKey(kTestKey);
        DeviceSessionManager::instance().setHeartbeatThreadEnabled(false);
        baseDir = tmp.file("app");
        exportDir = tmp.file("export");
        ASSERT_EQ(::mkdir(baseDir.c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(exportDir.c_str(), 0755), 0);
        {
            // The stand-ins' answers and what they received start anew with every test, so the
            // tests also pass when one process runs them all.
            StandInItems& s = StandInItems::instance();
            std::lock_guard<std::mutex> guard(s.lock);
            s.exportResults.clear();
            s.importResults.clear();
            s.imported.clear();
            s.exportPayloads.clear();
            s.beforeExport = nullptr;
        }
        standIn({3, 7, 13, 15});
    }
    void TearDown() override
    {
        beforeExportOf(nullptr);
        devices.clear();
        clearCredentialKey();
    }

    void standIn(const std::vector<int>& items)
    {
        StandInItems& s = StandInItems::instance();
        std::lock_guard<std::mutex> guard(s.lock);
        s.items = items;
    }
    void setExportResult(int item, int result, const std::string& id = "*")
    {
        StandInItems& s = StandInItems::instance();
        std::lock_guard<std::mutex> guard(s.lock);
        s.exportResults[{id, item}] = result;
    }
    void setExportPayload(int item, const std::string& payload)
    {
        StandInItems& s = StandInItems::instance();
        std::lock_guard<std::mutex> guard(s.lock);
        s.exportPayloads[item] = payload;
    }
    void beforeExportOf(const std::function<void(int item)>& action)
    {
        StandInItems& s = StandInItems::instance();
        std::lock_guard<std::mutex> guard(s.lock);
        s.beforeExport = action;
    }
    void setImportResult(int item, int result, const std::string& id = "*")
    {
        StandInItems& s = StandInItems::instance();
        std::lock_guard<std::mutex> guard(s.lock);
        s.importResults[{id, item}] = result;
    }
    void clearImported()
    {
        StandInItems& s = StandInItems::instance();
        std::lock_guard<std::mutex> guard(s.lock);
        s.imported.clear();
    }
    std::vector<std::pair<int, std::string>> imported()
    {
        StandInItems& s = StandInItems::instance();
        std::lock_guard<std::mutex> guard(s.lock);
        return s.imported;
    }

    // An emulated device on its own loopback address, holding its kind's factory records.
    Device& addDevice(const std::string& id, const std::string& address, int type = 1,
                      const std::string& model = "EMU-IPC-1")
    {
        emu::DeviceEmulatorConfig config;
        config.address = address;
        config.deviceType = type;
        config.deviceId = id;
        config.productModel = model;
        config.deviceName = "name-" + id;
        Device device;
        device.emulator.reset(new emu::DeviceEmulator(config));
        EXPECT_TRUE(device.emulator->start());
        device.emulator->loadConfiguration(emu::factoryRecords(config), emu::factoryRecords(config));
        device.info.setDeviceId(id);
        device.info.setDeviceIP(address);
        device.info.setDevicePort(device.emulator->port());
        device.info.setIPProtoVer(1);
        device.info.setDeviceType(type);
        device.info.setUserID("admin");
        device.info.setPassword("admin");
        device.info.setProductModel(model);
        devices.push_back(std::move(device));
        return devices.back();
    }

    std::vector<DeviceBaseInfo> deviceInfos() const
    {
        std::vector<DeviceBaseInfo> infos;
        for (const Device& d : devices)
            infos.push_back(d.info);
        return infos;
    }

    // A restart downtime that the tests' restart waits (a pause of at most 100 ms between their
    // steps) see on a busy machine: the wait takes the device for down after two failed checks in
    // a row, each a pause and a connection check, and logs a device that was down for less than
    // that as one that did not restart.
    static constexpr int kSeenRestartDowntimeMs = 1000;

    // The quick pace of the tests' workers.
    static ConfigThread::Pacing quickPacing()
    {
        ConfigThread::Pacing pacing;
        pacing.passPauseMs = 1;
        pacing.restartPauseMs = 10;
        pacing.restartCheckTimeoutMs = 50;
        pacing.restartUpCheckTimeoutMs = 200;
        pacing.restartLoginPauseMs = 100;
        pacing.restartWaitLimitMs = 20000;
        pacing.restartDownLimitMs = 5000;
        // The session's reply time-out: far above what a reply takes on a busy machine, so that
        // no test fails an exchange it did not mean to; the tests that wait one out set their own.
        pacing.loginTimeoutMs = 10000;
        return pacing;
    }

    // A worker with the run's settings and a quick pace.
    void prepare(ConfigThread& worker, const std::vector<uint16_t>& items)
    {
        worker.setPacing(quickPacing());
        worker.setHandlerFactory(&standInFactory);
        worker.setItems(items);
        worker.setDevices(deviceInfos());
        worker.setExportDirectory(exportDir);
        worker.setBaseDirectory(baseDir);
    }

    // A pool whose two workers are prepared so, with the run's devices, items and folders.
    void preparePool(ConfigThreadPool& pool, const std::vector<uint16_t>& items)
    {
        for (size_t i = 0; i < 2; ++i)
            prepare(*pool.getWorker(i), items);
        pool.setDevices(deviceInfos());
        pool.setItems(items);
        pool.setExportDirectory(exportDir);
        pool.setBaseDirectory(baseDir);
    }

    // Starts the export or import of a prepared worker and waits for its end: its final state
    // and progress.
    int runWorker(ConfigThread& worker, bool import, std::map<std::string, int>* progress)
    {
        EXPECT_TRUE(import ? worker.startImport() : worker.startExport());
        EXPECT_TRUE(waitDone(worker));
        std::map<std::string, int> p;
        int state = -1;
        worker.getProgress(p, state);
        if (progress != nullptr)
            *progress = p;
        return state;
    }

    // Waits for the worker's threads to end (false after the time-out).
    static bool waitDone(ConfigThread& worker, int timeoutMs = 60000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (worker.isRunning()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    std::string logPath(const std::string& id, const char* kind) const
    {
        return baseDir + "/log/Config ID " + id + "_" + kind + ".log";
    }
    std::string logOf(const std::string& id, const char* kind) const { return TempDir::read(logPath(id, kind)); }
    std::string backupPath(const std::string& id) const { return exportDir + "/Config ID " + id; }
    // The new backups of the folder that are not finished: ".Config ID <id>.<suffix>.part".
    std::vector<std::string> partialFiles(const std::string& id = "") const
    {
        std::vector<std::string> names;
        const std::string prefix = ".Config ID " + id;
        for (const std::string& name : entriesOf(exportDir)) {
            if (name.compare(0, prefix.size(), prefix) == 0 && name.size() > 5 &&
                name.compare(name.size() - 5, 5, ".part") == 0)
                names.push_back(name);
        }
        return names;
    }

    // The identifier that the outline of the file at the path gives; "" when it has none.
    static std::string outlineIdOf(const std::string& path)
    {
        const std::vector<ConfigItemRecord> records = recordsOf(TempDir::read(path));
        std::string id;
        if (records.empty() || records[0].kind != ConfigItemRecord::kOutline ||
            !QuickConfigFileOutlineHandler::outlineDeviceId(records[0].payload, id))
            return "";
        return id;
    }

    // The records of a backup file in order; stops at the first one that does not read.
    static std::vector<ConfigItemRecord> recordsOf(const std::string& bytes)
    {
        std::vector<ConfigItemRecord> records;
        size_t offset = 0;
        while (offset < bytes.size()) {
            ConfigItemRecord r;
            const int n = parseConfigItemRecord(reinterpret_cast<const uint8_t*>(bytes.data()) + offset,
                                                static_cast<int>(bytes.size() - offset), r);
            if (n <= 0)
                break;
            records.push_back(r);
            offset += static_cast<size_t>(n);
        }
        return records;
    }

    // The bytes of one record as the file holds it: flags 0x40 (0x50 without payload), the
    // kind, the item number and the Base64 length big-endian, the Base64 text.
    static std::string recordBytes(char kind, uint16_t item, const std::string& payload)
    {
        std::string text;
        if (!payload.empty()) {
            std::vector<char> buffer(payload.size() * 2 + 8);
            int capacity = static_cast<int>(buffer.size());
            base64Encode(reinterpret_cast<const uint8_t*>(payload.data()), static_cast<int>(payload.size()),
                         buffer.data(), capacity);
            text.assign(buffer.data(), static_cast<size_t>(capacity));
        }
        const uint32_t n = static_cast<uint32_t>(text.size());
        std::string head;
        head.push_back(static_cast<char>(payload.empty() ? 0x50 : 0x40));
        head.push_back(kind);
        head.push_back(static_cast<char>(item >> 8));
        head.push_back(static_cast<char>(item & 0xff));
        for (int shift = 24; shift >= 0; shift -= 8)
            head.push_back(static_cast<char>((n >> shift) & 0xff));
        return head + text;
    }

    static std::string outlinePayload(const std::string& id, const std::string& model)
    {
        return "<FileOutlineParam FileOutline=\"FileOutlineParam\" DeviceID=\"" + id + "\" ProductModel=\"" + model +
               "\" />\n";
    }

    // A backup of the device as an earlier run left it: its outline, an item, the end.
    static std::string earlierBackup(const std::string& id)
    {
        return recordBytes('1', 0, outlinePayload(id, "EMU-IPC-1")) + recordBytes('2', 3, "<Earlier />") +
               recordBytes('3', 1, "");
    }

    TempDir tmp;
    std::string baseDir;
    std::string exportDir;
    std::deque<Device> devices; // a deque: a device once added stays where it is
};

} // namespace engine_test
