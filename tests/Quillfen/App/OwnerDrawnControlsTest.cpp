// The state of the owner-drawn controls and the repair picture's alpha.

#include <gtest/gtest.h>

#include "Quillfen/App/OwnerDrawnControls.h"
#include "Quillfen/App/QuillfenAPPDlg.h"
#include "Quillfen/App/ResourceIds.h"

using namespace res;

TEST(CBmpButton, TakesFourCarriedBitmapsOrNone)
{
    // The bitmap ids are looked up among the registered resources, so this comes before the first
    // setBitmaps.
    registerQuillfenResources();
    CBmpButton button;
    // The ids go in as hover, normal, pressed, disabled; a 0 in one place refuses the whole set.
    EXPECT_FALSE(button.setBitmaps(IDB_CLOSE_HOVER, 0, IDB_CLOSE_PRESSED, IDB_CLOSE_NORMAL));
    // The same id may fill two places: here the normal picture also serves as the disabled one.
    ASSERT_TRUE(button.setBitmaps(IDB_CLOSE_HOVER, IDB_CLOSE_NORMAL, IDB_CLOSE_PRESSED, IDB_CLOSE_NORMAL));
    EXPECT_EQ(IDB_CLOSE_PRESSED, button.getBitmap(CBmpButton::kPressed));
    // A number the program does not carry: the old bitmaps are gone too.
    EXPECT_FALSE(button.setBitmaps(IDB_CLOSE_HOVER, IDB_CLOSE_NORMAL, 4711, IDB_CLOSE_NORMAL));
    // The hover id was valid in both calls, yet it reads 0: a refused set clears each place, not
    // just the wrong one.
    EXPECT_EQ(0, button.getBitmap(CBmpButton::kHover));
}

TEST(CBmpButton, DrawsEachStateOnceAndGreysItsCaptionWhileDisabled)
{
    registerQuillfenResources();
    CBmpButton button;
    ASSERT_TRUE(button.setBitmaps(IDB_SETTINGS_HOVER, IDB_SETTINGS_NORMAL, IDB_SETTINGS_PRESSED, IDB_SETTINGS_DISABLED));
    button.setTextColour(ui::rgb(1, 2, 3));
    button.onDrawItem(false, false);
    EXPECT_EQ(CBmpButton::kNormal, button.getStateDrawnLast());
    const int draws = button.getDrawCount();
    button.drawState(CBmpButton::kNormal);
    // Asking for the state already on show draws nothing, so the count stays.
    EXPECT_EQ(draws, button.getDrawCount());
    button.onMouseMove();
    EXPECT_EQ(CBmpButton::kHover, button.getStateDrawnLast());
    // Leaving while the button is held brings back the normal picture, and the move after it must
    // not change that.
    button.onButtonDown();
    button.onMouseLeave();
    button.onMouseMove(); // pressed: no hover
    EXPECT_EQ(CBmpButton::kNormal, button.getStateDrawnLast());
    button.onButtonUp();

    button.enableWindow(false);
    EXPECT_EQ(CBmpButton::kDisabled, button.getStateDrawnLast());
    // The grey replaces the caption's colour only while disabled; the colour set earlier has to
    // survive for enabling to restore it.
    EXPECT_EQ(CBmpButton::kDisabledTextColour, button.getTextColour());
    button.enableWindow(true);
    EXPECT_EQ(CBmpButton::kNormal, button.getStateDrawnLast());
    EXPECT_EQ(ui::rgb(1, 2, 3), button.getTextColour());
    // The close button has no disabled bitmap of its own: the normal one stands for it.
    button.onDrawItem(true, false);
    // The state follows the flag given to onDrawItem, though the window itself is enabled again.
    EXPECT_EQ(CBmpButton::kDisabled, button.getStateDrawnLast());
}

TEST(CPowerStatic, KeepsItsOwnTextFontAndFormat)
{
    CPowerStatic text;
    EXPECT_EQ(ui::DT_RIGHT | ui::DT_VCENTER | ui::DT_SINGLELINE, text.format);
    EXPECT_EQ(ui::rgb(255, 255, 255), text.colour);
    EXPECT_EQ(9, text.getFontSize());
    // The window text and the drawn text are separate: setting one leaves the other.
    text.setWindowText(u"静态");
    text.setText(u"result");
    text.setFont(11, "Tahoma");
    EXPECT_EQ(u"result", text.getText());
    EXPECT_EQ(u"静态", text.getWindowText());
    EXPECT_TRUE(text.isWindowVisible());
    EXPECT_EQ(11, text.getFontSize());
}

TEST(RepairPicture, ColoursAreMultipliedByAlphaAndTruncated)
{
    ui::Picture picture;
    picture.width = 3;
    picture.height = 1;
    picture.bitsPerPixel = 32;
    picture.pixels = {255, 128, 1, 255, /**/ 255, 128, 1, 0, /**/ 200, 100, 50, 128};
    premultiplyAlpha(picture);
    // Alpha 255 keeps a pixel, 0 blanks its colours, and 128 gives 200 * 128 / 255 = 100.39,
    // stored as 100; alpha itself stays.
    EXPECT_EQ((std::vector<uint8_t>{255, 128, 1, 255, 0, 0, 0, 0, 100, 50, 25, 128}), picture.pixels);

    ui::Picture opaque = picture;
    // With 24 bits there is no alpha byte to multiply by, so the pixels must stay untouched.
    opaque.bitsPerPixel = 24;
    opaque.pixels = {9, 9, 9};
    premultiplyAlpha(opaque);
    EXPECT_EQ((std::vector<uint8_t>{9, 9, 9}), opaque.pixels);
}
