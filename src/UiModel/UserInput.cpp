/*
 * Plays a user's input on a dialog. Each function first checks that the dialog, and the control if
 * one is named, is shown and enabled, and returns false without touching anything if not. Clicks
 * and selections then update the control before the command or notification is dispatched, so a
 * handler that reads the control finds the new state. Mouse and system input goes to the dialog as
 * plain messages.
 */
#include "UiModel/UserInput.h"

namespace ui {
namespace input {

namespace {

bool dialogReachable(const Dialog& dialog)
{
    // The top-level window is checked too, so a dialog inside a disabled one is refused even while
    // it is enabled itself.
    const Window* top = const_cast<Dialog&>(dialog).getTopLevel();
    return dialog.isShownOnScreen() && top->isWindowEnabled() && dialog.isWindowEnabled();
}

bool listClick(Dialog& dialog, int id, int item, int subItem, unsigned hitFlags, int code)
{
    ListViewControl* list = dialog.getDlgItemAs<ListViewControl>(id);
    if (!canReach(dialog, list))
        return false;
    Notification n;
    n.id = id;
    n.code = code;
    // A hit off every item part reports item -1 whatever item was passed: LVHT_NOWHERE (0x1)
    // shares no bit with LVHT_ONITEM (0xE).
    n.item = (hitFlags & LVHT_ONITEM) != 0 ? item : -1;
    n.subItem = subItem;
    // Made-up coordinates that differ for each cell: item 2, sub-item 1 gives (1001, 201). The
    // list is given the hit for this same point before the notification carrying it goes out.
    n.point = Point{subItem * 1000 + 1, item * 100 + 1};
    ListHitTest hit;
    hit.item = n.item;
    hit.subItem = subItem;
    hit.flags = hitFlags;
    list->setMeasuredHit(n.point, hit);
    dialog.dispatchNotify(n);
    return true;
}

} // namespace

bool canReach(const Dialog& dialog, const Control* control)
{
    // Null is tested first, so callers can pass a failed lookup straight in.
    return control != nullptr && dialogReachable(dialog) && control->isShownOnScreen() &&
           control->isWindowEnabled();
}

bool click(Dialog& dialog, int id)
{
    Control* control = dialog.getDlgItem(id);
    if (!canReach(dialog, control))
        return false;
    ButtonControl* button = dynamic_cast<ButtonControl*>(control);
    // Only an auto-check box toggles here, and any non-zero state goes to 0. Other check boxes
    // keep their state until a handler changes it.
    if (button != nullptr && button->isCheckBox() && (button->getStyle() & CS_AUTO_CHECK) != 0)
        button->setCheck(button->getCheck() == 0 ? 1 : 0);
    control->setFocus();
    dialog.dispatchCommand(id, BN_CLICKED);
    return true;
}

bool typeText(Dialog& dialog, int id, const std::u16string& text)
{
    EditControl* edit = dialog.getDlgItemAs<EditControl>(id);
    if (!canReach(dialog, edit))
        return false;
    std::u16string taken;
    for (char16_t c : text)
    {
        // Skipped characters do not count towards the limit: a digits-only edit limited to 3 turns
        // "1a234" into "123".
        if (edit->isDigitsOnly() && (c < u'0' || c > u'9'))
            continue;
        if (taken.size() >= static_cast<size_t>(edit->getLimitText()))
            break;
        taken.push_back(c);
    }
    edit->setFocus();
    // The typed text replaces the old contents; it is not appended.
    edit->setWindowText(taken);
    return true;
}

bool selectComboItem(Dialog& dialog, int id, int index)
{
    ComboBoxControl* combo = dialog.getDlgItemAs<ComboBoxControl>(id);
    // With three entries, indexes 0 to 2 pass; an empty combo refuses every index. Choosing the
    // entry already selected still sends CBN_SELCHANGE.
    if (!canReach(dialog, combo) || index < 0 || index >= combo->getCount())
        return false;
    combo->setFocus();
    combo->setCurSel(index);
    dialog.dispatchCommand(id, CBN_SELCHANGE);
    return true;
}

bool clickListItem(Dialog& dialog, int id, int item, int subItem, unsigned hitFlags)
{
    return listClick(dialog, id, item, subItem, hitFlags, NM_CLICK);
}

bool doubleClickListItem(Dialog& dialog, int id, int item, int subItem, unsigned hitFlags)
{
    return listClick(dialog, id, item, subItem, hitFlags, NM_DBLCLK);
}

bool resizeListColumn(Dialog& dialog, int id, int column, int width)
{
    ListViewControl* list = dialog.getDlgItemAs<ListViewControl>(id);
    return canReach(dialog, list) && list->setColumnWidth(column, width);
}

bool selectTreeItem(Dialog& dialog, int id, TreeItem item)
{
    TreeControl* tree = dialog.getDlgItemAs<TreeControl>(id);
    if (!canReach(dialog, tree))
        return false;
    tree->setFocus();
    return tree->selectItem(item);
}

bool selectTab(Dialog& dialog, int id, int index)
{
    TabControl* tab = dialog.getDlgItemAs<TabControl>(id);
    // A result of -1 is let through; reading the selection back below decides whether the tab was
    // really taken.
    if (!canReach(dialog, tab) || tab->setCurSel(index) < -1)
        return false;
    if (tab->getCurSel() != index)
        return false;
    Notification n;
    n.id = id;
    n.code = TCN_SELCHANGE;
    dialog.dispatchNotify(n);
    return true;
}

bool enterAddress(Dialog& dialog, int id, int a, int b, int c, int d)
{
    IPAddressControl* address = dialog.getDlgItemAs<IPAddressControl>(id);
    if (!canReach(dialog, address))
        return false;
    const int fields[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i)
    {
        // Stops at the first refused field, and the fields before it keep their new values.
        if (!address->setField(i, fields[i]))
            return false;
    }
    return true;
}

bool pressKey(Dialog& dialog, unsigned key)
{
    if (!dialogReachable(dialog))
        return false;
    return dialog.handleKey(key);
}

bool pressTab(Dialog& dialog, bool backward)
{
    if (!dialogReachable(dialog))
        return false;
    return dialog.moveFocus(backward);
}

bool mouseDown(Dialog& dialog, const Point& point)
{
    // A press over a control is refused, since the message below goes to the dialog itself.
    if (!dialogReachable(dialog) || dialog.controlAt(point) != nullptr)
        return false;
    dialog.sendMessage(WM_LBUTTONDOWN, 1, makePointLParam(point));
    return true;
}

bool mouseMove(Dialog& dialog, const Point& point)
{
    if (!dialogReachable(dialog))
        return false;
    // While the dialog has the capture, a drag may pass over controls and still reach it; without
    // capture, a point on a control is refused. mouseUp keeps the same rule.
    if (!dialog.hasCapture() && dialog.controlAt(point) != nullptr)
        return false;
    dialog.sendMessage(WM_MOUSEMOVE, 0, makePointLParam(point));
    return true;
}

bool mouseUp(Dialog& dialog, const Point& point)
{
    if (!dialogReachable(dialog))
        return false;
    if (!dialog.hasCapture() && dialog.controlAt(point) != nullptr)
        return false;
    dialog.sendMessage(WM_LBUTTONUP, 0, makePointLParam(point));
    return true;
}

bool systemCommand(Dialog& dialog, unsigned command)
{
    if (!dialogReachable(dialog))
        return false;
    dialog.sendMessage(WM_SYSCOMMAND, command, 0);
    return true;
}

} // namespace input
} // namespace ui
