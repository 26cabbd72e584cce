#pragma once
// ConfigThreadPool: the one object through which the application drives one-click export and
// import. It owns two workers, splits the chosen devices between them (the first takes the
// first n / 2 + 1, the second the rest; a share above kMaxDevicesPerWorker devices leaves that
// worker without devices), hands both the same items, folders and force flag, starts and stops their threads,
// and gives one combined state and the merged per-device progress.
//
// The log names are given over the whole run's devices (runLogFileNames), so that no two
// devices share a log whichever worker has them; both workers decide their backups' names under
// one name lock (the rule: BackupNames.h), and take the partial files of ended runs from one
// scan of the export folder, made anew for each run (PartialFileScan, NewBackup.h). The import
// reads its file once when it starts and gives both workers those bytes (or, for a file above
// the read limit, none, and each device's log says the file is too large).
//
// A run's devices, items, folders, import file and force flag are fixed when it starts: while a
// thread of either worker runs, the setters and the starts are refused (false) and change
// nothing, for both workers alike (a worker that has finished its share waits for the other's).
// Each worker refuses them as well (ConfigThread.h). getState is called by the application's
// refresh thread while they run. Every operation holds the pool's lock for its whole course, so
// that a reset or a state read covers both workers at once, a setter or a start looks at both
// workers and acts on both, and the dialog's close (the stops) and its refresh thread
// (getState, reset) never act on a worker together. The workers' threads never take the lock:
// a stop that waits for a pass cannot deadlock.

#include "Domain/DeviceBaseInfo.h"
#include "Technic/SafePointer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class ConfigThread;

class ConfigThreadPool {
public:
    enum State {
        kRunning = 1,
        kFinished = 2,
        kFinishedWithImportError = 3,
    };
    static constexpr size_t kMaxDevicesPerWorker = 511;

    ConfigThreadPool();
    // Stops each worker's import thread, then its export thread.
    ~ConfigThreadPool();
    ConfigThreadPool(const ConfigThreadPool&) = delete;
    ConfigThreadPool& operator=(const ConfigThreadPool&) = delete;

    // False, changing nothing, while a run goes.
    bool setDevices(const std::vector<DeviceBaseInfo>& devices);
    bool setItems(const std::vector<uint16_t>& items);
    bool setExportDirectory(const std::string& folder);
    bool setImportFile(const std::string& path);
    bool setBaseDirectory(const std::string& folder);
    bool setForceImport(int force);

    // Start both workers: false, starting nothing, while a run goes; otherwise true whatever
    // they answer (a worker whose thread could not be made counts as finished).
    bool startExport();
    bool startImport();
    // Stop both workers' export (import) threads, both at once (ConfigThread::stopExport); a
    // device left in progress gets the line "  Run Stopped!" at the end of its log.
    bool stopExport();
    bool stopImport();

    // 1 while a worker runs (a worker whose thread still works on its devices counts as
    // running, whatever its state); otherwise 3 when a worker's state is 5, else 2. The
    // progress of both workers merged (an identifier already present keeps its value).
    void getState(int& state, std::map<std::string, int>& progress);

    // The combined state of the workers' states: 1 when any is 1 or 3, else 3 when any is 5,
    // else 2.
    static int combineStates(const std::vector<int>& states);

    // Stops both workers' threads, then empties their devices, progress and force flag and
    // sets their states to 0. The items and paths of the last run stay.
    void reset();

    const SafePointer<ConfigThread>& getWorker(size_t index) const { return m_workers[index]; }

private:
    // Tells every worker's import and/or export thread to stop, without waiting.
    void requestStops(bool imports, bool exports);
    // Whether a thread of either worker runs; the caller holds the lock.
    bool runGoes();

    std::mutex m_lock;
    std::vector<SafePointer<ConfigThread>> m_workers;
    std::string m_importFile;
};
