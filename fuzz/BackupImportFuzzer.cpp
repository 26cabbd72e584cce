// A whole backup file of any bytes, imported as the engine imports it: the file is read once
// (ConfigThread::loadImportFile), its bytes record by record (readRecordFromBytes), and each
// record after the outline goes to the real handler of its item, which talks to the configured
// camera of the device emulator (the ready profile, put back before every input) through a
// session whose transport is a stand-in: what the session sends is answered by the configured
// device at once, without a socket.
//
// Beyond what the sanitizers see, every input must leave the process able to go on: no
// exception leaves a handler, and no input makes the process hold more counted pointers at once
// than the checks below allow (the process-wide pool of counters has a hard limit; a reader that
// held one per child of a long list would use it up).
//
// QF_FUZZ_WRITE_SEEDS=<folder> makes the target write a backup of every item of the configured
// camera into the folder (through the real handlers' exports) and stop.

#include "FuzzCheck.h"

#include "communication/ByteBuffer.h"
#include "communication/CommandHead.h"
#include "communication/Transfer.h"
#include "emulator/ConfiguredDevice.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/DeviceProfiles.h"
#include "NewSDK/CommandResponseTable.h"
#include "NewSDK/DeviceSessionManager.h"
#include "NewSDK/SDKSession.h"
#include "Quillfen/Engine/BackupFile.h"
#include "Quillfen/Engine/ConfigItemTable.h"
#include "Quillfen/Engine/ConfigThread.h"
#include "Quillfen/QuickConfig/QuickConfigHandler.h"
#include "Quillfen/Engine/RemoteDeviceController.h"
#include "Technic/SafePointer.h"
#include "Technic/SystemRunningFlag.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSessionHandle = 7001;
constexpr int32_t kSessionNumber = 1001;
// The most counters the pool may ever hold: what the set-up and the deepest reading need,
// with room to spare, but far below a counter per child of a list of a few thousand.
constexpr int kMostCounters = 1024;

emu::DeviceEmulatorConfig cameraConfig()
{
    emu::DeviceEmulatorConfig config;
    config.deviceType = 1;
    return config;
}

// The configured device behind the stand-in transport.
struct Camera {
    emu::DeviceEmulatorConfig config = cameraConfig();
    emu::RecordSet factory = emu::factoryRecords(config);
    emu::RecordSet ready = emu::readyProfile(config);
    emu::ConfiguredDevice device;
};

Camera& camera()
{
    static Camera* made = new Camera;
    return *made;
}

// The answer of one command, as the emulator's device gives it: login, logout and keep-alive
// and the summary query by the device itself, every other command by its configuration.
std::string answerOf(const SDKCommandHeadInfo& head, const std::string& body)
{
    Camera& c = camera();
    int code = 0;
    std::string inner;
    const int32_t command = head.commandId;
    if (command == emu::kLogin) {
        inner = "\t<SessionId SessionId=\"" + std::to_string(kSessionNumber) + "\" />\n";
    } else if (command == emu::kSummaryQuery) {
        inner = "\t<DeviceSummaryInfo DeviceId=\"" + c.config.deviceId + "\" DeviceType=\"1\" ProductModel=\"" +
                c.config.productModel + "\" />\n";
    } else if (command != emu::kLogout && command != emu::kKeepAlive) {
        emu::AfterReply after = emu::AfterReply::Nothing;
        if (c.device.answer(c.config.deviceType, command, body, code, inner, after) && !inner.empty())
            inner = "\t" + inner + "\n";
    }
    int32_t response = 0;
    CommandResponseTable::lookup(command, response);
    return emu::buildMessage(response, head.sessionId, head.sequence, emu::xmlBody(emu::resultElement(code) + inner));
}

// A transport that hands what is sent to the configured device and gives back its answers.
class StandInTransfer : public ITransfer {
public:
    bool setHeadParser(const SafePointer<ICommandHeadParser>&) override { return true; }
    int open() override { return 0; }
    int close() override { return 0; }
    int setReuseAddress(bool) override { return 0; }
    int bindAnyPort(const std::string&) override { return 0; }
    int bind(const InetAddr&) override { return 0; }
    bool getLocalAddress(InetAddr&) override { return false; }
    void setSocket(NetSocket*) override {}
    NetSocket* getSocket() override { return nullptr; }
    int send(const ByteBuffer& data, const InetAddr&, int) override
    {
        SDKCommandHeadInfo head;
        const uint8_t* bytes = data.getReadPointer();
        if (bytes == nullptr || !decodeCommandHead(bytes, data.getLength(), head))
            return TransferResult::kSendFailed;
        const int headSize = data.getLength() - static_cast<int>(head.bodyLength);
        QF_FUZZ_CHECK(headSize > 0);
        m_answers.push_back(answerOf(head, std::string(reinterpret_cast<const char*>(bytes) + headSize,
                                                       static_cast<size_t>(head.bodyLength))));
        return 0;
    }
    int sendNonBlocking(const ByteBuffer& data, const InetAddr& peer) override { return send(data, peer, 0); }
    int receive(ByteBuffer& out, int, InetAddr&) override
    {
        if (m_answers.empty())
            return TransferResult::kReadTimeout;
        const std::string answer = m_answers.front();
        m_answers.pop_front();
        if (!out.allocate(static_cast<int>(answer.size()) + 1) || !out.append(answer.data(), static_cast<int>(answer.size())))
            return TransferResult::kReadFailed;
        return 0;
    }
    int receiveUntimed(ByteBuffer& out) override
    {
        InetAddr from;
        return receive(out, 0, from);
    }
    int connect(const InetAddr&, int) override { return 0; }
    int connectUntimed(const InetAddr&) override { return 0; }
    int listen(int) override { return TransferResult::kListenFailed; }
    int accept(ITransfer&, int) override { return TransferResult::kAcceptFailed; }
    bool setBroadcast(bool) override { return false; }
    bool joinGroup(const InetAddr&) override { return false; }
    bool openMulticast(const InetAddr&) override { return false; }
    InetAddr getPeerAddress() override { return InetAddr(); }
    int getIPVersion() override { return 1; }
    bool setReceiveBufferSize(int) override { return true; }
    bool setSendBufferSize(int) override { return true; }
    void initSSL() override {}
    void closeSSL() override {}
    bool startSSLClient() override { return false; }
    bool startSSLServer(int) override { return false; }

    void clear() { m_answers.clear(); }

private:
    std::deque<std::string> m_answers;
};

// The session the engine's login would open, the controllers it would build on it, and the
// file the inputs are written to.
struct Engine {
    Engine()
    {
        DeviceSessionManager::instance().setHeartbeatThreadEnabled(false);
        transfer = new StandInTransfer;
        SafePointer<SDKSession> session(new SDKSession());
        session->setTransfer(SafePointer<ITransfer>(transfer));
        session->setRemoteSessionId(kSessionNumber);
        DeviceSessionManager::instance().addSession(kSessionHandle, session);
        controllers = SafePointer<RemoteDeviceController>(new RemoteDeviceController());
        controllers->ipcController = SafePointer<SDK_IPCDeviceController>(new SDK_IPCDeviceController());
        controllers->sensorController = SafePointer<RemoteSensorController>(new RemoteSensorController());
        QF_FUZZ_CHECK(controllers->ipcController->setSession(kSessionHandle));
        QF_FUZZ_CHECK(controllers->sensorController->setSession(kSessionHandle));
        char folder[] = "/tmp/qf-backup-import-XXXXXX";
        QF_FUZZ_CHECK(::mkdtemp(folder) != nullptr);
        path = std::string(folder) + "/backup";
    }

    StandInTransfer* transfer; // owned by the session
    SafePointer<RemoteDeviceController> controllers;
    std::string path;
};

Engine& engine()
{
    static Engine* made = new Engine;
    return *made;
}

// Runs one item's handler; no exception may leave it.
int runHandler(uint16_t itemId, const std::function<int(QuickConfigHandler&)>& run)
{
    QuickConfigHandler* made = createQuickConfigHandler(itemId);
    if (made == nullptr)
        return -4;
    SafePointer<QuickConfigHandler> handler(made);
    handler->setController(engine().controllers);
    try {
        return run(*handler);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "item %d raised: %s\n", itemId, e.what());
        QF_FUZZ_CHECK(!"an item's handler raised");
    }
    return -1;
}

// A backup of every item of the configured camera, made through the handlers' exports.
void writeSeeds(const char* folder)
{
    camera().device.load(camera().factory, camera().ready);
    std::string bytes;
    std::vector<uint8_t> buffer(kRecordBufferSize);
    std::vector<uint16_t> items = {0};
    for (uint16_t item = 2; item < 40; ++item)
        items.push_back(item);
    items.push_back(1);
    for (uint16_t item : items) {
        ConfigItemRecord record;
        engine().transfer->clear();
        if (runHandler(item, [&](QuickConfigHandler& h) { return h.exportItem(record); }) != 0)
            continue;
        std::fill(buffer.begin(), buffer.end(), 0);
        const int size = serializeConfigItemRecord(record, buffer.data(), kRecordBufferSize);
        if (size > 0)
            bytes.append(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(size));
    }
    std::ofstream(std::string(folder) + "/seed-every-camera-item", std::ios::binary) << bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (const char* folder = std::getenv("QF_FUZZ_WRITE_SEEDS")) {
        writeSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine& e = engine();
    {
        std::ofstream file(e.path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        QF_FUZZ_CHECK(file.good());
    }
    camera().device.load(camera().factory, camera().ready);
    e.transfer->clear();

    // As an import reads a device's records: the file read once, then from its bytes an outline
    // first, then items up to the end record; the first record that does not read ends the file.
    const std::shared_ptr<const std::string> bytes = ConfigThread::loadImportFile(e.path).bytes;
    QF_FUZZ_CHECK(bytes != nullptr);
    int64_t offset = 0;
    bool outlineSeen = false;
    for (;;) {
        ConfigItemRecord record;
        int total = 0;
        if (readRecordFromBytes(*bytes, offset, record, total) != 0)
            break;
        offset += total;
        if (!outlineSeen && record.kind != ConfigItemRecord::kOutline)
            break;
        if (outlineSeen && record.kind == ConfigItemRecord::kEnd)
            break;
        outlineSeen = true;
        runHandler(record.itemId, [&](QuickConfigHandler& h) { return h.importItem(record); });
        e.transfer->clear();
    }
    QF_FUZZ_CHECK(ReferenceCounterPool::instance().getCounterCount() <= kMostCounters);
    QF_FUZZ_CHECK(getSystemRunningFlag());
    return 0;
}
