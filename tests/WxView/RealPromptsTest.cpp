// The desktop services as the program shows them: a message box, the folder chooser or the file
// chooser asked for on the model's thread opens as the toolkit's own dialog on wx's thread, shows
// the model's text, and what the user answers comes back to the model. The user is played by a watcher
// that looks for the dialog on the screen, takes its picture and answers it.

#include <gtest/gtest.h>

#include "WxView/WxTestSupport.h"
#include "WxView/ModelSnapshot.h"
#include "WxView/WxUiServices.h"

#include "WxView/DialogView.h"
#include "WxView/ViewHost.h"

#include "UiModel/Dialog.h"
#include "UiModel/UiApplication.h"
#include "UiModel/UiThread.h"
#include "UiModel/UserInput.h"

#include <gtk/gtk.h>

#include "Technic/TempDir.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Presses a button of every message box that comes up, one answer per box, in order.
struct BoxWatcher
{
    std::vector<int> responses; // GTK responses to give
    std::vector<std::string> texts;
    std::vector<std::string> pictures;
    size_t answered = 0;

    static gboolean look(gpointer data)
    {
        auto* self = static_cast<BoxWatcher*>(data);
        GList* windows = gtk_window_list_toplevels();
        for (GList* it = windows; it; it = it->next)
        {
            GtkWidget* widget = GTK_WIDGET(it->data);
            if (!GTK_IS_MESSAGE_DIALOG(widget) || !gtk_widget_get_mapped(widget) ||
                self->answered >= self->responses.size())
                continue;
            gchar* text = nullptr;
            g_object_get(widget, "text", &text, nullptr);
            self->texts.push_back(text ? text : "");
            g_free(text);
            self->pictures.push_back(save(widget, "message-box-" + std::to_string(self->answered + 1)));
            gtk_dialog_response(GTK_DIALOG(widget), self->responses[self->answered++]);
        }
        g_list_free(windows);
        return G_SOURCE_CONTINUE;
    }

    // The box's picture in the screenshot folder; the path, empty when it could not be taken.
    static std::string save(GtkWidget* widget, const std::string& name)
    {
        GdkWindow* window = gtk_widget_get_window(widget);
        if (!window)
            return "";
        GdkPixbuf* picture =
            gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window), gdk_window_get_height(window));
        if (!picture)
            return "";
        const std::string path = wxtest::screenshotDir() + "/" + name + ".png";
        const bool saved = gdk_pixbuf_save(picture, path.c_str(), "png", nullptr, nullptr);
        g_object_unref(picture);
        return saved ? path : "";
    }
};

} // namespace

TEST(RealPrompts, AMessageBoxShowsTheModelsTextAndTheUsersAnswerComesBack)
{
    WXTEST_REQUIRE_DISPLAY();
    BoxWatcher watcher;
    watcher.responses = {GTK_RESPONSE_OK, GTK_RESPONSE_CANCEL, GTK_RESPONSE_OK};
    const guint source = g_timeout_add(50, &BoxWatcher::look, &watcher);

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

namespace {

// Answers the first file or folder chooser that comes up: shows `folder` in it, picks `file`
// there when one is named, and then gives `response`.
struct ChooserWatcher
{
    std::string folder;
    std::string file;
    int response = GTK_RESPONSE_ACCEPT;
    std::string pictureName = "folder-chooser";
    std::string title;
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
                gtk_file_chooser_set_current_folder(chooser, self->folder.c_str());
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
            self->picture = BoxWatcher::save(widget, self->pictureName);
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
    TempDir chosen;
    ChooserWatcher watcher;
    watcher.folder = chosen.path();
    const guint source = g_timeout_add(50, &ChooserWatcher::look, &watcher);

    wxview::WxUiServices services;
    std::u16string path;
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

TEST(RealPrompts, TheFileChooserHandsTheChosenFileToTheModelAndACancelChangesNothing)
{
    WXTEST_REQUIRE_DISPLAY();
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
        {GTK_RESPONSE_CANCEL, false, "left as it was"},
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
        std::u16string path = u"left as it was";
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

// Chooses the second item of the first menu that comes up and notes where it came up.
struct MenuWatcher
{
    wxPoint origin{-1, -1};
    bool answered = false;

    static gboolean look(gpointer data)
    {
        auto* self = static_cast<MenuWatcher*>(data);
        GList* windows = gtk_window_list_toplevels();
        for (GList* it = windows; it && !self->answered; it = it->next)
        {
            GtkWidget* child = gtk_bin_get_child(GTK_BIN(it->data));
            if (!child || !GTK_IS_MENU(child) || !gtk_widget_get_mapped(child))
                continue;
            int x = 0;
            int y = 0;
            gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(it->data)), &x, &y);
            self->origin = wxPoint(x, y);
            GList* items = gtk_container_get_children(GTK_CONTAINER(child));
            if (g_list_length(items) >= 2)
                gtk_menu_shell_activate_item(GTK_MENU_SHELL(child), GTK_WIDGET(g_list_nth_data(items, 1)), TRUE);
            g_list_free(items);
            self->answered = true;
        }
        g_list_free(windows);
        return G_SOURCE_CONTINUE;
    }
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

        MenuWatcher watcher;
        const guint source = g_timeout_add(50, &MenuWatcher::look, &watcher);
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
