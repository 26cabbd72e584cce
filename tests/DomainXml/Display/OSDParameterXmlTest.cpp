/*
 * Checks the XML form of on-screen texts, global display parameters, print time, time formats and
 * mosaic sizes. Default records are compared as printed text; the second test reads global
 * parameters over a record with values set, to show when a colour is kept and when it is reset.
 */
#include "DomainXml/Display/OSDParameterXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(OSDParameterXmlTest, DefaultElements)
{
    expectDefaults({
        {"OSDInfo", "<OSDInfo AreaID=\"0\" ArrowID=\"0\" Type=\"0\" EnableFlag=\"false\" ShowMode=\"0\" Info=\"\" />\n"},
        {"OSDGlobalParam",
         "<OSDGlobalParam TimeFormatID=\"0\" OSDFontAlpha=\"0\" InverseFlag=\"false\" ChannelId=\"0\">\n"
         "\t<OSDFontColor R=\"0\" G=\"0\" B=\"0\" />\n\t<OSDFontInverseColor R=\"0\" G=\"0\" B=\"0\" />\n"
         "</OSDGlobalParam>\n"},
        {"OSDPrintTime", "<OSDPrintTime OSDType=\"0\" Time=\"0\" />\n"},
        {"OSDTimeFormatType", "<OSDTimeFormatType FormatId=\"0\" Description=\"\" />\n"},
        {"MosaicParam", "<MosaicParam Width=\"0\" Height=\"0\" />\n"},
    });
}

TEST(OSDParameterXmlTest, ColoursAreChildElements)
{
    // B stays at its default, while 255 and -1 are values that a reset to 0 would visibly change.
    RGBColor red;
    red.setR(255);
    red.setG(-1);
    OSDGlobalParam start;
    start.setOSDFontColor(red);
    start.setOSDFontInverseColor(red);
    start.setChannelId(7);

    // OSDFontColor is given only as an attribute, so that colour is kept. The inverse colour is
    // present as a child and is read anew: B becomes 9 and the missing R goes from 255 to 0.
    const OSDGlobalParam kept = readFrom<OSDGlobalParamXml>(
        "<G OSDFontColor=\"1\" TimeFormatID=\"2\" OSDFontAlpha=\"3\" InverseFlag=\"TRUE\">"
        "<OSDFontInverseColor B=\"9\" /></G>",
        start);
    EXPECT_EQ(kept.getOSDFontColor().getR(), 255) << "an attribute of that name is not the colour";
    EXPECT_EQ(kept.getOSDFontColor().getG(), -1);
    EXPECT_EQ(kept.getOSDFontInverseColor().getR(), 0);
    EXPECT_EQ(kept.getOSDFontInverseColor().getB(), 9);
    EXPECT_EQ(kept.getTimeFormatID(), 2);
    EXPECT_EQ(kept.getOSDFontAlpha(), 3);
    EXPECT_TRUE(kept.getInverseFlag());
    // A plain attribute that is missing does not keep its value: the 7 becomes 0.
    EXPECT_EQ(kept.getChannelId(), 0);

    // With two children of one name the first is used, so R becomes 0 and neither keeps 255 nor
    // takes the 5 of the second.
    const OSDGlobalParam first =
        readFrom<OSDGlobalParamXml>("<G><OSDFontColor /><OSDFontColor R=\"5\" /></G>", start);
    EXPECT_EQ(first.getOSDFontColor().getR(), 0) << "the first child, without attributes";
    EXPECT_EQ(first.getOSDFontColor().getG(), 0);
}
