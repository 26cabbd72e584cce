/*
 * Builds a tree of items with UTF-16 texts from a menu template in the resource table, hands out
 * its top-level pop-ups and replaces the texts of their commands in place.
 */
#include "UiModel/Menu.h"

#include "UiModel/Resources.h"
#include "platform/CodePage.h"

namespace ui {

namespace {

MenuItem toMenuItem(const MenuItemTemplate& source)
{
    MenuItem item;
    item.command = source.command;
    item.text = qf::platform::utf8ToUtf16(source.text);
    for (const MenuItemTemplate& child : source.items)
        item.items.push_back(toMenuItem(child));
    return item;
}

} // namespace

bool Menu::loadMenu(int id)
{
    MenuTemplate resource;
    if (!ResourceTable::instance().findMenu(id, resource))
        return false;
    // Cleared only once the template is found, so a failed load keeps the items of an earlier one.
    m_items.clear();
    for (const MenuItemTemplate& item : resource.items)
        m_items.push_back(toMenuItem(item));
    m_loaded = true;
    return true;
}

MenuItem* Menu::getSubMenu(int position)
{
    if (!m_loaded || position < 0 || position >= static_cast<int>(m_items.size()))
        return nullptr;
    MenuItem& item = m_items[static_cast<size_t>(position)];
    // The pointer leads into m_items and holds only until the next successful loadMenu.
    return item.command == 0 ? &item : nullptr;
}

bool modifyMenuItem(MenuItem& popup, int command, const std::u16string& text)
{
    for (MenuItem& item : popup.items)
    {
        // Nested pop-ups are passed over, not searched.
        if (item.command == command && item.items.empty())
        {
            item.text = text;
            return true;
        }
    }
    return false;
}

} // namespace ui
