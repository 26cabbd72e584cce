#pragma once
// Shows the model's dialogs as windows as they come: the main window and each modal dialog
// opened above it (the add-device and repair dialogs) get a DialogView as soon as they run,
// owned by the window of the dialog they were opened from (and holding the input of the windows
// beneath it, as the model's dialog disables them), and so does each modeless pop-up such a
// dialog owns while the model shows it (the item selection window). A view goes when
// its dialog ends or is hidden. When the model's application body has returned (the main
// dialog has ended), the host closes wx's main loop. It knows the dialogs by their handles
// (DialogView.h). While the model's wait cursor is up (WaitCursor.h: the UI thread waits on a
// device), the program's windows show the toolkit's busy cursor, looked at a few times a second
// without waiting for the model's thread; the host then looks for no new dialog (the model opens
// none while it waits).
//
// A window of the model holds the UiThread it shows by reference, and a window that the host
// took down is deleted only when the toolkit is next idle. Whoever ends the model's thread first
// deletes the host's windows (`deleteViews`), so that none of them, nor any event queued for one,
// reaches a model that is gone.

#include "UiModel/MessageLoop.h"

#include <wx/event.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <map>

namespace ui {
class UiThread;
} // namespace ui

namespace wxview {

class DialogView;

class ViewHost : public wxEvtHandler
{
public:
    explicit ViewHost(ui::UiThread& model);
    ~ViewHost() override;

    // Looks for new dialogs now (the timer does it a few times a second).
    void scan();
    // The view of the dialog that has the handle, or null.
    DialogView* viewOf(ui::WindowHandle dialog) const;
    // The view of the running dialog made from that template (the most recent), or null.
    DialogView* viewOfTemplate(int templateId) const;
    // Deletes at once every window the host opened that is still there, those taken down and
    // waiting for the toolkit's idle time among them.
    void deleteViews();

private:
    void onTimer(wxTimerEvent& event);
    // The busy cursor over the program's windows while the model's wait cursor is up.
    void followWaitCursor();
    enum class Kind {
        Main,       // the dialog that runs first
        ModalAbove, // a modal dialog opened above another: its window holds the input of those beneath
        Popup,      // a modeless pop-up: its window keeps its own input
    };
    // A window for the dialog, unless it has one or is gone.
    void open(ui::WindowHandle dialog, DialogView* owner, Kind kind);

    ui::UiThread& m_model;
    wxTimer m_timer;
    std::map<ui::WindowHandle, wxWeakRef<DialogView>> m_views;
    bool m_busy = false; // the toolkit's busy cursor begun by the host
};

} // namespace wxview
