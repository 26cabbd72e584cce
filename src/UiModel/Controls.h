#pragma once
// The controls of the model, each with the state a user or the program can see and change:
// text, enabled, visible, focus and position for every control; a check state for buttons; an
// input limit for edits; items and selection for combo boxes; columns, rows, sub-item texts
// and images, item data, item states, check boxes and an image list for list views; items and
// the selection for tabs and trees; four fields for address controls.
//
// A control object may be made before its window exists (a dialog's member object) and is
// attached to the dialog's resource entry of its number when the dialog exchanges its data
// (Dialog::subclassControl); from then on it is the control of that number. Controls are used
// on the UI thread only.

#include "UiModel/Resources.h"
#include "UiModel/UiTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui {

class Dialog;

class Control
{
public:
    explicit Control(ControlKind kind);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    bool isAttached() const { return m_owner != nullptr; }
    Dialog* getOwner() const { return m_owner; }
    int getId() const { return m_resource.id; }
    ControlKind getKind() const { return m_resource.kind; }
    uint32_t getStyle() const { return m_resource.style; }
    const ControlTemplate& getResource() const { return m_resource; }
    // Whether an object of this class may stand for a control of that kind.
    virtual bool accepts(ControlKind kind) const { return kind == m_resource.kind; }

    const std::u16string& getWindowText() const { return m_text; }
    virtual void setWindowText(const std::u16string& text);

    bool isWindowEnabled() const { return m_enabled; }
    void enableWindow(bool enabled);
    // The control's own visibility flag.
    bool isWindowVisible() const { return m_visible; }
    void showWindow(int command);
    // Visible on the screen: its own flag, its dialog's and every container's.
    bool isShownOnScreen() const;

    // Pixels in the dialog's client area.
    const Rect& getRect() const { return m_rect; }
    void moveWindow(const Rect& rect) { m_rect = rect; }
    Rect getClientRect() const;

    void setFocus();
    bool hasFocus() const;

    // A repaint request; the drawing layer repaints, the model counts them.
    void invalidate() { ++m_invalidations; }
    int getInvalidations() const { return m_invalidations; }

protected:
    // Takes the state of the kind-specific part from the generic control it replaces.
    virtual void adoptState(const Control& /*generic*/) {}
    virtual void onEnable(bool /*enabled*/) {}
    virtual void onAttached() {}

private:
    friend class Dialog;
    void attach(Dialog& owner, const ControlTemplate& resource, const Rect& rect);
    // A control that has the focus and can no longer take it passes it on.
    void handFocusOn();
    void adoptBaseState(const Control& generic);
    void detach();

    Dialog* m_owner = nullptr;
    ControlTemplate m_resource;
    std::u16string m_text;
    bool m_enabled = true;
    bool m_visible = true;
    Rect m_rect;
    int m_invalidations = 0;
};

// Push buttons, check boxes and group boxes.
class ButtonControl : public Control
{
public:
    ButtonControl() : Control(ControlKind::PushButton) {}
    bool accepts(ControlKind kind) const override;

    int getCheck() const { return m_check; }
    void setCheck(int check) { m_check = check; }
    // The pushed look while the left button is held on it.
    bool isPushed() const { return m_pushed; }
    void setPushed(bool pushed) { m_pushed = pushed; }
    bool isCheckBox() const { return getKind() == ControlKind::CheckBox; }
    bool isDefaultButton() const { return (getStyle() & CS_DEFAULT_BUTTON) != 0; }

protected:
    void adoptState(const Control& generic) override;

private:
    int m_check = 0;
    bool m_pushed = false;
};

class StaticControl : public Control
{
public:
    StaticControl() : Control(ControlKind::Static) {}
    bool accepts(ControlKind kind) const override { return kind == ControlKind::Static || kind == ControlKind::GroupBox; }
};

class EditControl : public Control
{
public:
    static const int kDefaultLimit = 30000;
    EditControl() : Control(ControlKind::Edit) {}

    // The most characters a user can type (0: the default).
    void limitText(int characters) { m_limit = characters <= 0 ? kDefaultLimit : characters; }
    int getLimitText() const { return m_limit; }
    bool isPassword() const { return (getStyle() & CS_PASSWORD) != 0; }
    bool isDigitsOnly() const { return (getStyle() & CS_DIGITS_ONLY) != 0; }

protected:
    void adoptState(const Control& generic) override;

private:
    int m_limit = kDefaultLimit;
};

class ComboBoxControl : public Control
{
public:
    ComboBoxControl() : Control(ControlKind::ComboBox) {}

    int addString(const std::u16string& text);
    void resetContent();
    int getCount() const { return static_cast<int>(m_items.size()); }
    // -1 when nothing is selected.
    int getCurSel() const { return m_selection; }
    // The index, or -1 (and no selection) for an index outside the items.
    int setCurSel(int index);
    std::u16string getLBText(int index) const;

protected:
    void adoptState(const Control& generic) override;

private:
    std::vector<std::u16string> m_items;
    int m_selection = -1;
};

// The small images of a list: icons by resource number.
class ImageList
{
public:
    bool create(int width, int height, unsigned flags, int initial, int grow);
    bool isCreated() const { return m_created; }
    // The new image's index, or -1 for an icon the program does not carry.
    int add(int iconId);
    int getImageCount() const { return static_cast<int>(m_icons.size()); }
    int getIcon(int index) const;
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    Colour getBkColor() const { return m_bkColour; }
    Colour setBkColor(Colour colour);

private:
    bool m_created = false;
    int m_width = 0;
    int m_height = 0;
    unsigned m_flags = 0;
    int m_initial = 0;
    int m_grow = 0;
    std::vector<int> m_icons;
    Colour m_bkColour = 0xFFFFFFFFu; // none
};

// List view item states.
constexpr unsigned LVIS_FOCUSED = 0x1;
constexpr unsigned LVIS_SELECTED = 0x2;
constexpr unsigned LVIS_DROPHILITED = 0x8;
// List view extended styles.
constexpr uint32_t LVS_EX_GRIDLINES = 0x1;
constexpr uint32_t LVS_EX_SUBITEMIMAGES = 0x2;
constexpr uint32_t LVS_EX_CHECKBOXES = 0x4;
constexpr uint32_t LVS_EX_FULLROWSELECT = 0x20;
// Column formats.
constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_CENTER = 2;

struct ListColumn
{
    std::u16string title;
    int format = LVCFMT_LEFT;
    int width = 0;
    int subItem = 0; // the sub-item of each row the column shows
};

struct ListSubItem
{
    std::u16string text;
    int image = -1;
};

struct ListHitTest
{
    int item = -1;
    int subItem = 0;
    unsigned flags = LVHT_NOWHERE;
};

class ListViewControl : public Control
{
public:
    ListViewControl() : Control(ControlKind::ListView) {}

    // Whether a row is drawn highlighted: selected while the list has the focus.
    virtual bool drawsHighlighted(int item) const;
    // The image drawn for a sub-item: its own (a list that draws its rows itself may draw
    // another for a row that is not highlighted).
    virtual int drawnImage(int item, int subItem) const { return getItemImage(item, subItem); }

    // The new column's index, or -1. The column shows the rows' sub-item of the index asked
    // for, also when it lands further left (an index past the end appends).
    int insertColumn(int index, const std::u16string& title, int format, int width);
    // The index of the column that shows the sub-item, or -1.
    int findColumn(int subItem) const;
    bool setColumnTitle(int index, const std::u16string& title);
    // A column's width in pixels, as its header's divider sets it (a negative width becomes 0).
    bool setColumnWidth(int index, int width);
    int getColumnCount() const { return static_cast<int>(m_columns.size()); }
    const ListColumn& getColumn(int index) const { return m_columns.at(static_cast<size_t>(index)); }

    // The new row's index (an index past the end appends), or -1.
    int insertItem(int index, const std::u16string& text, int image);
    bool setItemText(int item, int subItem, const std::u16string& text);
    std::u16string getItemText(int item, int subItem) const;
    bool setItemImage(int item, int subItem, int image);
    // -1 for a row or sub-item that does not exist or has no image.
    int getItemImage(int item, int subItem) const;
    bool setItemData(int item, uintptr_t data);
    uintptr_t getItemData(int item) const;
    bool deleteItem(int item);
    bool deleteAllItems();
    int getItemCount() const { return static_cast<int>(m_rows.size()); }

    bool setItemState(int item, unsigned state, unsigned mask);
    unsigned getItemState(int item, unsigned mask) const;
    int getSelectionMark() const { return m_selectionMark; }
    int setSelectionMark(int item);
    // The check boxes of a list with LVS_EX_CHECKBOXES.
    bool getCheck(int item) const;
    bool setCheck(int item, bool checked);

    void setExtendedStyle(uint32_t style) { m_extendedStyle = style; }
    uint32_t getExtendedStyle() const { return m_extendedStyle; }
    void setImageList(ImageList* images) { m_images = images; }
    ImageList* getImageList() const { return m_images; }
    void setBkColor(Colour colour) { m_bkColour = colour; }
    void setTextBkColor(Colour colour) { m_textBkColour = colour; }
    Colour getBkColor() const { return m_bkColour; }
    Colour getTextBkColor() const { return m_textBkColour; }
    // Redraws one row.
    void update(int item);

    // Where a point falls. The input layer measures the click it delivers and leaves the
    // answer here for the handlers of that click.
    ListHitTest subItemHitTest(const Point& point) const;
    void setMeasuredHit(const Point& point, const ListHitTest& hit);

protected:
    void adoptState(const Control& generic) override;

private:
    struct Row
    {
        std::vector<ListSubItem> subItems;
        unsigned state = 0;
        uintptr_t data = 0;
        bool checked = false;
    };
    bool validItem(int item) const { return item >= 0 && item < static_cast<int>(m_rows.size()); }
    ListSubItem* subItem(int item, int subItem);

    std::vector<ListColumn> m_columns;
    std::vector<Row> m_rows;
    int m_selectionMark = -1;
    uint32_t m_extendedStyle = 0;
    ImageList* m_images = nullptr;
    Colour m_bkColour = rgb(255, 255, 255);
    Colour m_textBkColour = rgb(255, 255, 255);
    Point m_hitPoint;
    ListHitTest m_hit;
};

class TabControl : public Control
{
public:
    TabControl() : Control(ControlKind::TabControl) {}

    int insertItem(int index, const std::u16string& text);
    int getItemCount() const { return static_cast<int>(m_items.size()); }
    std::u16string getItemText(int index) const;
    int getCurSel() const { return m_selection; }
    int setCurSel(int index);
    void setItemSize(int width, int height)
    {
        m_itemWidth = width;
        m_itemHeight = height;
    }
    int getItemWidth() const { return m_itemWidth; }
    int getItemHeight() const { return m_itemHeight; }

private:
    std::vector<std::u16string> m_items;
    int m_selection = -1;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
};

using TreeItem = uintptr_t; // 0: none

// Tree view styles the dialogs set.
constexpr uint32_t TVS_HASLINES = 0x2;
constexpr uint32_t TVS_LINESATROOT = 0x4;

class TreeControl : public Control
{
public:
    TreeControl() : Control(ControlKind::TreeView) {}

    // Appends a root item; its handle.
    TreeItem insertItem(const std::u16string& text);
    int getCount() const { return static_cast<int>(m_items.size()); }
    std::u16string getItemText(TreeItem item) const;
    TreeItem getRootItem(int index) const;
    TreeItem getSelectedItem() const { return m_selection; }
    // Selects the item and tells the dialog (TVN_SELCHANGED) when the selection changed.
    bool selectItem(TreeItem item);
    void setItemHeight(int pixels) { m_itemHeight = pixels; }
    int getItemHeight() const { return m_itemHeight; }
    void setBkColor(Colour colour) { m_bkColour = colour; }
    Colour getBkColor() const { return m_bkColour; }
    void setTreeStyle(uint32_t style) { m_treeStyle = style; }
    uint32_t getTreeStyle() const { return m_treeStyle; }

private:
    std::vector<std::u16string> m_items;
    TreeItem m_selection = 0;
    int m_itemHeight = 0;
    Colour m_bkColour = rgb(255, 255, 255);
    uint32_t m_treeStyle = 0;
};

// A dotted IPv4 address in four fields, each blank or 0 to 255.
class IPAddressControl : public Control
{
public:
    IPAddressControl() : Control(ControlKind::IPAddress) {}

    // The first field in the most significant byte.
    void setAddress(uint32_t address);
    // The number of fields that are not blank; blank fields count as 0 in the address.
    int getAddress(uint32_t& address) const;
    void clearAddress();
    bool isBlank() const;
    // A user's entry into one field: 0 to 255, or -1 to blank it. False for anything else.
    bool setField(int field, int value);
    int getField(int field) const { return m_fields[field & 3]; }

protected:
    void adoptState(const Control& generic) override;

private:
    int m_fields[4] = {-1, -1, -1, -1};
};

} // namespace ui
