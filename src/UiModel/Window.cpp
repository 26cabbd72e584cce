/*
 * Keeps the state of one window and ties it to the application that was current when it was
 * created. createWindow takes the handle from that application's loop; postMessage queues a call
 * of windowProc under the handle, and sendMessage makes the call at once. Before createWindow has
 * run, application() throws and the capture calls do nothing.
 */
#include "UiModel/Window.h"

#include "UiModel/UiApplication.h"

#include <stdexcept>

namespace ui {

Window::Window() {}

Window::~Window()
{
    // Derived parts are already gone here, so a class that needs them during the teardown must
    // destroy its handle earlier.
    destroyWindowHandle();
}

Window* Window::getTopLevel()
{
    Window* window = this;
    // Stops at an owned pop-up, which has a parent pointer but is not a child.
    while (window->m_child && window->m_parent != nullptr)
        window = window->m_parent;
    return window;
}

void Window::showWindow(int command)
{
    switch (command)
    {
    case SW_HIDE:
        m_visible = false;
        break;
    case SW_MINIMIZE:
        m_visible = true;
        m_minimized = true;
        break;
    case SW_RESTORE:
        m_visible = true;
        m_minimized = false;
        ++m_showCount;
        break;
    default:
        // Leaves m_minimized as it was: of these commands only SW_RESTORE clears it.
        m_visible = true;
        ++m_showCount;
        break;
    }
}

bool Window::isShownOnScreen() const
{
    if (!m_visible || m_handle == 0)
        return false;
    if (m_child && m_parent != nullptr)
        return m_parent->isShownOnScreen();
    return true;
}

void Window::holdInput()
{
    // Only the first hold saves the flag; a later one would save the false set below.
    if (m_inputHolds++ == 0)
        m_enabledBeforeHolds = m_enabled;
    m_enabled = false;
}

bool Window::releaseInput()
{
    // With two holds the first call goes from 2 to 1 and answers false, and the second reaches 0.
    if (m_inputHolds == 0 || --m_inputHolds > 0)
        return false;
    if (m_enabledBeforeHolds)
        m_enabled = true;
    return true;
}

Rect Window::getClientRect() const
{
    Rect r;
    r.right = m_rect.width();
    r.bottom = m_rect.height();
    return r;
}

Point Window::clientToScreen(const Point& p) const
{
    // A child at (10, 20) in a window at (100, 50) turns (3, 4) into (13, 24), then (113, 74).
    Point out{p.x + m_rect.left, p.y + m_rect.top};
    if (m_child && m_parent != nullptr)
        return m_parent->clientToScreen(out);
    return out;
}

void Window::setCapture()
{
    if (m_application != nullptr)
        m_application->setCapture(this);
}

void Window::releaseCapture()
{
    if (m_application != nullptr && m_application->getCapture() == this)
        m_application->setCapture(nullptr);
}

bool Window::hasCapture() const
{
    return m_application != nullptr && m_application->getCapture() == this;
}

LResult Window::sendMessage(unsigned message, WParam wParam, LParam lParam)
{
    return windowProc(message, wParam, lParam);
}

bool Window::postMessage(unsigned message, WParam wParam, LParam lParam)
{
    if (m_handle == 0 || m_application == nullptr)
        return false;
    return m_application->loop().post([this, message, wParam, lParam] { windowProc(message, wParam, lParam); },
                                      m_handle);
}

UiApplication& Window::application() const
{
    if (m_application == nullptr)
        throw std::logic_error("window used outside an application");
    return *m_application;
}

LResult Window::windowProc(unsigned /*message*/, WParam /*wParam*/, LParam /*lParam*/)
{
    return 0;
}

void Window::createWindow(Window* parent, bool child, const Rect& rect, bool visible)
{
    m_application = UiApplication::current();
    if (m_application == nullptr)
        throw std::logic_error("no application to make a window in");
    m_parent = parent;
    m_child = child;
    m_rect = rect;
    m_visible = visible;
    m_minimized = false;
    m_handle = m_application->loop().registerWindow(this);
}

void Window::destroyWindowHandle()
{
    if (m_handle == 0)
        return;
    if (m_application != nullptr)
    {
        m_application->loop().unregisterWindow(m_handle);
        m_application->windowDestroyed(this);
    }
    m_handle = 0;
    m_visible = false;
    // The holds of a window go with it: made again, it starts as it was before them.
    if (m_inputHolds > 0)
        m_enabled = m_enabledBeforeHolds;
    m_inputHolds = 0;
}

} // namespace ui
