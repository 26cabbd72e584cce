#pragma once
// The texts of the windows and the room they get. The resources name faces of the system they
// were drawn for ("宋体", "MS Shell Dlg", "Tahoma"); the windows draw each with one face that
// has both Latin and Chinese letters, at about the width the named face has at its size. And a window can tell,
// control by control, whether each text it shows fits the room its control gives it: measured
// with the control's own font, as the toolkit lays the control out (its label inside the
// button's or check box's padding and indicator, a group's caption on its frame, a tree's item
// beside its indent) or as the program draws it (painted texts, the device list's header).

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <string>
#include <vector>

class wxDC;

namespace wxview {

class DialogSurface;

// The face drawn for a face a resource names.
wxString drawnFace(const std::string& resourceFace);
// That face for a size in points the resource names (one point less for SimSun, whose Latin
// letters are narrow); the fallback when the size is not positive or no font can be made.
wxFont drawnFont(int pointSize, const std::string& resourceFace, const wxFont& fallback);

// Breaks a text into lines no wider than `width` where a line may break: at spaces, and between
// Chinese characters. A word wider than `width` keeps a line of its own.
std::vector<wxString> wrapLines(wxDC& dc, const wxString& text, int width);
// The size of a text broken so (a text without room for wrapping stays one line).
wxSize wrappedExtent(wxDC& dc, const wxString& text, int width);

// A text a control the program draws itself shows, and the room it gives it.
struct DrawnText
{
    std::string part; // which text of the control, e.g. "caption", "column 2"
    wxString text;
    wxFont font;
    wxSize room;
    bool wraps = false; // broken into lines to the room's width
};

// A control the program draws itself tells what texts it draws.
class DrawsTexts
{
public:
    virtual ~DrawsTexts() = default;
    virtual std::vector<DrawnText> drawnTexts() const = 0;
};

// One text shown in a window, measured.
struct TextFit
{
    int templateId = 0; // the dialog (or page) it lies on
    int controlId = 0;
    std::string kind; // "button", "check box", "static", "group", "tree item", "drawn" ...
    std::string text;
    wxSize needed;
    wxSize room;
    bool fits() const { return needed.x <= room.x && needed.y <= room.y; }
    // One line for a report: where, what, and the sizes.
    std::string describe() const;
};

// Every non-empty text the surface shows now on the screen, with the pages shown on it.
std::vector<TextFit> measureTexts(const DialogSurface& surface);

} // namespace wxview
