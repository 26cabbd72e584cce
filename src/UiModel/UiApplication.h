#pragma once
// The application of the model: its UI thread's loop, the desktop services (each prompt modal:
// ModalPrompts.h), the wait cursor (WaitCursor.h), the main window, the stack of running modal
// dialogs (the top one is the active window), mouse capture, and a way for another thread (a
// test, the drawing layer) to wait until a dialog runs modally.
// One application exists at a time; windows made while it exists belong to it.

#include "UiModel/MessageLoop.h"
#include "UiModel/ModalPrompts.h"
#include "UiModel/UiServices.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace ui {

class Dialog;
class Window;

class UiApplication
{
public:
    explicit UiApplication(IUiServices& services);
    virtual ~UiApplication();
    UiApplication(const UiApplication&) = delete;
    UiApplication& operator=(const UiApplication&) = delete;

    // The application that exists now; null when none does.
    static UiApplication* current();

    MessageLoop& loop() { return m_loop; }
    // The services the dialogs ask their prompts of: those given, each prompt modal (ModalPrompts.h).
    IUiServices& services() { return m_prompts; }

    Window* getMainWindow() const { return m_mainWindow; }
    void setMainWindow(Window* window) { m_mainWindow = window; }
    // The top running modal dialog, else the main window.
    Window* getActiveWindow() const;

    // Any thread, without waiting for the UI thread: whether a wait cursor is up (WaitCursor.h),
    // and how often one has come up (a scope begun while none was).
    bool waitCursorShown() const { return m_waitCursors.load() > 0; }
    unsigned waitCursorShows() const { return m_waitCursorShows.load(); }

    void setCapture(Window* window) { m_capture = window; }
    Window* getCapture() const { return m_capture; }

    // Bookkeeping of the dialogs and windows (UI thread).
    void modalStarted(Dialog& dialog);
    void modalEnded(Dialog& dialog);
    void windowDestroyed(Window* window);

    // Any thread: the running modal dialog made from that template (the most recent one), or
    // null when none runs within the time.
    Dialog* waitForModal(int templateId, int timeoutMs);
    // Any thread: the running modal dialogs, the one opened first first (the top one last).
    std::vector<Dialog*> runningModals() const;
    // Any thread: the program is closing; from now on a modal dialog ends as soon as its window
    // is initialised, before its loop runs (IDCANCEL), as every later prompt answers at once
    // (IUiServices::endPrompts). A dialog whose initialisation was under way (a box of its start
    // up) ends so too, whoever asked for the close meanwhile.
    void endModals() { m_modalsEnded = true; }
    bool modalsEnded() const { return m_modalsEnded; }
    // Any thread: whether a modal dialog of that template runs.
    bool isModalRunning(int templateId) const;
    // Any thread: waits until no modal dialog of that template runs; false on time-out.
    bool waitForModalEnd(int templateId, int timeoutMs);

private:
    friend class WaitCursor;

    Dialog* findModal(int templateId) const; // lock held

    MessageLoop m_loop;
    ModalPrompts m_prompts;
    Window* m_mainWindow = nullptr;
    Window* m_capture = nullptr;
    mutable std::mutex m_modalLock;
    std::condition_variable m_modalChanged;
    std::vector<Dialog*> m_modals;
    std::atomic<bool> m_modalsEnded{false};
    std::atomic<int> m_waitCursors{0};
    std::atomic<unsigned> m_waitCursorShows{0};
};

} // namespace ui
