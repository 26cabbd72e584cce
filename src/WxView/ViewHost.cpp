/*
 * A repeating timer drives everything here on wx's thread: each tick first matches the busy cursor
 * to the model, then scans for dialogs, then checks whether the model's body has finished. A scan
 * collects handles on the model's thread and opens the windows back on wx's thread. The views are
 * held by weak references, so a window destroyed elsewhere turns null in the map, and the next
 * completed scan drops its entry.
 */
#include "WxView/ViewHost.h"

#include "WxView/DialogView.h"
#include "WxView/WxUiServices.h"

#include "UiModel/Dialog.h"
#include "UiModel/UiThread.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace wxview {

namespace {
const int kScanMs = 100;
// The longest a scan holds up wx's thread for the model; past it the scan gives up and a later
// tick tries again.
const int kScanWaitMs = 200;
} // namespace

ViewHost::ViewHost(ui::UiThread& model) : m_model(model), m_timer(this)
{
    Bind(wxEVT_TIMER, &ViewHost::onTimer, this);
    m_timer.Start(kScanMs);
}

ViewHost::~ViewHost()
{
    m_timer.Stop();
    // wx counts busy cursors, so one still begun here must be ended or it would outlast the host.
    if (m_busy)
        wxEndBusyCursor();
}

void ViewHost::followWaitCursor()
{
    ui::UiApplication* app = m_model.application();
    const bool busy = app && app->waitCursorShown();
    // Acts only on a change: a wait cursor seen on three ticks in a row gives one begin and,
    // later, one end.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        wxBeginBusyCursor();
    else
        wxEndBusyCursor();
}

void ViewHost::scan()
{
    ui::UiApplication* app = m_model.application();
    if (!app || modelWaitsForWx() || app->waitCursorShown())
        return;
    // The running dialogs, the active one first, then the ones it was opened from; and the
    // modeless pop-ups they own that the model shows now (the item selection window), each
    // with its owner.
    std::vector<ui::WindowHandle> running;
    std::vector<std::pair<ui::WindowHandle, ui::WindowHandle>> popups;
    // Only handles are carried out of the model's thread, since a window pointer could be stale by
    // the time a view is opened.
    const bool ran = invokeModel(
        m_model,
        [&] {
            for (ui::Window* w = app->getActiveWindow(); w; w = w->getParent()) {
                auto* dialog = dynamic_cast<ui::Dialog*>(w);
                if (dialog && dialog->isCreated() && !dialog->isChild())
                    running.push_back(dialog->getHandle());
            }
            for (ui::Window* w : app->loop().windows()) {
                auto* dialog = dynamic_cast<ui::Dialog*>(w);
                // Running modal dialogs are left to the walk above; this pass takes only visible
                // modeless ones.
                if (!dialog || dialog->isChild() || dialog->isModalRunning() || !dialog->isWindowVisible())
                    continue;
                auto* owner = dynamic_cast<ui::Dialog*>(dialog->getParent());
                if (owner && std::find(running.begin(), running.end(), owner->getHandle()) != running.end())
                    popups.emplace_back(dialog->getHandle(), owner->getHandle());
            }
        },
        kScanWaitMs);
    if (!ran)
        return;
    // Erasing a null entry lets `open` make a new window for a handle that is still running.
    for (auto it = m_views.begin(); it != m_views.end();)
        it = it->second ? std::next(it) : m_views.erase(it);
    // Owners before the dialogs opened from them.
    for (auto it = running.rbegin(); it != running.rend(); ++it)
    {
        // With C opened from B and B from A, `running` is C, B, A: A opens without an owner, B
        // then finds A's view, and C finds B's.
        DialogView* owner = it == running.rbegin() ? nullptr : viewOf(*std::prev(it));
        open(*it, owner, owner ? Kind::ModalAbove : Kind::Main);
    }
    for (const auto& popup : popups)
        if (DialogView* owner = viewOf(popup.second))
            open(popup.first, owner, Kind::Popup);
}

void ViewHost::open(ui::WindowHandle dialog, DialogView* owner, Kind kind)
{
    // Each scan offers every dialog again, so one that has its window must be passed over.
    if (m_views.count(dialog))
        return;
    DialogView* view = DialogView::open(m_model, dialog, owner);
    if (!view)
        return; // gone since the scan found it (or the model is busy: the next scan looks again)
    m_views[dialog] = view;
    if (kind == Kind::ModalAbove)
        view->holdWindowsBeneath();
    else if (kind == Kind::Popup)
        view->keepOwnInput();
    view->Show();
    view->Raise();
    view->takeInitialFocus();
}

DialogView* ViewHost::viewOf(ui::WindowHandle dialog) const
{
    auto it = m_views.find(dialog);
    return it == m_views.end() ? nullptr : it->second.get();
}

DialogView* ViewHost::viewOfTemplate(int templateId) const
{
    for (const auto& entry : m_views)
        if (entry.second && entry.second->snapshot().templateId == templateId)
            return entry.second.get();
    return nullptr;
}

void ViewHost::deleteViews()
{
    // A later tick would scan again and reopen dialogs that still run.
    m_timer.Stop();
    // An owner takes the windows opened above it along (their references go null).
    for (auto& entry : m_views)
        if (DialogView* view = entry.second.get())
            delete view;
    m_views.clear();
}

void ViewHost::onTimer(wxTimerEvent&)
{
    followWaitCursor();
    scan();
    if (m_model.bodyFinished())
    {
        m_timer.Stop();
        // `Destroy` defers the deletion, so the entries stay for `deleteViews`.
        for (auto& entry : m_views)
            if (entry.second)
                entry.second->Destroy();
        if (wxTheApp)
            wxTheApp->ExitMainLoop();
    }
}

} // namespace wxview
