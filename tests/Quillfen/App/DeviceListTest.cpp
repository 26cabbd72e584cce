// The main dialog's device list: rows and their states, ticks and highlights, delete, clear and
// select all, the repair column, and searches against emulated devices on the loopback adapter.

#include "Quillfen/App/AppFixture.h"

#include "Quillfen/App/UiTextKeys.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/SearchResponder.h"

#include <map>

using namespace apptest;
using namespace res;

namespace {

// Builds a record by hand, so the tests on rows need no search. The state decides what the row
// shows: 4 reads as usable, 1 and 2 as unusable, 0 as no text at all.
DeviceBaseInfo deviceRecord(const std::string& id, const std::string& ip, int64_t state,
                            const std::string& model = "MODEL")
{
    DeviceBaseInfo device;
    device.setDeviceId(id);
    device.setDeviceIP(ip);
    device.setDevicePort(30001);
    device.setIPProtoVer(1);
    device.setProductModel(model);
    device.setUserID("admin");
    device.setPassword("admin");
    device.setDeviceType(1);
    device.setState(state);
    return device;
}

// Feeds rows straight into the dialog and reads them back from its list. The application is not
// started by the fixture: each test calls startApp itself, which lets one of them change the
// surroundings first.
class DeviceList : public AppFixture
{
protected:
    // Hands out the live control rather than a copy, so callers read it inside onUi.
    CListCtrlEx& list() { return dialog->getDeviceList(); }
    void addRows(const std::vector<DeviceBaseInfo>& devices)
    {
        onUi([&] {
            for (const DeviceBaseInfo& device : devices)
                dialog->updateDeviceRow(device);
        });
    }
    // Column 0 texts and tick images, column 1 texts.
    std::vector<std::string> rows()
    {
        // Gives one short string for each row, so that a whole list compares in one go: the row
        // number, "+" for tick image 1 or "-" for another image, then the identifier. Row 1,
        // unticked, of device A reads "1-A".
        std::vector<std::string> out;
        onUi([&] {
            for (int row = 0; row < list().getItemCount(); ++row)
                out.push_back(u8(list().getItemText(row, 0)) + (list().getItemImage(row, 0) == 1 ? "+" : "-") +
                              u8(list().getItemText(row, 1)));
        });
        return out;
    }
    // The hit flags decide what a click in column 0 does. The default ticks the row, the label
    // flag selects without a tick, and the icon flag leaves tick and selection alone.
    void clickRow(int row, int subItem, unsigned flags = ui::LVHT_ONITEM)
    {
        onUi([&] { EXPECT_TRUE(ui::input::clickListItem(*dialog, IDC_LIST_DEVICES, row, subItem, flags)); });
    }
};

} // namespace

TEST_F(DeviceList, RowsShowTheDevicesAndTheirStatesAndADeviceFoundAgainKeepsItsRow)
{
    startApp();
    // Rows 0 to 3 take the states 4, 2, 0 and 1 in this order; the checks below go by these row
    // numbers.
    addRows({deviceRecord("CAM-1", "127.0.0.2", 4), deviceRecord("NVR-2", "127.0.0.3", 2),
             deviceRecord("NEW-3", "127.0.0.4", 0), deviceRecord("ODD-4", "127.0.0.5", 1)});
    onUi([&] {
        ASSERT_EQ(4, list().getItemCount());
        EXPECT_EQ(u"1", list().getItemText(0, 0));
        EXPECT_EQ(u"127.0.0.2", list().getItemText(0, 2));
        EXPECT_EQ(u"MODEL", list().getItemText(0, 3));
        EXPECT_EQ(translation(1, TK_Usable), u8(list().getItemText(0, 4)));
        EXPECT_EQ(CQuillfenAPPDlg::kImagePen, list().getItemImage(0, 5));
        EXPECT_EQ(translation(1, TK_Unusable), u8(list().getItemText(1, 4)));
        EXPECT_EQ(CQuillfenAPPDlg::kImagePenGrey, list().getItemImage(1, 5));
        // A state of 0 shows nothing in columns 4 and 5; 1 counts as unusable.
        EXPECT_EQ(u"", list().getItemText(2, 4));
        EXPECT_EQ(-1, list().getItemImage(2, 5));
        EXPECT_EQ(CQuillfenAPPDlg::kImagePenGrey, list().getItemImage(3, 5));
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(CQuillfenAPPDlg::kImageTickEmpty, list().getItemImage(row, 0));
    });
    // The tick is set before the update so that there is one to keep; an update that rebuilt the
    // row would lose it.
    clickRow(0, 0);
    // Found again: moved, another model, now unusable; the row and its tick stay.
    addRows({deviceRecord("CAM-1", "127.0.0.9", 2, std::string(200, 'M'))});
    onUi([&] {
        ASSERT_EQ(4, list().getItemCount());
        EXPECT_EQ(u"127.0.0.9", list().getItemText(0, 2));
        // The model was given as 200 characters and the list shows the first 127 of them.
        EXPECT_EQ(std::u16string(127, u'M'), list().getItemText(0, 3));
        EXPECT_EQ(translation(1, TK_Unusable), u8(list().getItemText(0, 4)));
        EXPECT_EQ(CQuillfenAPPDlg::kImageTicked, list().getItemImage(0, 0));
        // The record behind the row must change along with the text, not just what is drawn.
        EXPECT_EQ("127.0.0.9", dialog->getDevices()[0].getDeviceIP());
        // A device of state 0 found again keeps the state text it had.
    });
    addRows({deviceRecord("NVR-2", "127.0.0.3", 0)});
    onUi([&] { EXPECT_EQ(translation(1, TK_Unusable), u8(list().getItemText(1, 4))); });
    closeApp();
}

TEST_F(DeviceList, ClicksTickAndHighlightRowsAndEveryActionTurnsHighlightsBack)
{
    startApp();
    addRows({deviceRecord("A", "127.0.0.2", 4), deviceRecord("B", "127.0.0.3", 2)});
    clickRow(1, 0); // the tick box column: ticks and highlights the pen
    onUi([&] {
        EXPECT_EQ(CQuillfenAPPDlg::kImageTicked, list().getItemImage(1, 0));
        // Row 1 has state 2, so its pen is the grey one, and highlighting swaps it for the grey
        // highlighted image rather than the normal one.
        EXPECT_EQ(CQuillfenAPPDlg::kImagePenGreyHighlighted, list().getItemImage(1, 5));
        EXPECT_EQ(1, list().getSelectionMark());
        EXPECT_TRUE(list().hasFocus());
        EXPECT_TRUE(list().drawsHighlighted(1));
    });
    clickRow(0, 2); // another column: selects and highlights without a tick
    onUi([&] {
        EXPECT_EQ(CQuillfenAPPDlg::kImageTickEmpty, list().getItemImage(0, 0));
        EXPECT_EQ(CQuillfenAPPDlg::kImagePenHighlighted, list().getItemImage(0, 5));
        // Only one row is highlighted at a time: the click on row 0 gives row 1 its plain grey pen
        // back and takes away its selected state, while its tick stays.
        EXPECT_EQ(CQuillfenAPPDlg::kImagePenGrey, list().getItemImage(1, 5));
        EXPECT_EQ(0u, list().getItemState(1, ui::LVIS_SELECTED));
    });
    clickRow(1, 0, ui::LVHT_ONITEMLABEL); // the label alone selects without a tick
    // The first click ticked row 1, so a tick still there shows that the label click did not
    // toggle it.
    onUi([&] { EXPECT_EQ(CQuillfenAPPDlg::kImageTicked, list().getItemImage(1, 0)); });
    clickRow(0, 0, ui::LVHT_ONITEMICON); // other flags change nothing but the highlights
    onUi([&] {
        EXPECT_EQ(CQuillfenAPPDlg::kImageTickEmpty, list().getItemImage(0, 0));
        // The mark is still on row 1 from the label click, so the icon click on row 0 did not move
        // it.
        EXPECT_EQ(1, list().getSelectionMark());
        EXPECT_TRUE(ui::input::click(*dialog, IDC_CHECK_SELECT_ALL));
        EXPECT_EQ(CQuillfenAPPDlg::kImageTicked, list().getItemImage(0, 0));
        EXPECT_EQ(CQuillfenAPPDlg::kImagePen, list().getItemImage(0, 5));
        EXPECT_TRUE(ui::input::click(*dialog, IDC_CHECK_SELECT_ALL));
        // Row 1 was ticked by hand before the box was used. The second click on the box takes that
        // tick off too, not just the one the box had set.
        EXPECT_EQ(CQuillfenAPPDlg::kImageTickEmpty, list().getItemImage(1, 0));
    });
    closeApp();
}

TEST_F(DeviceList, DeleteTakesTheTickedRowsAndRenumbersClearEmptiesTheList)
{
    startApp();
    addRows({deviceRecord("A", "127.0.0.2", 4), deviceRecord("B", "127.0.0.3", 4), deviceRecord("C", "127.0.0.4", 4)});
    // With no row ticked, delete asks the user to select a device and removes nothing, as the
    // unchanged rows show.
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_DELETE)); });
    EXPECT_EQ((std::vector<std::string>{translation(1, TK_SelectDevice)}), messages());
    EXPECT_EQ((std::vector<std::string>{"1-A", "2-B", "3-C"}), rows());

    clickRow(1, 0);
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_DELETE)); });
    // B is gone and C moves up from number 3 to 2: the numbers follow the position and are not
    // kept from the time of adding.
    EXPECT_EQ((std::vector<std::string>{"1-A", "2-C"}), rows());
    onUi([&] {
        // Devices and rows run side by side by index, so the record has to go with its row.
        // Otherwise row 1 would show C while index 1 still held B.
        ASSERT_EQ(2u, dialog->getDevices().size());
        EXPECT_EQ("C", dialog->getDevices()[1].getDeviceId());
        EXPECT_TRUE(ui::input::click(*dialog, IDC_CHECK_SELECT_ALL));
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_DELETE));
        EXPECT_EQ(0, list().getItemCount());
        EXPECT_TRUE(dialog->getDevices().empty());
        // Deleting the last rows also takes the tick off the select-all box, so the next click on
        // it ticks again.
        EXPECT_EQ(0, dialog->getDlgItemAs<ui::ButtonControl>(IDC_CHECK_SELECT_ALL)->getCheck());
    });
    addRows({deviceRecord("D", "127.0.0.2", 4)});
    onUi([&] {
        // The box is ticked first so that the clear has something to reset; the check below would
        // otherwise hold without any reset.
        EXPECT_TRUE(ui::input::click(*dialog, IDC_CHECK_SELECT_ALL));
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_CLEAR_ALL));
        EXPECT_EQ(0, list().getItemCount());
        EXPECT_TRUE(dialog->getDevices().empty());
        EXPECT_EQ(0, dialog->getDlgItemAs<ui::ButtonControl>(IDC_CHECK_SELECT_ALL)->getCheck());
    });
    // A device found again after a delete comes back as a new row.
    addRows({deviceRecord("A", "127.0.0.2", 4)});
    EXPECT_EQ((std::vector<std::string>{"1-A"}), rows());
    // The records are not cleared in this test, so the one message is still that of the first
    // delete, and the later deletes and the clear brought up none.
    EXPECT_EQ(1u, messages().size());
    closeApp();
}

TEST_F(DeviceList, ThePenOfAnUnusableDeviceOpensNothingAndAFailedLoginSaysSo)
{
    startApp();
    DeviceBaseInfo online = deviceRecord("ON", "127.0.0.6", 4);
    // The row counts as usable, but the port is one picked as unused, so the login behind the pen
    // fails.
    online.setDevicePort(unusedTcpPort("127.0.0.6"));
    addRows({deviceRecord("OFF", "127.0.0.5", 2), online});
    // Column 5 holds the pen. For a device of state 2 the click ends without a message, whereas
    // the usable row below gets as far as a login that fails.
    clickRow(0, 5);
    EXPECT_TRUE(messages().empty());
    clickRow(1, 5);
    EXPECT_EQ((std::vector<std::string>{translation(1, TK_NoteGetParameterFail)}), messages());
    // The failed login leaves the row highlighted; the highlight belongs to the click and not to
    // its outcome.
    onUi([&] { EXPECT_EQ(CQuillfenAPPDlg::kImagePenHighlighted, list().getItemImage(1, 5)); });
    closeApp();
}

TEST_F(DeviceList, StartingASearchNeedsAUserNameAndAPassword)
{
    startApp();
    onUi([&] {
        EXPECT_TRUE(ui::input::typeText(*dialog, IDC_EDIT_USERNAME, u""));
        EXPECT_TRUE(ui::input::typeText(*dialog, IDC_EDIT_PASSWORD, u""));
        // Both fields are empty here, yet this press brings up just the message about the user
        // name. The password is asked for on the second press, once a name is there, which gives
        // the two messages in the order checked below.
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_START_SEARCH));
        EXPECT_TRUE(ui::input::typeText(*dialog, IDC_EDIT_USERNAME, u"admin"));
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_START_SEARCH));
        // A start turned down for a missing field must not lock the controls as a running search
        // does.
        EXPECT_TRUE(dialog->getDlgItem(IDC_BTN_START_SEARCH)->isWindowEnabled());
        EXPECT_TRUE(dialog->getDlgItem(IDC_BTN_EXPORT)->isWindowEnabled());
        // The fields take at most 20 characters.
        EXPECT_TRUE(ui::input::typeText(*dialog, IDC_EDIT_PASSWORD, std::u16string(25, u'p')));
        EXPECT_EQ(20u, dialog->getDlgItemText(IDC_EDIT_PASSWORD).size());
    });
    EXPECT_EQ((std::vector<std::string>{translation(1, TK_NoteInputUserName), translation(1, TK_NoteInputPassword)}),
              messages());
    closeApp();
}

namespace {

// Adds a search that can really run: a responder answers it on behalf of three emulated devices,
// two that accept a login and one that refuses. The application is already started when a test
// body begins, so these tests do not call startApp.
class DeviceSearch : public DeviceList
{
protected:
    DeviceSearch()
        : groupPort(freeUdpPortPair()), responder("234.5.6.7", groupPort),
          camera(emulatedConfig("127.0.0.2", "CAM-2", 1)), recorder(emulatedConfig("127.0.0.3", "NVR-3", 5)),
          refusing(emulatedConfig("127.0.0.4", "CAM-4", 4))
    {
        threadLog = folder.path() + "/ThreadException.log";
        setThreadExceptionLogPath(threadLog);
    }
    // The log path is set through a free function and not held by the fixture, so without this
    // call a later test would still have the path of this one.
    ~DeviceSearch() override { setThreadExceptionLogPath(""); }

    void SetUp() override
    {
        // A failed assertion here ends SetUp, and GoogleTest then skips the test body, so no test
        // waits for rows of a device that never started.
        ASSERT_TRUE(responder.start());
        ASSERT_TRUE(camera.start());
        ASSERT_TRUE(recorder.start());
        ASSERT_TRUE(refusing.start());
        // This device still answers the search, so it gets a row, but its login fails and the row
        // ends as unusable.
        refusing.setLoginAccepted(false, -508);
        responder.setDevices({answerOf(camera), answerOf(recorder), answerOf(refusing)});
        startApp();
        // The search has to use the same group and port the responder was built with, and this
        // must be set before a test first clicks start.
        searchGroupOnLoopback("234.5.6.7", groupPort);
    }

    // Rows by device identifier: state text and pen image.
    std::map<std::string, std::pair<std::string, int>> rowStates()
    {
        // Rows with the same identifier would fall together here, so a size of 3 means three
        // different devices. The whole map is read in one onUi call and thus shows one moment of
        // the list.
        std::map<std::string, std::pair<std::string, int>> states;
        onUi([&] {
            for (int row = 0; row < list().getItemCount(); ++row)
                states[u8(list().getItemText(row, 1))] = {u8(list().getItemText(row, 4)), list().getItemImage(row, 5)};
        });
        return states;
    }
    bool enabled(int id)
    {
        bool on = false;
        onUi([&] { on = dialog->getDlgItem(id)->isWindowEnabled(); });
        return on;
    }

    // Must stay declared before the responder, whose constructor takes its value: members are
    // initialised in the order of their declaration.
    uint16_t groupPort;
    emu::SearchResponder responder;
    emu::DeviceEmulator camera;
    emu::DeviceEmulator recorder;
    emu::DeviceEmulator refusing;
    std::string threadLog;
};

} // namespace

TEST_F(DeviceSearch, ASearchListsCamerasAndRecordersWithTheirStatesAndLocksTheControls)
{
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_START_SEARCH)); });
    // The controls are checked right after the click, without waiting: the click's own handling
    // locks them, not a later pass of a thread.
    for (int id : {IDC_BTN_IMPORT, IDC_BTN_EXPORT, IDC_BTN_START_SEARCH, IDC_COMBO_DEVICE_TYPE, IDC_BTN_SETTINGS,
                   IDC_EDIT_USERNAME, IDC_EDIT_PASSWORD, IDC_BTN_ADD_DEVICE, IDC_BTN_DELETE, IDC_BTN_CLEAR_ALL,
                   IDC_BTN_CONFIG_ITEMS})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(IDC_BTN_STOP_SEARCH));
    onUi([&] { EXPECT_FALSE(dialog->getDevicePage().getList().isWindowEnabled()); });

    const std::string usable = translation(1, TK_Usable);
    const std::string unusable = translation(1, TK_Unusable);
    // Rows and login results arrive from other threads, hence the polling. The size is tested
    // first because operator[] adds an empty entry for an identifier not yet listed, which would
    // otherwise count as a row.
    ASSERT_TRUE(eventually([&] {
        auto states = rowStates();
        return states.size() == 3 && states["CAM-2"].first == usable && states["NVR-3"].first == usable &&
               states["CAM-4"].first == unusable;
    })) << rowStates().size();
    auto states = rowStates();
    EXPECT_EQ(CQuillfenAPPDlg::kImagePen, states["NVR-3"].second);
    EXPECT_EQ(CQuillfenAPPDlg::kImagePenGrey, states["CAM-4"].second);
    onUi([&] {
        for (int row = 0; row < list().getItemCount(); ++row)
            EXPECT_EQ(CQuillfenAPPDlg::kImageTickEmpty, list().getItemImage(row, 0));
    });
    EXPECT_EQ("admin", camera.lastLoginUser());

    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_STOP_SEARCH)); });
    EXPECT_TRUE(enabled(IDC_BTN_START_SEARCH));
    EXPECT_TRUE(enabled(IDC_BTN_STOP_SEARCH));
    EXPECT_TRUE(enabled(IDC_BTN_EXPORT));
    // The poll thread stops the discovery on its next pass; a new search can then start.
    ASSERT_TRUE(eventually([&] {
        // Starts as true so that discovery counts as running until the dialog has said otherwise.
        bool running = true;
        onUi([&] { running = dialog->getSearchFront().getManager().getImpl().isRunning(); });
        return !running;
    }));
    EXPECT_TRUE(messages().empty());
    closeApp();
}

TEST_F(DeviceSearch, TheTypeFilterLetsOnlyRecordersIn)
{
    onUi([&] {
        // The filter is chosen before the start because the combo box is locked while a search
        // runs.
        EXPECT_TRUE(ui::input::selectComboItem(*dialog, IDC_COMBO_DEVICE_TYPE, 2));
        EXPECT_EQ(2, dialog->getTypeFilter());
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_START_SEARCH));
    });
    ASSERT_TRUE(eventually([&] { return rowStates().count("NVR-3") == 1; }));
    // The cameras answered too, and were left out.
    ASSERT_TRUE(eventually([&] { return camera.countOf(emu::kLogin) > 0 || recorder.countOf(emu::kLogin) > 0; }));
    // That a row does not appear can only be seen by waiting: a camera wrongly let in gets this
    // time to show up before the rows are counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(1u, rowStates().size());
    closeApp();
}

TEST_F(DeviceSearch, ClosingWhileASearchRunsStopsEveryThreadBeforeTheApplicationEnds)
{
    // Holding the thread here keeps the object alive after the dialog is gone, so it can still be
    // asked whether it runs.
    SafePointer<GThread> poll;
    onUi([&] {
        poll = dialog->getDetectThread();
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_START_SEARCH));
    });
    // Waits for a first row so that the close meets a search truly at work and not one about to
    // begin.
    ASSERT_TRUE(eventually([&] { return !rowStates().empty(); }));
    closeApp();
    EXPECT_FALSE(poll->isRunning());
    // No thread was still running when its last holder let it go.
    EXPECT_EQ(std::string::npos, TempDir::read(threadLog).find("force stop thread("));
}

TEST_F(DeviceSearch, AStartRightAfterAStopAsksToTryLaterUntilTheDiscoveryHasStopped)
{
    onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_START_SEARCH)); });
    ASSERT_TRUE(eventually([&] { return !rowStates().empty(); }));
    // The poll thread stops the discovery on its next pass; a start in the same moment, or while
    // that stop is under way, is told to try later. Should the poll thread have finished its stop
    // between the two clicks, the start simply begins a new search: the pair is then repeated.
    bool askedToTryLater = false;
    for (int attempt = 0; attempt < 20 && !askedToTryLater; ++attempt) {
        // Cleared on each attempt, so that the messages read below belong to this pair of clicks
        // alone.
        services.clearRecords();
        // Both clicks go in one onUi call, which leaves the poll thread as little time as possible
        // to finish its stop between them.
        onUi([&] {
            EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_STOP_SEARCH));
            EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_START_SEARCH));
        });
        const std::vector<std::string> shown = messages();
        if (shown.empty()) {
            // The start waited for the stop and began a new search.
            EXPECT_FALSE(enabled(IDC_BTN_START_SEARCH));
            // A search is running again, just as before the loop, so the next attempt can stop it
            // in the same way.
            continue;
        }
        EXPECT_EQ((std::vector<std::string>{translation(1, TK_PleaseTryLater)}), shown);
        askedToTryLater = true;
    }
    ASSERT_TRUE(askedToTryLater);
    for (int id : {IDC_BTN_START_SEARCH, IDC_BTN_EXPORT, IDC_BTN_ADD_DEVICE})
        EXPECT_TRUE(enabled(id)) << id;
    // Once the discovery has stopped, a start works again.
    ASSERT_TRUE(eventually([&] {
        // Each try drops the message of the one before. An empty list then means that this very
        // start was accepted, and the polling ends there.
        services.clearRecords();
        onUi([&] { EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_START_SEARCH)); });
        return messages().empty();
    }));
    EXPECT_FALSE(enabled(IDC_BTN_START_SEARCH));
    closeApp();
}

TEST_F(DeviceList, ASearchWithoutANetworkAdapterSaysItFailedAndLeavesTheControlsEnabled)
{
    // An empty adapter list stands in for the machine's own and is put in place before the
    // application starts. The list is declared before the scope that uses it, so it is destroyed
    // after it.
    qf::platform::StaticNetInterfaces none{std::vector<qf::platform::NetAdapter>()};
    qf::platform::ScopedNetInterfaces useNone(none);
    startApp();
    onUi([&] {
        EXPECT_TRUE(ui::input::click(*dialog, IDC_BTN_START_SEARCH));
        // Read in the same onUi call as the click: the failure is known before the click returns,
        // and the controls are not left locked.
        for (int id : {IDC_BTN_START_SEARCH, IDC_BTN_EXPORT, IDC_EDIT_USERNAME})
            EXPECT_TRUE(dialog->getDlgItem(id)->isWindowEnabled()) << id;
    });
    EXPECT_EQ((std::vector<std::string>{translation(1, TK_SearchDeviceFailed)}), messages());
    closeApp();
}
