#pragma once
// A real window for a dialog of the model. It is laid out from the dialog's resource
// description (dialog units turned into pixels with the measured metrics of the dialog's font),
// shows the state of the model's controls, redrawn from a fresh snapshot a few times a second,
// and forwards what the user does to the model as user input, which the model's handlers then
// act on. The model runs on its own UI thread (its modal loops block it); the window runs on
// wx's, and the two meet only through snapshots and posted input.
//
// The controls lie on a surface (DialogSurface); a dialog's child pages (the repair dialog's
// three pages, for one) are surfaces of their own inside their parent's, placed where the model
// puts them and shown while the model shows them.
//
// The view knows a dialog of the model by its handle, never by its address: the model may destroy
// a dialog at any moment between two of the view's visits to its thread (the close that a signal
// starts may end the main window while its window is still being built, and a page while its
// surface is). So every reach into the model (a snapshot, a user's action, the host's scan for
// new dialogs and pop-ups, a page found in a snapshot) runs on the model's thread and finds the
// dialog there again by its handle (findDialog, ModelSnapshot.h), doing nothing when it is gone;
// no address of a model window crosses to wx's thread. A window or page is built from a
// snapshot taken so: a dialog gone before that gets none, and one gone after goes with the first
// snapshot that misses it.
//
// A widget changes on the screen as the user acts on it (a box ticks, a choice shows, typed text
// or digits stand, a row's tick or a tree's entry moves), before the model has seen the action,
// and the model may not take it: the window is held (a modal dialog or a prompt above it, or
// work that holds the UI thread: WindowHold.h), the control is disabled or hidden by then, or it
// takes less than was given (a digits-only edit drops letters). So every action on a control is
// sent as that control's input (DialogSurface::input). Until the model's thread has begun to
// handle it, the widget keeps what the user did: a dialog snapshot taken before that does not set
// the part of the control that the user changes (typing is not undone under the user's hands).
// Once the model has handled it, the widget shows the control's state in the model again: an
// action the model did not take leaves no trace on the screen, as a native disabled window would
// never have changed. Only that control is read then, in a snapshot counted with the dialog's own
// (so that a dialog snapshot taken before it and arriving after it is dropped as the model's
// past), and only for the latest action on the control: while a later one is on its way, that
// one's answer shows the control. What the view sets on a widget to show the model's state is not
// the user's: the toolkit's events for it are not sent on.

#include "WxView/ModelSnapshot.h"

#include "UiModel/MessageLoop.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace ui {
class Dialog;
class UiThread;
} // namespace ui

class wxDC;
class wxMenu;
class wxListCtrl;

namespace wxview {

class DialogView;

class DialogSurface : public wxPanel
{
public:
    // The dialog of `handle` as `first` shows it (its snapshot taken on the model's thread).
    // `frame` is the window the surface fills, null for a child page.
    DialogSurface(ui::UiThread& model, ui::WindowHandle handle, DialogSnapshot first, wxWindow* parent,
                  DialogView* frame);
    ~DialogSurface() override;

    // Takes a snapshot now (waiting for the model's thread) and redraws what changed, pages
    // included; false when the dialog no longer exists.
    bool refresh();
    const DialogSnapshot& snapshot() const { return m_snapshot; }
    // The model's handle of the dialog shown.
    ui::WindowHandle handle() const { return m_handle; }
    // The widget standing for a control number; null when there is none.
    wxWindow* widget(int id) const;
    // Gives the focus to the widget of the dialog's focus control; false when there is none.
    bool focusModelControl();
    // The surface of a child page made from that template, or null.
    DialogSurface* page(int templateId) const;
    // This surface or the page whose widget holds the window's focus; null when none does.
    DialogSurface* surfaceHoldingFocus();
    // The dialog's focus moves to the control whose widget holds the window's focus, if that
    // control can take it. Where a user could not act on the control (UserInput.h: the window
    // held, or the control disabled or hidden by then), the model keeps its focus and the
    // window's goes back there, as a native window that takes no input keeps its focus; unless
    // the user has moved it on meanwhile.
    void followFocus();
    // This surface or the page of the dialog that has the handle; null when none is.
    DialogSurface* surfaceOf(ui::WindowHandle dialog);

    // Pixels of a position in dialog units, with this dialog's font: a horizontal base unit
    // (4 dialog units) is a third wider than the font's average letter, a vertical one (8
    // units) is the font's line height. The resources were laid out for Chinese labels; the
    // English ones are longer and get their room from the wider unit.
    wxRect toPixels(const ui::DialogUnits& units) const;
    double baseUnitX() const { return m_baseX; }
    double baseUnitY() const { return m_baseY; }
    // A point in the pixels the model gives this dialog's client area, in this window's.
    wxPoint fromModelPixels(const wxPoint& point) const;
    // The size of the dialog's template in pixels.
    wxSize templateSize() const;

    // A click on a button the program draws (as the mouse's press and release on it make one).
    void clickPictureButton(int id);

    // Runs a user's action on the model's thread, if the dialog still exists there.
    void forward(std::function<void(ui::Dialog&)> action);
    // The same for an action on the control `id` (UserInput.h); once the model has handled it,
    // the widget shows the control's state in the model (the rule above). Nothing is sent while
    // the view itself sets a widget to the model's state.
    void input(int id, std::function<void(ui::Dialog&)> action);

private:
    void build();
    void makeWidget(const ControlSnapshot& control);
    // Shows what changed of a control since `before` (none: all of it); the part the user changes
    // too unless `userPart` is false.
    void apply(const ControlSnapshot& control, const ControlSnapshot* before, bool userPart = true);
    // The part of the control's state that the user changes on its widget (a box's tick, an
    // edit's text, an address's fields, a combo box's or tab's choice, a tree's selected entry,
    // a list's ticks; the drawn list's whole state), set where the widget shows otherwise: from a
    // snapshot (an address field that the user is typing in is left to the typing), or
    // `afterAction` on the control (the rule above).
    void showUserState(wxWindow& w, const ControlSnapshot& control, bool afterAction);
    // The model has handled the action numbered `action` on the control `id`; `state` is the
    // control then (`exists` false when it or its dialog is gone), taken as the `taken`-th.
    void settle(int id, uint64_t action, bool exists, const ControlSnapshot& state, uint64_t taken);
    void measureFont();
    void fitTickMark(wxWindow& box, const wxRect& place);
    void setListImages(wxListCtrl& list, const ControlSnapshot& c);
    void setRowImages(wxListCtrl& list, long row, const ListRowSnapshot& snapshot);
    void updatePages(const std::vector<PageSnapshot>& pages);
    void placePage(DialogSurface& surface, const PageSnapshot& page);
    void onTimer(wxTimerEvent& event);
    // A snapshot arrived (or the news that the dialog is gone).
    // A snapshot taken as the `taken`-th, which an older one arriving late does not undo, when the
    // model's thread had begun to handle the actions on controls up to the `begun`-th.
    void receive(bool exists, DialogSnapshot& now, uint64_t taken, uint64_t begun);
    // Whether the user's latest action on the control had not been begun by then.
    bool actionAhead(int id, uint64_t begun) const;
    // The other way round from followFocus: a focus the program has put on one of this surface's
    // controls since the last snapshot shown (Dialog::placeFocus) goes to that control's widget.
    void followModelFocus(const DialogSnapshot& now);
    // The window's focus goes to the widget, without raising a window that is not active.
    void giveFocus(wxWindow& w);
    // The model kept its focus on control `id` of `dialog` when the focus came to the widget of
    // control `refused`.
    void focusBack(int refused, ui::WindowHandle dialog, int id);

    // What the model's thread may reach of the surface: cleared when the surface goes.
    struct Link
    {
        std::mutex lock;
        DialogSurface* surface = nullptr;
        // Snapshots taken so far, counted on the model's thread in the order it takes them.
        std::atomic<uint64_t> taken{0};
        // The number of the latest action on a control that the model's thread has begun to
        // handle (they are handled in the order they are sent).
        std::atomic<uint64_t> begun{0};
    };

    void paintBackdrop(wxPaintEvent& event);
    // Paints the surface's pictures (the DC's origin placed by the caller).
    void drawBackdrop(wxDC& dc);
    std::function<void(wxDC&, const wxPoint&)> underlay();
    void onSurfaceMouse(wxMouseEvent& event);

    ui::UiThread& m_model;
    DialogView* m_frame;
    bool m_dragging = false;
    wxPoint m_dragFrom;
    ui::WindowHandle m_handle;
    DialogSnapshot m_snapshot;
    std::map<int, wxWindow*> m_widgets;
    std::map<ui::WindowHandle, DialogSurface*> m_pages;
    wxFont m_font;
    wxSize m_tickMark = wxDefaultSize; // a check box's least size without a label
    double m_baseX = 8;
    double m_baseY = 13;
    wxTimer m_timer;
    std::shared_ptr<Link> m_link;
    bool m_asking = false;
    // The count of the newest snapshot shown.
    uint64_t m_shown = 0;
    // The actions sent as controls' input, counted; per control, the latest not yet handled.
    uint64_t m_actions = 0;
    std::map<int, uint64_t> m_pendingAction;
    // While the view sets widgets to the model's state.
    bool m_showingModel = false;
};

// A prompt of the toolkit's (a pop-up menu, a message box, a chooser) runs a loop of its own on
// wx's thread until it is answered, and the program's windows live on meanwhile: the model may end
// a dialog, the host may close every window. The toolkit touches the window a prompt was opened on
// (and the one it took as the prompt's owner) once that loop returns, and a window deleted with
// its owner takes the prompt's own object with it. So while any prompt runs, no DialogView is
// deleted: DialogView::Destroy ends, as cancelled, the prompts opened on the window or on a window
// it owns; hides it when none was opened on it; and the window goes once the last prompt's call
// has returned. A prompt that the toolkit runs is made with a scope around its call, on wx's
// thread; no prompt opens on a window that is going.
class PromptScope {
public:
    // `window`: what the prompt is opened on (null for none). `cancel` ends it as cancelled; it
    // is called on wx's thread while the prompt's loop runs, perhaps more than once.
    PromptScope(wxWindow* window, std::function<void()> cancel);
    // The windows destroyed while prompts ran go now, when this was the last one.
    ~PromptScope();
    PromptScope(const PromptScope&) = delete;
    PromptScope& operator=(const PromptScope&) = delete;

    // Whether the window the prompt was opened on was destroyed meanwhile: what the prompt
    // answered then counts for nothing.
    bool windowGone() const { return m_windowGone; }

    // Whether any prompt runs now.
    static bool anyRunning();
    // Ends the prompts opened on `window` or on a window it owns; whether there was one.
    static bool cancelWithin(wxWindow& window);

private:
    wxWindow* m_window;
    std::function<void()> m_cancel;
    bool m_windowGone = false;
};

// Runs a pop-up menu of the toolkit's on a window, in a PromptScope: the number of the item
// chosen; wxID_NONE for none, and when the window is going or went while the menu was up.
int popUpMenu(wxWindow& window, wxMenu& menu, const wxPoint& at);

class DialogView : public wxFrame
{
public:
    // A window for the dialog that has the handle; null when the dialog is gone (or the model
    // did not answer in time).
    static DialogView* open(ui::UiThread& model, ui::WindowHandle handle, wxWindow* parent = nullptr);
    ~DialogView() override;

    bool refresh() { return m_surface->refresh(); }
    const DialogSnapshot& snapshot() const { return m_surface->snapshot(); }
    wxWindow* widget(int id) const { return m_surface->widget(id); }
    DialogSurface& surface() const { return *m_surface; }
    DialogSurface* page(int templateId) const { return m_surface->page(templateId); }
    wxRect toPixels(const ui::DialogUnits& units) const { return m_surface->toPixels(units); }
    double baseUnitX() const { return m_surface->baseUnitX(); }
    double baseUnitY() const { return m_surface->baseUnitY(); }
    void clickPictureButton(int id) { m_surface->clickPictureButton(id); }
    void forward(std::function<void(ui::Dialog&)> action) { m_surface->forward(std::move(action)); }

    // The window's system menu: the system's own commands (minimise, close), then what the
    // program adds; null when the window has none.
    wxMenu* makeSystemMenu() const;
    // The commands of the system menu's items, in its order (0 for a separator).
    std::vector<unsigned> systemMenuCommands() const;
    // Opens the system menu at a point of the window and runs the command chosen (while the
    // window takes input).
    void showSystemMenu(const wxPoint& at);
    // Deferred while a prompt runs (PromptScope).
    bool Destroy() override;
    // Whether the window has been destroyed, or will be once the prompts running have returned.
    // A window owned by one that is going goes with it.
    bool isGoing() const;
    // A command of the system menu, as choosing it does.
    void systemCommand(unsigned command);

    // Once shown: the control the model gives the focus to when the dialog opens (the first in
    // tab order) takes it, as the dialog resources give it.
    void takeInitialFocus() { m_surface->focusModelControl(); }
    // The surface (the dialog's own, or a page's) whose control holds the window's focus.
    DialogSurface& focusedSurface() const;
    // The window's focus moved: the model follows.
    void focusMoved();
    // Whether the model's dialog takes the user's input: not while a modal dialog runs above it
    // or a prompt is up on it (ModalPrompts.h). Such a window keeps its look and its focus, as a
    // native owner does under a box: the window above it holds the input meanwhile (as the
    // toolkit's boxes, choosers and menus do, a modal dialog's window does: holdWindowsBeneath),
    // and the model drops whatever reaches it.
    bool takesInput() const { return snapshot().enabled; }
    // The window of a modal dialog: while it shows, the toolkit gives it the input meant for the
    // program's windows beneath it, as it does for its own boxes. Before it is shown.
    void holdWindowsBeneath();
    // A modeless pop-up, which the model leaves enabled while a modal dialog or a prompt is up on
    // its owner: the input of its own window stays its own. Before it is shown.
    void keepOwnInput();
    // The surface's news: the dialog's caption, shown and minimised state changed, or it is gone.
    void follow(const DialogSnapshot& now, const DialogSnapshot& before);
    void dialogGone();

private:
    DialogView(ui::UiThread& model, ui::WindowHandle handle, DialogSnapshot first, wxWindow* parent);

    DialogSurface* m_surface = nullptr;
    bool m_going = false;
};

} // namespace wxview
