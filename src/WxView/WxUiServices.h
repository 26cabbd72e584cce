#pragma once
// The desktop services of the model shown as real ones: message boxes, the folder and file
// choosers and pop-up menus as wx dialogs and menus, pictures read with wx's image loaders.
// The model calls them on its own UI thread; each call is handed to wx's thread and waits for
// the user's answer there, the model's loop going on meanwhile (ModalWait.h). After shutDown
// every call answers at once as a cancel would. The window a prompt is opened on stays while the
// prompt is up (PromptScope, DialogView.h); a prompt whose window went meanwhile answers as a
// cancel would.

#include "UiModel/UiServices.h"
#include "WxView/WindowsLanguage.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace ui {
class UiThread;
} // namespace ui

namespace wxview {

// Whether the model's thread waits for an answer from wx now (a box or chooser is up): whoever
// would wait for the model's thread on wx's meanwhile leaves it for later.
bool modelWaitsForWx();
// Whether it waits so without running its loop (the program closes while a prompt is asked: the
// model's own work waits until the prompt has returned), so that nothing asked of it now is done
// before wx's thread has gone on.
bool modelWaitsForWxAlone();
// From wx's thread: runs the work on the model's thread and waits for it, as UiThread::invoke
// does, for at most `waitMs`, and not at all once the model waits for wx alone (the two threads
// would wait on each other until the time is up). False when the work did not run.
bool invokeModel(ui::UiThread& model, const std::function<void()>& work, int waitMs);

class WxUiServices : public ui::IUiServices
{
public:
    WxUiServices();
    ~WxUiServices() override;

    int messageBox(ui::Window* owner, const std::u16string& text, const std::u16string& caption,
                   unsigned type) override;
    bool browseForFolder(ui::Window* owner, const std::u16string& title, unsigned flags,
                         std::u16string& path) override;
    bool getOpenFileName(ui::Window* owner, const std::u16string& title, unsigned flags,
                         std::u16string& path) override;
    int trackPopupMenu(const ui::MenuItem& popup, unsigned flags, const ui::Point& screen, ui::Window* owner) override;
    bool loadPicture(const std::string& path, ui::Picture& picture) override;
    // The language given becomes the windows' language (WindowsLanguage.h), which the boxes'
    // buttons speak.
    void setBoxButtons(const std::u16string& ok, const std::u16string& cancel, const std::string& language) override;
    // The box, chooser or menu shown now (the windows' own pop-ups too) is cancelled on wx's
    // thread, and every later prompt answers at once.
    void endPrompts() override;

    // wx is going away: no more prompts.
    void shutDown() { m_down = true; }

private:
    // Runs the work on wx's thread and waits for it; false when it could not run.
    bool onWxThread(const std::function<void()>& work);

    std::atomic<bool> m_down{false};
    // Shared with the work queued on wx's thread, which may run after the object has gone.
    std::shared_ptr<std::atomic<bool>> m_ending = std::make_shared<std::atomic<bool>>(false);
    std::mutex m_buttonsLock;
    std::u16string m_okText;
    std::u16string m_cancelText;
    // Holds the windows' language while the services live; the boxes read it with the windows.
    WindowsLanguage m_language;
};

} // namespace wxview
