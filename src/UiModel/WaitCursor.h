#pragma once
// The wait cursor: while a stretch of the UI thread's work waits on something outside the program
// without running the loop (an exchange with a device, up to a session's time-outs), the
// program's windows show the desktop's busy cursor, as a desktop program's do. The windows take
// no input meanwhile either way: the UI thread does not get to it.
//
// A scope of the UI thread's work, counted per application (nested scopes show one cursor). The
// drawing layer reads whether one is up from its own thread, without waiting for the UI thread
// (UiApplication::waitCursorShown). A scope holds the waiting work alone: a prompt asked within
// one would show the busy cursor over its box, so each prompt is asked outside (before or after
// the wait).
//
// UI thread only.

namespace ui {

class UiApplication;

class WaitCursor {
public:
    explicit WaitCursor(UiApplication& application);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    UiApplication& m_application;
};

} // namespace ui
