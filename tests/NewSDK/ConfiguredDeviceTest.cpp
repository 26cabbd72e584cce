// A whole camera and a whole recorder configuration through the controllers: every read of the
// catalogue and of the sensor controller answers what the emulated device holds, every write
// leaves there what it carried, commands of the other kind are refused, and the restart and the
// factory restore behave as a device does.

#include "CatalogueTable.h"
#include "SessionFixture.h"

#include "emulator/DeviceProfiles.h"
#include "NewSDK/SDK_DeviceController.h"
#include "NewSDK/SDK_DeviceSessionCreator.h"
#include "NewSDK/SensorController.h"

#include <memory>

namespace {

using namespace sdk_test;
using catalogue_test::Prepared;
using catalogue_test::Row;

struct DeviceKind {
    const char* name;
    int deviceType;
};

void PrintTo(const DeviceKind& kind, std::ostream* out) { *out << kind.name; }

class FullConfiguration : public ::testing::TestWithParam<DeviceKind> {
protected:
    void SetUp() override
    {
        setCredentialKey(kTestKey);
        DeviceSessionManager::instance().setHeartbeatThreadEnabled(false);
        config.deviceType = GetParam().deviceType;
        device.reset(new emu::DeviceEmulator(config));
        ASSERT_TRUE(device->start());
        factory = emu::factoryRecords(config);
        ready = emu::readyProfile(config);
        device->loadConfiguration(factory, ready);
        login();
    }
    void TearDown() override
    {
        if (handle != 0)
            destroyDeviceSession(handle);
        device->stop();
        clearCredentialKey();
    }

    void login()
    {
        DeviceInfoEx d;
        d.setDeviceAddr(loopbackAddr(device->port()));
        d.setUserID("admin");
        d.setPassword("admin");
        ASSERT_EQ(createDeviceSession(d, 2000, handle), 0);
        ASSERT_TRUE(controller.setSession(handle));
    }

    static void reportSkipped(const std::vector<std::string>& skipped)
    {
        if (skipped.empty())
            return;
        std::string names;
        for (const std::string& s : skipped)
            names += " " + s;
        std::cout << "[ SKIPPED  ] no mapper yet for the records of:" << names << "\n";
    }

    // The rows of the catalogue and the sensor controller that `picks` chooses and whose records
    // all have mappers; the others are named as skipped.
    static std::vector<const Row*> runnable(const std::function<bool(const Row&)>& picks)
    {
        std::vector<const Row*> rows;
        std::vector<std::string> skipped;
        for (const auto* table : {&catalogue_test::catalogueRows(), &catalogue_test::sensorRows()}) {
            for (const Row& row : *table) {
                if (!picks(row))
                    continue;
                if (catalogue_test::missingMappers(row).empty())
                    rows.push_back(&row);
                else
                    skipped.push_back(row.method);
            }
        }
        reportSkipped(skipped);
        return rows;
    }

    // The item a read answers from; the scheme texts go by the selected scheme (0 here).
    static std::string heldItem(const emu::ConfigItem& item)
    {
        return std::string(item.name) == "SensorScheme" ? emu::sensorSchemeItem(0) : item.name;
    }

    emu::DeviceEmulatorConfig config;
    std::unique_ptr<emu::DeviceEmulator> device;
    emu::RecordSet factory, ready;
    int handle = 0;
    RemoteSensorController controller;
};

TEST_P(FullConfiguration, ReadsAnswerWhatTheDeviceHolds)
{
    for (const Row* row : runnable([](const Row& r) { return r.reply != nullptr; })) {
        SCOPED_TRACE(row->method);
        const Prepared p = row->prepare();
        std::string taken;
        const int result = p.call(controller, taken);
        const emu::ConfigItem* item = emu::itemOfCommand(row->command);
        if (item == nullptr) { // the summary, which the device answers from what it is
            EXPECT_EQ(result, 0);
            EXPECT_NE(taken, p.untouched);
            continue;
        }
        if (row->response == 0) { // no reply can answer it, whatever the device says
            EXPECT_EQ(result, SDKResult::kNotInResponseTable);
            continue;
        }
        if (!emu::deviceTakes(config.deviceType, row->command)) {
            EXPECT_EQ(result, emu::kUnsupportedCommandCode);
            EXPECT_EQ(taken, p.untouched);
            continue;
        }
        const std::string held = device->record(heldItem(*item));
        ASSERT_FALSE(held.empty()) << "the profile holds every item whose record has a mapper";
        EXPECT_EQ(result, 0);
        EXPECT_EQ(taken, p.takenFrom(held));
        EXPECT_NE(taken, p.untouched);
    }
}

TEST_P(FullConfiguration, WritesLeaveWhatTheyCarried)
{
    // The writes of configuration records (not the sensor's, the restart or the restore).
    const auto writesARecord = [](const Row& r) {
        const emu::ConfigItem* item = emu::itemOfCommand(r.command);
        return r.reply == nullptr && item != nullptr && item->element != std::string("Parameters") &&
               r.command != emu::kRestart && r.command != emu::kRestore;
    };
    for (const Row* row : runnable(writesARecord)) {
        const emu::ConfigItem* item = emu::itemOfCommand(row->command);
        SCOPED_TRACE(row->method);
        const Prepared p = row->prepare();
        const std::string before = device->record(item->name);
        std::string taken;
        const int result = p.call(controller, taken);
        if (!emu::deviceTakes(config.deviceType, row->command)) {
            EXPECT_EQ(result, emu::kUnsupportedCommandCode);
            EXPECT_EQ(device->record(item->name), before);
            continue;
        }
        EXPECT_EQ(result, 0);
        // A record held per channel is that of the channel the catalogue's write names (7).
        const bool byChannel = item->rule == emu::WriteRule::ByChannel;
        const std::string held = device->record(byChannel ? emu::channelRecordName(item->name, "7") : item->name);
        if (item->rule == emu::WriteRule::Replace || byChannel)
            EXPECT_EQ(catalogue_test::canonical(held), p.sentRecord);
        else
            EXPECT_NE(held, before) << "folded into the held list";
    }
}

TEST_P(FullConfiguration, RestartKeepsAndRestoreReplacesTheConfiguration)
{
    device->setRestartDowntime(200);
    SDK_DeviceController plain;
    ASSERT_TRUE(plain.setSession(handle));
    // The restart and the restore carry a ChannelId: without its mapper they cannot be sent.
    if (!catalogue_test::missingMappers(Row{"reboot", 18002, 10000, {"ChannelId"}, nullptr, nullptr}).empty())
        GTEST_SKIP() << "no mapper yet for ChannelId";
    ASSERT_EQ(plain.reboot(), 0);
    ASSERT_TRUE(device->waitForRestarts(1, 5000));
    EXPECT_NE(plain.reboot(), 0) << "the old connection is gone";
    destroyDeviceSession(handle);
    handle = 0;
    login();
    ASSERT_TRUE(plain.setSession(handle));
    EXPECT_EQ(device->records(), ready) << "the same configuration after the restart";

    ASSERT_EQ(plain.restoreDefault({emu::kHoldNetworkAddress}), 0);
    emu::RecordSet expected = factory;
    if (ready.count("HostNetwork") != 0)
        expected["HostNetwork"] = ready["HostNetwork"];
    EXPECT_EQ(device->records(), expected);
    ASSERT_EQ(plain.restoreDefault({0}), 0);
    EXPECT_EQ(device->records(), factory);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FullConfiguration,
                         ::testing::Values(DeviceKind{"Camera", 1}, DeviceKind{"Recorder", 5}),
                         [](const ::testing::TestParamInfo<DeviceKind>& info) { return std::string(info.param.name); });

} // namespace
