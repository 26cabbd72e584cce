#pragma once
// Plain types and numbers of the control model: points, rectangles, colours, the message and
// notification numbers that the dialogs' message maps name, key codes, message box styles and
// answers, list hit-test flags and window show commands. The numbers are those the dialogs'
// contracts use (a private message is WM_USER + n, a button click is BN_CLICKED, and so on).

#include <cstdint>

namespace ui {

struct Point
{
    int x = 0;
    int y = 0;
};

struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(const Point& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool operator==(const Rect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// 0x00BBGGRR, as the drawing layer takes colours.
using Colour = uint32_t;
constexpr Colour rgb(unsigned r, unsigned g, unsigned b)
{
    return (r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16);
}

using WParam = uintptr_t;
using LParam = intptr_t;
using LResult = intptr_t;

// Messages.
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_NOTIFY = 0x004E;
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_COMMAND = 0x0111;
constexpr unsigned WM_SYSCOMMAND = 0x0112;
constexpr unsigned WM_TIMER = 0x0113;
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_USER = 0x0400;

// Command notification codes (the high word of a command).
constexpr int BN_CLICKED = 0;
constexpr int CBN_SELCHANGE = 1;
// Notifications carried by WM_NOTIFY.
constexpr int NM_CLICK = -2;
constexpr int NM_DBLCLK = -3;
constexpr int TVN_SELCHANGED = -451;
constexpr int TCN_SELCHANGE = -551;

// Standard command numbers of dialogs.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// System commands.
constexpr unsigned SC_MINIMIZE = 0xF020;
constexpr unsigned SC_CLOSE = 0xF060;

// Keys.
constexpr unsigned VK_RETURN = 0x0D;
constexpr unsigned VK_ESCAPE = 0x1B;

// Message box styles and answers.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr int IDOK_ANSWER = IDOK;
constexpr int IDCANCEL_ANSWER = IDCANCEL;

// List view hit-test flags.
constexpr unsigned LVHT_NOWHERE = 0x1;
constexpr unsigned LVHT_ONITEMICON = 0x2;
constexpr unsigned LVHT_ONITEMLABEL = 0x4;
constexpr unsigned LVHT_ONITEMSTATEICON = 0x8;
constexpr unsigned LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON;

// Show commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

// Track-popup-menu flags.
constexpr unsigned TPM_LEFTBUTTON = 0x0;
constexpr unsigned TPM_LEFTALIGN = 0x0;

// Open-file dialog flags.
constexpr unsigned OFN_OVERWRITEPROMPT = 0x2;
constexpr unsigned OFN_HIDEREADONLY = 0x4;

// Folder browser flags.
constexpr unsigned BIF_RETURNONLYFSDIRS = 0x1;

// Text drawing format flags of static texts.
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_TOP = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_NOPREFIX = 0x800;

} // namespace ui
