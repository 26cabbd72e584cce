// Whole texts in every window, in English and in Chinese: the main window, the item selection
// window (both labels of its button), the add-device dialog with each of its result texts, the
// repair dialog with each page and each page's result texts, and the about box. Each text a
// control shows is measured with the control's own font against the room the control gives it;
// a text that does not fit is listed. A screenshot of each window in each language. And the
// device list's texts: a cell too narrow for its text shows it whole in its tool tip, and the user
// widens a column by dragging its header's divider, the list scrolling sideways when needed.

#include "Quillfen/App/AppFixture.h"

#include "WxView/DialogView.h"
#include "WxView/DrawnList.h"
#include "WxView/TextFit.h"
#include "WxView/ViewHost.h"
#include "WxView/WxTestSupport.h"

#include "Quillfen/App/OwnerDrawnControls.h"
#include "Quillfen/App/QuillfenDrawing.h"
#include "Quillfen/App/UiTextKeys.h"

#include <wx/treectrl.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

using namespace apptest;
using namespace res;

namespace {

const char* const kFirstAdapter =
    "<HostNetwork NetId=\"1\" WorkingType=\"3\" DHCP=\"false\" LocalIp=\"192.168.1.10\" "
    "LocalSubnetMask=\"255.255.255.0\" Gateway=\"192.168.1.1\" PrimaryDNSIp=\"8.8.8.8\" SpareDNSIp=\"8.8.4.4\" "
    "IPProtoVer=\"1\" />";

// The texts each result line may show, by the keys its dialog looks up.
const std::vector<const char*> kAddResults = {TK_NoteInputUserName, TK_NoteInputPassword, TK_ControlPortInvalid,
                                              TK_NoteInputIP,       TK_AddDeviceSuccess,  TK_NoteDeviceExist,
                                              TK_AddDeviceFailed};
const std::vector<const char*> kNetworkResults = {
    TK_IPInvalid,          TK_SubnetMaskInvalid, TK_GatewayInvalid, TK_NotePreferredDNSInvalid,
    TK_AlternateDNSInvalid, TK_AlterIPFailed,     TK_AlterIPOK};
const std::vector<const char*> kRestartResults = {TK_Restartfailed, TK_NoteWaitRestart};
const std::vector<const char*> kRestoreResults = {TK_Restartfailed, TK_RestoreFail};

class WindowTexts : public AppFixture
{
protected:
    WindowTexts() : camera(emulatedConfig("127.0.0.2", "CAM-2", 1)) {}

    void SetUp() override
    {
        WXTEST_REQUIRE_DISPLAY();
        writeSettings(" LanguageType=\"" + std::to_string(languageType) + "\"");
        installQuillfenDrawing();
        ASSERT_EQ(0, symlink((std::filesystem::current_path() / "res").c_str(), (folder.path() + "/res").c_str()));
        emu::RecordSet records;
        records["HardwareCapability"] = "<HardwareCapability WireNetworkNum=\"1\" />";
        records["HostNetwork"] = std::string("<HostNetworkList>") + kFirstAdapter + "</HostNetworkList>";
        camera.loadConfiguration(records, records);
        ASSERT_TRUE(camera.start());
        startApp();
        host = std::make_unique<wxview::ViewHost>(thread);
        host->scan();
        main = windowOf(IDD_QUILLFEN_DIALOG);
        ASSERT_NE(main, nullptr);
    }

    void TearDown() override
    {
        if (dialog)
            closeApp();
        std::string whyNot;
        if (wxtest::windowsAvailable(whyNot))
            wxtest::pumpFor(200);
        host.reset();
    }

    std::string language() const { return languageType == 1 ? "english" : "chinese"; }
    std::string text(const char* key) { return translation(languageType, key); }

    wxview::DialogView* windowOf(int templateId)
    {
        wxview::DialogView* found = nullptr;
        if (!wxtest::pumpUntil([&] { return (found = host->viewOfTemplate(templateId)) != nullptr; }, 20000))
            return nullptr;
        return wxtest::pumpUntil([&] { return found->IsShownOnScreen(); }) ? found : nullptr;
    }
    static bool shows(wxview::DialogView& on, const std::function<bool()>& done)
    {
        return wxtest::pumpUntil([&] { return on.refresh() && done(); }, 20000);
    }
    // A click as the user gives it, on the model's side of the window.
    void click(wxview::DialogView& on, int id)
    {
        on.forward([id](ui::Dialog& d) { ui::input::click(d, id); });
    }

    // Measures every text the window shows now; each that is cut fails the test, listed.
    void measure(wxview::DialogView& window, const std::string& what)
    {
        wxtest::pumpFor(250); // the toolkit lays the controls out when it gets to it
        ASSERT_TRUE(window.refresh());
        const std::vector<wxview::TextFit> fits = wxview::measureTexts(window.surface());
        std::string cut;
        for (const wxview::TextFit& fit : fits)
            if (!fit.fits())
                cut += "\n  " + fit.describe();
        EXPECT_TRUE(cut.empty()) << what << " (" << language() << "): cut texts:" << cut;
        EXPECT_FALSE(fits.empty()) << what;
        std::printf("[ texts    ] %s, %s: %zu texts measured\n", what.c_str(), language().c_str(), fits.size());
    }
    void screenshot(wxWindow& window, const std::string& name)
    {
        bool ok = false;
        const std::string path = wxtest::saveAndCheckScreenshot(window, name + "-" + language(), ok);
        EXPECT_TRUE(ok) << path;
    }
    // Each of the texts in the result line of a dialog the model runs, measured there.
    void measureResults(wxview::DialogView& window, ui::Dialog* on, int lineId, const std::vector<std::string>& texts,
                        const std::string& what)
    {
        for (const std::string& shown : texts)
        {
            onUi([&] {
                auto* line = dynamic_cast<CPowerStatic*>(on->getDlgItem(lineId));
                ASSERT_NE(line, nullptr) << lineId;
                line->setText(u16(shown));
            });
            ASSERT_TRUE(shows(window, [&] {
                for (const wxview::TextFit& fit : wxview::measureTexts(window.surface()))
                    if (fit.controlId == lineId && fit.text == shown)
                        return true;
                return false;
            })) << shown;
            measure(window, what + " \"" + shown + "\"");
        }
    }
    std::vector<std::string> texts(const std::vector<const char*>& keys)
    {
        std::vector<std::string> out;
        for (const char* key : keys)
            out.push_back(text(key));
        return out;
    }

    int languageType = 1;
    emu::DeviceEmulator camera;
    std::unique_ptr<wxview::ViewHost> host;
    wxview::DialogView* main = nullptr;
};

class WholeTexts : public WindowTexts, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        languageType = GetParam();
        WindowTexts::SetUp();
    }
};

} // namespace

TEST_P(WholeTexts, EveryWindowShowsEachTextWhole)
{
    measure(*main, "main window");
    screenshot(*main, "texts-main");

    // The item selection window, with its button's label for either state.
    click(*main, IDC_BTN_CONFIG_ITEMS);
    wxview::DialogView* items = windowOf(IDD_DIALOG_CONFIG_SELECT);
    ASSERT_NE(items, nullptr);
    measure(*items, "item selection");
    screenshot(*items, "texts-items");
    click(*items, IDC_BTN_SELECT_NONE);
    ASSERT_TRUE(shows(*items, [&] {
        return std::string(items->widget(IDC_BTN_SELECT_NONE)->GetLabel().utf8_str()) == text(TK_SelectAll);
    }));
    measure(*items, "item selection, cleared");
    items->Close();
    ASSERT_TRUE(wxtest::pumpUntil([&] { return host->viewOfTemplate(IDD_DIALOG_CONFIG_SELECT) == nullptr; }, 20000));

    // The add-device dialog and each result it may show.
    click(*main, IDC_BTN_ADD_DEVICE);
    wxview::DialogView* add = windowOf(IDD_DIALOG_ADD_DEVICE);
    ASSERT_NE(add, nullptr);
    measure(*add, "add device");
    screenshot(*add, "texts-add-device");
    ui::Dialog* addDialog = waitForModal(IDD_DIALOG_ADD_DEVICE);
    measureResults(*add, addDialog, IDC_ADD_STATIC_RESULT, texts(kAddResults), "add device, result");
    screenshot(*add, "texts-add-device-result");
    // The emulated camera added through the dialog, for its repair dialog below.
    onUi([&] {
        EXPECT_TRUE(ui::input::typeText(*addDialog, IDC_ADD_EDIT_PORT, u16(std::to_string(camera.port()))));
        EXPECT_TRUE(ui::input::enterAddress(*addDialog, IDC_ADD_IPADDRESS, 127, 0, 0, 2));
        EXPECT_TRUE(ui::input::click(*addDialog, IDC_ADD_BTN_OK));
    });
    ASSERT_TRUE(shows(*add, [&] {
        return std::string(add->widget(IDC_ADD_STATIC_RESULT)->GetLabel().utf8_str()) == text(TK_AddDeviceSuccess);
    }));
    click(*add, IDC_ADD_BTN_CANCEL);
    waitForModalEnd(IDD_DIALOG_ADD_DEVICE);

    // The repair dialog of the emulated camera, page by page.
    auto* list = dynamic_cast<wxview::DrawnList*>(main->widget(IDC_LIST_DEVICES));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(shows(*main, [&] { return list->GetItemCount() == 1; }));
    const wxRect pen = list->cellRect(0, 5);
    list->clickAt(wxPoint(pen.x + pen.width / 2, pen.y + pen.height / 2));
    wxview::DialogView* repair = windowOf(IDD_DIALOG_REPAIR);
    ASSERT_NE(repair, nullptr);
    auto* tree = dynamic_cast<wxTreeCtrl*>(repair->widget(IDC_TREE_REPAIR));
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->GetChildrenCount(tree->GetRootItem(), false), 3u);
    const struct
    {
        int page;
        const char* name;
        int line;
        std::vector<std::string> results;
    } pages[] = {
        {IDD_DIALOG_ALTER, "network", IDC_ALTER_STATIC_RESULT, texts(kNetworkResults)},
        {IDD_DIALOG_RESTART, "restart", IDC_RESTART_STATIC_RESULT, texts(kRestartResults)},
        {IDD_DIALOG_RESTORE, "restore", IDC_RESTORE_STATIC_RESULT, texts(kRestoreResults)},
    };
    wxTreeItemIdValue cookie;
    wxTreeItemId entry = tree->GetFirstChild(tree->GetRootItem(), cookie);
    for (const auto& p : pages)
    {
        tree->SelectItem(entry);
        wxview::DialogSurface* page = repair->page(p.page);
        ASSERT_NE(page, nullptr) << p.name;
        ASSERT_TRUE(shows(*repair, [&] { return page->IsShownOnScreen(); })) << p.name;
        measure(*repair, std::string("repair, ") + p.name);
        screenshot(*repair, std::string("texts-repair-") + p.name);
        ui::Dialog* model = nullptr;
        for (const wxview::PageSnapshot& shot : repair->snapshot().pages)
            if (shot.templateId == p.page)
                onUi([&] { model = wxview::findDialog(*thread.application(), shot.handle); });
        std::vector<std::string> results = p.results;
        if (p.page == IDD_DIALOG_RESTORE)
            results.push_back(text(TK_Restore) + "," + text(TK_PleaseWait));
        measureResults(*repair, model, p.line, results, std::string("repair, ") + p.name + ", result");
        screenshot(*repair, std::string("texts-repair-") + p.name + "-result");
        entry = tree->GetNextSibling(entry);
    }
    repair->Close();
    waitForModalEnd(IDD_DIALOG_REPAIR);

    main->systemCommand(IDM_ABOUTBOX);
    wxview::DialogView* about = windowOf(IDD_ABOUTBOX);
    ASSERT_NE(about, nullptr);
    measure(*about, "about");
    screenshot(*about, "texts-about");
    click(*about, ui::IDOK);
    waitForModalEnd(IDD_ABOUTBOX);
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeTexts, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 1 ? "English" : "Chinese");
                         });

TEST_F(WindowTexts, ACutCellShowsItsWholeTextInItsToolTipAndItsColumnWidensByItsDivider)
{
    const std::string id = "EMU-127.0.20.2-30001";
    onUi([&] {
        DeviceBaseInfo device;
        device.setDeviceId(id);
        device.setDeviceIP("127.0.20.2");
        device.setProductModel("MODEL-" + id + "-OUTDOOR");
        device.setState(4);
        dialog->updateDeviceRow(device);
    });
    auto* list = dynamic_cast<wxview::DrawnList*>(main->widget(IDC_LIST_DEVICES));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(shows(*main, [&] { return list->GetItemCount() == 1; }));
    const wxPoint middle(list->cellRect(0, 1).GetLeft() + 10, list->cellRect(0, 1).y + 20);

    // The identifier and the model are wider than the columns they start in: each cell's tool tip
    // has the whole text; the address and the state fit and have none.
    const struct
    {
        int column;
        std::string whole;
    } cells[] = {{1, id}, {2, ""}, {3, "MODEL-" + id + "-OUTDOOR"}, {4, ""}};
    for (const auto& cell : cells)
    {
        const wxRect rect = list->cellRect(0, cell.column);
        const wxPoint at(rect.x + rect.width / 2, rect.y + rect.height / 2);
        EXPECT_EQ(list->textCut(0, cell.column), !cell.whole.empty()) << cell.column;
        EXPECT_EQ(std::string(list->toolTipAt(at).utf8_str()), cell.whole) << cell.column;
        wxMouseEvent move(wxEVT_MOTION);
        move.SetEventObject(list);
        move.SetPosition(at);
        list->ProcessWindowEvent(move);
        EXPECT_EQ(std::string(list->GetToolTipText().utf8_str()), cell.whole) << cell.column;
    }
    wxtest::pumpFor(150);
    bool ok = false;
    wxtest::saveAndCheckScreenshot(*main, "device-list-cut-cells", ok);
    EXPECT_TRUE(ok);

    // The identifier's divider dragged 100 pixels to the right: the column, in the model too,
    // is that much wider and the identifier whole.
    const int before = list->columnWidth(1);
    const wxPoint divider(list->cellRect(0, 1).GetRight() + 1, list->headerHeight() / 2);
    ASSERT_EQ(list->dividerAt(divider), 1);
    wxtest::mouse(*list, wxEVT_LEFT_DOWN, divider);
    wxtest::mouse(*list, wxEVT_MOTION, divider + wxPoint(60, 0));
    EXPECT_EQ(list->columnWidth(1), before + 60) << "the column follows the mouse";
    wxtest::mouse(*list, wxEVT_LEFT_UP, divider + wxPoint(100, 0));
    ASSERT_TRUE(shows(*main, [&] {
        int width = 0;
        onUi([&] { width = dialog->getDeviceList().getColumn(1).width; });
        return width == before + 100;
    }));
    EXPECT_EQ(list->columnWidth(1), before + 100);
    EXPECT_FALSE(list->textCut(0, 1));
    EXPECT_TRUE(list->toolTipAt(middle).empty());
    EXPECT_FALSE(list->HasCapture());

    // The model's column far wider than the list: the list scrolls sideways to its last
    // columns, and a click there lands on the cell drawn under it.
    const wxPoint modelDivider(list->cellRect(0, 3).GetRight() + 1, list->headerHeight() / 2);
    ASSERT_EQ(list->dividerAt(modelDivider), 3);
    wxtest::mouse(*list, wxEVT_LEFT_DOWN, modelDivider);
    wxtest::mouse(*list, wxEVT_LEFT_UP, modelDivider + wxPoint(500, 0));
    ASSERT_TRUE(shows(*main, [&] { return list->columnWidth(3) > 600; }));
    EXPECT_FALSE(list->textCut(0, 3));
    const int total = list->cellRect(0, 5).GetRight() + 1;
    ASSERT_GT(total, list->GetClientSize().x);
    EXPECT_EQ(list->GetScrollRange(wxHORIZONTAL), total);
    wxScrollWinEvent toEnd(wxEVT_SCROLLWIN_BOTTOM, 0, wxHORIZONTAL);
    toEnd.SetEventObject(list);
    list->ProcessWindowEvent(toEnd);
    EXPECT_EQ(list->scrolledX(), total - list->GetClientSize().x);
    EXPECT_EQ(list->cellRect(0, 5).GetRight() + 1, list->GetClientSize().x);
    const wxRect state = list->cellRect(0, 4);
    ASSERT_GE(state.x, 0);
    list->clickAt(wxPoint(state.x + state.width / 2, state.y + state.height / 2));
    ASSERT_TRUE(shows(*main, [&] {
        const wxview::ControlSnapshot* shot = main->snapshot().find(IDC_LIST_DEVICES);
        return shot && shot->rows.size() == 1 && shot->rows[0].images[5] == 3;
    })) << "the row is selected and its pen lit";
    wxtest::pumpFor(150);
    wxtest::saveAndCheckScreenshot(*main, "device-list-widened", ok);
    EXPECT_TRUE(ok);
}
