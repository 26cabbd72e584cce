// The main dialog at start-up and in use: labels from the settings file's language, the settings
// file's failures, the keys that do nothing, the system menu, dragging, the language menu and the
// language switch.

#include "Quillfen/App/AppFixture.h"

#include "Quillfen/App/UiTextKeys.h"
#include "platform/FileSystem.h"

using namespace apptest;
using namespace res;

namespace {

// Ties a control to the key of its text. The checks pass the key to translation() for the expected
// words and also print it on a failure, so a wrong label is named by its key.
struct Label
{
    int id;
    const char* key;
};

// The labels of the main dialog and the keys they show.
const Label kMainLabels[] = {
    {IDC_BTN_START_SEARCH, TK_StartSearch},  {IDC_BTN_STOP_SEARCH, TK_StopSearch},
    {IDC_BTN_IMPORT, TK_Import},             {IDC_BTN_EXPORT, TK_Export},
    {IDC_BTN_ADD_DEVICE, TK_Add},            {IDC_BTN_CLEAR_ALL, TK_ClearAll},
    {IDC_BTN_DELETE, TK_Delete},             {IDC_BTN_CONFIG_ITEMS, TK_ConfigList},
    {IDC_STATIC_USERNAME, TK_UserName},      {IDC_STATIC_PASSWORD, TK_Password},
    {IDC_STATIC_FORCE_IMPORT, TK_ForceImport}, {IDC_STATIC_DEVICE_TYPE, TK_DeviceType},
    {IDC_GROUP_SEARCH, TK_AutoSearch},       {IDC_GROUP_MANUAL_ADD, TK_ManualAdd},
    {IDC_STATIC_ADD_DEVICE, TK_AppointedDeviceAdd}, {IDC_GROUP_IMPORT_EXPORT, TK_ImportAndExport},
};
// The order is that of the list's sub-items, from 0 for the number to 5 for the pen's column. The
// tests index this array both by column position and by sub-item, which agree only while no column
// is left out.
const char* const kColumnKeys[] = {TK_Number, TK_DeviceID, TK_DeviceIP, TK_ProductModel, TK_State, TK_Configure};

// Base of the tests without a parameter. The language check sits here so that the start-up test
// and the switching test hold the dialog to the same list of texts.
class MainDialog : public AppFixture
{
protected:
    // Every label, column, tab, page label and selection box in the language.
    void expectLabelledIn(int language)
    {
        for (const Label& label : kMainLabels)
            EXPECT_EQ(translation(language, label.key), textOf(label.id)) << label.key;
        // A failed ASSERT inside this lambda leaves the lambda only: the remaining checks in it
        // are skipped, but the calling test goes on. The column count is asserted first because
        // the loop then reads each column by index.
        onUi([&] {
            CListCtrlEx& list = dialog->getDeviceList();
            ASSERT_EQ(6, list.getColumnCount());
            for (int column = 0; column < 6; ++column)
                EXPECT_EQ(translation(language, kColumnKeys[column]), u8(list.getColumn(column).title));
            CDialogPeerscan& page = dialog->getDevicePage();
            EXPECT_EQ(translation(language, TK_Delete), u8(page.getDlgItemText(IDC_BTN_DELETE)));
            EXPECT_EQ(translation(language, TK_SelectAll), u8(page.getDlgItemText(IDC_STATIC_PAGE_SELECT_ALL)));
            ASSERT_EQ(5, page.getList().getColumnCount());
            CDialogConfigSelect& selection = dialog->getSelectionPage();
            EXPECT_EQ(translation(language, TK_ConfigList), u8(selection.getWindowText()));
            EXPECT_EQ(translation(language, TK_Camera), u8(selection.getDlgItemText(IDC_CHECK_CAMERA_DEVICE)));
            // Compared with a literal, not a translation: this box reads the same in both
            // languages.
            EXPECT_EQ("PPPoE", u8(selection.getDlgItemText(IDC_CHECK_PPPOE)));
            EXPECT_EQ(translation(language, TK_SelectNotAll), u8(selection.getDlgItemText(IDC_BTN_SELECT_NONE)));
        });
    }
};

// Adds the language number as parameter. It is a class of its own because the TEST_F tests on
// MainDialog have no parameter to read.
class MainDialogLanguage : public MainDialog, public ::testing::WithParamInterface<int>
{
};

} // namespace

TEST_P(MainDialogLanguage, StartsLabelledInTheLanguageOfTheSettingsFile)
{
    const int language = GetParam();
    // Has to come before startApp, since the language is taken from the file at start-up. For
    // parameter 2 the attribute text becomes LanguageType="2"; the leading space parts it from
    // what stands before it in the element.
    writeSettings(" LanguageType=\"" + std::to_string(language) + "\"");
    startApp();
    expectLabelledIn(language);
    onUi([&] {
        EXPECT_EQ(language, dialog->getLanguageType());
        EXPECT_EQ("Peerscan v1.0.0.1", u8(dialog->getWindowText()));
        EXPECT_EQ("Peerscan v1.0.0.1", u8(dialog->getTitleStatic().getText()));
        EXPECT_EQ(13, dialog->getTitleStatic().getFontSize());
        EXPECT_EQ(ui::DT_LEFT | ui::DT_TOP, dialog->getTitleStatic().format);
        EXPECT_EQ("admin", u8(dialog->getDlgItemText(IDC_EDIT_USERNAME)));
        EXPECT_EQ("admin", u8(dialog->getDlgItemText(IDC_EDIT_PASSWORD)));
        // Stays English under both parameters, as do the window title and the two "admin" entries,
        // so these are literals here and have no entry in kMainLabels.
        EXPECT_EQ("Select ALL", u8(dialog->getDlgItemText(IDC_CHECK_SELECT_ALL)));
        ui::ComboBoxControl* types = dialog->getDlgItemAs<ui::ComboBoxControl>(IDC_COMBO_DEVICE_TYPE);
        ASSERT_EQ(3, types->getCount());
        EXPECT_EQ(u"NVR", types->getLBText(2));
        EXPECT_EQ(0, types->getCurSel());
        ui::TabControl* tab = dialog->getDlgItemAs<ui::TabControl>(IDC_TAB_PAGES);
        EXPECT_EQ(translation(language, TK_DeviceList), u8(tab->getItemText(0)));
        EXPECT_FALSE(tab->isWindowVisible());
        // The device page exists and shows itself, but lies in the hidden tab control.
        EXPECT_TRUE(dialog->getDevicePage().isWindowVisible());
        EXPECT_FALSE(dialog->getDevicePage().isShownOnScreen());
        EXPECT_FALSE(dialog->getSelectionPage().isWindowVisible());
        // Each item of the selection page starts with its flag at 1, even though the page has not
        // been shown yet.
        for (int flag : dialog->getSelectionPage().itemFlags)
            EXPECT_EQ(1, flag);
        EXPECT_EQ(CListCtrlEx::kRowHeight, dialog->getDeviceList().getRowHeight());
        EXPECT_EQ(6, dialog->getDeviceList().getImageList()->getImageCount());
        // Images count from 0, so index 5 is the last of the six and holds the grey pen.
        EXPECT_EQ(IDI_PEN_GREY, dialog->getDeviceList().getImageList()->getIcon(5));
        EXPECT_EQ(IDB_SETTINGS_DISABLED, dialog->getSettingsButton().getBitmap(CBmpButton::kDisabled));
        ASSERT_EQ(2u, dialog->getSystemMenu().items.size());
        EXPECT_EQ(IDM_ABOUTBOX, dialog->getSystemMenu().items[1].command);
        EXPECT_TRUE(dialog->getDetectThread()->isRunning());
    });
    // A readable settings file brings up no message. The exact opposite is checked in the test of
    // the unreadable file, where one message is due.
    EXPECT_TRUE(messages().empty());
    closeApp();
}

// Only the two languages that have texts. Number 3 is accepted by the program too but has none, so
// it gets a test of its own.
INSTANTIATE_TEST_SUITE_P(EnglishAndChinese, MainDialogLanguage, ::testing::Values(1, 2));

TEST_F(MainDialog, AnUnreadableSettingsFileMeansEnglishAndOneMessage)
{
    struct Case
    {
        const char* what;
        const char* content; // null: no file
    };
    // The cases fail at different depths: nothing to open, text that does not parse, the settings
    // element without its attribute, and well-formed XML without that element. All must end in the
    // same message and the same language.
    const Case cases[] = {
        {"no file", nullptr},
        {"not XML", "<Configure name=\"\"><Configure"},
        {"no language attribute", "<Configure name=\"\"><Configure name=\"Configure\" /></Configure>"},
        {"no settings element", "<Configure name=\"\"><Login name=\"DefaultLogin\" Value=\"x\" /></Configure>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The records outlast a run of the app. Without clearing them, the second case would find
        // two messages where the comparison below allows exactly one.
        services.clearRecords();
        if (c.content == nullptr)
            removeSettings();
        else
            TempDir::write(settingsPath(), c.content);
        startApp();
        EXPECT_EQ((std::vector<std::string>{"Initialization Failed！"}), messages());
        EXPECT_EQ(translation(1, TK_StartSearch), textOf(IDC_BTN_START_SEARCH));
        closeApp();
    }
}

TEST_F(MainDialog, LanguageThreeLeavesEveryLabelEmptyAndInsertsNoColumn)
{
    writeSettings(" LanguageType=\"3\"");
    startApp();
    // The expected text is the same empty string for every label, so the printed key is what tells
    // a failing one from the others.
    for (const Label& label : kMainLabels)
        EXPECT_EQ("", textOf(label.id)) << label.key;
    onUi([&] {
        // The number is kept as read; there is no falling back to 1 as with an unreadable file.
        EXPECT_EQ(3, dialog->getLanguageType());
        EXPECT_EQ(0, dialog->getDeviceList().getColumnCount());
        EXPECT_EQ(0, dialog->getDevicePage().getList().getColumnCount());
        // This label keeps a text of its own when the language offers none, unlike the camera box
        // checked next, which is left blank.
        EXPECT_EQ("全选", u8(dialog->getDevicePage().getDlgItemText(IDC_STATIC_PAGE_SELECT_ALL)));
        EXPECT_EQ("", u8(dialog->getSelectionPage().getDlgItemText(IDC_CHECK_CAMERA_DEVICE)));
        // A row still comes in; with no columns it holds its number only, and no state.
        DeviceBaseInfo device;
        device.setDeviceId("D1");
        device.setState(4);
        dialog->updateDeviceRow(device);
        EXPECT_EQ(1, dialog->getDeviceList().getItemCount());
        EXPECT_EQ(u"1", dialog->getDeviceList().getItemText(0, 0));
        // -1 means no image: without the pen's column there is no cell to carry the pen.
        EXPECT_EQ(-1, dialog->getDeviceList().getItemImage(0, 5));
        // Messages show the empty text.
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_DELETE));
    });
    // One entry exactly, the empty text from the Delete click with no row ticked. It also shows
    // that starting with language 3 raised no message of failure.
    EXPECT_EQ((std::vector<std::string>{""}), messages());
    closeApp();
}

// An English file without the number column's title: that column stays out, at start and after a
// switch to Chinese (which has it); every other column shows its own data under its own title,
// and the pen's column is there.
TEST_F(MainDialog, AColumnWithoutTitleStaysOutAndTheOthersKeepTheirData)
{
    // Built before startApp and in scope until the test ends, so the start and the later switch
    // both run without the key.
    WorkWithoutEnglishKeys work({TK_Number});
    startApp();
    // Indexed by sub-item, not by position on screen. Entry 0 is the row's number, which is never
    // compared here because its column is missing.
    const std::u16string row[] = {u"1", u"D1", u"10.1.2.3", u"M1"};
    const auto expectColumns = [&](int language) {
        onUi([&] {
            CListCtrlEx& list = dialog->getDeviceList();
            ASSERT_EQ(5, list.getColumnCount());
            EXPECT_EQ(-1, list.findColumn(0));
            for (int column = 0; column < 5; ++column)
            {
                const int shown = list.getColumn(column).subItem;
                // With sub-item 0 left out, each column sits one place to the left: position 0
                // shows sub-item 1, the device ID "D1", and position 4 shows sub-item 5, the pen.
                // Data looked up by position would land under the wrong title.
                EXPECT_EQ(column + 1, shown);
                EXPECT_EQ(translation(language, kColumnKeys[shown]), u8(list.getColumn(column).title)) << column;
                // The row array ends at sub-item 3. State and pen, 4 and 5, are checked after the
                // loop.
                if (shown < 4)
                {
                    EXPECT_EQ(row[shown], list.getItemText(0, shown)) << column;
                }
            }
            // English on both calls, whatever the language passed in: the row was written before
            // the switch, and a switch renews the titles but not the texts in the rows.
            EXPECT_EQ(translation(1, TK_Usable), u8(list.getItemText(0, 4)));
            EXPECT_NE(-1, list.getItemImage(0, 5));
        });
    };
    onUi([&] {
        DeviceBaseInfo device;
        device.setDeviceId("D1");
        device.setDeviceIP("10.1.2.3");
        device.setProductModel("M1");
        device.setState(4);
        dialog->updateDeviceRow(device);
    });
    expectColumns(1);
    onUi([&] { dialog->sendMessage(ui::WM_COMMAND, ui::makeCommandWParam(ID_LANGUAGE_CHINESE, 0), 0); });
    onUi([&] { EXPECT_EQ(2, dialog->getLanguageType()); });
    expectColumns(2);
    closeApp();
}

TEST_F(MainDialog, EscapeAndEnterDoNothingAndTheSystemCloseEndsIt)
{
    startApp();
    // Taken while the dialog lives and held past its end, so the thread's state can still be asked
    // once the dialog has been destroyed.
    SafePointer<GThread> poll;
    onUi([&] {
        poll = dialog->getDetectThread();
        EXPECT_TRUE(ui::input::pressKey(*dialog, ui::VK_ESCAPE));
        EXPECT_TRUE(ui::input::pressKey(*dialog, ui::VK_RETURN));
        EXPECT_TRUE(dialog->isModalRunning());
    });
    EXPECT_FALSE(thread.bodyFinished());
    // Alt+F4: the system menu's Close ends the dialog without the close button's steps; the
    // dialog's destructor still stops the poll thread.
    onUi([&] { EXPECT_TRUE(ui::input::systemCommand(*dialog, ui::SC_CLOSE)); });
    // The wait must come before the question about the poll thread, which is stopped only as the
    // dialog is destroyed. No closeApp follows, because the app has already ended by itself.
    ASSERT_TRUE(thread.waitForBody(20000));
    EXPECT_FALSE(poll->isRunning());
}

TEST_F(MainDialog, TheSystemMenuOpensTheAboutBoxAndMinimiseMinimises)
{
    startApp();
    // Posted, not run with onUi: the about box is modal, so the command does not return until the
    // box closes, and the test would wait on a box that it has yet to close itself.
    postUi([&] { ui::input::systemCommand(*dialog, IDM_ABOUTBOX); });
    ui::Dialog* about = waitForModal(IDD_ABOUTBOX);
    ASSERT_NE(nullptr, about);
    onUi([&] {
        EXPECT_EQ("关于 Plimset", u8(about->getWindowText()));
        EXPECT_FALSE(dialog->isWindowEnabled());
        EXPECT_TRUE(ui::input::pressKey(*about, ui::VK_RETURN));
    });
    waitForModalEnd(IDD_ABOUTBOX);
    onUi([&] {
        EXPECT_TRUE(dialog->isWindowEnabled());
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_MINIMIZE));
        EXPECT_TRUE(dialog->isMinimized());
    });
    closeApp();
}

TEST_F(MainDialog, DraggingTheSurfaceMovesTheWindowAndAButtonPressDoesNot)
{
    startApp();
    onUi([&] {
        const ui::Rect before = dialog->getWindowRect();
        const ui::Rect startButton = dialog->getDlgItem(IDC_BTN_START_SEARCH)->getRect();
        // Two pixels inside the Start button's corner, so the press belongs to the button and must
        // not begin a drag.
        EXPECT_FALSE(ui::input::mouseDown(*dialog, ui::Point{startButton.left + 2, startButton.top + 2}));
        EXPECT_FALSE(dialog->isDragging());

        EXPECT_TRUE(ui::input::mouseDown(*dialog, ui::Point{200, 20}));
        EXPECT_TRUE(dialog->isDragging());
        EXPECT_TRUE(dialog->hasCapture());
        EXPECT_TRUE(ui::input::mouseMove(*dialog, ui::Point{230, 10}));
        EXPECT_TRUE(ui::input::mouseUp(*dialog, ui::Point{230, 10}));
        EXPECT_FALSE(dialog->isDragging());
        const ui::Rect after = dialog->getWindowRect();
        // The pointer goes from (200, 20) to (230, 10), 30 to the right and 10 up, and the window
        // follows by the same amounts. The unchanged width shows that it was moved, not stretched.
        EXPECT_EQ(before.left + 30, after.left);
        EXPECT_EQ(before.top - 10, after.top);
        EXPECT_EQ(before.width(), after.width());
    });
    closeApp();
}

TEST_F(MainDialog, TheLanguageMenuSwitchesAndRelabelsEveryOpenControl)
{
    startApp();
    onUi([&] {
        DeviceBaseInfo device;
        device.setDeviceId("D1");
        device.setState(4);
        dialog->updateDeviceRow(device);
    });
    // Queued before the click, because the menu opens and takes its answer while the click is
    // still being handled.
    services.queuePopupCommand(ID_LANGUAGE_CHINESE);
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_SETTINGS)); });
    const std::vector<ui::PromptRecord> prompts = services.records();
    ASSERT_EQ(1u, prompts.size());
    EXPECT_EQ((std::vector<std::u16string>{u"English", u"简体中文"}), prompts[0].menuTexts);
    EXPECT_EQ((std::vector<int>{ID_LANGUAGE_ENGLISH, ID_LANGUAGE_CHINESE}), prompts[0].menuCommands);
    onUi([&] {
        const ui::Rect button = dialog->getSettingsButton().getRect();
        // The menu opens at the lower left corner of the gear button. The prompt records screen
        // coordinates, hence the conversion.
        const ui::Point corner = dialog->clientToScreen(ui::Point{button.left, button.bottom});
        EXPECT_EQ(corner.x, prompts[0].where.x);
        EXPECT_EQ(corner.y, prompts[0].where.y);
    });

    expectLabelledIn(2);
    // Read while the app is still running: the choice is saved at the switch, not on closing.
    EXPECT_NE(std::string::npos, TempDir::read(settingsPath()).find("LanguageType=\"2\""));
    onUi([&] {
        // Texts already in the rows and the tab items stay as they were written.
        EXPECT_EQ(translation(1, TK_Usable), u8(dialog->getDeviceList().getItemText(0, 4)));
        EXPECT_EQ(translation(1, TK_DeviceList),
                  u8(dialog->getDlgItemAs<ui::TabControl>(IDC_TAB_PAGES)->getItemText(0)));
    });

    // Choosing the language in use writes nothing.
    TempDir::write(settingsPath(), settingsText(" LanguageType=\"2\" Marker=\"1\""));
    onUi([&] { dialog->sendMessage(ui::WM_COMMAND, ui::makeCommandWParam(ID_LANGUAGE_CHINESE, 0), 0); });
    EXPECT_NE(std::string::npos, TempDir::read(settingsPath()).find("Marker"));
    closeApp();

    // After a restart the dialog opens in the language switched to.
    services.clearRecords();
    startApp();
    expectLabelledIn(2);
    EXPECT_TRUE(messages().empty());
    closeApp();
}

TEST_F(MainDialog, TheBoxesButtonsSpeakTheLanguageInUseFromTheFirstBoxOn)
{
    // Uses EXPECT and returns an empty record when there is none, since ASSERT cannot be used in a
    // lambda that returns a value.
    auto lastBox = [&] {
        const std::vector<ui::PromptRecord> prompts = services.records();
        EXPECT_FALSE(prompts.empty());
        return prompts.empty() ? ui::PromptRecord() : prompts.back();
    };
    auto expectButtonsIn = [&](int language) {
        const ui::PromptRecord box = lastBox();
        EXPECT_EQ(ui::PromptRecord::MessageBox, box.kind);
        EXPECT_EQ(translation(language, TK_OK), u8(box.okText));
        EXPECT_EQ(translation(language, TK_Cancel), u8(box.cancelText));
        EXPECT_EQ(language == 2 ? "zh_CN" : "en", box.language);
    };
    // The box of a missing settings file, before anything else, is in English.
    removeSettings();
    startApp();
    EXPECT_EQ((std::vector<std::string>{"Initialization Failed！"}), messages());
    expectButtonsIn(1);
    closeApp();

    writeSettings(" LanguageType=\"2\"");
    startApp();
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_EXPORT)); }); // no device ticked: a box
    EXPECT_EQ(translation(2, TK_SelectDevice), u8(lastBox().text));
    expectButtonsIn(2);
    onUi([&] { dialog->sendMessage(ui::WM_COMMAND, ui::makeCommandWParam(ID_LANGUAGE_ENGLISH, 0), 0); });
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_EXPORT)); });
    EXPECT_EQ(translation(1, TK_SelectDevice), u8(lastBox().text));
    expectButtonsIn(1);
    closeApp();
}

TEST_F(MainDialog, ASwitchThatCannotWriteTheSettingsFileKeepsTheLanguage)
{
    startApp();
    // Read-only goes first because it needs the file to be there; the second round removes it.
    for (bool readOnly : {true, false})
    {
        SCOPED_TRACE(readOnly ? "read-only file" : "missing file");
        services.clearRecords();
        if (readOnly)
            ASSERT_TRUE(qf::platform::setReadOnly(settingsPath(), true));
        else
            removeSettings();
        onUi([&] { dialog->sendMessage(ui::WM_COMMAND, ui::makeCommandWParam(ID_LANGUAGE_CHINESE, 0), 0); });
        EXPECT_EQ((std::vector<std::string>{translation(1, TK_UpdateSoftwareConfigFileFailed)}), messages());
        onUi([&] { EXPECT_EQ(1, dialog->getLanguageType()); });
        EXPECT_EQ(translation(1, TK_StartSearch), textOf(IDC_BTN_START_SEARCH));
    }
    // The failed switch must not create the file that was missing.
    EXPECT_FALSE(TempDir::exists(settingsPath()));
    closeApp();
}

TEST_F(MainDialog, TheDevicePageFollowsTheMainControlsAndAsksForATick)
{
    ui::Picture repair;
    repair.width = 1;
    repair.height = 1;
    repair.bitsPerPixel = 32;
    // The last value is the alpha, and the loaded picture has its colours scaled by it: 200 × 128
    // / 255 is about 100.4, kept as 100; likewise 100 gives 50 and 50 gives 25. The alpha stays
    // 128.
    repair.pixels = {200, 100, 50, 128};
    services.setPicture(folder.path() + "/res/DeviceRepair.png", repair);
    startApp();
    onUi([&] {
        EXPECT_EQ((std::vector<uint8_t>{100, 50, 25, 128}), dialog->getRepairPicture().pixels);
        CDialogPeerscan& page = dialog->getDevicePage();
        EXPECT_TRUE(page.getList().isWindowEnabled());
        // The page cannot be reached by a user; its handlers still answer a program.
        EXPECT_FALSE(ui::input::click(page, IDC_BTN_DELETE));
        page.dispatchCommand(IDC_BTN_DELETE, ui::BN_CLICKED);
        EXPECT_EQ(ui::LVS_EX_CHECKBOXES | ui::LVS_EX_FULLROWSELECT | ui::LVS_EX_GRIDLINES,
                  page.getList().getExtendedStyle());
    });
    // A single message, from the dispatched command; the refused click before it raised none.
    EXPECT_EQ((std::vector<std::string>{translation(1, TK_SelectDevice)}), messages());
    closeApp();
}
