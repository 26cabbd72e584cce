// On-screen display records: table rows and the records a camera's display settings and
// abilities nest.

#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/OsdRecords.h"

#include <type_traits>

using factory_rows::row;

// Checks the row table of the on-screen display records, then how they nest: settings hold a
// global part and a list of canvases, and a canvas holds a list of text items. The nested numbers
// are read from untouched records first. A filled record is then copied to show that the content
// of both list levels arrives.
TEST(OsdRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<OSDUserParam>(5072, "OSDUserParam"),
        row<OSDGlobalParam>(214, "OSDGlobalParam"),
        row<RGBColor>(292, "RGBColor"),
        row<CanvasProper>(65, "CanvasProper"),
        row<OSDInfo>(215, "OSDInfo"),
        row<OSDAbility>(211, "OSDAbility"),
        row<OSDFontAbility>(212, "OSDFontAbility"),
        row<OSDFormatAbility>(213, "OSDFormatAbility"),
        row<VideoOSDFontType>(381, "VideoOSDFontType"),
        row<OSDType>(1892, "OSDType"),
        row<OSDTimeFormatType>(219, "OSDTimeFormatType"),
    });
}

TEST(OsdRecords, SettingsNestTheirOwnRecords)
{
    const OSDUserParam settings;
    EXPECT_EQ(settings.getOSDGlobalParam().getDomainType(), 214);
    // The normal and the inverse font colour are two separate members of the same type, so both
    // must report 292.
    EXPECT_EQ(settings.getOSDGlobalParam().getOSDFontColor().getDomainType(), 292);
    EXPECT_EQ(settings.getOSDGlobalParam().getOSDFontInverseColor().getDomainType(), 292);
    EXPECT_EQ(CanvasProper().getAreaParam().getDomainType(), 29);
    const OSDAbility ability;
    EXPECT_EQ(ability.getOSDFontAbility().getDomainType(), 212);
    EXPECT_EQ(ability.getOSDFormatAbility().getDomainType(), 213);
    // decltype keeps the reference, so this fixes the element type and also that the getter hands
    // out a const reference to the list.
    static_assert(std::is_same<decltype(OSDFontAbility().getVideoOSDFontAlphaList()), const std::vector<int32_t>&>::value,
                  "alpha values are plain numbers");
    static_assert(std::is_same<decltype(OSDFontAbility().getFontSizeAbilityList()), const std::vector<std::string>&>::value,
                  "font sizes are plain texts");

    OSDInfo item;
    item.setInfo("gate 1");
    CanvasProper canvas;
    canvas.setOSDInfoList({item, item});
    OSDUserParam filled;
    filled.setCanvasProperList({canvas});
    const OSDUserParam copy(filled);
    // The sizes are asserted from the outside in, because each index below is valid only once the
    // list around it is known to be long enough.
    ASSERT_EQ(copy.getCanvasProperList().size(), 1u);
    ASSERT_EQ(copy.getCanvasProperList()[0].getOSDInfoList().size(), 2u);
    EXPECT_EQ(copy.getCanvasProperList()[0].getOSDInfoList()[1].getInfo(), "gate 1");
}
