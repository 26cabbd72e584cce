// The device emulator program, started as the README says and with standard input closed, tried
// with the tool as a user would: every item exported through the worker pool (a camera and a
// recorder), the backup imported back onto it with the restarts it asks for, a factory restore
// after which every item still exports, the network settings read and written, the restart seen
// by the tool at its own pace, and the repair dialog's network page.

#include "emulator/EmulatorProcess.h"

#include "Domain/HardwareCapability.h"
#include "Domain/HostNetwork.h"
#include "Quillfen/App/AppFixture.h"
#include "Quillfen/App/DialogRepair.h"
#include "Quillfen/App/UiTextKeys.h"
#include "Quillfen/Engine/BackupFile.h"
#include "Quillfen/Engine/ConfigItemTable.h"
#include "Quillfen/Engine/ConfigThread.h"
#include "Quillfen/Engine/ConfigThreadPool.h"
#include "Quillfen/Engine/EngineFixture.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace {

using namespace emu_program;
using namespace apptest;
using namespace res;

// The items a camera does not have (the recorder's own), and those a recorder does not have.
const std::vector<uint16_t> kCameraLacks = {32, 34, 35};
const std::vector<uint16_t> kRecorderLacks = {4, 5, 9, 13, 20, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 37};

// The adapter the device reports, as the README gives it.
constexpr const char* kAdapterAddress = "192.168.1.64";
constexpr uint32_t kAdapterAddressValue = 0xC0A80140u;

std::vector<uint16_t> everyItem()
{
    std::vector<uint16_t> items;
    for (uint16_t item = 2; item < ConfigItem::kCount; ++item)
        items.push_back(item);
    return items;
}

std::string resultLine(const std::string& name, const char* message)
{
    return "  " + name + " : " + message + "\r\n";
}

bool has(const std::vector<uint16_t>& items, uint16_t item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

// The export log of every item: those the kind lacks refused, every other one exported.
std::string exportLog(const std::string& id, const std::string& address, const std::vector<uint16_t>& lacks)
{
    std::string log = id + "(" + address + ") Export Result:\r\n" + resultLine("FILE_OUTLINE", "Export Success");
    for (uint16_t item : everyItem())
        log += resultLine(getConfigItemName(item), has(lacks, item) ? "Device Not Support!" : "Export Success");
    return log + resultLine("FILE_END_FLAG", "Export Success");
}

// The import log of the device's own backup with every item chosen: each record imported, then
// the items the file lacks.
std::string importLog(const std::string& id, const std::string& address, const std::vector<uint16_t>& lacks)
{
    std::string log = id + "(" + address + ") Import Result:\r\n" + resultLine("FILE_OUTLINE", "Import Success");
    for (uint16_t item : everyItem()) {
        if (!has(lacks, item))
            log += resultLine(getConfigItemName(item), "Import Success");
    }
    for (uint16_t item : lacks)
        log += resultLine(getConfigItemName(item), "File Not Include");
    return log + resultLine("FILE_END_FLAG", "Import Success");
}

// The quick pace of the engine's tests.
struct EnginePace : engine_test::EngineFixture {
    using EngineFixture::kSeenRestartDowntimeMs;
    using EngineFixture::quickPacing;
};

class EmulatorProgramRun : public AppFixture {
protected:
    void SetUp() override
    {
        baseDir = work.file("app");
        exportDir = work.file("export");
        ASSERT_EQ(::mkdir(baseDir.c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(exportDir.c_str(), 0755), 0);
    }

    // Starts the program as the README does, with the arguments added, and describes the device
    // as the tool lists it.
    void startProgram(const std::string& address, const std::vector<std::string>& more, int type)
    {
        Launch launch;
        launch.arguments = {"--address", address};
        launch.arguments.insert(launch.arguments.end(), more.begin(), more.end());
        launch.key = kTestKey;
        program.reset(new EmulatorProcess);
        ASSERT_TRUE(program->start(launch));
        std::string line;
        uint16_t port = 0;
        ASSERT_TRUE(program->waitServing(line, port)) << line << program->errorOutput();
        device.setDeviceId(type == 5 ? "EMU0000002" : "EMU0000001");
        device.setDeviceIP(address);
        device.setDevicePort(port);
        device.setIPProtoVer(1);
        device.setDeviceType(type);
        device.setUserID("admin");
        device.setPassword("admin");
        device.setProductModel(type == 5 ? "EMU-NVR-1" : "EMU-IPC-1");
    }

    void stopProgram()
    {
        ASSERT_TRUE(program->signal(SIGTERM));
        int status = -1;
        ASSERT_TRUE(program->waitEnd(status));
        EXPECT_TRUE(exitedWith(status, 0)) << status;
    }

    // Runs the pool over the device as the application does and waits for its end: the final
    // state.
    int runPool(const std::vector<uint16_t>& items, bool import, const ConfigThread::Pacing& pacing)
    {
        ConfigThreadPool pool;
        for (size_t i = 0; i < 2; ++i)
            pool.getWorker(i)->setPacing(pacing);
        pool.setDevices({device});
        pool.setItems(items);
        pool.setBaseDirectory(baseDir);
        pool.setImportFile(backupPath());
        pool.setExportDirectory(exportDir);
        EXPECT_TRUE(import ? pool.startImport() : pool.startExport());
        int state = ConfigThreadPool::kRunning;
        EXPECT_TRUE(eventually(
            [&] {
                progress.clear();
                pool.getState(state, progress);
                return state != ConfigThreadPool::kRunning;
            },
            90000));
        pool.reset();
        return state;
    }

    std::string id() const { return device.getDeviceId(); }
    std::string backupPath() const { return joinPath(exportDir, backupFileName(id())); }
    std::string logOf(const char* kind) const
    {
        return TempDir::read(baseDir + "/log/" + backupFileName(id()) + "_" + kind + ".log");
    }
    // The records of the device's backup, up to the first that does not read.
    std::vector<ConfigItemRecord> backup() const
    {
        const std::string bytes = TempDir::read(backupPath());
        std::vector<ConfigItemRecord> records;
        ConfigItemRecord record;
        int size = 0;
        for (int64_t at = 0; readRecordFromBytes(bytes, at, record, size) == 0; at += size)
            records.push_back(record);
        return records;
    }

    // Lists the device online, clicks its pen until the repair dialog opens, looks at the dialog
    // on the UI thread and closes it again. The pen first tests a login within the program's short
    // time-out (CQuillfenAPPDlg::kRepairLoginTimeoutMs); a busy machine may not answer within it,
    // and the program then says that it could not read the parameters, as it does for a slow
    // device: the user clicks again, for up to a minute.
    void inRepair(const std::function<void(CDialogRepair&)>& look)
    {
        onUi([&] {
            DeviceBaseInfo row(device);
            row.setState(4);
            dialog->updateDeviceRow(row);
        });
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(EmulatorProcess::kWaitMs);
        CDialogRepair* repair = nullptr;
        while (repair == nullptr && std::chrono::steady_clock::now() < end) {
            const size_t boxes = messages().size();
            postUi([this] { ui::input::clickListItem(*dialog, IDC_LIST_DEVICES, 0, 5, ui::LVHT_ONITEM); });
            ui::UiApplication& application = *thread.application();
            ASSERT_TRUE(
                eventually([&] { return application.isModalRunning(IDD_DIALOG_REPAIR) || messages().size() > boxes; },
                           EmulatorProcess::kWaitMs));
            if (application.isModalRunning(IDD_DIALOG_REPAIR)) {
                repair = dynamic_cast<CDialogRepair*>(waitForModal(IDD_DIALOG_REPAIR));
                continue;
            }
            ASSERT_EQ(messages().back(), translation(1, TK_NoteGetParameterFail));
            ++missedLoginTests;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        ASSERT_NE(nullptr, repair) << "the login test missed the device " << missedLoginTests << " times";
        onUi([&] { look(*repair); });
        // A later input of the user's, after what the look did (a write holds the window until
        // then).
        onUi([&] { EXPECT_TRUE(ui::input::systemCommand(*repair, ui::SC_CLOSE)); });
        waitForModalEnd(IDD_DIALOG_REPAIR);
    }
    static uint32_t address(ui::Dialog& page, int id)
    {
        uint32_t value = 0;
        page.getDlgItemAs<ui::IPAddressControl>(id)->getAddress(value);
        return value;
    }

    TempDir work;
    std::string baseDir;
    std::string exportDir;
    std::unique_ptr<EmulatorProcess> program;
    DeviceBaseInfo device;
    std::map<std::string, int> progress;
    // The pen's login tests that a busy machine did not answer in time, each told with a box.
    size_t missedLoginTests = 0;
};

TEST_F(EmulatorProgramRun, EveryItemExportsImportsBackAndExportsAgainAfterAFactoryRestore)
{
    struct Case {
        const char* what;
        const char* address;
        std::vector<std::string> arguments;
        int type;
        const std::vector<uint16_t>& lacks;
    };
    const Case cases[] = {
        {"camera", "127.0.72.1", {}, 1, kCameraLacks},
        {"recorder", "127.0.72.2", {"--type", "5"}, 5, kRecorderLacks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A short restart, which the quick pace of the run still sees on a busy machine.
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--restart-downtime", std::to_string(EnginePace::kSeenRestartDowntimeMs)});
        startProgram(c.address, arguments, c.type);
        const int items = static_cast<int>(everyItem().size() - c.lacks.size());

        ASSERT_EQ(runPool(everyItem(), false, EnginePace::quickPacing()), ConfigThreadPool::kFinished);
        EXPECT_EQ(logOf("Export"), exportLog(id(), c.address, c.lacks));
        EXPECT_EQ(progress, (std::map<std::string, int>{{id(), items}}));
        const std::vector<ConfigItemRecord> exported = backup();
        ASSERT_EQ(exported.size(), static_cast<size_t>(items + 2));

        // The device changes; the import of its backup puts its configuration back.
        {
            DeviceSession session(c.address, device.getDevicePort());
            ASSERT_TRUE(session.open);
            ASSERT_EQ(session.controller.setDeviceName("renamed"), 0);
        }
        ASSERT_EQ(runPool(everyItem(), true, EnginePace::quickPacing()), ConfigThreadPool::kFinished);
        EXPECT_EQ(logOf("Import"), importLog(id(), c.address, c.lacks));
        EXPECT_EQ(progress, (std::map<std::string, int>{{id(), items}}));
        {
            DeviceSession session(c.address, device.getDevicePort());
            ASSERT_TRUE(session.open);
            std::string name;
            ASSERT_EQ(session.controller.getDeviceName(name), 0);
            EXPECT_EQ(name, "Emulated device");
        }
        ASSERT_EQ(runPool(everyItem(), false, EnginePace::quickPacing()), ConfigThreadPool::kFinished);
        const std::vector<ConfigItemRecord> again = backup();
        ASSERT_EQ(again.size(), exported.size());
        for (size_t i = 0; i < again.size(); ++i)
            EXPECT_EQ(again[i].payload, exported[i].payload) << "item " << again[i].itemId;

        // After a factory restore the device still has every item of its kind.
        {
            DeviceSession session(c.address, device.getDevicePort());
            ASSERT_TRUE(session.open);
            ASSERT_EQ(session.controller.restoreDefault({}), 0);
        }
        ASSERT_EQ(runPool(everyItem(), false, EnginePace::quickPacing()), ConfigThreadPool::kFinished);
        EXPECT_EQ(logOf("Export"), exportLog(id(), c.address, c.lacks));
        stopProgram();
    }
}

TEST_F(EmulatorProgramRun, TheNetworkSettingsAreReadAndWrittenOnEitherKind)
{
    struct Case {
        const char* address;
        std::vector<std::string> arguments;
        int type;
    };
    const Case cases[] = {
        {"127.0.72.3", {}, 1},
        {"127.0.72.4", {"--type", "5"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        startProgram(c.address, c.arguments, c.type);
        {
            DeviceSession session(c.address, device.getDevicePort());
            ASSERT_TRUE(session.open);
            HardwareCapability capability;
            ASSERT_EQ(session.controller.getHardwareCapability(capability), 0);
            EXPECT_EQ(capability.getWireNetworkNum(), 1);
            HostNetwork network;
            ASSERT_EQ(session.controller.getHostNetwork(1, 1, network), 0);
            EXPECT_EQ(network.getNetId(), 1);
            EXPECT_FALSE(network.getDHCP());
            EXPECT_EQ(network.getLocalIp(), kAdapterAddress);
            EXPECT_EQ(network.getLocalSubnetMask(), "255.255.255.0");
            EXPECT_EQ(network.getGateway(), "192.168.1.1");
            EXPECT_EQ(network.getPrimaryDNSIp(), "192.168.1.1");
            EXPECT_EQ(network.getSpareDNSIp(), "0.0.0.0");
            EXPECT_EQ(network.getIPProtoVer(), 1);
            network.setLocalIp("192.168.1.70");
            network.setDHCP(true);
            ASSERT_EQ(session.controller.setHostNetworks(network), 0);
        }
        DeviceSession session(c.address, device.getDevicePort());
        ASSERT_TRUE(session.open);
        HostNetwork network;
        ASSERT_EQ(session.controller.getHostNetwork(1, 1, network), 0);
        EXPECT_EQ(network.getLocalIp(), "192.168.1.70");
        EXPECT_TRUE(network.getDHCP());
        EXPECT_EQ(network.getGateway(), "192.168.1.1");
        stopProgram();
    }
}

// The restart that importing the security item asks for, with the program's own restart time and
// the tool's own pace: the tool sees the device go down and come back, and goes on.
TEST_F(EmulatorProgramRun, TheToolSeesTheRestartAtItsOwnPace)
{
    startProgram("127.0.72.5", {}, 1);
    const std::vector<uint16_t> security = {ConfigItem::kDeviceSecurity};
    ASSERT_EQ(runPool(security, false, EnginePace::quickPacing()), ConfigThreadPool::kFinished);
    // The tool's own pace of the restart wait; replies may take as long as a busy machine needs.
    ConfigThread::Pacing ownPace;
    ownPace.loginTimeoutMs = DeviceSession::kReplyTimeoutMs;
    ASSERT_EQ(runPool(security, true, ownPace), ConfigThreadPool::kFinished);
    EXPECT_EQ(logOf("Import"), "EMU0000001(127.0.72.5) Import Result:\r\n" +
                                   resultLine("FILE_OUTLINE", "Import Success") +
                                   resultLine("DeviceSecurity", "Import Success") +
                                   resultLine("FILE_END_FLAG", "Import Success"));
    stopProgram();
}

TEST_F(EmulatorProgramRun, TheRepairDialogReadsAndSetsTheNetworkSettings)
{
    startProgram("127.0.72.6", {}, 1);
    startApp();
    inRepair([&](CDialogRepair& repair) {
        DialogAlter& network = repair.getNetworkPage();
        ui::ComboBoxControl* adapters = network.getDlgItemAs<ui::ComboBoxControl>(IDC_ALTER_COMBO_ADAPTER);
        ASSERT_EQ(1, adapters->getCount());
        EXPECT_EQ(u"LAN1", adapters->getLBText(0));
        EXPECT_EQ(0, adapters->getCurSel());
        EXPECT_EQ(0, network.getDlgItemAs<ui::ButtonControl>(IDC_ALTER_CHECK_DHCP)->getCheck());
        EXPECT_EQ(kAdapterAddressValue, address(network, IDC_ALTER_IP_DEVICE));
        EXPECT_EQ(0xFFFFFF00u, address(network, IDC_ALTER_IP_MASK));
        EXPECT_EQ(0xC0A80101u, address(network, IDC_ALTER_IP_GATEWAY));
        EXPECT_EQ(0xC0A80101u, address(network, IDC_ALTER_IP_PREFERRED_DNS));
        EXPECT_EQ(0u, address(network, IDC_ALTER_IP_ALTERNATE_DNS));
        EXPECT_TRUE(network.getDlgItem(IDC_ALTER_IP_DEVICE)->isWindowEnabled());

        network.getDlgItemAs<ui::IPAddressControl>(IDC_ALTER_IP_DEVICE)->setAddress(0xC0A80146u);
        EXPECT_TRUE(ui::input::click(network, IDC_ALTER_BTN_APPLY));
        EXPECT_EQ(translation(1, TK_AlterIPOK), u8(network.getResultLine().getText()));
    });
    // Opened again, the page reads what the device now holds.
    inRepair([&](CDialogRepair& repair) {
        EXPECT_EQ(0xC0A80146u, address(repair.getNetworkPage(), IDC_ALTER_IP_DEVICE));
    });
    // No box but those of the login tests missed.
    EXPECT_EQ(messages().size(), missedLoginTests) << messages().back();
    closeApp();
    stopProgram();
}

} // namespace
