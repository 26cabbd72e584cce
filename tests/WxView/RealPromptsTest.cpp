// The desktop services as the program shows them: a message box, the folder chooser or the file
// chooser asked for on the model's thread opens as the toolkit's own dialog on wx's thread, shows
// the model's text, and what the user answers comes back to the model. The user is played by a watcher
// that looks for the dialog on the screen, takes its picture and answers it.

#include <gtest/gtest.h>

#include "WxView/WxTestSupport.h"
#include "WxView/ModelSnapshot.h"
#include "WxView/WxUiServices.h"

#include "WxView/DialogView.h"
#include "WxView/ViewApp.h"
#include "WxView/ViewHost.h"
#include "WxView/WindowsLanguage.h"

#include "UiModel/Dialog.h"
#include "UiModel/UiApplication.h"
#include "UiModel/UiThread.h"
#include "UiModel/UserInput.h"

#include <gtk/gtk.h>

#include "Technic/DebugPrint.h"
#include "Technic/TempDir.h"

#include <wx/log.h>
#include <wx/weakref.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

TEST(RealPrompts, AMessageBoxShowsTheModelsTextAndTheUsersAnswerComesBack)
{
    WXTEST_REQUIRE_DISPLAY();
    wxtest::BoxWatcher watcher;
    watcher.responses = {GTK_RESPONSE_OK, GTK_RESPONSE_CANCEL, GTK_RESPONSE_OK};
    const guint source = g_timeout_add(50, &wxtest::BoxWatcher::look, &watcher);

    wxview::WxUiServices services;
    std::vector<int> answers;
    ui::UiThread model;
    model.start([&] { return new ui::UiApplication(services); }, [&](ui::UiApplication& app) {
        answers.push_back(app.services().messageBox(nullptr, u"Export finished", u"", ui::MB_OKCANCEL));
        answers.push_back(app.services().messageBox(nullptr, u"导出完成？", u"", ui::MB_OKCANCEL));
        answers.push_back(app.services().messageBox(nullptr, u"Select a device", u"", ui::MB_OK));
    });
    const bool finished = wxtest::pumpUntil([&] { return model.bodyFinished(); }, 20000);
    g_source_remove(source);
    services.shutDown();
    model.stop();
    ASSERT_TRUE(finished);

    EXPECT_EQ(answers, (std::vector<int>{ui::IDOK_ANSWER, ui::IDCANCEL_ANSWER, ui::IDOK_ANSWER}));
    EXPECT_EQ(watcher.texts, (std::vector<std::string>{"Export finished", "导出完成？", "Select a device"}));
    for (const std::string& path : watcher.pictures)
        EXPECT_FALSE(path.empty());
}

TEST(RealPrompts, TheBoxesButtonsSpeakTheLanguageInUse)
{
    WXTEST_REQUIRE_DISPLAY();
    const struct
    {
        const char* name;
        std::u16string ok;
        std::u16string cancel;
        const char* language;
        std::vector<std::string> okCancel; // the buttons shown
        std::vector<std::string> okOnly;
    } cases[] = {
        {"Chinese", u"确定", u"取消", "zh_CN", {"确定", "取消"}, {"确定"}},
        {"English", u"OK", u"Cancel", "en", {"OK", "Cancel"}, {"OK"}},
        // Without the language's texts, the toolkit's own in that language.
        {"Chinese without texts", u"", u"", "zh_CN", {"确定(O)", "取消(C)"}, {"确定(O)"}},
        {"English without texts", u"", u"", "en", {"OK", "Cancel"}, {"OK"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        wxtest::BoxWatcher watcher;
        watcher.responses = {wxtest::BoxWatcher::kCancel, wxtest::BoxWatcher::kOk};
        watcher.pictureName = std::string("box-buttons-") + c.language + (c.ok.empty() ? "-stock" : "");
        const unsigned source = wxtest::watch(&wxtest::BoxWatcher::look, &watcher);
        wxview::WxUiServices services;
        services.setBoxButtons(c.ok, c.cancel, c.language);
        ui::UiThread model;
        model.start([&] { return new ui::UiApplication(services); }, [&](ui::UiApplication& app) {
            app.services().messageBox(nullptr, u"确定要重启设备吗？", u"确认", ui::MB_OKCANCEL);
            app.services().messageBox(nullptr, u"请选择设备", u"", ui::MB_OK);
        });
        const bool finished = wxtest::pumpUntil([&] { return model.bodyFinished(); }, 20000);
        wxtest::stopWatching(source);
        services.shutDown();
        model.stop();
        ASSERT_TRUE(finished);
        ASSERT_EQ(watcher.buttons.size(), 2u);
        EXPECT_EQ(watcher.buttons[0], c.okCancel);
        EXPECT_EQ(watcher.buttons[1], c.okOnly);
    }
}

// A box asked on the model's thread as the program closes (the prompts are ended before wx's thread
// has got to the box): the model waits for wx's thread without running its loop until the box's
// turn has come and gone there. Meanwhile wx's thread waits for nothing it asks of the model (the
// two threads would wait on each other until its wait's time is up), then shows no box, and the
// model goes on.
TEST(RealPrompts, WhileTheModelWaitsForABoxAsTheProgramClosesWxWaitsForNothingOfTheModel)
{
    WXTEST_REQUIRE_DISPLAY();
    const auto until = [](const std::function<bool()>& done) {
        // Without running wx's events: wx's thread is busy elsewhere meanwhile.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return done();
    };
    wxview::WxUiServices services;
    std::atomic<int> answer{-1};
    ui::UiThread model;
    model.start([&] { return new ui::UiApplication(services); },
                [&](ui::UiApplication& app) {
                    answer = app.services().messageBox(nullptr, u"The credential key is not set", u"", ui::MB_OKCANCEL);
                });
    ASSERT_TRUE(until(&wxview::modelWaitsForWx));
    services.endPrompts();
    ASSERT_TRUE(until(&wxview::modelWaitsForWxAlone));
    bool ran = false;
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_FALSE(wxview::invokeModel(
        model, [&] { ran = true; }, 20000));
    const auto waited = std::chrono::steady_clock::now() - asked;
    EXPECT_LT(waited, std::chrono::seconds(10))
        << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count() << " ms";
    const bool shown = wxtest::toolkitWindowUp(wxtest::ToolkitWindow::MessageBox);
    const bool finished = wxtest::pumpUntil(
        [&] { return model.bodyFinished() || wxtest::toolkitWindowUp(wxtest::ToolkitWindow::MessageBox); }, 20000);
    EXPECT_FALSE(shown || wxtest::toolkitWindowUp(wxtest::ToolkitWindow::MessageBox)) << "the box came up";
    services.shutDown();
    model.stop();
    ASSERT_TRUE(finished);
    EXPECT_FALSE(ran) << "the work called off ran";
    EXPECT_EQ(answer.load(), ui::IDCANCEL_ANSWER);
}

// The windows speak the language last given with the box buttons while desktop services of the
// windows live, whichever of them was given it; once none lives, the next run's start in English.
TEST(WindowsLanguage, FollowsTheBoxButtonsWhileServicesLiveAndIsEnglishAgainForTheNextRun)
{
    EXPECT_EQ(wxview::windowsLanguage(), "en");
    {
        wxview::WxUiServices services;
        EXPECT_EQ(wxview::windowsLanguage(), "en") << "before the program names one";
        services.setBoxButtons(u"确定", u"取消", "zh_CN");
        EXPECT_EQ(wxview::windowsLanguage(), "zh_CN");
        services.setBoxButtons(u"", u"", "");
        EXPECT_EQ(wxview::windowsLanguage(), "en") << "no language named";
        {
            wxview::WxUiServices other;
            EXPECT_EQ(wxview::windowsLanguage(), "en");
            other.setBoxButtons(u"确定", u"取消", "zh_CN");
            EXPECT_EQ(wxview::windowsLanguage(), "zh_CN");
        }
        EXPECT_EQ(wxview::windowsLanguage(), "zh_CN") << "the first services still live";
        services.setBoxButtons(u"OK", u"Cancel", "en");
        EXPECT_EQ(wxview::windowsLanguage(), "en");
        services.setBoxButtons(u"确定", u"取消", "zh_CN");
    }
    EXPECT_EQ(wxview::windowsLanguage(), "en") << "no services live";
    wxview::WxUiServices next;
    EXPECT_EQ(wxview::windowsLanguage(), "en") << "the next run starts in English";
}

namespace {

// Answers the first file or folder chooser that comes up: shows `folder` in it, picks `file`
// there when one is named, and then gives `response`. It moves the chooser as soon as it is up,
// sooner than a user could: sound only from a folder outside the user's home. The toolkit's path
// bar loads the pictures of its home and desktop buttons in the background, and a move that drops
// such a button before its picture has come leaves the load running, which then writes into the
// button that is gone. The tests open the choosers it moves at a folder of their own.
struct ChooserWatcher
{
    std::string folder;
    std::string file;
    int response = GTK_RESPONSE_ACCEPT;
    std::string pictureName = "folder-chooser";
    std::string title;
    bool navigate = true; // false: the chooser is only looked at, where it opened, and cancelled
    std::string opened;   // the folder it showed then
    std::string picture;
    int ticks = 0;
    bool answered = false;

    static gboolean look(gpointer data)
    {
        auto* self = static_cast<ChooserWatcher*>(data);
        GList* windows = gtk_window_list_toplevels();
        for (GList* it = windows; it; it = it->next)
        {
            GtkWidget* widget = GTK_WIDGET(it->data);
            if (self->answered || !GTK_IS_FILE_CHOOSER_DIALOG(widget) || !gtk_widget_get_mapped(widget))
                continue;
            // The chooser opens the folder in the background: it is answered once it shows it.
            GtkFileChooser* chooser = GTK_FILE_CHOOSER(widget);
            if (self->ticks++ == 0)
            {
                self->title = gtk_window_get_title(GTK_WINDOW(widget)) ? gtk_window_get_title(GTK_WINDOW(widget)) : "";
                if (self->navigate)
                    gtk_file_chooser_set_current_folder(chooser, self->folder.c_str());
                continue;
            }
            if (!self->navigate)
            {
                // It shows its folder in the background: looked at once it has settled.
                if (self->ticks < 10)
                    continue;
                gchar* opened = gtk_file_chooser_get_current_folder(chooser);
                self->opened = opened ? opened : "";
                g_free(opened);
                self->picture = wxtest::BoxWatcher::save(widget, self->pictureName);
                gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_CANCEL);
                self->answered = true;
                continue;
            }
            gchar* shown = gtk_file_chooser_get_current_folder(chooser);
            const bool there = shown && self->folder == shown;
            g_free(shown);
            if (!there || self->ticks < 10)
                continue;
            if (!self->file.empty())
            {
                gchar* picked = gtk_file_chooser_get_filename(chooser);
                const bool done = picked && self->file == picked;
                g_free(picked);
                if (!done)
                {
                    gtk_file_chooser_select_filename(chooser, self->file.c_str());
                    continue;
                }
            }
            self->picture = wxtest::BoxWatcher::save(widget, self->pictureName);
            gtk_dialog_response(GTK_DIALOG(widget), self->response);
            self->answered = true;
        }
        g_list_free(windows);
        return G_SOURCE_CONTINUE;
    }
};

} // namespace

TEST(RealPrompts, TheFolderChooserHandsTheChosenFolderToTheModel)
{
    WXTEST_REQUIRE_DISPLAY();
    TempDir start;
    TempDir chosen;
    ChooserWatcher watcher;
    watcher.folder = chosen.path();
    const guint source = g_timeout_add(50, &ChooserWatcher::look, &watcher);

    wxview::WxUiServices services;
    std::u16string path = wxview::fromUtf8(start.path());
    bool ok = false;
    ui::UiThread model;
    model.start([&] { return new ui::UiApplication(services); }, [&](ui::UiApplication& app) {
        ok = app.services().browseForFolder(nullptr, u"Select a folder", ui::BIF_RETURNONLYFSDIRS, path);
    });
    const bool finished = wxtest::pumpUntil([&] { return model.bodyFinished(); }, 20000);
    g_source_remove(source);
    services.shutDown();
    model.stop();
    ASSERT_TRUE(finished);
    EXPECT_EQ(watcher.title, "Select a folder");
    EXPECT_FALSE(watcher.picture.empty());
    ASSERT_TRUE(ok);
    EXPECT_EQ(wxview::toUtf8(path), chosen.path());
}

TEST(RealPrompts, TheChoosersOpenAtTheFolderGivenOrElseAtTheUsersHome)
{
    WXTEST_REQUIRE_DISPLAY();
    TempDir given;
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    const struct
    {
        bool folderChooser;
        std::string start;
        std::string opened;
    } cases[] = {
        {true, given.path(), given.path()},
        {true, "", home},
        {true, given.path() + "/gone", home},
        {false, given.path(), given.path()},
        {false, "", home},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE((c.folderChooser ? "folder chooser at " : "file chooser at ") + c.start);
        ChooserWatcher watcher;
        watcher.navigate = false;
        watcher.pictureName = c.folderChooser ? "folder-chooser-opened" : "file-chooser-opened";
        const guint source = g_timeout_add(50, &ChooserWatcher::look, &watcher);
        wxview::WxUiServices services;
        ui::UiThread model;
        model.start([&] { return new ui::UiApplication(services); }, [&](ui::UiApplication& app) {
            std::u16string path = wxview::fromUtf8(c.start);
            if (c.folderChooser)
                app.services().browseForFolder(nullptr, u"Select a folder", ui::BIF_RETURNONLYFSDIRS, path);
            else
                app.services().getOpenFileName(nullptr, u"Select a file", ui::OFN_HIDEREADONLY, path);
        });
        const bool finished = wxtest::pumpUntil([&] { return model.bodyFinished(); }, 20000);
        g_source_remove(source);
        services.shutDown();
        model.stop();
        ASSERT_TRUE(finished);
        EXPECT_EQ(watcher.opened, c.opened);
    }
}

TEST(RealPrompts, TheFileChooserHandsTheChosenFileToTheModelAndACancelChangesNothing)
{
    WXTEST_REQUIRE_DISPLAY();
    TempDir start;
    TempDir folder;
    const std::string file = folder.path() + "/backup 1.bin";
    std::FILE* made = std::fopen(file.c_str(), "wb");
    ASSERT_NE(made, nullptr);
    std::fclose(made);

    struct Case
    {
        int response;
        bool chosen;
        std::string pathAfter;
    };
    const Case cases[] = {
        {GTK_RESPONSE_ACCEPT, true, file},
        {GTK_RESPONSE_CANCEL, false, start.path()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.response);
        ChooserWatcher watcher;
        watcher.folder = folder.path();
        watcher.file = file;
        watcher.response = c.response;
        watcher.pictureName = "file-chooser";
        const guint source = g_timeout_add(50, &ChooserWatcher::look, &watcher);

        wxview::WxUiServices services;
        std::u16string path = wxview::fromUtf8(start.path());
        bool ok = !c.chosen;
        ui::UiThread model;
        model.start([&] { return new ui::UiApplication(services); }, [&](ui::UiApplication& app) {
            ok = app.services().getOpenFileName(nullptr, u"选择导入文件", ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT,
                                                path);
        });
        const bool finished = wxtest::pumpUntil([&] { return model.bodyFinished(); }, 20000);
        g_source_remove(source);
        services.shutDown();
        model.stop();
        ASSERT_TRUE(finished);
        EXPECT_TRUE(watcher.answered);
        EXPECT_EQ(watcher.title, "选择导入文件");
        EXPECT_FALSE(watcher.picture.empty());
        EXPECT_EQ(ok, c.chosen);
        EXPECT_EQ(wxview::toUtf8(path), c.pathAfter);
    }
}

namespace {

// The rounds of a hurried user: each a chooser (file or folder) opened at the user's home or at a
// folder given, answered at once (what it shows still loading) or a few ticks later, or opened at
// the folder given and moved elsewhere at once (see ChooserWatcher: not from the home) and
// answered as soon as it is there; by choosing or cancelling. Every mix once.
struct HurriedRound {
    bool folderChooser;
    bool atHome;
    int wait; // ticks of 10 ms after the chooser came up; -1: moves elsewhere first
    bool choose;
};

HurriedRound hurriedRound(int round)
{
    static const struct {
        bool atHome;
        int wait;
    } kWhereAndWhen[] = {{true, 0}, {true, 3}, {false, 0}, {false, 3}, {false, -1}};
    const auto& kind = kWhereAndWhen[round / 2 % 5];
    return HurriedRound{round % 2 == 1, kind.atHome, kind.wait, round / 10 % 2 == 0};
}

const int kHurriedRounds = 20;

// Plays the rounds on the choosers as they come up, the n-th chooser the n-th round. A click on
// the choosing button chooses what the chooser holds; while that does nothing (a file chooser
// where no file is picked) the user clicks again now and then, and gives up with Cancel after
// half a second.
struct HurriedUser {
    struct Played {
        int ticks = 0;
        int presses = 0;
        bool moved = false;
        bool done = false;
    };
    std::string elsewhere;
    std::vector<Played> rounds; // one for each chooser come up

    static gboolean look(gpointer data)
    {
        auto* self = static_cast<HurriedUser*>(data);
        GList* windows = gtk_window_list_toplevels();
        for (GList* it = windows; it; it = it->next) {
            GtkWidget* widget = GTK_WIDGET(it->data);
            if (!GTK_IS_FILE_CHOOSER_DIALOG(widget) || !gtk_widget_get_mapped(widget))
                continue;
            if (!g_object_get_data(G_OBJECT(widget), "wxtest-round")) {
                self->rounds.emplace_back();
                g_object_set_data(G_OBJECT(widget), "wxtest-round", GINT_TO_POINTER(self->rounds.size()));
            }
            const int number = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(widget), "wxtest-round")) - 1;
            Played& played = self->rounds[static_cast<size_t>(number)];
            const HurriedRound round = hurriedRound(number);
            if (played.done)
                continue; // answered, and gone from the screen in a moment
            if (round.wait < 0) {
                if (!played.moved)
                    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(widget), self->elsewhere.c_str());
                played.moved = true;
                // Answered as soon as it is there.
                gchar* shown = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(widget));
                const bool there = shown && self->elsewhere == shown;
                g_free(shown);
                if (!there)
                    continue;
            } else if (played.ticks++ < round.wait)
                continue;
            if (round.choose && played.presses < 50) {
                // A click on the choosing button, which takes none while it is greyed out.
                GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(widget), GTK_RESPONSE_ACCEPT);
                if (played.presses++ % 5 == 0 && button && gtk_widget_is_sensitive(button))
                    gtk_button_clicked(GTK_BUTTON(button));
                continue;
            }
            gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_CANCEL);
            played.done = true;
        }
        g_list_free(windows);
        return G_SOURCE_CONTINUE;
    }
};

} // namespace

// The choosers load what they show (the folder's files, the pictures of the places and of the
// path's buttons) in the background: one the user answers while that still loads, or that the
// user has just moved elsewhere, leaves nothing behind that comes later (the toolkit's complaints
// fail the test), and a folder chosen as the chooser comes up is the folder it opened at (or was
// moved to), taken once the chooser shows it.
TEST(RealPrompts, ChoosersAnsweredInAHurryLeaveNothingBehind)
{
    WXTEST_REQUIRE_DISPLAY();
    TempDir given;
    TempDir elsewhere;
    for (const TempDir* folder : {&given, &elsewhere}) {
        ASSERT_EQ(mkdir((folder->path() + "/sub").c_str(), 0755), 0);
        for (const char* name : {"/a.bin", "/b.xml"})
            if (std::FILE* made = std::fopen((folder->path() + name).c_str(), "wb"))
                std::fclose(made);
    }
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    HurriedUser user;
    user.elsewhere = elsewhere.path();
    const guint source = g_timeout_add(10, &HurriedUser::look, &user);
    wxview::WxUiServices services;
    std::vector<std::string> folders(kHurriedRounds); // the folder each folder chooser handed back
    ui::UiThread model;
    model.start(
        [&] { return new ui::UiApplication(services); },
        [&](ui::UiApplication& app) {
            for (int number = 0; number < kHurriedRounds; ++number) {
                const HurriedRound round = hurriedRound(number);
                std::u16string path = round.atHome ? u"" : wxview::fromUtf8(given.path());
                if (!round.folderChooser)
                    app.services().getOpenFileName(nullptr, u"Select a file", ui::OFN_HIDEREADONLY, path);
                else if (app.services().browseForFolder(nullptr, u"Select a folder", ui::BIF_RETURNONLYFSDIRS, path))
                    folders[static_cast<size_t>(number)] = wxview::toUtf8(path);
            }
        });
    const bool finished = wxtest::pumpUntil([&] { return model.bodyFinished(); }, 60000);
    // What the choosers left running comes now, if anything does.
    wxtest::pumpFor(500);
    g_source_remove(source);
    services.shutDown();
    model.stop();
    ASSERT_TRUE(finished);
    EXPECT_EQ(user.rounds.size(), static_cast<size_t>(kHurriedRounds));
    for (int number = 0; number < kHurriedRounds; ++number) {
        const HurriedRound round = hurriedRound(number);
        const std::string expected = !round.folderChooser || !round.choose ? ""
                                     : round.wait < 0                      ? elsewhere.path()
                                     : round.atHome                        ? home
                                                                           : given.path();
        EXPECT_EQ(folders[static_cast<size_t>(number)], expected) << "round " << number;
    }
}

namespace {

const int kMenuDialog = 9400;
const int kMenuButton = 100;

// A dialog whose button opens a menu at its lower-left corner, as the language button does.
class MenuDialog : public ui::Dialog
{
public:
    MenuDialog() : ui::Dialog(kMenuDialog)
    {
        onCommand(ui::BN_CLICKED, kMenuButton, [this] {
            ui::MenuItem popup;
            for (int command : {31, 32})
            {
                ui::MenuItem item;
                item.command = command;
                item.text = command == 31 ? u"English" : u"简体中文";
                popup.items.push_back(item);
            }
            const ui::Rect button = getDlgItem(kMenuButton)->getRect();
            chosen = application().services().trackPopupMenu(
                popup, ui::TPM_LEFTALIGN, clientToScreen(ui::Point{button.left, button.bottom}), this);
        });
    }
    std::atomic<int> chosen{-1};
};

} // namespace

TEST(RealPrompts, APopupMenuOpensAtTheButtonOnTheScreenAndItsChoiceComesBack)
{
    WXTEST_REQUIRE_DISPLAY();
    ui::DialogTemplate t;
    t.id = kMenuDialog;
    t.width = 200;
    t.height = 100;
    t.fontFace = "Sans";
    t.fontSize = 9;
    t.style = ui::WS_POPUP | ui::WS_CAPTION | ui::WS_SYSMENU;
    t.caption = "Menu";
    ui::ControlTemplate button;
    button.id = kMenuButton;
    button.kind = ui::ControlKind::PushButton;
    button.position = ui::DialogUnits{120, 20, 60, 14};
    button.text = "Language";
    t.controls = {button};
    ui::ResourceTable::instance().addDialog(t);

    wxview::WxUiServices services;
    ui::UiThread model;
    MenuDialog* dialog = nullptr;
    model.start([&] { return new ui::UiApplication(services); }, [&](ui::UiApplication& app) {
        MenuDialog shown;
        dialog = &shown;
        app.setMainWindow(&shown);
        shown.doModal();
    });
    ASSERT_NE(model.application()->waitForModal(kMenuDialog, 5000), nullptr);
    {
        wxview::ViewHost host(model);
        host.scan();
        wxview::DialogView* view = host.viewOfTemplate(kMenuDialog);
        ASSERT_NE(view, nullptr);
        view->Move(300, 200); // the window is not where the model thinks it is
        ASSERT_TRUE(wxtest::pumpUntil([&] { return view->IsShownOnScreen(); }));
        wxtest::pumpFor(200);

        wxtest::MenuWatcher watcher;
        const guint source = g_timeout_add(50, &wxtest::MenuWatcher::look, &watcher);
        view->forward([](ui::Dialog& d) { ui::input::click(d, kMenuButton); });
        int chosen = -1;
        // The model's thread waits for the menu meanwhile: the answer is read without it.
        const bool answered = wxtest::pumpUntil([&] { return (chosen = dialog->chosen) >= 0; }, 10000);
        g_source_remove(source);
        ASSERT_TRUE(answered);
        EXPECT_EQ(chosen, 32);
        // Where the button's lower-left corner is on the screen.
        wxWindow* shownButton = view->widget(kMenuButton);
        const wxPoint corner = shownButton->ClientToScreen(wxPoint(0, shownButton->GetSize().y));
        EXPECT_LE(std::abs(watcher.origin.x - corner.x), 12) << watcher.origin.x << " " << corner.x;
        EXPECT_LE(std::abs(watcher.origin.y - corner.y), 12) << watcher.origin.y << " " << corner.y;
        model.invoke([&] { dialog->endDialog(ui::IDCANCEL); });
        wxtest::pumpFor(300);
    }
    services.shutDown();
    model.stop();
}

namespace {

std::vector<std::string>& heldBack()
{
    static std::vector<std::string> lines;
    return lines;
}

} // namespace

TEST(ProgramToolkit, AnAssertionIsOneLineAndTheToolkitsNotesGoToTheLevelledDebugPrint)
{
    WXTEST_REQUIRE_DISPLAY();
    // The program's own handling of the toolkit, in place of the tests' (which fail on these).
    wxview::quietToolkit();
    heldBack().clear();
    const DebugPrintObserver previous = setDebugPrintObserver([](int level, const char* text) {
        heldBack().push_back(std::to_string(level) + " " + text);
    });
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    wxLogDebug("window wxPanel lost focus even though it didn't have it");
    g_log("Gtk", G_LOG_LEVEL_WARNING, "for_size smaller than min-size (12 < 14)");
    wxFAIL_MSG("an item number out of range"); // a box would wait here for a click
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    setDebugPrintObserver(previous);
    wxtest::failOnToolkitComplaints();

    EXPECT_EQ(out, "");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("an item number out of range"), std::string::npos) << err;
    const std::vector<std::string>& lines = heldBack();
    auto held = [&](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(held("lost focus"));
    EXPECT_TRUE(held("1 Gtk: for_size smaller than min-size"));
}

namespace {

const int kPromptOwner = 9410;
const int kPromptPopup = 9411;
const int kAskButton = 100;

enum class PromptKind {
    SystemMenu, // the window's own, on wx's thread
    PopupMenu,  // the model's, as the language menu
    Box,
    FolderChooser,
    FileChooser,
};

// A modeless pop-up whose button asks the model's prompt of its kind, as the item selection
// window is one; what the prompt answered is kept (a chooser: 1 for a choice, 0 for none).
class AskingPopup : public ui::Dialog {
public:
    AskingPopup(PromptKind kind, const std::string& folder) : ui::Dialog(kPromptPopup)
    {
        onCommand(ui::BN_CLICKED, kAskButton, [this, kind, folder] {
            ui::IUiServices& services = application().services();
            std::u16string path = wxview::fromUtf8(folder);
            int answer = -1;
            switch (kind) {
            case PromptKind::PopupMenu: {
                ui::MenuItem popup;
                ui::MenuItem item;
                item.command = 31;
                item.text = u"English";
                popup.items.push_back(item);
                answer = services.trackPopupMenu(popup, ui::TPM_LEFTALIGN, clientToScreen(ui::Point{10, 10}), this);
                break;
            }
            case PromptKind::Box:
                answer = services.messageBox(this, u"Go on?", u"", ui::MB_OKCANCEL);
                break;
            case PromptKind::FolderChooser:
                answer = services.browseForFolder(this, u"Folder", ui::BIF_RETURNONLYFSDIRS, path) ? 1 : 0;
                break;
            case PromptKind::FileChooser:
                answer = services.getOpenFileName(this, u"File", 0, path) ? 1 : 0;
                break;
            case PromptKind::SystemMenu:
                break;
            }
            answered = answer;
        });
    }
    std::atomic<int> answered{-1};
};

class PromptOwner : public ui::Dialog {
public:
    PromptOwner(PromptKind kind, const std::string& folder) : ui::Dialog(kPromptOwner), popup(kind, folder) {}
    bool onInitDialog() override
    {
        popup.create(this);
        popup.showWindow(ui::SW_SHOW);
        return true;
    }
    AskingPopup popup;
};

// Ends, as cancelled, every menu and dialog of the toolkit's that is still up once `deadline`
// ticks have passed since `from` came to hold: the test fails then rather than waiting for ever
// in a prompt's loop. A
// prompt's call that has not returned three times as long after (its loop waits for a menu
// that has gone with its window) ends the test's process: nothing else can leave that loop.
struct Rescue {
    std::function<bool()> from;
    std::function<bool()> returned;
    int ticks = 0;
    int deadline = 200;
    bool rescued = false;

    static int look(void* data)
    {
        auto* self = static_cast<Rescue*>(data);
        if (!self->from() || ++self->ticks < self->deadline)
            return G_SOURCE_CONTINUE;
        if (self->ticks > 3 * self->deadline && !self->returned()) {
            std::fprintf(stderr, "a prompt's call did not return after its window went\n");
            std::abort();
        }
        GList* windows = gtk_window_list_toplevels();
        for (GList* it = windows; it; it = it->next) {
            GtkWidget* window = GTK_WIDGET(it->data);
            if (!gtk_widget_get_mapped(window))
                continue;
            GtkWidget* child = gtk_bin_get_child(GTK_BIN(window));
            if (GTK_IS_DIALOG(window))
                gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_CANCEL);
            else if (child && GTK_IS_MENU(child))
                gtk_menu_shell_cancel(GTK_MENU_SHELL(child));
            else
                continue;
            self->rescued = true;
        }
        g_list_free(windows);
        return G_SOURCE_CONTINUE;
    }
};

// Once the prompt has been up for a moment, the model hides the pop-up it was asked for (from a
// source of the toolkit's loop: a menu's own loop runs it too).
struct HideWhenUp {
    wxtest::ToolkitWindow shows;
    std::function<void()> hide;
    int upTicks = 0;
    bool hidden = false;

    static int look(void* data)
    {
        auto* self = static_cast<HideWhenUp*>(data);
        if (!self->hidden && wxtest::toolkitWindowUp(self->shows) && ++self->upTicks >= 4) {
            self->hidden = true;
            self->hide();
        }
        return G_SOURCE_CONTINUE;
    }
};

struct GoingCase {
    friend void PrintTo(const GoingCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    PromptKind kind;
    wxtest::ToolkitWindow shows;
    int cancelled; // what the model's call answers
};

const GoingCase kGoingCases[] = {
    {"system_menu", PromptKind::SystemMenu, wxtest::ToolkitWindow::Menu, -1},
    {"popup_menu", PromptKind::PopupMenu, wxtest::ToolkitWindow::Menu, 0},
    {"box", PromptKind::Box, wxtest::ToolkitWindow::MessageBox, ui::IDCANCEL_ANSWER},
    {"folder_chooser", PromptKind::FolderChooser, wxtest::ToolkitWindow::FileChooser, 0},
    {"file_chooser", PromptKind::FileChooser, wxtest::ToolkitWindow::FileChooser, 0},
};

// The owner's window and the pop-up's, shown by a host, with the model running the owner.
class PopupOverOwner {
public:
    PopupOverOwner(PromptKind kind, const std::string& folder)
    {
        for (int id : {kPromptOwner, kPromptPopup}) {
            ui::DialogTemplate t;
            t.id = id;
            t.width = 200;
            t.height = 100;
            t.fontFace = "Sans";
            t.fontSize = 9;
            t.style = ui::WS_POPUP | ui::WS_CAPTION | ui::WS_SYSMENU;
            t.caption = id == kPromptOwner ? "Owner" : "Pop-up";
            if (id == kPromptPopup) {
                ui::ControlTemplate button;
                button.id = kAskButton;
                button.kind = ui::ControlKind::PushButton;
                button.position = ui::DialogUnits{20, 20, 60, 14};
                button.text = "Ask";
                t.controls = {button};
            }
            ui::ResourceTable::instance().addDialog(t);
        }
        model.start([&] { return new ui::UiApplication(services); },
                    [this, kind, folder](ui::UiApplication& app) {
                        PromptOwner shown(kind, folder);
                        owner = &shown;
                        app.setMainWindow(&shown);
                        shown.doModal();
                    });
    }
    ~PopupOverOwner()
    {
        host.reset();
        services.shutDown();
        model.stop();
    }

    // Both windows on the screen; false when they did not come.
    bool show()
    {
        if (!model.application()->waitForModal(kPromptOwner, 5000))
            return false;
        host.reset(new wxview::ViewHost(model));
        const bool shown = wxtest::pumpUntil([&] {
            host->scan();
            wxview::DialogView* view = host->viewOfTemplate(kPromptPopup);
            return view && view->IsShownOnScreen();
        });
        ownerView = host->viewOfTemplate(kPromptOwner);
        popupView = host->viewOfTemplate(kPromptPopup);
        wxtest::pumpFor(200);
        return shown && ownerView && popupView;
    }
    // The model hides the pop-up (from any thread).
    void hidePopup()
    {
        model.post([this] { owner->popup.endDialog(ui::IDCANCEL); });
    }
    // The model's owner ends, and the windows go.
    void end()
    {
        model.invoke([&] { owner->endDialog(ui::IDCANCEL); });
        wxtest::pumpFor(300);
    }

    wxview::WxUiServices services;
    ui::UiThread model;
    PromptOwner* owner = nullptr;
    std::unique_ptr<wxview::ViewHost> host;
    wxWeakRef<wxview::DialogView> ownerView;
    wxWeakRef<wxview::DialogView> popupView;
};

class WindowGoes : public ::testing::TestWithParam<GoingCase> {};

} // namespace

// A window whose dialog ends while a prompt of its own is up (the model hides a modeless pop-up;
// the close of the program ends every dialog): the prompt ends first, as cancelled, and the
// window goes once the prompt's call has returned, whoever opened the prompt.
TEST_P(WindowGoes, WhileItsPromptIsUpThePromptEndsFirstAndTheWindowGoesAfterIt)
{
    WXTEST_REQUIRE_DISPLAY();
    const GoingCase& c = GetParam();
    TempDir folder;
    PopupOverOwner windows(c.kind, folder.path());
    ASSERT_TRUE(windows.show());
    wxWeakRef<wxview::DialogView>& view = windows.popupView;
    AskingPopup& popup = windows.owner->popup;

    // Once the prompt is up, the model hides the pop-up: its window goes, the prompt on it ends
    // first.
    HideWhenUp hider{c.shows, [&windows] { windows.hidePopup(); }};
    const guint hiding = g_timeout_add(50, &HideWhenUp::look, &hider);
    bool returned = false;
    Rescue rescue;
    rescue.from = [&] { return hider.hidden; };
    rescue.returned = [&] { return c.kind == PromptKind::SystemMenu ? returned : popup.answered >= 0; };
    const guint rescuing = g_timeout_add(50, &Rescue::look, &rescue);
    bool thereOnReturn = false;
    if (c.kind == PromptKind::SystemMenu)
        view->CallAfter([&] {
            view->showSystemMenu(wxPoint(10, 10));
            returned = true;
            thereOnReturn = view.get() != nullptr;
        });
    else
        view->forward([](ui::Dialog& d) { ui::input::click(d, kAskButton); });
    const bool ended = wxtest::pumpUntil(
        [&] { return hider.hidden && !wxtest::toolkitWindowUp(c.shows) && rescue.returned(); }, 20000);
    g_source_remove(hiding);
    g_source_remove(rescuing);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(rescue.rescued) << "the prompt stayed up";
    if (c.kind == PromptKind::SystemMenu)
        EXPECT_TRUE(thereOnReturn) << "the window went while its menu's call ran";
    else
        EXPECT_EQ(popup.answered, c.cancelled);
    EXPECT_TRUE(wxtest::pumpUntil([&] { return !view; }, 5000)) << "the window stayed";
    windows.end();
}

INSTANTIATE_TEST_SUITE_P(Prompts, WindowGoes, ::testing::ValuesIn(kGoingCases),
                         [](const ::testing::TestParamInfo<GoingCase>& info) { return info.param.name; });

namespace {

// While the owner's system menu is up: once the model has hidden the pop-up, notes whether its
// window is out of sight (not yet deleted) with the menu still up, then closes the menu as the
// user's Escape would.
struct WatchBesideMenu {
    PopupOverOwner* windows;
    bool hideAsked = false;
    int ticks = 0;
    bool outOfSightWithMenuUp = false;
    bool closedMenu = false;

    static int look(void* data)
    {
        auto* self = static_cast<WatchBesideMenu*>(data);
        if (self->closedMenu || !wxtest::toolkitWindowUp(wxtest::ToolkitWindow::Menu))
            return G_SOURCE_CONTINUE;
        if (!self->hideAsked) {
            self->hideAsked = true;
            self->windows->hidePopup();
            return G_SOURCE_CONTINUE;
        }
        wxview::DialogView* popup = self->windows->popupView.get();
        if (popup && !popup->IsShown() && ++self->ticks >= 4)
            self->outOfSightWithMenuUp = true;
        if (self->outOfSightWithMenuUp || !popup) {
            self->closedMenu = true;
            GList* windows = gtk_window_list_toplevels();
            for (GList* it = windows; it; it = it->next) {
                GtkWidget* child = gtk_bin_get_child(GTK_BIN(it->data));
                if (child && GTK_IS_MENU(child) && gtk_widget_get_mapped(child))
                    gtk_menu_shell_cancel(GTK_MENU_SHELL(child));
            }
            g_list_free(windows);
        }
        return G_SOURCE_CONTINUE;
    }
};

} // namespace

// A window that goes while a menu of another window is up leaves that menu alone: it is out of
// sight at once, and deleted once the menu's call has returned.
TEST(RealPrompts, AWindowThatGoesWhileAnotherWindowsMenuIsUpHidesAtOnceAndGoesAfterTheMenu)
{
    WXTEST_REQUIRE_DISPLAY();
    TempDir folder;
    PopupOverOwner windows(PromptKind::SystemMenu, folder.path());
    ASSERT_TRUE(windows.show());
    WatchBesideMenu watcher{&windows};
    const guint watching = g_timeout_add(50, &WatchBesideMenu::look, &watcher);
    bool returned = false;
    bool popupThereOnReturn = false;
    windows.ownerView->CallAfter([&] {
        windows.ownerView->showSystemMenu(wxPoint(10, 10));
        returned = true;
        popupThereOnReturn = windows.popupView.get() != nullptr;
    });
    const bool ended = wxtest::pumpUntil([&] { return returned; }, 20000);
    g_source_remove(watching);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(watcher.outOfSightWithMenuUp) << "the pop-up's window stayed in sight, or went, while the menu was up";
    EXPECT_TRUE(popupThereOnReturn);
    EXPECT_TRUE(wxtest::pumpUntil([&] { return !windows.popupView; }, 5000)) << "the pop-up's window stayed";
    EXPECT_TRUE(windows.ownerView) << "the owner's window went";
    windows.end();
}
