// The export and import controls with the engine's own worker pool against emulated cameras on
// loopback: devices found by a search and ticked, items chosen, a folder or file given through the
// prompts; the progress of each row up to its result, the backup files and logs the run leaves,
// an import with and without the force flag, and closing the application while a search and an
// export run.

#include "Quillfen/App/AppFixture.h"

#include "emulator/ConfiguredDevice.h"
#include "emulator/DeviceProfiles.h"
#include "emulator/SearchResponder.h"
#include "Quillfen/App/UiTextKeys.h"
#include "Quillfen/Engine/BackupFile.h"
#include "Quillfen/Engine/ConfigItemTable.h"

#include <unistd.h>

#include <filesystem>
#include <map>

using namespace apptest;
using namespace res;

namespace {

// The selection window's boxes of the device name and NTP items.
const int kDeviceNameBox = IDC_CHECK_DEVICE_NAME;
const int kNtpBox = IDC_CHECK_NTP;

emu::DeviceEmulatorConfig cameraConfig(const std::string& address, const std::string& id, const std::string& model)
{
    emu::DeviceEmulatorConfig config = emulatedConfig(address, id, 1);
    config.productModel = model;
    config.deviceName = "name-" + id;
    return config;
}

class EngineRun : public AppFixture
{
protected:
    explicit EngineRun(const std::string& firstId = "CAM-A", const std::string& secondId = "CAM-B")
        : groupPort(freeUdpPortPair()), responder("234.5.6.8", groupPort),
          first(cameraConfig("127.0.0.2", firstId, "EMU-IPC-1")),
          second(cameraConfig("127.0.0.3", secondId, "EMU-IPC-2"))
    {
        // A folder name outside ASCII: the chosen path reaches the engine as UTF-8.
        exportFolder = folder.path() + "/备份 export";
        mkdir(exportFolder.c_str(), 0700);
        threadLog = folder.path() + "/ThreadException.log";
        setThreadExceptionLogPath(threadLog);
    }
    ~EngineRun() override { setThreadExceptionLogPath(""); }

    void SetUp() override
    {
        ASSERT_TRUE(responder.start());
        ASSERT_TRUE(first.start());
        ASSERT_TRUE(second.start());
        // The first camera holds settings of its own, the second its factory ones.
        first.loadConfiguration(emu::factoryRecords(first.config()), emu::readyProfile(first.config()));
        second.loadConfiguration(emu::factoryRecords(second.config()), emu::factoryRecords(second.config()));
        responder.setDevices({answerOf(first), answerOf(second)});
        startApp();
        searchGroupOnLoopback("234.5.6.8", groupPort);
    }

    CListCtrlEx& list() { return dialog->getDeviceList(); }

    // Row texts of column 4 by device identifier.
    std::map<std::string, std::string> stateTexts()
    {
        std::map<std::string, std::string> texts;
        onUi([&] {
            for (int row = 0; row < list().getItemCount(); ++row)
                texts[u8(list().getItemText(row, 1))] = u8(list().getItemText(row, 4));
        });
        return texts;
    }
    bool enabled(int id)
    {
        bool on = false;
        onUi([&] { on = dialog->getDlgItem(id)->isWindowEnabled(); });
        return on;
    }
    bool discoveryRuns()
    {
        bool running = true;
        onUi([&] { running = dialog->getSearchFront().getManager().getImpl().isRunning(); });
        return running;
    }

    // Searches until both cameras are listed as usable, stops the search and ticks every row.
    void findAndTickBoth()
    {
        onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_START_SEARCH)); });
        const std::string usable = translation(1, TK_Usable);
        ASSERT_TRUE(eventually([&] {
            auto texts = stateTexts();
            return texts.size() == 2 && texts["CAM-A"] == usable && texts["CAM-B"] == usable;
        }));
        onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_STOP_SEARCH)); });
        ASSERT_TRUE(eventually([&] { return !discoveryRuns(); }));
        onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_CHECK_SELECT_ALL)); });
    }

    // Leaves only the given boxes of the selection window ticked.
    void chooseItems(const std::vector<int>& boxIds)
    {
        onUi([&] {
            CDialogConfigSelect& selection = dialog->getSelectionPage();
            EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_CONFIG_ITEMS));
            EXPECT_TRUE(ui::input::click(selection, IDC_BTN_SELECT_NONE));
            if (!selection.isAllCleared())
            {
                EXPECT_TRUE(ui::input::click(selection, IDC_BTN_SELECT_NONE));
            }
            for (int id : boxIds)
                EXPECT_TRUE(ui::input::click(selection, id));
            EXPECT_TRUE(ui::input::pressKey(selection, ui::VK_ESCAPE));
        });
    }

    // Waits until the run is over: the controls are given back and the refresh thread has ended.
    void waitForRunEnd()
    {
        ASSERT_TRUE(eventually([&] { return enabled(IDC_BTN_EXPORT); }, 60000));
        ASSERT_TRUE(eventually([&] {
            bool running = true;
            onUi([&] { running = dialog->getRefreshThread()->isRunning(); });
            return !running;
        }));
    }

    // Exports the chosen items of both cameras into the export folder.
    void exportBoth()
    {
        services.queueFolder(u16(exportFolder));
        onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_EXPORT)); });
        waitForRunEnd();
    }

    void importFrom(const std::string& path)
    {
        services.queueFile(u16(path));
        onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_IMPORT)); });
        waitForRunEnd();
    }

    std::string backupOf(const std::string& id) const { return exportFolder + "/Config ID " + id; }
    // The kinds and item numbers of a backup file's records, e.g. "1:0 2:11 3:...".
    static std::string recordsOf(const std::string& bytes)
    {
        std::string out;
        size_t offset = 0;
        while (offset < bytes.size())
        {
            ConfigItemRecord record;
            const int n = parseConfigItemRecord(reinterpret_cast<const uint8_t*>(bytes.data()) + offset,
                                                static_cast<int>(bytes.size() - offset), record);
            if (n <= 0)
                return out + " unreadable";
            out += (out.empty() ? "" : " ") + std::string(1, record.kind) + ":" + std::to_string(record.itemId);
            offset += static_cast<size_t>(n);
        }
        return out;
    }
    std::string logOf(const std::string& id, const char* kind) const
    {
        return TempDir::read(folder.path() + "/log/Config ID " + id + "_" + kind + ".log");
    }

    void closeDuringExportAndSearch(bool systemClose);

    uint16_t groupPort;
    emu::SearchResponder responder;
    emu::DeviceEmulator first;
    emu::DeviceEmulator second;
    std::string exportFolder;
    std::string threadLog;
};

} // namespace

TEST_F(EngineRun, AnExportOfTickedDevicesWritesEachBackupAndEndsWithTheResultOfEachRow)
{
    findAndTickBoth();
    chooseItems({kNtpBox, kDeviceNameBox});
    services.queueFolder(u16(exportFolder));
    const std::string wait = translation(1, TK_Wait);
    onUi([&] {
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_EXPORT));
        EXPECT_EQ((std::vector<uint16_t>{11, 7}), dialog->getItemNumbers());
        for (int row = 0; row < list().getItemCount(); ++row)
            EXPECT_EQ(wait, u8(list().getItemText(row, 4)));
    });
    EXPECT_FALSE(enabled(IDC_BTN_IMPORT));
    waitForRunEnd();

    const std::string succeed = translation(1, TK_Succeed);
    const int endItem = ConfigItem::kEndFlag;
    EXPECT_EQ((std::map<std::string, std::string>{{"CAM-A", succeed}, {"CAM-B", succeed}}), stateTexts());
    for (int id : {IDC_BTN_IMPORT, IDC_BTN_START_SEARCH, IDC_BTN_CONFIG_ITEMS, IDC_CHECK_FORCE_IMPORT})
        EXPECT_TRUE(enabled(id)) << id;
    for (const char* id : {"CAM-A", "CAM-B"})
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(recordsOf(TempDir::read(backupOf(id))), "1:0 2:11 2:7 3:" + std::to_string(endItem));
        EXPECT_EQ(std::string(id) + "(" + (id[4] == 'A' ? "127.0.0.2" : "127.0.0.3") +
                      ") Export Result:\r\n"
                      "  FILE_OUTLINE : Export Success\r\n"
                      "  DeviceName : Export Success\r\n"
                      "  NTP : Export Success\r\n"
                      "  FILE_END_FLAG : Export Success\r\n",
                  logOf(id, "Export"));
    }
    EXPECT_EQ("admin", first.lastLoginUser());
    EXPECT_TRUE(messages().empty());
    closeApp();
}

TEST_F(EngineRun, AnImportOfAnotherModelsBackupNeedsTheForceFlag)
{
    findAndTickBoth();
    chooseItems({kDeviceNameBox, kNtpBox});
    exportBoth();
    const std::string before = second.record("NTPParam");
    ASSERT_NE(first.record("NTPParam"), before);

    // The first camera's backup into both: the second camera is of another model.
    importFrom(backupOf("CAM-A"));
    EXPECT_EQ((std::map<std::string, std::string>{{"CAM-A", translation(1, TK_Succeed)},
                                                  {"CAM-B", translation(1, TK_Failed)}}),
              stateTexts());
    EXPECT_EQ(before, second.record("NTPParam"));
    EXPECT_EQ(0u, second.countOf(32714));

    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_CHECK_FORCE_IMPORT)); });
    importFrom(backupOf("CAM-A"));
    EXPECT_EQ((std::map<std::string, std::string>{{"CAM-A", translation(1, TK_Succeed)},
                                                  {"CAM-B", translation(1, TK_Succeed)}}),
              stateTexts());
    EXPECT_EQ(first.record("NTPParam"), second.record("NTPParam"));
    EXPECT_EQ(first.record("DeviceName"), second.record("DeviceName"));
    const std::string log = logOf("CAM-B", "Import");
    EXPECT_NE(std::string::npos, log.find("NTP : Import Success")) << log;
    EXPECT_TRUE(messages().empty());
    closeApp();
}

// A box held up while an import waits for the cameras it restarted: the rows follow the run to
// its end meanwhile (the refresh thread's texts reach them), and the box still gets its answer.
TEST_F(EngineRun, TheRowsFollowAnImportsRestartWaitWhileABoxIsUp)
{
    findAndTickBoth();
    chooseItems({IDC_CHECK_DEVICE_SECURITY, kDeviceNameBox});
    exportBoth();
    // A row whose device does not answer: its pen brings up a message box.
    onUi([&] {
        DeviceBaseInfo gone;
        gone.setDeviceId("GONE");
        gone.setDeviceIP("127.0.0.9");
        gone.setDevicePort(first.port());
        gone.setState(4);
        dialog->updateDeviceRow(gone);
    });
    // Away long enough for the import to see it go, on a busy machine too.
    first.setRestartDowntime(3000);
    // The first camera alone takes its backup back.
    onUi([&] {
        for (int row = 0; row < list().getItemCount(); ++row)
            if (u8(list().getItemText(row, 1)) == "CAM-B")
                EXPECT_TRUE(ui::input::clickListItem(*dialog, IDC_LIST_DEVICES, row, 0, ui::LVHT_ONITEM));
    });
    services.queueFile(u16(backupOf("CAM-A")));
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_IMPORT)); });
    // The import of the security item restarts the camera; the box comes up during the wait.
    ASSERT_TRUE(first.waitForCount(emu::kRestart, 1, 30000)) << "the import did not restart the camera";
    services.holdBoxes(true);
    postUi([this] { ui::input::clickListItem(*dialog, IDC_LIST_DEVICES, 2, 5, ui::LVHT_ONITEM); });
    ASSERT_TRUE(services.waitForHeldBox(20000));
    EXPECT_EQ(translation(1, TK_NoteGetParameterFail), messages().back());
    const std::string succeed = translation(1, TK_Succeed);
    // The box came up while the camera was still away.
    EXPECT_NE(stateTexts()["CAM-A"], succeed);
    EXPECT_EQ(first.restarts(), 0);
    EXPECT_TRUE(eventually([&] { return stateTexts()["CAM-A"] == succeed && enabled(IDC_BTN_IMPORT); }, 60000))
        << "the row stood still while the box was up: " << stateTexts()["CAM-A"];
    EXPECT_EQ(first.restarts(), 1) << "the camera is not back";
    EXPECT_EQ(second.countOf(emu::kRestart), 0u);
    ASSERT_TRUE(services.answerHeldBox(ui::IDOK_ANSWER));
    services.holdBoxes(false);
    onUi([] {});
    EXPECT_FALSE(thread.application()->isModalRunning(IDD_DIALOG_REPAIR));
    closeApp();
}

// Starts an export of both cameras, slowed down so that it is still at work, and a search beside
// it (the search front allows one while the buttons do not), then ends the application by the
// close button or by the system's Close (Alt+F4, which skips the close button's steps): every
// thread stops, nothing speaks to the devices afterwards, no half-written backup stays.
void EngineRun::closeDuringExportAndSearch(bool systemClose)
{
    findAndTickBoth();
    chooseItems({kDeviceNameBox, kNtpBox});
    first.setReplyDelay(300);
    second.setReplyDelay(300);
    first.clearReceived();
    second.clearReceived();
    services.queueFolder(u16(exportFolder));
    SafePointer<GThread> poll;
    SafePointer<GThread> refresh;
    onUi([&] {
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_EXPORT));
        poll = dialog->getDetectThread();
        refresh = dialog->getRefreshThread();
    });
    // The search stopped before may still be ending its last pass: a start then answers -11.
    ASSERT_TRUE(eventually([&] {
        int result = -1;
        onUi([&] { result = dialog->getSearchFront().startSearch(); });
        return result == 0;
    }));
    ASSERT_TRUE(eventually([&] { return first.countOf(emu::kLogin) > 0 && second.countOf(emu::kLogin) > 0; }));
    EXPECT_TRUE(refresh->isRunning());
    EXPECT_TRUE(discoveryRuns());
    if (systemClose)
    {
        onUi([&] { EXPECT_TRUE(ui::input::systemCommand(*dialog, ui::SC_CLOSE)); });
        ASSERT_TRUE(thread.waitForBody(20000));
        dialog = nullptr;
    }
    else
    {
        closeApp();
    }
    EXPECT_FALSE(poll->isRunning());
    EXPECT_FALSE(refresh->isRunning());
    const size_t firstCount = first.received().size();
    const size_t secondCount = second.received().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_EQ(firstCount, first.received().size());
    EXPECT_EQ(secondCount, second.received().size());
    EXPECT_EQ(std::string::npos, TempDir::read(threadLog).find("force stop thread("));
    for (const auto& entry : std::filesystem::directory_iterator(exportFolder))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
}

TEST_F(EngineRun, TheCloseButtonDuringASearchAndAnExportStopsEveryThread)
{
    closeDuringExportAndSearch(false);
}

TEST_F(EngineRun, TheSystemCloseDuringASearchAndAnExportStopsEveryThread)
{
    closeDuringExportAndSearch(true);
}

// Every box is ticked from the start: an export takes all 38 items in the window's order. A
// camera that refuses the login ends as failed; the other's row count is the number of item
// records its backup file holds.
TEST_F(EngineRun, AnExportOfEveryItemCountsWhatTheBackupHoldsAndALoginRefusedEndsAsFailed)
{
    findAndTickBoth();
    second.setLoginAccepted(false);
    services.queueFolder(u16(exportFolder));
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_EXPORT)); });
    // Forty passes 50 ms apart: the refresh thread shows the run at work before it ends.
    const std::string work = translation(1, TK_Work) + "(";
    ASSERT_TRUE(eventually([&] { return stateTexts()["CAM-A"].compare(0, work.size(), work) == 0; }));
    EXPECT_EQ("/38)", stateTexts()["CAM-A"].substr(stateTexts()["CAM-A"].size() - 4));
    waitForRunEnd();
    std::vector<uint16_t> items;
    onUi([&] { items = dialog->getItemNumbers(); });
    ASSERT_EQ(38u, items.size());

    const std::string log = logOf("CAM-A", "Export");
    // Each item has its line, in the order of the window.
    size_t at = 0;
    for (uint16_t item : items)
    {
        at = log.find("  " + getConfigItemName(item) + " : ", at);
        ASSERT_NE(std::string::npos, at) << getConfigItemName(item) << "\n" << log;
    }
    const std::string records = recordsOf(TempDir::read(backupOf("CAM-A")));
    size_t itemRecords = 0;
    for (size_t p = records.find("2:"); p != std::string::npos; p = records.find("2:", p + 2))
        ++itemRecords;
    const std::string counted = itemRecords == items.size()
                                    ? translation(1, TK_Succeed)
                                    : translation(1, TK_Complete) + "(" + std::to_string(itemRecords) + "/38)";
    EXPECT_EQ((std::map<std::string, std::string>{{"CAM-A", counted}, {"CAM-B", translation(1, TK_Failed)}}),
              stateTexts())
        << log;
    EXPECT_GT(itemRecords, 0u);
    closeApp();
}

namespace {

// The application started in a working folder without the folder "language": no text has a
// translation.
class EngineRunWithoutTexts : public EngineRun
{
protected:
    void SetUp() override
    {
        char here[4096];
        ASSERT_NE(nullptr, getcwd(here, sizeof(here)));
        previousFolder = here;
        ASSERT_EQ(0, chdir(folder.path().c_str()));
        EngineRun::SetUp();
    }
    void TearDown() override { EXPECT_EQ(0, chdir(previousFolder.c_str())); }

    std::string previousFolder;
};

} // namespace

TEST_F(EngineRunWithoutTexts, TheDialogStillSearchesAndExportsWithEmptyLabelsAndNoColumns)
{
    onUi([&] {
        EXPECT_EQ(u"", dialog->getDlgItemText(IDC_BTN_EXPORT));
        EXPECT_EQ(0, list().getColumnCount());
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_START_SEARCH));
    });
    ASSERT_TRUE(eventually([&] {
        const std::vector<DeviceBaseInfo> devices = dialog->getDevices();
        return devices.size() == 2 && devices[0].getState() == 4 && devices[1].getState() == 4;
    }));
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_STOP_SEARCH)); });
    ASSERT_TRUE(eventually([&] { return !discoveryRuns(); }));
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_CHECK_SELECT_ALL)); });
    chooseItems({kDeviceNameBox});
    exportBoth();
    EXPECT_EQ(u"", services.records().back().text);
    for (const char* id : {"CAM-A", "CAM-B"})
        EXPECT_EQ(recordsOf(TempDir::read(backupOf(id))), "1:0 2:11 3:1") << id;
    EXPECT_TRUE(messages().empty());
    closeApp();
}

namespace {

// Identifiers the list cuts: one of exactly the list's 127 characters, and two longer ones that
// begin with it, so that all three rows show the same identifier.
const std::string kShownId = "LONG-ID-" + std::string(119, '7');
const std::string kLongerId = kShownId + "A";
const std::string kLongestId = kShownId + "B" + std::string(72, 'x');

class EngineRunWithLongIds : public EngineRun {
protected:
    EngineRunWithLongIds() : EngineRun(kLongerId, kLongestId), third(cameraConfig("127.0.0.4", kShownId, "EMU-IPC-3"))
    {}

    void SetUp() override
    {
        ASSERT_TRUE(third.start());
        third.loadConfiguration(emu::factoryRecords(third.config()), emu::readyProfile(third.config()));
        EngineRun::SetUp();
        responder.setDevices({answerOf(first), answerOf(second), answerOf(third)});
    }

    // Column 4 of each row by the whole identifier of the row's device.
    std::map<std::string, std::string> stateTextsByDevice()
    {
        std::map<std::string, std::string> texts;
        const std::vector<DeviceBaseInfo> devices = dialog->getDevices();
        onUi([&] {
            for (int row = 0; row < list().getItemCount() && row < static_cast<int>(devices.size()); ++row)
                texts[devices[static_cast<size_t>(row)].getDeviceId()] = u8(list().getItemText(row, 4));
        });
        return texts;
    }

    emu::DeviceEmulator third;
};

} // namespace

TEST_F(EngineRunWithLongIds, EachRowShowsTheWaitTheProgressAndTheResultOfItsOwnDevice)
{
    ASSERT_EQ(127u, kShownId.size());
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_START_SEARCH)); });
    const std::string usable = translation(1, TK_Usable);
    ASSERT_TRUE(eventually([&] {
        auto texts = stateTextsByDevice();
        return texts.size() == 3 && texts[kShownId] == usable && texts[kLongerId] == usable &&
               texts[kLongestId] == usable;
    }));
    onUi([&] {
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_STOP_SEARCH));
        // Every row shows the same identifier: the first 127 characters of its device's.
        for (int row = 0; row < list().getItemCount(); ++row)
            EXPECT_EQ(u16(kShownId), list().getItemText(row, 1)) << row;
    });
    ASSERT_TRUE(eventually([&] { return !discoveryRuns(); }));
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_CHECK_SELECT_ALL)); });
    chooseItems({kNtpBox, kDeviceNameBox});
    // Slow replies keep each device at work for more than a refresh; the longest refuses its login
    // (and so may end before a refresh sees it at work).
    first.setReplyDelay(400);
    third.setReplyDelay(400);
    second.setLoginAccepted(false);

    services.queueFolder(u16(exportFolder));
    const std::string wait = translation(1, TK_Wait);
    const std::vector<DeviceBaseInfo> devices = dialog->getDevices();
    ASSERT_EQ(3u, devices.size());
    onUi([&] {
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_EXPORT));
        for (int row = 0; row < list().getItemCount(); ++row)
            EXPECT_EQ(wait, u8(list().getItemText(row, 4))) << devices[static_cast<size_t>(row)].getDeviceId();
    });
    const std::string work = translation(1, TK_Work) + "(";
    std::map<std::string, bool> atWork;
    ASSERT_TRUE(eventually(
        [&] {
            for (const auto& entry : stateTextsByDevice())
                atWork[entry.first] = atWork[entry.first] || entry.second.compare(0, work.size(), work) == 0;
            return atWork[kShownId] && atWork[kLongerId];
        },
        60000));
    waitForRunEnd();

    const std::string succeed = translation(1, TK_Succeed);
    EXPECT_EQ((std::map<std::string, std::string>{
                  {kShownId, succeed}, {kLongerId, succeed}, {kLongestId, translation(1, TK_Failed)}}),
              stateTextsByDevice());
    for (const std::string& id : {kShownId, kLongerId})
        EXPECT_EQ(recordsOf(TempDir::read(backupOf(id))), "1:0 2:11 2:7 3:" + std::to_string(ConfigItem::kEndFlag))
            << id;
    EXPECT_TRUE(messages().empty());
    closeApp();
}
