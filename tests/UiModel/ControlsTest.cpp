// The controls' own state: list rows and columns, selection and check boxes, combo selection,
// address fields, and the tree's selection notice.

#include <gtest/gtest.h>

#include "UiModel/Controls.h"
#include "UiModel/Dialog.h"
#include "UiModelTestSupport.h"

using namespace ui;

// Each test drives one control directly, with no dialog or UI thread, and checks what every step
// returns and leaves behind. Refused calls matter as much as accepted ones: they answer false, -1
// or an empty text. Only the image list test relies on shared state, the icon it registers in
// ResourceTable::instance().
TEST(ListViewControl, SubItemsExistOnlyForInsertedColumns)
{
    ListViewControl list;
    ASSERT_EQ(0, list.insertItem(0, u"first", 1));
    // Without columns a row has its first text only.
    EXPECT_FALSE(list.setItemText(0, 1, u"x"));
    EXPECT_EQ(0, list.insertColumn(0, u"A", LVCFMT_CENTER, 50));
    // A column asked for at 5 lands at 1 and shows sub-item 5: the rows have sub-items up to 5.
    EXPECT_EQ(1, list.insertColumn(5, u"B", LVCFMT_CENTER, 60));
    EXPECT_EQ(5, list.getColumn(1).subItem);
    // The search goes by sub-item, not position: 5 is found at position 1, while no column shows
    // sub-item 1, though rows can still hold its text.
    EXPECT_EQ(1, list.findColumn(5));
    EXPECT_EQ(-1, list.findColumn(1));
    EXPECT_TRUE(list.setItemText(0, 1, u"second"));
    EXPECT_TRUE(list.setItemText(0, 5, u"fifth"));
    EXPECT_FALSE(list.setItemText(0, 6, u"x"));
    EXPECT_EQ(u"second", list.getItemText(0, 1));
    EXPECT_EQ(u"fifth", list.getItemText(0, 5));
    // The image given to insertItem belongs to sub-item 0.
    EXPECT_EQ(1, list.getItemImage(0, 0));
    EXPECT_EQ(-1, list.getItemImage(0, 1));
    EXPECT_EQ(-1, list.getItemImage(3, 0));
    EXPECT_EQ(u"", list.getItemText(3, 0));
    EXPECT_FALSE(list.setColumnTitle(2, u"C"));
}

TEST(ListViewControl, SelectionMarkFollowsInsertsAndDeletes)
{
    ListViewControl list;
    for (int i = 0; i < 4; ++i)
        list.insertItem(i, u"row", 0);
    list.setSelectionMark(2);
    // The mark stays with its row: an insert above moves it from 2 to 3, a delete above brings it
    // back, and deleting the marked row clears it.
    list.insertItem(0, u"new", 0);
    EXPECT_EQ(3, list.getSelectionMark());
    EXPECT_TRUE(list.deleteItem(1));
    EXPECT_EQ(2, list.getSelectionMark());
    EXPECT_TRUE(list.deleteItem(2));
    EXPECT_EQ(-1, list.getSelectionMark());
    EXPECT_FALSE(list.deleteItem(7));
    EXPECT_TRUE(list.deleteAllItems());
    EXPECT_EQ(0, list.getItemCount());
}

TEST(ListViewControl, CheckBoxesNeedTheirExtendedStyle)
{
    ListViewControl list;
    list.insertItem(0, u"row", 0);
    EXPECT_FALSE(list.setCheck(0, true));
    list.setExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    EXPECT_TRUE(list.setCheck(0, true));
    EXPECT_TRUE(list.getCheck(0));
    EXPECT_FALSE(list.getCheck(1));
}

TEST(ComboBoxControl, SelectionOutsideTheItemsClearsIt)
{
    ComboBoxControl combo;
    combo.addString(u"ALL");
    combo.addString(u"IPC");
    EXPECT_EQ(1, combo.setCurSel(1));
    // With two items, 2 is one past the end.
    EXPECT_EQ(-1, combo.setCurSel(2));
    EXPECT_EQ(-1, combo.getCurSel());
    EXPECT_EQ(u"IPC", combo.getLBText(1));
    EXPECT_EQ(u"", combo.getLBText(-1));
}

TEST(IPAddressControl, BlankFieldsCountAsZeroAndAreCounted)
{
    IPAddressControl address;
    // A non-zero start shows that the value is written even when all fields are blank.
    uint32_t value = 7;
    EXPECT_EQ(0, address.getAddress(value));
    EXPECT_EQ(0u, value);
    EXPECT_TRUE(address.isBlank());
    address.setField(0, 192);
    address.setField(1, 168);
    address.setField(3, 5);
    EXPECT_EQ(3, address.getAddress(value));
    // Field 0 is the highest byte: 192, 168, blank, 5 gives C0 A8 00 05. Only the count of 3 tells
    // the blank from a zero.
    EXPECT_EQ(0xC0A80005u, value);
    EXPECT_FALSE(address.setField(2, 256));
    EXPECT_FALSE(address.setField(4, 1));
    address.setAddress(0x0A000001u);
    // Zeros set through setAddress count as filled.
    EXPECT_EQ(4, address.getAddress(value));
    EXPECT_EQ(10, address.getField(0));
    EXPECT_EQ(1, address.getField(3));
}

TEST(ImageList, TakesOnlyIconsTheProgramCarries)
{
    ResourceTable::instance().addIcon(9001, "a.ico");
    ImageList images;
    EXPECT_EQ(-1, images.add(9001)); // not made yet
    ASSERT_TRUE(images.create(24, 24, 0, 5, 20));
    EXPECT_EQ(0, images.add(9001));
    // A refused icon takes no index, so the count stays 1.
    EXPECT_EQ(-1, images.add(9002));
    EXPECT_EQ(1, images.getImageCount());
    EXPECT_EQ(9001, images.getIcon(0));
}
