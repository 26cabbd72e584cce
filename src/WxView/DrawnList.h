#pragma once
// The device list as the program draws it: a header with the column titles and rows of a fixed
// height, each filled white with black text, or with the system's highlight colour and white
// text when the row is selected and the list has the dialog's focus; every sub-item's text
// centred in its column, and the images of the list only in the first and the last (sixth)
// column, the latter 27 pixels further right. A click is measured here (row, column, where on
// the row) and handed on; the list itself changes only from the model's state. The keys a list
// gives its user move the selection as a click on the row's label would (arrows, Home, End and
// the page keys), Enter goes to the dialog, and Tab moves the focus on.

#include "WxView/ModelSnapshot.h"

#include <wx/bitmap.h>
#include <wx/window.h>

#include <functional>
#include <vector>

namespace wxview {

class DrawnList : public wxWindow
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

    // A key the list does not use itself, handed to its dialog (Enter).
    using KeyHandler = std::function<void(int keyCode)>;

    DrawnList(wxWindow* parent, const wxRect& rect, ClickHandler onClick, KeyHandler onKey);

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
    // Where a row's image in that column is drawn (empty when the column draws none).
    wxRect imageRect(int row, int column) const;
    // Whether the row is drawn highlighted now.
    bool highlighted(int row) const;
    // What a press and release of the left button at that client point do.
    void clickAt(const wxPoint& point, bool doubleClick = false);
    // What a key pressed while the list has the focus does (a toolkit key code); false for a
    // key the list does not take.
    bool pressKey(int keyCode);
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
    int columnLeft(int column) const;
    // The row and column at a point; false above the rows (on the header).
    bool hit(const wxPoint& point, int& row, int& column, unsigned& flags) const;

    ClickHandler m_onClick;
    KeyHandler m_onKey;
    std::vector<wxString> m_columns;
    std::vector<int> m_widths;
    std::vector<ListRowSnapshot> m_rows;
    std::vector<wxBitmap> m_images;
    int m_rowHeight = 0;
    bool m_focused = false;
    bool m_enabled = true;
    int m_firstRow = 0;
    bool m_pressed = false;
    bool m_double = false;
    // The row a key moved to, until the model's state shows the list again.
    int m_keyRow = -1;
};

} // namespace wxview
