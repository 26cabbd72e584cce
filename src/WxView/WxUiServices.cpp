#include "WxView/WxUiServices.h"

#include "WxView/DialogView.h"
#include "WxView/ModelSnapshot.h"
#include "WxView/ToolkitTexts.h"

#include "UiModel/Dialog.h"
#include "UiModel/ModalWait.h"
#include "UiModel/UiThread.h"

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/thread.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <memory>
#include <mutex>
#include <vector>

namespace wxview {

namespace {

wxString wxText(const std::u16string& text)
{
    return wxString::FromUTF8(toUtf8(text).c_str());
}

wxWindow* topWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

// The windows that may own a prompt of the model's window `owner`, nearest first: the top-level
// window it lies in, then the one that was opened from, and so on (read on the model's thread).
std::vector<ui::WindowHandle> ownersOf(ui::Window* owner)
{
    std::vector<ui::WindowHandle> owners;
    for (ui::Window* w = owner ? owner->getTopLevel() : nullptr; w; w = w->getParent() ? w->getParent()->getTopLevel() : nullptr)
        owners.push_back(w->getHandle());
    return owners;
}

// The window shown for the nearest of those that has one (a dialog that is still starting has
// none yet: its prompts go to the window it is opened from); else the program's main window.
// A window that is going takes no prompt (PromptScope).
wxWindow* windowOf(const std::vector<ui::WindowHandle>& owners, DialogView** view = nullptr)
{
    for (ui::WindowHandle handle : owners)
        for (wxWindow* window : wxTopLevelWindows)
        {
            auto* shown = dynamic_cast<DialogView*>(window);
            if (shown && !shown->isGoing() && shown->surface().handle() == handle) {
                if (view)
                    *view = shown;
                return shown;
            }
        }
    wxWindow* top = topWindow();
    auto* topView = dynamic_cast<DialogView*>(top);
    if (!topView || !topView->isGoing())
        return top;
    for (wxWindow* window : wxTopLevelWindows) {
        auto* shown = dynamic_cast<DialogView*>(window);
        if (shown && !shown->isGoing())
            return shown;
    }
    return nullptr;
}

// Ends a box or chooser that is up (if any) as its Cancel does.
void cancelDialog(wxWindow* prompt)
{
    auto* widget = prompt ? static_cast<GtkWidget*>(prompt->GetHandle()) : nullptr;
    if (widget && GTK_IS_DIALOG(widget))
        gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_CANCEL);
}

// Where a chooser opens: the folder the model gives, or the user's home (a chooser left to
// itself opens on its list of recent files, where nothing can be chosen at once).
wxString startFolder(const std::u16string& given)
{
    const wxString folder = wxText(given);
    return !folder.empty() && wxDirExists(folder) ? folder : wxGetHomeDir();
}

// The folder chooser's Select takes a choice only while the chooser holds one. Until the chooser
// has loaded the folder it opened at it holds none, and the toolkit applies its own rule (Select
// only with something chosen) only once what is chosen changes; wx, taking the last of no
// folders, then asserts and reads outside its list, which ends the program. A user who clicks
// Select as the chooser comes up has chosen nothing yet: the button waits for the folder.
void allowChoiceWhenChosen(GtkFileChooser* chooser, gpointer)
{
    GSList* chosen = gtk_file_chooser_get_uris(chooser);
    gtk_dialog_set_response_sensitive(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT, chosen != nullptr);
    g_slist_free_full(chosen, g_free);
}

void chooseOnlyWhatIsChosen(wxDialog& chooser)
{
    GtkWidget* dialog = static_cast<GtkWidget*>(chooser.GetHandle());
    if (!dialog || !GTK_IS_FILE_CHOOSER(dialog) || !GTK_IS_DIALOG(dialog))
        return;
    g_signal_connect(dialog, "current-folder-changed", G_CALLBACK(&allowChoiceWhenChosen), nullptr);
    g_signal_connect(dialog, "selection-changed", G_CALLBACK(&allowChoiceWhenChosen), nullptr);
    allowChoiceWhenChosen(GTK_FILE_CHOOSER(dialog), nullptr);
}

// The program's menu commands are resource numbers, some of them above the highest number the
// toolkit takes for a menu item (0x7fff, the language menu's among them): the toolkit's menu
// numbers its items itself, from just above its own numbers, and the command chosen is found
// again from the number.
class MenuNumbers
{
public:
    int numberFor(int command)
    {
        m_commands.push_back(command);
        return kFirst + static_cast<int>(m_commands.size()) - 1;
    }
    // The command of a number the menu answered; 0 for none.
    int commandOf(int number) const
    {
        const int index = number - kFirst;
        return index >= 0 && index < static_cast<int>(m_commands.size()) ? m_commands[static_cast<size_t>(index)] : 0;
    }

private:
    static const int kFirst = wxID_HIGHEST + 1;
    std::vector<int> m_commands;
};

void fillMenu(wxMenu& menu, const ui::MenuItem& popup, MenuNumbers& numbers)
{
    for (const ui::MenuItem& item : popup.items)
    {
        if (item.command == 0 && !item.items.empty())
        {
            auto* sub = new wxMenu;
            fillMenu(*sub, item, numbers);
            menu.AppendSubMenu(sub, wxText(item.text));
        }
        else if (item.command == 0)
            menu.AppendSeparator();
        else
            menu.Append(numbers.numberFor(item.command), wxText(item.text));
    }
}

// The model's waits for wx under way, and those of them that run no loop.
std::atomic<int> g_waiting{0};
std::atomic<int> g_waitingAlone{0};

class Waiting {
public:
    explicit Waiting(std::atomic<int>& count) : m_count(count) { ++m_count; }
    ~Waiting() { --m_count; }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

private:
    std::atomic<int>& m_count;
};

} // namespace

bool modelWaitsForWx()
{
    return g_waiting.load() > 0;
}

bool modelWaitsForWxAlone()
{
    return g_waitingAlone.load() > 0;
}

bool invokeModel(ui::UiThread& model, const std::function<void()>& work, int waitMs)
{
    return !modelWaitsForWxAlone() && model.invoke(work, waitMs, &modelWaitsForWxAlone);
}

WxUiServices::WxUiServices() = default;

WxUiServices::~WxUiServices() = default;

void WxUiServices::setBoxButtons(const std::u16string& ok, const std::u16string& cancel, const std::string& language)
{
    std::lock_guard<std::mutex> guard(m_buttonsLock);
    m_okText = ok;
    m_cancelText = cancel;
    m_language.set(language);
}

namespace {

// Cancels the toolkit's boxes, choosers and pop-up menus that are up (wx's thread).
void cancelShownPrompts()
{
    GList* windows = gtk_window_list_toplevels();
    for (GList* it = windows; it; it = it->next) {
        GtkWidget* window = GTK_WIDGET(it->data);
        if (!gtk_widget_get_visible(window))
            continue;
        if (GTK_IS_DIALOG(window)) {
            gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_CANCEL);
            continue;
        }
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(window));
        if (child && GTK_IS_MENU(child))
            gtk_menu_shell_cancel(GTK_MENU_SHELL(child));
    }
    g_list_free(windows);
}

} // namespace

void WxUiServices::endPrompts()
{
    *m_ending = true;
    if (wxTheApp)
        wxTheApp->CallAfter(&cancelShownPrompts);
}

bool WxUiServices::onWxThread(const std::function<void()>& work)
{
    if (m_down || *m_ending || !wxTheApp)
        return false;
    if (wxThread::IsMain())
    {
        work();
        return true;
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    // Made on the model's thread: while it waits, its loop goes on (the rows the worker threads
    // post, the view's snapshots), as a box's own loop does.
    const ui::ModalWait wait;
    const Waiting waiting(g_waiting);
    std::shared_ptr<std::atomic<bool>> ending = m_ending;
    wxTheApp->CallAfter([done, work, ending, wait] {
        // The program began to close before the prompt came up: it is not shown.
        if (!*ending)
            work();
        *done = true;
        wait.wake();
    });
    // The user takes the time they need; only wx going away ends the wait early. While the
    // program closes, the prompt is cancelled again now and then, in case it came up only after
    // the first time, and the model's own work waits until the prompt has returned: wx's thread
    // then waits for none of it (invokeModel), so that it gets to the prompt.
    int waits = 0;
    while (!*done) {
        if (m_down)
            return false;
        const bool closing = *m_ending;
        if (closing && ++waits % 10 == 0)
            wxTheApp->CallAfter(&cancelShownPrompts);
        const auto answered = [&] { return *done || m_down || (*m_ending && !closing); };
        if (closing) {
            const Waiting alone(g_waitingAlone);
            wait.wait(answered, 100, false);
        } else {
            wait.wait(answered, 100, true);
        }
    }
    return !*m_ending;
}

// Every prompt is owned by the window that asked for it: it opens above that window, and that
// window (not the main one) comes back to the front when it closes.
int WxUiServices::messageBox(ui::Window* owner, const std::u16string& text, const std::u16string& caption, unsigned type)
{
    int answer = type == ui::MB_OKCANCEL ? ui::IDCANCEL_ANSWER : ui::IDOK_ANSWER;
    const std::vector<ui::WindowHandle> owners = ownersOf(owner);
    std::u16string okText;
    std::u16string cancelText;
    {
        std::lock_guard<std::mutex> guard(m_buttonsLock);
        okText = m_okText;
        cancelText = m_cancelText;
    }
    const std::string language = windowsLanguage();
    const bool answered = onWxThread([&] {
        const long style = type == ui::MB_OKCANCEL ? (wxOK | wxCANCEL) : wxOK;
        wxWindow* const parent = windowOf(owners);
        // Made before the box, so that it ends after the box has gone (the box's end touches
        // its window).
        wxWindow* up = nullptr;
        const PromptScope scope(parent, [&up] { cancelDialog(up); });
        wxMessageDialog box(parent, wxText(text), wxText(caption), style);
        up = &box;
        // The buttons speak the language of the windows, not the process's.
        const wxString ok = wxText(okText.empty() ? stockButtonText(wxID_OK, language) : okText);
        const wxString cancel = wxText(cancelText.empty() ? stockButtonText(wxID_CANCEL, language) : cancelText);
        if (type == ui::MB_OKCANCEL)
            box.SetOKCancelLabels(ok, cancel);
        else
            box.SetOKLabel(ok);
        const int shown = box.ShowModal();
        // A box whose window went meanwhile was not answered.
        if (scope.windowGone())
            answer = type == ui::MB_OKCANCEL ? ui::IDCANCEL_ANSWER : ui::IDOK_ANSWER;
        else
            answer = shown == wxID_OK ? ui::IDOK_ANSWER : ui::IDCANCEL_ANSWER;
    });
    // Not shown, or ended because the program closes: as a cancel (OK for a box with OK only).
    if (!answered)
        answer = type == ui::MB_OKCANCEL ? ui::IDCANCEL_ANSWER : ui::IDOK_ANSWER;
    return answer;
}

bool WxUiServices::browseForFolder(ui::Window* owner, const std::u16string& title, unsigned, std::u16string& path)
{
    bool chosen = false;
    std::u16string chosenPath;
    const std::vector<ui::WindowHandle> owners = ownersOf(owner);
    const bool answered = onWxThread([&] {
        wxWindow* const parent = windowOf(owners);
        wxWindow* up = nullptr;
        const PromptScope scope(parent, [&up] { cancelDialog(up); });
        wxDirDialog chooser(parent, wxText(title), startFolder(path), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
        up = &chooser;
        chooseOnlyWhatIsChosen(chooser);
        if (chooser.ShowModal() == wxID_OK && !scope.windowGone()) {
            chosenPath = fromUtf8(std::string(chooser.GetPath().utf8_str()));
            chosen = true;
        }
    });
    if (!answered || !chosen)
        return false;
    path = chosenPath;
    return true;
}

bool WxUiServices::getOpenFileName(ui::Window* owner, const std::u16string& title, unsigned, std::u16string& path)
{
    bool chosen = false;
    std::u16string chosenPath;
    const std::vector<ui::WindowHandle> owners = ownersOf(owner);
    const bool answered = onWxThread([&] {
        wxWindow* const parent = windowOf(owners);
        wxWindow* up = nullptr;
        const PromptScope scope(parent, [&up] { cancelDialog(up); });
        wxFileDialog chooser(parent, wxText(title), startFolder(path), wxEmptyString, "*",
                             wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        up = &chooser;
        if (chooser.ShowModal() == wxID_OK && !scope.windowGone()) {
            chosenPath = fromUtf8(std::string(chooser.GetPath().utf8_str()));
            chosen = true;
        }
    });
    if (!answered || !chosen)
        return false;
    path = chosenPath;
    return true;
}

int WxUiServices::trackPopupMenu(const ui::MenuItem& popup, unsigned, const ui::Point& screen, ui::Window* owner)
{
    // The model's screen is not the real one: the point is taken relative to the owner's top-level
    // window and placed on that window's view.
    ui::Point local = screen;
    if (owner)
    {
        const ui::Point origin = owner->getTopLevel()->clientToScreen(ui::Point{0, 0});
        local = ui::Point{screen.x - origin.x, screen.y - origin.y};
    }
    // Only the owner's own window knows where the point lies on it.
    const std::vector<ui::WindowHandle> owners = ownersOf(owner);
    const std::vector<ui::WindowHandle> ownWindow(owners.begin(), owners.begin() + (owners.empty() ? 0 : 1));
    int command = 0;
    const bool answered = onWxThread([&] {
        DialogView* view = nullptr;
        wxWindow* window = windowOf(ownWindow, &view);
        if (!window)
            return;
        wxMenu menu;
        MenuNumbers numbers;
        fillMenu(menu, popup, numbers);
        const wxPoint at = view ? view->surface().fromModelPixels(wxPoint(local.x, local.y))
                                : window->ScreenToClient(wxPoint(screen.x, screen.y));
        const int chosen = popUpMenu(*window, menu, at);
        command = chosen == wxID_NONE ? 0 : numbers.commandOf(chosen);
    });
    return answered ? command : 0;
}

bool WxUiServices::loadPicture(const std::string& path, ui::Picture& picture)
{
    // Image handlers are registered once, on wx's thread, when the view starts.
    wxImage image;
    wxLogNull quiet;
    if (!image.LoadFile(wxString::FromUTF8(path.c_str())) || !image.IsOk())
        return false;
    picture.clear();
    picture.width = image.GetWidth();
    picture.height = image.GetHeight();
    picture.bitsPerPixel = image.HasAlpha() ? 32 : 24;
    picture.pixels.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4u);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    for (size_t i = 0, n = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height); i < n; ++i)
    {
        picture.pixels[i * 4] = rgb[i * 3 + 2];
        picture.pixels[i * 4 + 1] = rgb[i * 3 + 1];
        picture.pixels[i * 4 + 2] = rgb[i * 3];
        picture.pixels[i * 4 + 3] = alpha ? alpha[i] : 255;
    }
    return true;
}

} // namespace wxview
