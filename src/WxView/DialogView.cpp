#include "WxView/DialogView.h"

#include "UiModel/Dialog.h"
#include "UiModel/UiThread.h"
#include "UiModel/UserInput.h"
#include "WxView/AddressField.h"
#include "WxView/DrawnList.h"
#include "WxView/Pictures.h"
#include "WxView/TextFit.h"
#include "WxView/ToolkitTexts.h"
#include "WxView/WindowFocus.h"
#include "WxView/WindowsLanguage.h"
#include "WxView/WxUiServices.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace wxview {

namespace {

const int kRefreshMs = 100;
// What the toolkit's tree adds to the height of its images for a line.
const int kTreeLineSpacing = 2;
const int kModelWaitMs = 2000;
// How much wider a horizontal base unit is than the average letter of the dialog's font.
const double kBaseUnitWidening = 4.0 / 3.0;

// The height of an edit line in dialog units, as the resources give their edits.
const int kEditLineUnits = 14;

wxString wxText(const std::u16string& text)
{
    return wxString::FromUTF8(toUtf8(text).c_str());
}

std::u16string modelText(const wxString& text)
{
    return fromUtf8(std::string(text.utf8_str()));
}

long frameStyle(uint32_t windowStyle)
{
    if (windowStyle & ui::WS_CAPTION)
        return wxCAPTION | wxCLOSE_BOX | wxMINIMIZE_BOX | wxSYSTEM_MENU;
    // A caption-less window paints its own title bar.
    return wxBORDER_NONE | wxMINIMIZE_BOX | wxSYSTEM_MENU;
}

wxColour colourOf(ui::Colour c)
{
    return wxColour(static_cast<unsigned char>(c & 0xFF), static_cast<unsigned char>((c >> 8) & 0xFF),
                    static_cast<unsigned char>((c >> 16) & 0xFF));
}

// Text in a rectangle with the drawing format of the model's statics and buttons: one line, or
// with a word break lines as wide as the rectangle from its top (vertical centring is for one
// line only).
void drawFormatted(wxDC& dc, const wxString& text, const wxRect& rect, unsigned format)
{
    int align = 0;
    if (format & ui::DT_CENTER)
        align |= wxALIGN_CENTER_HORIZONTAL;
    else if (format & ui::DT_RIGHT)
        align |= wxALIGN_RIGHT;
    if (!(format & ui::DT_WORDBREAK) || (format & ui::DT_SINGLELINE))
    {
        if (format & ui::DT_VCENTER)
            align |= wxALIGN_CENTER_VERTICAL;
        dc.DrawLabel(text, rect, align);
        return;
    }
    wxRect line = rect;
    for (const wxString& shown : wrapLines(dc, text, rect.width))
    {
        line.height = dc.GetTextExtent(shown.empty() ? wxString(" ") : shown).y;
        dc.DrawLabel(shown, line, align);
        line.y += line.height;
    }
}

// The toolkit's combo box with a text part gives its arrow button a tab stop of its own.
void keepArrowOutOfTabOrder(GtkWidget* widget)
{
    if (GTK_IS_TOGGLE_BUTTON(widget))
        gtk_widget_set_can_focus(widget, FALSE);
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget), [](GtkWidget* part, gpointer) { keepArrowOutOfTabOrder(part); }, nullptr);
}

bool takesBackground(ui::ControlKind kind)
{
    return kind != ui::ControlKind::PushButton && kind != ui::ControlKind::CheckBox &&
           kind != ui::ControlKind::GroupBox && kind != ui::ControlKind::Static;
}

// Paints what lies under a control (the dialog's surface) into the control's DC; the point is
// the control's place on the surface.
using Underlay = std::function<void(wxDC&, const wxPoint&)>;

// A button the program draws from four bitmaps (hover, normal, pressed, disabled) with its
// caption over them; the look follows the mouse here, the click goes to the model.
class PictureButton : public wxWindow, public DrawsTexts
{
public:
    PictureButton(wxWindow* parent, const wxRect& rect, Underlay underlay, std::function<void()> onClick)
        : wxWindow(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE | wxTRANSPARENT_WINDOW),
          m_underlay(std::move(underlay)), m_onClick(std::move(onClick))
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &PictureButton::onPaint, this);
        Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
            if (!inRegion(e.GetPosition()))
                return passOn(e);
            setHover(true);
        });
        Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) {
            m_pressed = false;
            setHover(false);
        });
        Bind(wxEVT_LEFT_DOWN, &PictureButton::onPress, this);
        Bind(wxEVT_LEFT_DCLICK, &PictureButton::onPress, this); // a double click counts as a press
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
            if (!m_pressed)
                return passOn(e);
            const bool click = GetClientRect().Contains(e.GetPosition()) && inRegion(e.GetPosition());
            m_pressed = false;
            Refresh();
            if (click && IsEnabled())
                m_onClick();
        });
    }

    // Whether a point of the button is its own: the pixels of the normal bitmap in a key colour
    // are not (what lies under them gets the mouse there).
    bool inRegion(const wxPoint& p) const
    {
        if (!m_shape.IsOk() || !m_shape.HasAlpha() || p.x < 0 || p.y < 0 || p.x >= m_shape.GetWidth() ||
            p.y >= m_shape.GetHeight())
            return true;
        return m_shape.GetAlpha(p.x, p.y) != 0;
    }

    void setLook(const ControlSnapshot& c)
    {
        for (int i = 0; i < 4; ++i)
            m_bitmaps[i] = c.bitmaps[i] ? loadResourceBitmap(c.bitmaps[i]) : wxBitmap();
        m_shape = m_bitmaps[1].IsOk() ? m_bitmaps[1].ConvertToImage() : wxImage();
        m_caption = wxText(c.painted ? c.paintedText : c.text);
        m_textColour = c.enabled ? colourOf(c.textColour) : wxColour(150, 150, 150);
        m_font = drawnFont(c.fontSize, c.fontFace, GetFont());
        Refresh();
    }
    void onPress(wxMouseEvent& e)
    {
        if (!inRegion(e.GetPosition()))
            return passOn(e);
        m_pressed = true;
        Refresh();
    }
    void setHover(bool hover)
    {
        if (hover == m_hover)
            return;
        m_hover = hover;
        Refresh();
    }
    // The mouse outside the button's region goes to the surface under it.
    void passOn(wxMouseEvent& e)
    {
        setHover(false);
        wxMouseEvent under(e);
        under.SetEventObject(GetParent());
        under.SetPosition(e.GetPosition() + GetPosition());
        GetParent()->GetEventHandler()->ProcessEvent(under);
    }

    std::vector<DrawnText> drawnTexts() const override
    {
        return {DrawnText{"caption", m_caption, m_font, GetClientSize(), false}};
    }

    // The state index drawn now: 0 hover, 1 normal, 2 pressed, 3 disabled.
    int look() const { return !IsEnabled() ? 3 : m_pressed ? 2 : m_hover ? 0 : 1; }
    void click() { m_onClick(); }

private:
    void onPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        m_underlay(dc, GetPosition());
        const wxBitmap& bitmap = m_bitmaps[look()].IsOk() ? m_bitmaps[look()] : m_bitmaps[1];
        if (bitmap.IsOk())
            dc.DrawBitmap(bitmap, 0, 0, true);
        else
        {
            dc.SetPen(wxPen(wxColour(120, 120, 120)));
            dc.SetBrush(wxBrush(look() == 2 ? wxColour(200, 200, 200) : wxColour(230, 230, 230)));
            dc.DrawRectangle(GetClientRect());
        }
        dc.SetFont(m_font);
        dc.SetTextForeground(m_textColour);
        drawFormatted(dc, m_caption, GetClientRect(), ui::DT_CENTER | ui::DT_VCENTER);
    }

    Underlay m_underlay;
    std::function<void()> m_onClick;
    wxBitmap m_bitmaps[4];
    wxImage m_shape; // the normal bitmap, for the button's region
    wxString m_caption;
    wxColour m_textColour = *wxBLACK;
    wxFont m_font;
    bool m_hover = false;
    bool m_pressed = false;
};

// A static text the program paints itself: its own font, colour and format on the dialog's
// background, 3 pixels in from the left.
class PaintedStatic : public wxWindow, public DrawsTexts
{
public:
    PaintedStatic(wxWindow* parent, const wxRect& rect, Underlay underlay)
        : wxWindow(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE), m_underlay(std::move(underlay))
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            m_underlay(dc, GetPosition());
            dc.SetFont(m_font);
            dc.SetTextForeground(m_colour);
            drawFormatted(dc, m_text, textArea(), m_format);
        });
    }

    // A text, not a control: neither a click nor a key gives it the focus.
    bool AcceptsFocus() const override { return false; }

    std::vector<DrawnText> drawnTexts() const override
    {
        const bool wraps = (m_format & ui::DT_WORDBREAK) && !(m_format & ui::DT_SINGLELINE);
        return {DrawnText{"text", m_text, m_font, textArea().GetSize(), wraps}};
    }

    void setLook(const ControlSnapshot& c)
    {
        m_text = wxText(c.paintedText);
        m_colour = colourOf(c.textColour);
        m_format = c.format;
        m_font = drawnFont(c.fontSize, c.fontFace, GetFont());
        Refresh();
    }
    wxString GetLabel() const override { return m_text; }

private:
    wxRect textArea() const
    {
        wxRect area = GetClientRect();
        area.x += 3;
        area.width -= 3;
        return area;
    }

    Underlay m_underlay;
    wxString m_text;
    wxColour m_colour = *wxWHITE;
    unsigned m_format = 0;
    wxFont m_font;
};

// A stretch in which the view sets widgets to the model's state: the toolkit's events for what it
// sets are not the user's input (DialogView.h).
class ShowingModel {
public:
    explicit ShowingModel(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~ShowingModel() { m_flag = m_was; }
    ShowingModel(const ShowingModel&) = delete;
    ShowingModel& operator=(const ShowingModel&) = delete;

private:
    bool& m_flag;
    const bool m_was;
};

// The tree's entry at that place among the roots (the model numbers them so); none for -1 or a
// place past the last.
wxTreeItemId treeEntry(const wxTreeCtrl& tree, int index)
{
    wxTreeItemIdValue cookie;
    wxTreeItemId entry = index >= 0 ? tree.GetFirstChild(tree.GetRootItem(), cookie) : wxTreeItemId();
    for (int i = 0; i < index && entry.IsOk(); ++i)
        entry = tree.GetNextChild(tree.GetRootItem(), cookie);
    return entry;
}

// The other way round: the place of an entry, -1 for what is none (the hidden root).
int entryIndex(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    int index = 0;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId entry = tree.GetFirstChild(tree.GetRootItem(), cookie); entry.IsOk();
         entry = tree.GetNextChild(tree.GetRootItem(), cookie), ++index)
        if (entry == item)
            return index;
    return -1;
}

// The toolkit's tree shows its focus only on the entry that is selected. While none is (as the
// repair dialog opens), a tree that has the focus frames the entry a key would act on with the
// focus rectangle, so that Tab shows where it went; it selects nothing by itself, so the dialog's
// page stays as it is.
class FocusCueTree : public wxTreeCtrl {
public:
    FocusCueTree(wxWindow* parent, const wxRect& rect, long style)
        : wxTreeCtrl(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), style)
    {
        Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            OnPaint(event);
            drawFocusCue();
        });
        auto redraw = [this](wxFocusEvent& event) {
            Refresh();
            event.Skip();
        };
        Bind(wxEVT_SET_FOCUS, redraw);
        Bind(wxEVT_KILL_FOCUS, redraw);
    }

private:
    void drawFocusCue()
    {
        // The entry a key acts on: the tree's current one, else (none, or the hidden root) its
        // first. A selected one shows the focus by itself.
        wxTreeItemId entry = GetFocusedItem();
        if (!entry.IsOk() || entry == GetRootItem()) {
            wxTreeItemIdValue cookie;
            entry = GetFirstChild(GetRootItem(), cookie);
        }
        wxRect place;
        if (!holdsFocus(*this) || !entry.IsOk() || IsSelected(entry) || !GetBoundingRect(entry, place, true))
            return;
        wxPaintDC dc(this);
        wxRendererNative::Get().DrawFocusRect(this, dc, place.Inflate(2, 0));
    }
};

} // namespace

DialogSurface::DialogSurface(ui::UiThread& model, ui::WindowHandle handle, DialogSnapshot first, wxWindow* parent,
                             DialogView* frame)
    : m_model(model), m_frame(frame), m_handle(handle), m_snapshot(std::move(first)), m_timer(this),
      m_link(std::make_shared<Link>())
{
    m_link->surface = this;
    // The first snapshot was taken before any other of this surface.
    m_shown = ++m_link->taken;
    Create(parent, wxID_ANY);
    // Tab stops at the controls, never at the surface (a page whose controls are all disabled
    // would otherwise take the focus itself, showing none).
    m_container.DisableSelfFocus();
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &DialogSurface::paintBackdrop, this);
    Bind(wxEVT_LEFT_DOWN, &DialogSurface::onSurfaceMouse, this);
    Bind(wxEVT_MOTION, &DialogSurface::onSurfaceMouse, this);
    Bind(wxEVT_LEFT_UP, &DialogSurface::onSurfaceMouse, this);
    Bind(wxEVT_RIGHT_UP, &DialogSurface::onSurfaceMouse, this);
    measureFont();
    build();
    Bind(wxEVT_TIMER, &DialogSurface::onTimer, this);
    m_timer.Start(kRefreshMs);
}

DialogSurface::~DialogSurface()
{
    m_timer.Stop();
    std::lock_guard<std::mutex> guard(m_link->lock);
    m_link->surface = nullptr;
}

DialogView* DialogView::open(ui::UiThread& model, ui::WindowHandle handle, wxWindow* parent)
{
    DialogSnapshot first;
    if (!takeSnapshot(model, handle, first, kModelWaitMs))
        return nullptr;
    return new DialogView(model, handle, std::move(first), parent);
}

DialogView::DialogView(ui::UiThread& model, ui::WindowHandle handle, DialogSnapshot first, wxWindow* parent)
{
    // A window opened from another is owned by it (the window manager is told so, as a dialog's
    // "transient for"): it stays above its owner, and a prompt of the owner's does not bury it.
    const long owned = parent ? wxFRAME_FLOAT_ON_PARENT : 0;
    Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, frameStyle(first.windowStyle) | owned);
    m_surface = new DialogSurface(model, handle, std::move(first), this, this);
    SetTitle(wxText(m_surface->snapshot().caption));
    if (m_surface->snapshot().icon)
    {
        const wxBitmap icon = loadResourceIcon(m_surface->snapshot().icon);
        if (icon.IsOk())
        {
            wxIcon shown;
            shown.CopyFromBitmap(icon);
            SetIcon(shown);
        }
    }
    SetClientSize(m_surface->templateSize());
    Centre();
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        if (!event.CanVeto())
        {
            event.Skip();
            return;
        }
        event.Veto(); // the model decides; the window goes when the dialog does
        systemCommand(ui::SC_CLOSE);
    });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        if (key == WXK_SPACE && event.GetModifiers() == wxMOD_ALT)
            showSystemMenu(wxPoint(0, 0));
        else if (key == WXK_ESCAPE)
            forward([](ui::Dialog& d) { ui::input::pressKey(d, ui::VK_ESCAPE); });
        else if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers()) {
            // The dialog decides what Enter does (its focused push button, its default button,
            // OK; the main window takes it and does nothing), not the toolkit's widget: it goes to
            // the dialog or page whose control holds the focus.
            focusedSurface().forward([](ui::Dialog& d) { ui::input::pressKey(d, ui::VK_RETURN); });
        } else
            event.Skip();
    });
    // The model follows where the user puts the focus (a click, Tab, Shift+Tab), whichever part
    // of a widget takes it (the text of a combo box, a box of an address field).
    g_signal_connect_after(
        GetHandle(), "set-focus",
        G_CALLBACK(+[](GtkWindow*, GtkWidget*, gpointer view) { static_cast<DialogView*>(view)->focusMoved(); }), this);
    // The window manager minimises and restores the window too; the model follows.
    Bind(wxEVT_ICONIZE, [this](wxIconizeEvent& event) {
        const bool minimized = event.IsIconized();
        if (minimized != snapshot().minimized)
            forward([minimized](ui::Dialog& d) { d.showWindow(minimized ? ui::SW_MINIMIZE : ui::SW_RESTORE); });
        event.Skip();
    });
}

namespace {
// The system menu's items are numbered from here; the system's own commands lie above the
// numbers a menu item may carry.
const int kSystemMenuFirstId = wxID_HIGHEST + 1;
} // namespace

std::vector<unsigned> DialogView::systemMenuCommands() const
{
    if (!(snapshot().windowStyle & ui::WS_SYSMENU))
        return {};
    std::vector<unsigned> commands = {ui::SC_MINIMIZE, ui::SC_CLOSE};
    for (const ui::MenuItem& item : snapshot().systemMenu)
        commands.push_back(static_cast<unsigned>(item.command));
    return commands;
}

wxMenu* DialogView::makeSystemMenu() const
{
    const std::vector<unsigned> commands = systemMenuCommands();
    if (commands.empty())
        return nullptr;
    // The system's own commands in the language of the windows, as the toolkit says them.
    const std::string language = windowsLanguage();
    auto* menu = new wxMenu;
    menu->Append(kSystemMenuFirstId, wxText(toolkitText("Minimize", language)));
    menu->Append(kSystemMenuFirstId + 1, wxText(toolkitText("Close", language)) + "\tAlt+F4");
    const std::vector<ui::MenuItem>& own = snapshot().systemMenu;
    for (size_t i = 0; i < own.size(); ++i)
    {
        if (own[i].command == 0)
            menu->AppendSeparator();
        else
            menu->Append(kSystemMenuFirstId + 2 + static_cast<int>(i), wxText(own[i].text));
    }
    return menu;
}

void DialogView::showSystemMenu(const wxPoint& at)
{
    // A window that takes no input opens no menu either.
    std::unique_ptr<wxMenu> menu(takesInput() ? makeSystemMenu() : nullptr);
    if (!menu)
        return;
    const std::vector<unsigned> commands = systemMenuCommands();
    const int chosen = popUpMenu(*this, *menu, at) - kSystemMenuFirstId;
    if (chosen >= 0 && chosen < static_cast<int>(commands.size()))
        systemCommand(commands[static_cast<size_t>(chosen)]);
}

namespace {
// The prompts running now, the latest last, and the windows to go once none runs (wx's thread).
std::vector<PromptScope*> g_prompts;
std::vector<wxWeakRef<DialogView>> g_leaving;

bool within(const wxWindow* window, const wxWindow& owner)
{
    for (const wxWindow* w = window; w; w = w->GetParent())
        if (w == &owner)
            return true;
    return false;
}
} // namespace

PromptScope::PromptScope(wxWindow* window, std::function<void()> cancel) : m_window(window), m_cancel(std::move(cancel))
{
    g_prompts.push_back(this);
}

PromptScope::~PromptScope()
{
    g_prompts.erase(std::remove(g_prompts.begin(), g_prompts.end(), this), g_prompts.end());
    if (!g_prompts.empty())
        return;
    std::vector<wxWeakRef<DialogView>> leaving;
    leaving.swap(g_leaving);
    for (wxWeakRef<DialogView>& view : leaving)
        if (view)
            view->Destroy();
}

bool PromptScope::anyRunning()
{
    return !g_prompts.empty();
}

bool PromptScope::cancelWithin(wxWindow& window)
{
    bool any = false;
    const std::vector<PromptScope*> running = g_prompts;
    for (PromptScope* prompt : running) {
        if (!within(prompt->m_window, window))
            continue;
        any = true;
        prompt->m_windowGone = true;
        if (prompt->m_cancel)
            prompt->m_cancel();
    }
    return any;
}

int popUpMenu(wxWindow& window, wxMenu& menu, const wxPoint& at)
{
    auto* view = dynamic_cast<DialogView*>(&window);
    if (window.IsBeingDeleted() || (view && view->isGoing()))
        return wxID_NONE;
    // The toolkit's menu ends as an Escape ends it; its loop returns at its next turn.
    PromptScope scope(&window, [&menu] {
        if (menu.m_menu && GTK_IS_MENU_SHELL(menu.m_menu))
            gtk_menu_shell_cancel(GTK_MENU_SHELL(menu.m_menu));
    });
    const int chosen = window.GetPopupMenuSelectionFromUser(menu, at);
    return scope.windowGone() ? wxID_NONE : chosen;
}

bool DialogView::isGoing() const
{
    for (const wxWindow* w = this; w; w = w->GetParent()) {
        const auto* view = dynamic_cast<const DialogView*>(w);
        if (w->IsBeingDeleted() || (view && view->m_going))
            return true;
    }
    return false;
}

bool DialogView::Destroy()
{
    if (!PromptScope::anyRunning()) {
        m_going = true;
        return wxFrame::Destroy();
    }
    if (!m_going) {
        m_going = true;
        g_leaving.push_back(wxWeakRef<DialogView>(this));
    }
    // A window with no prompt of its own is out of sight at once.
    if (!PromptScope::cancelWithin(*this))
        Hide();
    return true;
}

DialogView::~DialogView()
{
    g_signal_handlers_disconnect_by_data(GetHandle(), this);
}

void DialogView::focusMoved()
{
    if (IsBeingDeleted() || !m_surface)
        return;
    if (DialogSurface* holder = m_surface->surfaceHoldingFocus())
        holder->followFocus();
}

DialogSurface& DialogView::focusedSurface() const
{
    DialogSurface* holder = m_surface->surfaceHoldingFocus();
    return holder ? *holder : *m_surface;
}

void DialogView::systemCommand(unsigned command)
{
    forward([command](ui::Dialog& d) { ui::input::systemCommand(d, command); });
}

void DialogView::follow(const DialogSnapshot& now, const DialogSnapshot& before)
{
    if (now.caption != before.caption)
        SetTitle(wxText(now.caption));
    if (now.minimized != before.minimized)
        Iconize(now.minimized);
    // Shown again while it shows (the item selection window at a second click): it comes to the
    // front, as a window the program shows does.
    if (now.visible && now.showCount != before.showCount)
        Raise();
    // A modeless window that the model hides goes; the host shows it again when it comes back.
    if (!now.visible)
        dialogGone();
}

void DialogView::holdWindowsBeneath()
{
    gtk_window_set_modal(GTK_WINDOW(GetHandle()), TRUE);
}

void DialogView::keepOwnInput()
{
    // The toolkit's holds reach the windows of one group only.
    GtkWindowGroup* group = gtk_window_group_new();
    gtk_window_group_add_window(group, GTK_WINDOW(GetHandle()));
    g_object_unref(group);
}

void DialogView::dialogGone()
{
    Destroy();
}

void DialogSurface::measureFont()
{
    m_font = drawnFont(m_snapshot.fontSize > 0 ? m_snapshot.fontSize : 8, m_snapshot.fontFace, *wxNORMAL_FONT);
    SetFont(m_font);
    wxClientDC dc(this);
    dc.SetFont(m_font);
    wxCoord width = 0;
    wxCoord height = 0;
    dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &width, &height);
    if (width > 0 && height > 0)
    {
        m_baseX = width / 52.0 * kBaseUnitWidening;
        m_baseY = height;
    }
}

wxRect DialogSurface::toPixels(const ui::DialogUnits& units) const
{
    // Each edge on its own, so that controls that meet in units meet in pixels.
    const int left = static_cast<int>(std::lround(units.x * m_baseX / 4));
    const int top = static_cast<int>(std::lround(units.y * m_baseY / 8));
    const int right = static_cast<int>(std::lround((units.x + units.width) * m_baseX / 4));
    const int bottom = static_cast<int>(std::lround((units.y + units.height) * m_baseY / 8));
    return wxRect(left, top, right - left, bottom - top);
}

namespace {

// The theme draws a disabled check box almost as an enabled one (only its shadow goes): the
// program's windows draw its mark faded and greyed, so that a box that takes no click (the
// force-import box during a run) looks so.
void fadeDisabledCheckBoxes()
{
    static bool installed = false;
    GdkScreen* screen = gdk_screen_get_default();
    if (installed || !screen)
        return;
    installed = true;
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider,
                                    "checkbutton check:disabled { border-color: #d4d4d4; background-image: none;"
                                    " background-color: #eeeeee; color: #a8a8a8; box-shadow: none; }\n",
                                    -1, nullptr);
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

} // namespace

void DialogSurface::build()
{
    fadeDisabledCheckBoxes();
    // The surface's own colour: the controls are not given it (each takes what the dialog asks
    // for it, or none and shows the surface under it).
    SetOwnBackgroundColour(m_snapshot.hasBackground ? colourOf(m_snapshot.background)
                                                    : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    SetSize(templateSize());
    for (const ControlSnapshot& control : m_snapshot.controls)
        makeWidget(control);
    for (const ControlSnapshot& control : m_snapshot.controls)
        apply(control, nullptr);
    updatePages(m_snapshot.pages);
}

void DialogSurface::fitTickMark(wxWindow& box, const wxRect& place)
{
    // The toolkit draws no tick mark in less room than the mark's own (and complains of it): a
    // box given less grows to the mark's size, about the middle of its place.
    if (m_tickMark == wxDefaultSize)
    {
        auto* bare = new wxCheckBox(this, wxID_ANY, wxEmptyString);
        bare->SetFont(m_font);
        m_tickMark = bare->GetBestSize();
        bare->Destroy();
    }
    const wxSize size(std::max(place.width, m_tickMark.x), std::max(place.height, m_tickMark.y));
    if (size != place.GetSize())
        box.SetSize(wxRect(place.x, place.y + (place.height - size.y) / 2, size.x, size.y));
    // A label with less room than its text ends in an ellipsis (the toolkit would otherwise
    // complain of a label with no room at all).
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(box.GetHandle()));
    if (label && GTK_IS_LABEL(label))
        gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
}

wxSize DialogSurface::templateSize() const
{
    return toPixels(ui::DialogUnits{0, 0, m_snapshot.widthUnits, m_snapshot.heightUnits}).GetSize();
}

DialogSurface* DialogSurface::page(int templateId) const
{
    for (const PageSnapshot& p : m_snapshot.pages)
        if (p.templateId == templateId)
        {
            auto it = m_pages.find(p.handle);
            if (it != m_pages.end())
                return it->second;
        }
    return nullptr;
}

void DialogSurface::updatePages(const std::vector<PageSnapshot>& pages)
{
    // Pages that no longer exist go; new ones get a surface of their own.
    for (auto it = m_pages.begin(); it != m_pages.end();)
    {
        const bool stays = std::any_of(pages.begin(), pages.end(), [&](const PageSnapshot& p) { return p.handle == it->first; });
        if (stays)
        {
            ++it;
            continue;
        }
        it->second->Destroy();
        it = m_pages.erase(it);
    }
    for (const PageSnapshot& p : pages)
    {
        auto it = m_pages.find(p.handle);
        DialogSurface* surface = nullptr;
        if (it != m_pages.end())
            surface = it->second;
        else {
            // A page gone since the snapshot that listed it gets no surface (the next snapshot
            // does not list it); one the model was too busy to show is tried again then.
            DialogSnapshot first;
            if (!takeSnapshot(m_model, p.handle, first, kModelWaitMs))
                continue;
            surface = new DialogSurface(m_model, p.handle, std::move(first), this, nullptr);
            m_pages[p.handle] = surface;
        }
        placePage(*surface, p);
    }
}

wxPoint DialogSurface::fromModelPixels(const wxPoint& point) const
{
    // The model measures a dialog with fixed units taken from its font's size; this window
    // with the font's real metrics.
    const int size = m_snapshot.fontSize > 0 ? m_snapshot.fontSize : 8;
    const int modelX = (size * 2 + 2) / 3;
    const int modelY = size + 5;
    return wxPoint(static_cast<int>(std::lround(point.x * m_baseX / modelX)),
                   static_cast<int>(std::lround(point.y * m_baseY / modelY)));
}

void DialogSurface::placePage(DialogSurface& surface, const PageSnapshot& page)
{
    // Where the model places it, in this window's measure; a page that reaches its parent's
    // edge does so here too.
    const wxSize client = GetClientSize();
    const wxPoint at = fromModelPixels(wxPoint(page.left, page.top));
    const wxPoint size = fromModelPixels(wxPoint(page.width, page.height));
    const int width = page.reachesRight ? client.x - at.x : size.x;
    const int height = page.reachesBottom ? client.y - at.y : size.y;
    const wxRect rect(at.x, at.y, std::max(width, 1), std::max(height, 1));
    if (surface.GetRect() != rect)
        surface.SetSize(rect);
    if (surface.IsShown() != page.shown)
        surface.Show(page.shown);
}

bool DialogSurface::focusModelControl()
{
    for (const ControlSnapshot& c : m_snapshot.controls)
    {
        wxWindow* w = c.focused && c.id >= 0 ? widget(c.id) : nullptr;
        if (w && w->IsEnabled() && w->IsShown())
        {
            w->SetFocus();
            return true;
        }
    }
    return false;
}

void DialogSurface::followModelFocus(const DialogSnapshot& now)
{
    if (now.focusPlacements == m_snapshot.focusPlacements)
        return;
    const auto focused =
        std::find_if(now.controls.begin(), now.controls.end(), [](const ControlSnapshot& c) { return c.focused; });
    if (wxWindow* w = focused != now.controls.end() ? widget(focused->id) : nullptr)
        giveFocus(*w);
}

void DialogSurface::giveFocus(wxWindow& w)
{
    if (!w.CanAcceptFocus() || holdsFocus(w))
        return;
    // Without raising a window that is not the active one: its focus moves there, and shows once
    // the window is active again.
    auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(&w));
    auto* widget = static_cast<GtkWidget*>(w.GetHandle());
    if (top && top->IsActive())
        w.SetFocus();
    else if (top && widget && gtk_widget_get_can_focus(widget))
        gtk_window_set_focus(GTK_WINDOW(top->GetHandle()), widget);
}

void DialogSurface::followFocus()
{
    for (const auto& entry : m_widgets) {
        const int id = entry.first;
        if (id < 0 || !holdsFocus(*entry.second))
            continue;
        std::shared_ptr<Link> link = m_link;
        forward([id, link](ui::Dialog& d) {
            ui::Control* control = d.getDlgItem(id);
            if (ui::input::canReach(d, control)) {
                if (ui::Dialog::canTakeFocus(*control))
                    control->setFocus();
                return;
            }
            // Where a user could not act, the focus stays where the model keeps it.
            const ui::Control* kept = d.getFocusControl();
            if (kept == nullptr || kept == control)
                return;
            const ui::WindowHandle keptDialog = kept->getOwner()->getHandle();
            const int keptId = kept->getId();
            std::lock_guard<std::mutex> guard(link->lock);
            if (DialogSurface* surface = link->surface)
                surface->CallAfter([surface, id, keptDialog, keptId] { surface->focusBack(id, keptDialog, keptId); });
        });
        return;
    }
}

void DialogSurface::focusBack(int refused, ui::WindowHandle dialog, int id)
{
    wxWindow* from = widget(refused);
    if (!from || !holdsFocus(*from))
        return; // the user has moved the focus on meanwhile: the model answers that move
    auto* view = dynamic_cast<DialogView*>(wxGetTopLevelParent(this));
    DialogSurface* owner = view ? view->surface().surfaceOf(dialog) : nullptr;
    if (wxWindow* w = owner ? owner->widget(id) : nullptr)
        giveFocus(*w);
}

DialogSurface* DialogSurface::surfaceOf(ui::WindowHandle dialog)
{
    if (m_handle == dialog)
        return this;
    for (const auto& entry : m_pages)
        if (DialogSurface* found = entry.second->surfaceOf(dialog))
            return found;
    return nullptr;
}

DialogSurface* DialogSurface::surfaceHoldingFocus()
{
    for (const auto& entry : m_pages)
        if (DialogSurface* holder = entry.second->surfaceHoldingFocus())
            return holder;
    for (const auto& entry : m_widgets)
        if (holdsFocus(*entry.second))
            return this;
    return nullptr;
}

wxWindow* DialogSurface::widget(int id) const
{
    auto it = m_widgets.find(id);
    return it == m_widgets.end() ? nullptr : it->second;
}

void DialogSurface::forward(std::function<void(ui::Dialog&)> action)
{
    ui::UiApplication* app = m_model.application();
    if (!app || !m_handle)
        return;
    const ui::WindowHandle handle = m_handle;
    app->loop().post(
        [app, handle, action] {
            if (ui::Dialog* dialog = findDialog(*app, handle))
                action(*dialog);
        },
        handle);
}

void DialogSurface::input(int id, std::function<void(ui::Dialog&)> action)
{
    if (m_showingModel)
        return;
    ui::UiApplication* app = m_model.application();
    if (!app || !m_handle)
        return;
    const uint64_t number = ++m_actions;
    const ui::WindowHandle handle = m_handle;
    std::shared_ptr<Link> link = m_link;
    const bool sent = app->loop().post(
        [app, handle, link, id, number, action] {
            link->begun = number;
            if (ui::Dialog* dialog = findDialog(*app, handle))
                action(*dialog);
            // Found again: the action may have ended the dialog (or run a modal loop in which
            // anything happened).
            ui::Dialog* dialog = findDialog(*app, handle);
            const ui::Control* control = dialog ? dialog->getDlgItem(id) : nullptr;
            auto state = std::make_shared<ControlSnapshot>();
            if (control)
                *state = takeSnapshot(*dialog, *control);
            const uint64_t taken = ++link->taken;
            std::lock_guard<std::mutex> guard(link->lock);
            if (DialogSurface* surface = link->surface)
                surface->CallAfter([surface, id, number, exists = control != nullptr, state, taken] {
                    surface->settle(id, number, exists, *state, taken);
                });
        },
        handle);
    if (sent)
        m_pendingAction[id] = number;
}

void DialogSurface::settle(int id, uint64_t action, bool exists, const ControlSnapshot& state, uint64_t taken)
{
    const auto pending = m_pendingAction.find(id);
    if (pending == m_pendingAction.end() || pending->second != action)
        return; // a later action on the control is on its way: its answer shows the control
    m_pendingAction.erase(pending);
    ControlSnapshot* shown = m_snapshot.find(id);
    wxWindow* w = widget(id);
    if (!exists || !w || !shown)
        return;
    if (taken > m_shown) {
        // Newer than every snapshot shown: the control's state joins the one shown, and a
        // snapshot taken before it is the model's past.
        m_shown = taken;
        if (*shown != state) {
            apply(state, shown, false);
            *shown = state;
        }
    }
    showUserState(*w, *shown, true);
}

void DialogSurface::makeWidget(const ControlSnapshot& c)
{
    const wxRect r = toPixels(c.units);
    const int id = c.id;
    wxWindow* w = nullptr;
    switch (c.kind)
    {
    case ui::ControlKind::PushButton: {
        if (c.style & ui::CS_OWNER_DRAW)
        {
            w = new PictureButton(this, r, underlay(),
                                  [this, id] { input(id, [id](ui::Dialog& d) { ui::input::click(d, id); }); });
            break;
        }
        auto* b = new wxButton(this, wxID_ANY, wxText(c.text), r.GetPosition(), r.GetSize());
        if (c.style & ui::CS_DEFAULT_BUTTON)
            b->SetDefault();
        b->Bind(wxEVT_BUTTON,
                [this, id](wxCommandEvent&) { input(id, [id](ui::Dialog& d) { ui::input::click(d, id); }); });
        w = b;
        break;
    }
    case ui::ControlKind::CheckBox: {
        auto* b = new wxCheckBox(this, wxID_ANY, wxText(c.text), r.GetPosition(), r.GetSize());
        b->Bind(wxEVT_CHECKBOX,
                [this, id](wxCommandEvent&) { input(id, [id](ui::Dialog& d) { ui::input::click(d, id); }); });
        w = b;
        break;
    }
    case ui::ControlKind::GroupBox:
        w = new wxStaticBox(this, wxID_ANY, wxText(c.text), r.GetPosition(), r.GetSize());
        break;
    case ui::ControlKind::Static:
        if (c.style & ui::CS_ETCHED_FRAME)
        {
            // A separator: an etched line along the longer side.
            const bool vertical = c.units.height > c.units.width;
            w = new wxStaticLine(this, wxID_ANY, r.GetPosition(),
                                 vertical ? wxSize(-1, r.height) : wxSize(r.width, -1),
                                 vertical ? wxLI_VERTICAL : wxLI_HORIZONTAL);
            break;
        }
        if (c.style & ui::CS_ICON)
        {
            // The icon in its own size at the control's top left.
            wxBitmap icon = loadResourceIcon(std::atoi(toUtf8(c.text).c_str()));
            w = new wxStaticBitmap(this, wxID_ANY, icon.IsOk() ? icon : wxBitmap(1, 1), r.GetPosition(),
                                   icon.IsOk() ? icon.GetSize() : r.GetSize());
            break;
        }
        if (c.painted)
        {
            w = new PaintedStatic(this, r, underlay());
            break;
        }
        w = new wxStaticText(this, wxID_ANY, wxText(c.text), r.GetPosition(), r.GetSize(), wxST_NO_AUTORESIZE);
        break;
    case ui::ControlKind::Edit: {
        const long style = c.password ? wxTE_PASSWORD : 0;
        auto* t = new wxTextCtrl(this, wxID_ANY, wxEmptyString, r.GetPosition(), r.GetSize(), style);
        t->Bind(wxEVT_TEXT, [this, id, t](wxCommandEvent&) {
            const std::u16string text = modelText(t->GetValue());
            input(id, [id, text](ui::Dialog& d) { ui::input::typeText(d, id, text); });
        });
        w = t;
        break;
    }
    case ui::ControlKind::IPAddress:
        w = new AddressField(this, r, [this, id](const int f[4]) {
            input(id, [id, f0 = f[0], f1 = f[1], f2 = f[2], f3 = f[3]](ui::Dialog& d) {
                ui::input::enterAddress(d, id, f0, f1, f2, f3);
            });
        });
        break;
    case ui::ControlKind::ComboBox: {
        // A drop-down list is a choice; the height in the resource is the opened list's. Closed,
        // the box is as tall as an edit line of the dialog, so that it leaves the field below it
        // free.
        const wxRect closed(r.GetPosition(), wxSize(r.width, toPixels(ui::DialogUnits{0, 0, 0, kEditLineUnits}).height));
        wxControlWithItems* box = nullptr;
        if (c.style & ui::CS_DROP_DOWN) {
            box = new wxComboBox(this, wxID_ANY, wxEmptyString, closed.GetPosition(), closed.GetSize(), 0, nullptr, wxCB_READONLY);
            // One tab stop, on its text, as the combo box of a dialog has: the arrow beside it is
            // for the mouse.
            keepArrowOutOfTabOrder(static_cast<GtkWidget*>(box->GetHandle()));
        } else
            box = new wxChoice(this, wxID_ANY, closed.GetPosition(), closed.GetSize());
        box->Bind(box->IsKindOf(wxCLASSINFO(wxComboBox)) ? wxEVT_COMBOBOX : wxEVT_CHOICE, [this, id](wxCommandEvent& e) {
            const int index = e.GetSelection();
            input(id, [id, index](ui::Dialog& d) { ui::input::selectComboItem(d, id, index); });
        });
        w = box;
        break;
    }
    case ui::ControlKind::ListView: {
        if (c.style & ui::CS_OWNER_DRAW_FIXED)
        {
            w = new DrawnList(
                this, r,
                [this, id](int item, int subItem, unsigned flags, bool twice) {
                    input(id, [id, item, subItem, flags, twice](ui::Dialog& d) {
                        // The column clicked, as the sub-item it shows.
                        int sub = subItem;
                        if (auto* list = d.getDlgItemAs<ui::ListViewControl>(id))
                            sub = subItem >= 0 && subItem < list->getColumnCount() ? list->getColumn(subItem).subItem
                                                                                   : subItem;
                        if (twice)
                            ui::input::doubleClickListItem(d, id, item, sub, flags);
                        else
                            ui::input::clickListItem(d, id, item, sub, flags);
                    });
                },
                [this](int) { forward([](ui::Dialog& d) { ui::input::pressKey(d, ui::VK_RETURN); }); },
                [this, id](int column, int width) {
                    input(id,
                          [id, column, width](ui::Dialog& d) { ui::input::resizeListColumn(d, id, column, width); });
                });
            break;
        }
        long style = wxLC_REPORT | wxBORDER_SUNKEN;
        if (c.style & ui::CS_SINGLE_SELECTION)
            style |= wxLC_SINGLE_SEL;
        auto* list = new wxListCtrl(this, wxID_ANY, r.GetPosition(), r.GetSize(), style);
        list->Bind(wxEVT_LIST_ITEM_SELECTED, [this, id](wxListEvent& e) {
            const int item = static_cast<int>(e.GetIndex());
            input(id, [id, item](ui::Dialog& d) { ui::input::clickListItem(d, id, item, 0, ui::LVHT_ONITEMLABEL); });
        });
        list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this, id](wxListEvent& e) {
            const int item = static_cast<int>(e.GetIndex());
            input(id,
                  [id, item](ui::Dialog& d) { ui::input::doubleClickListItem(d, id, item, 0, ui::LVHT_ONITEMLABEL); });
        });
        auto tick = [this, id](wxListEvent& e) {
            const int item = static_cast<int>(e.GetIndex());
            input(id,
                  [id, item](ui::Dialog& d) { ui::input::clickListItem(d, id, item, 0, ui::LVHT_ONITEMSTATEICON); });
        };
        list->Bind(wxEVT_LIST_ITEM_CHECKED, tick);
        list->Bind(wxEVT_LIST_ITEM_UNCHECKED, tick);
        w = list;
        break;
    }
    case ui::ControlKind::TabControl: {
        auto* book = new wxNotebook(this, wxID_ANY, r.GetPosition(), r.GetSize());
        book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this, id, book](wxBookCtrlEvent& e) {
            if (e.GetEventObject() != book)
                return;
            const int index = e.GetSelection();
            input(id, [id, index](ui::Dialog& d) { ui::input::selectTab(d, id, index); });
        });
        w = book;
        break;
    }
    case ui::ControlKind::TreeView: {
        long style = wxTR_HIDE_ROOT | wxTR_SINGLE | wxBORDER_SUNKEN;
        style |= (c.treeStyle & ui::TVS_HASLINES) ? 0 : wxTR_NO_LINES;
        style |= (c.treeStyle & ui::TVS_LINESATROOT) ? wxTR_LINES_AT_ROOT : 0;
        auto* tree = new FocusCueTree(this, r, style);
        // The tree draws its entries in a font of its own, which it takes only when the font
        // given differs from the one it inherited: the system's first, then the dialog's.
        tree->SetFont(*wxNORMAL_FONT);
        tree->SetFont(m_font);
        tree->AddRoot("");
        tree->Bind(wxEVT_TREE_SEL_CHANGED, [this, id, tree](wxTreeEvent& e) {
            // Roots are numbered by their place; the model knows them by its own handles. The
            // hidden root, which the toolkit selects when no entry is, is not the user's choice.
            const int index = entryIndex(*tree, e.GetItem());
            if (index < 0)
                return;
            input(id, [id, index](ui::Dialog& d) {
                if (auto* t = d.getDlgItemAs<ui::TreeControl>(id))
                    ui::input::selectTreeItem(d, id, t->getRootItem(index));
            });
        });
        w = tree;
        break;
    }
    }
    if (w)
    {
        // Tab stops where the dialog's tab order does, and only there (the buttons the program
        // draws and the texts are not in it).
        ui::ControlTemplate resource;
        resource.kind = c.kind;
        resource.style = c.style;
        if (!ui::isTabStop(resource))
            w->DisableFocusFromKeyboard();
        w->SetFont(m_font);
        if (c.kind == ui::ControlKind::CheckBox)
            fitTickMark(*w, r);
        if (id >= 0)
            m_widgets[id] = w;
        else
            m_widgets[-1000 - static_cast<int>(m_widgets.size())] = w;
    }
}

void DialogSurface::apply(const ControlSnapshot& c, const ControlSnapshot* before, bool userPart)
{
    wxWindow* w = c.id >= 0 ? widget(c.id) : nullptr;
    if (!w)
        return;
    const ShowingModel showing(m_showingModel);
    // A widget that holds the focus and can no longer take it hands it on first: left on a
    // disabled or hidden widget, the focus would go nowhere and the window's keys with it.
    if ((!c.enabled || !c.visible) && holdsFocus(*w))
        w->Navigate(wxNavigationKeyEvent::IsForward);
    if (!before || before->enabled != c.enabled)
        w->Enable(c.enabled);
    if (!before || before->visible != c.visible)
        w->Show(c.visible);
    if (auto* picture = dynamic_cast<PictureButton*>(w))
    {
        picture->setLook(c);
        return;
    }
    if (auto* painted = dynamic_cast<PaintedStatic*>(w))
    {
        painted->setLook(c);
        return;
    }
    if (dynamic_cast<DrawnList*>(w)) {
        if (userPart)
            showUserState(*w, c, false);
        return;
    }
    // The control colours the dialog asks for. Push buttons keep the toolkit's look, and a check
    // box is see-through (a background of its own would fill its tick mark too). So are texts and
    // group boxes: a group's colour is painted inside its frame only (with the surface), and a
    // text takes the colour of what lies under it, so neither breaks a frame where it sticks out.
    if (takesBackground(c.kind) &&
        (!before || before->hasBackground != c.hasBackground || before->background != c.background))
    {
        w->SetBackgroundColour(c.hasBackground ? colourOf(c.background) : wxNullColour);
        w->Refresh();
    }
    switch (c.kind)
    {
    case ui::ControlKind::PushButton:
    case ui::ControlKind::GroupBox:
    case ui::ControlKind::Static:
        if (c.style & (ui::CS_ICON | ui::CS_ETCHED_FRAME))
            break;
        if (!before || before->text != c.text)
            w->SetLabel(wxText(c.text));
        break;
    case ui::ControlKind::CheckBox:
        if (!before || before->text != c.text)
            w->SetLabel(wxText(c.text));
        break;
    case ui::ControlKind::Edit:
        static_cast<wxTextCtrl*>(w)->SetMaxLength(static_cast<unsigned long>(c.limit > 0 ? c.limit : 0));
        break;
    case ui::ControlKind::IPAddress:
        break;
    case ui::ControlKind::ComboBox: {
        auto* box = static_cast<wxControlWithItems*>(w);
        if (!before || before->items != c.items)
        {
            box->Clear();
            for (const std::u16string& item : c.items)
                box->Append(wxText(item));
        }
        break;
    }
    case ui::ControlKind::ListView: {
        auto* list = static_cast<wxListCtrl*>(w);
        if (!before || before->columns != c.columns || before->columnWidths != c.columnWidths)
        {
            list->DeleteAllColumns();
            for (size_t i = 0; i < c.columns.size(); ++i)
                list->InsertColumn(static_cast<long>(i), wxText(c.columns[i]), wxLIST_FORMAT_LEFT, c.columnWidths[i]);
        }
        if (!before || before->listCheckBoxes != c.listCheckBoxes)
            list->EnableCheckBoxes(c.listCheckBoxes);
        if (!before || before->imageIcons != c.imageIcons || before->rowHeight != c.rowHeight)
            setListImages(*list, c);
        if (before && before->rows.size() == c.rows.size() && before->columns == c.columns)
        {
            // Only the rows that changed.
            for (size_t r = 0; r < c.rows.size(); ++r)
            {
                const ListRowSnapshot& now = c.rows[r];
                const ListRowSnapshot& was = before->rows[r];
                const long row = static_cast<long>(r);
                if (now.texts != was.texts)
                    for (size_t col = 0; col < now.texts.size(); ++col)
                        list->SetItem(row, static_cast<int>(col), wxText(now.texts[col]));
                if (now.images != was.images)
                    setRowImages(*list, row, now);
            }
            break;
        }
        list->DeleteAllItems();
        for (size_t r = 0; r < c.rows.size(); ++r)
        {
            const ListRowSnapshot& row = c.rows[r];
            const long at = list->InsertItem(static_cast<long>(r), row.texts.empty() ? wxString() : wxText(row.texts[0]));
            for (size_t col = 1; col < row.texts.size(); ++col)
                list->SetItem(at, static_cast<int>(col), wxText(row.texts[col]));
            setRowImages(*list, at, row);
        }
        break;
    }
    case ui::ControlKind::TabControl: {
        auto* book = static_cast<wxNotebook*>(w);
        if (!before || before->items != c.items)
        {
            book->DeleteAllPages();
            for (const std::u16string& item : c.items)
                book->AddPage(new wxPanel(book), wxText(item));
        }
        break;
    }
    case ui::ControlKind::TreeView: {
        auto* tree = static_cast<wxTreeCtrl*>(w);
        if (!before || before->treeBackground != c.treeBackground)
            tree->SetBackgroundColour(colourOf(c.treeBackground));
        if ((!before || before->rowHeight != c.rowHeight) && c.rowHeight > 0)
        {
            // The toolkit's tree makes its lines as tall as its images: a blank image of the
            // item height less the lines' spacing sets the height.
            const int height = std::max(1, c.rowHeight - kTreeLineSpacing);
            auto* images = new wxImageList(1, height, true, 1);
            wxImage blank(1, height);
            blank.InitAlpha();
            std::fill(blank.GetAlpha(), blank.GetAlpha() + height, 0);
            images->Add(wxBitmap(blank));
            tree->AssignImageList(images);
        }
        if (!before || before->items != c.items)
        {
            tree->DeleteChildren(tree->GetRootItem());
            for (const std::u16string& item : c.items)
                tree->AppendItem(tree->GetRootItem(), wxText(item));
        }
        break;
    }
    }
    if (userPart)
        showUserState(*w, c, false);
}

void DialogSurface::showUserState(wxWindow& w, const ControlSnapshot& c, bool afterAction)
{
    const ShowingModel showing(m_showingModel);
    if (auto* drawn = dynamic_cast<DrawnList*>(&w)) {
        drawn->show(c);
        return;
    }
    switch (c.kind) {
    case ui::ControlKind::CheckBox: {
        auto& box = static_cast<wxCheckBox&>(w);
        if (box.GetValue() != (c.check != 0))
            box.SetValue(c.check != 0);
        break;
    }
    case ui::ControlKind::Edit: {
        auto& t = static_cast<wxTextCtrl&>(w);
        const wxString value = wxText(c.text);
        if (t.GetValue() == value)
            break;
        // The caret stays where the user left it, as far as the model's text reaches.
        const long at = t.GetInsertionPoint();
        t.ChangeValue(value);
        t.SetInsertionPoint(std::min(at, t.GetLastPosition()));
        break;
    }
    case ui::ControlKind::IPAddress: {
        // From a snapshot, a field the user is typing in is left to the typing; after an action,
        // the fields the model holds, unless they are the values shown ("01" stays as typed).
        auto& field = static_cast<AddressField&>(w);
        int shown[4];
        field.getFields(shown);
        if (afterAction ? !std::equal(shown, shown + 4, c.fields) : !field.editing())
            field.setFields(c.fields);
        break;
    }
    case ui::ControlKind::ComboBox: {
        auto& box = static_cast<wxControlWithItems&>(w);
        if (box.GetSelection() != c.selection)
            box.SetSelection(c.selection);
        break;
    }
    case ui::ControlKind::ListView: {
        // The toolkit's list keeps the user's selection; its ticks are the model's.
        auto& list = static_cast<wxListCtrl&>(w);
        if (!c.listCheckBoxes)
            break;
        const size_t rows = std::min(c.rows.size(), static_cast<size_t>(std::max(0, list.GetItemCount())));
        for (size_t r = 0; r < rows; ++r)
            if (list.IsItemChecked(static_cast<long>(r)) != c.rows[r].checked)
                list.CheckItem(static_cast<long>(r), c.rows[r].checked);
        break;
    }
    case ui::ControlKind::TabControl: {
        auto& book = static_cast<wxNotebook&>(w);
        if (c.selection >= 0 && static_cast<size_t>(c.selection) < book.GetPageCount() &&
            book.GetSelection() != c.selection)
            book.ChangeSelection(static_cast<size_t>(c.selection));
        break;
    }
    case ui::ControlKind::TreeView: {
        auto& tree = static_cast<wxTreeCtrl&>(w);
        const int shown = entryIndex(tree, tree.GetSelection());
        if (shown == c.selection)
            break;
        const wxTreeItemId wanted = treeEntry(tree, c.selection);
        if (wanted.IsOk())
            tree.SelectItem(wanted);
        else if (shown >= 0)
            tree.Unselect(); // the toolkit then selects its hidden root, which is no entry
        break;
    }
    default:
        break;
    }
}

void DialogSurface::setListImages(wxListCtrl& list, const ControlSnapshot& c)
{
    std::vector<wxBitmap> bitmaps;
    wxSize size(16, 16);
    for (int icon : c.imageIcons)
    {
        bitmaps.push_back(loadResourceIcon(icon));
        if (bitmaps.back().IsOk())
            size = bitmaps.back().GetSize();
    }
    if (bitmaps.empty())
        return;
    // The rows are as tall as the images: a tall row height is met with images padded to it.
    const int height = std::max(size.y, c.rowHeight > 0 ? c.rowHeight - 4 : 0);
    auto* images = new wxImageList(size.x, height, true, static_cast<int>(bitmaps.size()));
    for (const wxBitmap& bitmap : bitmaps)
    {
        wxImage image = bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage(size.x, size.y, true);
        if (!image.HasAlpha())
            image.InitAlpha();
        if (!bitmap.IsOk())
            std::fill(image.GetAlpha(), image.GetAlpha() + size.x * size.y, 0);
        image.Resize(wxSize(size.x, height), wxPoint(0, (height - image.GetHeight()) / 2), 255, 255, 255);
        images->Add(wxBitmap(image));
    }
    list.AssignImageList(images, wxIMAGE_LIST_SMALL);
}

void DialogSurface::setRowImages(wxListCtrl& list, long row, const ListRowSnapshot& snapshot)
{
    if (!list.GetImageList(wxIMAGE_LIST_SMALL))
        return;
    for (size_t col = 0; col < snapshot.images.size(); ++col)
        list.SetItemColumnImage(row, static_cast<long>(col), snapshot.images[col]);
}

void DialogSurface::clickPictureButton(int id)
{
    if (auto* picture = dynamic_cast<PictureButton*>(widget(id)))
        picture->click();
}

void DialogSurface::paintBackdrop(wxPaintEvent&)
{
    wxPaintDC dc(this);
    drawBackdrop(dc);
}

std::function<void(wxDC&, const wxPoint&)> DialogSurface::underlay()
{
    return [this](wxDC& dc, const wxPoint& at) {
        dc.SetDeviceOrigin(-at.x, -at.y);
        drawBackdrop(dc);
        dc.SetDeviceOrigin(0, 0);
    };
}

void DialogSurface::drawBackdrop(wxDC& dc)
{
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const wxSize client = GetClientSize();
    for (const PicturePlacement& placement : m_snapshot.backdrop)
    {
        const wxBitmap bitmap = loadPictureFile(placement.file);
        if (!bitmap.IsOk())
            continue; // a missing picture is not drawn; the rest paints
        int width = placement.width < 0 ? bitmap.GetWidth() : placement.width;
        int height = placement.height < 0 ? bitmap.GetHeight() : placement.height;
        if (width == 0)
            width = client.x - 2 * placement.x;
        if (height == 0)
            height = client.y - 2 * placement.y;
        if (width <= 0 || height <= 0)
            continue;
        if (width == bitmap.GetWidth() && height == bitmap.GetHeight())
            dc.DrawBitmap(bitmap, placement.x, placement.y, true);
        else
            dc.DrawBitmap(wxBitmap(bitmap.ConvertToImage().Scale(width, height, wxIMAGE_QUALITY_BILINEAR)), placement.x,
                          placement.y, true);
    }
    // A group's colour fills what its frame encloses, from the frame's top line (through the
    // middle of its caption) down.
    for (const ControlSnapshot& c : m_snapshot.controls)
    {
        wxWindow* group = c.kind == ui::ControlKind::GroupBox && c.hasBackground && c.visible ? widget(c.id) : nullptr;
        if (!group)
            continue;
        const wxRect frame = group->GetRect();
        const int line = frame.y + group->GetCharHeight() / 2 + 1;
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(colourOf(c.background)));
        dc.DrawRectangle(wxRect(frame.x + 1, line, frame.width - 2, frame.GetBottom() - line));
    }
}

void DialogSurface::onSurfaceMouse(wxMouseEvent& event)
{
    if (event.RightUp() && m_frame && !(m_snapshot.windowStyle & ui::WS_CAPTION))
    {
        // A window without a caption opens its system menu from its own surface.
        m_frame->showSystemMenu(event.GetPosition());
        return;
    }
    // A caption-less window is dragged by its own surface (not by its controls).
    const bool draggable = m_frame && !(m_snapshot.windowStyle & ui::WS_CAPTION);
    if (event.LeftDown() && !m_dragging && draggable)
    {
        m_dragging = true;
        m_dragFrom = event.GetPosition();
        CaptureMouse();
    }
    else if (event.Dragging() && m_dragging)
    {
        m_frame->Move(m_frame->GetPosition() + event.GetPosition() - m_dragFrom);
    }
    else if (event.LeftUp() && m_dragging)
    {
        m_dragging = false;
        if (HasCapture())
            ReleaseMouse();
    }
    event.Skip();
}

bool DialogSurface::refresh()
{
    ui::UiApplication* app = m_model.application();
    if (!app || !m_handle)
        return false;
    bool exists = false;
    DialogSnapshot now;
    uint64_t taken = 0;
    uint64_t begun = 0;
    const bool ran = invokeModel(
        m_model,
        [&] {
            ui::Dialog* dialog = findDialog(*app, m_handle);
            exists = dialog != nullptr;
            if (dialog)
                now = takeSnapshot(*dialog);
            taken = ++m_link->taken;
            begun = m_link->begun;
        },
        kModelWaitMs);
    if (!ran)
        return true; // the model is busy (a prompt of its own): nothing new to show yet
    receive(exists, now, taken, begun);
    if (!exists)
        return false;
    for (const auto& entry : m_pages)
        if (entry.second->IsShown())
            entry.second->refresh();
    return true;
}

bool DialogSurface::actionAhead(int id, uint64_t begun) const
{
    const auto pending = m_pendingAction.find(id);
    return pending != m_pendingAction.end() && pending->second > begun;
}

void DialogSurface::receive(bool exists, DialogSnapshot& now, uint64_t taken, uint64_t begun)
{
    // A snapshot asked for before a newer one was shown, and answered after it, is the model's
    // past: shown, it would undo what the user has just done (a page chosen, a focus moved).
    if (taken != 0 && taken <= m_shown)
        return;
    m_shown = std::max(m_shown, taken);
    if (!exists)
    {
        // The dialog has ended on the model's side: its window goes too (a page goes with the
        // surface it lies on).
        m_timer.Stop();
        if (m_frame)
            m_frame->dialogGone();
        return;
    }
    if (m_frame)
        m_frame->follow(now, m_snapshot);
    if (!(now.backdrop == m_snapshot.backdrop) || now.hasBackground != m_snapshot.hasBackground ||
        now.background != m_snapshot.background)
    {
        SetOwnBackgroundColour(now.hasBackground ? colourOf(now.background)
                                                 : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
        Refresh();
    }
    for (const ControlSnapshot& c : now.controls)
    {
        const ControlSnapshot* before = m_snapshot.find(c.id);
        if (!before || *before != c)
            apply(c, before, !actionAhead(c.id, begun));
    }
    followModelFocus(now);
    // New pages, gone ones, and any listed page that has no surface yet.
    if (!(now.pages == m_snapshot.pages) || m_pages.size() != now.pages.size())
        updatePages(now.pages);
    m_snapshot = std::move(now);
}

void DialogSurface::onTimer(wxTimerEvent&)
{
    if (m_asking)
        return;
    ui::UiApplication* app = m_model.application();
    if (!app || !m_handle)
        return;
    // Asks without waiting: the model's thread answers when it gets to it.
    std::shared_ptr<Link> link = m_link;
    const ui::WindowHandle handle = m_handle;
    m_asking = app->loop().post([app, link, handle] {
        ui::Dialog* dialog = findDialog(*app, handle);
        const bool exists = dialog != nullptr;
        auto snap = std::make_shared<DialogSnapshot>();
        if (dialog)
            *snap = takeSnapshot(*dialog);
        const uint64_t taken = ++link->taken;
        const uint64_t begun = link->begun;
        std::lock_guard<std::mutex> guard(link->lock);
        if (DialogSurface* surface = link->surface)
            surface->CallAfter([surface, exists, snap, taken, begun] {
                surface->m_asking = false;
                surface->receive(exists, *snap, taken, begun);
            });
    });
    if (!m_asking)
    {
        DialogSnapshot none;
        receive(false, none, 0, 0); // the model's loop has shut down
    }
}

} // namespace wxview
