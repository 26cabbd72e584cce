#pragma once
// The program's prompts are modal, as a native box is. Every message box, chooser and pop-up
// menu the dialogs show is asked of the application's services (UiApplication::services), which
// are these: each prompt is handed on to the services that show it (the drawing layer's, or a
// test's), and for as long as it is up
// - the top-level window of its owner (the active window when the owner is null) is disabled, as
//   a modal dialog disables its parent: a click, key, selection or system command for that
//   window that was queued before the prompt came up, or that comes while it is up, reaches
//   nothing (UserInput.h acts only on an enabled window), while the UI thread's loop goes on with
//   the rest of the work posted meanwhile (ModalWait.h): the poll and refresh threads' row and
//   control updates, timers, the drawing layer's snapshots. A window that is already disabled (a
//   modal dialog above it, a prompt further out) is left as it is.
// When the prompt returns,
// - the window is enabled again, if the prompt disabled it and the window still exists (so
//   nested prompts and modal dialogs each undo only what they did);
// - the focus goes back to the control that had it when the prompt came up, if that control is
//   still in the window, shown and enabled.
// What the prompt's answer then does (a run starting, a dialog opening) is not held.
// Prompts are asked on the UI thread; loadPicture and setBoxButtons pass through, and so does
// endPrompts (from any thread).

#include "UiModel/UiServices.h"

namespace ui {

class UiApplication;

class ModalPrompts : public IUiServices {
public:
    // `shown` shows the prompts; both live as long as this object.
    ModalPrompts(UiApplication& application, IUiServices& shown);

    int messageBox(Window* owner, const std::u16string& text, const std::u16string& caption, unsigned type) override;
    bool browseForFolder(Window* owner, const std::u16string& title, unsigned flags, std::u16string& path) override;
    bool getOpenFileName(Window* owner, const std::u16string& title, unsigned flags, std::u16string& path) override;
    int trackPopupMenu(const MenuItem& popup, unsigned flags, const Point& screen, Window* owner) override;
    bool loadPicture(const std::string& path, Picture& picture) override;
    void setBoxButtons(const std::u16string& ok, const std::u16string& cancel, const std::string& language) override;
    void endPrompts() override;

private:
    UiApplication& m_application;
    IUiServices& m_shown;
};

} // namespace ui
