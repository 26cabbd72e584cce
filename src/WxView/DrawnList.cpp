#include "WxView/DrawnList.h"

#include "WxView/Pictures.h"

#include "UiModel/UiTypes.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>

namespace wxview {

namespace {

wxString wxText(const std::u16string& text)
{
    return wxString::FromUTF8(toUtf8(text).c_str());
}

// The columns whose images the rows show: the first and the last of six.
const int kFirstImageColumn = 0;
const int kLastImageColumn = 5;

} // namespace

DrawnList::DrawnList(wxWindow* parent, const wxRect& rect, ClickHandler onClick, KeyHandler onKey)
    : wxWindow(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxBORDER_SUNKEN | wxVSCROLL | wxWANTS_CHARS),
      m_onClick(std::move(onClick)), m_onKey(std::move(onKey))
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxWHITE);
    Bind(wxEVT_PAINT, &DrawnList::onPaint, this);
    Bind(wxEVT_LEFT_DOWN, &DrawnList::onMouse, this);
    Bind(wxEVT_LEFT_UP, &DrawnList::onMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &DrawnList::onMouse, this);
    Bind(wxEVT_MOUSEWHEEL, &DrawnList::onMouse, this);
    Bind(wxEVT_KEY_DOWN, &DrawnList::onKey, this);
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

void DrawnList::show(const ControlSnapshot& c)
{
    m_columns.clear();
    for (const std::u16string& title : c.columns)
        m_columns.push_back(wxText(title));
    m_widths = c.columnWidths;
    m_rows = c.rows;
    m_images.clear();
    for (int icon : c.imageIcons)
        m_images.push_back(loadResourceIcon(icon));
    m_rowHeight = c.rowHeight;
    m_focused = c.focused;
    m_enabled = c.enabled;
    m_keyRow = -1;
    updateScrollbar();
    Refresh();
}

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

int DrawnList::headerHeight() const
{
    return m_columns.empty() ? 0 : GetCharHeight() + 10;
}

int DrawnList::rowsInView() const
{
    return std::max(1, (GetClientSize().y - headerHeight()) / rowHeight());
}

int DrawnList::columnLeft(int column) const
{
    int x = 0;
    for (int c = 0; c < column && c < static_cast<int>(m_widths.size()); ++c)
        x += m_widths[static_cast<size_t>(c)];
    return x;
}

wxRect DrawnList::cellRect(int row, int column) const
{
    const int width = column >= 0 && column < static_cast<int>(m_widths.size()) ? m_widths[static_cast<size_t>(column)] : 0;
    return wxRect(columnLeft(column), headerHeight() + (row - m_firstRow) * rowHeight(), width, rowHeight());
}

wxRect DrawnList::imageRect(int row, int column) const
{
    if ((column != kFirstImageColumn && column != kLastImageColumn) || row < 0 || row >= GetItemCount())
        return wxRect();
    const std::vector<int>& images = m_rows[static_cast<size_t>(row)].images;
    const int index = static_cast<size_t>(column) < images.size() ? images[static_cast<size_t>(column)] : -1;
    if (index < 0 || index >= static_cast<int>(m_images.size()) || !m_images[static_cast<size_t>(index)].IsOk())
        return wxRect();
    const wxBitmap& image = m_images[static_cast<size_t>(index)];
    const wxRect cell = cellRect(row, column);
    const int x = cell.x + kImageLeft + (column == kLastImageColumn ? kLastImageShift : 0);
    return wxRect(x, cell.y + (cell.height - image.GetHeight()) / 2, image.GetWidth(), image.GetHeight());
}

bool DrawnList::highlighted(int row) const
{
    return row >= 0 && row < GetItemCount() && m_rows[static_cast<size_t>(row)].selected && m_focused;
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
        wxRect fill(kRowFillInset, top, std::max(client.x, columnLeft(GetColumnCount())) - kRowFillInset, height);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(lit ? highlight : *wxWHITE));
        dc.DrawRectangle(fill);
        dc.SetTextForeground(!m_enabled ? wxColour(150, 150, 150) : lit ? *wxWHITE : *wxBLACK);
        for (int column = 0; column < GetColumnCount(); ++column)
        {
            wxRect label = cellRect(row, column);
            const wxRect image = imageRect(row, column);
            if (column == kFirstImageColumn && !image.IsEmpty())
            {
                // The first column's text lies right of its image.
                const int right = label.GetRight();
                label.x = image.GetRight() + 1;
                label.width = right - label.x + 1;
            }
            label.x += kTextInsetLeft;
            label.width -= kTextInsetLeft + kTextInsetRight;
            if (label.width > 0)
            {
                dc.SetClippingRegion(label);
                dc.DrawLabel(GetItemText(row, column), label, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
                dc.DestroyClippingRegion();
            }
            if (!image.IsEmpty())
            {
                const int index = m_rows[static_cast<size_t>(row)].images[static_cast<size_t>(column)];
                dc.DrawBitmap(m_images[static_cast<size_t>(index)], image.GetPosition(), true);
            }
        }
    }

    // The header over the rows.
    if (headerHeight() > 0)
    {
        wxRendererNative& renderer = wxRendererNative::Get();
        int x = 0;
        for (int column = 0; column < GetColumnCount(); ++column)
        {
            const wxRect rect(x, 0, m_widths[static_cast<size_t>(column)], headerHeight());
            renderer.DrawHeaderButton(this, dc, rect);
            dc.SetTextForeground(*wxBLACK);
            dc.DrawLabel(m_columns[static_cast<size_t>(column)], rect, wxALIGN_CENTER);
            x += rect.width;
        }
        if (x < client.x)
            renderer.DrawHeaderButton(this, dc, wxRect(x, 0, client.x - x, headerHeight()));
    }
}

bool DrawnList::hit(const wxPoint& point, int& row, int& column, unsigned& flags) const
{
    if (point.y < headerHeight())
        return false;
    row = m_firstRow + (point.y - headerHeight()) / rowHeight();
    column = 0;
    for (int c = 0; c < GetColumnCount(); ++c)
        if (point.x >= columnLeft(c))
            column = c;
    if (row >= GetItemCount())
    {
        row = -1;
        flags = ui::LVHT_NOWHERE;
        return true;
    }
    // Rows are selected by their whole width: a point on a cell is on the item.
    flags = point.x < columnLeft(GetColumnCount()) ? ui::LVHT_ONITEM : ui::LVHT_ONITEMLABEL;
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

void DrawnList::onMouse(wxMouseEvent& event)
{
    if (event.GetEventType() == wxEVT_MOUSEWHEEL)
    {
        scrollTo(m_firstRow - event.GetWheelRotation() / std::max(1, event.GetWheelDelta()));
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

int DrawnList::currentRow() const
{
    if (m_keyRow >= 0 && m_keyRow < GetItemCount())
        return m_keyRow;
    for (int row = 0; row < GetItemCount(); ++row)
        if (m_rows[static_cast<size_t>(row)].selected)
            return row;
    return -1;
}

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
    if (count == 0)
        return true;
    target = std::max(0, std::min(target, count - 1));
    scrollToShow(target);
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

void DrawnList::scrollToShow(int row)
{
    if (row < m_firstRow)
        scrollTo(row);
    else if (row >= m_firstRow + rowsInView())
        scrollTo(row - rowsInView() + 1);
}

void DrawnList::onScroll(wxScrollWinEvent& event)
{
    const wxEventType type = event.GetEventType();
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

void DrawnList::scrollTo(int firstRow)
{
    const int last = std::max(0, GetItemCount() - rowsInView());
    const int first = std::max(0, std::min(firstRow, last));
    if (first == m_firstRow)
        return;
    m_firstRow = first;
    updateScrollbar();
    Refresh();
}

void DrawnList::updateScrollbar()
{
    const int last = std::max(0, GetItemCount() - rowsInView());
    m_firstRow = std::max(0, std::min(m_firstRow, last));
    SetScrollbar(wxVERTICAL, m_firstRow, rowsInView(), GetItemCount());
}

} // namespace wxview
