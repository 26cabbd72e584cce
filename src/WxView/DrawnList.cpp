/*
 * Draws a list with a header, rows, small images and scroll bars, from a copy of the control's
 * state that show() replaces whole. Painting, hit testing, tool tips and divider dragging share
 * the same geometry functions, so what the user points at is what was painted. Mouse and keys
 * leave through three handlers (click, key, resize). A click does not mark a row here: the
 * selection appears when a later show() brings it. m_firstRow (in rows) and m_scrollX (in pixels)
 * hold the scroll position, and updateScrollbar() brings both back into range whenever rows,
 * widths or the window's size change.
 */
#include "WxView/DrawnList.h"

#include "WxView/Pictures.h"
#include "WxView/WindowFocus.h"

#include "UiModel/UiTypes.h"

#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>
#include <cstdlib>

namespace wxview {

namespace {

wxString wxText(const std::u16string& text)
{
    return wxString::FromUTF8(toUtf8(text).c_str());
}

// How far a click on a scroll bar's arrow scrolls sideways, in pixels.
const int kScrollLine = 16;

// The sub-items whose images the rows show: the first and the last of six, in whichever
// column shows them (a column without a title in the language is left out of the list).
const int kFirstImageSubItem = 0;
const int kLastImageSubItem = 5;

} // namespace

// With wxWANTS_CHARS the arrows, Tab and Enter come to the list instead of being used up by the
// dialog's keyboard navigation; onKey() therefore has to move the focus on Tab itself.
DrawnList::DrawnList(wxWindow* parent, const wxRect& rect, ClickHandler onClick, KeyHandler onKey,
                     ResizeHandler onResize)
    : wxWindow(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(),
               wxBORDER_SUNKEN | wxVSCROLL | wxHSCROLL | wxWANTS_CHARS),
      m_onClick(std::move(onClick)), m_onKey(std::move(onKey)), m_onResize(std::move(onResize))
{
    // wxAutoBufferedPaintDC in onPaint() requires this style; onPaint() then has to fill the whole
    // client area, as nothing erases it beforehand.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxWHITE);
    Bind(wxEVT_PAINT, &DrawnList::onPaint, this);
    Bind(wxEVT_LEFT_DOWN, &DrawnList::onMouse, this);
    Bind(wxEVT_LEFT_UP, &DrawnList::onMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &DrawnList::onMouse, this);
    Bind(wxEVT_MOUSEWHEEL, &DrawnList::onMouse, this);
    Bind(wxEVT_MOTION, &DrawnList::onMouse, this);
    // wx requires a window that captures the mouse to handle the loss of the capture. The drag
    // ends without a call of m_onResize, so the next show() puts the snapshot's width back.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { endDrag(); });
    Bind(wxEVT_KEY_DOWN, &DrawnList::onKey, this);
    // The focus frame is part of onPaint(), so each change of focus needs a repaint. The event is
    // skipped to let the toolkit's own focus handling go on.
    auto focusChanged = [this](wxFocusEvent& e) {
        Refresh();
        e.Skip();
    };
    Bind(wxEVT_SET_FOCUS, focusChanged);
    Bind(wxEVT_KILL_FOCUS, focusChanged);
    Bind(wxEVT_SCROLLWIN_TOP, &DrawnList::onScroll, this);
    Bind(wxEVT_SCROLLWIN_BOTTOM, &DrawnList::onScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEUP, &DrawnList::onScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &DrawnList::onScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &DrawnList::onScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &DrawnList::onScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, &DrawnList::onScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &DrawnList::onScroll, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        updateScrollbar();
        e.Skip();
    });
}

// Replaces everything shown but keeps the scroll position, as far as the new rows and widths
// allow, and a divider drag in progress.
void DrawnList::show(const ControlSnapshot& c)
{
    m_columns.clear();
    for (const std::u16string& title : c.columns)
        m_columns.push_back(wxText(title));
    m_widths = c.columnWidths;
    m_subItems = c.columnSubItems;
    // A snapshot can arrive while the user drags a divider. Its width for that column is still the
    // old one, and without this the column would jump back under the mouse.
    if (m_dragColumn >= 0 && m_dragColumn < static_cast<int>(m_widths.size()))
        m_widths[static_cast<size_t>(m_dragColumn)] = m_dragWidth;
    m_rows = c.rows;
    m_images.clear();
    for (int icon : c.imageIcons)
        m_images.push_back(loadResourceIcon(icon));
    m_rowHeight = c.rowHeight;
    m_enabled = c.enabled;
    // From here on the snapshot's selected row is the current one again; the row remembered from
    // the keyboard only bridges the time until then.
    m_keyRow = -1;
    // Comes after the rows, widths, images and row height are in place, since the scroll positions
    // are limited by all of them.
    updateScrollbar();
    Refresh();
}

// The texts of a row are indexed by the column shown, not by its sub-item number. A row with fewer
// texts than columns gives empty text for the rest, as does a row or column out of range.
wxString DrawnList::GetItemText(long row, int column) const
{
    if (row < 0 || row >= GetItemCount() || column < 0)
        return wxString();
    const std::vector<std::u16string>& texts = m_rows[static_cast<size_t>(row)].texts;
    return static_cast<size_t>(column) < texts.size() ? wxText(texts[static_cast<size_t>(column)]) : wxString();
}

wxString DrawnList::columnTitle(int column) const
{
    return column >= 0 && column < GetColumnCount() ? m_columns[static_cast<size_t>(column)] : wxString();
}

// Reports the header's titles with the room each has between its insets. The rows' texts are not
// included; onPaint() shortens those with an ellipsis.
std::vector<DrawnText> DrawnList::drawnTexts() const
{
    std::vector<DrawnText> titles;
    for (int column = 0; column < GetColumnCount(); ++column)
        titles.push_back(DrawnText{"column " + std::to_string(column), m_columns[static_cast<size_t>(column)], GetFont(),
                                   wxSize(m_widths[static_cast<size_t>(column)] - 2 * kHeaderTextInset, headerHeight()),
                                   false});
    return titles;
}

// Always above zero, which the divisions in rowsInView(), hit() and toolTipAt() rely on. A height
// given by the snapshot wins even over taller images. Otherwise a character height of 15 gives 21,
// and an image 24 pixels high raises that to 26.
int DrawnList::rowHeight() const
{
    if (m_rowHeight > 0)
        return m_rowHeight;
    // The toolkit's own: a line of text with a little room, or an image's height.
    int height = GetCharHeight() + 6;
    for (const wxBitmap& image : m_images)
        if (image.IsOk())
            height = std::max(height, image.GetHeight() + 2);
    return height;
}

// Without columns there is no header: the rows begin at the top and dividerAt() finds nothing.
int DrawnList::headerHeight() const
{
    return m_columns.empty() ? 0 : GetCharHeight() + 10;
}

// Counts whole rows; one cut off at the bottom is painted but not counted. A client height of 230
// with a header of 25 and rows of 20 gives 205 / 20 = 10. At least 1, so that paging and the
// scroll bar's thumb keep a size in a very low window.
int DrawnList::rowsInView() const
{
    return std::max(1, (GetClientSize().y - headerHeight()) / rowHeight());
}

// Measured from the left end of the columns, before scrolling; callers take m_scrollX into
// account. Passing the number of columns gives the width of all of them together.
int DrawnList::columnLeft(int column) const
{
    int x = 0;
    for (int c = 0; c < column && c < static_cast<int>(m_widths.size()); ++c)
        x += m_widths[static_cast<size_t>(c)];
    return x;
}

int DrawnList::columnWidth(int column) const
{
    return column >= 0 && column < static_cast<int>(m_widths.size()) ? m_widths[static_cast<size_t>(column)] : 0;
}

// In client coordinates, and outside the window for a cell scrolled out of sight. With widths 100
// and 60, m_scrollX 30, a header of 24, rows of 20 and m_firstRow 5, row 7 of column 1 starts at x
// = 100 - 30 = 70 and y = 24 + 2 * 20 = 64.
wxRect DrawnList::cellRect(int row, int column) const
{
    return wxRect(columnLeft(column) - m_scrollX, headerHeight() + (row - m_firstRow) * rowHeight(), columnWidth(column),
                  rowHeight());
}

// The width can come out zero or negative in a narrow column, so callers must check it before
// drawing.
wxRect DrawnList::textRect(int row, int column) const
{
    wxRect label = cellRect(row, column);
    const wxRect image = imageRect(row, column);
    if (subItemOf(column) == kFirstImageSubItem && !image.IsEmpty())
    {
        // The first column's text lies right of its image.
        const int right = label.GetRight();
        // GetRight() is the last pixel inside a rectangle, hence the two + 1. A cell over pixels 0
        // to 99 with an image over 4 to 19 leaves a label at 20 that is 99 - 20 + 1 = 80 wide.
        label.x = image.GetRight() + 1;
        label.width = right - label.x + 1;
    }
    label.x += kTextInsetLeft;
    label.width -= kTextInsetLeft + kTextInsetRight;
    return label;
}

// Measures the full text in the list's font against the same rectangle onPaint() shortens it to,
// so a tool tip appears just where an ellipsis does.
bool DrawnList::textCut(int row, int column) const
{
    const wxString text = GetItemText(row, column);
    if (text.empty())
        return false;
    wxClientDC dc(const_cast<DrawnList*>(this));
    dc.SetFont(GetFont());
    return dc.GetTextExtent(text).x > textRect(row, column).width;
}

// Gives the column left of the divider, the one a drag resizes, or -1. With widths 80, 0 and 60
// the first two dividers both lie at 80; searching from the right finds column 1, which could not
// be grabbed if column 0 were found first.
int DrawnList::dividerAt(const wxPoint& point) const
{
    if (point.y < 0 || point.y >= headerHeight())
        return -1;
    // The last column whose divider is near: a column narrowed to nothing is widened again
    // from where it lies.
    for (int column = GetColumnCount() - 1; column >= 0; --column)
    {
        const int edge = columnLeft(column + 1) - m_scrollX;
        if (std::abs(point.x - edge) <= kDividerGrip)
            return column;
    }
    return -1;
}

// The whole title or cell text where it is cut, else an empty string, which onMouse() takes as no
// tip. Points right of the last column or below the last row have none.
wxString DrawnList::toolTipAt(const wxPoint& point) const
{
    int column = -1;
    for (int c = 0; c < GetColumnCount(); ++c)
        if (point.x + m_scrollX >= columnLeft(c) && point.x + m_scrollX < columnLeft(c + 1))
            column = c;
    if (column < 0)
        return wxString();
    if (point.y < headerHeight())
    {
        wxClientDC dc(const_cast<DrawnList*>(this));
        dc.SetFont(GetFont());
        const wxString& title = m_columns[static_cast<size_t>(column)];
        return dc.GetTextExtent(title).x > columnWidth(column) - 2 * kHeaderTextInset ? title : wxString();
    }
    const int row = m_firstRow + (point.y - headerHeight()) / rowHeight();
    return row < GetItemCount() && textCut(row, column) ? GetItemText(row, column) : wxString();
}

// Columns left out shift the others: with sub-items 0, 2 and 5 shown, column 2 stands for sub-item
// 5 and carries the last image. Without a mapping the column's own number is used.
int DrawnList::subItemOf(int column) const
{
    return column >= 0 && static_cast<size_t>(column) < m_subItems.size() ? m_subItems[static_cast<size_t>(column)]
                                                                           : column;
}

// An empty rectangle means there is no image to draw: another sub-item, a row out of range, no
// index for the cell, or a picture that did not load. onPaint() looks up the image unchecked after
// a rectangle that is not empty, so these tests must stay as strict as that lookup needs.
wxRect DrawnList::imageRect(int row, int column) const
{
    const int subItem = subItemOf(column);
    if ((subItem != kFirstImageSubItem && subItem != kLastImageSubItem) || row < 0 || row >= GetItemCount())
        return wxRect();
    const std::vector<int>& images = m_rows[static_cast<size_t>(row)].images;
    const int index = static_cast<size_t>(column) < images.size() ? images[static_cast<size_t>(column)] : -1;
    if (index < 0 || index >= static_cast<int>(m_images.size()) || !m_images[static_cast<size_t>(index)].IsOk())
        return wxRect();
    const wxBitmap& image = m_images[static_cast<size_t>(index)];
    const wxRect cell = cellRect(row, column);
    const int x = cell.x + kImageLeft + (subItem == kLastImageSubItem ? kLastImageShift : 0);
    // Centred in the row's height: a 16-pixel image in a row of 20 starts 2 pixels down.
    return wxRect(x, cell.y + (cell.height - image.GetHeight()) / 2, image.GetWidth(), image.GetHeight());
}

bool DrawnList::highlighted(int row) const
{
    return row >= 0 && row < GetItemCount() && m_rows[static_cast<size_t>(row)].highlighted;
}

void DrawnList::onPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(GetFont());
    const wxSize client = GetClientSize();

    const int height = rowHeight();
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    for (int row = m_firstRow; row < GetItemCount(); ++row)
    {
        const int top = headerHeight() + (row - m_firstRow) * height;
        if (top >= client.y)
            break;
        const bool lit = highlighted(row);
        // The row's fill reaches the right edge of the window or of the columns, whichever is
        // further. With a client width of 300, m_scrollX 50 and columns 320 wide, it ends at
        // max(350, 320) - 50 = 300.
        wxRect fill(kRowFillInset - m_scrollX, top, std::max(client.x + m_scrollX, columnLeft(GetColumnCount())) - kRowFillInset,
                    height);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(lit ? highlight : *wxWHITE));
        dc.DrawRectangle(fill);
        // A disabled list is grey even in its highlighted rows.
        dc.SetTextForeground(!m_enabled ? wxColour(150, 150, 150) : lit ? *wxWHITE : *wxBLACK);
        for (int column = 0; column < GetColumnCount(); ++column)
        {
            const wxRect label = textRect(row, column);
            const wxRect image = imageRect(row, column);
            if (label.width > 0)
            {
                // A text too long for its cell shows its beginning and an ellipsis; the tool
                // tip has it whole.
                const wxString text =
                    wxControl::Ellipsize(GetItemText(row, column), dc, wxELLIPSIZE_END, label.width, wxELLIPSIZE_FLAGS_NONE);
                dc.SetClippingRegion(label);
                dc.DrawLabel(text, label, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
                // A clipping region set on a DC is intersected with the one in force, so it has to
                // be removed before the next cell sets its own.
                dc.DestroyClippingRegion();
            }
            if (!image.IsEmpty())
            {
                const int index = m_rows[static_cast<size_t>(row)].images[static_cast<size_t>(column)];
                dc.DrawBitmap(m_images[static_cast<size_t>(index)], image.GetPosition(), true);
            }
        }
    }

    // The focus, where a key would act: a dotted frame round the current row, or round the rows'
    // area of a list that has none (an empty list shows the focus too).
    m_focusShown = holdsFocus(*this);
    if (m_focusShown) {
        const int current = currentRow();
        wxRect frame(0, headerHeight(), client.x, client.y - headerHeight());
        if (current >= m_firstRow)
            frame = wxRect(kRowFillInset, headerHeight() + (current - m_firstRow) * height, client.x - kRowFillInset,
                           height);
        wxRendererNative::Get().DrawFocusRect(this, dc, frame.Deflate(1));
    }

    // The header over the rows.
    if (headerHeight() > 0)
    {
        wxRendererNative& renderer = wxRendererNative::Get();
        int x = -m_scrollX;
        for (int column = 0; column < GetColumnCount(); ++column)
        {
            const wxRect rect(x, 0, m_widths[static_cast<size_t>(column)], headerHeight());
            renderer.DrawHeaderButton(this, dc, rect);
            dc.SetTextForeground(*wxBLACK);
            const wxRect title = rect.Deflate(kHeaderTextInset, 0);
            dc.SetClippingRegion(title);
            dc.DrawLabel(m_columns[static_cast<size_t>(column)], title, wxALIGN_CENTER);
            dc.DestroyClippingRegion();
            x += rect.width;
        }
        // Right of the last column an empty header button fills the strip to the window's edge.
        if (x < client.x)
            renderer.DrawHeaderButton(this, dc, wxRect(x, 0, client.x - x, headerHeight()));
    }
}

// False over the header, where a click is not for the rows. Below the last row it is true with row
// -1, so a click on the empty area is reported too.
bool DrawnList::hit(const wxPoint& point, int& row, int& column, unsigned& flags) const
{
    if (point.y < headerHeight())
        return false;
    row = m_firstRow + (point.y - headerHeight()) / rowHeight();
    column = 0;
    const int x = point.x + m_scrollX;
    // The last column starting at or before x wins, which passes over columns of no width: with
    // widths 80, 0 and 60, x = 80 gives column 2.
    for (int c = 0; c < GetColumnCount(); ++c)
        if (x >= columnLeft(c))
            column = c;
    if (row >= GetItemCount())
    {
        row = -1;
        flags = ui::LVHT_NOWHERE;
        return true;
    }
    // Rows are selected by their whole width: a point on a cell is on the item.
    flags = x < columnLeft(GetColumnCount()) ? ui::LVHT_ONITEM : ui::LVHT_ONITEMLABEL;
    if (flags == ui::LVHT_ONITEMLABEL)
        column = 0;
    return true;
}

void DrawnList::clickAt(const wxPoint& point, bool doubleClick)
{
    int row = -1;
    int column = 0;
    unsigned flags = ui::LVHT_NOWHERE;
    if (!IsEnabled() || !hit(point, row, column, flags))
        return;
    m_onClick(row, column, flags, doubleClick);
}

// The order of the tests matters: a divider drag takes the mouse events other than the wheel until
// it ends, and a press on a divider returns before m_pressed is set, so its release is no click on
// a row.
void DrawnList::onMouse(wxMouseEvent& event)
{
    if (event.GetEventType() == wxEVT_MOUSEWHEEL)
    {
        scrollTo(m_firstRow - event.GetWheelRotation() / std::max(1, event.GetWheelDelta()));
        return;
    }
    if (m_dragColumn >= static_cast<int>(m_widths.size()))
        endDrag(); // the column has gone meanwhile
    if (m_dragColumn >= 0)
    {
        if (event.Dragging() || event.LeftUp())
        {
            // Reckoned from where the press was, not from the last move, so errors do not add up.
            // A column 100 wide, pressed at x = 200 and now at 170, becomes 70; it stops at 0.
            m_dragWidth = std::max(0, m_dragFromWidth + event.GetX() - m_dragFromX);
            m_widths[static_cast<size_t>(m_dragColumn)] = m_dragWidth;
            updateScrollbar();
            Refresh();
        }
        if (event.LeftUp())
        {
            // Copied first because endDrag() resets m_dragColumn. The new width is reported once,
            // on release; the moves before it only change the list's own copy.
            const int column = m_dragColumn;
            const int width = m_dragWidth;
            endDrag();
            m_onResize(column, width);
        }
        return;
    }
    if (event.Moving() || event.Entering())
    {
        SetCursor(IsEnabled() && dividerAt(event.GetPosition()) >= 0 ? wxCursor(wxCURSOR_SIZEWE) : wxNullCursor);
        const wxString tip = toolTipAt(event.GetPosition());
        if (tip.empty())
            UnsetToolTip();
        else if (GetToolTipText() != tip)
            SetToolTip(tip);
        event.Skip();
        return;
    }
    if (event.LeftDown() && IsEnabled() && dividerAt(event.GetPosition()) >= 0)
    {
        m_dragColumn = dividerAt(event.GetPosition());
        m_dragFromX = event.GetX();
        m_dragFromWidth = m_dragWidth = columnWidth(m_dragColumn);
        CaptureMouse();
        return;
    }
    if (event.LeftDown())
    {
        SetFocus();
        m_pressed = true;
    }
    else if (event.LeftDClick())
    {
        m_pressed = true;
        m_double = true;
    }
    else if (event.LeftUp() && m_pressed)
    {
        // The system tells of a click when the button comes up; the second click of a double
        // click is a double click and not one more click.
        m_pressed = false;
        const bool twice = m_double;
        m_double = false;
        clickAt(event.GetPosition(), twice);
    }
    event.Skip();
}

// The row the keyboard moves from: the one last reached by key, else the first selected one, else
// -1. Two quick presses of Down from row 3 thus reach row 5 even when the snapshot still has row 3
// selected.
int DrawnList::currentRow() const
{
    if (m_keyRow >= 0 && m_keyRow < GetItemCount())
        return m_keyRow;
    for (int row = 0; row < GetItemCount(); ++row)
        if (m_rows[static_cast<size_t>(row)].selected)
            return row;
    return -1;
}

// True when the key is used up, which includes movement keys that change nothing; false lets
// onKey() pass it on. Enter from either place on the keyboard is reported as WXK_RETURN, even for
// an empty list.
bool DrawnList::pressKey(int keyCode)
{
    if (!IsEnabled())
        return false;
    if (keyCode == WXK_RETURN || keyCode == WXK_NUMPAD_ENTER)
    {
        m_onKey(WXK_RETURN);
        return true;
    }
    const int count = GetItemCount();
    const int current = currentRow();
    const int page = rowsInView();
    const int lastShown = std::min(count, m_firstRow + page) - 1;
    int target = current;
    switch (keyCode)
    {
    case WXK_UP:
    case WXK_NUMPAD_UP:
        target = current < 0 ? 0 : current - 1;
        break;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        target = current + 1;
        break;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        target = 0;
        break;
    case WXK_END:
    case WXK_NUMPAD_END:
        target = count - 1;
        break;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        // To the first row in sight, or a page further up from there.
        target = current > m_firstRow ? m_firstRow : current - (page - 1);
        break;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        // To the last row in sight, or a page further down from there.
        target = current < lastShown ? lastShown : current + (page - 1);
        break;
    default:
        return false;
    }
    // Tested after the switch so that an empty list still uses up its movement keys, and before
    // the limits below, which would yield row 0 where there is none.
    if (count == 0)
        return true;
    target = std::max(0, std::min(target, count - 1));
    scrollToShow(target);
    // Nothing is sent when the row is already selected, as with Up on the first row. The scrolling
    // above is still done, to bring a row out of sight back.
    if (target == current && m_rows[static_cast<size_t>(target)].selected)
        return true;
    m_keyRow = target;
    // The row's label: the row is selected as a click on it selects it, and nothing is ticked.
    m_onClick(target, 0, ui::LVHT_ONITEMLABEL, false);
    return true;
}

void DrawnList::onKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Tested before the modifiers, since Shift counts as one in HasAnyModifiers() and Shift+Tab
    // would otherwise not move backwards.
    if (key == WXK_TAB)
    {
        Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return;
    }
    if (event.HasAnyModifiers())
    {
        event.Skip();
        return;
    }
    if (!pressKey(key))
        event.Skip();
}

// Scrolls no further than needed. With 10 rows in view from row 20, row 15 becomes the first, row
// 32 becomes the last (first row 23), and row 24 moves nothing.
void DrawnList::scrollToShow(int row)
{
    if (row < m_firstRow)
        scrollTo(row);
    else if (row >= m_firstRow + rowsInView())
        scrollTo(row - rowsInView() + 1);
}

// Positions are asked for without regard to the limits, such as the row count for the bottom;
// scrollAxis() brings them into range. The remaining events are those of the thumb, which carry
// their own position.
void DrawnList::onScroll(wxScrollWinEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (event.GetOrientation() == wxHORIZONTAL)
    {
        const int page = GetClientSize().x;
        if (type == wxEVT_SCROLLWIN_TOP)
            scrollXTo(0);
        else if (type == wxEVT_SCROLLWIN_BOTTOM)
            scrollXTo(columnLeft(GetColumnCount()));
        else if (type == wxEVT_SCROLLWIN_LINEUP || type == wxEVT_SCROLLWIN_LINEDOWN)
            scrollXTo(m_scrollX + (type == wxEVT_SCROLLWIN_LINEUP ? -kScrollLine : kScrollLine));
        else if (type == wxEVT_SCROLLWIN_PAGEUP || type == wxEVT_SCROLLWIN_PAGEDOWN)
            scrollXTo(m_scrollX + (type == wxEVT_SCROLLWIN_PAGEUP ? -page : page));
        else
            scrollXTo(event.GetPosition());
        return;
    }
    int first = m_firstRow;
    if (type == wxEVT_SCROLLWIN_TOP)
        first = 0;
    else if (type == wxEVT_SCROLLWIN_BOTTOM)
        first = GetItemCount();
    else if (type == wxEVT_SCROLLWIN_LINEUP)
        --first;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN)
        ++first;
    else if (type == wxEVT_SCROLLWIN_PAGEUP)
        first -= rowsInView();
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        first += rowsInView();
    else
        first = event.GetPosition();
    scrollTo(first);
}

void DrawnList::endDrag()
{
    m_dragColumn = -1;
    // The capture is already gone when this runs because it was lost, and releasing a mouse not
    // held is an error in wx.
    if (HasCapture())
        ReleaseMouse();
}

void DrawnList::scrollXTo(int x)
{
    scrollAxis(m_scrollX, x, columnLeft(GetColumnCount()) - GetClientSize().x);
}

void DrawnList::scrollTo(int firstRow)
{
    scrollAxis(m_firstRow, firstRow, GetItemCount() - rowsInView());
}

// Changes the member passed in and repaints only if it really moves. For 100 rows with 10 in view
// `last` is 90, so a wish for 100 gives 90; when everything fits, `last` is negative and the
// position is 0.
void DrawnList::scrollAxis(int& position, int wanted, int last)
{
    const int to = std::max(0, std::min(wanted, std::max(0, last)));
    if (to == position)
        return;
    position = to;
    updateScrollbar();
    Refresh();
}

// Limits the positions before handing them to the scroll bars. If 40 rows shrink to 12 with 10 in
// view, a first row of 25 becomes 2, so the list does not stand past its end.
void DrawnList::updateScrollbar()
{
    const int last = std::max(0, GetItemCount() - rowsInView());
    m_firstRow = std::max(0, std::min(m_firstRow, last));
    SetScrollbar(wxVERTICAL, m_firstRow, rowsInView(), GetItemCount());
    // Sideways in pixels, while the columns are wider than the list.
    const int width = columnLeft(GetColumnCount());
    m_scrollX = std::max(0, std::min(m_scrollX, width - GetClientSize().x));
    SetScrollbar(wxHORIZONTAL, m_scrollX, GetClientSize().x, width);
}

} // namespace wxview
