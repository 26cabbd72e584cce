// The tool's own dialogs as windows, against emulated devices on the loopback adapter: the main
// window with its translated controls and list columns, a search started and stopped through
// the window listing the emulated camera and recorder, the language switch to Chinese, and the
// add-device dialog opened from it; a screenshot of each.

#include "Quillfen/App/AppFixture.h"

#include "DialogView.h"
#include "ViewHost.h"
#include "WxTestSupport.h"

#include "Quillfen/QuillfenDrawing.h"
#include "Quillfen/UiTextKeys.h"
#include "emulator/SearchResponder.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include <filesystem>
#include <memory>
#include <unistd.h>
#include <set>

using namespace apptest;
using namespace res;

namespace {

emu::SearchAnswerDevice answerOf(const emu::DeviceEmulator& device)
{
    emu::SearchAnswerDevice answer;
    answer.address = device.address();
    answer.deviceId = device.config().deviceId;
    answer.deviceType = device.config().deviceType;
    answer.devicePort = device.port();
    answer.productModel = device.config().productModel;
    return answer;
}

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
        startApp();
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
        return wxtest::pumpUntil([&] { return view->refresh() && done(); }, timeoutMs);
    }

    std::string label(int id) { return std::string(view->widget(id)->GetLabel().utf8_str()); }

    void screenshot(wxWindow& window, const std::string& name)
    {
        bool ok = false;
        const std::string path = wxtest::saveAndCheckScreenshot(window, name, ok);
        ASSERT_FALSE(path.empty()) << name;
        EXPECT_TRUE(ok) << path;
    }

    std::vector<std::string> columnTitles(wxListCtrl& list)
    {
        std::vector<std::string> titles;
        for (int c = 0; c < list.GetColumnCount(); ++c)
        {
            wxListItem column;
            column.SetMask(wxLIST_MASK_TEXT);
            list.GetColumn(c, column);
            titles.push_back(std::string(column.GetText().utf8_str()));
        }
        return titles;
    }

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
    EXPECT_EQ(label(IDC_BTN_START_SEARCH), translation(1, TK_StartSearch));
    EXPECT_EQ(label(IDC_STATIC_USERNAME), translation(1, TK_UserName));
    auto* list = dynamic_cast<wxListCtrl*>(view->widget(IDC_LIST_DEVICES));
    ASSERT_NE(list, nullptr);
    std::vector<std::string> modelColumns;
    onUi([&] {
        auto& devices = dialog->getDeviceList();
        for (int c = 0; c < devices.getColumnCount(); ++c)
            modelColumns.push_back(u8(devices.getColumn(c).title));
    });
    ASSERT_FALSE(modelColumns.empty());
    EXPECT_EQ(columnTitles(*list), modelColumns);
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
