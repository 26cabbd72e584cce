/*
 * Keeps the registered resources in one process-wide table and converts dialog units to pixels.
 * Each kind has its own map by number, all under one mutex; adding a number again replaces its
 * entry, and lookups hand out copies that stay valid after the lock is released or the table is
 * cleared.
 */
#include "UiModel/Resources.h"

namespace ui {

Rect DialogTemplate::toPixels(const DialogUnits& units) const
{
    Rect r;
    r.left = units.x * baseUnitX() / 4;
    r.top = units.y * baseUnitY() / 8;
    // The far edge is converted from the sum, not from the width alone, so controls that touch in
    // dialog units touch in pixels. With font size 8 the base unit is 6: x 7 and width 51 give
    // left 42/4 = 10 and right 348/4 = 87, while adding a separately rounded width of 76 would
    // give 86.
    r.right = (units.x + units.width) * baseUnitX() / 4;
    r.bottom = (units.y + units.height) * baseUnitY() / 8;
    return r;
}

ResourceTable& ResourceTable::instance()
{
    // Made on first use; the language guarantees a single construction even when threads arrive
    // together.
    static ResourceTable table;
    return table;
}

void ResourceTable::addDialog(const DialogTemplate& dialog)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_dialogs[dialog.id] = dialog;
}

void ResourceTable::addMenu(const MenuTemplate& menu)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_menus[menu.id] = menu;
}

void ResourceTable::addString(int id, const std::string& text)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_strings[id] = text;
}

void ResourceTable::addBitmap(int id, const std::string& fileName)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_bitmaps[id] = fileName;
}

void ResourceTable::addIcon(int id, const std::string& fileName)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_icons[id] = fileName;
}

bool ResourceTable::findDialog(int id, DialogTemplate& out) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto found = m_dialogs.find(id);
    if (found == m_dialogs.end())
        return false;
    // `out` is written only on success; a miss leaves the caller's template as it was.
    out = found->second;
    return true;
}

bool ResourceTable::findMenu(int id, MenuTemplate& out) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto found = m_menus.find(id);
    if (found == m_menus.end())
        return false;
    out = found->second;
    return true;
}

std::string ResourceTable::loadString(int id) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto found = m_strings.find(id);
    // An entry registered with an empty text looks the same to the caller as a missing one.
    return found == m_strings.end() ? std::string() : found->second;
}

bool ResourceTable::hasBitmap(int id) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bitmaps.count(id) != 0;
}

bool ResourceTable::hasIcon(int id) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_icons.count(id) != 0;
}

std::string ResourceTable::bitmapFile(int id) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto found = m_bitmaps.find(id);
    return found == m_bitmaps.end() ? std::string() : found->second;
}

std::string ResourceTable::iconFile(int id) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto found = m_icons.find(id);
    return found == m_icons.end() ? std::string() : found->second;
}

void ResourceTable::clear()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_dialogs.clear();
    m_menus.clear();
    m_strings.clear();
    m_bitmaps.clear();
    m_icons.clear();
}

} // namespace ui
