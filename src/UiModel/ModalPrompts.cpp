/*
 * Wraps another set of UI services so that a window is held from input while a prompt is up. The
 * four calls that show something make a WindowHold and then forward; the others forward directly,
 * as they wait for no answer.
 */
#include "UiModel/ModalPrompts.h"

#include "UiModel/UiApplication.h"
#include "UiModel/WindowHold.h"

namespace ui {

ModalPrompts::ModalPrompts(UiApplication& application, IUiServices& shown) : m_application(application), m_shown(shown)
{}

int ModalPrompts::messageBox(Window* owner, const std::u16string& text, const std::u16string& caption, unsigned type)
{
    // A named local, so it lasts until the inner call has returned its answer, and ends also if
    // that call throws. A temporary would end before the box is shown.
    const WindowHold hold(m_application, owner);
    return m_shown.messageBox(owner, text, caption, type);
}

bool ModalPrompts::browseForFolder(Window* owner, const std::u16string& title, unsigned flags, std::u16string& path)
{
    const WindowHold hold(m_application, owner);
    return m_shown.browseForFolder(owner, title, flags, path);
}

bool ModalPrompts::getOpenFileName(Window* owner, const std::u16string& title, unsigned flags, std::u16string& path)
{
    const WindowHold hold(m_application, owner);
    return m_shown.getOpenFileName(owner, title, flags, path);
}

int ModalPrompts::trackPopupMenu(const MenuItem& popup, unsigned flags, const Point& screen, Window* owner)
{
    const WindowHold hold(m_application, owner);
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
    // No hold here: this may come from another thread while a prompt is still up.
    m_shown.endPrompts();
}

} // namespace ui
