// The export and import controls with a scripted worker pool: what a run hands to the pool, the
// progress texts the refresh thread writes, the controls during and after a run, the cases that
// start nothing, the force flag, the item selection window, closing during a run, the focus when a
// run ends, and the rows that go on moving while a box is up.

#include "Quillfen/App/AppFixture.h"
#include "Quillfen/App/ScriptedPool.h"

#include "emulator/ConfiguredDevice.h"
#include "Quillfen/App/ConfigRunPool.h"
#include "Quillfen/App/DialogRepair.h"
#include "Quillfen/App/UiTextKeys.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

using namespace apptest;
using namespace res;

namespace {

class ExportImport : public AppFixture
{
protected:
    ExportImport() : script(pool.script) {}

    // Rows A, B and C; the given ones ticked.
    void listDevices(const std::vector<int>& ticked)
    {
        onUi([&] {
            for (const char* id : {"A", "B", "C"})
                dialog->updateDeviceRow(onlineDevice(id));
            for (int row : ticked)
                EXPECT_TRUE(ui::input::clickListItem(*dialog, IDC_LIST_DEVICES, row, 0, ui::LVHT_ONITEM));
        });
    }
    std::string stateText(int row)
    {
        std::string text;
        onUi([&] { text = u8(dialog->getDeviceList().getItemText(row, 4)); });
        return text;
    }
    bool enabled(int id)
    {
        bool on = false;
        onUi([&] { on = dialog->getDlgItem(id)->isWindowEnabled(); });
        return on;
    }
    // Leaves only the given boxes of the selection window ticked.
    void chooseItems(const std::vector<int>& boxIds)
    {
        onUi([&] {
            CDialogConfigSelect& selection = dialog->getSelectionPage();
            EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_CONFIG_ITEMS));
            EXPECT_TRUE(ui::input::click(selection, IDC_BTN_SELECT_NONE));
            if (!selection.isAllCleared()) // the button had just ticked them all
            {
                EXPECT_TRUE(ui::input::click(selection, IDC_BTN_SELECT_NONE));
            }
            for (int id : boxIds)
                EXPECT_TRUE(ui::input::click(selection, id));
        });
    }

    ScriptedPoolInUse pool;
    std::shared_ptr<PoolScript> script;
};

} // namespace

TEST_F(ExportImport, AnExportShowsWaitThenProgressThenTheResultOfEachDevice)
{
    startApp();
    listDevices({0, 1, 2});
    // Chosen in another order than the window's: the items keep the window's order.
    chooseItems({IDC_CHECK_PPPOE, IDC_CHECK_DEVICE_NAME, IDC_CHECK_DEVICE_TIME});
    services.queueFolder(u"/tmp/export-folder");
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_EXPORT)); });
    {
        std::lock_guard<std::mutex> guard(script->lock);
        EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), script->deviceIds);
        EXPECT_EQ((std::vector<uint16_t>{11, 3, 2}), script->items);
        EXPECT_EQ("/tmp/export-folder", script->exportDirectory);
        EXPECT_EQ(folder.path(), script->baseDirectory);
        EXPECT_EQ((std::vector<std::string>{"setDevices", "setItems", "setExportDirectory", "setBaseDirectory",
                                            "startExport"}),
                  script->calls);
    }
    const std::vector<ui::PromptRecord> prompts = services.records();
    ASSERT_EQ(1u, prompts.size());
    EXPECT_EQ(translation(1, TK_SelectDirectory), u8(prompts[0].text));
    EXPECT_EQ(ui::BIF_RETURNONLYFSDIRS, prompts[0].flags);
    EXPECT_EQ(translation(1, TK_Wait), stateText(0));
    for (int id : {IDC_BTN_EXPORT, IDC_BTN_IMPORT, IDC_BTN_START_SEARCH, IDC_BTN_STOP_SEARCH, IDC_COMBO_DEVICE_TYPE,
                   IDC_BTN_SETTINGS, IDC_EDIT_USERNAME, IDC_EDIT_PASSWORD, IDC_BTN_ADD_DEVICE, IDC_BTN_DELETE,
                   IDC_BTN_CLEAR_ALL, IDC_BTN_CONFIG_ITEMS, IDC_CHECK_FORCE_IMPORT})
        EXPECT_FALSE(enabled(id)) << id;
    onUi([&] {
        // No box can be changed while the run goes on.
        EXPECT_FALSE(ui::input::click(dialog->getSelectionPage(), IDC_CHECK_CAMERA_DEVICE));
        EXPECT_FALSE(dialog->getDevicePage().getList().isWindowEnabled());
    });

    script->report(ConfigThreadPool::kRunning, {{"A", 0}, {"B", 2}, {"C", 0}});
    const std::string work = translation(1, TK_Work);
    ASSERT_TRUE(eventually([&] { return stateText(1) == work + "(2/3)"; })) << stateText(1);
    EXPECT_EQ(work + "(0/3)", stateText(0));

    script->report(ConfigThreadPool::kFinished, {{"A", 3}, {"B", 2}, {"C", 0}});
    ASSERT_TRUE(eventually([&] { return enabled(IDC_BTN_EXPORT); }));
    EXPECT_EQ(translation(1, TK_Succeed), stateText(0));
    EXPECT_EQ(translation(1, TK_Complete) + "(2/3)", stateText(1));
    EXPECT_EQ(translation(1, TK_Failed), stateText(2));
    for (int id : {IDC_BTN_IMPORT, IDC_BTN_START_SEARCH, IDC_BTN_STOP_SEARCH, IDC_BTN_SETTINGS, IDC_CHECK_FORCE_IMPORT,
                   IDC_BTN_CONFIG_ITEMS})
        EXPECT_TRUE(enabled(id)) << id;
    ASSERT_TRUE(eventually([&] {
        bool running = true;
        onUi([&] { running = dialog->getRefreshThread()->isRunning(); });
        return !running;
    }));
    EXPECT_EQ("reset", script->callList().back());
    onUi([&] { EXPECT_TRUE(ui::input::click(dialog->getSelectionPage(), IDC_CHECK_CAMERA_DEVICE)); });
    closeApp();
}

TEST_F(ExportImport, NothingStartsWithoutADeviceAnItemOrAFolder)
{
    startApp();
    listDevices({});
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_EXPORT)); });
    EXPECT_EQ((std::vector<std::string>{translation(1, TK_SelectDevice)}), messages());

    listDevices({1});
    chooseItems({});
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_IMPORT)); });
    EXPECT_EQ(translation(1, TK_SelectConfigure), messages().back());
    EXPECT_EQ(0u, services.count(ui::PromptRecord::Folder) + services.count(ui::PromptRecord::File));

    // A cancelled folder or file starts nothing and changes no row.
    chooseItems({IDC_CHECK_CAMERA_DEVICE});
    onUi([&] {
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_EXPORT));
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_IMPORT));
        EXPECT_FALSE(dialog->getRefreshThread()->isRunning());
    });
    EXPECT_EQ(1u, services.count(ui::PromptRecord::Folder));
    EXPECT_EQ(1u, services.count(ui::PromptRecord::File));
    EXPECT_EQ(translation(1, TK_Usable), stateText(1));
    EXPECT_TRUE(enabled(IDC_BTN_EXPORT));
    for (const std::string& call : script->callList())
        EXPECT_TRUE(call == "setDevices" || call == "setItems") << call;
    {
        std::lock_guard<std::mutex> guard(script->lock);
        EXPECT_EQ((std::vector<uint16_t>{23}), script->items);
    }
    closeApp();
}

TEST_F(ExportImport, TheChoosersOpenAtTheFolderOfTheLastExport)
{
    startApp();
    listDevices({0});
    chooseItems({1066});
    auto lastStartFolder = [&](ui::PromptRecord::Kind kind) {
        const std::vector<ui::PromptRecord> prompts = services.records();
        EXPECT_FALSE(prompts.empty());
        EXPECT_EQ(prompts.empty() ? kind : prompts.back().kind, kind);
        return prompts.empty() ? std::string("none") : u8(prompts.back().startFolder);
    };
    // Nothing exported yet: both open at the user's home (no folder given).
    services.queueFile(u"");
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_IMPORT)); });
    EXPECT_EQ(lastStartFolder(ui::PromptRecord::File), "");
    services.queueFolder(u"/tmp/export-folder");
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_EXPORT)); });
    EXPECT_EQ(lastStartFolder(ui::PromptRecord::Folder), "");
    script->report(2, {{"A", 1}});
    ASSERT_TRUE(eventually([&] { return enabled(IDC_BTN_EXPORT); }));
    // Then at the folder of that export, a cancelled chooser changing nothing.
    for (int round = 0; round < 2; ++round)
    {
        services.queueFolder(u"");
        onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_EXPORT)); });
        EXPECT_EQ(lastStartFolder(ui::PromptRecord::Folder), "/tmp/export-folder");
        services.queueFile(u"");
        onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_IMPORT)); });
        EXPECT_EQ(lastStartFolder(ui::PromptRecord::File), "/tmp/export-folder");
    }
    closeApp();
}

TEST_F(ExportImport, TheForceFlagReachesThePoolAtOnceAndAnImportStartsWithIt)
{
    startApp();
    listDevices({0});
    chooseItems({IDC_CHECK_DEVICE_NAME});
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_CHECK_FORCE_IMPORT)); });
    EXPECT_EQ("setForceImport 1", script->callList().back());
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_CHECK_FORCE_IMPORT)); });
    EXPECT_EQ("setForceImport 0", script->callList().back());
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_CHECK_FORCE_IMPORT)); });

    services.queueFile(u"/tmp/backup.dat");
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_IMPORT)); });
    const std::vector<std::string> calls = script->callList();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ((std::vector<std::string>{"setImportFile", "setBaseDirectory", "setForceImport 1", "startImport"}),
              std::vector<std::string>(calls.end() - 4, calls.end()));
    EXPECT_EQ("/tmp/backup.dat", script->importFile);
    const ui::PromptRecord file = services.records().back();
    EXPECT_EQ(translation(1, TK_SelectImportFile), u8(file.text));
    EXPECT_EQ(ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT, file.flags);

    // Finished with an import error: the device's text follows its counts all the same.
    script->report(ConfigThreadPool::kFinishedWithImportError, {{"A", 1}});
    ASSERT_TRUE(eventually([&] { return enabled(IDC_BTN_IMPORT); }));
    EXPECT_EQ(translation(1, TK_Succeed), stateText(0));
    closeApp();
}

TEST_F(ExportImport, TheSelectionWindowTogglesAllBoxesAndKeepsItsTicksWhenClosed)
{
    startApp();
    onUi([&] {
        CDialogConfigSelect& selection = dialog->getSelectionPage();
        EXPECT_FALSE(selection.isWindowVisible());
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_CONFIG_ITEMS));
        EXPECT_TRUE(selection.isShownOnScreen());
        EXPECT_TRUE(ui::input::click(selection, IDC_BTN_SELECT_NONE));
        EXPECT_TRUE(selection.isAllCleared());
        EXPECT_EQ(translation(1, TK_SelectAll), u8(selection.getDlgItemText(IDC_BTN_SELECT_NONE)));
        for (int i = 0; i < CDialogConfigSelect::kItemCount; ++i)
            EXPECT_EQ(0, selection.getDlgItemAs<ui::ButtonControl>(CDialogConfigSelect::kItemBoxes[i].id)->getCheck());
        EXPECT_TRUE(ui::input::click(selection, IDC_BTN_SELECT_NONE));
        EXPECT_EQ(translation(1, TK_SelectNotAll), u8(selection.getDlgItemText(IDC_BTN_SELECT_NONE)));
        // Untick PPPoE alone: every other item in the window's order.
        EXPECT_TRUE(ui::input::click(selection, IDC_CHECK_PPPOE));
        EXPECT_TRUE(ui::input::pressKey(selection, ui::VK_ESCAPE));
        EXPECT_FALSE(selection.isWindowVisible());
        dialog->collectSelectedItems();
        EXPECT_EQ((std::vector<uint16_t>{11, 3, 7, 30, 6, 12, 5, 14, 13, 4, 15, 8, 16, 17, 23, 24, 9, 25, 26,
                                         27, 28, 31, 10, 18, 29, 19, 20, 22, 21, 36, 34, 32, 35, 33, 38, 39, 37}),
                  dialog->getItemNumbers());
    });
    closeApp();
}

// Enter in the item selection window, as it has always been: on a focused box it is the OK
// command, which takes the ticks and hides the window (they stay as they were ticked); on the
// focused select button it presses that button.
TEST_F(ExportImport, EnterInTheSelectionWindowHidesItWithItsTicksOrPressesTheFocusedButton)
{
    startApp();
    onUi([&] {
        CDialogConfigSelect& selection = dialog->getSelectionPage();
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_CONFIG_ITEMS));
        selection.getDlgItem(IDC_BTN_SELECT_NONE)->setFocus();
        EXPECT_TRUE(ui::input::pressKey(selection, ui::VK_RETURN));
        EXPECT_TRUE(selection.isAllCleared());
        EXPECT_TRUE(selection.isShownOnScreen());
        EXPECT_TRUE(ui::input::click(selection, IDC_CHECK_NTP));
        EXPECT_TRUE(ui::input::click(selection, IDC_CHECK_DEVICE_NAME));
        selection.getDlgItem(IDC_CHECK_NTP)->setFocus();
        EXPECT_TRUE(ui::input::pressKey(selection, ui::VK_RETURN));
        EXPECT_FALSE(selection.isWindowVisible());
        dialog->collectSelectedItems();
        EXPECT_EQ((std::vector<uint16_t>{11, 7}), dialog->getItemNumbers());
        // Shown again, it holds the same ticks.
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_CONFIG_ITEMS));
        EXPECT_EQ(1, selection.getDlgItemAs<ui::ButtonControl>(IDC_CHECK_NTP)->getCheck());
        EXPECT_EQ(0, selection.getDlgItemAs<ui::ButtonControl>(IDC_CHECK_PTZ)->getCheck());
    });
    closeApp();
}

TEST_F(ExportImport, ClosingDuringARunStopsTheWorkersAndTheRefreshThread)
{
    startApp();
    listDevices({0});
    chooseItems({IDC_CHECK_DEVICE_NAME});
    services.queueFolder(u"/tmp/export-folder");
    SafePointer<GThread> refresh;
    onUi([&] {
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_EXPORT));
        refresh = dialog->getRefreshThread();
    });
    EXPECT_TRUE(refresh->isRunning());
    closeApp();
    EXPECT_FALSE(refresh->isRunning());
    const std::vector<std::string> calls = script->callList();
    auto stopImport = std::find(calls.begin(), calls.end(), "stopImport");
    ASSERT_NE(calls.end(), stopImport);
    EXPECT_EQ("stopExport", *(stopImport + 1));
}

TEST_F(ExportImport, ARunStartedAsSoonAsTheControlsComeBackFindsThePoolEmptiedAndGetsItsOwnProgress)
{
    startApp();
    listDevices({0});
    chooseItems({IDC_CHECK_DEVICE_NAME});
    {
        std::lock_guard<std::mutex> guard(script->lock);
        script->resetDelayMs = 300;
    }
    services.queueFolder(u"/tmp/export-folder");
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_EXPORT)); });
    script->report(ConfigThreadPool::kFinished, {{"A", 1}});
    // The second export is pressed in the same moment the controls are given back.
    const auto enabledThenExport = [&] {
        bool started = false;
        onUi([&] {
            if (!dialog->getDlgItem(IDC_BTN_EXPORT)->isWindowEnabled())
                return;
            script->report(ConfigThreadPool::kRunning, {{"A", 0}});
            services.queueFolder(u"/tmp/export-folder");
            EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_EXPORT));
            started = true;
        });
        return started;
    };
    ASSERT_TRUE(eventually(enabledThenExport));
    const std::vector<std::string> calls = script->callList();
    auto reset = std::find(calls.begin(), calls.end(), "reset");
    ASSERT_NE(calls.end(), reset);
    EXPECT_EQ(2, std::count(reset, calls.end(), "setDevices") + std::count(reset, calls.end(), "startExport"));
    EXPECT_EQ(1, std::count(calls.begin(), reset, "startExport"));
    // The second run shows its progress and ends in its turn.
    ASSERT_TRUE(eventually([&] { return stateText(0) == translation(1, TK_Work) + "(0/1)"; })) << stateText(0);
    script->report(ConfigThreadPool::kFinished, {{"A", 1}});
    ASSERT_TRUE(eventually([&] { return enabled(IDC_BTN_EXPORT); }));
    EXPECT_EQ(translation(1, TK_Succeed), stateText(0));
    closeApp();
}

// A run's start disables the button that started it, which hands the focus on; when the run ends,
// the focus goes back to that button, unless the user has moved it meanwhile (Tab), and then it
// stays where they put it. Each button in turn, the focus left alone or moved.
TEST_F(ExportImport, TheFocusGoesBackToTheButtonThatStartedTheRunUnlessTheUserMovedIt)
{
    startApp();
    listDevices({0});
    chooseItems({IDC_CHECK_DEVICE_NAME});
    const struct {
        const char* name;
        int button;
        bool moved;
    } rows[] = {
        {"export", IDC_BTN_EXPORT, false},
        {"import", IDC_BTN_IMPORT, false},
        {"export_focus_moved", IDC_BTN_EXPORT, true},
        {"import_focus_moved", IDC_BTN_IMPORT, true},
    };
    const auto focusId = [&] {
        int id = 0;
        onUi([&] { id = dialog->getFocusControl() != nullptr ? dialog->getFocusControl()->getId() : 0; });
        return id;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        script->report(ConfigThreadPool::kRunning, {{"A", 0}});
        if (row.button == IDC_BTN_EXPORT)
            services.queueFolder(u"/tmp/export-folder");
        else
            services.queueFile(u"/tmp/export-folder/Config ID A");
        onUi([&] {
            dialog->getDlgItem(row.button)->setFocus();
            EXPECT_TRUE(ui::input::click(*dialog, row.button));
        });
        ASSERT_FALSE(enabled(row.button)) << "the run did not start";
        const int handedTo = focusId();
        EXPECT_NE(row.button, handedTo);
        int movedTo = handedTo;
        if (row.moved) {
            onUi([&] { EXPECT_TRUE(ui::input::pressTab(*dialog)); });
            movedTo = focusId();
            EXPECT_NE(handedTo, movedTo);
        }
        script->report(ConfigThreadPool::kFinished, {{"A", 1}});
        ASSERT_TRUE(eventually([&] { return enabled(row.button); }));
        EXPECT_EQ(row.moved ? movedTo : row.button, focusId());
        ASSERT_TRUE(eventually([&] {
            bool running = true;
            onUi([&] { running = dialog->getRefreshThread()->isRunning(); });
            return !running;
        }));
    }
    closeApp();
}

TEST_F(ExportImport, WithoutTheWaitAndCameraTextsTheRowsStartEmptyAndTheCameraBoxHasNoLabel)
{
    WorkWithoutEnglishKeys work({TK_Wait, TK_Camera});
    startApp();
    onUi([&] {
        CDialogConfigSelect& selection = dialog->getSelectionPage();
        EXPECT_EQ(u"", selection.getDlgItemText(IDC_CHECK_CAMERA_DEVICE));
        EXPECT_EQ(translation(1, TK_Microphone), u8(selection.getDlgItemText(IDC_CHECK_LOUDHAILER)));
    });
    listDevices({0, 1});
    chooseItems({IDC_CHECK_DEVICE_NAME, IDC_CHECK_CAMERA_DEVICE});
    services.queueFolder(u"/tmp/export-folder");
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_EXPORT)); });
    EXPECT_EQ("", stateText(0));
    EXPECT_EQ("", stateText(1));
    EXPECT_EQ(translation(1, TK_Usable), stateText(2));
    script->report(ConfigThreadPool::kRunning, {{"A", 1}, {"B", 0}});
    ASSERT_TRUE(eventually([&] { return stateText(0) == translation(1, TK_Work) + "(1/2)"; })) << stateText(0);
    script->report(ConfigThreadPool::kFinished, {{"A", 2}, {"B", 0}});
    ASSERT_TRUE(eventually([&] { return enabled(IDC_BTN_EXPORT); }));
    EXPECT_EQ(translation(1, TK_Succeed), stateText(0));
    EXPECT_EQ(translation(1, TK_Failed), stateText(1));
    closeApp();
}

namespace {

// What brings a box up while a run goes on, and which run: the confirm boxes of the repair
// dialog's restart and factory restore pages (OK and Cancel), and the message (OK only) of a
// pen clicked on a device that does not answer.
enum class BoxKind {
    RestartConfirm,
    RestoreConfirm,
    Message,
};

struct BoxCase {
    friend void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    BoxKind box;
    bool import;
    int language;
};

class RowsWhileABoxIsUp : public ExportImport, public ::testing::WithParamInterface<BoxCase> {
protected:
    RowsWhileABoxIsUp() : camera(emulatedConfig("127.0.0.2", "A", 1)) {}

    void SetUp() override
    {
        ASSERT_TRUE(camera.start());
        const emu::RecordSet records = oneWiredAdapter();
        camera.loadConfiguration(records, records);
        writeSettings(" LanguageType=\"" + std::to_string(GetParam().language) + "\"");
        startApp();
    }

    // Row A is the emulated camera, B a device that answers nothing; all three ticked.
    void listTheCameraAndTwoOthers()
    {
        onUi([&] {
            dialog->updateDeviceRow(emulatedRow("A", camera.port()));
            DeviceBaseInfo b = onlineDevice("B");
            b.setDeviceIP("127.0.0.9");
            b.setDevicePort(camera.port());
            dialog->updateDeviceRow(b);
            dialog->updateDeviceRow(onlineDevice("C"));
            EXPECT_TRUE(ui::input::click(*dialog, IDC_CHECK_SELECT_ALL));
        });
    }

    // The state column of each row, read without waiting long for the UI thread (empty when it
    // does not take the work).
    std::vector<std::string> rowTexts()
    {
        std::vector<std::string> texts;
        thread.invoke(
            [&] {
                for (int row = 0; row < dialog->getDeviceList().getItemCount(); ++row)
                    texts.push_back(u8(dialog->getDeviceList().getItemText(row, 4)));
            },
            1000);
        return texts;
    }
    bool rowsShow(const std::vector<std::string>& expected)
    {
        return eventually([&] { return rowTexts() == expected; }, 10000);
    }

    // Brings the case's box up (held, unanswered); the repair dialog it lies over, if any.
    CDialogRepair* bringTheBoxUp()
    {
        const BoxCase& c = GetParam();
        if (c.box == BoxKind::Message) {
            services.holdBoxes(true);
            postUi([this] { ui::input::clickListItem(*dialog, IDC_LIST_DEVICES, 1, 5, ui::LVHT_ONITEM); });
            return nullptr;
        }
        postUi([this] { ui::input::clickListItem(*dialog, IDC_LIST_DEVICES, 0, 5, ui::LVHT_ONITEM); });
        auto* repair = dynamic_cast<CDialogRepair*>(waitForModal(IDD_DIALOG_REPAIR));
        if (repair == nullptr)
            return nullptr;
        const bool restart = c.box == BoxKind::RestartConfirm;
        onUi([&] {
            ui::input::selectTreeItem(*repair, IDC_TREE_REPAIR, repair->getTree().getRootItem(restart ? 1 : 2));
        });
        services.holdBoxes(true);
        // The page's button has the focus, and Enter presses it, as a user at the keyboard does.
        RepairPage& page = restart ? static_cast<RepairPage&>(repair->getRestartPage()) : repair->getRestorePage();
        const int button = restart ? IDC_RESTART_BTN : IDC_RESTORE_BTN;
        postUi([&page, button] {
            page.getDlgItem(button)->setFocus();
            ui::input::pressKey(page, ui::VK_RETURN);
        });
        return repair;
    }

    emu::DeviceEmulator camera;
};

const BoxCase kBoxCases[] = {
    {"restart_confirm_export_english", BoxKind::RestartConfirm, false, 1},
    {"restart_confirm_import_chinese", BoxKind::RestartConfirm, true, 2},
    {"restore_confirm_export_chinese", BoxKind::RestoreConfirm, false, 2},
    {"restore_confirm_import_english", BoxKind::RestoreConfirm, true, 1},
    {"message_export_english", BoxKind::Message, false, 1},
    {"message_import_chinese", BoxKind::Message, true, 2},
};

} // namespace

// The refresh thread hands each second's texts to the UI thread: while a box waits for the user,
// the rows still follow the run to its end and the controls come back; the box keeps its own
// answer, and the window under it its focus.
TEST_P(RowsWhileABoxIsUp, FollowTheRunToItsEnd)
{
    const BoxCase& c = GetParam();
    listTheCameraAndTwoOthers();
    chooseItems({IDC_CHECK_DEVICE_NAME, IDC_CHECK_DEVICE_TIME, IDC_CHECK_PPPOE});
    if (c.import)
        services.queueFile(u"/tmp/backup.dat");
    else
        services.queueFolder(u"/tmp/export-folder");
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, c.import ? IDC_BTN_IMPORT : IDC_BTN_EXPORT)); });
    EXPECT_EQ(script->callList().back(), c.import ? "startImport" : "startExport");
    const std::string work = translation(c.language, TK_Work);
    script->report(ConfigThreadPool::kRunning, {{"A", 0}, {"B", 1}, {"C", 0}});
    ASSERT_TRUE(rowsShow({work + "(0/3)", work + "(1/3)", work + "(0/3)"})) << rowTexts().size();

    const size_t boxesBefore = services.count(ui::PromptRecord::MessageBox);
    CDialogRepair* repair = bringTheBoxUp();
    ASSERT_TRUE(c.box == BoxKind::Message || repair != nullptr);
    ASSERT_TRUE(services.waitForHeldBox(20000)) << "no box came up";
    const ui::PromptRecord box = services.records().back();
    EXPECT_EQ(services.count(ui::PromptRecord::MessageBox), boxesBefore + 1);
    EXPECT_EQ(u8(box.text), translation(c.language, c.box == BoxKind::RestartConfirm   ? TK_NoteSureRestart
                                                    : c.box == BoxKind::RestoreConfirm ? TK_NoteSureRestore
                                                                                       : TK_NoteGetParameterFail));

    // The run goes on and ends while the box is up.
    script->report(ConfigThreadPool::kRunning, {{"A", 1}, {"B", 2}, {"C", 3}});
    EXPECT_TRUE(rowsShow({work + "(1/3)", work + "(2/3)", work + "(3/3)"})) << "the rows stood still";
    script->report(ConfigThreadPool::kFinished, {{"A", 3}, {"B", 2}, {"C", 0}});
    EXPECT_TRUE(rowsShow({translation(c.language, TK_Succeed), translation(c.language, TK_Complete) + "(2/3)",
                          translation(c.language, TK_Failed)}));
    bool back = false;
    EXPECT_TRUE(eventually(
        [&] {
            thread.invoke([&] { back = dialog->getDlgItem(IDC_BTN_EXPORT)->isWindowEnabled(); }, 1000);
            return back;
        },
        10000))
        << "the controls did not come back";

    // The box is still the user's: answered, it does what its answer says, and the focus is
    // where it was.
    if (c.box == BoxKind::Message) {
        ASSERT_TRUE(services.answerHeldBox(ui::IDOK_ANSWER));
        services.holdBoxes(false);
        onUi([] {});
        EXPECT_FALSE(thread.application()->isModalRunning(IDD_DIALOG_REPAIR));
    } else {
        ASSERT_TRUE(services.answerHeldBox(ui::IDCANCEL_ANSWER));
        services.holdBoxes(false);
        const int button = c.box == BoxKind::RestartConfirm ? IDC_RESTART_BTN : IDC_RESTORE_BTN;
        onUi([] {});
        EXPECT_TRUE(thread.application()->isModalRunning(IDD_DIALOG_REPAIR));
        onUi([&] {
            ui::Control* focus = repair->getFocusControl();
            EXPECT_TRUE(focus != nullptr && focus->getId() == button) << "the focus moved";
        });
        EXPECT_EQ(camera.countOf(emu::kRestart) + camera.countOf(emu::kRestore), 0u) << "a cancelled box sent";
        onUi([&] { EXPECT_TRUE(ui::input::systemCommand(*repair, ui::SC_CLOSE)); });
        waitForModalEnd(IDD_DIALOG_REPAIR);
    }
    closeApp();
}

INSTANTIATE_TEST_SUITE_P(Boxes, RowsWhileABoxIsUp, ::testing::ValuesIn(kBoxCases),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return info.param.name; });
