#pragma once
// A window of the model: a handle while it exists, a parent (the window it lies in, for a
// child) or an owner (for a pop-up), a text, visibility, enabled state, a position, a minimised
// state, mouse capture, and a window procedure that receives the messages sent or posted to it.
// Windows are made, used and destroyed on the UI thread; postMessage may be called from any
// thread and is delivered by the UI thread's loop while the window still exists.

#include "UiModel/MessageLoop.h"
#include "UiModel/UiTypes.h"

#include <atomic>
#include <string>

namespace ui {

class UiApplication;

class Window
{
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowHandle getHandle() const { return m_handle; }
    bool isCreated() const { return m_handle != 0; }
    Window* getParent() const { return m_parent; }
    bool isChild() const { return m_child; }
    // The top-level window this one lies in (itself for a top-level window).
    Window* getTopLevel();

    const std::u16string& getWindowText() const { return m_text; }
    void setWindowText(const std::u16string& text) { m_text = text; }

    bool isWindowVisible() const { return m_visible; }
    void showWindow(int command);
    bool isMinimized() const { return m_minimized; }
    // How often the window was asked to show itself (restored or not): each request brings a
    // top-level window to the front, whether it showed already or not.
    int getShowCount() const { return m_showCount; }
    // Visible on the screen: its own flag and, for a child, its parent's.
    virtual bool isShownOnScreen() const;

    bool isWindowEnabled() const { return m_enabled; }
    void enableWindow(bool enabled) { m_enabled = enabled; }
    // The holds of a top-level window's input (a modal dialog running above it, a WindowHold),
    // counted: the first disables the window, and the last one's end enables it again if the
    // first found it enabled, whatever order they end in. So a hold that ends while a later one
    // is still up (a release posted behind queued input that runs while a prompt or a modal
    // dialog that came after it is up) leaves the window disabled. The holds end with the window.
    void holdInput();
    // Whether this ended the window's last hold.
    bool releaseInput();
    int inputHolds() const { return m_inputHolds; }

    // Screen pixels for a top-level window, the parent's client pixels for a child.
    const Rect& getWindowRect() const { return m_rect; }
    void moveWindow(const Rect& rect) { m_rect = rect; }
    Rect getClientRect() const;
    // Client pixels of this window to screen pixels.
    Point clientToScreen(const Point& p) const;

    void invalidate() { ++m_invalidations; }
    int getInvalidations() const { return m_invalidations; }

    void setCapture();
    void releaseCapture();
    bool hasCapture() const;

    // Calls the window procedure at once (UI thread).
    LResult sendMessage(unsigned message, WParam wParam = 0, LParam lParam = 0);
    // Queues the message for the UI thread (any thread); false when the window does not exist.
    bool postMessage(unsigned message, WParam wParam = 0, LParam lParam = 0);

    // The application this window lives in.
    UiApplication& application() const;

    virtual LResult windowProc(unsigned message, WParam wParam, LParam lParam);

protected:
    // Registers the window with the loop; a child lies in the parent's client area.
    void createWindow(Window* parent, bool child, const Rect& rect, bool visible);
    void destroyWindowHandle();

private:
    UiApplication* m_application = nullptr;
    std::atomic<WindowHandle> m_handle{0};
    Window* m_parent = nullptr;
    bool m_child = false;
    std::u16string m_text;
    bool m_visible = false;
    bool m_minimized = false;
    int m_showCount = 0;
    bool m_enabled = true;
    int m_inputHolds = 0;
    bool m_enabledBeforeHolds = true;
    Rect m_rect;
    int m_invalidations = 0;
};

} // namespace ui
