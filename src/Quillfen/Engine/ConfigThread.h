#pragma once
// ConfigThread: one worker of one-click export and import. It owns the export thread
// "Quillfen_ExportRun" and the import thread "Quillfen_ImportRun"; each pass of a thread handles
// one configuration item (export) or one backup record (import) of one device, a pause
// (Pacing::passPauseMs) before each.
//
// Export, per device: opens the device's log, makes a new backup file of its own beside the
// device's earlier one (NewBackup: opened once, every record written through that handle) and
// removes the partial files that ended runs left of its usual name, as the run's one scan of the
// folder found them (a file the clean-up cannot remove stays, and the log says so and why in one
// line), logs in on the first item that needs the device, asks each item's handler to read its
// item, appends the record and writes one log line per item; after the last item it checks the
// new file's bytes, writes it to the medium, gives it its name, writes the folder to the medium
// (NewBackup.h), and logs out; only then is the device done. The outline names
// the device by the identifier it answers, or by its row's when that answer is empty. The name
// follows the one rule of BackupNames.h (the first of the usual name and "(2)", "(3)", ... that
// is free or holds this device's own backup), decided then, under the run's name lock; the
// earlier file stays whole until then. An item that got no answer (a time-out, a closed
// connection) fails alone when the device answered anything after it, or answers the check at
// the end of its export; a new file that misses items because the device was gone does not
// replace the earlier backup: it is kept beside it as an incomplete one. A new file that cannot
// be kept (a record that could not be written whole, a file removed, replaced or written into by
// another on the way, no name it may take, a rename the folder refuses, a sync that fails) fails
// the device (its progress is 0), and its log's last line says so, after a line that says why.
// Import, per device: reads the one import file from its start, checks the
// outline first, asks each chosen record's handler to write it to the device, restarts the
// device after the items that require it and waits (within bounds) for it to go down, answer
// kRestartUpChecks checks and take a login (one per login pause; only a login refused for its
// user name or password ends the wait early); then it goes on with the remaining records.
//
// Every device of a run has log names of its own, given over the run's rows when the devices
// are set (runLogFileNames); an export and an import of the same devices name their logs
// alike.
//
// An import reads its file once, when the run starts: every device of the run imports those
// bytes, whatever happens to the file meanwhile. The file is opened once, following no link and
// waiting on nothing, and only a plain file is read. A file larger than kImportFileLimit is not
// read: every device's log says it is too large, and no device is logged in to.
//
// A run stopped from outside (stopExport, stopImport) while a device is in progress ends that
// device's log with the line "  Run Stopped!". The stop ends the thread at once, whatever its
// device does: each pass runs with the thread's cancel bound (Technic/WaitCancel.h, which states
// the rule), and a pass that meets the stop does nothing more for its device. What no cancel
// cuts: an fsync of the new backup or of the export folder in progress (NewBackup.h) ends first,
// as the medium lets it (the stop waits for the pass); a new backup whose own sync the stop met
// is then removed as unfinished, and one whose name was taken keeps it.
//
// A failure of any kind while serving one device (an exception from a login, a handler or a
// file) fails that device, logged, and the worker goes on with the next one.
//
// The worker keeps, per device identifier, the number of items finished; the pool reads it
// under progressLock. A run's settings (devices, items, folders, import file, force flag, pace,
// handlers, logins, name lock, folder opener) are fixed when it starts: while a thread of the
// worker runs, every setter, reset and start is refused (false) and changes nothing, so the run
// reads them without a lock. The setters, the starts, the stops and reset are serialised by
// controlLock, under which they look whether a thread runs, so that a stop and a reset from two
// threads (the dialog closing while its refresh thread empties the pool) do not act on the
// worker at once; the worker's own threads never take it.

#include "DevicesManagement/DeviceLoginOperations.h"
#include "Domain/DeviceBaseInfo.h"
#include "Quillfen/Engine/BackupNames.h"
#include "Quillfen/Engine/ConfigItemRecord.h"
#include "Quillfen/Engine/ConfigLogFile.h"
#include "Technic/SafePointer.h"
#include "Technic/VLMutex.h"
#include "Technic/WaitCancel.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class GThread;
class IQuickConfigHandler;
class QuickConfigHandler;
class RemoteDeviceController;

class ConfigThread {
public:
    enum State {
        kIdle = 0,
        kExportRunning = 1,
        kExportFinished = 2,
        kImportRunning = 3,
        kImportFinished = 4,
        kImportError = 5, // a device's import file could not be read, or did not begin with an outline
    };

    // Restart wait steps.
    enum RestartState { kRestartNone = 0, kRestartWaitDown = 1, kRestartWaitUp = 2, kRestartLogin = 3, kRestartDone = 4 };

    // The reply time-out of the sessions the workers make (Pacing::loginTimeoutMs by default; the
    // repair page, the search and the other sessions of the tool have their own). The keep-alive
    // thread's exchanges on such a session wait as long for their reply, and a stop cannot cut
    // them: it must fit in the bound of a stop.
    static constexpr int kReplyTimeoutMs = 5000;
    static_assert(kReplyTimeoutMs < kStopBoundMs, "a stop may wait for one keep-alive's reply");

    // The worker's pace. The defaults are the tool's; tests and benchmarks may set others.
    struct Pacing {
        int passPauseMs = 50;               // before every pass
        int restartPauseMs = 500;           // before every step of the restart wait
        int restartCheckTimeoutMs = 100;    // one connection check while the device goes down
        int restartUpCheckTimeoutMs = 1000; // one connection check while it comes back up
        int restartLoginPauseMs = 3000;     // the least time between two logins of the wait
        int restartWaitLimitMs = 300000;    // the longest wait for a restarted device
        int restartDownLimitMs = 60000;     // the longest wait for the device to go down
        int loginTimeoutMs = kReplyTimeoutMs; // the reply time-out of the device session
    };
    // The restart wait takes the device for up after this many good checks (its services follow
    // its port).
    static constexpr int kRestartUpChecks = 11;
    // How often the end of an export asks a device whether it still answers, each time within
    // the session's reply time-out.
    static constexpr int kEndCheckTries = 2;

    // The largest import file read: more than a backup of every item at the largest record
    // size. A larger file is refused whole, not cut.
    static constexpr size_t kImportFileLimit = 64u * 1024 * 1024;
    // An import file as a run reads it: all its bytes, or none and why.
    struct ImportFile {
        std::shared_ptr<const std::string> bytes; // null when the file was not read
        bool tooLarge = false;                    // it holds more than kImportFileLimit bytes
    };

    // Makes a handler for an item number, or null (createQuickConfigHandler by default).
    using HandlerFactory = QuickConfigHandler* (*)(int itemId);

    ConfigThread();
    ~ConfigThread();
    ConfigThread(const ConfigThread&) = delete;
    ConfigThread& operator=(const ConfigThread&) = delete;

    // Start the thread (after setDevices and setItems): false, changing nothing, while a thread
    // of the worker runs (or when the thread cannot be made). The export without a scan makes
    // the run's scan of partial files its own (the pool gives its workers one); the import
    // without a file read reads the import file (loadImportFile).
    bool startExport();
    bool startExport(const std::shared_ptr<PartialFileScan>& scan);
    bool startImport();
    bool startImport(const ImportFile& importFile);
    // Stops the thread: the pass in progress gives up its waits and ends at once (a sync of the
    // new backup in progress ends first, as the head says), and does nothing more for its device
    // (no further request, no end check, no logout). Stopping an
    // export also removes the unfinished new backup file of the device in progress (its earlier
    // backup stays whole). A device in progress (its log begun, its end not reached) gets the
    // last line "  Run Stopped!" in its log, once the thread has ended, and its session is
    // closed and leaves the session registry without a logout.
    void stopExport();
    void stopImport();
    // Tells the thread to stop without waiting for it: its pass gives up its waits. The pool
    // tells every worker before it stops any (stopExport, stopImport), so that they end together.
    void requestStopExport() { m_exportCancel.signal(); }
    void requestStopImport() { m_importCancel.signal(); }
    // Whether the export or the import thread runs.
    bool isRunning();

    // Clears the run (the device in progress, the progress, the items seen), the session
    // handle, the restart wait, the force flag and the devices. The caller stops the threads
    // first: while one runs, nothing is cleared (false).
    bool reset();

    // The setters answer false, and change nothing, while a thread of the worker runs.
    // The devices with the log names of the whole run (the pool gives each worker its share of
    // the names); without names each device gets its name among this worker's devices.
    bool setDevices(const std::vector<DeviceBaseInfo>& devices, const std::vector<std::string>& logNames);
    // 0 first, the chosen numbers (while the list holds fewer than ConfigItem::kMaxRunItems),
    // 1 last (likewise).
    bool setItems(const std::vector<uint16_t>& items);
    bool setDevices(const std::vector<DeviceBaseInfo>& devices);
    bool setExportDirectory(const std::string& folder);
    bool setImportFile(const std::string& path);
    bool setBaseDirectory(const std::string& folder);
    bool setForceImport(int force);

    const std::vector<uint16_t>& getItems() const { return m_items; }
    std::vector<DeviceBaseInfo> getDevices();
    int getForceImport();

    // Under progressLock: the state and a copy of the progress.
    void getProgress(std::map<std::string, int>& progress, int& state);
    void setProgress(const std::string& deviceId, int count);

    // 0 with a handler for the item, or QuickConfigResult::kNoHandler when there is none.
    int createHandler(uint16_t itemId, SafePointer<QuickConfigHandler>& handler);

    // The run steps: 0 call again, 1 the thread ends. Only the threads call them (and tests).
    int exportRun();
    int importRun();

    bool setPacing(const Pacing& pacing);
    bool setHandlerFactory(HandlerFactory factory);
    // The login and logout of the device sessions (the device SDK's by default).
    bool setLoginOperations(const DeviceLoginOperations& operations);
    // The lock under which a backup's name is decided: the pool gives its two workers one; a
    // worker alone has its own.
    bool setNameLock(const std::shared_ptr<std::mutex>& lock);
    // How the export folder is opened (openBackupFolder by default; null puts that back).
    bool setBackupFolderOpener(const BackupFolderOpener& opener);

    // Reads the whole file at the path: its bytes; none when it cannot be read, or when it holds
    // more than kImportFileLimit bytes (tooLarge; such a file is not read beyond the limit).
    static ImportFile loadImportFile(const std::string& path);

private:
    // The outcome of one restart-wait step.
    enum class RestartWait { Waiting, Back, GaveUp, Refused };

    // Builds the record at the start of the record buffer: its size, or a negative code.
    int buildRecord(const ConfigItemRecord& record);
    bool startThread(GThread& thread, int runningState, const ImportFile* importFile,
                     const std::shared_ptr<PartialFileScan>& scan);
    // Runs the change under controlLock while no thread of the worker runs: false otherwise.
    template <class Change>
    bool whileIdle(Change change);
    bool runs();
    // Stops the thread (its cancel signalled, the thread ended, the cancel cleared for the next
    // run); a device it left in progress gets the stop line in its log and its session is
    // dropped. The caller holds controlLock.
    void stopThread(GThread& thread);
    WaitCancel& cancelOf(const GThread& thread);
    // The run steps proper, with the thread's cancel bound; exportRun and importRun fail the
    // device on an exception, and end the pass where it meets the stop.
    int runPass(int (ConfigThread::*pass)(), WaitCancel& cancel);
    // Ends the pass where it is (runPass takes it) once the thread's stop has come.
    static void stopPoint();
    // Closes the current device's session and takes it out of the registry, without a logout.
    void dropSession();
    int exportPass();
    int importPass();
    void failDevice();
    // Reads the record at importOffset of the run's import bytes: 0, or a negative code.
    int readImportRecord(ConfigItemRecord& record);
    // Whether the device still answers on its session (after items that got no answer): it
    // answered anything after the last of them, or it answers the check (asked kEndCheckTries
    // times, each within the session's reply time-out).
    bool deviceStillAnswers();
    // The whole replies the current device's session has received so far (0 without one).
    uint64_t sessionReplies();
    // Clears the device in progress, the progress and the items seen; the caller holds
    // controlLock.
    void clearRun();
    // The start of every pass: the pause, the end of the run when no device is left (the
    // state given, 1), the current device, its log (a log that cannot be made finishes the
    // device, 0). kPassGoesOn when the pass goes on with the device.
    static constexpr int kPassGoesOn = -1;
    int beginPass(int finishedState, const char* logSuffix, const char* logTitle);
    int loginDevice();
    void finishDevice();
    // Clears what one device's pass keeps (its place in the items, login, log and files).
    void resetDeviceState();
    void publish();
    bool openDeviceLog(const char* suffix, const char* title);
    void requestRestart();
    RestartWait waitDeviceRestart();
    void clearRestartWait();
    // True when the new backup was kept (under its name, or as incomplete beside it) and is on the
    // medium.
    bool completeExport();
    // The new backup is not kept: the reason's line (none when empty), "  Save Backup File
    // Failed!", the new file discarded; false.
    bool backupNotKept(const std::string& reason);
    // Makes the current device's new backup file (false, logged, when it cannot be made) and
    // removes the partial files that ended runs left of its usual name.
    bool createNewBackup();
    // The log's notes on where the new backup went.
    void logPlacement(const BackupPlacement& placement, bool lost);
    void pause(int milliseconds);
    std::string deviceId() const { return m_currentDevice.getDeviceId(); }
    bool deviceAnswers(int timeoutMs);

    std::mutex m_controlLock;
    WaitCancel m_exportCancel; // bound by the export thread's passes
    WaitCancel m_importCancel; // bound by the import thread's passes
    SafePointer<GThread> m_exportThread;
    SafePointer<GThread> m_importThread;
    DeviceBaseInfo m_currentDevice;
    std::string m_baseDirectory;
    std::string m_exportDirectory;
    std::string m_importFile;
    std::shared_ptr<const std::string> m_importBytes; // the import file as the run read it
    bool m_importTooLarge = false;                    // the run's import file was too large to read
    std::atomic<int> m_state{kIdle};
    VLMutex m_progressLock;
    std::map<std::string, int> m_progress;
    int m_itemsDone = 0;
    bool m_outlineSeen = false;
    int m_forceImport = 0;
    bool m_logOpened = false;
    bool m_exportFileCreated = false;
    int64_t m_importOffset = 0;
    bool m_loggedIn = false;
    std::vector<uint16_t> m_items;
    std::vector<uint16_t> m_seenItems;
    size_t m_deviceIndex = 0;
    size_t m_itemIndex = 0;
    std::unique_ptr<uint8_t[]> m_recordBuffer;
    std::vector<DeviceBaseInfo> m_devices;
    std::vector<std::string> m_logNames; // one per device
    std::string m_logName;               // the current device's
    NewBackup m_newBackup;               // the current device's new backup while it is written
    std::string m_outlineId;             // the identifier the current device gave in its outline
    std::shared_ptr<std::mutex> m_nameLock;
    std::shared_ptr<PartialFileScan> m_partialScan; // the run's
    BackupFolderOpener m_folderOpener;
    SafePointer<RemoteDeviceController> m_controller;
    int m_sessionHandle = 0;
    ConfigLogFile m_log;
    bool m_restartPending = false;
    int m_downCount = 0; // restart wait: failed checks in a row
    int m_upCount = 0;   // restart wait: good checks
    int64_t m_lastLoginMs = 0;  // restart wait: the time of the last login tried
    int m_lastLoginResult = 0;  // the session's answer to the last login
    RestartState m_restartState = kRestartNone;
    int64_t m_restartDeadlineMs = 0;
    int64_t m_restartDownDeadlineMs = 0;
    bool m_backupDamaged = false;  // a record could not be written whole (a full disk, a file error)
    bool m_unanswered = false;     // an item got no answer (a time-out, a closed connection)
    uint64_t m_repliesAtUnanswered = 0; // the session's replies when the last such item ended
    Pacing m_pacing;
    HandlerFactory m_handlerFactory;
    DeviceLoginOperations m_loginOperations;
};
