#include "Quillfen/Engine/ConfigThread.h"

#include "communication/Transfer.h"
#include "DevicesManagement/ConnectTester.h"
#include "DevicesManagement/DevicesResult.h"
#include "Domain/DeviceInfoEx.h"
#include "NewSDK/DeviceSessionManager.h"
#include "NewSDK/SDK_DeviceSessionCreator.h"
#include "NewSDK/SDKResult.h"
#include "Quillfen/Engine/BackupFile.h"
#include "Quillfen/Engine/ConfigItemTable.h"
#include "Quillfen/Engine/ConvertAnsiToUtf8.h"
#include "Quillfen/Engine/RemoteDeviceController.h"
#include "Quillfen/QuickConfig/QuickConfigFileHandlers.h"
#include "Quillfen/QuickConfig/QuickConfigHandler.h"
#include "Technic/TimeValue.h"
#include "Technic/WaitCancel.h"
#include "VLThread/GThread.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <thread>

#include <sys/stat.h>

namespace {

// Log lines.
constexpr char kCreateSessionFailed[] = "  Create Session Failed!";
constexpr char kReadImportFileFailed[] = "Read Import File Failed!";
constexpr char kImportFileTooLarge[] = "Import File Too Large!";
constexpr char kFileNotInclude[] = "File Not Include";
constexpr char kRestartDeviceFailed[] = "  Restart Device Failed!";
constexpr char kRestartWaitTimeout[] = "  Wait Device Restart Timeout!";
constexpr char kSaveBackupFailed[] = "  Save Backup File Failed!";
constexpr char kBackupIncomplete[] = "  Backup Incomplete (Connection Lost), Saved As: ";
constexpr char kEarlierBackupKept[] = "  Earlier Backup Kept: ";
constexpr char kLogNameTaken[] = "  Name Taken By Another Device Of This Run, Logs Named: ";
constexpr char kNameHeldByBackup[] = "  Name Held By The Backup Of Another Device (";
constexpr char kNameHeldByBackupEnd[] = "): ";
constexpr char kNameHeldByUnnamedBackup[] = "  Name Held By A Backup That Names No Device: ";
constexpr char kNameHeldByFile[] = "  Name Held By A File That Is Not A Backup Of This Device: ";
constexpr char kNameTakenMeanwhile[] = "  Name Taken Meanwhile At Every Try: ";
constexpr char kSavedAs[] = ", Saved As: ";
constexpr char kPartialFileNotRemoved[] = "  Partial File Of An Ended Run Not Removed: ";
constexpr char kPartialFileLockRefused[] = "  Partial File Of An Ended Run Not Removed, Its Lock Refused (";
constexpr char kPartialFileOpenRefused[] =
    "  Partial File Of An Ended Run Not Removed, Its Opening For Writing Refused (";
// After an errno's name, before the name of the file it concerns.
constexpr char kErrorNameEnd[] = "): ";
// Why a new backup is not kept: the line before "  Save Backup File Failed!".
constexpr char kBytesDiffer[] = "  Backup File Not Kept: Its Bytes Differ From What Was Written!";
constexpr char kRemovedOrReplaced[] = "  Backup File Not Kept: Removed Or Replaced On The Way!";
constexpr char kSyncFailed[] = "  Backup File Not Kept: Writing It To The Medium Failed (";
constexpr char kRenameRefused[] = "  Backup File Not Kept: The Folder Refused The Rename (";
constexpr char kRenameOverOwnRefused[] = "  Backup File Not Kept: The Folder Refused The Rename Over Its Own Backup (";
constexpr char kNotKeptEnd[] = ")!";
constexpr char kFolderSyncFailed[] = "  Backup Name May Not Be On The Medium, Writing The Folder Failed (";
constexpr char kNoFreeName[] = "  No Free Name Found For The Backup!";
constexpr char kDeviceFailed[] = "  Device Failed (Unexpected Error)!";
constexpr char kRestartLoginRefused[] = "  Login Refused After Restart!";
constexpr char kDeviceNotRestarted[] = "  Device Did Not Restart!";
constexpr char kRunStopped[] = "  Run Stopped!";
// Messages of result lines.
constexpr char kExportSuccess[] = "Export Success";
constexpr char kExportFailed[] = "Export Failed";
constexpr char kImportSuccess[] = "Import Success";
constexpr char kImportFailed[] = "Import Failed";
constexpr char kDeviceNotSupport[] = "Device Not Support!";
constexpr char kConfigItemNotExist[] = "Config Item Not Exist!";
constexpr char kProductModelNotMatch[] = "Product Modle Not Match!";

// The restart wait takes the device for down after this many failed checks in a row (for up:
// ConfigThread::kRestartUpChecks).
constexpr int kRestartDownChecks = 2;

// Results of an item that got no answer from the device: its connection failed, closed or
// timed out, or its session has no connection. Whether the device is gone is asked of it at
// the end of its export (a device that answers, even with a refusal, was not lost).
bool isUnanswered(int result)
{
    switch (result) {
    case TransferResult::kNoSocket: // also SDKResult::kNoSession
    case TransferResult::kConnectFailed:
    case TransferResult::kSendFailed:
    case TransferResult::kSendTimeout:
    case TransferResult::kReadFailed:
    case TransferResult::kReadTimeout:
        return true;
    default:
        return false;
    }
}

// A login that the device refused for its user name or password: the device protocol's code
// for a wrong user or password. A device that is still starting may answer a login with other
// codes of its own; those, time-outs, closed connections and the tool's own codes say nothing
// about the credentials.
bool isLoginRefusal(int result)
{
    return result == DevicesResult::kUserRefused;
}

int64_t nowMilliseconds()
{
    const TimeValue now = TimeValue::now();
    return static_cast<int64_t>(now.getSeconds()) * 1000 + now.getMicroseconds() / 1000;
}

// The log folder exists as a folder, or is made.
bool ensureFolder(const std::string& path)
{
    std::string utf8;
    if (!convertAnsiToUtf8(path.c_str(), utf8) || utf8.empty())
        return false;
    struct stat st;
    if (::stat(utf8.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return true;
    if (::mkdir(utf8.c_str(), 0755) == 0)
        return true;
    // The other worker may have made it in the meantime.
    return errno == EEXIST && ::stat(utf8.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A text from a file (another device's identifier) as a part of one log line: its control
// characters (C0, DEL, and C1 in UTF-8) become underscores.
std::string logLinePart(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            out.push_back('_');
        } else if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            out.push_back('_');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// The errno's name ("EIO"), the same in every locale; its number where it has no name.
std::string errnoName(int error)
{
    const char* name = ::strerrorname_np(error);
    return name != nullptr ? name : "errno " + std::to_string(error);
}

std::vector<std::string> deviceIdsOf(const std::vector<DeviceBaseInfo>& devices)
{
    std::vector<std::string> ids;
    ids.reserve(devices.size());
    for (const DeviceBaseInfo& device : devices)
        ids.push_back(device.getDeviceId());
    return ids;
}

// Thrown by a stop point: the pass ends where the stop found it. Not a std::exception, so that no
// handler of failures takes it for one.
struct PassStopped {};

// Runs one item's handler. An exception from it fails that item alone: left to the thread's
// loop, it would end the thread and with it every thread of the program.
template <class Run>
int runItem(Run run)
{
    try {
        return run();
    } catch (const std::exception&) {
        return QuickConfigResult::kItemRaised;
    }
}

} // namespace

ConfigThread::ConfigThread()
    : m_exportThread(new GThread(function<int>(bind_funcobj0<int, ConfigThread>(&ConfigThread::exportRun, this)),
                                 "Quillfen_ExportRun", function<int>(&threadNoop), function<int>(&threadNoop))),
      m_importThread(new GThread(function<int>(bind_funcobj0<int, ConfigThread>(&ConfigThread::importRun, this)),
                                 "Quillfen_ImportRun", function<int>(&threadNoop), function<int>(&threadNoop))),
      m_recordBuffer(new uint8_t[kRecordBufferSize]()), m_nameLock(std::make_shared<std::mutex>()),
      m_partialScan(std::make_shared<PartialFileScan>()), m_folderOpener(&openBackupFolder),
      m_handlerFactory(&createQuickConfigHandler), m_loginOperations(sdkDeviceLoginOperations())
{
}

ConfigThread::~ConfigThread()
{
    // Both threads call into this object: neither may outlive it.
    m_exportCancel.signal();
    m_importCancel.signal();
    m_exportThread->stop();
    m_importThread->stop();
}

template <class Change>
bool ConfigThread::whileIdle(Change change)
{
    std::lock_guard<std::mutex> guard(m_controlLock);
    // A run reads its settings without a lock: they stay as they were until it ends.
    if (runs())
        return false;
    change();
    return true;
}

bool ConfigThread::setPacing(const Pacing& pacing)
{
    return whileIdle([&] { m_pacing = pacing; });
}

bool ConfigThread::setHandlerFactory(HandlerFactory factory)
{
    return whileIdle([&] { m_handlerFactory = factory ? factory : &createQuickConfigHandler; });
}

bool ConfigThread::setLoginOperations(const DeviceLoginOperations& operations)
{
    return whileIdle([&] { m_loginOperations = operations; });
}

bool ConfigThread::setNameLock(const std::shared_ptr<std::mutex>& lock)
{
    return whileIdle([&] { m_nameLock = lock ? lock : std::make_shared<std::mutex>(); });
}

bool ConfigThread::setBackupFolderOpener(const BackupFolderOpener& opener)
{
    return whileIdle([&] { m_folderOpener = opener ? opener : BackupFolderOpener(&openBackupFolder); });
}

bool ConfigThread::setExportDirectory(const std::string& folder)
{
    return whileIdle([&] { m_exportDirectory = folder; });
}

bool ConfigThread::setImportFile(const std::string& path)
{
    return whileIdle([&] { m_importFile = path; });
}

bool ConfigThread::setBaseDirectory(const std::string& folder)
{
    return whileIdle([&] { m_baseDirectory = folder; });
}

// ---------------------------------------------------------------------------------------------
// Starting, stopping, state

bool ConfigThread::startThread(GThread& thread, int runningState, const ImportFile* importFile,
                               const std::shared_ptr<PartialFileScan>& scan)
{
    std::lock_guard<std::mutex> guard(m_controlLock);
    // One run at a time: a second start, of either kind, changes nothing of the run that goes.
    if (runs())
        return false;
    clearRun();
    if (importFile != nullptr) {
        m_importBytes = importFile->bytes;
        m_importTooLarge = importFile->tooLarge;
    }
    if (scan)
        m_partialScan = scan;
    // A stop told while the thread was not running is no stop of this run.
    cancelOf(thread).clear();
    // The state is set before the thread can run its first pass, which may end the run.
    m_state = runningState;
    if (!thread.start()) {
        m_state = kIdle;
        return false;
    }
    return true;
}

bool ConfigThread::startExport()
{
    return startExport(std::make_shared<PartialFileScan>());
}

bool ConfigThread::startExport(const std::shared_ptr<PartialFileScan>& scan)
{
    return startThread(*m_exportThread, kExportRunning, nullptr, scan ? scan : std::make_shared<PartialFileScan>());
}

bool ConfigThread::startImport()
{
    return startImport(loadImportFile(m_importFile));
}

bool ConfigThread::startImport(const ImportFile& importFile)
{
    return startThread(*m_importThread, kImportRunning, &importFile, nullptr);
}

ConfigThread::ImportFile ConfigThread::loadImportFile(const std::string& path)
{
    ImportFile loaded;
    std::string utf8;
    if (path.empty() || !convertAnsiToUtf8(path.c_str(), utf8))
        return loaded;
    // One open, which follows no link and waits on nothing: only a plain file is read (a folder,
    // a device that never ends or a pipe is not), and the size is that of the file opened. A
    // file that says it is too large is not read at all.
    BackupFile file;
    if (!file.open(BackupFile::fileModeRead, utf8))
        return loaded;
    const int64_t size = file.length();
    if (size < 0)
        return loaded;
    if (static_cast<uint64_t>(size) > kImportFileLimit) {
        loaded.tooLarge = true;
        return loaded;
    }
    auto bytes = std::make_shared<std::string>();
    bytes->reserve(static_cast<size_t>(size));
    // One byte past the limit tells a file that grew meanwhile from one that fits.
    std::vector<char> chunk(1 << 16);
    while (bytes->size() <= kImportFileLimit) {
        const size_t want = std::min(chunk.size(), kImportFileLimit + 1 - bytes->size());
        const int n = file.read(chunk.data(), static_cast<int>(want));
        if (n < 0)
            return loaded;
        if (n == 0)
            break;
        bytes->append(chunk.data(), static_cast<size_t>(n));
    }
    if (bytes->size() > kImportFileLimit) {
        loaded.tooLarge = true;
        return loaded;
    }
    loaded.bytes = bytes;
    return loaded;
}

WaitCancel& ConfigThread::cancelOf(const GThread& thread)
{
    return &thread == m_exportThread.get() ? m_exportCancel : m_importCancel;
}

void ConfigThread::stopThread(GThread& thread)
{
    const bool wasRunning = thread.isRunning();
    // The pass in progress gives up its waits, so the wait for it is short.
    WaitCancel& cancel = cancelOf(thread);
    cancel.signal();
    thread.stop();
    cancel.clear();
    if (!wasRunning)
        return;
    // The thread has ended: a device it left between its first pass and its end has a log that
    // would otherwise stop at whatever its last pass wrote.
    if (m_logOpened)
        m_log.writeLine(kRunStopped);
    dropSession();
}

void ConfigThread::dropSession()
{
    // A finished device's session has left the registry already (finishDevice).
    SafePointer<SDKSession> session;
    if (m_sessionHandle == 0 || !DeviceSessionManager::instance().findSession(m_sessionHandle, session) ||
        session.isNull())
        return;
    // Out of the registry first: no keep-alive goes to it any more.
    DeviceSessionManager::instance().removeSession(m_sessionHandle);
    // A keep-alive already at work holds the session's lock for up to its reply time-out: the
    // session is then not waited for, and closes with its last holder, which the controllers
    // here no longer are.
    int closed = 0;
    session->exclusivelyIfFree(
        [&session] {
            session->close();
            return 0;
        },
        closed);
    m_controller = SafePointer<RemoteDeviceController>(new RemoteDeviceController());
}

void ConfigThread::stopExport()
{
    std::lock_guard<std::mutex> guard(m_controlLock);
    stopThread(*m_exportThread);
    // The device in progress keeps its earlier backup; its unfinished new one goes.
    if (m_exportFileCreated)
        m_newBackup.discard();
}

void ConfigThread::stopImport()
{
    std::lock_guard<std::mutex> guard(m_controlLock);
    stopThread(*m_importThread);
}

bool ConfigThread::runs()
{
    return m_exportThread->isRunning() || m_importThread->isRunning();
}

bool ConfigThread::isRunning()
{
    return runs();
}

void ConfigThread::clearRun()
{
    m_deviceIndex = 0;
    resetDeviceState();
    m_state = kIdle;
    {
        VLMutexGuard guard(m_progressLock, __FILE__, __LINE__);
        m_progress.clear();
    }
    m_seenItems.clear();
}

bool ConfigThread::reset()
{
    return whileIdle([&] {
        clearRun();
        m_sessionHandle = 0;
        clearRestartWait();
        m_forceImport = 0;
        m_devices.clear();
        m_logNames.clear();
        m_importBytes.reset();
        m_importTooLarge = false;
    });
}

bool ConfigThread::setDevices(const std::vector<DeviceBaseInfo>& devices)
{
    return setDevices(devices, runLogFileNames(deviceIdsOf(devices)));
}

bool ConfigThread::setDevices(const std::vector<DeviceBaseInfo>& devices, const std::vector<std::string>& logNames)
{
    return whileIdle([&] {
        m_devices = devices;
        m_logNames = logNames.size() == devices.size() ? logNames : runLogFileNames(deviceIdsOf(devices));
    });
}

bool ConfigThread::setForceImport(int force)
{
    return whileIdle([&] { m_forceImport = force; });
}

std::vector<DeviceBaseInfo> ConfigThread::getDevices()
{
    std::lock_guard<std::mutex> guard(m_controlLock);
    return m_devices;
}

int ConfigThread::getForceImport()
{
    std::lock_guard<std::mutex> guard(m_controlLock);
    return m_forceImport;
}

bool ConfigThread::setItems(const std::vector<uint16_t>& items)
{
    return whileIdle([&] {
        m_items.clear();
        m_items.push_back(ConfigItem::kOutline);
        appendItemNumbers(m_items, items);
        if (m_items.size() < ConfigItem::kMaxRunItems)
            m_items.push_back(ConfigItem::kEndFlag);
    });
}

void ConfigThread::getProgress(std::map<std::string, int>& progress, int& state)
{
    VLMutexGuard guard(m_progressLock, __FILE__, __LINE__);
    state = m_state;
    progress = m_progress;
}

void ConfigThread::setProgress(const std::string& deviceId, int count)
{
    VLMutexGuard guard(m_progressLock, __FILE__, __LINE__);
    m_progress[deviceId] = count;
}

int ConfigThread::createHandler(uint16_t itemId, SafePointer<QuickConfigHandler>& handler)
{
    QuickConfigHandler* made = m_handlerFactory(itemId);
    if (made == nullptr)
        return QuickConfigResult::kNoHandler;
    handler = SafePointer<QuickConfigHandler>(made);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Records and paths

int ConfigThread::buildRecord(const ConfigItemRecord& record)
{
    std::memset(m_recordBuffer.get(), 0, kRecordBufferSize);
    return serializeConfigItemRecord(record, m_recordBuffer.get(), kRecordBufferSize);
}

int ConfigThread::readImportRecord(ConfigItemRecord& record)
{
    if (!m_importBytes)
        return BackupResult::kOpenFailed;
    int total = 0;
    const int result = readRecordFromBytes(*m_importBytes, m_importOffset, record, total);
    if (result == 0)
        m_importOffset += total;
    return result;
}

// ---------------------------------------------------------------------------------------------
// Device steps

void ConfigThread::pause(int milliseconds)
{
    if (milliseconds > 0 && !sleepUnlessCancelled(milliseconds))
        throw PassStopped();
}

void ConfigThread::stopPoint()
{
    if (waitCancelled())
        throw PassStopped();
}

void ConfigThread::publish()
{
    setProgress(deviceId(), m_itemsDone);
}

bool ConfigThread::openDeviceLog(const char* suffix, const char* title)
{
    const std::string folder = joinPath(m_baseDirectory, "log");
    if (!ensureFolder(folder))
        return false;
    if (m_log.open(joinPath(folder, m_logName + suffix)) != 0)
        return false;
    m_log.writeLine(deviceId() + "(" + m_currentDevice.getDeviceIP() + title + ":");
    if (m_logName != backupFileName(deviceId()))
        m_log.writeLine(kLogNameTaken + m_logName);
    m_logOpened = true;
    return true;
}

int ConfigThread::loginDevice()
{
    DeviceInfoEx info;
    info.setDeviceID(m_currentDevice.getDeviceId());
    InetAddr address;
    address.setIP(m_currentDevice.getDeviceIP());
    address.setPORT(m_currentDevice.getDevicePort());
    address.setIPProtoVer(m_currentDevice.getIPProtoVer());
    info.setDeviceAddr(address);
    info.setUserID(m_currentDevice.getUserID());
    info.setPassword(m_currentDevice.getPassword());

    int handle = 0;
    m_lastLoginResult = m_loginOperations.createSession(info, m_pacing.loginTimeoutMs, handle);
    if (m_lastLoginResult != 0) {
        // A login cut by the stop says nothing of the device.
        stopPoint();
        return QuickConfigResult::kLoginFailed;
    }
    m_sessionHandle = handle;
    const int connected = RemoteDeviceController::connect(m_currentDevice.getDeviceType(), handle, m_controller);
    if (connected != QuickConfigResult::kOk)
        return connected;
    m_loggedIn = true;
    return 0;
}

void ConfigThread::finishDevice()
{
    ++m_deviceIndex;
    resetDeviceState();
    m_seenItems.clear();
    if (m_loginOperations.destroySession)
        m_loginOperations.destroySession(m_sessionHandle);
}

void ConfigThread::failDevice()
{
    // Whatever failed may have been the log or the files themselves: each step is tried alone.
    try {
        // Only into this device's own log: one that did not open may still name the last one.
        if (m_logOpened)
            m_log.writeLine(kDeviceFailed);
    } catch (const std::exception&) {
    }
    try {
        if (m_exportFileCreated)
            m_newBackup.discard();
    } catch (const std::exception&) {
    }
    m_itemsDone = 0;
    clearRestartWait();
    try {
        publish();
    } catch (const std::exception&) {
    }
    try {
        finishDevice();
    } catch (const std::exception&) {
        // The session stays to the registry, which drops it once its keep-alives fail.
        ++m_deviceIndex;
        resetDeviceState();
        m_seenItems.clear();
    }
}

// What one device's pass keeps: its place in the items, its login, log and files, and what its
// items met.
void ConfigThread::resetDeviceState()
{
    m_itemsDone = 0;
    m_itemIndex = 0;
    m_importOffset = 0;
    m_loggedIn = false;
    m_logOpened = false;
    m_exportFileCreated = false;
    m_outlineSeen = false;
    m_backupDamaged = false;
    m_newBackup.close();
    m_outlineId.clear();
    m_unanswered = false;
    m_repliesAtUnanswered = 0;
}

// ---------------------------------------------------------------------------------------------
// Export

uint64_t ConfigThread::sessionReplies()
{
    SafePointer<SDKSession> session;
    if (!DeviceSessionManager::instance().findSession(m_sessionHandle, session) || session.isNull())
        return 0;
    return session->repliesReceived();
}

bool ConfigThread::deviceStillAnswers()
{
    // A reply read after the last item without answer (to a later item, or that item's own reply
    // come late) shows the device was there: it was slow, not gone.
    if (sessionReplies() > m_repliesAtUnanswered)
        return true;
    if (m_controller.isNull())
        return false;
    const SafePointer<SDK_DeviceController> device = m_controller->recorderElseCamera();
    if (device.isNull())
        return false;
    // A reply to the first check that comes late is read, and skipped, by the second.
    for (int attempt = 0; attempt < kEndCheckTries; ++attempt) {
        std::string id;
        const int answer = runItem([&] { return device->getDeviceId(id); });
        // A device stopped in its end check is stopped: its new file is not kept, whatever the
        // check found.
        stopPoint();
        if (!isUnanswered(answer) || sessionReplies() > m_repliesAtUnanswered)
            return true;
    }
    return false;
}

bool ConfigThread::createNewBackup()
{
    std::string folder;
    std::string usual;
    if (convertAnsiToUtf8(m_exportDirectory.c_str(), folder) &&
        convertAnsiToUtf8(backupFileName(deviceId()).c_str(), usual)) {
        std::unique_ptr<BackupFolder> opened = m_folderOpener(folder);
        if (opened && m_newBackup.create(std::move(opened), usual) == 0) {
            // Once per device, with its own new file held: what ended runs left of its name goes,
            // as the run's one scan of the folder found it.
            BackupFolder& in = *m_newBackup.folder();
            for (const PartialFileLeft& left : removeEndedPartialFiles(in, m_partialScan->take(in, usual))) {
                if (left.why == PartialFileLeft::kRemovalRefused)
                    m_log.writeLine(kPartialFileNotRemoved + left.name);
                else
                    m_log.writeLine((left.why == PartialFileLeft::kLockRefused ? kPartialFileLockRefused
                                                                               : kPartialFileOpenRefused) +
                                    errnoName(left.error) + kErrorNameEnd + left.name);
            }
            return true;
        }
    }
    m_log.writeLine(kSaveBackupFailed);
    return false;
}

void ConfigThread::logPlacement(const BackupPlacement& placement, bool lost)
{
    if (!placement.heldName.empty()) {
        std::string note;
        if (placement.takenMeanwhile)
            note = kNameTakenMeanwhile;
        else if (placement.heldBy.kind == NameLook::kAnotherDevice && placement.heldBy.deviceId.empty())
            note = kNameHeldByUnnamedBackup;
        else if (placement.heldBy.kind == NameLook::kAnotherDevice)
            note = kNameHeldByBackup + logLinePart(placement.heldBy.deviceId) + kNameHeldByBackupEnd;
        else
            note = kNameHeldByFile;
        m_log.writeLine(note + placement.heldName + kSavedAs + placement.name);
    }
    if (lost) {
        m_log.writeLine(kBackupIncomplete + placement.name);
        for (const std::string& kept : placement.ownKept)
            m_log.writeLine(kEarlierBackupKept + kept);
    }
}

bool ConfigThread::backupNotKept(const std::string& reason)
{
    if (!reason.empty())
        m_log.writeLine(reason);
    m_log.writeLine(kSaveBackupFailed);
    m_newBackup.discard();
    return false;
}

bool ConfigThread::completeExport()
{
    // A record the device gave and the file does not hold whole (a full disk, a file error): its
    // item's line says so already.
    if (m_backupDamaged)
        return backupNotKept("");
    // The new file holds what was written into it and no more, and its name still is that file,
    // or it is not kept: one removed meanwhile (by hand, by a cleaner) misses what was written,
    // and one written into by another holds what this run did not read (NewBackup.h).
    const NewBackup::Check check = m_newBackup.check();
    if (check == NewBackup::kNameLost)
        return backupNotKept(kRemovedOrReplaced);
    if (!NewBackup::keeps(check))
        return backupNotKept(kBytesDiffer);
    // Nothing worth keeping: the device's earlier backup stays as it was.
    if (m_itemsDone == 0) {
        m_newBackup.discard();
        return false;
    }
    // Items that got no answer fail alone while the device still answers; when it does not any
    // more, it was lost with them, and what this run read is kept as incomplete beside the
    // earlier backup, which stays as it is.
    const bool lost = m_unanswered && !deviceStillAnswers();
    // On the medium before it takes its name: a name never stands for bytes the medium lacks.
    const int synced = m_newBackup.syncFile();
    if (synced != 0)
        return backupNotKept(kSyncFailed + errnoName(-synced) + kNotKeptEnd);
    // A stop that came during the sync finds the new file unfinished.
    stopPoint();
    std::vector<std::string> ownIds{deviceId()};
    if (m_outlineId != deviceId())
        ownIds.push_back(m_outlineId);
    BackupPlacement placement;
    {
        std::lock_guard<std::mutex> guard(*m_nameLock);
        placement = placeBackup(m_newBackup, ownIds, lost);
    }
    if (placement.outcome == BackupPlacement::kNoFreeName)
        return backupNotKept(kNoFreeName);
    if (placement.outcome != BackupPlacement::kPlaced) {
        if (placement.refused == BackupPlacement::kNoStep)
            return backupNotKept("");
        return backupNotKept(
            (placement.refused == BackupPlacement::kRenameOverOwn ? kRenameOverOwnRefused : kRenameRefused) +
            errnoName(placement.refusedError) + kNotKeptEnd);
    }
    logPlacement(placement, lost);
    // The name on the medium too. Should that fail, the backup keeps its name (the earlier one it
    // replaced is gone from the folder), but the medium may not hold the name: the device fails.
    const int folderSynced = m_newBackup.syncFolder();
    m_newBackup.close();
    if (folderSynced != 0) {
        m_log.writeLine(kFolderSyncFailed + errnoName(-folderSynced) + kErrorNameEnd + placement.name);
        m_log.writeLine(kSaveBackupFailed);
        return false;
    }
    return true;
}

int ConfigThread::beginPass(int finishedState, const char* logSuffix, const char* logTitle)
{
    pause(m_pacing.passPauseMs);
    if (m_deviceIndex >= m_devices.size()) {
        m_state = finishedState;
        return 1;
    }
    m_currentDevice = m_devices[m_deviceIndex];
    m_logName = m_deviceIndex < m_logNames.size() ? m_logNames[m_deviceIndex] : backupFileName(deviceId());
    if (!m_logOpened && !openDeviceLog(logSuffix, logTitle)) {
        publish();
        finishDevice();
        return 0;
    }
    return kPassGoesOn;
}

int ConfigThread::runPass(int (ConfigThread::*pass)(), WaitCancel& cancel)
{
    const WaitCancel::Binding bound(cancel);
    if (cancel.isSignalled()) {
        // Stopped: the thread's loop ends as soon as the stop has marked it.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 0;
    }
    try {
        return (this->*pass)();
    } catch (const PassStopped&) {
        // The device stays where the stop found it; the stop finishes the rest.
        return 0;
    } catch (const std::exception&) {
        failDevice();
        return 0;
    }
}

int ConfigThread::exportRun()
{
    return runPass(&ConfigThread::exportPass, m_exportCancel);
}

int ConfigThread::importRun()
{
    return runPass(&ConfigThread::importPass, m_importCancel);
}

int ConfigThread::exportPass()
{
    const int begun = beginPass(kExportFinished, "_Export.log", ") Export Result");
    if (begun != kPassGoesOn)
        return begun;
    if (!m_exportFileCreated) {
        if (!createNewBackup()) {
            publish();
            finishDevice();
            return 0;
        }
        m_exportFileCreated = true;
    }
    if (m_itemIndex >= m_items.size()) {
        // A new backup that could not be kept leaves the device failed.
        if (!completeExport())
            m_itemsDone = 0;
        publish();
        finishDevice();
        return 0;
    }

    const uint16_t itemId = m_items[m_itemIndex++];
    const std::string itemName = getConfigItemName(itemId);
    if (itemName.empty()) {
        m_log.writeResult(kConfigItemNotExist, "Config ID ");
        publish();
        return 0;
    }
    if (!m_loggedIn && loginDevice() != 0) {
        m_log.writeLine(kCreateSessionFailed);
        publish();
        m_newBackup.discard();
        finishDevice();
        return 0;
    }

    ConfigItemRecord record;
    SafePointer<QuickConfigHandler> handler;
    int result = createHandler(itemId, handler);
    if (result == 0) {
        handler->setController(m_controller);
        result = runItem([&] { return handler->exportItem(record); });
    }
    // An item cut off by the stop has not failed: nothing is written of it.
    if (result != 0)
        stopPoint();
    if (result == QuickConfigResult::kNotSupported) {
        m_log.writeResult(kDeviceNotSupport, itemName);
        publish();
        return 0;
    }
    if (result != 0) {
        m_log.writeResult(kExportFailed, itemName);
        if (!handler.isNull() && isUnanswered(result)) {
            m_unanswered = true;
            m_repliesAtUnanswered = sessionReplies();
        }
        if (itemId == ConfigItem::kOutline) {
            publish();
            m_newBackup.discard();
            finishDevice();
        }
        return 0;
    }
    // A device that answers an empty identifier is named in its outline by its row's (which no
    // other device of its usual name has), so that its backup is its own at its next run.
    if (itemId == ConfigItem::kOutline)
        (void)QuickConfigFileOutlineHandler::nameDeviceWhenUnnamed(record.payload, deviceId());
    const int size = buildRecord(record);
    if (size < 0) {
        // A record that cannot be built (an item too large for a record) is not written: the
        // item fails alone.
        m_log.writeResult(kExportFailed, itemName);
        publish();
        return 0;
    }
    if (m_newBackup.write(m_recordBuffer.get(), size) != 0) {
        // A record the device gave and the file does not hold whole (a full disk, a file
        // error): a write that stopped short leaves part of it behind, and every record after it
        // would be read out of step; one not written at all leaves the file without it (the
        // outline, perhaps). Either way the new file is not kept.
        m_log.writeResult(kExportFailed, itemName);
        m_backupDamaged = true;
        publish();
        return 0;
    }
    // The identifier of the outline written makes a backup the device's own as well as its row's.
    std::string outlineId;
    if (itemId == ConfigItem::kOutline && QuickConfigFileOutlineHandler::outlineDeviceId(record.payload, outlineId))
        m_outlineId = outlineId;
    if (itemId != ConfigItem::kOutline && itemId != ConfigItem::kEndFlag)
        ++m_itemsDone;
    m_log.writeResult(kExportSuccess, itemName);
    publish();
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Import

void ConfigThread::clearRestartWait()
{
    m_restartPending = false;
    m_restartState = kRestartNone;
    m_downCount = 0;
    m_upCount = 0;
    m_lastLoginMs = 0;
}

void ConfigThread::requestRestart()
{
    m_restartPending = true;
    m_restartState = kRestartWaitDown;
    const int64_t now = nowMilliseconds();
    m_restartDeadlineMs = now + m_pacing.restartWaitLimitMs;
    m_restartDownDeadlineMs = now + m_pacing.restartDownLimitMs;
    const SafePointer<SDK_DeviceController> device = m_controller->recorderElseCamera();
    // A device that refused the restart will not go down: there is nothing to wait for.
    if (device.isNull() || device->reboot() != 0) {
        stopPoint();
        m_log.writeLine(kRestartDeviceFailed);
        clearRestartWait();
    }
}

bool ConfigThread::deviceAnswers(int timeoutMs)
{
    ConnectTester tester;
    InetAddr address;
    address.setIP(m_currentDevice.getDeviceIP());
    address.setPORT(m_currentDevice.getDevicePort());
    address.setIPProtoVer(m_currentDevice.getIPProtoVer());
    tester.addAddress(address);
    const bool answers = tester.test(timeoutMs) > 0;
    // A check cut by the stop did not see the device down.
    if (!answers)
        stopPoint();
    return answers;
}

// One step of the wait for a restarted device. It waits for the device to go down (two failed
// checks in a row, each with the short check time-out), then for it to answer eleven checks
// (each with a time-out that a slow link meets), then logs in again, at most once per login
// pause. A device not seen going down within the down limit (it restarted between two checks,
// or not at all) is logged in again at once, and its log says that it did not restart. A login
// that the device refuses ends the wait; at the overall limit one last login decides whether
// the device is given up.
ConfigThread::RestartWait ConfigThread::waitDeviceRestart()
{
    pause(m_pacing.restartPauseMs);
    const int64_t now = nowMilliseconds();
    if (now >= m_restartDeadlineMs) {
        const bool back = loginDevice() == 0;
        const bool refused = !back && isLoginRefusal(m_lastLoginResult);
        clearRestartWait();
        return back ? RestartWait::Back : (refused ? RestartWait::Refused : RestartWait::GaveUp);
    }

    switch (m_restartState) {
    case kRestartWaitDown:
        if (now >= m_restartDownDeadlineMs) {
            m_log.writeLine(kDeviceNotRestarted);
            m_restartState = kRestartLogin;
            return RestartWait::Waiting;
        }
        m_downCount = deviceAnswers(m_pacing.restartCheckTimeoutMs) ? 0 : m_downCount + 1;
        if (m_downCount >= kRestartDownChecks) {
            m_downCount = 0;
            m_upCount = 0;
            m_restartState = kRestartWaitUp;
        }
        return RestartWait::Waiting;
    case kRestartWaitUp:
        if (deviceAnswers(m_pacing.restartUpCheckTimeoutMs) && ++m_upCount >= kRestartUpChecks)
            m_restartState = kRestartLogin;
        return RestartWait::Waiting;
    case kRestartLogin:
        // A device that takes connections before it takes logins is asked again, but not more
        // often than the login pause allows: a device that counts failed logins may lock the
        // account. One that refuses the login (it answered) is not asked again.
        if (m_lastLoginMs != 0 && now - m_lastLoginMs < m_pacing.restartLoginPauseMs)
            return RestartWait::Waiting;
        m_lastLoginMs = now;
        if (loginDevice() != 0) {
            if (!isLoginRefusal(m_lastLoginResult))
                return RestartWait::Waiting;
            clearRestartWait();
            return RestartWait::Refused;
        }
        m_restartState = kRestartDone;
        // fall through
    case kRestartDone:
        clearRestartWait();
        return RestartWait::Back;
    default:
        return RestartWait::Waiting;
    }
}

int ConfigThread::importPass()
{
    const int begun = beginPass(kImportFinished, "_Import.log", ") Import Result");
    if (begun != kPassGoesOn)
        return begun;
    if (m_restartPending) {
        const RestartWait wait = waitDeviceRestart();
        if (wait == RestartWait::Waiting) {
            publish();
            return 0;
        }
        if (wait == RestartWait::Refused) {
            // The device is back but takes the login no more (the imported security item may
            // have changed what it accepts): its remaining records are not imported.
            m_log.writeLine(kRestartLoginRefused);
            publish();
            finishDevice();
            return 0;
        }
        if (wait == RestartWait::GaveUp) {
            // The device does not answer after the wait: its remaining records are not imported.
            m_log.writeLine(kRestartWaitTimeout);
            publish();
            finishDevice();
            return 0;
        }
    }

    ConfigItemRecord record;
    if (readImportRecord(record) != 0) {
        m_log.writeLine(m_importTooLarge ? kImportFileTooLarge : kReadImportFileFailed);
        m_state = kImportError;
        publish();
        finishDevice();
        return 0;
    }
    const uint16_t itemId = record.itemId;
    const std::string itemName = getConfigItemName(itemId);
    m_seenItems.push_back(itemId);

    if (!m_outlineSeen) {
        if (record.kind != ConfigItemRecord::kOutline) {
            // Not a backup of this tool: this device gets nothing from it, and the worker goes
            // on with its other devices, each of which gets its own log.
            m_log.writeLine(kFileNotInclude);
            m_state = kImportError;
            publish();
            finishDevice();
            return 0;
        }
        m_outlineSeen = true;
    } else if (record.kind == ConfigItemRecord::kEnd) {
        for (size_t i = 1; i + 1 < m_items.size(); ++i) {
            if (!containsItemNumber(m_seenItems, m_items[i]))
                m_log.writeResult(kFileNotInclude, getConfigItemName(m_items[i]));
        }
        publish();
        finishDevice();
        m_log.writeResult(kImportSuccess, itemName);
        return 0;
    }

    if (!containsItemNumber(m_items, itemId)) {
        publish();
        return 0;
    }
    if (!m_loggedIn && loginDevice() != 0) {
        m_log.writeLine(kCreateSessionFailed);
        publish();
        finishDevice();
        return 0;
    }

    SafePointer<QuickConfigHandler> handler;
    int result = createHandler(itemId, handler);
    if (result == 0) {
        handler->setController(m_controller);
        result = runItem([&] { return handler->importItem(record); });
    }
    if (result != 0) {
        // As in an export: an item cut off by the stop has not failed.
        stopPoint();
        if (itemId == ConfigItem::kOutline) {
            if (m_forceImport != 0 && result == QuickConfigResult::kNotSupported) {
                m_log.writeResult(kProductModelNotMatch, itemName);
                publish();
                return 0;
            }
            publish();
            finishDevice();
        }
        m_log.writeResult(result == QuickConfigResult::kNotSupported ? kDeviceNotSupport : kImportFailed, itemName);
        return 0;
    }
    m_log.writeResult(kImportSuccess, itemName);
    if (itemId != ConfigItem::kOutline)
        ++m_itemsDone;
    publish();
    if (restartsDeviceAfterImport(itemId))
        requestRestart();
    return 0;
}
