#pragma once
// A menu loaded from the resources: pop-ups holding command items whose texts the program may
// change. The drawing layer shows a pop-up with UiServices::trackPopupMenu.

#include <string>
#include <vector>

namespace ui {

struct MenuItem
{
    int command = 0; // 0 for a pop-up
    std::u16string text;
    std::vector<MenuItem> items;
};

class Menu
{
public:
    // False when the program carries no menu of that number.
    bool loadMenu(int id);
    bool isLoaded() const { return m_loaded; }
    // The pop-up at a position of the menu bar; null when there is none.
    MenuItem* getSubMenu(int position);

private:
    bool m_loaded = false;
    std::vector<MenuItem> m_items;
};

// The command item of a pop-up gets a new text and stays a plain command item; false when the
// pop-up has no item with that command.
bool modifyMenuItem(MenuItem& popup, int command, const std::u16string& text);

} // namespace ui
