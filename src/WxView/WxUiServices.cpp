#include "WxView/WxUiServices.h"

#include "WxView/DialogView.h"
#include "WxView/ModelSnapshot.h"

#include "UiModel/Dialog.h"

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/thread.h>

#include <condition_variable>
#include <memory>
#include <mutex>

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

// The window shown for a dialog made from that template, or null.
DialogView* viewOfTemplate(int templateId)
{
    if (templateId == 0)
        return nullptr;
    for (wxWindow* window : wxTopLevelWindows)
    {
        auto* view = dynamic_cast<DialogView*>(window);
        if (view && !view->IsBeingDeleted() && view->snapshot().templateId == templateId)
            return view;
    }
    return nullptr;
}

void fillMenu(wxMenu& menu, const ui::MenuItem& popup)
{
    for (const ui::MenuItem& item : popup.items)
    {
        if (item.command == 0 && !item.items.empty())
        {
            auto* sub = new wxMenu;
            fillMenu(*sub, item);
            menu.AppendSubMenu(sub, wxText(item.text));
        }
        else if (item.command == 0)
            menu.AppendSeparator();
        else
            menu.Append(item.command, wxText(item.text));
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

int WxUiServices::messageBox(ui::Window*, const std::u16string& text, const std::u16string& caption, unsigned type)
{
    int answer = type == ui::MB_OKCANCEL ? ui::IDCANCEL_ANSWER : ui::IDOK_ANSWER;
    onWxThread([&] {
        const long style = type == ui::MB_OKCANCEL ? (wxOK | wxCANCEL) : wxOK;
        wxMessageDialog box(topWindow(), wxText(text), wxText(caption), style);
        answer = box.ShowModal() == wxID_OK ? ui::IDOK_ANSWER : ui::IDCANCEL_ANSWER;
    });
    return answer;
}

bool WxUiServices::browseForFolder(ui::Window*, const std::u16string& title, unsigned, std::u16string& path)
{
    bool chosen = false;
    onWxThread([&] {
        wxDirDialog chooser(topWindow(), wxText(title), wxEmptyString, wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
        if (chooser.ShowModal() == wxID_OK)
        {
            path = fromUtf8(std::string(chooser.GetPath().utf8_str()));
            chosen = true;
        }
    });
    return chosen;
}

bool WxUiServices::getOpenFileName(ui::Window*, const std::u16string& title, unsigned, std::u16string& path)
{
    bool chosen = false;
    onWxThread([&] {
        wxFileDialog chooser(topWindow(), wxText(title), wxEmptyString, wxEmptyString, "*",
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
    int ownerTemplate = 0;
    if (owner)
    {
        ui::Window* top = owner->getTopLevel();
        const ui::Point origin = top->clientToScreen(ui::Point{0, 0});
        local = ui::Point{screen.x - origin.x, screen.y - origin.y};
        if (auto* dialog = dynamic_cast<ui::Dialog*>(top))
            ownerTemplate = dialog->getTemplateId();
    }
    int command = 0;
    onWxThread([&] {
        DialogView* view = viewOfTemplate(ownerTemplate);
        wxWindow* window = view ? view : topWindow();
        if (!window)
            return;
        wxMenu menu;
        fillMenu(menu, popup);
        const wxPoint at = view ? view->surface().fromModelPixels(wxPoint(local.x, local.y))
                                : window->ScreenToClient(wxPoint(screen.x, screen.y));
        const int chosen = window->GetPopupMenuSelectionFromUser(menu, at);
        command = chosen == wxID_NONE ? 0 : chosen;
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
