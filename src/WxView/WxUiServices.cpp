#include "WxView/WxUiServices.h"

#include "WxView/DialogView.h"
#include "WxView/ModelSnapshot.h"

#include "UiModel/Dialog.h"

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/utils.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/thread.h>
#include <wx/translation.h>

#include <condition_variable>
#include <map>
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
wxWindow* windowOf(const std::vector<ui::WindowHandle>& owners, DialogView** view = nullptr)
{
    for (ui::WindowHandle handle : owners)
        for (wxWindow* window : wxTopLevelWindows)
        {
            auto* shown = dynamic_cast<DialogView*>(window);
            if (shown && !shown->IsBeingDeleted() && shown->surface().handle() == handle)
            {
                if (view)
                    *view = shown;
                return shown;
            }
        }
    return topWindow();
}

// Where a chooser opens: the folder the model gives, or the user's home (a chooser left to
// itself opens on its list of recent files, where nothing can be chosen at once).
wxString startFolder(const std::u16string& given)
{
    const wxString folder = wxText(given);
    return !folder.empty() && wxDirExists(folder) ? folder : wxGetHomeDir();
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

std::atomic<int> g_waiting{0};

struct Waiting
{
    Waiting() { ++g_waiting; }
    ~Waiting() { --g_waiting; }
};

} // namespace

bool modelWaitsForWx()
{
    return g_waiting.load() > 0;
}

std::u16string stockButtonText(int id, const std::string& language)
{
    // GTK's own catalogue gives its buttons their texts; it is read for the language asked,
    // whatever the process's locale.
    static const char* const kDomain = "gtk30";
    static std::map<std::string, std::unique_ptr<wxTranslations>> catalogues;
    std::unique_ptr<wxTranslations>& catalogue = catalogues[language];
    if (!catalogue)
    {
        static bool searched = false;
        if (!searched)
        {
            wxFileTranslationsLoader::AddCatalogLookupPathPrefix("/usr/share/locale");
            searched = true;
        }
        catalogue.reset(new wxTranslations);
        catalogue->SetLanguage(wxString::FromUTF8(language.c_str()));
        wxLogNull quiet;
        catalogue->AddCatalog(kDomain);
    }
    const wxString original = id == wxID_OK ? "_OK" : id == wxID_CANCEL ? "_Cancel" : "";
    if (original.empty())
        return std::u16string();
    const wxString* translated = catalogue->GetTranslatedString(original, kDomain);
    wxString text = translated ? *translated : original;
    // The toolkit marks the mnemonic with "_", wx with "&".
    text.Replace("&", "&&");
    text.Replace("_", "&");
    return fromUtf8(std::string(text.utf8_str()));
}

void WxUiServices::setBoxButtons(const std::u16string& ok, const std::u16string& cancel, const std::string& language)
{
    std::lock_guard<std::mutex> guard(m_buttonsLock);
    m_okText = ok;
    m_cancelText = cancel;
    m_language = language;
}

bool WxUiServices::onWxThread(const std::function<void()>& work)
{
    if (m_down || !wxTheApp)
        return false;
    if (wxThread::IsMain())
    {
        work();
        return true;
    }
    struct Done
    {
        std::mutex lock;
        std::condition_variable changed;
        bool done = false;
    };
    auto state = std::make_shared<Done>();
    Waiting waiting;
    wxTheApp->CallAfter([state, work] {
        work();
        std::lock_guard<std::mutex> guard(state->lock);
        state->done = true;
        state->changed.notify_all();
    });
    std::unique_lock<std::mutex> lock(state->lock);
    // The user takes the time they need; only wx going away ends the wait early.
    while (!state->done)
    {
        if (m_down)
            return false;
        state->changed.wait_for(lock, std::chrono::milliseconds(100));
    }
    return true;
}

// Every prompt is owned by the window that asked for it: it opens above that window, and that
// window (not the main one) comes back to the front when it closes.
int WxUiServices::messageBox(ui::Window* owner, const std::u16string& text, const std::u16string& caption, unsigned type)
{
    int answer = type == ui::MB_OKCANCEL ? ui::IDCANCEL_ANSWER : ui::IDOK_ANSWER;
    const std::vector<ui::WindowHandle> owners = ownersOf(owner);
    std::u16string okText;
    std::u16string cancelText;
    std::string language;
    {
        std::lock_guard<std::mutex> guard(m_buttonsLock);
        okText = m_okText;
        cancelText = m_cancelText;
        language = m_language;
    }
    onWxThread([&] {
        const long style = type == ui::MB_OKCANCEL ? (wxOK | wxCANCEL) : wxOK;
        wxMessageDialog box(windowOf(owners), wxText(text), wxText(caption), style);
        // The buttons speak the language of the windows, not the process's.
        if (!language.empty())
        {
            const wxString ok = wxText(okText.empty() ? stockButtonText(wxID_OK, language) : okText);
            const wxString cancel = wxText(cancelText.empty() ? stockButtonText(wxID_CANCEL, language) : cancelText);
            if (type == ui::MB_OKCANCEL)
                box.SetOKCancelLabels(ok, cancel);
            else
                box.SetOKLabel(ok);
        }
        answer = box.ShowModal() == wxID_OK ? ui::IDOK_ANSWER : ui::IDCANCEL_ANSWER;
    });
    return answer;
}

bool WxUiServices::browseForFolder(ui::Window* owner, const std::u16string& title, unsigned, std::u16string& path)
{
    bool chosen = false;
    const std::vector<ui::WindowHandle> owners = ownersOf(owner);
    onWxThread([&] {
        wxDirDialog chooser(windowOf(owners), wxText(title), startFolder(path), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
        if (chooser.ShowModal() == wxID_OK)
        {
            path = fromUtf8(std::string(chooser.GetPath().utf8_str()));
            chosen = true;
        }
    });
    return chosen;
}

bool WxUiServices::getOpenFileName(ui::Window* owner, const std::u16string& title, unsigned, std::u16string& path)
{
    bool chosen = false;
    const std::vector<ui::WindowHandle> owners = ownersOf(owner);
    onWxThread([&] {
        wxFileDialog chooser(windowOf(owners), wxText(title), startFolder(path), wxEmptyString, "*",
                             wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (chooser.ShowModal() == wxID_OK)
        {
            path = fromUtf8(std::string(chooser.GetPath().utf8_str()));
            chosen = true;
        }
    });
    return chosen;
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
    onWxThread([&] {
        DialogView* view = nullptr;
        wxWindow* window = windowOf(ownWindow, &view);
        if (!window)
            return;
        wxMenu menu;
        MenuNumbers numbers;
        fillMenu(menu, popup, numbers);
        const wxPoint at = view ? view->surface().fromModelPixels(wxPoint(local.x, local.y))
                                : window->ScreenToClient(wxPoint(screen.x, screen.y));
        const int chosen = window->GetPopupMenuSelectionFromUser(menu, at);
        command = chosen == wxID_NONE ? 0 : numbers.commandOf(chosen);
    });
    return command;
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
