// The tool's windows under a virtual display: a dialog of the control model shown as a real
// window, laid out from its resource, its controls showing the model's state; clicks, ticks,
// typing and choices reaching the model's handlers; a relabelling redrawn; the window going when
// the dialog ends; screenshots of each state saved in the build folder. Every test skips with a
// message where no display can be started.

#include <gtest/gtest.h>

#include "WxView/AddressField.h"
#include "WxView/DialogView.h"
#include "WxView/ModelSnapshot.h"
#include "WxView/Screenshot.h"
#include "WxView/ViewHost.h"
#include "WxView/WindowFocus.h"
#include "WxView/WxTestSupport.h"

#include "UiModel/Dialog.h"
#include "UiModel/ScriptedUiServices.h"
#include "UiModel/UiThread.h"
#include "UiModel/WaitCursor.h"
#include "UiModel/WindowHold.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/evtloop.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

using namespace ui;
using wxview::fromUtf8;
using wxview::toUtf8;

namespace {

using ui::controlTemplate;

const int kMain = 9300;
const int kAdd = 9301;
enum {
    kAddDevice = 108,
    kAddress = 200,
    kPort = 201,
    kTitle = 100,
    kSearch = 101,
    kShowAll = 102,
    kUser = 103,
    kType = 104,
    kDevices = 105,
    kLanguage = 106,
    kExport = 107,
    kEntries = 109,
    kTabs = 110,
};

void registerMain()
{
    DialogTemplate d;
    d.id = kMain;
    d.width = 300;
    d.height = 180;
    d.fontFace = "Noto Sans CJK SC";
    d.fontSize = 9;
    d.style = WS_POPUP | WS_SYSMENU; // caption-less
    d.caption = "Device tool";
    d.controls = {
        controlTemplate(kTitle, ControlKind::Static, 0, 0, 300, 14, 0, "Device tool"),
        controlTemplate(kSearch, ControlKind::PushButton, 8, 20, 50, 14, CS_DEFAULT_BUTTON, "Search"),
        controlTemplate(kShowAll, ControlKind::CheckBox, 64, 22, 60, 10, CS_AUTO_CHECK, "Show all"),
        controlTemplate(kUser, ControlKind::Edit, 130, 20, 60, 14, 0, ""),
        controlTemplate(kType, ControlKind::ComboBox, 196, 20, 60, 60, CS_DROP_DOWN_LIST, ""),
        controlTemplate(kDevices, ControlKind::ListView, 8, 40, 200, 110, CS_REPORT, ""),
        controlTemplate(kEntries, ControlKind::TreeView, 214, 40, 78, 52, 0, ""),
        controlTemplate(kTabs, ControlKind::TabControl, 214, 98, 78, 52, 0, ""),
        controlTemplate(kLanguage, ControlKind::PushButton, 8, 158, 60, 14, 0, "Language"),
        controlTemplate(kExport, ControlKind::PushButton, 232, 158, 60, 14, 0, "Export"),
        controlTemplate(kAddDevice, ControlKind::PushButton, 74, 158, 60, 14, 0, "Add"),
    };
    ResourceTable::instance().addDialog(d);

    DialogTemplate add;
    add.id = kAdd;
    add.width = 160;
    add.height = 70;
    add.fontFace = d.fontFace;
    add.fontSize = d.fontSize;
    add.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    add.caption = "Add device";
    add.controls = {
        controlTemplate(-1, ControlKind::Static, 8, 10, 40, 10, 0, "Address"),
        controlTemplate(kAddress, ControlKind::IPAddress, 50, 8, 100, 14, 0, ""),
        controlTemplate(-1, ControlKind::Static, 8, 30, 40, 10, 0, "Port"),
        controlTemplate(kPort, ControlKind::Edit, 50, 28, 50, 14, CS_DIGITS_ONLY, "30001"),
        controlTemplate(IDOK, ControlKind::PushButton, 50, 50, 45, 14, CS_DEFAULT_BUTTON, "OK"),
        controlTemplate(IDCANCEL, ControlKind::PushButton, 105, 50, 45, 14, 0, "Cancel"),
    };
    ResourceTable::instance().addDialog(add);
}

// A small add-device dialog: what it was given is read back when it ends with OK.
class AddDialog : public Dialog
{
public:
    explicit AddDialog(Window* parent) : Dialog(kAdd, parent) {}
    uint32_t address = 0;

protected:
    void onOK() override
    {
        getDlgItemAs<IPAddressControl>(kAddress)->getAddress(address);
        Dialog::onOK();
    }
};

// A main window in small: the search fills the list, ticking "Show all" enables the export,
// the language button relabels every control, and what is typed is kept.
class MainDialog : public Dialog
{
public:
    MainDialog() : Dialog(kMain)
    {
        onCommand(BN_CLICKED, kSearch, [this] { search(); });
        onCommand(BN_CLICKED, kShowAll, [this] {
            getDlgItem(kExport)->enableWindow(getDlgItemAs<ButtonControl>(kShowAll)->getCheck() != 0);
        });
        onCommand(BN_CLICKED, kLanguage, [this] { relabel(); });
        onCommand(BN_CLICKED, kExport, [this] { endDialog(IDOK); });
        onCommand(BN_CLICKED, kAddDevice, [this] {
            AddDialog add(this);
            if (add.doModal() == IDOK)
                addedAddress = add.address;
        });
        onCommand(CBN_SELCHANGE, kType, [this] { typeChosen = getDlgItemAs<ComboBoxControl>(kType)->getCurSel(); });
        onNotify(NM_CLICK, kDevices, [this](Notification&) {
            ++listClicks;
            return 0;
        });
        onNotify(TVN_SELCHANGED, kEntries, [this](Notification&) {
            ++entriesChosen;
            return 0;
        });
    }

    int typeChosen = -1;
    // What the dialog was told of: clicks on the list's rows, and the tree's selection changed.
    int listClicks = 0;
    int entriesChosen = 0;
    uint32_t addedAddress = 0;

protected:
    bool onInitDialog() override
    {
        Dialog::onInitDialog();
        auto* list = getDlgItemAs<ListViewControl>(kDevices);
        list->setExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        list->insertColumn(0, u"Name", LVCFMT_LEFT, 120);
        list->insertColumn(1, u"Address", LVCFMT_LEFT, 120);
        list->insertColumn(2, u"State", LVCFMT_LEFT, 120);
        auto* type = getDlgItemAs<ComboBoxControl>(kType);
        type->addString(u"All");
        type->addString(u"Camera");
        type->addString(u"Recorder");
        type->setCurSel(0);
        auto* entries = getDlgItemAs<TreeControl>(kEntries);
        for (const char16_t* entry : {u"Network", u"Restart", u"Restore"})
            entries->insertItem(entry);
        auto* tabs = getDlgItemAs<TabControl>(kTabs);
        tabs->insertItem(0, u"One");
        tabs->insertItem(1, u"Two");
        tabs->setCurSel(0);
        getDlgItem(kExport)->enableWindow(false);
        return true;
    }

private:
    void search()
    {
        auto* list = getDlgItemAs<ListViewControl>(kDevices);
        list->deleteAllItems();
        const char16_t* names[] = {u"Camera 1", u"Recorder 2", u"摄像机 3"};
        for (int i = 0; i < 3; ++i)
        {
            list->insertItem(i, names[i], -1);
            list->setItemText(i, 1, u"127.0.0." + std::u16string(1, static_cast<char16_t>(u'1' + i)));
            list->setItemText(i, 2, u"Online");
        }
        list->setCheck(1, true);
    }

    void relabel()
    {
        setWindowText(u"设备工具");
        setDlgItemText(kTitle, u"设备工具");
        setDlgItemText(kSearch, u"搜索");
        setDlgItemText(kShowAll, u"显示全部");
        setDlgItemText(kLanguage, u"语言");
        setDlgItemText(kExport, u"导出");
        getDlgItemAs<ListViewControl>(kDevices)->setColumnTitle(0, u"名称");
    }
};

using wxtest::pumpFor;
using wxtest::pumpUntil;

class DialogViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WXTEST_REQUIRE_DISPLAY();
        ResourceTable::instance().clear();
        registerMain();
        m_ui.start([this] { return new UiApplication(m_services); }, [this](UiApplication& app) {
            MainDialog dialog;
            app.setMainWindow(&dialog);
            m_result = dialog.doModal();
        });
        m_dialog = static_cast<MainDialog*>(m_ui.application()->waitForModal(kMain, 5000));
        ASSERT_NE(m_dialog, nullptr);
        m_host = std::make_unique<wxview::ViewHost>(m_ui);
        m_host->scan();
        m_view = m_host->viewOfTemplate(kMain);
        ASSERT_NE(m_view, nullptr);
        ASSERT_TRUE(pumpUntil([this] { return m_view->IsShownOnScreen(); }));
        pumpFor(200);
    }

    void TearDown() override
    {
        m_host.reset();
        if (m_view && !m_viewGone)
            m_view->Destroy();
        std::string whyNot;
        if (wxtest::windowsAvailable(whyNot))
            pumpFor(50);
        m_ui.stop();
    }

    template <class T>
    T* widget(int id)
    {
        return dynamic_cast<T*>(m_view->widget(id));
    }

    // Sends a wx command event as the toolkit does when the user acts on the widget.
    void userEvent(wxWindow* w, wxEventType type, int selection = -1)
    {
        wxCommandEvent event(type, w->GetId());
        event.SetEventObject(w);
        if (selection >= 0)
        {
            event.SetInt(selection);
        }
        w->ProcessWindowEvent(event);
    }

    // Waits until the view has redrawn a state in which `done` holds.
    bool viewShows(const std::function<bool()>& done)
    {
        return pumpUntil([&] { return m_view->refresh() && done(); });
    }

    void screenshot(const std::string& name) { screenshotOf(*m_view, name); }

    void screenshotOf(wxview::DialogView& view, const std::string& name)
    {
        bool ok = false;
        const std::string path = wxtest::saveAndCheckScreenshot(view, name, ok);
        ASSERT_FALSE(path.empty()) << name;
        EXPECT_TRUE(ok) << path;
    }

    ScriptedUiServices m_services;
    UiThread m_ui;
    MainDialog* m_dialog = nullptr;
    std::unique_ptr<wxview::ViewHost> m_host;
    wxview::DialogView* m_view = nullptr;
    bool m_viewGone = false;
    std::atomic<intptr_t> m_result{0};
};

TEST_F(DialogViewTest, LaysOutTheResourceWithTheFontsMetricsAndShowsTheModelsState)
{
    // The window is the resource's size in dialog units; each control sits where its entry says.
    const wxSize client = m_view->GetClientSize();
    EXPECT_EQ(client.x, std::lround(300 * m_view->baseUnitX() / 4));
    EXPECT_EQ(client.y, std::lround(180 * m_view->baseUnitY() / 8));
    EXPECT_GT(m_view->baseUnitX(), 2);
    EXPECT_GT(m_view->baseUnitY(), 6);
    // The font's average letter widened by a third, and its line height.
    wxClientDC dc(&m_view->surface());
    dc.SetFont(m_view->surface().GetFont());
    const wxSize letters = dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    EXPECT_DOUBLE_EQ(m_view->baseUnitX(), letters.x / 52.0 * 4 / 3);
    EXPECT_DOUBLE_EQ(m_view->baseUnitY(), letters.y);
    wxButton* search = widget<wxButton>(kSearch);
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->GetPosition(), m_view->toPixels(DialogUnits{8, 20, 50, 14}).GetPosition());
    EXPECT_EQ(search->GetLabel(), "Search");
    EXPECT_FALSE(m_view->HasFlag(wxCAPTION));

    wxListCtrl* list = widget<wxListCtrl>(kDevices);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetColumnCount(), 3);
    wxListItem column;
    column.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(1, column);
    EXPECT_EQ(column.GetText(), "Address");
    EXPECT_TRUE(list->HasCheckBoxes());

    wxChoice* type = widget<wxChoice>(kType);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetCount(), 3u);
    EXPECT_EQ(type->GetSelection(), 0);
    EXPECT_FALSE(widget<wxButton>(kExport)->IsEnabled());
    screenshot("sample-main");
}

TEST_F(DialogViewTest, UserActionsReachTheHandlersAndTheViewRedrawsFromTheModel)
{
    wxListCtrl* list = widget<wxListCtrl>(kDevices);
    userEvent(widget<wxButton>(kSearch), wxEVT_BUTTON);
    ASSERT_TRUE(viewShows([&] { return list->GetItemCount() == 3; }));
    EXPECT_EQ(list->GetItemText(2, 0), wxString::FromUTF8("摄像机 3"));
    EXPECT_EQ(list->GetItemText(0, 1), "127.0.0.1");
    EXPECT_TRUE(list->IsItemChecked(1));
    EXPECT_FALSE(list->IsItemChecked(0));

    // Ticking the check box: the model ticks itself and its handler enables the export.
    wxCheckBox* showAll = widget<wxCheckBox>(kShowAll);
    showAll->SetValue(true);
    userEvent(showAll, wxEVT_CHECKBOX);
    ASSERT_TRUE(viewShows([&] { return widget<wxButton>(kExport)->IsEnabled(); }));

    // Typing and choosing land in the model's controls.
    wxTextCtrl* user = widget<wxTextCtrl>(kUser);
    user->SetValue("installer");
    wxChoice* type = widget<wxChoice>(kType);
    type->SetSelection(2);
    userEvent(type, wxEVT_CHOICE, 2);
    ASSERT_TRUE(viewShows([&] {
        const wxview::ControlSnapshot* u = m_view->snapshot().find(kUser);
        return u && u->text == u"installer" && m_view->snapshot().find(kType)->selection == 2;
    }));
    bool chosen = false;
    m_ui.invoke([&] { chosen = m_dialog->typeChosen == 2; });
    EXPECT_TRUE(chosen);
    screenshot("sample-main-used");

    // The export ends the dialog on the model's side; its window goes with it.
    m_view->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent&) { m_viewGone = true; });
    userEvent(widget<wxButton>(kExport), wxEVT_BUTTON);
    ASSERT_TRUE(pumpUntil([this] { return m_viewGone; }));
    EXPECT_TRUE(m_ui.waitForBody(5000));
    EXPECT_EQ(m_result.load(), IDOK);
}

TEST_F(DialogViewTest, ALanguageSwitchRelabelsTheWindowInChinese)
{
    userEvent(widget<wxButton>(kLanguage), wxEVT_BUTTON);
    ASSERT_TRUE(viewShows([&] { return widget<wxButton>(kSearch)->GetLabel() == wxString::FromUTF8("搜索"); }));
    EXPECT_EQ(m_view->GetTitle(), wxString::FromUTF8("设备工具"));
    EXPECT_EQ(widget<wxCheckBox>(kShowAll)->GetLabel(), wxString::FromUTF8("显示全部"));
    wxListItem column;
    column.SetMask(wxLIST_MASK_TEXT);
    widget<wxListCtrl>(kDevices)->GetColumn(0, column);
    EXPECT_EQ(column.GetText(), wxString::FromUTF8("名称"));
    screenshot("sample-main-chinese");
}

// The window asks the model for a snapshot a few times a second without waiting for it. One asked
// for before the model changed and answered after the window has shown the change is the model's
// past: it does not undo what the window shows.
TEST_F(DialogViewTest, ALateSnapshotDoesNotUndoANewerOne)
{
    // The model's thread is held up while the window's timer asks for a snapshot, and the change
    // comes after that request. (The host, which would wait for the model's thread at each of its
    // scans, is gone: the window stays.)
    m_host.reset();
    std::mutex gate;
    std::unique_lock<std::mutex> hold(gate);
    std::atomic<bool> busy{false};
    ASSERT_TRUE(m_ui.post([&] {
        busy = true;
        std::lock_guard<std::mutex> wait(gate);
    }));
    while (!busy)
        std::this_thread::yield();
    pumpFor(250);
    ASSERT_TRUE(m_ui.post([this] { m_dialog->setDlgItemText(kSearch, u"Changed"); }));
    hold.unlock();
    // Asked for and shown at once: the change.
    ASSERT_TRUE(m_view->refresh());
    EXPECT_EQ(widget<wxButton>(kSearch)->GetLabel(), "Changed");
    // The late answer to the earlier request comes in meanwhile: the window never goes back.
    EXPECT_FALSE(pumpUntil([&] { return widget<wxButton>(kSearch)->GetLabel() != "Changed"; }, 300))
        << "the window went back to " << widget<wxButton>(kSearch)->GetLabel();
}

TEST_F(DialogViewTest, ADialogOpenedFromAHandlerShowsAsItsOwnWindowAndGoesWhenItEnds)
{
    userEvent(widget<wxButton>(kAddDevice), wxEVT_BUTTON);
    wxview::DialogView* add = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (add = m_host->viewOfTemplate(kAdd)) != nullptr; }));
    ASSERT_TRUE(pumpUntil([&] { return add->IsShownOnScreen(); }));
    EXPECT_EQ(add->GetTitle(), "Add device");
    EXPECT_EQ(add->GetParent(), m_view);
    EXPECT_TRUE(add->HasFlag(wxCAPTION));
    // The main window takes no input while the dialog runs above it, and keeps its look.
    ASSERT_TRUE(viewShows([&] { return !m_view->takesInput(); }));
    EXPECT_TRUE(m_view->IsEnabled() && widget<wxButton>(kAddDevice)->IsEnabled()) << "greyed";

    auto* port = dynamic_cast<wxTextCtrl*>(add->widget(kPort));
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->GetValue(), "30001");
    auto* address = dynamic_cast<wxview::AddressField*>(add->widget(kAddress));
    ASSERT_NE(address, nullptr);
    address->SetValue("127.0.0.5");
    pumpFor(300);
    screenshotOf(*add, "sample-nested");

    bool gone = false;
    add->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent&) { gone = true; });
    userEvent(add->widget(IDOK), wxEVT_BUTTON);
    ASSERT_TRUE(pumpUntil([&] { return gone; }));
    ASSERT_TRUE(viewShows([&] { return m_view->takesInput(); }));
    uint32_t added = 0;
    m_ui.invoke([&] { added = m_dialog->addedAddress; });
    EXPECT_EQ(added, 0x7F000005u);
}

// Work that keeps the model's thread from its loop until released, as an exchange with a device
// does: under the wait cursor, and with the window given held behind the input queued meanwhile
// (WindowHold.h), as the push buttons whose action that is hold theirs.
class ModelBusy {
public:
    ModelBusy(UiThread& ui, Window* held) : m_closed(m_gate)
    {
        const bool posted = ui.post([this, &ui, held] {
            {
                const WaitCursor cursor(*ui.application());
                std::unique_ptr<WindowHold> hold;
                if (held)
                    hold = std::make_unique<WindowHold>(*ui.application(), held, WindowHold::kBehindQueuedInput);
                m_busy = true;
                std::lock_guard<std::mutex> wait(m_gate);
            }
            m_done = true;
        });
        EXPECT_TRUE(posted);
    }
    // Runs wx's events until the work holds the model's thread.
    bool waitUntilBusy()
    {
        return pumpUntil([this] { return m_busy.load(); });
    }
    ~ModelBusy()
    {
        release();
        while (m_busy && !m_done)
            std::this_thread::yield();
    }
    void release()
    {
        if (m_closed.owns_lock())
            m_closed.unlock();
    }

private:
    std::mutex m_gate;
    std::unique_lock<std::mutex> m_closed;
    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_done{false};
};

// What keeps the sample's main window from the user's input while the user acts on it.
enum class Holder {
    Work,        // work that holds the UI thread (an exchange with a device)
    ModalDialog, // the add dialog running above it
    Prompt,      // a message box up on it
};

struct HeldWindowCase {
    const char* name;
    Holder holder;
    friend void PrintTo(const HeldWindowCase& c, std::ostream* out) { *out << c.name; }
};

const HeldWindowCase kHeldWindowCases[] = {
    {"work_on_the_UI_thread", Holder::Work},
    {"modal_dialog_above", Holder::ModalDialog},
    {"prompt_up", Holder::Prompt},
};

class HeldWindow : public DialogViewTest, public ::testing::WithParamInterface<HeldWindowCase> {
protected:
    // What the control of the main dialog holds now.
    std::string held(int id)
    {
        std::string state;
        EXPECT_TRUE(m_ui.invoke([&] { state = wxtest::heldState(*m_dialog->getDlgItem(id)); }));
        return state;
    }
};

// The user acts on every kind of widget while the model takes no input: each widget changes on
// the screen and tells of it, the model refuses it, and the widget then shows what the model
// holds, which is what it held before, as a native window that took nothing would show.
TEST_P(HeldWindow, EachWidgetShowsTheModelsStateAgainAfterTheModelRefusedTheUsersAction)
{
    userEvent(widget<wxButton>(kSearch), wxEVT_BUTTON);
    ASSERT_TRUE(viewShows([&] { return widget<wxListCtrl>(kDevices)->GetItemCount() == 3; }));
    const struct {
        const char* name;
        int id;
        std::function<void(wxWindow&)> act; // as the toolkit delivers the user's action
    } actions[] = {
        {"tick", kShowAll,
         [this](wxWindow& w) {
             auto& box = static_cast<wxCheckBox&>(w);
             box.SetValue(!box.GetValue());
             userEvent(&box, wxEVT_CHECKBOX);
         }},
        {"typing", kUser,
         [](wxWindow& w) {
             w.SetFocus(); // as a click into it does
             static_cast<wxTextCtrl&>(w).SetValue(wxString::FromUTF8("安装 installer"));
         }},
        {"choice", kType,
         [this](wxWindow& w) {
             static_cast<wxChoice&>(w).SetSelection(2);
             userEvent(&w, wxEVT_CHOICE, 2);
         }},
        // The toolkit's list tells of a tick as it makes it.
        {"row tick", kDevices, [](wxWindow& w) { static_cast<wxListCtrl&>(w).CheckItem(0, true); }},
        {"tree entry", kEntries,
         [](wxWindow& w) {
             auto& tree = static_cast<wxTreeCtrl&>(w);
             wxTreeItemIdValue cookie;
             tree.SelectItem(tree.GetNextSibling(tree.GetFirstChild(tree.GetRootItem(), cookie)));
         }},
        {"tab", kTabs, [](wxWindow& w) { static_cast<wxNotebook&>(w).SetSelection(1); }},
    };
    // The focus on a button, in the window and in the model: the search button, or the add
    // button clicked to open the dialog above.
    const int focused = GetParam().holder == Holder::ModalDialog ? kAddDevice : kSearch;
    m_view->widget(focused)->SetFocus();
    auto focusKept = [&] {
        int modelFocus = 0;
        m_ui.invoke([&] { modelFocus = m_dialog->getFocusControl() ? m_dialog->getFocusControl()->getId() : 0; });
        return modelFocus == focused && wxview::holdsFocus(*m_view->widget(focused));
    };
    ASSERT_TRUE(viewShows(focusKept));
    std::map<int, std::string> before;
    for (const auto& a : actions) {
        before[a.id] = held(a.id);
        ASSERT_EQ(wxtest::shownState(*m_view->widget(a.id)), before[a.id]) << a.name;
    }

    std::unique_ptr<ModelBusy> work;
    wxview::DialogView* add = nullptr;
    switch (GetParam().holder) {
    case Holder::Work:
        work = std::make_unique<ModelBusy>(m_ui, m_dialog);
        ASSERT_TRUE(work->waitUntilBusy());
        break;
    case Holder::ModalDialog:
        userEvent(widget<wxButton>(kAddDevice), wxEVT_BUTTON);
        ASSERT_TRUE(pumpUntil([&] { return (add = m_host->viewOfTemplate(kAdd)) != nullptr; }));
        ASSERT_TRUE(viewShows([&] { return !m_view->takesInput(); }));
        break;
    case Holder::Prompt:
        m_services.holdBoxes(true);
        ASSERT_TRUE(
            m_ui.post([this] { m_ui.application()->services().messageBox(m_dialog, u"Wait", u"Sample", MB_OK); }));
        ASSERT_TRUE(m_services.waitForHeldBox(5000));
        ASSERT_TRUE(viewShows([&] { return !m_view->takesInput(); }));
        break;
    }
    for (const auto& a : actions) {
        a.act(*m_view->widget(a.id));
        EXPECT_NE(wxtest::shownState(*m_view->widget(a.id)), before[a.id]) << a.name << ": the widget did not change";
    }
    if (work)
        work->release();
    for (const auto& a : actions) {
        wxWindow& w = *m_view->widget(a.id);
        EXPECT_TRUE(viewShows([&] { return wxtest::shownState(w) == held(a.id); }))
            << a.name << ": the widget shows " << wxtest::shownState(w) << ", the model holds " << held(a.id);
        EXPECT_EQ(held(a.id), before[a.id]) << a.name << ": the model took it";
    }
    EXPECT_TRUE(viewShows(focusKept)) << "the focus moved";
    // The prompt or the dialog above is still up: the model refused each action as it came.
    if (add) {
        bool gone = false;
        add->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent&) { gone = true; });
        userEvent(add->widget(IDCANCEL), wxEVT_BUTTON);
        ASSERT_TRUE(pumpUntil([&] { return gone; }));
    }
    if (GetParam().holder == Holder::Prompt)
        EXPECT_TRUE(m_services.answerHeldBox(IDOK_ANSWER));
    ASSERT_TRUE(viewShows([&] { return m_view->takesInput(); }));
    int clicks = -1;
    m_ui.invoke([&] { clicks = m_dialog->listClicks; });
    EXPECT_EQ(clicks, 0) << "a row's click reached the dialog";
}

INSTANTIATE_TEST_SUITE_P(Holders, HeldWindow, ::testing::ValuesIn(kHeldWindowCases),
                         [](const ::testing::TestParamInfo<HeldWindowCase>& info) { return info.param.name; });

// While the model's thread has not yet begun to handle what the user typed, the edit keeps it:
// neither the answer to an earlier piece of the typing nor a snapshot taken before undoes it.
TEST_F(DialogViewTest, TextTypedAheadOfTheModelStaysOnTheScreen)
{
    wxTextCtrl* user = widget<wxTextCtrl>(kUser);
    user->SetFocus();
    user->SetValue("ins");
    // The window asks for a snapshot (unless it has asked already), which is taken before
    // "install"; the model's thread takes "ins", then stops before "install", typed meanwhile.
    wxTimer timer;
    wxTimerEvent tick(timer);
    m_view->surface().ProcessWindowEvent(tick);
    auto busy = std::make_unique<ModelBusy>(m_ui, nullptr);
    user->SetValue("install");
    user->SetInsertionPointEnd();
    ASSERT_TRUE(busy->waitUntilBusy());
    pumpFor(400); // the answer to "ins" comes in, and any snapshot taken before "install"
    EXPECT_EQ(user->GetValue(), "install");
    EXPECT_EQ(user->GetInsertionPoint(), 7) << "the caret moved";
    busy->release();
    ASSERT_TRUE(viewShows([&] {
        std::string text;
        m_ui.invoke([&] { text = wxtest::heldState(*m_dialog->getDlgItem(kUser)); });
        return text == "install" && user->GetValue() == "install";
    }));
    busy.reset();
}

// What the model takes of an action that it takes in part is what the widget shows: letters
// typed into a digits-only edit go, the caret stays at the end of what is left.
TEST_F(DialogViewTest, ADigitsOnlyEditShowsTheDigitsTheModelTook)
{
    userEvent(widget<wxButton>(kAddDevice), wxEVT_BUTTON);
    wxview::DialogView* add = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (add = m_host->viewOfTemplate(kAdd)) != nullptr; }));
    auto* port = dynamic_cast<wxTextCtrl*>(add->widget(kPort));
    ASSERT_NE(port, nullptr);
    port->SetFocus();
    port->SetValue("30a01");
    port->SetInsertionPointEnd();
    EXPECT_TRUE(pumpUntil([&] { return add->refresh() && port->GetValue() == "3001"; })) << port->GetValue();
    EXPECT_EQ(port->GetInsertionPoint(), 4);
    bool gone = false;
    add->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent&) { gone = true; });
    userEvent(add->widget(IDCANCEL), wxEVT_BUTTON);
    ASSERT_TRUE(pumpUntil([&] { return gone; }));
}

// What the view sets on a widget to show the model is not the user's action: the ticks, the
// tree's entry and the tab the model chooses itself reach the screen and nothing goes back.
TEST_F(DialogViewTest, WhatTheModelShowsIsNotSentBackAsTheUsersAction)
{
    userEvent(widget<wxButton>(kSearch), wxEVT_BUTTON);
    ASSERT_TRUE(viewShows([&] { return widget<wxListCtrl>(kDevices)->GetItemCount() == 3; }));
    ASSERT_TRUE(m_ui.invoke([&] {
        auto* entries = m_dialog->getDlgItemAs<TreeControl>(kEntries);
        entries->selectItem(entries->getRootItem(2));
        m_dialog->getDlgItemAs<TabControl>(kTabs)->setCurSel(1);
        m_dialog->getDlgItemAs<ListViewControl>(kDevices)->setCheck(0, true);
    }));
    ASSERT_TRUE(viewShows([&] {
        return wxtest::shownState(*m_view->widget(kEntries)) == "2" &&
               wxtest::shownState(*m_view->widget(kTabs)) == "1" &&
               wxtest::shownState(*m_view->widget(kDevices)) == "110";
    })) << wxtest::shownState(*m_view->widget(kEntries))
        << " " << wxtest::shownState(*m_view->widget(kTabs)) << " " << wxtest::shownState(*m_view->widget(kDevices));
    pumpFor(300);
    int clicks = -1;
    int told = -1;
    m_ui.invoke([&] {
        clicks = m_dialog->listClicks;
        told = m_dialog->entriesChosen;
    });
    EXPECT_EQ(clicks, 0) << "the ticks shown came back as clicks";
    EXPECT_EQ(told, 1) << "the entry shown came back as a selection";
}

TEST(ModelSnapshotTest, TextsRoundTripThroughUtf8)
{
    const std::u16string text = u"设备 ok \U0001F600";
    EXPECT_EQ(fromUtf8(toUtf8(text)), text);
}

} // namespace
