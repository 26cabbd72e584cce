#pragma once
// The program's prompts are modal, as a native box is. Every message box, chooser and pop-up
// menu the dialogs show is asked of the application's services (UiApplication::services), which
// are these: each prompt is handed on to the services that show it (the drawing layer's, or a
// test's), and for as long as it is up the top-level window of its owner (the active window when
// the owner is null) is held from the user's input (WindowHold.h, which states what that holds
// and gives back): input queued before the prompt came up, or that comes while it is up,
// reaches nothing, while the UI thread's loop goes on with the rest of the work posted meanwhile
// (ModalWait.h): the poll and refresh threads' row and control updates, timers, the drawing
// layer's snapshots. When the prompt returns, the window takes input again and the focus is back
// on the control that had it. What the prompt's answer then does (a run starting, a dialog
// opening) is not held.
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
