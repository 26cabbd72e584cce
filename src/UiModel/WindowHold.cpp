#include "UiModel/WindowHold.h"

#include "UiModel/Dialog.h"
#include "UiModel/UiApplication.h"

namespace ui {

WindowHold::WindowHold(UiApplication& application, Window* window, Release release)
    : m_loop(application.loop()), m_release(release)
{
    Window* top = window != nullptr ? window->getTopLevel() : application.getActiveWindow();
    if (top == nullptr || !top->isCreated())
        return;
    m_window = top->getHandle();
    m_disabled = top->isWindowEnabled();
    top->enableWindow(false);
    const Dialog* dialog = dynamic_cast<const Dialog*>(top);
    const Control* focus = dialog != nullptr ? dialog->getFocusControl() : nullptr;
    if (focus != nullptr && focus->getOwner() != nullptr) {
        m_focusDialog = focus->getOwner()->getHandle();
        m_focusId = focus->getId();
    }
}

WindowHold::~WindowHold()
{
    if (m_window == 0)
        return;
    if (m_release == kWhenDone) {
        release(m_loop, m_window, m_disabled, m_focusDialog, m_focusId);
        return;
    }
    MessageLoop& loop = m_loop;
    const WindowHandle window = m_window;
    const bool disabled = m_disabled;
    const WindowHandle focusDialog = m_focusDialog;
    const int focusId = m_focusId;
    // Behind whatever the view posted while the work held the thread. A loop that is shut down
    // runs nothing more: the window is going with it.
    loop.post(
        [&loop, window, disabled, focusDialog, focusId] { release(loop, window, disabled, focusDialog, focusId); });
}

void WindowHold::release(MessageLoop& loop, WindowHandle window, bool disabled, WindowHandle focusDialog, int focusId)
{
    Window* top = loop.findWindow(window);
    if (top == nullptr)
        return;
    if (disabled)
        top->enableWindow(true);
    Dialog* dialog = focusDialog != 0 ? dynamic_cast<Dialog*>(loop.findWindow(focusDialog)) : nullptr;
    Control* focus = dialog != nullptr ? dialog->getDlgItem(focusId) : nullptr;
    if (focus != nullptr && dialog->getTopLevel() == top && focus->isShownOnScreen() && focus->isWindowEnabled())
        focus->setFocus();
}

} // namespace ui
