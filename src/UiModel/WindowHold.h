#pragma once
// A window held from the user's input for a stretch of the UI thread's work, as a native modal
// box holds its owner. While the hold lasts, the top-level window of the given window (the active
// window when none is given) is disabled, as a modal dialog disables its parent: a click, key,
// selection or system command for it that was queued before, or that comes meanwhile, reaches
// nothing (UserInput.h acts only on an enabled window). Holds of one window are counted with the
// modal dialogs running above it (Window::holdInput): the window is enabled again only when the
// last of them ends, and only if the first found it enabled, whatever order they end in. When the
// window takes input again and still exists, the focus goes back to the control that had it when
// this hold began, if that control is still in the window, shown and enabled (windows and
// controls are found again by handle and number: the work may run the loop, which may destroy
// either).
//
// Two kinds of stretch:
// - a prompt (ModalPrompts.h): the loop runs while it is up, and the input it takes meanwhile is
//   refused as it comes; the hold ends when the prompt returns;
// - work that holds the UI thread without running the loop (a handler's exchange with a device,
//   up to a session's time-outs): the input of that time waits in the queue behind the work, so
//   the hold ends by a task posted when the work ends, which runs only after that input has been
//   refused. The second click of a double click on such a button does not run the work again.
//   That task may run while a prompt or a modal dialog that came up after the work is up on the
//   window (a dialog the handler opened once the exchange was through): their own holds keep the
//   window disabled until they end.
//
// UI thread only.

#include "UiModel/MessageLoop.h"

namespace ui {

class UiApplication;

class WindowHold {
public:
    enum Release {
        kWhenDone,          // when the hold ends (a prompt that has returned)
        kBehindQueuedInput, // by a task posted when the hold ends (work that held the UI thread)
    };

    WindowHold(UiApplication& application, Window* window, Release release = kWhenDone);
    ~WindowHold();
    WindowHold(const WindowHold&) = delete;
    WindowHold& operator=(const WindowHold&) = delete;

private:
    // What the hold gives back, by handle and number.
    struct Held {
        WindowHandle window = 0; // the top-level window held (0: none)
        WindowHandle focusDialog = 0;
        int focusId = 0; // the control that had the focus, in that dialog
    };
    // Ends the hold of the window and, when it takes input again, gives the focus back (UI
    // thread).
    static void release(MessageLoop& loop, const Held& held);

    MessageLoop& m_loop;
    Release m_release;
    Held m_held;
};

} // namespace ui
