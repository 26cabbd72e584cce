// The add-device dialog: what it shows when it opens, the checks of its entries, and the
// exchange with the main dialog against emulated devices, OK given twice at once and given again
// before the device's row is in the list.

#include "Quillfen/App/AppFixture.h"

#include "Quillfen/App/DialogAddDevice.h"
#include "Quillfen/App/UiTextKeys.h"
#include "emulator/DeviceEmulator.h"

using namespace apptest;
using namespace res;

namespace {

class AddDevice : public AppFixture
{
protected:
    void SetUp() override
    {
        startApp();
        postUi([this] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_ADD_DEVICE)); });
        addDialog = dynamic_cast<CDialogAddDevice*>(waitForModal(IDD_DIALOG_ADD_DEVICE));
        ASSERT_NE(nullptr, addDialog);
    }

    struct Entry
    {
        std::u16string user = u"admin";
        std::u16string password = u"admin";
        std::u16string port = u"30001";
        int fields[4] = {127, 0, 0, 2};
        int kind = 0; // combo index
    };

    // Enters the values, presses OK and answers the result line.
    std::string submit(const Entry& entry)
    {
        std::string result;
        onUi([&] {
            EXPECT_TRUE(ui::input::typeText(*addDialog, IDC_ADD_EDIT_USERNAME, entry.user));
            EXPECT_TRUE(ui::input::typeText(*addDialog, IDC_ADD_EDIT_PASSWORD, entry.password));
            EXPECT_TRUE(ui::input::typeText(*addDialog, IDC_ADD_EDIT_PORT, entry.port));
            EXPECT_TRUE(ui::input::enterAddress(*addDialog, IDC_ADD_IPADDRESS, entry.fields[0], entry.fields[1],
                                                entry.fields[2], entry.fields[3]));
            EXPECT_TRUE(ui::input::selectComboItem(*addDialog, IDC_ADD_COMBO_TYPE, entry.kind));
            EXPECT_TRUE(ui::input::click(*addDialog, IDC_ADD_BTN_OK));
            result = u8(addDialog->getResultLine().getText());
        });
        return result;
    }

    Entry entryFor(const emu::DeviceEmulator& device, int kind = 0)
    {
        Entry entry;
        entry.port = u16(std::to_string(device.port()));
        entry.fields[3] = std::stoi(device.address().substr(device.address().rfind('.') + 1));
        entry.kind = kind;
        return entry;
    }

    size_t rowCount()
    {
        size_t rows = 0;
        onUi([&] { rows = static_cast<size_t>(dialog->getDeviceList().getItemCount()); });
        return rows;
    }

    CDialogAddDevice* addDialog = nullptr;
};

} // namespace

TEST_F(AddDevice, OpensWithTheDefaultLoginThePortAndIpcChosen)
{
    onUi([&] {
        EXPECT_EQ(translation(1, TK_AddDevice), u8(addDialog->getWindowText()));
        EXPECT_EQ(translation(1, TK_OK), u8(addDialog->getDlgItemText(IDC_ADD_BTN_OK)));
        EXPECT_EQ(translation(1, TK_DevicePort), u8(addDialog->getDlgItemText(IDC_ADD_STATIC_PORT)));
        EXPECT_EQ("admin", u8(addDialog->getDlgItemText(IDC_ADD_EDIT_USERNAME)));
        EXPECT_EQ("admin", u8(addDialog->getDlgItemText(IDC_ADD_EDIT_PASSWORD)));
        EXPECT_EQ("30001", u8(addDialog->getDlgItemText(IDC_ADD_EDIT_PORT)));
        EXPECT_TRUE(addDialog->getDlgItemAs<ui::IPAddressControl>(IDC_ADD_IPADDRESS)->isBlank());
        EXPECT_EQ(0, addDialog->getDlgItemAs<ui::ComboBoxControl>(IDC_ADD_COMBO_TYPE)->getCurSel());
        EXPECT_EQ(1, addDialog->getDeviceKind());
        EXPECT_EQ(u"", addDialog->getResultLine().getText());
        EXPECT_EQ(ui::rgb(255, 0, 0), addDialog->getResultLine().colour);
        EXPECT_EQ(11, addDialog->getResultLine().getFontSize());
        EXPECT_EQ(addDialog, thread.application()->getActiveWindow());
        EXPECT_FALSE(dialog->isWindowEnabled());
    });
    // Escape closes it.
    onUi([&] { EXPECT_TRUE(ui::input::pressKey(*addDialog, ui::VK_ESCAPE)); });
    waitForModalEnd(IDD_DIALOG_ADD_DEVICE);
    onUi([&] { EXPECT_TRUE(dialog->isWindowEnabled()); });
    closeApp();
}

TEST_F(AddDevice, EntryErrorsAreShownInTheResultLineAndNothingIsSent)
{
    struct Case
    {
        const char* what;
        Entry entry;
        const char* key;
    };
    std::vector<Case> cases(6);
    cases[0] = {"no user name", Entry(), TK_NoteInputUserName};
    cases[0].entry.user = u"";
    cases[1] = {"no user name and no password", Entry(), TK_NoteInputUserName};
    cases[1].entry.user = u"";
    cases[1].entry.password = u"";
    cases[2] = {"no password", Entry(), TK_NoteInputPassword};
    cases[2].entry.password = u"";
    cases[3] = {"port 1024", Entry(), TK_ControlPortInvalid};
    cases[3].entry.port = u"1024";
    cases[4] = {"port 65536", Entry(), TK_ControlPortInvalid};
    cases[4].entry.port = u"65536";
    cases[5] = {"three address fields", Entry(), TK_NoteInputIP};
    cases[5].entry.fields[2] = -1;
    for (const Case& c : cases)
        EXPECT_EQ(translation(1, c.key), submit(c.entry)) << c.what;
    EXPECT_EQ(0u, rowCount());
    EXPECT_TRUE(messages().empty());

    // The port's limits pass the check: 1025 and 65535 reach the main dialog, which finds no
    // device there.
    for (const char16_t* port : {u"1025", u"65535"})
    {
        Entry entry;
        entry.port = port;
        entry.fields[3] = 99;
        EXPECT_EQ(translation(1, TK_AddDeviceFailed), submit(entry));
    }
    // A port field without a number: the framework says so, and the port kept passes.
    Entry empty;
    empty.port = u"";
    empty.fields[3] = 99;
    EXPECT_EQ(translation(1, TK_AddDeviceFailed), submit(empty));
    EXPECT_EQ(1u, messages().size());
    onUi([&] { EXPECT_TRUE(ui::input::click(*addDialog, IDC_ADD_BTN_CANCEL)); });
    waitForModalEnd(IDD_DIALOG_ADD_DEVICE);
    closeApp();
}

TEST_F(AddDevice, AnAnsweringDeviceIsAddedOnceAndAWrongKindFails)
{
    emu::DeviceEmulator camera(emulatedConfig("127.0.0.2", "CAM-2", 1));
    emu::DeviceEmulator recorder(emulatedConfig("127.0.0.3", "NVR-3", 5));
    ASSERT_TRUE(camera.start());
    ASSERT_TRUE(recorder.start());

    // A camera entered as a recorder.
    EXPECT_EQ(translation(1, TK_AddDeviceFailed), submit(entryFor(camera, 1)));
    onUi([&] { EXPECT_EQ(2, addDialog->getDeviceKind()); });

    EXPECT_EQ(translation(1, TK_AddDeviceSuccess), submit(entryFor(camera, 0)));
    onUi([&] { EXPECT_EQ("127.0.0.2", addDialog->getAddressText()); });
    EXPECT_EQ("admin", camera.lastLoginUser());
    ASSERT_TRUE(eventually([&] { return rowCount() == 1; }));
    EXPECT_EQ(translation(1, TK_NoteDeviceExist), submit(entryFor(camera, 0)));

    EXPECT_EQ(translation(1, TK_AddDeviceSuccess), submit(entryFor(recorder, 1)));
    ASSERT_TRUE(eventually([&] { return rowCount() == 2; }));
    onUi([&] {
        const std::vector<DeviceBaseInfo> devices = dialog->getDevices();
        EXPECT_EQ("NVR-3", devices[1].getDeviceId());
        EXPECT_EQ(5, devices[1].getDeviceType());
        EXPECT_EQ(4, devices[1].getState());
        EXPECT_EQ("MODEL-NVR-3", devices[1].getProductModel());
        EXPECT_EQ(translation(1, TK_Usable), u8(dialog->getDeviceList().getItemText(1, 4)));
    });

    // A refused login fails; Enter presses OK.
    recorder.setLoginAccepted(false);
    Entry refused = entryFor(recorder, 1);
    onUi([&] {
        ui::input::typeText(*addDialog, IDC_ADD_EDIT_PORT, refused.port);
        ui::input::enterAddress(*addDialog, IDC_ADD_IPADDRESS, 127, 0, 0, 3);
        ui::input::selectComboItem(*addDialog, IDC_ADD_COMBO_TYPE, 1);
        EXPECT_TRUE(ui::input::pressKey(*addDialog, ui::VK_RETURN));
        EXPECT_EQ(translation(1, TK_AddDeviceFailed), u8(addDialog->getResultLine().getText()));
        EXPECT_TRUE(addDialog->isModalRunning());
    });
    // A click of its own, once the window takes input again (OK holds it behind what was queued
    // while the device was checked).
    onUi([&] { EXPECT_TRUE(ui::input::click(*addDialog, IDC_ADD_BTN_CANCEL)); });
    waitForModalEnd(IDD_DIALOG_ADD_DEVICE);
    closeApp();
}

// Enter in the add dialog, as it has always been: on any of its fields it presses the default
// button, OK (the entries are checked and the dialog stays open), and on a focused button it
// presses that button, Cancel closing the dialog.
TEST_F(AddDevice, EnterPressesOkFromEveryFieldAndAFocusedButtonItself)
{
    for (int id : {IDC_ADD_COMBO_TYPE, IDC_ADD_EDIT_USERNAME, IDC_ADD_EDIT_PASSWORD, IDC_ADD_EDIT_PORT,
                   IDC_ADD_IPADDRESS, IDC_ADD_BTN_OK}) {
        SCOPED_TRACE(id);
        onUi([&] {
            addDialog->getResultLine().setText(u"");
            addDialog->getDlgItem(id)->setFocus();
            EXPECT_TRUE(ui::input::pressKey(*addDialog, ui::VK_RETURN));
            // The address is still blank: OK says so.
            EXPECT_EQ(translation(1, TK_NoteInputIP), u8(addDialog->getResultLine().getText()));
        });
        onUi([] {});
        EXPECT_TRUE(thread.application()->isModalRunning(IDD_DIALOG_ADD_DEVICE));
    }
    onUi([&] {
        addDialog->getDlgItem(IDC_ADD_BTN_CANCEL)->setFocus();
        EXPECT_TRUE(ui::input::pressKey(*addDialog, ui::VK_RETURN));
    });
    waitForModalEnd(IDD_DIALOG_ADD_DEVICE);
    EXPECT_EQ(0u, rowCount());
    closeApp();
}

namespace {

// The add dialog in each language (the main dialog's, which it speaks), and two cameras to add.
class AddDeviceInEachLanguage : public AddDevice, public ::testing::WithParamInterface<int> {
protected:
    AddDeviceInEachLanguage()
        : camera(emulatedConfig("127.0.0.2", "CAM-2", 1)), other(emulatedConfig("127.0.0.3", "CAM-3", 1))
    {}
    void SetUp() override
    {
        writeSettings(" LanguageType=\"" + std::to_string(GetParam()) + "\"");
        ASSERT_TRUE(camera.start());
        ASSERT_TRUE(other.start());
        AddDevice::SetUp();
    }
    std::string said(const char* key) { return translation(GetParam(), key); }
    // The device's port and address in the dialog's fields (UI thread).
    void enter(const emu::DeviceEmulator& device)
    {
        const Entry entry = entryFor(device);
        EXPECT_TRUE(ui::input::typeText(*addDialog, IDC_ADD_EDIT_PORT, entry.port));
        EXPECT_TRUE(ui::input::enterAddress(*addDialog, IDC_ADD_IPADDRESS, 127, 0, 0, entry.fields[3]));
    }

    emu::DeviceEmulator camera;
    emu::DeviceEmulator other;
    emu::DeviceEmulator* const devices[2] = {&camera, &other};
};

// How OK is given twice at once: the second waits in the queue while the main dialog checks the
// device the first gave it.
struct TwiceCase {
    const char* name;
    bool enter; // Enter on the password field, else a click on OK
};

const TwiceCase kTwice[] = {{"double_click", false}, {"enter_twice", true}};

} // namespace

// OK given twice at once (the second click of a double click, Enter pressed twice): the device is
// checked (its summary asked, a login) and added once, and the second reaches nothing; the dialog
// then takes input again, with the focus where it was.
TEST_P(AddDeviceInEachLanguage, OkGivenTwiceAtOnceChecksAndAddsTheDeviceOnce)
{
    size_t rows = 0;
    for (size_t i = 0; i < std::size(kTwice); ++i) {
        const TwiceCase& c = kTwice[i];
        SCOPED_TRACE(c.name);
        emu::DeviceEmulator& device = *devices[i];
        const int gestureOn = c.enter ? IDC_ADD_EDIT_PASSWORD : IDC_ADD_BTN_OK;
        onUi([&] {
            enter(device);
            addDialog->getDlgItem(gestureOn)->setFocus();
            ui::MessageLoop& loop = thread.application()->loop();
            for (int n = 0; n < 2; ++n)
                loop.post([this, &c] {
                    if (c.enter)
                        ui::input::pressKey(*addDialog, ui::VK_RETURN);
                    else
                        ui::input::click(*addDialog, IDC_ADD_BTN_OK);
                });
        });
        onUi([] {});
        EXPECT_EQ(1u, device.countOf(emu::kSummaryQuery));
        EXPECT_EQ(1u, device.countOf(emu::kLogin));
        EXPECT_EQ(said(TK_AddDeviceSuccess), u8(addDialog->getResultLine().getText()));
        ++rows;
        ASSERT_TRUE(eventually([&] { return rowCount() == rows; }));
        onUi([&] {
            EXPECT_TRUE(addDialog->isWindowEnabled());
            EXPECT_EQ(addDialog->getDlgItem(gestureOn), addDialog->getFocusControl());
        });
    }
    onUi([&] { EXPECT_TRUE(ui::input::click(*addDialog, IDC_ADD_BTN_CANCEL)); });
    waitForModalEnd(IDD_DIALOG_ADD_DEVICE);
    EXPECT_EQ(rows, rowCount());
    closeApp();
}

namespace {

struct AgainCase {
    const char* name;
    bool pollHeld; // the main dialog's poll thread stopped, so that the first stays in the found list
};

const AgainCase kAgain[] = {{"poll_thread_held", true}, {"poll_thread_running", false}};

} // namespace

// A second OK for the same device as soon as the dialog takes input again, before the device the
// first added is in the list's rows (it waits in the search front's found list, or the poll thread
// is just taking it there): the second check answers that the device is in the list already, and
// the list gets one row.
TEST_P(AddDeviceInEachLanguage, ASecondOkForTheSameDeviceBeforeItsRowAnswersItIsListedAlready)
{
    size_t rows = 0;
    for (size_t i = 0; i < std::size(kAgain); ++i) {
        const AgainCase& c = kAgain[i];
        SCOPED_TRACE(c.name);
        emu::DeviceEmulator& device = *devices[i];
        if (c.pollHeld)
            ASSERT_TRUE(dialog->getDetectThread()->stop());
        std::string first;
        std::string second;
        size_t rowsBetween = 0;
        onUi([&] {
            enter(device);
            ui::MessageLoop& loop = thread.application()->loop();
            // The second OK is queued as the first ends: behind the first's release of the window.
            loop.post([&, this] {
                EXPECT_TRUE(ui::input::click(*addDialog, IDC_ADD_BTN_OK));
                first = u8(addDialog->getResultLine().getText());
                loop.post([&, this] {
                    EXPECT_TRUE(ui::input::click(*addDialog, IDC_ADD_BTN_OK));
                    second = u8(addDialog->getResultLine().getText());
                    rowsBetween = static_cast<size_t>(dialog->getDeviceList().getItemCount());
                });
            });
        });
        onUi([] {});
        onUi([] {});
        EXPECT_EQ(said(TK_AddDeviceSuccess), first);
        EXPECT_EQ(said(TK_NoteDeviceExist), second);
        EXPECT_EQ(2u, device.countOf(emu::kLogin)) << "each OK checks the device";
        if (c.pollHeld) {
            EXPECT_EQ(rows, rowsBetween);
            EXPECT_EQ(rows, rowCount()) << "the poll thread is held: the device waits in the found list";
            onUi([&] { EXPECT_TRUE(dialog->startDetectThread()); });
        }
        ++rows;
        ASSERT_TRUE(eventually([&] { return rowCount() == rows; }));
    }
    // Nothing more comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(rows, rowCount());
    onUi([&] { EXPECT_TRUE(ui::input::click(*addDialog, IDC_ADD_BTN_CANCEL)); });
    waitForModalEnd(IDD_DIALOG_ADD_DEVICE);
    closeApp();
}

INSTANTIATE_TEST_SUITE_P(Languages, AddDeviceInEachLanguage, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 2 ? "Chinese" : "English";
                         });
