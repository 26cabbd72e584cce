#pragma once
// What the dialogs ask of the desktop beyond their own windows: message boxes, the folder
// browser, the open-file dialog, tracking a pop-up menu, and loading a picture file. The
// drawing layer shows the real ones; tests answer them (ScriptedUiServices). Each call returns
// only when it is answered, as a modal box does, and the UI thread goes on with its loop
// meanwhile (ModalWait.h). The dialogs ask them through the application, which makes each prompt
// modal (ModalPrompts.h).

#include "UiModel/Menu.h"
#include "UiModel/Picture.h"
#include "UiModel/UiTypes.h"

#include <string>

namespace ui {

class Window;

class IUiServices
{
public:
    virtual ~IUiServices() = default;

    // IDOK or IDCANCEL (an MB_OK box answers IDOK).
    virtual int messageBox(Window* owner, const std::u16string& text, const std::u16string& caption,
                           unsigned type) = 0;
    // True with the chosen folder's path; false when cancelled. The path given is the folder
    // the chooser opens at (empty, or a folder that is gone: the user's home).
    virtual bool browseForFolder(Window* owner, const std::u16string& title, unsigned flags,
                                 std::u16string& path) = 0;
    // True with the chosen file's path; false when cancelled. The path given is the folder the
    // chooser opens at (empty, or a folder that is gone: the user's home).
    virtual bool getOpenFileName(Window* owner, const std::u16string& title, unsigned flags,
                                 std::u16string& path) = 0;
    // The command chosen from the pop-up, or 0 when none was.
    virtual int trackPopupMenu(const MenuItem& popup, unsigned flags, const Point& screen, Window* owner) = 0;
    // Reads a picture file (BMP or PNG); false when it is missing or not a picture.
    virtual bool loadPicture(const std::string& path, Picture& picture) = 0;
    // The buttons of the message boxes shown from now on: the texts of OK and Cancel in the
    // language in use, and that language's tag ("en", "zh_CN"); a button whose text is empty
    // shows the toolkit's own text for it in that language.
    virtual void setBoxButtons(const std::u16string& ok, const std::u16string& cancel, const std::string& language)
    {
        (void)ok;
        (void)cancel;
        (void)language;
    }
    // The program is closing: the prompt shown now ends as if it was cancelled (a box with OK
    // only as if it was answered), and every later one answers so at once, unshown. Any thread.
    virtual void endPrompts() {}
};

} // namespace ui
