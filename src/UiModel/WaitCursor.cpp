/*
 * Counts the nested scopes per application; only a count rising from zero adds to the shows total.
 */
#include "UiModel/WaitCursor.h"

#include "UiModel/UiApplication.h"

namespace ui {

WaitCursor::WaitCursor(UiApplication& application) : m_application(application)
{
    if (m_application.m_waitCursors.fetch_add(1) == 0)
        ++m_application.m_waitCursorShows;
}

WaitCursor::~WaitCursor()
{
    --m_application.m_waitCursors;
}

} // namespace ui
