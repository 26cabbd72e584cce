// Every control that opens a prompt or a dialog, hit twice at once (two quick clicks, or Space
// twice on the control with the focus), in both languages: one prompt or dialog comes up and the
// action runs once; while it is up a click on the window beneath and a key on its own window do
// nothing and the device list goes on moving; when it closes, the focus is back on the control.

#include "Quillfen/App/AppFixture.h"
#include "Quillfen/App/ScriptedPool.h"

#include "emulator/ConfiguredDevice.h"
#include "Quillfen/App/DialogRepair.h"
#include "Quillfen/App/UiTextKeys.h"

using namespace apptest;
using namespace res;

namespace {

enum class Target {
    ExportTicked,
    ExportNothingTicked,
    ImportTicked,
    Items,
    Add,
    AddWithoutPort, // the add dialog's OK with its port left empty
    PenLoginFails,
    PenLoginPasses,
    Restart,
    Restore,
    Gear,
    About,
};

enum class Gesture {
    TwoClicks,  // the prompt then answered so that the action runs
    SpaceTwice, // on the control holding the focus; the prompt then cancelled
};

struct Row {
    const char* name;
    Target target;
    // What comes up: a prompt of this kind, or the dialog of a template (0: a prompt).
    ui::PromptRecord::Kind prompt;
    int dialogTemplate;
    // The key of the prompt's text (a chooser's title); null where it shows no text of the language.
    const char* textKey;
};

const Row kRows[] = {
    {"export", Target::ExportTicked, ui::PromptRecord::Folder, 0, TK_SelectDirectory},
    {"export_nothing_ticked", Target::ExportNothingTicked, ui::PromptRecord::MessageBox, 0, TK_SelectDevice},
    {"import", Target::ImportTicked, ui::PromptRecord::File, 0, TK_SelectImportFile},
    {"items", Target::Items, ui::PromptRecord::MessageBox, IDD_DIALOG_CONFIG_SELECT, nullptr},
    {"add", Target::Add, ui::PromptRecord::MessageBox, IDD_DIALOG_ADD_DEVICE, nullptr},
    {"add_without_port", Target::AddWithoutPort, ui::PromptRecord::MessageBox, 0, nullptr},
    {"pen_login_fails", Target::PenLoginFails, ui::PromptRecord::MessageBox, 0, TK_NoteGetParameterFail},
    {"pen_login_passes", Target::PenLoginPasses, ui::PromptRecord::MessageBox, IDD_DIALOG_REPAIR, nullptr},
    {"restart", Target::Restart, ui::PromptRecord::MessageBox, 0, TK_NoteSureRestart},
    {"factory_restore", Target::Restore, ui::PromptRecord::MessageBox, 0, TK_NoteSureRestore},
    {"gear", Target::Gear, ui::PromptRecord::PopupMenu, 0, nullptr},
    {"about", Target::About, ui::PromptRecord::MessageBox, IDD_ABOUTBOX, nullptr},
};

struct Case {
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name(); }
    std::string name() const
    {
        return std::string(row.name) + (gesture == Gesture::TwoClicks ? "_two_clicks" : "_space_twice") +
               (language == 2 ? "_chinese" : "_english");
    }
    Row row;
    Gesture gesture;
    int language;
};

// Space acts on a control that takes the focus: not on the gear the program draws, the list's
// pen, or a command of the system menu.
bool takesSpace(Target target)
{
    return target != Target::Gear && target != Target::PenLoginFails && target != Target::PenLoginPasses &&
           target != Target::About;
}

// Each gesture where it acts; both languages where the prompt has text, else one each.
std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (const Row& row : kRows)
        for (Gesture gesture : {Gesture::TwoClicks, Gesture::SpaceTwice})
            for (int language : {1, 2})
                if ((gesture == Gesture::TwoClicks || takesSpace(row.target)) &&
                    (row.textKey != nullptr || language == (gesture == Gesture::TwoClicks ? 1 : 2)))
                    cases.push_back(Case{row, gesture, language});
    return cases;
}

class OnePromptAtATime : public AppFixture, public ::testing::WithParamInterface<Case> {
protected:
    OnePromptAtATime() : camera(emulatedConfig("127.0.0.2", "CAM-2", 1)) {}

    void SetUp() override
    {
        const Case& c = GetParam();
        writeSettings(" LanguageType=\"" + std::to_string(c.language) + "\"");
        ASSERT_TRUE(camera.start());
        camera.setRequireLogin(true);
        const emu::RecordSet records = oneWiredAdapter();
        camera.loadConfiguration(records, records);
        startApp();
        ASSERT_NO_FATAL_FAILURE(prepare(c.row.target));
        for (ui::PromptRecord::Kind kind : {ui::PromptRecord::MessageBox, ui::PromptRecord::Folder,
                                            ui::PromptRecord::File, ui::PromptRecord::PopupMenu})
            services.holdPrompts(kind, true);
    }
    void TearDown() override
    {
        services.endPrompts();
        // The dialogs above the main window close as their close boxes close them.
        for (int left = 3; dialog != nullptr && left > 0; --left) {
            ui::Dialog* above = nullptr;
            onUi([&] {
                if (thread.application()->runningModals().back() != dialog)
                    above = thread.application()->runningModals().back();
                if (above)
                    ui::input::systemCommand(*above, ui::SC_CLOSE);
            });
            if (above == nullptr)
                break;
            ASSERT_TRUE(eventually([&] {
                std::vector<ui::Dialog*> running = thread.application()->runningModals();
                return std::find(running.begin(), running.end(), above) == running.end();
            }));
        }
        if (dialog != nullptr)
            closeApp();
    }

    // The camera's row (ticked for a run), and the rest each target needs before it is hit.
    void prepare(Target target)
    {
        onUi([&] {
            dialog->updateDeviceRow(emulatedRow("CAM-2", camera.port()));
            if (target == Target::ExportTicked || target == Target::ImportTicked)
                EXPECT_TRUE(ui::input::clickListItem(*dialog, IDC_LIST_DEVICES, 0, 0, ui::LVHT_ONITEM));
        });
        if (target == Target::PenLoginFails)
            camera.setLoginAccepted(false);
        if (target == Target::AddWithoutPort) {
            postUi([this] { ui::input::click(*dialog, IDC_BTN_ADD_DEVICE); });
            ui::Dialog* add = waitForModal(IDD_DIALOG_ADD_DEVICE);
            ASSERT_NE(add, nullptr);
            onUi([add] { EXPECT_TRUE(ui::input::typeText(*add, IDC_ADD_EDIT_PORT, u"")); });
        }
        if (target == Target::Restart || target == Target::Restore) {
            postUi([this] { ui::input::clickListItem(*dialog, IDC_LIST_DEVICES, 0, 5, ui::LVHT_ONITEM); });
            repair = dynamic_cast<CDialogRepair*>(waitForModal(IDD_DIALOG_REPAIR));
            ASSERT_NE(repair, nullptr);
            onUi([&] {
                ui::TreeControl& tree = repair->getTree();
                const int page = target == Target::Restart ? 1 : 2;
                EXPECT_TRUE(ui::input::selectTreeItem(*repair, IDC_TREE_REPAIR, tree.getRootItem(page)));
            });
        }
    }

    // The dialog and control that are hit (UI thread).
    std::pair<ui::Dialog*, int> hit(Target target)
    {
        switch (target) {
        case Target::ExportTicked:
        case Target::ExportNothingTicked:
            return {dialog, IDC_BTN_EXPORT};
        case Target::ImportTicked:
            return {dialog, IDC_BTN_IMPORT};
        case Target::Items:
            return {dialog, IDC_BTN_CONFIG_ITEMS};
        case Target::Add:
            return {dialog, IDC_BTN_ADD_DEVICE};
        case Target::AddWithoutPort:
            return {thread.application()->runningModals().back(), IDC_ADD_BTN_OK};
        case Target::Restart:
            return {&repair->getRestartPage(), IDC_RESTART_BTN};
        case Target::Restore:
            return {&repair->getRestorePage(), IDC_RESTORE_BTN};
        case Target::Gear:
            return {dialog, IDC_BTN_SETTINGS};
        case Target::PenLoginFails:
        case Target::PenLoginPasses:
            return {dialog, IDC_LIST_DEVICES};
        case Target::About:
            break;
        }
        return {dialog, 0};
    }

    // One hit, as the user's click (or the Space of the focused control) arrives at the model.
    void hitOnce(Target target, Gesture gesture)
    {
        const std::pair<ui::Dialog*, int> at = hit(target);
        ui::Dialog& owner = *at.first;
        if (target == Target::About)
            ui::input::systemCommand(*dialog, IDM_ABOUTBOX);
        else if (target == Target::PenLoginFails || target == Target::PenLoginPasses)
            ui::input::clickListItem(owner, IDC_LIST_DEVICES, 0, 5, ui::LVHT_ONITEM);
        else if (gesture == Gesture::SpaceTwice && owner.getFocusControl() != nullptr)
            ui::input::click(*owner.getFocusControl()->getOwner(), owner.getFocusControl()->getId());
        else
            ui::input::click(owner, at.second);
    }

    // The top-level dialog whose window the target lies in (UI thread).
    ui::Dialog& topOf(Target target)
    {
        ui::Dialog* owner = hit(target).first;
        return *dynamic_cast<ui::Dialog*>(owner->getTopLevel());
    }

    int focusOf(ui::Dialog& top)
    {
        int id = 0;
        onUi([&] { id = top.getFocusControl() != nullptr ? top.getFocusControl()->getId() : 0; });
        return id;
    }

    emu::DeviceEmulator camera;
    ScriptedPoolInUse pool;
    CDialogRepair* repair = nullptr;
};

} // namespace

TEST_P(OnePromptAtATime, OneComesUpTheActionRunsOnceAndTheWindowBeneathWaits)
{
    const Case& c = GetParam();
    const Target target = c.row.target;
    const bool act = c.gesture == Gesture::TwoClicks;
    ui::Dialog* top = nullptr;
    onUi([&] {
        top = &topOf(target);
        if (c.gesture == Gesture::SpaceTwice) {
            const std::pair<ui::Dialog*, int> at = hit(target);
            at.first->getDlgItem(at.second)->setFocus();
        }
    });
    const size_t promptsBefore = services.records().size();
    const size_t loginsBefore = camera.countOf(emu::kLogin);
    // Both queued before the first is taken.
    onUi([&] {
        ui::MessageLoop& loop = thread.application()->loop();
        for (int i = 0; i < 2; ++i)
            loop.post([this, target, &c] { hitOnce(target, c.gesture); });
    });

    // One comes up.
    ui::Dialog* opened = nullptr;
    if (c.row.dialogTemplate == IDD_DIALOG_CONFIG_SELECT)
        ASSERT_TRUE(eventually([&] {
            bool shown = false;
            thread.invoke([&] { shown = dialog->getSelectionPage().isWindowVisible(); }, 1000);
            return shown;
        }));
    else if (c.row.dialogTemplate != 0)
        ASSERT_NE(opened = waitForModal(c.row.dialogTemplate), nullptr);
    else
        ASSERT_TRUE(services.waitForHeld(c.row.prompt, 20000)) << "nothing came up";

    // Meanwhile a click on the window beneath and a key on the window's own reach nothing (a
    // modeless window holds neither), and the list goes on moving.
    if (target != Target::Items)
        onUi([&] {
            thread.application()->loop().post([this] { ui::input::click(*dialog, IDC_CHECK_SELECT_ALL); });
            thread.application()->loop().post([top] { ui::input::pressTab(*top); });
        });
    DeviceBaseInfo found = onlineDevice("NEW-9");
    found.setDeviceIP("127.0.0.9");
    dialog->getSearchFront().addFoundDevice(found);
    EXPECT_TRUE(eventually([&] {
        int rows = 0;
        thread.invoke([&] { rows = dialog->getDeviceList().getItemCount(); }, 1000);
        return rows == 2;
    })) << "the list stood still";

    // Answered (or closed), nothing more comes up.
    if (c.row.dialogTemplate == IDD_DIALOG_CONFIG_SELECT)
        onUi([&] { EXPECT_TRUE(ui::input::systemCommand(dialog->getSelectionPage(), ui::SC_CLOSE)); });
    else if (opened != nullptr) {
        onUi([&] { EXPECT_TRUE(ui::input::systemCommand(*opened, ui::SC_CLOSE)); });
        waitForModalEnd(c.row.dialogTemplate);
    } else if (c.row.prompt == ui::PromptRecord::Folder || c.row.prompt == ui::PromptRecord::File)
        ASSERT_TRUE(services.answerHeldChooser(act ? fromUtf8(folder.path()) : u""));
    else if (c.row.prompt == ui::PromptRecord::PopupMenu)
        ASSERT_TRUE(services.answerHeldMenu(act ? (c.language == 2 ? ID_LANGUAGE_ENGLISH : ID_LANGUAGE_CHINESE) : 0));
    else
        ASSERT_TRUE(services.answerHeldBox(act ? ui::IDOK_ANSWER : ui::IDCANCEL_ANSWER));
    onUi([] {});
    EXPECT_EQ(services.heldCount(), 0u) << "a second prompt came up";
    onUi([&] {
        EXPECT_TRUE(thread.application()->runningModals().back() == top) << "a second dialog came up";
        EXPECT_EQ(dialog->getDlgItemAs<ui::ButtonControl>(IDC_CHECK_SELECT_ALL)->getCheck(), 0)
            << "the click beneath reached the main window";
    });
    const std::vector<ui::PromptRecord> prompts = services.records();
    ASSERT_EQ(prompts.size(), promptsBefore + (c.row.dialogTemplate != 0 ? 0 : 1));
    if (c.row.dialogTemplate == 0)
        EXPECT_EQ(prompts.back().kind, c.row.prompt);
    if (c.row.textKey != nullptr)
        EXPECT_EQ(u8(prompts.back().text), translation(c.language, c.row.textKey));

    // The action ran once.
    const std::vector<std::string> calls = pool.script->callList();
    const auto called = [&](const std::string& call) { return std::count(calls.begin(), calls.end(), call); };
    switch (target) {
    case Target::ExportTicked:
        EXPECT_EQ(called("setExportDirectory"), act ? 1 : 0);
        EXPECT_EQ(called("startExport"), act ? 1 : 0);
        EXPECT_EQ(pool.script->exportDirectory, act ? folder.path() : "");
        break;
    case Target::ImportTicked:
        EXPECT_EQ(called("setImportFile"), act ? 1 : 0);
        EXPECT_EQ(called("startImport"), act ? 1 : 0);
        break;
    case Target::ExportNothingTicked:
        EXPECT_EQ(called("setExportDirectory"), 0);
        break;
    case Target::PenLoginFails:
        EXPECT_EQ(camera.countOf(emu::kLogin), loginsBefore + 1) << "the login test ran again";
        break;
    case Target::PenLoginPasses:
        // The test of the pen, and the network page's first read.
        EXPECT_EQ(camera.countOf(emu::kLogin), loginsBefore + 2) << "the login test ran again";
        break;
    case Target::Restart:
    case Target::Restore:
        EXPECT_EQ(camera.countOf(target == Target::Restart ? emu::kRestart : emu::kRestore), act ? 1u : 0u);
        break;
    case Target::Gear:
        EXPECT_EQ(dialog->getLanguageType(), c.language == 2 ? 1 : 2);
        break;
    case Target::Items:
    case Target::Add:
    case Target::AddWithoutPort:
    case Target::About:
        break;
    }

    // The focus is back on the control, where the action left it there.
    const bool actionMovesFocus = act && (target == Target::ExportTicked || target == Target::ImportTicked ||
                                          target == Target::Restart || target == Target::Restore);
    if (target != Target::About && !actionMovesFocus) {
        ui::Dialog* focusTop = nullptr;
        int expected = 0;
        onUi([&] {
            focusTop = &topOf(target);
            expected = hit(target).second;
        });
        EXPECT_EQ(focusOf(*focusTop), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, OnePromptAtATime, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name(); });
