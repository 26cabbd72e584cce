#pragma once
// A user's actions on the model's dialogs, as the drawing layer delivers them and as tests
// perform them: each acts only when a user could (the control exists, is shown on the screen
// and enabled, and its top-level window is enabled, which a running modal dialog above it or a
// prompt up on it prevents: ModalPrompts.h), changes the control as the system would (a check
// box ticks itself, a combo box selects, typing obeys the edit's limit and digits-only style),
// and then tells the dialog. Each answers whether the action reached the dialog. UI thread only.

#include "UiModel/Controls.h"
#include "UiModel/Dialog.h"

#include <string>

namespace ui {
namespace input {

// Whether a user could act on this control now.
bool canReach(const Dialog& dialog, const Control* control);

bool click(Dialog& dialog, int id);
// Replaces the edit's text, as typing it would (characters past the limit are not taken;
// a digits-only edit drops other characters).
bool typeText(Dialog& dialog, int id, const std::u16string& text);
bool selectComboItem(Dialog& dialog, int id, int index);
// A click on a list row: the hit-test flags are those the drawing layer measured for the point.
bool clickListItem(Dialog& dialog, int id, int item, int subItem, unsigned hitFlags);
bool doubleClickListItem(Dialog& dialog, int id, int item, int subItem, unsigned hitFlags);
// A list column's header divider dragged to make the column that many pixels wide.
bool resizeListColumn(Dialog& dialog, int id, int column, int width);
bool selectTreeItem(Dialog& dialog, int id, TreeItem item);
bool selectTab(Dialog& dialog, int id, int index);
// Fields of an address control, -1 for a field left blank.
bool enterAddress(Dialog& dialog, int id, int a, int b, int c, int d);
// A key pressed while the dialog (or a control in it) has the focus.
bool pressKey(Dialog& dialog, unsigned key);
// Tab (Shift+Tab when `backward`): the focus moves to the next (previous) control that can take
// it; false when none can.
bool pressTab(Dialog& dialog, bool backward = false);
// The mouse on the dialog's own surface (client pixels): a point on a shown control goes to
// the control and not to the dialog (false).
bool mouseDown(Dialog& dialog, const Point& point);
bool mouseMove(Dialog& dialog, const Point& point);
bool mouseUp(Dialog& dialog, const Point& point);
// A command of the window's system menu (SC_CLOSE, SC_MINIMIZE, or the program's own).
bool systemCommand(Dialog& dialog, unsigned command);

} // namespace input
} // namespace ui
