/*
 * Keeps the state of a dialog's controls in plain members: setters change them, getters read them
 * back, and item lookups check their index before they touch a vector. A control has no dialog
 * until attach sets m_owner; focus and on-screen visibility are asked of that dialog, so both are
 * false while the pointer is null. When an object takes over from a generic control,
 * adoptBaseState copies the shared state and then calls adoptState, where a class copies its own
 * part if the generic object is of a matching class. Focus moves and a tree's selection change go
 * out through the owner.
 */
#include "UiModel/Controls.h"

#include "UiModel/Dialog.h"

namespace ui {

// ---- Control ----

Control::Control(ControlKind kind)
{
    m_resource.kind = kind;
}

Control::~Control()
{
    // A control still attached tells its dialog that it is going. After detach the owner is null,
    // so a control that outlives its dialog does not call into it.
    if (m_owner != nullptr)
        m_owner->forgetControl(this);
}

void Control::setWindowText(const std::u16string& text)
{
    m_text = text;
}

void Control::enableWindow(bool enabled)
{
    const bool changed = enabled != m_enabled;
    // Stored before the focus moves, so the dialog already sees this control as disabled when it
    // is asked for the next one.
    m_enabled = enabled;
    if (!enabled)
        handFocusOn();
    // The hook runs only on a real change, while a repeated disable still passes on a focus the
    // control holds.
    if (changed)
        onEnable(enabled);
}

void Control::showWindow(int command)
{
    m_visible = command != SW_HIDE;
    if (!m_visible)
        handFocusOn();
}

// hasFocus is true only with an owner, so m_owner needs no check of its own here.
void Control::handFocusOn()
{
    // The next control that can take the focus gets it (none when none can), so that the
    // dialog's keys keep working.
    if (hasFocus())
        m_owner->setFocusControl(m_owner->nextTabControl(this));
}

bool Control::isShownOnScreen() const
{
    return m_visible && m_owner != nullptr && m_owner->isShownOnScreen();
}

// Only the size comes from m_rect; left and top keep Rect's defaults, so the position in the
// dialog does not show.
Rect Control::getClientRect() const
{
    Rect r;
    r.right = m_rect.width();
    r.bottom = m_rect.height();
    return r;
}

void Control::setFocus()
{
    if (m_owner != nullptr)
        m_owner->setFocusControl(this);
}

bool Control::hasFocus() const
{
    return m_owner != nullptr && m_owner->getFocusControl() == this;
}

// Replaces the whole resource entry, including the kind the constructor set, so getKind and the
// base accepts answer for the attached entry afterwards. onAttached comes last and can rely on
// owner, resource and rectangle.
void Control::attach(Dialog& owner, const ControlTemplate& resource, const Rect& rect)
{
    m_owner = &owner;
    m_resource = resource;
    m_rect = rect;
    onAttached();
}

// Owner and resource are not copied; they come from attach. adoptState runs last, when the shared
// state is already in place.
void Control::adoptBaseState(const Control& generic)
{
    m_text = generic.m_text;
    m_enabled = generic.m_enabled;
    m_visible = generic.m_visible;
    m_rect = generic.m_rect;
    adoptState(generic);
}

void Control::detach()
{
    // Only the link is cut: number, text and rectangle stay readable.
    m_owner = nullptr;
}

// ---- ButtonControl ----

bool ButtonControl::accepts(ControlKind kind) const
{
    return kind == ControlKind::PushButton || kind == ControlKind::CheckBox || kind == ControlKind::GroupBox;
}

// A generic control of another class fails the cast and leaves the check state as it was.
void ButtonControl::adoptState(const Control& generic)
{
    if (const ButtonControl* other = dynamic_cast<const ButtonControl*>(&generic))
        m_check = other->m_check;
}

// ---- EditControl ----

void EditControl::adoptState(const Control& generic)
{
    if (const EditControl* other = dynamic_cast<const EditControl*>(&generic))
        m_limit = other->m_limit;
}

// ---- ComboBoxControl ----

int ComboBoxControl::addString(const std::u16string& text)
{
    m_items.push_back(text);
    return static_cast<int>(m_items.size()) - 1;
}

void ComboBoxControl::resetContent()
{
    m_items.clear();
    // The old index would point at an item that is gone.
    m_selection = -1;
}

int ComboBoxControl::setCurSel(int index)
{
    // A bad index drops the current selection, unlike TabControl::setCurSel, which keeps it.
    if (index < 0 || index >= static_cast<int>(m_items.size()))
    {
        m_selection = -1;
        return -1;
    }
    m_selection = index;
    return index;
}

std::u16string ComboBoxControl::getLBText(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return std::u16string();
    return m_items[static_cast<size_t>(index)];
}

void ComboBoxControl::adoptState(const Control& generic)
{
    if (const ComboBoxControl* other = dynamic_cast<const ComboBoxControl*>(&generic))
    {
        // Items and selection are taken together, so the index still fits the items.
        m_items = other->m_items;
        m_selection = other->m_selection;
    }
}

// ---- ImageList ----

bool ImageList::create(int width, int height, unsigned flags, int initial, int grow)
{
    // A refused size leaves an earlier list and its icons untouched.
    if (width <= 0 || height <= 0)
        return false;
    m_created = true;
    m_width = width;
    m_height = height;
    m_flags = flags;
    m_initial = initial;
    m_grow = grow;
    m_icons.clear();
    // A negative count would turn into a huge size_t, hence the 0. Reserving adds no images:
    // getImageCount is still 0.
    m_icons.reserve(initial > 0 ? static_cast<size_t>(initial) : 0);
    return true;
}

int ImageList::add(int iconId)
{
    if (!m_created || !ResourceTable::instance().hasIcon(iconId))
        return -1;
    m_icons.push_back(iconId);
    return static_cast<int>(m_icons.size()) - 1;
}

int ImageList::getIcon(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_icons.size()))
        return 0;
    return m_icons[static_cast<size_t>(index)];
}

Colour ImageList::setBkColor(Colour colour)
{
    const Colour old = m_bkColour;
    m_bkColour = colour;
    return old;
}

// ---- ListViewControl ----

int ListViewControl::insertColumn(int index, const std::u16string& title, int format, int width)
{
    if (index < 0)
        return -1;
    // Taken before the index is clamped: with 2 columns, index 5 lands at 2 but the column shows
    // sub-item 5.
    const int shown = index;
    if (index > static_cast<int>(m_columns.size()))
        index = static_cast<int>(m_columns.size());
    m_columns.insert(m_columns.begin() + index, ListColumn{title, format, width, shown});
    return index;
}

// Columns keep their sub-item when others are inserted before them, so position and sub-item can
// differ. Two columns inserted at 0 both show sub-item 0; the leftmost is found.
int ListViewControl::findColumn(int subItem) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
    {
        if (m_columns[i].subItem == subItem)
            return static_cast<int>(i);
    }
    return -1;
}

bool ListViewControl::setColumnTitle(int index, const std::u16string& title)
{
    if (index < 0 || index >= static_cast<int>(m_columns.size()))
        return false;
    m_columns[static_cast<size_t>(index)].title = title;
    return true;
}

bool ListViewControl::setColumnWidth(int index, int width)
{
    if (index < 0 || index >= static_cast<int>(m_columns.size()))
        return false;
    m_columns[static_cast<size_t>(index)].width = width < 0 ? 0 : width;
    return true;
}

int ListViewControl::insertItem(int index, const std::u16string& text, int image)
{
    if (index < 0)
        return -1;
    if (index > static_cast<int>(m_rows.size()))
        index = static_cast<int>(m_rows.size());
    Row row;
    row.subItems.push_back(ListSubItem{text, image});
    m_rows.insert(m_rows.begin() + index, row);
    // The mark stays on its row: mark 2 becomes 3 after an insert at 1. A mark of -1 is below any
    // valid index and stays.
    if (m_selectionMark >= index)
        ++m_selectionMark;
    return index;
}

// Gives the setters a sub-item to write, growing the row when needed. The pointer holds only until
// the row's sub-items or the rows change, so use it at once.
ListSubItem* ListViewControl::subItem(int item, int sub)
{
    if (!validItem(item) || sub < 0)
        return nullptr;
    // A report list keeps a sub-item for every column (up to the highest one a column shows);
    // rows of other lists only the first.
    int columns = m_columns.empty() ? 1 : static_cast<int>(m_columns.size());
    // With 3 columns of which one shows sub-item 5, the count becomes 6: sub-item 5 is accepted
    // and 6 refused.
    for (const ListColumn& column : m_columns)
        columns = column.subItem >= columns ? column.subItem + 1 : columns;
    if (sub >= columns)
        return nullptr;
    Row& row = m_rows[static_cast<size_t>(item)];
    // Sub-items filled in on the way have no text and image -1.
    if (row.subItems.size() <= static_cast<size_t>(sub))
        row.subItems.resize(static_cast<size_t>(sub) + 1);
    return &row.subItems[static_cast<size_t>(sub)];
}

bool ListViewControl::setItemText(int item, int sub, const std::u16string& text)
{
    ListSubItem* target = subItem(item, sub);
    if (target == nullptr)
        return false;
    target->text = text;
    return true;
}

// Reading does not grow the row: a sub-item not yet written gives an empty text, as does a missing
// row.
std::u16string ListViewControl::getItemText(int item, int sub) const
{
    if (!validItem(item) || sub < 0)
        return std::u16string();
    const Row& row = m_rows[static_cast<size_t>(item)];
    if (static_cast<size_t>(sub) >= row.subItems.size())
        return std::u16string();
    return row.subItems[static_cast<size_t>(sub)].text;
}

bool ListViewControl::setItemImage(int item, int sub, int image)
{
    ListSubItem* target = subItem(item, sub);
    if (target == nullptr)
        return false;
    target->image = image;
    return true;
}

int ListViewControl::getItemImage(int item, int sub) const
{
    if (!validItem(item) || sub < 0)
        return -1;
    const Row& row = m_rows[static_cast<size_t>(item)];
    if (static_cast<size_t>(sub) >= row.subItems.size())
        return -1;
    return row.subItems[static_cast<size_t>(sub)].image;
}

bool ListViewControl::setItemData(int item, uintptr_t data)
{
    if (!validItem(item))
        return false;
    m_rows[static_cast<size_t>(item)].data = data;
    return true;
}

uintptr_t ListViewControl::getItemData(int item) const
{
    return validItem(item) ? m_rows[static_cast<size_t>(item)].data : 0;
}

bool ListViewControl::deleteItem(int item)
{
    if (!validItem(item))
        return false;
    m_rows.erase(m_rows.begin() + item);
    // Deleting the marked row clears the mark; deleting one above it moves the mark up, so mark 3
    // becomes 2 after row 1 goes.
    if (m_selectionMark == item)
        m_selectionMark = -1;
    else if (m_selectionMark > item)
        --m_selectionMark;
    return true;
}

bool ListViewControl::deleteAllItems()
{
    m_rows.clear();
    m_selectionMark = -1;
    return true;
}

bool ListViewControl::setItemState(int item, unsigned state, unsigned mask)
{
    if (!validItem(item))
        return false;
    Row& row = m_rows[static_cast<size_t>(item)];
    // Only bits in the mask change: state 0x3 with mask 0x2 and new state 0 leaves 0x1.
    row.state = (row.state & ~mask) | (state & mask);
    // Only a call that selects a row clears the others, and only in a single-selection list.
    if ((mask & LVIS_SELECTED) != 0 && (state & LVIS_SELECTED) != 0 &&
        (getStyle() & CS_SINGLE_SELECTION) != 0)
    {
        for (size_t i = 0; i < m_rows.size(); ++i)
        {
            if (static_cast<int>(i) != item)
                m_rows[i].state &= ~LVIS_SELECTED;
        }
    }
    return true;
}

unsigned ListViewControl::getItemState(int item, unsigned mask) const
{
    return validItem(item) ? (m_rows[static_cast<size_t>(item)].state & mask) : 0;
}

int ListViewControl::setSelectionMark(int item)
{
    const int old = m_selectionMark;
    m_selectionMark = item;
    return old;
}

// Does not ask for the check box style, so a check set earlier still reads true after the style is
// taken away.
bool ListViewControl::getCheck(int item) const
{
    return validItem(item) && m_rows[static_cast<size_t>(item)].checked;
}

bool ListViewControl::setCheck(int item, bool checked)
{
    if (!validItem(item) || (m_extendedStyle & LVS_EX_CHECKBOXES) == 0)
        return false;
    m_rows[static_cast<size_t>(item)].checked = checked;
    return true;
}

void ListViewControl::update(int /*item*/)
{
    // The request covers the whole list; the row number is not used.
    invalidate();
}

ListHitTest ListViewControl::subItemHitTest(const Point& point) const
{
    // Only the exact point last measured gets its answer, so setMeasuredHit must come first; other
    // points give item -1.
    if (point.x == m_hitPoint.x && point.y == m_hitPoint.y)
        return m_hit;
    return ListHitTest();
}

void ListViewControl::setMeasuredHit(const Point& point, const ListHitTest& hit)
{
    m_hitPoint = point;
    m_hit = hit;
}

void ListViewControl::adoptState(const Control& generic)
{
    if (const ListViewControl* other = dynamic_cast<const ListViewControl*>(&generic))
    {
        m_columns = other->m_columns;
        m_rows = other->m_rows;
        m_selectionMark = other->m_selectionMark;
        m_extendedStyle = other->m_extendedStyle;
        // Only the pointer is copied: the list does not own the images, which must outlive its use
        // of them.
        m_images = other->m_images;
    }
}

// ---- TabControl ----

int TabControl::insertItem(int index, const std::u16string& text)
{
    if (index < 0)
        return -1;
    if (index > static_cast<int>(m_items.size()))
        index = static_cast<int>(m_items.size());
    m_items.insert(m_items.begin() + index, text);
    // The first tab inserted becomes the selected one.
    if (m_selection < 0)
        m_selection = 0;
    return index;
}

std::u16string TabControl::getItemText(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return std::u16string();
    return m_items[static_cast<size_t>(index)];
}

int TabControl::setCurSel(int index)
{
    // The selection stays as it was. On success the previous index is returned, which is also -1
    // when nothing was selected.
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return -1;
    const int old = m_selection;
    m_selection = index;
    return old;
}

// ---- TreeControl ----

TreeItem TreeControl::insertItem(const std::u16string& text)
{
    m_items.push_back(text);
    // A handle is the position plus 1, which keeps 0 free for none: the third item has handle 3
    // and lies at m_items[2].
    return static_cast<TreeItem>(m_items.size());
}

std::u16string TreeControl::getItemText(TreeItem item) const
{
    if (item == 0 || item > m_items.size())
        return std::u16string();
    return m_items[item - 1];
}

TreeItem TreeControl::getRootItem(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return 0;
    return static_cast<TreeItem>(index) + 1;
}

bool TreeControl::selectItem(TreeItem item)
{
    // 0 passes this check and clears the selection.
    if (item > m_items.size())
        return false;
    const TreeItem old = m_selection;
    if (old == item)
        return true;
    // Set before the dialog is told, so a handler that calls getSelectedItem gets the new item.
    // Without an owner the change is silent.
    m_selection = item;
    if (getOwner() != nullptr)
    {
        Notification n;
        n.id = getId();
        n.code = TVN_SELCHANGED;
        n.oldItem = old;
        n.newItem = item;
        getOwner()->dispatchNotify(n);
    }
    return true;
}

// ---- IPAddressControl ----

void IPAddressControl::setAddress(uint32_t address)
{
    for (int i = 0; i < 4; ++i)
        m_fields[i] = static_cast<int>((address >> (24 - 8 * i)) & 0xFFu);
}

// Fields 10, blank, blank, 5 give 0x0A000005 and the result 2. The count tells a blank field from
// a typed 0.
int IPAddressControl::getAddress(uint32_t& address) const
{
    int filled = 0;
    address = 0;
    for (int i = 0; i < 4; ++i)
    {
        if (m_fields[i] >= 0)
        {
            ++filled;
            address |= static_cast<uint32_t>(m_fields[i]) << (24 - 8 * i);
        }
    }
    return filled;
}

void IPAddressControl::clearAddress()
{
    for (int& field : m_fields)
        field = -1;
}

bool IPAddressControl::isBlank() const
{
    for (int field : m_fields)
    {
        if (field >= 0)
            return false;
    }
    return true;
}

bool IPAddressControl::setField(int field, int value)
{
    // A refused entry leaves the field's old value.
    if (field < 0 || field > 3 || value < -1 || value > 255)
        return false;
    m_fields[field] = value;
    return true;
}

void IPAddressControl::adoptState(const Control& generic)
{
    if (const IPAddressControl* other = dynamic_cast<const IPAddressControl*>(&generic))
    {
        for (int i = 0; i < 4; ++i)
            m_fields[i] = other->m_fields[i];
    }
}

bool ListViewControl::drawsHighlighted(int item) const
{
    // hasFocus is false without an owner, so an unattached list highlights no row.
    return (getItemState(item, LVIS_SELECTED) & LVIS_SELECTED) != 0 && hasFocus();
}

} // namespace ui
