// Whole configurations through the worker pool and the real item handlers, against emulated
// devices on loopback: every item exported from a camera and from a recorder that hold
// non-default values, imported into fresh devices of their kind and exported again; a camera's
// backup imported onto another product model without and with forced import; the restarts
// after the security and the platform registration items, which the run waits out.

#include "Quillfen/Engine/ConfigThreadPool.h"
#include "Quillfen/Engine/EngineFixture.h"

#include <algorithm>
#include <cstdlib>
#include <regex>

#include <tinyxml.h>

namespace {

using namespace engine_test;

enum Takes { kBoth, kCameraOnly, kRecorderOnly };

struct ItemRow {
    uint16_t number;
    const char* name;
    Takes takes;
    const char* held; // what the emulated device holds it as (the sensor: one per scheme)
};

// Every item a user can choose, with the name the logs give it, the kinds of device that hold
// it and the emulated device's record of it.
const ItemRow kItems[] = {
    {2, "PPPOE", kBoth, "PPPoEParam"},
    {3, "DeviceTime", kBoth, "DeviceTime"},
    {4, "MTU", kCameraOnly, "MTUParam"},
    {5, "PTZKeyboard", kCameraOnly, "PTZKeyboardParam"},
    {6, "PTZ", kBoth, "PTZParamEx"},
    {7, "NTP", kBoth, "NTPParam"},
    {8, "DDNS", kBoth, "DDNSParam"},
    {9, "AVStream", kCameraOnly, "AVStreamParam"},
    {10, "TimeZone", kBoth, "TimeZoneParam"},
    {11, "DeviceName", kBoth, "DeviceName"},
    {12, "SystemLanguage", kBoth, "LanguageId"},
    {13, "DeviceSecurity", kCameraOnly, "DeviceSecurityParam"},
    {14, "RS485Device", kBoth, "RS485Device"},
    {15, "CMSRegisterInfo", kBoth, "CMSRegisterInfoParam"},
    {16, "Disk", kBoth, "DiskParam"},
    {17, "RecordPolicy", kBoth, "RecordPolicy"},
    {18, "IOAlarmEvent", kBoth, "IOAlarmEvent"},
    {19, "DiskAlarmEvent", kBoth, "DiskAlarmEvent"},
    {20, "NetworkAlarmEvent", kCameraOnly, "NetworkAlarmEvent"},
    {21, "SMTPAction", kBoth, "SMTPActionParam"},
    {22, "IOAlarmOutAction", kBoth, "IOAlarmOutActionParam"},
    {23, "CameraDevice", kCameraOnly, "CameraDevice"},
    {24, "Loudhailer", kCameraOnly, "LoudhailerParam"},
    {25, "SVCStream", kCameraOnly, "SVCStreamParam"},
    {26, "ROI", kCameraOnly, "ROIInfoParam"},
    {27, "BlindArea", kCameraOnly, "BlindAreaParam"},
    {28, "VideoOutSwitch", kCameraOnly, "VideoOutSwitch"},
    {29, "MotionDetectEvent", kCameraOnly, "MotionDetectEvent"},
    {30, "OSD", kCameraOnly, "OSDUserParam"},
    {31, "Sensor", kCameraOnly, "SensorScheme"},
    {32, "NVRTimeReboot", kRecorderOnly, "NVRTimeRebootParam"},
    {33, "ToneArm", kCameraOnly, "ToneArmParam"},
    {34, "ChannelAccess", kRecorderOnly, "ChannelAccessParam"},
    {35, "ShareLiveVideoLayout", kRecorderOnly, "LiveVideoLayout"},
    {36, "RS232", kBoth, "RS232Param"},
    {37, "VoiceDenoise", kCameraOnly, "AudioProcessInfo"},
    {38, "UPNP", kBoth, "UpnpServiceParam"},
    {39, "IPFilter", kBoth, "NetworkPrivilegeInfo"},
};

constexpr int kCamera = DeviceKind::kCamera;
constexpr int kRecorder = DeviceKind::kRecorder;
constexpr const char* kCameraModel = "EMU-IPC-1";
constexpr const char* kRecorderModel = "EMU-NVR-1";

bool takes(const ItemRow& row, int type)
{
    return row.takes == kBoth || (row.takes == kCameraOnly) == (type != kRecorder);
}

std::vector<uint16_t> everyItem()
{
    std::vector<uint16_t> items;
    for (const ItemRow& row : kItems)
        items.push_back(row.number);
    return items;
}

int itemsOf(int type)
{
    return static_cast<int>(std::count_if(std::begin(kItems), std::end(kItems),
                                           [type](const ItemRow& row) { return takes(row, type); }));
}

std::string resultLine(const char* name, const char* message)
{
    return std::string("  ") + name + " : " + message + "\r\n";
}

// The export log of a device of the type: each item it holds exported, the others refused.
std::string exportLog(const std::string& id, const std::string& address, int type)
{
    std::string log = id + "(" + address + ") Export Result:\r\n" + resultLine("FILE_OUTLINE", "Export Success");
    for (const ItemRow& row : kItems)
        log += resultLine(row.name, takes(row, type) ? "Export Success" : "Device Not Support!");
    return log + resultLine("FILE_END_FLAG", "Export Success");
}

// The import log of a backup from a device of type `from` into one of type `into`: the outline
// line given, each record of the file imported or refused, then the chosen items the file
// lacks.
std::string importLog(const std::string& id, const std::string& address, int from, int into, const char* outline)
{
    std::string log = id + "(" + address + ") Import Result:\r\n" + resultLine("FILE_OUTLINE", outline);
    for (const ItemRow& row : kItems) {
        if (takes(row, from))
            log += resultLine(row.name, takes(row, into) ? "Import Success" : "Device Not Support!");
    }
    for (const ItemRow& row : kItems) {
        if (!takes(row, from))
            log += resultLine(row.name, "File Not Include");
    }
    return log + resultLine("FILE_END_FLAG", "Import Success");
}

// The device's records of an item (the sensor's four schemes, the PTZ settings of each of the
// channels).
std::vector<std::string> heldNames(const ItemRow& row, int channels)
{
    std::vector<std::string> names;
    if (row.number == 31) {
        for (int scheme = 0; scheme < 4; ++scheme)
            names.push_back(emu::sensorSchemeItem(scheme));
    } else if (row.number == 6) {
        for (int channel = 1; channel <= channels; ++channel)
            names.push_back(emu::channelRecordName(row.held, std::to_string(channel)));
    } else {
        names.push_back(row.held);
    }
    return names;
}

// An element as one line, whatever the spacing between its tags.
std::string compact(const std::string& element)
{
    TiXmlDocument document;
    document.Parse(element.c_str());
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    document.Accept(&printer);
    return printer.Str();
}

std::string attributeOf(const std::string& payload, const std::string& name)
{
    std::smatch m;
    if (!std::regex_search(payload, m, std::regex(" " + name + "=\"([^\"]*)\"")))
        return "<none>";
    return m[1].str();
}

class WholeConfigRun : public EngineFixture {
protected:
    // A device of the kind holding non-default values for every item (ready) or its factory
    // records, on a loopback address of its own. Both hold the hardware of their kind: a fresh
    // device is the same product, only unconfigured.
    Device& addConfigured(const std::string& id, const std::string& address, int type, bool ready,
                          const std::string& model = "")
    {
        const std::string productModel = !model.empty() ? model : type == kRecorder ? kRecorderModel : kCameraModel;
        Device& device = addDevice(id, address, type, productModel);
        emu::DeviceEmulatorConfig config = device.emulator->config();
        emu::RecordSet factory = emu::factoryRecords(config);
        const emu::RecordSet profile = emu::readyProfile(config);
        factory["HardwareCapability"] = profile.at("HardwareCapability");
        device.emulator->loadConfiguration(factory, ready ? profile : factory);
        device.emulator->setRestartDowntime(kRestartDowntimeMs);
        return device;
    }

    // Runs the pool over the devices as the application does and waits for its end; the final
    // combined state.
    int runPool(const std::vector<Device*>& chosen, bool import, const std::string& importFile = "", int force = 0)
    {
        ConfigThreadPool pool;
        ConfigThread::Pacing pacing;
        pacing.passPauseMs = 1;
        pacing.restartPauseMs = 10;
        pacing.restartCheckTimeoutMs = 50;
        pacing.restartWaitLimitMs = 30000;
        pacing.loginTimeoutMs = 3000;
        for (size_t i = 0; i < 2; ++i) {
            pool.getWorker(i)->setPacing(pacing);
            pool.getWorker(i)->setHandlerFactory(nullptr);
        }
        std::vector<DeviceBaseInfo> infos;
        for (const Device* d : chosen)
            infos.push_back(d->info);
        pool.setDevices(infos);
        pool.setItems(everyItem());
        pool.setBaseDirectory(baseDir);
        if (import) {
            pool.setImportFile(importFile);
            pool.setForceImport(force);
            EXPECT_TRUE(pool.startImport());
        } else {
            pool.setExportDirectory(exportDir);
            EXPECT_TRUE(pool.startExport());
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        int state = ConfigThreadPool::kRunning;
        while (state == ConfigThreadPool::kRunning && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            progress.clear();
            pool.getState(state, progress);
        }
        pool.reset();
        return state;
    }

    std::vector<ConfigItemRecord> backupOf(const Device& device) const
    {
        return recordsOf(TempDir::read(backupPath(device.info.getDeviceId())));
    }

    // The records of the backup of a device of the type: the outline, each item it holds, the
    // end record, in the order of the item table.
    static void expectBackupLayout(const std::vector<ConfigItemRecord>& records, int type)
    {
        std::vector<std::pair<char, uint16_t>> expected = {{'1', 0}};
        for (const ItemRow& row : kItems) {
            if (takes(row, type))
                expected.emplace_back('2', row.number);
        }
        expected.emplace_back('3', 1);
        std::vector<std::pair<char, uint16_t>> got;
        for (const ConfigItemRecord& r : records)
            got.emplace_back(r.kind, r.itemId);
        EXPECT_EQ(got, expected);
    }

    // Every item record of the second backup carries the payload of the first; the outlines
    // name each its own device and the same product model.
    static void expectSameItems(const std::vector<ConfigItemRecord>& first, const std::vector<ConfigItemRecord>& second,
                                const std::string& secondId)
    {
        ASSERT_EQ(first.size(), second.size());
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(attributeOf(second[0].payload, "ProductModel"), attributeOf(first[0].payload, "ProductModel"));
        EXPECT_EQ(attributeOf(second[0].payload, "DeviceID"), secondId);
        for (size_t i = 1; i < first.size(); ++i) {
            EXPECT_EQ(second[i].itemId, first[i].itemId);
            EXPECT_EQ(second[i].payload, first[i].payload) << "item " << first[i].itemId;
        }
    }

    static void expectEveryItemDiffers(const std::vector<ConfigItemRecord>& fresh,
                                       const std::vector<ConfigItemRecord>& configured)
    {
        ASSERT_EQ(fresh.size(), configured.size());
        for (size_t i = 1; i + 1 < fresh.size(); ++i)
            EXPECT_NE(fresh[i].payload, configured[i].payload) << "item " << fresh[i].itemId;
    }

    // The second device holds each item of its kind as the first does (the sensor's current
    // scheme, which the item does not carry, aside).
    static void expectSameRecords(const Device& first, const Device& second, int type)
    {
        const int channels = std::atoi(attributeOf(first.emulator->record("HardwareCapability"), "ChannelNum").c_str());
        for (const ItemRow& row : kItems) {
            if (!takes(row, type))
                continue;
            for (const std::string& name : heldNames(row, channels)) {
                const std::string a = first.emulator->record(name);
                const std::string b = second.emulator->record(name);
                ASSERT_TRUE(!a.empty() && !b.empty()) << name;
                EXPECT_EQ(compact(b), compact(a)) << name;
            }
        }
    }

    // A restart takes the device away long enough for the wait's eleven failed checks.
    static constexpr int kRestartDowntimeMs = 800;
    std::map<std::string, int> progress;
};

TEST_F(WholeConfigRun, CameraAndRecorderComeBackWholeThroughBackupFiles)
{
    Device& camera = addConfigured("CAM-A", "127.0.0.21", kCamera, true);
    Device& recorder = addConfigured("NVR-A", "127.0.0.22", kRecorder, true);
    Device& freshCamera = addConfigured("CAM-B", "127.0.0.23", kCamera, false);
    Device& freshRecorder = addConfigured("NVR-B", "127.0.0.24", kRecorder, false);

    ASSERT_EQ(runPool({&camera, &recorder}, false), ConfigThreadPool::kFinished);
    EXPECT_EQ(progress, (std::map<std::string, int>{{"CAM-A", itemsOf(kCamera)}, {"NVR-A", itemsOf(kRecorder)}}));
    EXPECT_EQ(logOf("CAM-A", "Export"), exportLog("CAM-A", "127.0.0.21", kCamera));
    EXPECT_EQ(logOf("NVR-A", "Export"), exportLog("NVR-A", "127.0.0.22", kRecorder));
    const std::vector<ConfigItemRecord> cameraBackup = backupOf(camera);
    const std::vector<ConfigItemRecord> recorderBackup = backupOf(recorder);
    expectBackupLayout(cameraBackup, kCamera);
    expectBackupLayout(recorderBackup, kRecorder);
    EXPECT_EQ(attributeOf(cameraBackup[0].payload, "ProductModel"), kCameraModel);

    // The fresh devices do not hold the configurations yet.
    ASSERT_EQ(runPool({&freshCamera, &freshRecorder}, false), ConfigThreadPool::kFinished);
    expectEveryItemDiffers(backupOf(freshCamera), cameraBackup);
    expectEveryItemDiffers(backupOf(freshRecorder), recorderBackup);

    ASSERT_EQ(runPool({&freshCamera}, true, backupPath("CAM-A")), ConfigThreadPool::kFinished);
    EXPECT_EQ(progress, (std::map<std::string, int>{{"CAM-B", itemsOf(kCamera)}}));
    EXPECT_EQ(logOf("CAM-B", "Import"), importLog("CAM-B", "127.0.0.23", kCamera, kCamera, "Import Success"));
    // DeviceSecurity and CMSRegisterInfo each restarted the camera; the run went on after each.
    EXPECT_EQ(freshCamera.emulator->restarts(), 2);

    ASSERT_EQ(runPool({&freshRecorder}, true, backupPath("NVR-A")), ConfigThreadPool::kFinished);
    EXPECT_EQ(progress, (std::map<std::string, int>{{"NVR-B", itemsOf(kRecorder)}}));
    EXPECT_EQ(logOf("NVR-B", "Import"), importLog("NVR-B", "127.0.0.24", kRecorder, kRecorder, "Import Success"));
    EXPECT_EQ(freshRecorder.emulator->restarts(), 1);

    ASSERT_EQ(runPool({&freshCamera, &freshRecorder}, false), ConfigThreadPool::kFinished);
    expectSameItems(cameraBackup, backupOf(freshCamera), "CAM-B");
    expectSameItems(recorderBackup, backupOf(freshRecorder), "NVR-B");
    expectSameRecords(camera, freshCamera, kCamera);
    expectSameRecords(recorder, freshRecorder, kRecorder);
}

TEST_F(WholeConfigRun, AnotherProductModelTakesTheBackupOnlyWhenForced)
{
    Device& camera = addConfigured("CAM-A", "127.0.0.21", kCamera, true);
    Device& otherCamera = addConfigured("CAM-X", "127.0.0.25", kCamera, false, "EMU-IPC-2");
    Device& recorder = addConfigured("NVR-X", "127.0.0.26", kRecorder, false);
    ASSERT_EQ(runPool({&camera}, false), ConfigThreadPool::kFinished);
    const std::vector<ConfigItemRecord> cameraBackup = backupOf(camera);
    const emu::RecordSet untouched = otherCamera.emulator->records();

    // Refused at the outline: nothing reaches the device.
    otherCamera.emulator->clearReceived();
    ASSERT_EQ(runPool({&otherCamera}, true, backupPath("CAM-A")), ConfigThreadPool::kFinished);
    EXPECT_EQ(progress, (std::map<std::string, int>{{"CAM-X", 0}}));
    EXPECT_EQ(logOf("CAM-X", "Import"), "CAM-X(127.0.0.25) Import Result:\r\n" +
                                            resultLine("FILE_OUTLINE", "Device Not Support!"));
    EXPECT_EQ(otherCamera.emulator->records(), untouched);
    EXPECT_EQ(otherCamera.emulator->restarts(), 0);

    // Forced: the camera of the other model takes every item; the recorder takes those of its
    // kind and refuses the camera's own.
    ASSERT_EQ(runPool({&otherCamera, &recorder}, true, backupPath("CAM-A"), 1), ConfigThreadPool::kFinished);
    const int common = static_cast<int>(
        std::count_if(std::begin(kItems), std::end(kItems), [](const ItemRow& row) { return row.takes == kBoth; }));
    EXPECT_EQ(progress, (std::map<std::string, int>{{"CAM-X", itemsOf(kCamera)}, {"NVR-X", common}}));
    EXPECT_EQ(logOf("CAM-X", "Import"),
              importLog("CAM-X", "127.0.0.25", kCamera, kCamera, "Product Modle Not Match!"));
    EXPECT_EQ(logOf("NVR-X", "Import"),
              importLog("NVR-X", "127.0.0.26", kCamera, kRecorder, "Product Modle Not Match!"));
    EXPECT_EQ(otherCamera.emulator->restarts(), 2);
    EXPECT_EQ(recorder.emulator->restarts(), 1);

    ASSERT_EQ(runPool({&otherCamera}, false), ConfigThreadPool::kFinished);
    const std::vector<ConfigItemRecord> after = backupOf(otherCamera);
    ASSERT_EQ(after.size(), cameraBackup.size());
    EXPECT_EQ(attributeOf(after[0].payload, "ProductModel"), "EMU-IPC-2");
    for (size_t i = 1; i < after.size(); ++i)
        EXPECT_EQ(after[i].payload, cameraBackup[i].payload) << "item " << after[i].itemId;
    expectSameRecords(camera, otherCamera, kCamera);
}

} // namespace
