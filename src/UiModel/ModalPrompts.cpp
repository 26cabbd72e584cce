#include "UiModel/ModalPrompts.h"

#include "UiModel/Dialog.h"
#include "UiModel/UiApplication.h"

namespace ui {

namespace {

// The owner's window held for the time of one prompt (UI thread). Windows and controls are found
// again by handle and number: the prompt's wait runs the loop, which may destroy either.
class PromptHold {
public:
    PromptHold(UiApplication& application, Window* owner) : m_loop(application.loop())
    {
        Window* top = owner != nullptr ? owner->getTopLevel() : application.getActiveWindow();
        if (top == nullptr || !top->isCreated())
            return;
        m_window = top->getHandle();
        m_disabled = top->isWindowEnabled();
        top->enableWindow(false);
        const Dialog* dialog = dynamic_cast<const Dialog*>(top);
        const Control* focus = dialog != nullptr ? dialog->getFocusControl() : nullptr;
        if (focus != nullptr && focus->getOwner() != nullptr) {
            m_focusDialog = focus->getOwner()->getHandle();
            m_focusId = focus->getId();
        }
    }

    ~PromptHold()
    {
        Window* top = m_window != 0 ? m_loop.findWindow(m_window) : nullptr;
        if (top == nullptr)
            return;
        if (m_disabled)
            top->enableWindow(true);
        Dialog* dialog = m_focusDialog != 0 ? dynamic_cast<Dialog*>(m_loop.findWindow(m_focusDialog)) : nullptr;
        Control* focus = dialog != nullptr ? dialog->getDlgItem(m_focusId) : nullptr;
        if (focus != nullptr && dialog->getTopLevel() == top && focus->isShownOnScreen() && focus->isWindowEnabled())
            focus->setFocus();
    }

    PromptHold(const PromptHold&) = delete;
    PromptHold& operator=(const PromptHold&) = delete;

private:
    MessageLoop& m_loop;
    WindowHandle m_window = 0;
    bool m_disabled = false;
    WindowHandle m_focusDialog = 0;
    int m_focusId = 0;
};

} // namespace

ModalPrompts::ModalPrompts(UiApplication& application, IUiServices& shown) : m_application(application), m_shown(shown)
{}

int ModalPrompts::messageBox(Window* owner, const std::u16string& text, const std::u16string& caption, unsigned type)
{
    const PromptHold hold(m_application, owner);
    return m_shown.messageBox(owner, text, caption, type);
}

bool ModalPrompts::browseForFolder(Window* owner, const std::u16string& title, unsigned flags, std::u16string& path)
{
    const PromptHold hold(m_application, owner);
    return m_shown.browseForFolder(owner, title, flags, path);
}

bool ModalPrompts::getOpenFileName(Window* owner, const std::u16string& title, unsigned flags, std::u16string& path)
{
    const PromptHold hold(m_application, owner);
    return m_shown.getOpenFileName(owner, title, flags, path);
}

int ModalPrompts::trackPopupMenu(const MenuItem& popup, unsigned flags, const Point& screen, Window* owner)
{
    const PromptHold hold(m_application, owner);
    return m_shown.trackPopupMenu(popup, flags, screen, owner);
}

bool ModalPrompts::loadPicture(const std::string& path, Picture& picture)
{
    return m_shown.loadPicture(path, picture);
}

void ModalPrompts::setBoxButtons(const std::u16string& ok, const std::u16string& cancel, const std::string& language)
{
    m_shown.setBoxButtons(ok, cancel, language);
}

void ModalPrompts::endPrompts()
{
    m_shown.endPrompts();
}

} // namespace ui
