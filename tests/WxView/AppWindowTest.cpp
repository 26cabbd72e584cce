// The tool's own dialogs as windows, against emulated devices on the loopback adapter: the main
// window with its translated controls and list columns, a search started and stopped through
// the window listing the emulated camera and recorder, the rows as the list draws them, the
// list's keys, ticks and an export through the window (with a stand-in pool and with the
// engine's own), the language switch to Chinese, the add-device dialog, the repair dialog with
// its pages inside it, and the item selection window; a screenshot of each.

#include "Quillfen/App/AppFixture.h"
#include "Quillfen/App/ScriptedPool.h"

#include "WxView/AddressField.h"
#include "WxView/DialogView.h"
#include "WxView/DrawnList.h"
#include "WxView/Screenshot.h"
#include "WxView/ViewHost.h"
#include "WxView/WindowFocus.h"
#include "WxView/WxTestSupport.h"
#include "WxView/WxUiServices.h"

#include "emulator/ConfiguredDevice.h"
#include "emulator/DeviceProfiles.h"
#include "emulator/SearchResponder.h"
#include "NewSDK/DeviceSessionManager.h"
#include "Quillfen/App/ConfigRunPool.h"
#include "Quillfen/App/DialogAddDevice.h"
#include "Quillfen/App/DialogConfigSelect.h"
#include "Quillfen/App/DialogRepair.h"
#include "Quillfen/App/QuillfenDrawing.h"
#include "Quillfen/App/UiTextKeys.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unistd.h>

using namespace apptest;
using namespace res;

namespace {

// Where a window's focus lies: the model's dialog (or page) and the number of its control; none
// is 0 and 0.
struct FocusSpot {
    ui::WindowHandle dialog = 0;
    int id = 0;
    bool operator==(const FocusSpot& o) const { return dialog == o.dialog && id == o.id; }
    friend std::ostream& operator<<(std::ostream& out, const FocusSpot& spot)
    {
        return out << "control " << spot.id << " of dialog " << spot.dialog;
    }
};

class AppWindow : public AppFixture
{
protected:
    AppWindow()
        : groupPort(freeUdpPortPair()), responder("234.5.6.7", groupPort),
          camera(emulatedConfig("127.0.0.2", "CAM-2", 1)), recorder(emulatedConfig("127.0.0.3", "NVR-3", 5))
    {
    }

    void SetUp() override
    {
        WXTEST_REQUIRE_DISPLAY();
        installQuillfenDrawing();
        // The program's pictures, beside the program as the test makes it.
        ASSERT_EQ(0, symlink((std::filesystem::current_path() / "res").c_str(), (folder.path() + "/res").c_str()));
        ASSERT_TRUE(responder.start());
        ASSERT_TRUE(camera.start());
        ASSERT_TRUE(recorder.start());
        responder.setDevices({answerOf(camera), answerOf(recorder)});
        startApp(prompts);
        onUi([&] {
            InetAddr group;
            group.setIP("234.5.6.7");
            group.setPORT(groupPort);
            group.setIPProtoVer(1);
            dialog->getSearchFront().getManager().getImpl().setSearchGroup(group);
            dialog->getSearchFront().getManager().getImpl().getDiscoveryService().setReadWaitMs(50);
        });
        host = std::make_unique<wxview::ViewHost>(thread);
        host->scan();
        view = host->viewOfTemplate(IDD_QUILLFEN_DIALOG);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(wxtest::pumpUntil([&] { return view->IsShownOnScreen(); }));
    }

    void TearDown() override
    {
        if (dialog)
            closeApp();
        std::string whyNot;
        if (wxtest::windowsAvailable(whyNot))
            wxtest::pumpFor(200); // the host takes the windows down
        host.reset();
    }

    // A click on the window's widget, as the toolkit delivers it.
    void clickWidget(wxview::DialogView& on, int id)
    {
        wxWindow* w = on.widget(id);
        ASSERT_NE(w, nullptr) << id;
        if (!dynamic_cast<wxButton*>(w))
        {
            on.clickPictureButton(id); // a button the program draws
            return;
        }
        wxCommandEvent event(wxEVT_BUTTON, w->GetId());
        event.SetEventObject(w);
        w->ProcessWindowEvent(event);
    }

    bool viewShows(const std::function<bool()>& done, int timeoutMs = 20000)
    {
        return shows(*view, done, timeoutMs);
    }
    static bool shows(wxview::DialogView& on, const std::function<bool()>& done, int timeoutMs = 20000)
    {
        return wxtest::pumpUntil([&] { return on.refresh() && done(); }, timeoutMs);
    }
    // The window of a dialog the model runs, once it is on the screen.
    wxview::DialogView* windowOf(int templateId)
    {
        wxview::DialogView* found = nullptr;
        if (!wxtest::pumpUntil([&] { return (found = host->viewOfTemplate(templateId)) != nullptr; }, 20000))
            return nullptr;
        return wxtest::pumpUntil([&] { return found->IsShownOnScreen(); }) ? found : nullptr;
    }
    // Closes a window as its close box does and waits until it has gone.
    static bool closeWindow(wxview::DialogView& window)
    {
        bool gone = false;
        window.Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& e) {
            if (e.GetEventObject() == &window)
                gone = true;
            e.Skip();
        });
        window.Close();
        return wxtest::pumpUntil([&] { return gone; }, 20000);
    }
    wxview::DrawnList& deviceList()
    {
        auto* list = dynamic_cast<wxview::DrawnList*>(view->widget(IDC_LIST_DEVICES));
        EXPECT_NE(list, nullptr);
        return *list;
    }
    // A press and release of the mouse inside a cell of the device list.
    void clickCell(int row, int column)
    {
        wxview::DrawnList& list = deviceList();
        const wxRect cell = list.cellRect(row, column);
        list.clickAt(wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2));
    }
    // Lists the emulated camera and recorder by a search through the window and stops it.
    void searchThroughTheWindow()
    {
        clickWidget(*view, IDC_BTN_START_SEARCH);
        ASSERT_TRUE(viewShows([&] { return deviceList().GetItemCount() == 2; })) << deviceList().GetItemCount();
        clickWidget(*view, IDC_BTN_STOP_SEARCH);
        ASSERT_TRUE(viewShows([&] { return view->widget(IDC_BTN_EXPORT)->IsEnabled(); }));
    }
    int rowOf(const std::string& deviceId)
    {
        for (int row = 0; row < deviceList().GetItemCount(); ++row)
            if (std::string(deviceList().GetItemText(row, 1).utf8_str()) == deviceId)
                return row;
        return -1;
    }
    int imageShown(int row, int column)
    {
        const wxview::ControlSnapshot* list = view->snapshot().find(IDC_LIST_DEVICES);
        return list && row < static_cast<int>(list->rows.size()) ? list->rows[static_cast<size_t>(row)].images[static_cast<size_t>(column)] : -2;
    }

    // In the item selection window, only the device name and the NTP items are ticked.
    void chooseNameAndNtpInTheWindow()
    {
        clickWidget(*view, IDC_BTN_CONFIG_ITEMS);
        wxview::DialogView* items = windowOf(IDD_DIALOG_CONFIG_SELECT);
        ASSERT_NE(items, nullptr);
        clickWidget(*items, IDC_BTN_SELECT_NONE);
        ASSERT_TRUE(shows(*items, [&] { return !static_cast<wxCheckBox*>(items->widget(1066))->GetValue(); }));
        for (int box : {1068, 1066})
        {
            auto* check = static_cast<wxCheckBox*>(items->widget(box));
            check->SetValue(true);
            wxCommandEvent event(wxEVT_CHECKBOX, check->GetId());
            event.SetEventObject(check);
            event.SetInt(1);
            check->ProcessWindowEvent(event);
        }
        ASSERT_TRUE(shows(*items, [&] {
            const wxview::ControlSnapshot* name = items->snapshot().find(1066);
            const wxview::ControlSnapshot* ntp = items->snapshot().find(1068);
            return name && ntp && name->check == 1 && ntp->check == 1;
        }));
        ASSERT_TRUE(closeWindow(*items));
    }

    // The add dialog's window, with the camera's port and address given.
    void openTheAddDialogOnTheCamera(wxview::DialogView*& add)
    {
        clickWidget(*view, IDC_BTN_ADD_DEVICE);
        add = windowOf(IDD_DIALOG_ADD_DEVICE);
        ASSERT_NE(add, nullptr);
        const std::u16string port = u16(std::to_string(camera.port()));
        add->forward([port](ui::Dialog& d) {
            ui::input::typeText(d, IDC_ADD_EDIT_PORT, port);
            ui::input::enterAddress(d, IDC_ADD_IPADDRESS, 127, 0, 0, 2);
        });
        ASSERT_TRUE(shows(*add, [&] {
            return wxtest::shownState(*add->widget(IDC_ADD_IPADDRESS)) == "127.0.0.2" &&
                   wxtest::shownState(*add->widget(IDC_ADD_EDIT_PORT)) == u8(port);
        }));
    }

    // The camera with one wired adapter (unless given others), listed by a search; the pen of its
    // row opens the repair dialog, whose window this answers.
    void openTheCamerasRepairDialog(wxview::DialogView*& repair, const emu::RecordSet& records = oneWiredAdapter())
    {
        camera.loadConfiguration(records, records);
        ASSERT_NO_FATAL_FAILURE(searchThroughTheWindow());
        const int row = rowOf("CAM-2");
        ASSERT_GE(row, 0);
        clickCell(row, 5);
        repair = windowOf(IDD_DIALOG_REPAIR);
        ASSERT_NE(repair, nullptr);
    }

    // Shows the repair dialog's page of the tree's entry at that place; the page's button.
    void showRepairPage(wxview::DialogView& repair, int treeIndex, int page, int buttonId, wxWindow*& button)
    {
        auto* tree = dynamic_cast<wxTreeCtrl*>(repair.widget(IDC_TREE_REPAIR));
        ASSERT_NE(tree, nullptr);
        wxTreeItemIdValue cookie;
        wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie);
        for (int i = 0; i < treeIndex; ++i)
            item = tree->GetNextSibling(item);
        tree->SelectItem(item);
        wxview::DialogSurface* surface = repair.page(page);
        ASSERT_NE(surface, nullptr);
        ASSERT_TRUE(shows(repair, [&] { return surface->IsShown(); }));
        button = surface->widget(buttonId);
        ASSERT_NE(button, nullptr);
    }
    // A press of a toolkit button, as a click or the space bar makes one.
    static void pressButton(wxWindow& button)
    {
        wxCommandEvent press(wxEVT_BUTTON, button.GetId());
        press.SetEventObject(&button);
        button.ProcessWindowEvent(press);
    }

    // Twelve online devices in the list, more than the window shows at once.
    void listTwelveDevices()
    {
        onUi([&] {
            for (int i = 0; i < 12; ++i)
            {
                DeviceBaseInfo device;
                device.setDeviceId("DEV-" + std::to_string(i));
                device.setDeviceIP("127.0.0." + std::to_string(10 + i));
                device.setState(4);
                dialog->updateDeviceRow(device);
            }
        });
        ASSERT_TRUE(viewShows([&] { return deviceList().GetItemCount() == 12; }));
    }

    std::string label(int id) { return std::string(view->widget(id)->GetLabel().utf8_str()); }

    // The control whose widget holds the window's focus.
    static FocusSpot viewFocus(wxview::DialogView& window)
    {
        wxview::DialogSurface* surface = window.surface().surfaceHoldingFocus();
        if (!surface)
            return FocusSpot();
        for (const wxview::ControlSnapshot& c : surface->snapshot().controls) {
            wxWindow* w = c.id >= 0 ? surface->widget(c.id) : nullptr;
            if (w && wxview::holdsFocus(*w))
                return FocusSpot{surface->handle(), c.id};
        }
        return FocusSpot();
    }
    // The widget of a control of the window or of one of its pages.
    static wxWindow* widgetOf(wxview::DialogView& window, const FocusSpot& spot)
    {
        if (window.surface().handle() == spot.dialog)
            return window.surface().widget(spot.id);
        for (wxWindow* child : window.surface().GetChildren()) {
            auto* page = dynamic_cast<wxview::DialogSurface*>(child);
            if (page && page->handle() == spot.dialog)
                return page->widget(spot.id);
        }
        return nullptr;
    }
    // The model's focus control of the dialog's window.
    FocusSpot modelFocus(ui::Dialog& d)
    {
        FocusSpot spot;
        onUi([&] {
            if (ui::Control* c = d.getFocusControl())
                spot = FocusSpot{c->getOwner()->getHandle(), c->getId()};
        });
        return spot;
    }
    // The model's tab stops of the dialog's window, in order.
    std::vector<FocusSpot> modelTabStops(ui::Dialog& d)
    {
        std::vector<FocusSpot> stops;
        onUi([&] {
            for (ui::Control* c : d.tabOrder())
                if (ui::Dialog::canTakeFocus(*c))
                    stops.push_back(FocusSpot{c->getOwner()->getHandle(), c->getId()});
        });
        return stops;
    }
    // Whether the widget that holds the window's focus shows it.
    static bool focusShows(wxview::DialogView& window)
    {
        const FocusSpot spot = viewFocus(window);
        wxview::DialogSurface* surface = window.surface().surfaceHoldingFocus();
        if (auto* list = dynamic_cast<wxview::DrawnList*>(surface ? surface->widget(spot.id) : nullptr)) {
            list->Refresh();
            return wxtest::pumpUntil([&] { return list->focusShown(); }, 2000);
        }
        return wxtest::focusShownByToolkit(window);
    }

    // Real Tab through a whole cycle of the window's tab stops, then Shift+Tab back: at each step
    // the widget that holds the focus is the next stop of the model's tab order, the model's
    // focus is on it too, and it shows the focus.
    void tabThrough(wxview::DialogView& window, ui::Dialog& d, const std::string& name)
    {
        const std::vector<FocusSpot> stops = modelTabStops(d);
        ASSERT_FALSE(stops.empty()) << name;
        // The first stop takes the focus, as a click on it gives it (a click on a button the
        // program draws, such as the language button, leaves the model's focus there and the
        // window's where it was).
        wxWindow* first = widgetOf(window, stops[0]);
        wxWindow* last = widgetOf(window, stops.back());
        ASSERT_NE(first, nullptr) << name << ": no widget for " << stops[0];
        ASSERT_NE(last, nullptr) << name << ": no widget for " << stops.back();
        last->SetFocus(); // the focus moves, even where it is on the first stop already
        wxtest::pumpFor(50);
        first->SetFocus();
        ASSERT_TRUE(shows(
            window, [&] { return viewFocus(window) == stops[0] && modelFocus(d) == stops[0]; }, 5000))
            << name << ": the window's focus " << viewFocus(window) << ", the model's " << modelFocus(d);
        size_t index = 0;
        for (bool backward : {false, true})
            for (size_t step = 0; step < stops.size(); ++step) {
                index = backward ? (index + stops.size() - 1) % stops.size() : (index + 1) % stops.size();
                const FocusSpot expected = stops[index];
                wxtest::pressKey(window, backward ? wxtest::Key::ShiftTab : wxtest::Key::Tab, 0);
                const bool reached = shows(
                    window, [&] { return viewFocus(window) == expected && modelFocus(d) == expected; }, 5000);
                EXPECT_TRUE(reached) << name << (backward ? ", Shift+Tab " : ", Tab ") << step + 1
                                     << ": the window's focus " << viewFocus(window) << ", the model's "
                                     << modelFocus(d) << ", expected " << expected;
                if (!reached)
                    return;
                EXPECT_TRUE(focusShows(window)) << name << ": the focus does not show on " << expected;
            }
    }

    void screenshot(wxWindow& window, const std::string& name)
    {
        bool ok = false;
        const std::string path = wxtest::saveAndCheckScreenshot(window, name, ok);
        ASSERT_FALSE(path.empty()) << name;
        EXPECT_TRUE(ok) << path;
    }

    std::vector<std::string> columnTitles(wxview::DrawnList& list)
    {
        std::vector<std::string> titles;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            titles.push_back(std::string(list.columnTitle(c).utf8_str()));
        return titles;
    }

    // The desktop services the application asks (the scripted ones unless set before SetUp).
    ui::IUiServices* prompts = nullptr;
    uint16_t groupPort;
    emu::SearchResponder responder;
    emu::DeviceEmulator camera;
    emu::DeviceEmulator recorder;
    std::unique_ptr<wxview::ViewHost> host;
    wxview::DialogView* view = nullptr;
};

} // namespace

TEST_F(AppWindow, TheMainWindowShowsItsTranslatedControlsAndASearchListsTheEmulatedDevices)
{
    EXPECT_TRUE(view->GetIcon().IsOk()) << "the program's icon";
    EXPECT_EQ(label(IDC_BTN_START_SEARCH), translation(1, TK_StartSearch));
    EXPECT_EQ(label(IDC_STATIC_USERNAME), translation(1, TK_UserName));
    auto* list = dynamic_cast<wxview::DrawnList*>(view->widget(IDC_LIST_DEVICES));
    ASSERT_NE(list, nullptr);
    std::vector<std::string> modelColumns;
    onUi([&] {
        auto& devices = dialog->getDeviceList();
        for (int c = 0; c < devices.getColumnCount(); ++c)
            modelColumns.push_back(u8(devices.getColumn(c).title));
    });
    ASSERT_FALSE(modelColumns.empty());
    EXPECT_EQ(columnTitles(*list), modelColumns);
    // The device page exists inside the hidden tab control and is never on the screen.
    ASSERT_NE(view->page(IDD_DIALOG_PEERSCAN), nullptr);
    EXPECT_FALSE(view->page(IDD_DIALOG_PEERSCAN)->IsShown());
    screenshot(*view, "main-english");

    clickWidget(*view, IDC_BTN_START_SEARCH);
    // While the search runs the export is locked and the stop button is not.
    ASSERT_TRUE(viewShows([&] { return !view->widget(IDC_BTN_EXPORT)->IsEnabled(); }));
    EXPECT_TRUE(view->widget(IDC_BTN_STOP_SEARCH)->IsEnabled());
    ASSERT_TRUE(viewShows([&] { return list->GetItemCount() == 2; })) << list->GetItemCount();
    std::set<std::string> ids;
    for (long row = 0; row < list->GetItemCount(); ++row)
        ids.insert(std::string(list->GetItemText(row, 1).utf8_str()));
    EXPECT_EQ(ids, (std::set<std::string>{"CAM-2", "NVR-3"}));
    screenshot(*view, "main-searched");

    clickWidget(*view, IDC_BTN_STOP_SEARCH);
    ASSERT_TRUE(viewShows([&] { return view->widget(IDC_BTN_EXPORT)->IsEnabled(); }));
}

TEST_F(AppWindow, TheLanguageMenuSwitchesTheWindowToChinese)
{
    services.queuePopupCommand(ID_LANGUAGE_CHINESE);
    clickWidget(*view, IDC_BTN_SETTINGS);
    const std::string chinese = translation(2, TK_StartSearch);
    ASSERT_NE(chinese, translation(1, TK_StartSearch));
    ASSERT_TRUE(viewShows([&] { return label(IDC_BTN_START_SEARCH) == chinese; }));
    EXPECT_EQ(label(IDC_STATIC_USERNAME), translation(2, TK_UserName));
    screenshot(*view, "main-chinese");
}

TEST_F(AppWindow, TheFirstControlInTabOrderHasTheFocusAtOpenAndTabAndShiftTabMoveIt)
{
    // The tab control is hidden: the device list comes first, then the user name field.
    wxWindow* list = view->widget(IDC_LIST_DEVICES);
    wxWindow* userName = view->widget(IDC_EDIT_USERNAME);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(userName, nullptr);
    EXPECT_TRUE(viewShows([&] { return wxview::holdsFocus(*list); }, 5000));
    screenshot(*view, "main-focus-at-open");
    auto modelFocus = [&] {
        int id = 0;
        onUi([&] { id = dialog->getFocusControl() ? dialog->getFocusControl()->getId() : 0; });
        return id;
    };
    EXPECT_EQ(modelFocus(), IDC_LIST_DEVICES);
    wxtest::pressKey(*view, wxtest::Key::Tab);
    EXPECT_TRUE(viewShows([&] { return wxview::holdsFocus(*userName); }, 5000));
    EXPECT_TRUE(wxtest::pumpUntil([&] { return modelFocus() == IDC_EDIT_USERNAME; }, 5000));
    wxtest::pressKey(*view, wxtest::Key::ShiftTab);
    EXPECT_TRUE(viewShows([&] { return wxview::holdsFocus(*list); }, 5000));
    EXPECT_TRUE(wxtest::pumpUntil([&] { return modelFocus() == IDC_LIST_DEVICES; }, 5000));
}

TEST_F(AppWindow, TheAddDeviceDialogOpensAsItsOwnWindow)
{
    clickWidget(*view, IDC_BTN_ADD_DEVICE);
    wxview::DialogView* add = nullptr;
    ASSERT_TRUE(wxtest::pumpUntil([&] { return (add = host->viewOfTemplate(IDD_DIALOG_ADD_DEVICE)) != nullptr; }));
    ASSERT_TRUE(wxtest::pumpUntil([&] { return add->IsShownOnScreen(); }));
    EXPECT_EQ(add->GetParent(), view);
    auto* port = dynamic_cast<wxTextCtrl*>(add->widget(IDC_ADD_EDIT_PORT));
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->GetValue(), "30001");
    screenshot(*add, "add-device");
    bool gone = false;
    add->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent&) { gone = true; });
    clickWidget(*add, IDC_ADD_BTN_CANCEL);
    ASSERT_TRUE(wxtest::pumpUntil([&] { return gone; }));
    waitForModalEnd(IDD_DIALOG_ADD_DEVICE);
}

// While the model waits on a device that answers late (the add dialog's check of the camera), the
// program's windows show the toolkit's busy cursor, the windows of the dialogs that wait beneath
// as well as the one that waits; it goes once the device has answered.
TEST_F(AppWindow, TheBusyCursorShowsWhileTheModelWaitsOnALateDevice)
{
    wxview::DialogView* add = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheAddDialogOnTheCamera(add));
    EXPECT_FALSE(wxtest::busyCursorOver(*view) || wxtest::busyCursorOver(*add));
    camera.setReplyDelay(1000);
    clickWidget(*add, IDC_ADD_BTN_OK);
    EXPECT_TRUE(wxtest::pumpUntil([&] { return wxtest::busyCursorOver(*view) && wxtest::busyCursorOver(*add); }, 20000))
        << "no busy cursor while the device is waited for";
    EXPECT_TRUE(
        wxtest::pumpUntil([&] { return !wxtest::busyCursorOver(*view) && !wxtest::busyCursorOver(*add); }, 20000))
        << "the busy cursor stays";
    camera.setReplyDelay(0);
    std::string result;
    onUi([&] {
        result = u8(dynamic_cast<CDialogAddDevice&>(*waitForModal(IDD_DIALOG_ADD_DEVICE)).getResultLine().getText());
    });
    EXPECT_EQ(result, translation(1, TK_AddDeviceSuccess));
    EXPECT_TRUE(closeWindow(*add));
    waitForModalEnd(IDD_DIALOG_ADD_DEVICE);
}

TEST_F(AppWindow, TheDeviceListDrawsTallCentredRowsAndHighlightsTheClickedRow)
{
    searchThroughTheWindow();
    wxview::DrawnList& list = deviceList();
    EXPECT_EQ(list.rowHeight(), 60);
    const int row = rowOf("CAM-2");
    ASSERT_GE(row, 0);
    // The tick box in the first column, the pen 27 pixels further right in the last.
    const wxRect tick = list.imageRect(row, 0);
    const wxRect pen = list.imageRect(row, 5);
    ASSERT_FALSE(tick.IsEmpty());
    ASSERT_FALSE(pen.IsEmpty());
    EXPECT_EQ(tick.x, list.cellRect(row, 0).x + wxview::DrawnList::kImageLeft);
    EXPECT_EQ(pen.x, list.cellRect(row, 5).x + wxview::DrawnList::kImageLeft + 27);
    EXPECT_EQ(tick.GetSize(), wxSize(24, 24));
    EXPECT_EQ(tick.y + tick.height / 2, list.cellRect(row, 0).y + 30);

    // A click on the identifier selects the row and gives the list the focus: highlighted,
    // white text on the highlight colour; the other row stays white.
    EXPECT_FALSE(list.highlighted(row));
    clickCell(row, 1);
    ASSERT_TRUE(viewShows([&] { return list.highlighted(row); }));
    EXPECT_FALSE(list.highlighted(1 - row));
    EXPECT_EQ(imageShown(row, 0), 0) << "a click beside the tick box column ticks nothing";
    const std::string path = wxtest::screenshotDir() + "/device-list-highlight.png";
    wxtest::pumpFor(150);
    ASSERT_TRUE(wxview::saveScreenshot(list, path));
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(path));
    const wxRect lit = list.cellRect(row, 2);
    const wxRect plain = list.cellRect(1 - row, 2);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    // A point of the row's fill away from its text: the top edge of the cell.
    EXPECT_EQ(wxColour(picture.GetRed(lit.x + 2, lit.y + 2), picture.GetGreen(lit.x + 2, lit.y + 2),
                       picture.GetBlue(lit.x + 2, lit.y + 2)),
              highlight);
    EXPECT_EQ(wxColour(picture.GetRed(plain.x + 2, plain.y + 2), picture.GetGreen(plain.x + 2, plain.y + 2),
                       picture.GetBlue(plain.x + 2, plain.y + 2)),
              *wxWHITE);
    // The fill leaves the row's first four pixels white.
    EXPECT_EQ(wxColour(picture.GetRed(1, lit.y + 2), picture.GetGreen(1, lit.y + 2), picture.GetBlue(1, lit.y + 2)),
              *wxWHITE);
    screenshot(*view, "main-highlighted-row");
}

namespace {

// What the main dialog handed to the worker pool. The window test stands in for the engine's
// pool: a run finishes at once with every item of every device done.
struct ExportSeen
{
    std::mutex lock;
    std::vector<std::string> deviceIds;
    std::vector<uint16_t> items;
    std::string folder;
    bool started = false;
};

class FinishingPool : public ConfigRunPool
{
public:
    explicit FinishingPool(std::shared_ptr<ExportSeen> seen) : m_seen(std::move(seen)) {}
    void setDevices(const std::vector<DeviceBaseInfo>& devices) override
    {
        std::lock_guard<std::mutex> guard(m_seen->lock);
        m_seen->deviceIds.clear();
        for (const DeviceBaseInfo& device : devices)
            m_seen->deviceIds.push_back(device.getDeviceId());
    }
    void setItems(const std::vector<uint16_t>& items) override
    {
        std::lock_guard<std::mutex> guard(m_seen->lock);
        m_seen->items = items;
    }
    void setExportDirectory(const std::string& folder) override
    {
        std::lock_guard<std::mutex> guard(m_seen->lock);
        m_seen->folder = folder;
    }
    void setImportFile(const std::string&) override {}
    void setBaseDirectory(const std::string&) override {}
    void setForceImport(int) override {}
    bool startExport() override
    {
        std::lock_guard<std::mutex> guard(m_seen->lock);
        m_seen->started = true;
        return true;
    }
    bool startImport() override { return false; }
    bool stopExport() override { return true; }
    bool stopImport() override { return true; }
    void getState(int& state, std::map<std::string, int>& progress) override
    {
        std::lock_guard<std::mutex> guard(m_seen->lock);
        state = m_seen->started ? 2 : 0;
        for (const std::string& id : m_seen->deviceIds)
            progress[id] = static_cast<int>(m_seen->items.size());
    }
    void reset() override {}

private:
    std::shared_ptr<ExportSeen> m_seen;
};

class AppWindowExport : public AppWindow
{
protected:
    AppWindowExport() : seen(std::make_shared<ExportSeen>())
    {
        std::shared_ptr<ExportSeen> shared = seen;
        setConfigRunPoolFactory([shared] { return std::unique_ptr<ConfigRunPool>(new FinishingPool(shared)); });
    }
    ~AppWindowExport() override { setConfigRunPoolFactory(ConfigRunPoolFactory()); }

    std::shared_ptr<ExportSeen> seen;
};

} // namespace

TEST_F(AppWindowExport, ADeviceTickedInTheWindowIsExportedToTheChosenFolder)
{
    searchThroughTheWindow();
    const int camera = rowOf("CAM-2");
    ASSERT_GE(camera, 0);
    // A click on the tick box column ticks the row; a second one clears it, a third ticks again.
    for (int expected : {1, 0, 1})
    {
        clickCell(camera, 0);
        ASSERT_TRUE(viewShows([&] { return imageShown(camera, 0) == expected; })) << expected;
    }
    EXPECT_EQ(imageShown(1 - camera, 0), 0);
    ASSERT_NO_FATAL_FAILURE(chooseNameAndNtpInTheWindow());

    // The folder chooser is answered with a temporary folder of the test.
    TempDir exportFolder;
    services.queueFolder(u16(exportFolder.path()));
    clickWidget(*view, IDC_BTN_EXPORT);
    const std::string succeed = translation(1, TK_Succeed);
    ASSERT_TRUE(viewShows([&] { return std::string(deviceList().GetItemText(camera, 4).utf8_str()) == succeed; }))
        << deviceList().GetItemText(camera, 4);
    {
        std::lock_guard<std::mutex> guard(seen->lock);
        EXPECT_EQ(seen->deviceIds, std::vector<std::string>{"CAM-2"});
        EXPECT_EQ(seen->items, (std::vector<uint16_t>{11, 7}));
        EXPECT_EQ(seen->folder, exportFolder.path());
    }
    EXPECT_EQ(services.count(ui::PromptRecord::Folder), 1u);
    EXPECT_NE(std::string(deviceList().GetItemText(1 - camera, 4).utf8_str()), succeed);
    screenshot(*view, "main-exported");
}

// An export started with Space on Export disables the button while it runs, which hands the
// focus on (to Select ALL); when it ends, the focus is back on Export, in the window as in the
// model, so that the next Space exports again rather than ticking every row.
TEST_F(AppWindowExport, WhenTheRunEndsTheFocusIsBackOnExport)
{
    searchThroughTheWindow();
    const int camera = rowOf("CAM-2");
    ASSERT_GE(camera, 0);
    clickCell(camera, 0);
    ASSERT_TRUE(viewShows([&] { return imageShown(camera, 0) == 1; }));
    ASSERT_NO_FATAL_FAILURE(chooseNameAndNtpInTheWindow());
    TempDir exportFolder;
    services.queueFolder(u16(exportFolder.path()));
    wxWindow* exportButton = view->widget(IDC_BTN_EXPORT);
    ASSERT_NE(exportButton, nullptr);
    exportButton->SetFocus();
    const auto focusOnExport = [&] {
        return wxview::holdsFocus(*exportButton) && modelFocus(*dialog).id == IDC_BTN_EXPORT;
    };
    ASSERT_TRUE(viewShows(focusOnExport));
    wxtest::pressKey(*view, wxtest::Key::Space);
    ASSERT_TRUE(viewShows([&] { return !exportButton->IsEnabled(); })) << "the export did not start";
    EXPECT_FALSE(focusOnExport());
    const std::string succeed = translation(1, TK_Succeed);
    ASSERT_TRUE(viewShows([&] { return std::string(deviceList().GetItemText(camera, 4).utf8_str()) == succeed; }));
    EXPECT_TRUE(viewShows([&] { return exportButton->IsEnabled() && focusOnExport(); }))
        << "the window's focus is elsewhere, the model's on " << modelFocus(*dialog);
    EXPECT_EQ(imageShown(1 - camera, 0), 0);
}

namespace {

// The engine's own worker pool (the program's default) exporting from the emulated camera.
class AppWindowEngineExport : public AppWindow
{
protected:
    AppWindowEngineExport()
    {
        setThreadExceptionLogPath(folder.path() + "/ThreadException.log");
        DeviceSessionManager::instance().setHeartbeatThreadEnabled(false);
    }
    ~AppWindowEngineExport() override { setThreadExceptionLogPath(""); }

    void SetUp() override
    {
        camera.loadConfiguration(emu::factoryRecords(camera.config()), emu::readyProfile(camera.config()));
        AppWindow::SetUp();
    }
};

} // namespace

TEST_F(AppWindowEngineExport, AnExportThroughTheWindowWritesTheBackupOfTheTickedCamera)
{
    searchThroughTheWindow();
    const int row = rowOf("CAM-2");
    ASSERT_GE(row, 0);
    clickCell(row, 0);
    ASSERT_TRUE(viewShows([&] { return imageShown(row, 0) == 1; }));
    ASSERT_NO_FATAL_FAILURE(chooseNameAndNtpInTheWindow());

    TempDir exportFolder;
    services.queueFolder(u16(exportFolder.path()));
    clickWidget(*view, IDC_BTN_EXPORT);
    const std::string succeed = translation(1, TK_Succeed);
    ASSERT_TRUE(viewShows([&] {
        return std::string(deviceList().GetItemText(row, 4).utf8_str()) == succeed &&
               view->widget(IDC_BTN_EXPORT)->IsEnabled();
    }, 60000)) << TempDir::read(folder.path() + "/log/Config ID CAM-2_Export.log");
    EXPECT_FALSE(TempDir::read(exportFolder.path() + "/Config ID CAM-2").empty());
    EXPECT_FALSE(std::filesystem::exists(exportFolder.path() + "/Config ID NVR-3"));
    const std::string log = TempDir::read(folder.path() + "/log/Config ID CAM-2_Export.log");
    EXPECT_NE(log.find("DeviceName : Export Success\r\n  NTP : Export Success"), std::string::npos) << log;
    EXPECT_TRUE(messages().empty());
    screenshot(*view, "main-exported-by-the-engine");
}

TEST_F(AppWindow, TheItemSelectionWindowOpensOnWhiteAndHidesWhenClosed)
{
    clickWidget(*view, IDC_BTN_CONFIG_ITEMS);
    wxview::DialogView* items = windowOf(IDD_DIALOG_CONFIG_SELECT);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->GetParent(), view);
    EXPECT_TRUE(items->HasFlag(wxCAPTION));
    EXPECT_EQ(std::string(items->GetTitle().utf8_str()), translation(1, TK_ConfigList));
    for (const CDialogConfigSelect::ItemBox& box : CDialogConfigSelect::kItemBoxes)
    {
        auto* check = dynamic_cast<wxCheckBox*>(items->widget(box.id));
        ASSERT_NE(check, nullptr) << box.id;
        EXPECT_TRUE(check->GetValue()) << box.id;
    }
    // The window and its group boxes on white.
    EXPECT_EQ(items->surface().GetBackgroundColour(), *wxWHITE);
    EXPECT_EQ(label(IDC_BTN_CONFIG_ITEMS), translation(1, TK_ConfigList));
    screenshot(*items, "config-select");
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(wxtest::screenshotDir() + "/config-select.png"));
    const wxRect group = items->widget(1050)->GetRect();
    EXPECT_EQ(wxColour(picture.GetRed(group.x + 4, group.GetBottom() - 4), picture.GetGreen(group.x + 4, group.GetBottom() - 4),
                       picture.GetBlue(group.x + 4, group.GetBottom() - 4)),
              *wxWHITE);

    clickWidget(*items, IDC_BTN_SELECT_NONE);
    ASSERT_TRUE(shows(*items, [&] {
        return std::string(items->widget(IDC_BTN_SELECT_NONE)->GetLabel().utf8_str()) == translation(1, TK_SelectAll);
    }));
    EXPECT_FALSE(static_cast<wxCheckBox*>(items->widget(1089))->GetValue());
    screenshot(*items, "config-select-cleared");

    // Closing hides it in the model; the window goes and comes back with the ticks it had.
    ASSERT_TRUE(closeWindow(*items));
    onUi([&] { EXPECT_FALSE(dialog->getSelectionPage().isWindowVisible()); });
    clickWidget(*view, IDC_BTN_CONFIG_ITEMS);
    items = windowOf(IDD_DIALOG_CONFIG_SELECT);
    ASSERT_NE(items, nullptr);
    EXPECT_FALSE(static_cast<wxCheckBox*>(items->widget(1089))->GetValue());
    ASSERT_TRUE(closeWindow(*items));
}


TEST_F(AppWindow, TheRepairDialogShowsItsPagesInsideItsWindow)
{
    wxview::DialogView* repair = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheCamerasRepairDialog(repair));
    EXPECT_EQ(repair->GetParent(), view);
    EXPECT_EQ(std::string(repair->GetTitle().utf8_str()), translation(1, TK_Configure) + "  127.0.0.2");

    wxview::DialogSurface* network = repair->page(IDD_DIALOG_ALTER);
    wxview::DialogSurface* restart = repair->page(IDD_DIALOG_RESTART);
    wxview::DialogSurface* restore = repair->page(IDD_DIALOG_RESTORE);
    ASSERT_NE(network, nullptr);
    ASSERT_NE(restart, nullptr);
    ASSERT_NE(restore, nullptr);
    // Inside the frame, from where the model puts it ((130, 10) in the model's measure) to the
    // frame's right and bottom edges, clear of the tree and the line beside it; one page at a
    // time.
    EXPECT_EQ(network->GetParent(), &repair->surface());
    EXPECT_EQ(network->GetPosition(), repair->surface().fromModelPixels(wxPoint(130, 10)));
    EXPECT_GT(network->GetPosition().x, repair->widget(IDC_TREE_REPAIR)->GetRect().GetRight());
    for (wxWindow* child : repair->surface().GetChildren())
    {
        if (dynamic_cast<wxStaticLine*>(child))
        {
            EXPECT_GT(network->GetPosition().x, child->GetRect().GetRight());
        }
    }
    EXPECT_EQ(network->GetRect().GetRight() + 1, repair->GetClientSize().x);
    EXPECT_EQ(network->GetRect().GetBottom() + 1, repair->GetClientSize().y);
    EXPECT_TRUE(network->IsShown());
    EXPECT_FALSE(restart->IsShown());
    EXPECT_FALSE(restore->IsShown());
    auto* address = dynamic_cast<wxview::AddressField*>(network->widget(IDC_ALTER_IP_DEVICE));
    ASSERT_NE(address, nullptr);
    ASSERT_TRUE(shows(*repair, [&] { return address->GetValue() == "192.168.1.10"; })) << address->GetValue();
    EXPECT_EQ(dynamic_cast<wxview::AddressField*>(network->widget(IDC_ALTER_IP_MASK))->GetValue(), "255.255.255.0");
    EXPECT_EQ(std::string(network->widget(IDC_ALTER_BTN_APPLY)->GetLabel().utf8_str()), translation(1, TK_Apply));
    screenshot(*repair, "repair-network");

    // Typed into the four boxes: a number above 255 becomes 255; a blank box stays blank.
    const struct
    {
        const char* typed;
        int fields[4];
        const char* shown;
    } typing[] = {
        {"10.1.2.300", {10, 1, 2, 255}, "10.1.2.255"},
        {"10..2.3", {10, -1, 2, 3}, "10..2.3"},
        {"192.168.1.10", {192, 168, 1, 10}, "192.168.1.10"},
    };
    for (const auto& t : typing)
    {
        address->SetValue(t.typed);
        EXPECT_EQ(address->GetValue(), t.shown);
        ASSERT_TRUE(shows(*repair, [&] {
            const wxview::ControlSnapshot* f = network->snapshot().find(IDC_ALTER_IP_DEVICE);
            return f && std::equal(f->fields, f->fields + 4, t.fields);
        })) << t.typed;
    }

    // The tree switches the pages.
    auto* tree = dynamic_cast<wxTreeCtrl*>(repair->widget(IDC_TREE_REPAIR));
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->GetChildrenCount(tree->GetRootItem(), false), 3u);
    // Entries 25 pixels apart on light grey.
    EXPECT_EQ(tree->GetBackgroundColour(), wxColour(0xF0, 0xF0, 0xF0));
    {
        wxTreeItemIdValue entries;
        const wxTreeItemId first = tree->GetFirstChild(tree->GetRootItem(), entries);
        wxRect a;
        wxRect b;
        ASSERT_TRUE(tree->GetBoundingRect(first, a));
        ASSERT_TRUE(tree->GetBoundingRect(tree->GetNextSibling(first), b));
        EXPECT_EQ(b.y - a.y, 25);
    }
    const std::vector<std::pair<wxview::DialogSurface*, std::string>> pages = {
        {restart, "repair-restart"}, {restore, "repair-restore"}, {network, "repair-network-again"}};
    wxTreeItemIdValue cookie;
    wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie);
    for (const auto& page : pages)
    {
        item = tree->GetNextSibling(item);
        if (!item.IsOk())
            item = tree->GetFirstChild(tree->GetRootItem(), cookie);
        tree->SelectItem(item);
        ASSERT_TRUE(shows(*repair, [&] { return page.first->IsShown(); })) << page.second;
        for (wxview::DialogSurface* other : {network, restart, restore})
            EXPECT_EQ(other->IsShown(), other == page.first) << page.second;
        screenshot(*repair, page.second);
    }
    EXPECT_EQ(std::string(restart->widget(IDC_RESTART_BTN)->GetLabel().utf8_str()), translation(1, TK_Restart));
    EXPECT_EQ(address->GetValue(), "192.168.1.10") << "a page keeps what it shows";

    ASSERT_TRUE(closeWindow(*repair));
    waitForModalEnd(IDD_DIALOG_REPAIR);
}

TEST_F(AppWindow, TheSystemMenuOpensTheAboutBox)
{
    // The system's commands, then the program's about item.
    const std::vector<unsigned> commands = view->systemMenuCommands();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[1], ui::SC_CLOSE);
    EXPECT_EQ(commands[2], 0u) << "a separator";
    EXPECT_EQ(commands[3], static_cast<unsigned>(IDM_ABOUTBOX));
    std::unique_ptr<wxMenu> menu(view->makeSystemMenu());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetMenuItemCount(), 4u);
    EXPECT_EQ(std::string(menu->FindItemByPosition(3)->GetItemLabel().utf8_str()), "关于 Plimset(&A)...");

    view->systemCommand(IDM_ABOUTBOX);
    wxview::DialogView* about = windowOf(IDD_ABOUTBOX);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->GetParent(), view);
    EXPECT_EQ(std::string(about->GetTitle().utf8_str()), "关于 Plimset");
    bool versionShown = false;
    for (const wxview::ControlSnapshot& c : about->snapshot().controls)
        versionShown = versionShown || c.text == u"Plimset 1.0 版";
    EXPECT_TRUE(versionShown);
    // The program's icon beside the text.
    bool iconShown = false;
    for (wxWindow* child : about->surface().GetChildren())
        if (auto* icon = dynamic_cast<wxStaticBitmap*>(child))
            iconShown = icon->GetBitmap().IsOk() && icon->GetBitmap().GetWidth() > 1;
    EXPECT_TRUE(iconShown);
    EXPECT_TRUE(viewShows([&] { return !view->takesInput(); })) << "the main window waits for the box";
    EXPECT_TRUE(view->IsEnabled()) << "the main window is greyed under the box";
    screenshot(*about, "about");
    clickWidget(*about, ui::IDOK);
    waitForModalEnd(IDD_ABOUTBOX);
    ASSERT_TRUE(viewShows([&] { return view->takesInput(); }));
}

TEST_F(AppWindow, TheTitleBarButtonsTakeNoClickOnTheirKeyColourCorners)
{
    wxWindow* minimize = view->widget(IDC_BTN_MINIMIZE);
    ASSERT_NE(minimize, nullptr);
    auto press = [&](const wxPoint& at) {
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
        {
            wxMouseEvent event(type);
            event.SetPosition(at);
            event.SetEventObject(minimize);
            if (type == wxEVT_LEFT_DOWN)
                event.SetLeftDown(true);
            minimize->ProcessWindowEvent(event);
        }
    };
    // The corner is a key-colour pixel: the press goes to the window under it, which it drags.
    const wxPoint before = view->GetPosition();
    press(wxPoint(0, 0));
    wxtest::pumpFor(300);
    ASSERT_TRUE(view->refresh());
    EXPECT_FALSE(view->snapshot().minimized);
    EXPECT_FALSE(view->surface().HasCapture()) << "the drag ended with the release";
    EXPECT_EQ(view->GetPosition(), before);

    // The middle is the button's own.
    const wxSize size = minimize->GetSize();
    press(wxPoint(size.x / 4, size.y / 2));
    ASSERT_TRUE(viewShows([&] { return view->snapshot().minimized; }));
}

TEST_F(AppWindow, AListLongerThanTheWindowScrollsByWholeRows)
{
    ASSERT_NO_FATAL_FAILURE(listTwelveDevices());
    wxview::DrawnList& list = deviceList();
    const int inView = (list.GetClientSize().y - list.headerHeight()) / list.rowHeight();
    ASSERT_LT(inView, 12);
    EXPECT_EQ(list.GetScrollRange(wxVERTICAL), 12);
    EXPECT_EQ(list.GetScrollThumb(wxVERTICAL), inView);

    // Two wheel notches down: the third row is the first shown, and a click there is on it.
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.SetEventObject(&list);
    wheel.m_wheelRotation = -240;
    wheel.m_wheelDelta = 120;
    list.ProcessWindowEvent(wheel);
    EXPECT_EQ(list.GetScrollPos(wxVERTICAL), 2);
    EXPECT_EQ(list.cellRect(2, 1).y, list.headerHeight());
    clickCell(2, 0);
    ASSERT_TRUE(viewShows([&] { return imageShown(2, 0) == 1; }));
    EXPECT_EQ(imageShown(0, 0), 0);
    screenshot(*view, "main-scrolled");

    // No further than the last row.
    wheel.m_wheelRotation = -120 * 40;
    list.ProcessWindowEvent(wheel);
    EXPECT_EQ(list.GetScrollPos(wxVERTICAL), 12 - inView);
}

TEST_F(AppWindow, TheDeviceListsKeysMoveTheSelectionAndTickNothing)
{
    ASSERT_NO_FATAL_FAILURE(listTwelveDevices());
    wxview::DrawnList& list = deviceList();
    const int inView = (list.GetClientSize().y - list.headerHeight()) / list.rowHeight();
    ASSERT_GT(inView, 2);
    ASSERT_LT(inView, 12);
    list.SetFocus();

    // The row the model has selected, as the window shows it, and the model's selection mark.
    auto selected = [&] {
        const wxview::ControlSnapshot* c = view->snapshot().find(IDC_LIST_DEVICES);
        int row = -1;
        for (size_t i = 0; c && i < c->rows.size(); ++i)
            if (c->rows[i].selected)
                row = row < 0 ? static_cast<int>(i) : -2; // one selected row at most
        return row;
    };
    auto mark = [&] {
        int m = -3;
        onUi([&] { m = dialog->getDlgItemAs<ui::ListViewControl>(IDC_LIST_DEVICES)->getSelectionMark(); });
        return m;
    };
    auto press = [&](int key, int expectRow) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.SetEventObject(&list);
        event.m_keyCode = key;
        list.ProcessWindowEvent(event);
        return viewShows([&] { return selected() == expectRow; }, 5000);
    };

    // With nothing selected the first key selects the first row; then row by row.
    EXPECT_TRUE(press(WXK_DOWN, 0)) << selected();
    EXPECT_TRUE(press(WXK_DOWN, 1)) << selected();
    EXPECT_TRUE(press(WXK_UP, 0)) << selected();
    EXPECT_TRUE(press(WXK_UP, 0)) << "no row above the first";
    EXPECT_EQ(mark(), 0);
    // The last row, brought into sight; Home back to the top.
    EXPECT_TRUE(press(WXK_END, 11)) << selected();
    EXPECT_EQ(list.firstRowShown(), 12 - inView);
    EXPECT_TRUE(list.highlighted(11));
    EXPECT_EQ(mark(), 11);
    EXPECT_TRUE(press(WXK_HOME, 0)) << selected();
    EXPECT_EQ(list.firstRowShown(), 0);
    // Page down: to the last row in sight, then a page further, scrolled along.
    EXPECT_TRUE(press(WXK_PAGEDOWN, inView - 1)) << selected();
    EXPECT_EQ(list.firstRowShown(), 0);
    const int further = std::min(11, 2 * (inView - 1));
    EXPECT_TRUE(press(WXK_PAGEDOWN, further)) << selected();
    EXPECT_EQ(list.firstRowShown(), further - inView + 1);
    // Page up: to the first row in sight.
    EXPECT_TRUE(press(WXK_PAGEUP, further - inView + 1)) << selected();
    EXPECT_EQ(mark(), further - inView + 1);

    // A key typed on the display reaches the list through the window.
    view->Raise();
    list.SetFocus();
    ASSERT_TRUE(wxtest::pumpUntil([&] { return wxWindow::FindFocus() == &list; }));
    const int before = selected();
    wxUIActionSimulator typist;
    typist.Char(WXK_DOWN);
    EXPECT_TRUE(viewShows([&] { return selected() == before + 1; }, 5000)) << selected();
    typist.Char(WXK_UP);
    EXPECT_TRUE(viewShows([&] { return selected() == before; }, 5000)) << selected();

    // Keys select as a click on the label does: the pen of the selected row is lit, no tick
    // changes, and Enter does not end the main window.
    for (int row = 0; row < 12; ++row)
        EXPECT_EQ(imageShown(row, 0), 0) << row;
    EXPECT_EQ(imageShown(further - inView + 1, 5), 3);
    EXPECT_EQ(imageShown(0, 5), 2);
    wxKeyEvent enter(wxEVT_KEY_DOWN);
    enter.SetEventObject(&list);
    enter.m_keyCode = WXK_RETURN;
    list.ProcessWindowEvent(enter);
    wxtest::pumpFor(200);
    EXPECT_TRUE(view->refresh());
    EXPECT_TRUE(view->IsShownOnScreen());
    bool running = false;
    onUi([&] { running = dialog->isCreated() && dialog->isWindowVisible(); });
    EXPECT_TRUE(running);
    screenshot(*view, "main-list-keys");
}

// Beneath the add dialog, which the model runs above the main window, what reaches the device
// list is refused: a key that moves the selection, a click on a row's tick and a divider dragged.
// The list then shows what the model holds (the row the keys move from, the column's width), and
// a key once the dialog has gone moves from the model's row.
TEST_F(AppWindow, TheDeviceListShowsTheModelsRowAndWidthsAfterWhatTheModelRefused)
{
    ASSERT_NO_FATAL_FAILURE(listTwelveDevices());
    wxview::DrawnList& list = deviceList();
    auto selected = [&] {
        int row = -1;
        onUi([&] {
            auto* devices = dialog->getDlgItemAs<ui::ListViewControl>(IDC_LIST_DEVICES);
            for (int r = 0; r < devices->getItemCount(); ++r)
                if (devices->getItemState(r, ui::LVIS_SELECTED) & ui::LVIS_SELECTED)
                    row = r;
        });
        return row;
    };
    auto modelWidth = [&](int column) {
        int width = 0;
        onUi([&] { width = dialog->getDeviceList().getColumn(column).width; });
        return width;
    };
    auto pressDown = [&] {
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.SetEventObject(&list);
        down.m_keyCode = WXK_DOWN;
        list.ProcessWindowEvent(down);
    };
    pressDown();
    ASSERT_TRUE(viewShows([&] { return selected() == 0 && list.highlighted(0); }));
    const int width = list.columnWidth(1);
    ASSERT_EQ(modelWidth(1), width);

    clickWidget(*view, IDC_BTN_ADD_DEVICE);
    wxview::DialogView* add = windowOf(IDD_DIALOG_ADD_DEVICE);
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(viewShows([&] { return !view->takesInput(); }));
    pressDown();
    clickCell(2, 0);
    const wxPoint divider(list.cellRect(0, 1).GetRight() + 1, list.headerHeight() / 2);
    ASSERT_EQ(list.dividerAt(divider), 1);
    wxtest::mouse(list, wxEVT_LEFT_DOWN, divider);
    wxtest::mouse(list, wxEVT_LEFT_UP, divider + wxPoint(80, 0));
    ASSERT_EQ(list.columnWidth(1), width + 80) << "the column followed the mouse";
    EXPECT_TRUE(viewShows([&] { return list.columnWidth(1) == width; }, 5000)) << list.columnWidth(1);
    EXPECT_EQ(modelWidth(1), width);
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(imageShown(2, 0), 0) << "ticked";

    ASSERT_TRUE(closeWindow(*add));
    waitForModalEnd(IDD_DIALOG_ADD_DEVICE);
    ASSERT_TRUE(viewShows([&] { return view->takesInput(); }));
    pressDown();
    EXPECT_TRUE(viewShows([&] { return selected() == 1; }, 5000)) << selected();
}

namespace {

// A colour of the screenshot at a point.
wxColour pixelAt(const wxImage& picture, const wxPoint& at)
{
    return wxColour(picture.GetRed(at.x, at.y), picture.GetGreen(at.x, at.y), picture.GetBlue(at.x, at.y));
}

// The pixels of an area that stand out from a fill colour (a drawing on it that an eye can see).
int pixelsStandingOut(const wxImage& picture, const wxRect& area, const wxColour& fill)
{
    int count = 0;
    for (int y = area.y; y <= area.GetBottom(); ++y)
        for (int x = area.x; x <= area.GetRight(); ++x)
        {
            const wxColour c = pixelAt(picture, wxPoint(x, y));
            const int difference = std::abs(c.Red() - fill.Red()) + std::abs(c.Green() - fill.Green()) +
                                   std::abs(c.Blue() - fill.Blue());
            count += difference > 90 ? 1 : 0;
        }
    return count;
}

wxImage pictureOf(wxWindow& window, const std::string& name)
{
    bool ok = false;
    const std::string path = wxtest::saveAndCheckScreenshot(window, name, ok);
    wxImage picture;
    EXPECT_TRUE(ok && picture.LoadFile(path)) << name;
    return picture;
}

} // namespace

TEST_F(AppWindow, GroupBoxesAreWhiteInsideTheirFramesOnly)
{
    const wxImage picture = pictureOf(*view, "main-group-frames");
    ASSERT_TRUE(picture.IsOk());
    // Above the frame line of each group, right of its caption, lies the window's background,
    // and so it does beside the force-import label, outside its group's frame; inside the frames
    // the groups are white.
    for (int group : {IDC_GROUP_MANUAL_ADD, IDC_GROUP_IMPORT_EXPORT})
    {
        const wxRect frame = view->widget(group)->GetRect();
        EXPECT_NE(pixelAt(picture, wxPoint(frame.GetRight() - 4, frame.y + 1)), *wxWHITE) << group;
        EXPECT_EQ(pixelAt(picture, wxPoint(frame.GetRight() - 6, frame.GetBottom() - 6)), *wxWHITE) << group;
    }
    const wxRect frame = view->widget(IDC_GROUP_IMPORT_EXPORT)->GetRect();
    const wxRect label = view->widget(IDC_STATIC_FORCE_IMPORT)->GetRect();
    ASSERT_GT(label.GetRight(), frame.GetRight() + 2) << "the label reaches past the frame";
    EXPECT_NE(pixelAt(picture, wxPoint(frame.GetRight() + 2, label.y + label.height / 2)), *wxWHITE);
}

TEST_F(AppWindow, ThePenOfTheClickedRowShowsOnTheHighlightAndOffIt)
{
    searchThroughTheWindow();
    wxview::DrawnList& list = deviceList();
    const int row = rowOf("CAM-2");
    ASSERT_GE(row, 0);
    clickCell(row, 1);
    ASSERT_TRUE(viewShows([&] { return list.highlighted(row) && imageShown(row, 5) == 3; }));
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    wxImage picture = pictureOf(list, "device-list-pen-highlighted");
    EXPECT_GE(pixelsStandingOut(picture, list.imageRect(row, 5), highlight), 40);

    // The highlight goes (the focus elsewhere, or the list disabled by a run): the row is drawn
    // white again with the plain pen, which stands out on white; it comes back with the highlight.
    const struct
    {
        const char* how;
        std::function<void()> takeAway;
        std::function<void()> giveBack;
    } ways[] = {
        {"focus-elsewhere", [&] { onUi([&] { dialog->getDlgItem(IDC_EDIT_USERNAME)->setFocus(); }); },
         [&] { onUi([&] { dialog->getDlgItem(IDC_LIST_DEVICES)->setFocus(); }); }},
        {"list-disabled", [&] { onUi([&] { dialog->getDlgItem(IDC_LIST_DEVICES)->enableWindow(false); }); },
         [&] {
             onUi([&] {
                 dialog->getDlgItem(IDC_LIST_DEVICES)->enableWindow(true);
                 dialog->getDlgItem(IDC_LIST_DEVICES)->setFocus();
             });
         }},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.how);
        way.takeAway();
        ASSERT_TRUE(viewShows([&] { return !list.highlighted(row); }));
        EXPECT_EQ(imageShown(row, 5), 2); // the plain pen
        picture = pictureOf(list, std::string("device-list-pen-") + way.how);
        EXPECT_GE(pixelsStandingOut(picture, list.imageRect(row, 5), *wxWHITE), 40);
        way.giveBack();
        ASSERT_TRUE(viewShows([&] { return list.highlighted(row) && imageShown(row, 5) == 3; }));
    }
}

TEST_F(AppWindow, ADisabledCheckBoxIsDrawnDisabled)
{
    auto* box = dynamic_cast<wxCheckBox*>(view->widget(IDC_CHECK_FORCE_IMPORT));
    ASSERT_NE(box, nullptr);
    const wxImage enabled = pictureOf(*box, "force-import-enabled");
    // A run disables it.
    onUi([&] { dialog->getDlgItem(IDC_CHECK_FORCE_IMPORT)->enableWindow(false); });
    ASSERT_TRUE(viewShows([&] { return !box->IsEnabled(); }));
    const wxImage disabled = pictureOf(*box, "force-import-disabled");
    ASSERT_EQ(enabled.GetSize(), disabled.GetSize());
    // The tick mark's frame is drawn fainter: pixels that were dark are lighter now.
    int lighter = 0;
    for (int y = 0; y < enabled.GetHeight(); ++y)
        for (int x = 0; x < enabled.GetWidth(); ++x)
        {
            const wxColour before = pixelAt(enabled, wxPoint(x, y));
            const wxColour after = pixelAt(disabled, wxPoint(x, y));
            lighter += (after.Red() + after.Green() + after.Blue()) - (before.Red() + before.Green() + before.Blue()) > 60;
        }
    EXPECT_GE(lighter, 8);
}

TEST_F(AppWindow, TheAddDialogsTypeBoxLeavesTheUserNameFieldFree)
{
    clickWidget(*view, IDC_BTN_ADD_DEVICE);
    wxview::DialogView* add = windowOf(IDD_DIALOG_ADD_DEVICE);
    ASSERT_NE(add, nullptr);
    const wxRect type = add->widget(IDC_ADD_COMBO_TYPE)->GetRect();
    const wxRect user = add->widget(IDC_ADD_EDIT_USERNAME)->GetRect();
    EXPECT_LT(type.GetBottom(), user.y) << "type box " << type.y << "+" << type.height << ", user name at " << user.y;
    screenshot(*add, "add-device-fields");
    ASSERT_TRUE(closeWindow(*add));
    waitForModalEnd(IDD_DIALOG_ADD_DEVICE);
}

TEST_F(AppWindow, TheItemSelectionWindowComesToTheFrontAtEveryClick)
{
    clickWidget(*view, IDC_BTN_CONFIG_ITEMS);
    wxview::DialogView* items = windowOf(IDD_DIALOG_CONFIG_SELECT);
    ASSERT_NE(items, nullptr);
    // Owned by the main window, as a window manager keeps it above that window.
    EXPECT_EQ(wxtest::transientForOnDisplay(*items), wxtest::xWindowOf(*view));
    ASSERT_TRUE(wxtest::pumpUntil([&] { return wxtest::stackedAbove(*items, *view); }));
    // The main window comes up (as a click on it may bring it up); a second click on the button
    // brings the selection window to the front again.
    view->Raise();
    ASSERT_TRUE(wxtest::pumpUntil([&] { return wxtest::stackedAbove(*view, *items); }));
    clickWidget(*view, IDC_BTN_CONFIG_ITEMS);
    EXPECT_TRUE(shows(*view, [&] { return wxtest::stackedAbove(*items, *view) && wxtest::viewableOnDisplay(*items); },
                      5000));
    ASSERT_TRUE(closeWindow(*items));
}

namespace {

// The application with the real prompts of the windows: message boxes, choosers and pop-up
// menus are the toolkit's own, answered by watchers on the display.
class AppWindowRealPrompts : public AppWindow
{
protected:
    AppWindowRealPrompts() { prompts = &realPrompts; }
    void TearDown() override
    {
        AppWindow::TearDown();
        realPrompts.shutDown();
        thread.stop();
    }

    wxview::WxUiServices realPrompts;
};

} // namespace

TEST_F(AppWindowRealPrompts, TheLanguageMenuOpensOnItsOwnNumbersAndSwitchesToChinese)
{
    // The menu's commands (32778, 32776) lie above what the toolkit takes for a menu item: an
    // assertion of the toolkit fails the test.
    wxtest::MenuWatcher watcher; // the second item: Chinese
    const unsigned source = wxtest::watch(&wxtest::MenuWatcher::look, &watcher);
    clickWidget(*view, IDC_BTN_SETTINGS);
    const std::string chinese = translation(2, TK_StartSearch);
    const bool switched = viewShows([&] { return label(IDC_BTN_START_SEARCH) == chinese; });
    wxtest::stopWatching(source);
    EXPECT_TRUE(watcher.answered);
    ASSERT_TRUE(switched);
    screenshot(*view, "main-chinese-by-the-menu");
}

// The system's own commands of the system menu speak the language of the windows, as the
// toolkit says them; the program's about item keeps its text.
TEST_F(AppWindowRealPrompts, TheSystemMenuSpeaksTheLanguageOfTheWindows)
{
    auto labels = [&] {
        std::unique_ptr<wxMenu> menu(view->makeSystemMenu());
        std::vector<std::string> texts;
        for (size_t i = 0; menu && i < menu->GetMenuItemCount(); ++i)
            if (!menu->FindItemByPosition(i)->IsSeparator())
                texts.push_back(std::string(menu->FindItemByPosition(i)->GetItemLabelText().utf8_str()));
        return texts;
    };
    const std::string about = "关于 Plimset(A)...";
    EXPECT_EQ(labels(), (std::vector<std::string>{"Minimize", "Close", about}));
    {
        std::unique_ptr<wxMenu> menu(view->makeSystemMenu());
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->FindItemByPosition(1)->GetItemLabel().EndsWith("\tAlt+F4"));
    }

    wxtest::MenuWatcher watcher; // the language menu's second item: Chinese
    const unsigned source = wxtest::watch(&wxtest::MenuWatcher::look, &watcher);
    clickWidget(*view, IDC_BTN_SETTINGS);
    const std::string chinese = translation(2, TK_StartSearch);
    const bool switched = viewShows([&] { return label(IDC_BTN_START_SEARCH) == chinese; });
    wxtest::stopWatching(source);
    ASSERT_TRUE(switched);
    EXPECT_EQ(labels(), (std::vector<std::string>{"最小化", "关闭", about}));
}

// A dialog opened after the switch to Chinese speaks it in its system menu as the main window
// does: each window reads the windows' language when its menu opens.
TEST_F(AppWindowRealPrompts, ADialogOpenedAfterTheSwitchSpeaksTheNewLanguageInItsSystemMenu)
{
    auto labels = [](const wxview::DialogView& window) {
        std::unique_ptr<wxMenu> menu(window.makeSystemMenu());
        std::vector<std::string> texts;
        for (size_t i = 0; menu && i < menu->GetMenuItemCount(); ++i)
            texts.push_back(std::string(menu->FindItemByPosition(i)->GetItemLabelText().utf8_str()));
        return texts;
    };
    wxtest::MenuWatcher watcher; // the language menu's second item: Chinese
    const unsigned source = wxtest::watch(&wxtest::MenuWatcher::look, &watcher);
    clickWidget(*view, IDC_BTN_SETTINGS);
    const std::string chinese = translation(2, TK_StartSearch);
    const bool switched = viewShows([&] { return label(IDC_BTN_START_SEARCH) == chinese; });
    wxtest::stopWatching(source);
    ASSERT_TRUE(switched);

    clickWidget(*view, IDC_BTN_ADD_DEVICE);
    wxview::DialogView* add = nullptr;
    ASSERT_TRUE(wxtest::pumpUntil([&] { return (add = host->viewOfTemplate(IDD_DIALOG_ADD_DEVICE)) != nullptr; }));
    ASSERT_TRUE(wxtest::pumpUntil([&] { return add->IsShownOnScreen(); }));
    EXPECT_EQ(labels(*add), (std::vector<std::string>{"最小化", "关闭"}));
    bool gone = false;
    add->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent&) { gone = true; });
    clickWidget(*add, IDC_ADD_BTN_CANCEL);
    ASSERT_TRUE(wxtest::pumpUntil([&] { return gone; }));
    waitForModalEnd(IDD_DIALOG_ADD_DEVICE);
}

TEST_F(AppWindowRealPrompts, TheRepairDialogStaysAboveTheMainWindowAfterEachConfirmBox)
{
    wxview::DialogView* repair = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheCamerasRepairDialog(repair));
    // Owned by the main window on the display, as a window manager keeps it above that window.
    EXPECT_EQ(wxtest::transientForOnDisplay(*repair), wxtest::xWindowOf(*view));
    ASSERT_TRUE(shows(*repair, [&] { return wxtest::stackedAbove(*repair, *view); }));

    wxtest::BoxWatcher watcher;
    watcher.responses = {wxtest::BoxWatcher::kCancel, wxtest::BoxWatcher::kCancel};
    watcher.pictureName = "repair-confirm-box";
    const unsigned source = wxtest::watch(&wxtest::BoxWatcher::look, &watcher);
    const struct
    {
        int page;
        int button;
        const char* screenshot;
    } pages[] = {
        {IDD_DIALOG_RESTART, IDC_RESTART_BTN, "repair-after-restart-box"},
        {IDD_DIALOG_RESTORE, IDC_RESTORE_BTN, "repair-after-restore-box"},
    };
    size_t asked = 0;
    for (const auto& page : pages)
    {
        SCOPED_TRACE(page.screenshot);
        wxWindow* button = nullptr;
        ASSERT_NO_FATAL_FAILURE(showRepairPage(*repair, static_cast<int>(asked) + 1, page.page, page.button, button));
        pressButton(*button);
        ++asked;
        ASSERT_TRUE(wxtest::pumpUntil([&] { return watcher.answered == asked; }, 20000));
        // The box was the repair dialog's own, and the dialog is on top of the main window again.
        ASSERT_EQ(watcher.owners.size(), asked);
        EXPECT_EQ(watcher.owners.back(), static_cast<void*>(repair->GetHandle()));
        // Its buttons speak the window's language.
        EXPECT_EQ(watcher.buttons.back(), (std::vector<std::string>{translation(1, TK_OK), translation(1, TK_Cancel)}));
        EXPECT_TRUE(shows(*repair, [&] {
            return wxtest::stackedAbove(*repair, *view) && wxtest::viewableOnDisplay(*repair);
        }, 5000));
        screenshot(*repair, page.screenshot);
    }
    wxtest::stopWatching(source);
    ASSERT_TRUE(closeWindow(*repair));
    waitForModalEnd(IDD_DIALOG_REPAIR);
}

namespace {

struct RepairPageCase
{
    friend void PrintTo(const RepairPageCase& c, std::ostream* out) { *out << c.screenshot; }
    int page;
    int button;
    int treeIndex;
    const char* screenshot;
};

class RepairEscape : public AppWindowRealPrompts, public ::testing::WithParamInterface<RepairPageCase>
{
};

} // namespace

TEST_P(RepairEscape, ClosesTheDialogAfterTheFocusedButtonWasDisabledOnSuccess)
{
    const RepairPageCase& page = GetParam();
    wxview::DialogView* repair = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheCamerasRepairDialog(repair));
    wxWindow* button = nullptr;
    ASSERT_NO_FATAL_FAILURE(showRepairPage(*repair, page.treeIndex, page.page, page.button, button));
    // The user has put the focus on the button and presses it; the box is answered with OK.
    button->SetFocus();
    ASSERT_TRUE(wxtest::pumpUntil([&] { return wxview::holdsFocus(*button); }, 5000));
    wxtest::BoxWatcher watcher;
    watcher.responses = {wxtest::BoxWatcher::kOk};
    const unsigned source = wxtest::watch(&wxtest::BoxWatcher::look, &watcher);
    pressButton(*button);
    const bool done = shows(*repair, [&] { return !button->IsEnabled(); });
    wxtest::stopWatching(source);
    ASSERT_TRUE(done);
    // The focus went on to a control that can take it, and Escape closes the dialog.
    EXPECT_TRUE(wxtest::focusOnEnabledWidget(*repair));
    screenshot(*repair, page.screenshot);
    wxtest::pressKey(*repair, wxtest::Key::Escape);
    const bool closed = thread.application()->waitForModalEnd(IDD_DIALOG_REPAIR, 5000);
    EXPECT_TRUE(closed) << "Escape did nothing";
    if (!closed)
        ASSERT_TRUE(closeWindow(*repair));
    waitForModalEnd(IDD_DIALOG_REPAIR);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, RepairEscape,
    ::testing::Values(RepairPageCase{IDD_DIALOG_RESTART, IDC_RESTART_BTN, 1, "repair-escape-after-restart"},
                      RepairPageCase{IDD_DIALOG_RESTORE, IDC_RESTORE_BTN, 2, "repair-escape-after-restore"}),
    [](const ::testing::TestParamInfo<RepairPageCase>& info) { return info.param.treeIndex == 1 ? "restart" : "restore"; });

// A language without the first column's title leaves that column out: the list then shows
// sub-items 1 to 5 in columns 0 to 4, and the pen of sub-item 5 is drawn in the column that
// shows it (the tick of sub-item 0 in none).
TEST(DeviceListColumns, ImagesAreDrawnInTheColumnThatShowsTheirSubItem)
{
    WXTEST_REQUIRE_DISPLAY();
    registerQuillfenResources();
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "list", wxDefaultPosition, wxSize(700, 200));
    auto* list = new wxview::DrawnList(frame, wxRect(0, 0, 680, 180), nullptr, nullptr, nullptr);
    wxview::ControlSnapshot snapshot;
    snapshot.columns = {u"Identifier", u"Address", u"Model", u"State", u"Configure"};
    snapshot.columnWidths = {120, 120, 120, 100, 80};
    snapshot.columnSubItems = {1, 2, 3, 4, 5};
    snapshot.imageIcons = {IDI_TICK_EMPTY, IDI_TICK_CHECKED, IDI_PEN};
    snapshot.rowHeight = 60;
    wxview::ListRowSnapshot row;
    row.texts = {u"CAM-1", u"127.0.0.1", u"IPC", u"Usable", u""};
    row.images = {-1, -1, -1, -1, 2};
    snapshot.rows.push_back(row);
    list->show(snapshot);
    EXPECT_EQ(list->subItemOf(4), 5);
    const wxRect pen = list->imageRect(0, 4);
    ASSERT_FALSE(pen.IsEmpty());
    EXPECT_EQ(pen.x, list->cellRect(0, 4).x + wxview::DrawnList::kImageLeft + 27);
    EXPECT_TRUE(list->imageRect(0, 0).IsEmpty());
    frame->Destroy();
    wxtest::pumpFor(20);
}

namespace {

// The windows in either language: 1 English, 2 Chinese.
class AppWindowKeys : public AppWindow, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        AppWindow::SetUp();
        if (HasFatalFailure() || IsSkipped() || GetParam() != 2)
            return;
        services.queuePopupCommand(ID_LANGUAGE_CHINESE);
        clickWidget(*view, IDC_BTN_SETTINGS);
        const std::string chinese = translation(2, TK_StartSearch);
        ASSERT_TRUE(viewShows([&] { return label(IDC_BTN_START_SEARCH) == chinese; }));
    }
    std::string named(const std::string& what) const { return what + (GetParam() == 2 ? "-chinese" : "-english"); }

    // The repair dialog as it opens: its tree has the focus and no entry is selected, and the
    // focus shows on it all the same (its picture differs from the one with the focus elsewhere).
    // Tab and Shift+Tab leave the page and the selection as they were.
    void expectTheTreesFocusShownAsItOpens(wxview::DialogView& repair, ui::Dialog& repairDialog)
    {
        wxWindow* tree = repair.widget(IDC_TREE_REPAIR);
        ASSERT_NE(tree, nullptr);
        const FocusSpot onTree{repair.surface().handle(), IDC_TREE_REPAIR};
        ASSERT_TRUE(shows(
            repair, [&] { return viewFocus(repair) == onTree && modelFocus(repairDialog) == onTree; }, 5000))
            << "the window's focus " << viewFocus(repair) << ", the model's " << modelFocus(repairDialog);
        auto nothingSelected = [&] {
            bool none = false;
            onUi([&] { none = static_cast<CDialogRepair&>(repairDialog).getTree().getSelectedItem() == 0; });
            return none;
        };
        ASSERT_TRUE(nothingSelected());
        const wxImage focused = pictureOf(repair, named("keys-repair-tree-focused"));
        wxtest::pressKey(repair, wxtest::Key::Tab, 0);
        ASSERT_TRUE(shows(
            repair, [&] { return !(viewFocus(repair) == onTree); }, 5000));
        const wxImage away = pictureOf(repair, named("keys-repair-tree-left"));
        ASSERT_TRUE(focused.IsOk() && away.IsOk());
        wxRect area = tree->GetScreenRect();
        area.Offset(-repair.GetScreenPosition());
        area.Intersect(wxRect(0, 0, focused.GetWidth(), focused.GetHeight()));
        int differing = 0;
        for (int y = area.y; y <= area.GetBottom(); ++y)
            for (int x = area.x; x <= area.GetRight(); ++x) {
                const wxColour a = pixelAt(focused, wxPoint(x, y));
                const wxColour b = pixelAt(away, wxPoint(x, y));
                differing +=
                    std::abs(a.Red() - b.Red()) + std::abs(a.Green() - b.Green()) + std::abs(a.Blue() - b.Blue()) > 90;
            }
        EXPECT_GE(differing, 20) << "the tree shows no focus";
        wxtest::pressKey(repair, wxtest::Key::ShiftTab, 0);
        ASSERT_TRUE(shows(
            repair, [&] { return viewFocus(repair) == onTree && modelFocus(repairDialog) == onTree; }, 5000));
        EXPECT_TRUE(nothingSelected());
        onUi([&] { EXPECT_TRUE(static_cast<CDialogRepair&>(repairDialog).getNetworkPage().isShownOnScreen()); });
    }
};

} // namespace

TEST_P(AppWindowKeys, TabAndShiftTabVisitEachWindowsTabStopsEachShownFocused)
{
    ASSERT_NO_FATAL_FAILURE(tabThrough(*view, *dialog, "main window"));
    screenshot(*view, named("keys-main"));

    clickWidget(*view, IDC_BTN_ADD_DEVICE);
    wxview::DialogView* add = windowOf(IDD_DIALOG_ADD_DEVICE);
    ASSERT_NE(add, nullptr);
    ASSERT_NO_FATAL_FAILURE(tabThrough(*add, *waitForModal(IDD_DIALOG_ADD_DEVICE), "add device"));
    screenshot(*add, named("keys-add-device"));
    ASSERT_TRUE(closeWindow(*add));
    waitForModalEnd(IDD_DIALOG_ADD_DEVICE);

    view->systemCommand(IDM_ABOUTBOX);
    wxview::DialogView* about = windowOf(IDD_ABOUTBOX);
    ASSERT_NE(about, nullptr);
    ASSERT_NO_FATAL_FAILURE(tabThrough(*about, *waitForModal(IDD_ABOUTBOX), "about"));
    ASSERT_TRUE(closeWindow(*about));
    waitForModalEnd(IDD_ABOUTBOX);

    clickWidget(*view, IDC_BTN_CONFIG_ITEMS);
    wxview::DialogView* items = windowOf(IDD_DIALOG_CONFIG_SELECT);
    ASSERT_NE(items, nullptr);
    ASSERT_NO_FATAL_FAILURE(tabThrough(*items, dialog->getSelectionPage(), "item selection"));
    screenshot(*items, named("keys-config-select"));
    ASSERT_TRUE(closeWindow(*items));

    wxview::DialogView* repair = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheCamerasRepairDialog(repair));
    ui::Dialog* repairDialog = waitForModal(IDD_DIALOG_REPAIR);
    ASSERT_NE(repairDialog, nullptr);
    ASSERT_NO_FATAL_FAILURE(expectTheTreesFocusShownAsItOpens(*repair, *repairDialog));
    // Each page in turn: Tab goes from the tree into the page shown and back.
    const struct {
        int treeIndex;
        int page;
        int button;
        const char* name;
    } pages[] = {
        {0, IDD_DIALOG_ALTER, IDC_ALTER_BTN_APPLY, "repair-network"},
        {1, IDD_DIALOG_RESTART, IDC_RESTART_BTN, "repair-restart"},
        {2, IDD_DIALOG_RESTORE, IDC_RESTORE_BTN, "repair-restore"},
    };
    for (const auto& page : pages) {
        wxWindow* button = nullptr;
        ASSERT_NO_FATAL_FAILURE(showRepairPage(*repair, page.treeIndex, page.page, page.button, button));
        ASSERT_NO_FATAL_FAILURE(tabThrough(*repair, *repairDialog, page.name));
        screenshot(*repair, named(std::string("keys-") + page.name));
    }
    ASSERT_TRUE(closeWindow(*repair));
    waitForModalEnd(IDD_DIALOG_REPAIR);
}

INSTANTIATE_TEST_SUITE_P(Languages, AppWindowKeys, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 2 ? "Chinese" : "English";
                         });

// The main window takes Enter and does nothing with it, whichever control has the focus; Space
// still clicks the focused button. The add-device dialog keeps its Enter: its focused button,
// else its default button.
TEST_P(AppWindowKeys, EnterOnAFocusedMainWindowControlDoesNothingAndSpaceClicksTheFocusedButton)
{
    auto focusOn = [&](wxview::DialogView& window, ui::Dialog& d, int id) {
        wxWindow* w = window.widget(id);
        ASSERT_NE(w, nullptr) << id;
        w->SetFocus();
        const FocusSpot spot{window.surface().handle(), id};
        ASSERT_TRUE(shows(
            window, [&] { return viewFocus(window) == spot && modelFocus(d) == spot; }, 5000))
            << id;
    };
    const int controls[] = {IDC_BTN_ADD_DEVICE,     IDC_BTN_CONFIG_ITEMS, IDC_BTN_EXPORT,  IDC_BTN_START_SEARCH,
                            IDC_CHECK_FORCE_IMPORT, IDC_EDIT_USERNAME,    IDC_LIST_DEVICES};
    const size_t promptsBefore = services.records().size(); // the language menu, in Chinese
    for (int id : controls) {
        SCOPED_TRACE(id);
        ASSERT_NO_FATAL_FAILURE(focusOn(*view, *dialog, id));
        wxtest::pressKey(*view, wxtest::Key::Enter, 300);
        EXPECT_TRUE(view->refresh());
        ui::UiApplication* app = thread.application();
        EXPECT_EQ(app->runningModals().size(), 1u) << "a dialog opened";
        onUi([&] {
            EXPECT_TRUE(dialog->isModalRunning());
            EXPECT_FALSE(dialog->getSelectionPage().isWindowVisible());
            EXPECT_EQ(dialog->getDlgItemAs<ui::ButtonControl>(IDC_CHECK_FORCE_IMPORT)->getCheck(), 0);
            EXPECT_FALSE(dialog->getSearchFront().getManager().getImpl().isRunning());
        });
        EXPECT_EQ(services.records().size(), promptsBefore) << "a prompt came up";
    }

    ASSERT_NO_FATAL_FAILURE(focusOn(*view, *dialog, IDC_BTN_ADD_DEVICE));
    wxtest::pressKey(*view, wxtest::Key::Space);
    wxview::DialogView* add = windowOf(IDD_DIALOG_ADD_DEVICE);
    ASSERT_NE(add, nullptr) << "Space did not click the focused button";
    ui::Dialog* addDialog = waitForModal(IDD_DIALOG_ADD_DEVICE);
    ASSERT_NE(addDialog, nullptr);
    // Enter in a field presses the default button, OK: the blank address is refused.
    ASSERT_NO_FATAL_FAILURE(focusOn(*add, *addDialog, IDC_ADD_EDIT_USERNAME));
    wxtest::pressKey(*add, wxtest::Key::Enter);
    const std::string refused = translation(GetParam(), TK_NoteInputIP);
    EXPECT_TRUE(shows(*add, [&] {
        const wxview::ControlSnapshot* result = add->snapshot().find(IDC_ADD_STATIC_RESULT);
        return result && u8(result->paintedText) == refused;
    })) << "Enter did not press OK";
    // Enter on the focused Cancel button presses Cancel.
    ASSERT_NO_FATAL_FAILURE(focusOn(*add, *addDialog, IDC_ADD_BTN_CANCEL));
    wxtest::pressKey(*add, wxtest::Key::Enter);
    EXPECT_TRUE(thread.application()->waitForModalEnd(IDD_DIALOG_ADD_DEVICE, 5000)) << "Enter did not press Cancel";
    if (thread.application()->isModalRunning(IDD_DIALOG_ADD_DEVICE))
        ASSERT_TRUE(closeWindow(*add));
    waitForModalEnd(IDD_DIALOG_ADD_DEVICE);
    onUi([&] { EXPECT_TRUE(dialog->getDevices().empty()); });
}

// Enter in the repair dialog, with the keys as the toolkit delivers them: on each field and check
// box of each page and on the tree it does nothing (the dialog stays open, what was typed stays,
// nothing is sent); on a focused push button it presses that button. In the item selection window
// it keeps what it does: the focused button is pressed; on a box the window takes its ticks and
// hides.
TEST_P(AppWindowKeys, EnterInTheRepairDialogPressesOnlyAFocusedButtonAndTheSelectionWindowKeepsItsEnter)
{
    wxview::DialogView* repair = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheCamerasRepairDialog(repair));
    auto* repairDialog = dynamic_cast<CDialogRepair*>(waitForModal(IDD_DIALOG_REPAIR));
    ASSERT_NE(repairDialog, nullptr);
    DialogAlter& network = repairDialog->getNetworkPage();
    DialogRestore& restore = repairDialog->getRestorePage();
    // Typed, not applied: a new device address; and the keep-address box cleared (its page is
    // not shown yet).
    onUi([&] {
        EXPECT_TRUE(ui::input::enterAddress(network, IDC_ALTER_IP_DEVICE, 192, 168, 1, 20));
        restore.getDlgItemAs<ui::ButtonControl>(IDC_RESTORE_CHECK_KEEP_IP)->setCheck(0);
    });
    const auto stillOpenAndKept = [&](const std::string& where) {
        onUi([] {});
        EXPECT_TRUE(thread.application()->isModalRunning(IDD_DIALOG_REPAIR)) << where << ": Enter closed the dialog";
        onUi([&] {
            uint32_t device = 0;
            network.getDlgItemAs<ui::IPAddressControl>(IDC_ALTER_IP_DEVICE)->getAddress(device);
            EXPECT_EQ(device, 0xC0A80114u) << where;
            EXPECT_EQ(restore.getDlgItemAs<ui::ButtonControl>(IDC_RESTORE_CHECK_KEEP_IP)->getCheck(), 0) << where;
        });
    };
    // The tree as the dialog opens: it has the focus, no entry selected.
    ASSERT_TRUE(shows(
        *repair,
        [&] {
            return modelFocus(*repairDialog) == (FocusSpot{repair->surface().handle(), IDC_TREE_REPAIR});
        },
        5000));
    wxtest::pressKey(*repair, wxtest::Key::Enter, 300);
    stillOpenAndKept("the tree as it opens");

    const struct {
        int treeIndex;
        int page;
        int button;
        std::vector<int> stops; // the page's fields and check boxes
    } pages[] = {
        {0,
         IDD_DIALOG_ALTER,
         IDC_ALTER_BTN_APPLY,
         {IDC_ALTER_COMBO_ADAPTER, IDC_ALTER_CHECK_DHCP, IDC_ALTER_IP_DEVICE, IDC_ALTER_IP_MASK, IDC_ALTER_IP_GATEWAY,
          IDC_ALTER_IP_PREFERRED_DNS, IDC_ALTER_IP_ALTERNATE_DNS}},
        {1, IDD_DIALOG_RESTART, IDC_RESTART_BTN, {}},
        {2, IDD_DIALOG_RESTORE, IDC_RESTORE_BTN, {IDC_RESTORE_CHECK_KEEP_IP}},
    };
    for (const auto& page : pages) {
        wxWindow* button = nullptr;
        ASSERT_NO_FATAL_FAILURE(showRepairPage(*repair, page.treeIndex, page.page, page.button, button));
        wxview::DialogSurface* surface = repair->page(page.page);
        std::vector<std::pair<wxWindow*, FocusSpot>> stops = {
            {repair->widget(IDC_TREE_REPAIR), FocusSpot{repair->surface().handle(), IDC_TREE_REPAIR}}};
        for (int id : page.stops)
            stops.emplace_back(surface->widget(id), FocusSpot{surface->handle(), id});
        for (const auto& stop : stops) {
            const std::string where =
                named("page " + std::to_string(page.treeIndex) + ", control " + std::to_string(stop.second.id));
            ASSERT_NE(stop.first, nullptr) << where;
            stop.first->SetFocus();
            ASSERT_TRUE(shows(
                *repair, [&] { return modelFocus(*repairDialog) == stop.second; }, 5000))
                << where;
            wxtest::pressKey(*repair, wxtest::Key::Enter, 300);
            stillOpenAndKept(where);
            EXPECT_EQ(modelFocus(*repairDialog), stop.second) << where;
        }
    }
    EXPECT_EQ(camera.countOf(32506) + camera.countOf(emu::kRestart) + camera.countOf(emu::kRestore), 0u)
        << "Enter sent something";
    EXPECT_TRUE(messages().empty());

    // A focused push button: Enter presses it. Apply writes what was typed; Restore asks first
    // (answered Cancel).
    wxWindow* apply = nullptr;
    ASSERT_NO_FATAL_FAILURE(showRepairPage(*repair, 0, IDD_DIALOG_ALTER, IDC_ALTER_BTN_APPLY, apply));
    apply->SetFocus();
    ASSERT_TRUE(shows(
        *repair,
        [&] {
            return modelFocus(*repairDialog) ==
                   (FocusSpot{repair->page(IDD_DIALOG_ALTER)->handle(), IDC_ALTER_BTN_APPLY});
        },
        5000));
    wxtest::pressKey(*repair, wxtest::Key::Enter, 0);
    const std::string applied = translation(GetParam(), TK_AlterIPOK);
    EXPECT_TRUE(shows(*repair, [&] {
        const wxview::ControlSnapshot* result =
            repair->page(IDD_DIALOG_ALTER)->snapshot().find(IDC_ALTER_STATIC_RESULT);
        return result && u8(result->paintedText) == applied;
    })) << "Enter did not press Apply";
    EXPECT_EQ(camera.countOf(32506), 1u);
    wxWindow* restoreButton = nullptr;
    ASSERT_NO_FATAL_FAILURE(showRepairPage(*repair, 2, IDD_DIALOG_RESTORE, IDC_RESTORE_BTN, restoreButton));
    restoreButton->SetFocus();
    ASSERT_TRUE(shows(
        *repair,
        [&] {
            return modelFocus(*repairDialog) ==
                   (FocusSpot{repair->page(IDD_DIALOG_RESTORE)->handle(), IDC_RESTORE_BTN});
        },
        5000));
    services.queueMessageBoxAnswer(ui::IDCANCEL_ANSWER);
    wxtest::pressKey(*repair, wxtest::Key::Enter, 0);
    ASSERT_TRUE(services.waitForCount(ui::PromptRecord::MessageBox, 1, 5000)) << "Enter did not press Restore";
    EXPECT_EQ(messages().back(), translation(GetParam(), TK_NoteSureRestore));
    stillOpenAndKept("after the restore box");
    EXPECT_EQ(camera.countOf(emu::kRestore), 0u);
    ASSERT_TRUE(closeWindow(*repair));
    waitForModalEnd(IDD_DIALOG_REPAIR);

    // The item selection window.
    clickWidget(*view, IDC_BTN_CONFIG_ITEMS);
    wxview::DialogView* items = windowOf(IDD_DIALOG_CONFIG_SELECT);
    ASSERT_NE(items, nullptr);
    CDialogConfigSelect& selection = dialog->getSelectionPage();
    items->widget(IDC_BTN_SELECT_NONE)->SetFocus();
    ASSERT_TRUE(shows(
        *items,
        [&] {
            return modelFocus(selection) == (FocusSpot{items->surface().handle(), IDC_BTN_SELECT_NONE});
        },
        5000));
    wxtest::pressKey(*items, wxtest::Key::Enter, 0);
    ASSERT_TRUE(shows(*items, [&] { return !static_cast<wxCheckBox*>(items->widget(IDC_CHECK_NTP))->GetValue(); }))
        << "Enter did not press the select button";
    auto* ntp = static_cast<wxCheckBox*>(items->widget(IDC_CHECK_NTP));
    ntp->SetValue(true);
    wxCommandEvent tick(wxEVT_CHECKBOX, ntp->GetId());
    tick.SetEventObject(ntp);
    tick.SetInt(1);
    ntp->ProcessWindowEvent(tick);
    ntp->SetFocus();
    ASSERT_TRUE(shows(
        *items,
        [&] {
            return modelFocus(selection) == (FocusSpot{items->surface().handle(), IDC_CHECK_NTP});
        },
        5000));
    bool gone = false;
    items->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& e) {
        if (e.GetEventObject() == items)
            gone = true;
        e.Skip();
    });
    wxtest::pressKey(*items, wxtest::Key::Enter, 0);
    EXPECT_TRUE(wxtest::pumpUntil([&] { return gone; }, 20000)) << "Enter did not hide the selection window";
    onUi([&] {
        EXPECT_FALSE(selection.isWindowVisible());
        dialog->collectSelectedItems();
        EXPECT_EQ(dialog->getItemNumbers(), std::vector<uint16_t>{7});
    });
}

namespace {

// The toolkit's own message boxes (and menus and pictures), with the folder and file choosers
// answered by the test's script.
class RealBoxes : public ui::IUiServices {
public:
    RealBoxes(wxview::WxUiServices& real, ui::ScriptedUiServices& script) : m_real(real), m_script(script) {}
    int messageBox(ui::Window* owner, const std::u16string& text, const std::u16string& caption, unsigned type) override
    {
        return m_real.messageBox(owner, text, caption, type);
    }
    bool browseForFolder(ui::Window* owner, const std::u16string& title, unsigned flags, std::u16string& path) override
    {
        return m_script.browseForFolder(owner, title, flags, path);
    }
    bool getOpenFileName(ui::Window* owner, const std::u16string& title, unsigned flags, std::u16string& path) override
    {
        return m_script.getOpenFileName(owner, title, flags, path);
    }
    int trackPopupMenu(const ui::MenuItem& popup, unsigned flags, const ui::Point& screen, ui::Window* owner) override
    {
        return m_real.trackPopupMenu(popup, flags, screen, owner);
    }
    bool loadPicture(const std::string& path, ui::Picture& picture) override
    {
        return m_real.loadPicture(path, picture);
    }
    void setBoxButtons(const std::u16string& ok, const std::u16string& cancel, const std::string& language) override
    {
        m_real.setBoxButtons(ok, cancel, language);
    }
    void endPrompts() override
    {
        m_real.endPrompts();
        m_script.endPrompts();
    }

private:
    wxview::WxUiServices& m_real;
    ui::ScriptedUiServices& m_script;
};

// Watches, from the toolkit's loop, the first message box that comes up: once it is up the run
// moves on (`moveOn`), and while the box stays up the list is looked at until it shows the move
// (`shown`); then the box is answered (`response`, one of BoxWatcher's), as its user would. A box
// whose list never moves is answered after a while all the same.
struct BoxUpWatcher {
    std::function<void()> moveOn;
    std::function<bool()> shown;
    int response = wxtest::BoxWatcher::kCancel;
    wxtest::BoxWatcher answerer;
    bool up = false;
    bool movedWhileUp = false;
    int looks = 0;

    bool answered() const { return answerer.answered > 0; }

    static int look(void* data)
    {
        auto* self = static_cast<BoxUpWatcher*>(data);
        if (self->answered() || !wxtest::toolkitWindowUp(wxtest::ToolkitWindow::MessageBox))
            return 1; // goes on
        if (!self->up) {
            self->up = true;
            self->moveOn();
        }
        self->movedWhileUp = self->movedWhileUp || self->shown();
        // At 50 ms a look: the list has 15 s to show the move.
        if (self->movedWhileUp || ++self->looks > 300) {
            self->answerer.responses = {self->response};
            wxtest::BoxWatcher::look(&self->answerer);
        }
        return 1;
    }
};

struct WindowBoxCase {
    friend void PrintTo(const WindowBoxCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    int page; // the repair page whose confirm box comes up; 0: the message of a device that refuses
    bool import;
    int language;
};

class AppWindowBoxes : public AppWindow, public ::testing::WithParamInterface<WindowBoxCase> {
protected:
    AppWindowBoxes() : run(pool.script), boxes(realPrompts, services) { prompts = &boxes; }

    void SetUp() override
    {
        writeSettings(" LanguageType=\"" + std::to_string(GetParam().language) + "\"");
        AppWindow::SetUp();
    }
    void TearDown() override
    {
        AppWindow::TearDown();
        realPrompts.shutDown();
        thread.stop();
    }

    std::string stateShown(int row)
    {
        return row < deviceList().GetItemCount() ? std::string(deviceList().GetItemText(row, 4).utf8_str()) : "";
    }

    ScriptedPoolInUse pool;
    std::shared_ptr<PoolScript> run;
    wxview::WxUiServices realPrompts;
    RealBoxes boxes;
};

const WindowBoxCase kWindowBoxCases[] = {
    {"restart_confirm_export_english", IDD_DIALOG_RESTART, false, 1},
    {"restore_confirm_import_chinese", IDD_DIALOG_RESTORE, true, 2},
    {"message_export_chinese", 0, false, 2},
    {"message_import_english", 0, true, 1},
};

} // namespace

// While a box of the toolkit's is up, the device list the window draws goes on following the run
// (the rows jumped only once the box was closed), and the box keeps its own keyboard and focus.
TEST_P(AppWindowBoxes, TheDeviceListMovesWhileABoxIsUp)
{
    const WindowBoxCase& c = GetParam();
    const emu::RecordSet records = oneWiredAdapter();
    camera.loadConfiguration(records, records);
    ASSERT_NO_FATAL_FAILURE(searchThroughTheWindow());
    const int cameraRow = rowOf("CAM-2");
    const int recorderRow = 1 - cameraRow;
    ASSERT_GE(cameraRow, 0);
    for (int row : {0, 1}) {
        clickCell(row, 0);
        ASSERT_TRUE(viewShows([&] { return imageShown(row, 0) == 1; }));
    }
    // All 38 items, as the selection window starts.
    if (c.import)
        services.queueFile(u"/tmp/backup.dat");
    else
        services.queueFolder(u"/tmp/export-folder");
    run->report(ConfigThreadPool::kRunning, {{"CAM-2", 12}, {"NVR-3", 3}});
    clickWidget(*view, c.import ? IDC_BTN_IMPORT : IDC_BTN_EXPORT);
    const std::string work = translation(c.language, TK_Work);
    ASSERT_TRUE(viewShows([&] { return stateShown(cameraRow) == work + "(12/38)"; })) << stateShown(cameraRow);
    const std::vector<std::string> calls = run->callList();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), c.import ? "startImport" : "startExport"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), c.import ? "startExport" : "startImport"), 0);

    BoxUpWatcher watcher;
    watcher.moveOn = [&] { run->report(ConfigThreadPool::kRunning, {{"CAM-2", 34}, {"NVR-3", 20}}); };
    watcher.shown = [&] {
        return stateShown(cameraRow) == work + "(34/38)" && stateShown(recorderRow) == work + "(20/38)";
    };
    wxview::DialogView* repair = nullptr;
    ui::Dialog* repairDialog = nullptr;
    wxWindow* button = nullptr;
    if (c.page == 0) {
        // The recorder refuses the login that its pen tries first: a message with OK only.
        recorder.setLoginAccepted(false);
        watcher.response = wxtest::BoxWatcher::kEnter; // its one button, from the keyboard
        const unsigned source = wxtest::watch(&BoxUpWatcher::look, &watcher);
        clickCell(recorderRow, 5);
        wxtest::pumpUntil([&] { return watcher.answered(); }, 30000);
        wxtest::stopWatching(source);
    } else {
        clickCell(cameraRow, 5);
        repair = windowOf(IDD_DIALOG_REPAIR);
        ASSERT_NE(repair, nullptr);
        repairDialog = waitForModal(IDD_DIALOG_REPAIR);
        const bool restart = c.page == IDD_DIALOG_RESTART;
        ASSERT_NO_FATAL_FAILURE(
            showRepairPage(*repair, restart ? 1 : 2, c.page, restart ? IDC_RESTART_BTN : IDC_RESTORE_BTN, button));
        button->SetFocus();
        ASSERT_TRUE(wxtest::pumpUntil([&] { return wxview::holdsFocus(*button); }, 5000));
        const unsigned source = wxtest::watch(&BoxUpWatcher::look, &watcher);
        wxtest::pressKey(*repair, wxtest::Key::Space, 0);
        wxtest::pumpUntil([&] { return watcher.answered(); }, 30000);
        wxtest::stopWatching(source);
    }
    ASSERT_TRUE(watcher.up) << "no box came up";
    ASSERT_EQ(watcher.answerer.texts.size(), 1u);
    EXPECT_EQ(watcher.answerer.texts[0],
              translation(c.language, c.page == IDD_DIALOG_RESTART   ? TK_NoteSureRestart
                                      : c.page == IDD_DIALOG_RESTORE ? TK_NoteSureRestore
                                                                     : TK_NoteGetParameterFail));
    EXPECT_TRUE(watcher.movedWhileUp) << "the list stood still while the box was up: " << stateShown(cameraRow);

    if (repair) {
        // Cancelled: nothing was sent, the dialog is still open and its focus is where it was.
        ASSERT_TRUE(
            wxtest::pumpUntil([&] { return !wxtest::toolkitWindowUp(wxtest::ToolkitWindow::MessageBox); }, 5000));
        EXPECT_TRUE(thread.application()->isModalRunning(IDD_DIALOG_REPAIR));
        EXPECT_TRUE(shows(
            *repair, [&] { return wxview::holdsFocus(*button); }, 5000));
        EXPECT_EQ(modelFocus(*repairDialog),
                  (FocusSpot{repair->page(c.page)->handle(),
                             c.page == IDD_DIALOG_RESTART ? IDC_RESTART_BTN : IDC_RESTORE_BTN}));
        EXPECT_EQ(camera.countOf(emu::kRestart) + camera.countOf(emu::kRestore), 0u);
        ASSERT_TRUE(closeWindow(*repair));
        waitForModalEnd(IDD_DIALOG_REPAIR);
    } else {
        onUi([] {});
        EXPECT_FALSE(thread.application()->isModalRunning(IDD_DIALOG_REPAIR));
    }
    run->report(ConfigThreadPool::kFinished, {{"CAM-2", 38}, {"NVR-3", 20}});
    EXPECT_TRUE(viewShows([&] {
        return stateShown(cameraRow) == translation(c.language, TK_Succeed) &&
               view->widget(IDC_BTN_EXPORT)->IsEnabled();
    }));
}

INSTANTIATE_TEST_SUITE_P(Boxes, AppWindowBoxes, ::testing::ValuesIn(kWindowBoxCases),
                         [](const ::testing::TestParamInfo<WindowBoxCase>& info) { return info.param.name; });

namespace {

// The real prompts with a scripted pool, and the user's mouse and keyboard on the display: a
// prompt is modal through the toolkit's own input path.
class AppWindowModal : public AppWindowRealPrompts {
protected:
    // The camera with one wired adapter listed, online; ticked in the model and shown so.
    void listTheCamera(bool ticked)
    {
        const emu::RecordSet records = oneWiredAdapter();
        camera.loadConfiguration(records, records);
        onUi([&] {
            dialog->updateDeviceRow(emulatedRow("CAM-2", camera.port()));
            if (ticked)
                EXPECT_TRUE(ui::input::clickListItem(*dialog, IDC_LIST_DEVICES, 0, 0, ui::LVHT_ONITEM));
        });
        ASSERT_TRUE(
            viewShows([&] { return deviceList().GetItemCount() == 1 && imageShown(0, 0) == (ticked ? 1 : 0); }));
    }
    // The mouse double-clicks in the middle of a widget, as the display delivers it.
    static void doubleClick(wxWindow& widget)
    {
        widget.GetParent()->Raise();
        wxtest::pumpFor(100);
        wxUIActionSimulator mouse;
        mouse.MouseMove(widget.ClientToScreen(wxPoint(widget.GetSize().x / 2, widget.GetSize().y / 2)));
        wxtest::pumpFor(100);
        mouse.MouseDblClick();
    }
    // The mouse comes onto a widget and clicks it, as the display delivers it.
    static void clickOn(wxWindow& widget)
    {
        wxUIActionSimulator mouse;
        mouse.MouseMove(widget.ClientToScreen(wxPoint(-5, -5)));
        wxtest::pumpFor(50);
        mouse.MouseMove(widget.ClientToScreen(wxPoint(widget.GetSize().x / 2, widget.GetSize().y / 2)));
        wxtest::pumpFor(50);
        mouse.MouseClick();
    }
    // Watches the prompts of the kind until one has come up and gone (cancelled, or closed by the
    // second click of a double click that came once it was up) and a while has passed.
    static bool countPrompts(wxtest::PromptCounter& counter, const std::function<void()>& act)
    {
        const unsigned source = wxtest::watch(&wxtest::PromptCounter::look, &counter);
        act();
        const bool ended =
            wxtest::pumpUntil([&] { return counter.shown >= 1 && !wxtest::toolkitWindowUp(counter.kind); }, 20000);
        wxtest::pumpFor(500); // a second prompt would be up by now
        wxtest::stopWatching(source);
        return ended;
    }
    bool selectAllTicked()
    {
        int check = 0;
        onUi([&] { check = dialog->getDlgItemAs<ui::ButtonControl>(IDC_CHECK_SELECT_ALL)->getCheck(); });
        return check != 0;
    }

    ScriptedPoolInUse pool;
};

} // namespace

// A double click on One-Click Export: one folder chooser, above the main window; cancelled, it
// starts nothing, and the focus is back on the button in the window and in the model.
TEST_F(AppWindowModal, ADoubleClickOnExportOpensOneChooserAndTheFocusComesBack)
{
    ASSERT_NO_FATAL_FAILURE(listTheCamera(true));
    wxWindow* exportButton = view->widget(IDC_BTN_EXPORT);
    wxtest::PromptCounter choosers;
    choosers.kind = wxtest::ToolkitWindow::FileChooser;
    choosers.owner = view;
    ASSERT_TRUE(countPrompts(choosers, [&] { doubleClick(*exportButton); }));
    EXPECT_EQ(choosers.shown, 1);
    EXPECT_EQ(choosers.aboveOwner, std::vector<bool>{true});
    EXPECT_EQ(choosers.ownedByOwner, std::vector<bool>{true});
    const std::vector<std::string> calls = pool.script->callList();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "startExport"), 0);
    EXPECT_TRUE(viewShows([&] { return wxview::holdsFocus(*exportButton); }, 5000)) << "the focus went";
    EXPECT_EQ(modelFocus(*dialog), (FocusSpot{view->surface().handle(), IDC_BTN_EXPORT}));
    EXPECT_TRUE(view->takesInput());
}

// Space twice on the restart page's button: one confirm box, above the repair window; a click on
// the main window beneath while it is up ticks nothing; cancelled, nothing is sent and the focus
// is back on the button.
TEST_F(AppWindowModal, SpaceTwiceOnARepairButtonAsksOnceAndTheWindowBeneathTakesNoClick)
{
    ASSERT_NO_FATAL_FAILURE(listTheCamera(false));
    clickCell(0, 5);
    wxview::DialogView* repair = windowOf(IDD_DIALOG_REPAIR);
    ASSERT_NE(repair, nullptr);
    ui::Dialog* repairDialog = waitForModal(IDD_DIALOG_REPAIR);
    wxWindow* button = nullptr;
    ASSERT_NO_FATAL_FAILURE(showRepairPage(*repair, 1, IDD_DIALOG_RESTART, IDC_RESTART_BTN, button));
    button->SetFocus();
    ASSERT_TRUE(wxtest::pumpUntil([&] { return wxview::holdsFocus(*button); }, 5000));
    // The repair window holds the input of the main window beneath it: a click there (where the
    // repair window leaves it free) neither ticks nor takes the focus, in the window or the model.
    auto* selectAll = dynamic_cast<wxCheckBox*>(view->widget(IDC_CHECK_SELECT_ALL));
    ASSERT_NE(selectAll, nullptr);
    repair->Move(view->GetScreenRect().GetRight() - repair->GetSize().x, view->GetScreenPosition().y);
    ASSERT_TRUE(wxtest::pumpUntil([&] { return !repair->GetScreenRect().Intersects(selectAll->GetScreenRect()); }));
    const FocusSpot mainFocus = modelFocus(*dialog);
    clickOn(*selectAll);
    wxtest::pumpFor(300);
    EXPECT_FALSE(wxview::holdsFocus(*selectAll) || selectAll->GetValue() || selectAllTicked());
    EXPECT_EQ(modelFocus(*dialog), mainFocus);

    wxtest::PromptCounter boxes;
    boxes.kind = wxtest::ToolkitWindow::MessageBox;
    boxes.owner = repair;
    boxes.whileUp = [&] { clickOn(*view->widget(IDC_CHECK_SELECT_ALL)); };
    ASSERT_TRUE(countPrompts(boxes, [&] {
        wxtest::pressKey(*repair, wxtest::Key::Space, 0);
        wxtest::pressKey(*repair, wxtest::Key::Space, 0);
    }));
    EXPECT_EQ(boxes.shown, 1);
    EXPECT_EQ(boxes.aboveOwner, std::vector<bool>{true});
    EXPECT_EQ(boxes.ownedByOwner, std::vector<bool>{true});
    EXPECT_FALSE(selectAll->GetValue() || selectAllTicked()) << "the click beneath the box reached the main window";
    EXPECT_EQ(camera.countOf(emu::kRestart), 0u);
    EXPECT_TRUE(shows(
        *repair, [&] { return wxview::holdsFocus(*button); }, 5000))
        << "the focus went";
    EXPECT_EQ(modelFocus(*repairDialog), (FocusSpot{repair->page(IDD_DIALOG_RESTART)->handle(), IDC_RESTART_BTN}));
    ASSERT_TRUE(closeWindow(*repair));
    waitForModalEnd(IDD_DIALOG_REPAIR);
}

// The add dialog's window holds the input of the main window beneath it, as the toolkit's own
// boxes do: a click of the display's mouse on a widget of any kind there (a box, an edit, a
// choice, the device list's tick), and the keys typed after it, reach none of them.
TEST_F(AppWindowModal, NothingGivenBeneathTheAddDialogReachesTheMainWindowsWidgets)
{
    ASSERT_NO_FATAL_FAILURE(listTheCamera(false));
    clickWidget(*view, IDC_BTN_ADD_DEVICE);
    wxview::DialogView* add = windowOf(IDD_DIALOG_ADD_DEVICE);
    ASSERT_NE(add, nullptr);
    // In the main window's lower right corner, clear of the widgets clicked.
    const wxRect main = view->GetScreenRect();
    add->Move(main.GetRight() - add->GetSize().x, main.GetBottom() - add->GetSize().y);
    wxview::DrawnList& list = deviceList();
    const wxRect tickCell = list.cellRect(0, 0);
    struct Target {
        const char* name;
        int id;
        wxPoint at; // where on the widget, -1 for its middle
    };
    const Target targets[] = {
        {"box", IDC_CHECK_SELECT_ALL, wxPoint(-1, -1)},
        {"edit", IDC_EDIT_USERNAME, wxPoint(-1, -1)},
        {"choice", IDC_COMBO_DEVICE_TYPE, wxPoint(-1, -1)},
        {"row's tick", IDC_LIST_DEVICES, tickCell.GetPosition() + tickCell.GetSize() / 2},
    };
    auto held = [&](int id) {
        std::string state;
        onUi([&] { state = wxtest::heldState(*dialog->getDlgItem(id)); });
        return state;
    };
    int reached = 0;
    for (const Target& t : targets) {
        wxWindow* w = view->widget(t.id);
        ASSERT_NE(w, nullptr) << t.name;
        ASSERT_FALSE(add->GetScreenRect().Intersects(w->GetScreenRect()) && t.id != IDC_LIST_DEVICES) << t.name;
        w->Bind(wxEVT_LEFT_DOWN, [&reached](wxMouseEvent& e) {
            ++reached;
            e.Skip();
        });
    }
    wxtest::pumpFor(200);
    const FocusSpot mainFocus = modelFocus(*dialog);
    const FocusSpot windowFocus = viewFocus(*view);
    for (const Target& t : targets) {
        wxWindow& w = *view->widget(t.id);
        const std::string shown = wxtest::shownState(w);
        const std::string model = held(t.id);
        const int tick = imageShown(0, 0);
        wxUIActionSimulator user;
        const wxPoint at = t.at.x >= 0 ? t.at : wxPoint(w.GetSize().x / 2, w.GetSize().y / 2);
        user.MouseMove(w.ClientToScreen(at));
        wxtest::pumpFor(50);
        user.MouseClick();
        wxtest::pumpFor(100);
        user.Text("7");
        wxtest::pumpFor(300);
        EXPECT_TRUE(view->refresh());
        EXPECT_EQ(reached, 0) << t.name << ": the click reached the widget";
        EXPECT_EQ(viewFocus(*view), windowFocus) << t.name;
        EXPECT_FALSE(wxtest::toolkitWindowUp(wxtest::ToolkitWindow::Menu)) << t.name << ": its list opened";
        EXPECT_EQ(wxtest::shownState(w), shown) << t.name;
        EXPECT_EQ(held(t.id), model) << t.name;
        EXPECT_EQ(imageShown(0, 0), tick) << t.name;
        EXPECT_EQ(modelFocus(*dialog), mainFocus) << t.name;
    }
    ASSERT_TRUE(closeWindow(*add));
    waitForModalEnd(IDD_DIALOG_ADD_DEVICE);
}

// A double click on the gear the program draws opens one language menu, above the main window.
TEST_F(AppWindowModal, ADoubleClickOnTheGearOpensOneMenu)
{
    const FocusSpot focus = viewFocus(*view);
    wxtest::PromptCounter menus;
    menus.kind = wxtest::ToolkitWindow::Menu;
    menus.owner = view;
    ASSERT_TRUE(countPrompts(menus, [&] { doubleClick(*view->widget(IDC_BTN_SETTINGS)); }));
    EXPECT_EQ(menus.shown, 1);
    EXPECT_EQ(menus.aboveOwner, std::vector<bool>{true});
    EXPECT_TRUE(viewShows([&] { return view->takesInput() && viewFocus(*view) == focus; }, 5000));
}

// The item selection window, a modeless window of the main one, keeps its own input while the
// repair dialog holds the main window's: Space on one of its boxes ticks it.
TEST_F(AppWindowModal, TheItemWindowTakesItsKeysWhileTheRepairDialogIsUp)
{
    ASSERT_NO_FATAL_FAILURE(listTheCamera(false));
    clickWidget(*view, IDC_BTN_CONFIG_ITEMS);
    wxview::DialogView* items = windowOf(IDD_DIALOG_CONFIG_SELECT);
    ASSERT_NE(items, nullptr);
    auto* box = dynamic_cast<wxCheckBox*>(items->widget(IDC_CHECK_DEVICE_NAME));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->GetValue()) << "all items are ticked at first";
    clickCell(0, 5);
    wxview::DialogView* repair = windowOf(IDD_DIALOG_REPAIR);
    ASSERT_NE(repair, nullptr);
    box->SetFocus();
    ASSERT_TRUE(wxtest::pumpUntil([&] { return wxview::holdsFocus(*box); }, 5000));
    wxtest::pressKey(*items, wxtest::Key::Space);
    int ticked = 1;
    EXPECT_TRUE(wxtest::pumpUntil([&] {
        onUi([&] {
            ticked = dialog->getSelectionPage().getDlgItemAs<ui::ButtonControl>(IDC_CHECK_DEVICE_NAME)->getCheck();
        });
        return ticked == 0;
    })) << "the key did not reach the item window";
    ASSERT_TRUE(closeWindow(*repair));
    waitForModalEnd(IDD_DIALOG_REPAIR);
}

namespace {

// What the user gives meanwhile while the UI thread waits on a late device, in either language.
enum class LateExchange {
    AddDeviceCheck, // the add dialog's OK: the device's login
    NetworkApply,   // the network page's Apply: the write of the adapter's settings
    FactoryRestore, // the restore page's button, once confirmed: the restore command
};

struct LateExchangeCase {
    const char* name;
    LateExchange exchange;
    int language; // 1 English, 2 Chinese
    friend void PrintTo(const LateExchangeCase& c, std::ostream* out) { *out << c.name; }
};

const LateExchangeCase kLateExchangeCases[] = {
    {"add_device_English", LateExchange::AddDeviceCheck, 1},
    {"add_device_Chinese", LateExchange::AddDeviceCheck, 2},
    {"network_apply_English", LateExchange::NetworkApply, 1},
    {"network_apply_Chinese", LateExchange::NetworkApply, 2},
    {"factory_restore_English", LateExchange::FactoryRestore, 1},
    {"factory_restore_Chinese", LateExchange::FactoryRestore, 2},
};

// The camera's records with two wired adapters, the first with a fixed address (as
// oneWiredAdapter's).
emu::RecordSet twoWiredAdapters()
{
    emu::RecordSet records;
    records["HardwareCapability"] = "<HardwareCapability WireNetworkNum=\"2\" />";
    records["HostNetwork"] =
        "<HostNetworkList><HostNetwork NetId=\"1\" WorkingType=\"3\" DHCP=\"false\" LocalIp=\"192.168.1.10\" "
        "LocalSubnetMask=\"255.255.255.0\" Gateway=\"192.168.1.1\" PrimaryDNSIp=\"8.8.8.8\" SpareDNSIp=\"8.8.4.4\" "
        "IPProtoVer=\"1\" /><HostNetwork NetId=\"2\" WorkingType=\"3\" DHCP=\"true\" LocalIp=\"10.0.0.5\" "
        "LocalSubnetMask=\"255.0.0.0\" Gateway=\"10.0.0.1\" PrimaryDNSIp=\"10.0.0.2\" SpareDNSIp=\"10.0.0.3\" "
        "IPProtoVer=\"1\" /></HostNetworkList>";
    return records;
}

class AppWindowLateDevice : public AppWindow, public ::testing::WithParamInterface<LateExchangeCase> {
protected:
    void SetUp() override
    {
        AppWindow::SetUp();
        if (HasFatalFailure() || IsSkipped() || GetParam().language != 2)
            return;
        services.queuePopupCommand(ID_LANGUAGE_CHINESE);
        clickWidget(*view, IDC_BTN_SETTINGS);
        ASSERT_TRUE(viewShows([&] { return label(IDC_BTN_START_SEARCH) == translation(2, TK_StartSearch); }));
    }

    // A user's action on a widget, as the toolkit delivers it: the widget changes, then tells.
    struct Action {
        std::string name;
        wxview::DialogSurface* surface; // the dialog or page the control lies on
        int id;
        std::function<void(wxWindow&)> act;
    };

    // What the control of the dialog or page holds now.
    std::string held(wxview::DialogSurface& surface, int id)
    {
        std::string state = "gone";
        onUi([&] {
            if (ui::Dialog* d = wxview::findDialog(*thread.application(), surface.handle()))
                if (ui::Control* c = d->getDlgItem(id))
                    state = wxtest::heldState(*c);
        });
        return state;
    }

    static Action tick(const char* name, wxview::DialogSurface& surface, int id)
    {
        return {name, &surface, id, [](wxWindow& w) {
                    auto& box = static_cast<wxCheckBox&>(w);
                    box.SetValue(!box.GetValue());
                    wxCommandEvent event(wxEVT_CHECKBOX, box.GetId());
                    event.SetEventObject(&box);
                    event.SetInt(box.GetValue());
                    box.ProcessWindowEvent(event);
                }};
    }
    static Action choose(const char* name, wxview::DialogSurface& surface, int id, int index)
    {
        return {name, &surface, id, [index](wxWindow& w) {
                    auto& box = static_cast<wxComboBox&>(w);
                    box.SetSelection(index);
                    wxCommandEvent event(wxEVT_COMBOBOX, box.GetId());
                    event.SetEventObject(&box);
                    event.SetInt(index);
                    box.ProcessWindowEvent(event);
                }};
    }
    static Action type(const char* name, wxview::DialogSurface& surface, int id, const std::string& text)
    {
        return {name, &surface, id,
                [text](wxWindow& w) { static_cast<wxTextCtrl&>(w).SetValue(wxString::FromUTF8(text.c_str())); }};
    }
    // Typed into the address's boxes, the first of which has the focus: the window leaves a field
    // that is being typed in to the typing until the model has answered.
    static Action typeAddress(const char* name, wxview::DialogSurface& surface, int id, const char* dotted)
    {
        return {name, &surface, id, [dotted](wxWindow& w) {
                    auto& field = static_cast<wxview::AddressField&>(w);
                    field.box(0)->SetFocus();
                    EXPECT_TRUE(wxtest::pumpUntil([&] { return field.editing(); }, 5000)) << "no focus in the field";
                    field.SetValue(dotted);
                }};
    }
    static Action chooseEntry(wxview::DialogSurface& surface, int index)
    {
        return {"tree entry", &surface, IDC_TREE_REPAIR, [index](wxWindow& w) {
                    auto& tree = static_cast<wxTreeCtrl&>(w);
                    wxTreeItemIdValue cookie;
                    wxTreeItemId entry = tree.GetFirstChild(tree.GetRootItem(), cookie);
                    for (int i = 0; i < index; ++i)
                        entry = tree.GetNextSibling(entry);
                    tree.SelectItem(entry);
                }};
    }
};

} // namespace

// While the UI thread waits on a device that is late to answer (the add dialog's check, the
// network page's Apply, the factory restore), the user ticks boxes, chooses entries, types text
// and addresses in the window that waits: each widget changes on the screen and the model
// refuses it. Once the exchange has ended (the device drops its connection: the exchange fails at
// once), every widget shows what the model holds, and the model holds what it held before.
TEST_P(AppWindowLateDevice, WhatTheUserGaveMeanwhileLeavesNoTraceOnTheScreen)
{
    const bool chinese = GetParam().language == 2;
    wxview::DialogView* window = nullptr;
    std::vector<Action> actions;
    std::function<void()> start;
    wxWindow* startButton = nullptr;
    int32_t lateCommand = 0;
    switch (GetParam().exchange) {
    case LateExchange::AddDeviceCheck: {
        ASSERT_NO_FATAL_FAILURE(openTheAddDialogOnTheCamera(window));
        wxview::DialogSurface& add = window->surface();
        actions = {choose("device type", add, IDC_ADD_COMBO_TYPE, 1),
                   type("user name", add, IDC_ADD_EDIT_USERNAME, chinese ? "安装员" : "installer"),
                   type("port", add, IDC_ADD_EDIT_PORT, "30002"),
                   typeAddress("address", add, IDC_ADD_IPADDRESS, "10.0.0.9")};
        start = [&] { clickWidget(*window, IDC_ADD_BTN_OK); };
        startButton = add.widget(IDC_ADD_BTN_OK);
        lateCommand = emu::kLogin;
        break;
    }
    case LateExchange::NetworkApply: {
        ASSERT_NO_FATAL_FAILURE(openTheCamerasRepairDialog(window, twoWiredAdapters()));
        wxview::DialogSurface* network = window->page(IDD_DIALOG_ALTER);
        ASSERT_NE(network, nullptr);
        ASSERT_TRUE(shows(*window, [&] {
            return wxtest::shownState(*network->widget(IDC_ALTER_IP_DEVICE)) == "192.168.1.10" &&
                   static_cast<wxComboBox*>(network->widget(IDC_ALTER_COMBO_ADAPTER))->GetCount() == 2;
        }));
        actions = {tick("DHCP", *network, IDC_ALTER_CHECK_DHCP),
                   choose("adapter", *network, IDC_ALTER_COMBO_ADAPTER, 1),
                   typeAddress("device address", *network, IDC_ALTER_IP_DEVICE, "10.0.0.9"),
                   chooseEntry(window->surface(), 1)};
        start = [network] { pressButton(*network->widget(IDC_ALTER_BTN_APPLY)); };
        startButton = network->widget(IDC_ALTER_BTN_APPLY);
        lateCommand = 32506; // the write of the adapter's settings
        break;
    }
    case LateExchange::FactoryRestore: {
        ASSERT_NO_FATAL_FAILURE(openTheCamerasRepairDialog(window));
        wxWindow* button = nullptr;
        ASSERT_NO_FATAL_FAILURE(showRepairPage(*window, 2, IDD_DIALOG_RESTORE, IDC_RESTORE_BTN, button));
        actions = {tick("keep address", *window->page(IDD_DIALOG_RESTORE), IDC_RESTORE_CHECK_KEEP_IP),
                   chooseEntry(window->surface(), 0)};
        start = [button] { pressButton(*button); }; // the confirm box is answered OK
        startButton = button;
        lateCommand = emu::kRestore;
        break;
    }
    }
    std::map<std::string, std::string> before;
    for (const Action& a : actions) {
        wxWindow* w = a.surface->widget(a.id);
        ASSERT_NE(w, nullptr) << a.name;
        before[a.name] = held(*a.surface, a.id);
        ASSERT_TRUE(shows(*window, [&] { return wxtest::shownState(*w) == before[a.name]; })) << a.name;
    }

    // The device takes its time over the exchange's command; the UI thread waits on it.
    emu::Fault late;
    late.kind = emu::FaultKind::Delay;
    late.command = lateCommand;
    late.delayMs = 120000;
    camera.injectFault(late);
    const size_t sent = camera.countOf(lateCommand);
    ui::Dialog* waiting = waitForModal(window->snapshot().templateId);
    ASSERT_NE(waiting, nullptr);
    // The button is clicked: it has the focus, in the window and in the model (moved there from
    // elsewhere, so that the window tells the model).
    actions.front().surface->widget(actions.front().id)->SetFocus();
    wxtest::pumpFor(50);
    startButton->SetFocus();
    ASSERT_TRUE(shows(
        *window, [&] { return !(viewFocus(*window) == FocusSpot()) && modelFocus(*waiting) == viewFocus(*window); }))
        << "the window's focus " << viewFocus(*window) << ", the model's " << modelFocus(*waiting);
    const FocusSpot focus = viewFocus(*window);
    start();
    ASSERT_TRUE(camera.waitForCount(lateCommand, sent + 1, 20000)) << "the exchange did not begin";
    ASSERT_TRUE(wxtest::pumpUntil([&] { return thread.application()->waitCursorShown(); }, 20000));
    for (const Action& a : actions) {
        wxWindow& w = *a.surface->widget(a.id);
        a.act(w);
        EXPECT_NE(wxtest::shownState(w), before[a.name]) << a.name << ": the widget did not change";
    }
    screenshot(*window, std::string("late-device-input-") + GetParam().name);
    camera.goDown();
    ASSERT_TRUE(wxtest::pumpUntil([&] { return !thread.application()->waitCursorShown(); }, 20000));
    ASSERT_TRUE(camera.comeBack());

    for (const Action& a : actions) {
        wxWindow& w = *a.surface->widget(a.id);
        EXPECT_TRUE(shows(
            *window, [&] { return wxtest::shownState(w) == held(*a.surface, a.id); }, 5000))
            << a.name << ": the window shows " << wxtest::shownState(w) << ", the model holds "
            << held(*a.surface, a.id);
        EXPECT_EQ(held(*a.surface, a.id), before[a.name]) << a.name << ": the model took it";
    }
    // The focus, which the user moved meanwhile, is back on the button, in the window too.
    EXPECT_TRUE(shows(
        *window, [&] { return window->takesInput() && modelFocus(*waiting) == focus && viewFocus(*window) == focus; },
        5000))
        << "the model's focus " << modelFocus(*waiting) << ", the window's " << viewFocus(*window) << ", before "
        << focus;
    screenshot(*window, std::string("late-device-after-") + GetParam().name);
    ASSERT_TRUE(closeWindow(*window));
}

INSTANTIATE_TEST_SUITE_P(LateDevice, AppWindowLateDevice, ::testing::ValuesIn(kLateExchangeCases),
                         [](const ::testing::TestParamInfo<LateExchangeCase>& info) { return info.param.name; });
