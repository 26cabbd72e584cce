/*
 * Disables a top-level window for the life of an object and remembers, by handle and number, which
 * control had the focus. The constructor fills m_held, and the destructor passes it to the static
 * release(), at once or in a posted task, so ending the hold needs nothing of the destroyed
 * object.
 */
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
    m_held.window = top->getHandle();
    top->holdInput();
    const Dialog* dialog = dynamic_cast<const Dialog*>(top);
    const Control* focus = dialog != nullptr ? dialog->getFocusControl() : nullptr;
    if (focus != nullptr && focus->getOwner() != nullptr) {
        m_held.focusDialog = focus->getOwner()->getHandle();
        m_held.focusId = focus->getId();
    }
}

WindowHold::~WindowHold()
{
    if (m_held.window == 0)
        return;
    if (m_release == kWhenDone) {
        release(m_loop, m_held);
        return;
    }
    // Behind whatever the view posted while the work held the thread. A loop that is shut down
    // runs nothing more: the window is going with it.
    MessageLoop& loop = m_loop;
    // A copy, since the task runs after this object is gone.
    const Held held = m_held;
    loop.post([&loop, held] { release(loop, held); });
}

void WindowHold::release(MessageLoop& loop, const Held& held)
{
    Window* top = loop.findWindow(held.window);
    // releaseInput comes first, so this hold is always counted off; the focus returns only with
    // the last hold.
    if (top == nullptr || !top->releaseInput() || !top->isWindowEnabled())
        return;
    Dialog* dialog = held.focusDialog != 0 ? dynamic_cast<Dialog*>(loop.findWindow(held.focusDialog)) : nullptr;
    Control* focus = dialog != nullptr ? dialog->getDlgItem(held.focusId) : nullptr;
    if (focus != nullptr && dialog->getTopLevel() == top && focus->isShownOnScreen() && focus->isWindowEnabled())
        focus->setFocus();
}

} // namespace ui
