#pragma once
// What a window shows of a model dialog at one moment: its caption, size and, for each control,
// the number, kind, style, pixel rectangle and the state a user sees. The view takes a snapshot
// on the model's thread and draws it on its own, so that the two threads share nothing else.

#include "UiModel/Menu.h"
#include "UiModel/MessageLoop.h"
#include "UiModel/Resources.h"
#include "UiModel/UiTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui {
class Control;
class Dialog;
class UiApplication;
class UiThread;
} // namespace ui

namespace wxview {

struct ListRowSnapshot
{
    std::vector<std::u16string> texts; // one per column
    std::vector<int> images;           // one per column, -1 for none: the images drawn
    bool checked = false;
    bool selected = false;
    bool highlighted = false; // drawn highlighted
};

struct ControlSnapshot
{
    int id = 0;
    ui::ControlKind kind = ui::ControlKind::Static;
    uint32_t style = 0;
    ui::DialogUnits units; // where the resource puts it
    std::u16string text;
    bool enabled = true;
    bool visible = true;
    bool focused = false; // the dialog's focus control
    int check = 0;
    bool password = false;
    int limit = 0;
    // Combo box and tab items, tree roots.
    std::vector<std::u16string> items;
    int selection = -1;
    // List views.
    std::vector<std::u16string> columns;
    std::vector<int> columnWidths;
    std::vector<int> columnSubItems; // the sub-item each column shows
    std::vector<ListRowSnapshot> rows;
    bool listCheckBoxes = false;
    // Address controls: four fields, -1 for blank.
    int fields[4] = {-1, -1, -1, -1};
    // Lists: the icons of the image list by resource number, and the row height (0: the
    // toolkit's).
    std::vector<int> imageIcons;
    int rowHeight = 0; // lists and trees
    // Trees: their line style and their own background colour.
    uint32_t treeStyle = 0;
    ui::Colour treeBackground = 0xFFFFFF;

    // What the program's own drawn controls show (filled by the program's owner-draw reader):
    // a button's bitmaps by resource number (hover, normal, pressed, disabled; 0 for none), and
    // a painted text with its colour, font and drawing format.
    int bitmaps[4] = {0, 0, 0, 0};
    // The background the dialog asks for behind the control (its control colours), if any.
    bool hasBackground = false;
    ui::Colour background = 0;
    bool painted = false;
    std::u16string paintedText;
    ui::Colour textColour = 0;
    int fontSize = 0;
    std::string fontFace;
    unsigned format = 0;

    bool operator==(const ControlSnapshot& o) const;
    bool operator!=(const ControlSnapshot& o) const { return !(*this == o); }
};

// A picture the program paints on a dialog's own surface, from a file of the picture folder:
// at (x, y) in its own size, or stretched to width × height; a width or height of 0 stretches
// it to the client area less x (or y) on each side.
struct PicturePlacement
{
    std::string file;
    int x = 0;
    int y = 0;
    int width = -1; // -1: the picture's own size
    int height = -1;
    bool operator==(const PicturePlacement& o) const
    {
        return file == o.file && x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

// A child page of a dialog: where the model puts it (pixels of the parent's client area) and
// whether it shows.
struct PageSnapshot {
    ui::WindowHandle handle = 0;
    int templateId = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // It reaches the parent's right (bottom) edge, whatever the parent's size in pixels.
    bool reachesRight = false;
    bool reachesBottom = false;
    bool shown = false;
    bool operator==(const PageSnapshot& o) const
    {
        return handle == o.handle && templateId == o.templateId && left == o.left && top == o.top && width == o.width &&
               height == o.height && reachesRight == o.reachesRight && reachesBottom == o.reachesBottom &&
               shown == o.shown;
    }
};

struct DialogSnapshot
{
    std::vector<PicturePlacement> backdrop; // painted in this order
    int icon = 0;                           // the window's icon by resource number, 0 for none

    int templateId = 0;
    std::u16string caption;
    uint32_t windowStyle = 0;
    int widthUnits = 0;
    int heightUnits = 0;
    std::string fontFace;
    int fontSize = 8;
    bool enabled = true;
    bool visible = true;
    bool minimized = false;
    int showCount = 0; // how often the program has asked to show it
    unsigned focusPlacements = 0; // how often the program has put the window's focus on a control
    bool hasBackground = false; // the dialog's own control colour
    ui::Colour background = 0;
    std::vector<ControlSnapshot> controls;
    std::vector<PageSnapshot> pages; // in the order they were made
    // What the program adds to the window's system menu (command 0: a separator).
    std::vector<ui::MenuItem> systemMenu;

    const ControlSnapshot* find(int id) const;
    ControlSnapshot* find(int id);
};

// Reads what the program's own control classes add to a control's state (on the model's UI
// thread). Set once at start, before any view exists.
using OwnerDrawReader = std::function<void(const ui::Control&, ControlSnapshot&)>;
void setOwnerDrawReader(OwnerDrawReader reader);
// The same for the pictures a dialog paints on its own surface.
using BackdropReader = std::function<void(const ui::Dialog&, DialogSnapshot&)>;
void setBackdropReader(BackdropReader reader);

// The same for the items a dialog adds to its system menu.
using SystemMenuReader = std::function<std::vector<ui::MenuItem>(const ui::Dialog&)>;
void setSystemMenuReader(SystemMenuReader reader);

// Reads the dialog's state (on the model's UI thread); the dialog is asked for its control
// colours, which it may make a brush for.
DialogSnapshot takeSnapshot(ui::Dialog& dialog);
// One control of the dialog, as the dialog's snapshot shows it.
ControlSnapshot takeSnapshot(ui::Dialog& dialog, const ui::Control& control);

// The dialog that has the handle, null once it is gone (on the model's UI thread): what the view
// keeps of a dialog is its handle (the rule is DialogView.h's).
ui::Dialog* findDialog(ui::UiApplication& app, ui::WindowHandle handle);
// From another thread: the snapshot of the dialog that has the handle, taken on the model's
// thread; false when the dialog is gone, or the model did not get to it within the time.
bool takeSnapshot(ui::UiThread& model, ui::WindowHandle handle, DialogSnapshot& out, int waitMs);

std::string toUtf8(const std::u16string& text);
std::u16string fromUtf8(const std::string& text);

} // namespace wxview
