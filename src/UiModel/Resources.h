#pragma once
// The resource description the dialogs are built from: dialog templates (size in dialog units,
// font, window style, caption and one entry per control: number, kind, position and size in
// dialog units, style and resource text), menus, the string table and the numbers of the
// bitmaps and icons the program carries. The application registers its resources once; a
// dialog is made from the template of its number.
//
// Texts are UTF-8.

#include "UiModel/UiTypes.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace ui {

enum class ControlKind
{
    PushButton,
    CheckBox,
    GroupBox,
    Static,
    Edit,
    ComboBox,
    ListView,
    TabControl,
    TreeView,
    IPAddress,
};

// Window styles of dialogs.
constexpr uint32_t WS_POPUP = 0x80000000u;
constexpr uint32_t WS_CHILD = 0x40000000u;
constexpr uint32_t WS_VISIBLE = 0x10000000u;
constexpr uint32_t WS_CAPTION = 0x00C00000u;
constexpr uint32_t WS_BORDER = 0x00800000u;
constexpr uint32_t WS_SYSMENU = 0x00080000u;
constexpr uint32_t WS_TABSTOP = 0x00010000u;

// Control styles (one bit each, whatever the kind).
constexpr uint32_t CS_DEFAULT_BUTTON = 0x0001;   // the dialog's default push button
constexpr uint32_t CS_AUTO_CHECK = 0x0002;       // a check box that ticks itself when clicked
constexpr uint32_t CS_PASSWORD = 0x0004;         // an edit that hides what it holds
constexpr uint32_t CS_DIGITS_ONLY = 0x0008;      // an edit that takes digits only
constexpr uint32_t CS_REPORT = 0x0010;           // a list in report view
constexpr uint32_t CS_SINGLE_SELECTION = 0x0020; // a list with one selected row at most
constexpr uint32_t CS_OWNER_DRAW_FIXED = 0x0040; // a list whose rows the program draws
constexpr uint32_t CS_DROP_DOWN_LIST = 0x0080;   // a combo box without an edit part
constexpr uint32_t CS_DROP_DOWN = 0x0100;        // a combo box with an edit part
constexpr uint32_t CS_ETCHED_FRAME = 0x0200;     // a static drawn as an etched line or frame
constexpr uint32_t CS_OWNER_DRAW = 0x0400;       // a button the program draws
constexpr uint32_t CS_ICON = 0x0800;             // a static showing the icon its text numbers

// A position and size in dialog units.
struct DialogUnits
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct ControlTemplate
{
    int id = 0; // -1 for the controls without a number (separators, unnamed group boxes)
    ControlKind kind = ControlKind::Static;
    DialogUnits position;
    uint32_t style = 0;
    std::string text;
};

// A control of a dialog template, as a resource script lists it.
inline ControlTemplate controlTemplate(int id, ControlKind kind, int x, int y, int width, int height,
                                       uint32_t style = 0, const std::string& text = std::string())
{
    ControlTemplate control;
    control.id = id;
    control.kind = kind;
    control.position = DialogUnits{x, y, width, height};
    control.style = style;
    control.text = text;
    return control;
}

// Whether Tab stops at the control: the controls a user works with (buttons, check boxes,
// edits, combo boxes, lists, tabs, trees, address fields) do, as a resource script gives them
// the tab-stop style; texts, group boxes and the buttons the program draws as pictures do not,
// unless the style says so.
inline bool isTabStop(const ControlTemplate& control)
{
    if ((control.style & WS_TABSTOP) != 0)
        return true;
    switch (control.kind)
    {
    case ControlKind::Static:
    case ControlKind::GroupBox:
        return false;
    case ControlKind::PushButton:
        return (control.style & CS_OWNER_DRAW) == 0;
    default:
        return true;
    }
}

struct DialogTemplate
{
    int id = 0;
    int width = 0; // dialog units
    int height = 0;
    std::string fontFace;
    int fontSize = 8;
    uint32_t style = 0;
    std::string caption;
    std::vector<ControlTemplate> controls;

    // Pixels of one horizontal and one vertical dialog unit times 4 and 8, from the font size
    // (the drawing layer may measure its own font; the model keeps one fixed scale).
    int baseUnitX() const { return (fontSize * 2 + 2) / 3; }
    int baseUnitY() const { return fontSize + 5; }
    Rect toPixels(const DialogUnits& units) const;
};

struct MenuItemTemplate
{
    int command = 0;                  // 0 for a pop-up
    std::string text;
    std::vector<MenuItemTemplate> items; // the items of a pop-up
};

struct MenuTemplate
{
    int id = 0;
    std::vector<MenuItemTemplate> items; // the top-level pop-ups
};

// The program's resources, registered once at start and read from any thread.
class ResourceTable
{
public:
    static ResourceTable& instance();

    void addDialog(const DialogTemplate& dialog);
    void addMenu(const MenuTemplate& menu);
    void addString(int id, const std::string& text);
    // A bitmap or icon by number; the file name is where the drawing layer finds its pixels.
    void addBitmap(int id, const std::string& fileName);
    void addIcon(int id, const std::string& fileName);

    bool findDialog(int id, DialogTemplate& out) const;
    bool findMenu(int id, MenuTemplate& out) const;
    // The empty text when there is no such string.
    std::string loadString(int id) const;
    bool hasBitmap(int id) const;
    bool hasIcon(int id) const;
    std::string bitmapFile(int id) const;
    std::string iconFile(int id) const;

    // Forgets everything (tests that register resources of their own).
    void clear();

private:
    mutable std::mutex m_lock;
    std::map<int, DialogTemplate> m_dialogs;
    std::map<int, MenuTemplate> m_menus;
    std::map<int, std::string> m_strings;
    std::map<int, std::string> m_bitmaps;
    std::map<int, std::string> m_icons;
};

} // namespace ui
