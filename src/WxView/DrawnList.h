#pragma once
// The device list as the program draws it: a header with the column titles and rows of a fixed
// height, each filled white with black text, or with the system's highlight colour and white
// text when the row is selected and the list has the dialog's focus; every sub-item's text
// centred in its column, and the images of the list only in the first and the last (sixth)
// column, the latter 27 pixels further right. A click is measured here (row, column, where on
// the row) and handed on; the list itself changes only from the model's state. The keys a list
// gives its user move the selection as a click on the row's label would (arrows, Home, End and
// the page keys), Enter goes to the dialog, and Tab moves the focus on; while the list has the
// focus a dotted frame shows where. The user widens and narrows a column by dragging its
// header's right divider (the list scrolls sideways when the columns are wider than it), and a
// text too long for its cell ends in an ellipsis there and shows whole in the tool tip of the
// cell under the mouse.

#include "WxView/ModelSnapshot.h"
#include "WxView/TextFit.h"

#include <wx/bitmap.h>
#include <wx/window.h>

#include <functional>
#include <vector>

namespace wxview {

class DrawnList : public wxWindow, public DrawsTexts
{
public:
    // A click (or the second click of a double click) on row `item` (-1: below the rows) and
    // column `subItem`, with the list hit-test flags of the point.
    using ClickHandler = std::function<void(int item, int subItem, unsigned flags, bool doubleClick)>;

    static const int kRowFillInset = 4;   // the row's fill starts this far in
    static const int kTextInsetLeft = 5;  // a cell's text area, from its left edge
    static const int kTextInsetRight = 1; // and from its right edge
    static const int kImageLeft = 4;      // an image from its column's left edge
    static const int kLastImageShift = 27; // the last column's image, further right
    static const int kHeaderTextInset = 4; // a column title from its header's edges

    // A key the list does not use itself, handed to its dialog (Enter).
    using KeyHandler = std::function<void(int keyCode)>;

    // A column's divider dragged to make the column `width` pixels wide.
    using ResizeHandler = std::function<void(int column, int width)>;

    static const int kDividerGrip = 4; // how far from a divider the mouse takes it

    DrawnList(wxWindow* parent, const wxRect& rect, ClickHandler onClick, KeyHandler onKey, ResizeHandler onResize);

    // Takes the list's state from the model's snapshot.
    void show(const ControlSnapshot& snapshot);

    int GetItemCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    wxString GetItemText(long row, int column = 0) const;
    wxString columnTitle(int column) const;
    int rowHeight() const;
    int headerHeight() const;
    // Client pixels of a row's cell (whole rows scrolled out of sight lie outside the window).
    wxRect cellRect(int row, int column) const;
    // The sub-item of the row that the column shows.
    int subItemOf(int column) const;
    // Where a row's image in that column is drawn (empty when the column draws none).
    wxRect imageRect(int row, int column) const;
    // Whether the row is drawn highlighted now.
    bool highlighted(int row) const;
    // Whether the last paint showed the focus (a dotted frame round the current row, or round the
    // rows' area when there is none).
    bool focusShown() const { return m_focusShown; }
    // What a press and release of the left button at that client point do.
    void clickAt(const wxPoint& point, bool doubleClick = false);
    // What a key pressed while the list has the focus does (a toolkit key code); false for a
    // key the list does not take.
    bool pressKey(int keyCode);
    // The column titles and the room the header gives each.
    std::vector<DrawnText> drawnTexts() const override;
    int columnWidth(int column) const;
    // The column whose right divider lies under a client point of the header, or -1.
    int dividerAt(const wxPoint& point) const;
    // Whether a cell's text is wider than the room its cell gives it.
    bool textCut(int row, int column) const;
    // The whole text of the cell (or column title) at a client point when it is cut there, else
    // the empty text: what the tool tip shows.
    wxString toolTipAt(const wxPoint& point) const;
    // How far the list is scrolled sideways, in pixels.
    int scrolledX() const { return m_scrollX; }
    // The first row in sight.
    int firstRowShown() const { return m_firstRow; }

private:
    void onPaint(wxPaintEvent& event);
    void onMouse(wxMouseEvent& event);
    void onScroll(wxScrollWinEvent& event);
    void onKey(wxKeyEvent& event);
    void scrollTo(int firstRow);
    // Scrolls as little as brings the whole row into sight.
    void scrollToShow(int row);
    // The row the keys move from: the one they last moved to, else the selected one (-1: none).
    int currentRow() const;
    void updateScrollbar();
    int rowsInView() const;
    // A column's left edge in the list's content, before the sideways scrolling.
    int columnLeft(int column) const;
    // Where a cell's text is drawn.
    wxRect textRect(int row, int column) const;
    void scrollXTo(int x);
    // Moves a scroll position (rows or pixels) to `wanted`, kept within 0 and `last`.
    void scrollAxis(int& position, int wanted, int last);
    void endDrag();
    // The row and column at a point; false above the rows (on the header).
    bool hit(const wxPoint& point, int& row, int& column, unsigned& flags) const;

    ClickHandler m_onClick;
    KeyHandler m_onKey;
    ResizeHandler m_onResize;
    int m_scrollX = 0;
    // The divider being dragged: its column (-1: none), and where the drag began.
    int m_dragColumn = -1;
    int m_dragFromX = 0;
    int m_dragFromWidth = 0;
    int m_dragWidth = 0;
    std::vector<wxString> m_columns;
    std::vector<int> m_widths;
    std::vector<int> m_subItems; // the sub-item each column shows
    std::vector<ListRowSnapshot> m_rows;
    std::vector<wxBitmap> m_images;
    int m_rowHeight = 0;
    bool m_enabled = true;
    int m_firstRow = 0;
    bool m_pressed = false;
    bool m_double = false;
    // The row a key moved to, until the model's state shows the list again.
    int m_keyRow = -1;
    bool m_focusShown = false;
};

} // namespace wxview
