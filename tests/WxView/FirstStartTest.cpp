// A first start as the program runs it, with the toolkit's own loop: without a credential key,
// with a malformed one, or without a settings file, a box says so before the main window opens.
// However that box is closed (OK, Enter, the window's close button), the main window then opens
// and a search can be started from it, and the program ends only when the main window closes.

#include "Quillfen/App/AppFixture.h"

#include "WxView/DialogView.h"
#include "WxView/Screenshot.h"
#include "WxView/ViewApp.h"
#include "WxView/WxTestSupport.h"
#include "WxView/WxUiServices.h"

#include "Quillfen/App/UiTextKeys.h"

#include <wx/app.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>

using namespace apptest;
using namespace res;

namespace {

enum class Missing
{
    Key,
    MalformedKey,
    SettingsFile,
};

struct FirstStartCase
{
    friend void PrintTo(const FirstStartCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    Missing missing;
    int language;
    int closedBy; // the box's answer: OK, Enter or the close button
};

const FirstStartCase kFirstStarts[] = {
    {"no_key_English_OK", Missing::Key, 1, wxtest::BoxWatcher::kOk},
    {"no_key_Chinese_Enter", Missing::Key, 2, wxtest::BoxWatcher::kEnter},
    {"no_key_English_close_button", Missing::Key, 1, wxtest::BoxWatcher::kClose},
    {"malformed_key_English_Enter", Missing::MalformedKey, 1, wxtest::BoxWatcher::kEnter},
    {"malformed_key_Chinese_close_button", Missing::MalformedKey, 2, wxtest::BoxWatcher::kClose},
    {"malformed_key_Chinese_OK", Missing::MalformedKey, 2, wxtest::BoxWatcher::kOk},
    {"no_settings_file_OK", Missing::SettingsFile, 1, wxtest::BoxWatcher::kOk},
    {"no_settings_file_Enter", Missing::SettingsFile, 1, wxtest::BoxWatcher::kEnter},
    {"no_settings_file_close_button", Missing::SettingsFile, 1, wxtest::BoxWatcher::kClose},
};

// Plays the user once the first box has been answered: waits for the main window, starts a
// search from it, stops it and closes the window. Runs on the toolkit's loop.
struct Player
{
    const wxtest::BoxWatcher* boxes = nullptr;
    std::string screenshotName;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int step = 0;
    bool appeared = false;
    bool searched = false;
    bool gaveUp = false;

    static wxview::DialogView* mainWindow()
    {
        for (wxWindow* window : wxTopLevelWindows)
        {
            auto* view = dynamic_cast<wxview::DialogView*>(window);
            if (view && !view->IsBeingDeleted() && view->snapshot().templateId == IDD_QUILLFEN_DIALOG &&
                view->IsShownOnScreen())
                return view;
        }
        return nullptr;
    }
    static bool enabled(wxview::DialogView& view, int id)
    {
        const wxview::ControlSnapshot* control = view.snapshot().find(id);
        return control && control->enabled;
    }

    static int play(void* data) // a toolkit timeout: true to go on
    {
        auto* self = static_cast<Player*>(data);
        if (wxview::modelWaitsForWx())
            return 1; // a box is up: the model's thread waits for it, not for the window
        wxview::DialogView* view = self->boxes->answered > 0 ? mainWindow() : nullptr;
        if (!view || !view->refresh())
        {
            if (std::chrono::steady_clock::now() > self->deadline && !self->gaveUp)
            {
                self->gaveUp = true;
                if (view)
                    view->forward([](ui::Dialog& d) { d.endDialog(ui::IDCANCEL); });
            }
            return 1;
        }
        switch (self->step)
        {
        case 0:
            self->appeared = true;
            view->forward([](ui::Dialog& d) { ui::input::click(d, IDC_BTN_START_SEARCH); });
            self->step = 1;
            break;
        case 1:
            if (!enabled(*view, IDC_BTN_START_SEARCH) && enabled(*view, IDC_BTN_STOP_SEARCH))
            {
                self->searched = true;
                wxview::saveScreenshot(*view, wxtest::screenshotDir() + "/" + self->screenshotName + ".png");
                view->forward([](ui::Dialog& d) { ui::input::click(d, IDC_BTN_STOP_SEARCH); });
                self->step = 2;
            }
            break;
        case 2:
            if (enabled(*view, IDC_BTN_START_SEARCH))
            {
                view->systemCommand(ui::SC_CLOSE);
                self->step = 3;
            }
            break;
        default:
            break;
        }
        if (std::chrono::steady_clock::now() > self->deadline && !self->gaveUp)
        {
            self->gaveUp = true;
            view->forward([](ui::Dialog& d) { d.endDialog(ui::IDCANCEL); });
        }
        return 1;
    }
};

class FirstStart : public AppFixture, public ::testing::WithParamInterface<FirstStartCase>
{
protected:
    void SetUp() override
    {
        WXTEST_REQUIRE_DISPLAY();
        ASSERT_EQ(0, symlink((std::filesystem::current_path() / "res").c_str(), (folder.path() + "/res").c_str()));
        unsetenv(kCredentialKeyEnvironment);
        writeSettings(" LanguageType=\"" + std::to_string(GetParam().language) + "\"");
        if (GetParam().missing == Missing::Key)
            clearCredentialKey();
        else if (GetParam().missing == Missing::MalformedKey)
            setCredentialKey("too-short");
        else
            removeSettings();
        setExecutableFolderOverride(folder.path());
    }
};

} // namespace

TEST_P(FirstStart, TheMainWindowOpensAfterTheBoxHoweverItIsClosedAndASearchStarts)
{
    const FirstStartCase& c = GetParam();
    wxtest::BoxWatcher boxes;
    // The box of the start, then those of the search (the key's box again, where it is missing).
    boxes.responses = {c.closedBy, wxtest::BoxWatcher::kOk, wxtest::BoxWatcher::kOk, wxtest::BoxWatcher::kOk};
    boxes.pictureName = std::string("first-start-") + c.name + "-box";
    Player player;
    player.boxes = &boxes;
    player.screenshotName = std::string("first-start-") + c.name + "-main";
    const unsigned watching = wxtest::watch(&wxtest::BoxWatcher::look, &boxes);
    const unsigned playing = wxtest::watch(&Player::play, &player);
    {
        wxview::WxUiServices realPrompts;
        wxview::runModelWithWindows(
            realPrompts, [](ui::IUiServices& prompts) { return new ui::UiApplication(prompts); },
            [](ui::UiApplication& app) {
                CQuillfenAPPApp application;
                application.InitInstance(app);
            });
    }
    wxtest::stopWatching(playing);
    wxtest::stopWatching(watching);
    // No window of the model outlives it: one still there would answer a focus or a timer queued
    // for it by reaching into the model's thread, which is gone.
    int outliving = 0;
    for (wxWindow* window : wxTopLevelWindows)
        outliving += dynamic_cast<wxview::DialogView*>(window) != nullptr;
    EXPECT_EQ(outliving, 0);
    wxtest::pumpFor(200); // what else the toolkit has queued runs

    ASSERT_GE(boxes.texts.size(), 1u);
    const std::string said = c.missing == Missing::SettingsFile ? std::string("Initialization Failed！")
                                                                : translation(c.language, "TK_NoCredentialKey");
    EXPECT_EQ(boxes.texts[0], said);
    EXPECT_TRUE(player.appeared) << "the program ended when the box was closed";
    EXPECT_TRUE(player.searched);
    EXPECT_FALSE(player.gaveUp);
    EXPECT_EQ(player.step, 3);
    if (c.missing != Missing::SettingsFile)
    {
        // The search told of the key again, and the program went on.
        ASSERT_GE(boxes.texts.size(), 2u);
        EXPECT_EQ(boxes.texts[1], said);
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, FirstStart, ::testing::ValuesIn(kFirstStarts),
                         [](const ::testing::TestParamInfo<FirstStartCase>& info) { return info.param.name; });
