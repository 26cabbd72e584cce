/*
 * Pins the mappers of the IR power list and its items. The list element is spelt IrPowerList while
 * the elements around and inside it start with IRPower, and the tests hold both writing and
 * reading to that exact spelling.
 */
#include "DomainXml/Media/IRPowerXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(IRPowerXmlTest, ElementForms)
{
    checkForms<IRPowerParamV2Xml>("IRPowerParamV2", "<IRPowerParamV2>\n"
                                                    "\t<IrPowerList />\n"
                                                    "</IRPowerParamV2>\n");
    checkForms<IRPowerItemXml>("IRPowerItem",
                               "<IRPowerItem ZoomUp=\"0\" FarIrPower=\"0\" MidIrPower=\"0\" NearIrPower=\"0\" />\n");
}

TEST(IRPowerXmlTest, ListIsSpeltIr)
{
    IRPowerParamV2 power;
    std::vector<IRPowerItem> items(3);
    // Zoom values 0, 10 and 20 make the three items distinct, so the expected text also fixes
    // their order.
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].setZoomUp(static_cast<int32_t>(i * 10));
    power.setIrPowerList(items);
    EXPECT_EQ((written<IRPowerParamV2Xml>(power, "IRPowerParamV2")),
              "<IRPowerParamV2>\n"
              "\t<IrPowerList>\n"
              "\t\t<IRPowerItem ZoomUp=\"0\" FarIrPower=\"0\" MidIrPower=\"0\" NearIrPower=\"0\" />\n"
              "\t\t<IRPowerItem ZoomUp=\"10\" FarIrPower=\"0\" MidIrPower=\"0\" NearIrPower=\"0\" />\n"
              "\t\t<IRPowerItem ZoomUp=\"20\" FarIrPower=\"0\" MidIrPower=\"0\" NearIrPower=\"0\" />\n"
              "\t</IrPowerList>\n"
              "</IRPowerParamV2>\n");
    // XML names are case-sensitive, so neither spelling matches IrPowerList. The list counts as
    // missing and ends empty, and the read still succeeds.
    for (const char* other : {"<P><IRPowerList><I/></IRPowerList></P>", "<P><irPowerList><I/></irPowerList></P>"}) {
        // Copies the filled record for each spelling; starting from an empty one, the check for an
        // empty list would prove nothing.
        IRPowerParamV2 readBack = power;
        ASSERT_TRUE((read<IRPowerParamV2Xml>(other, readBack)));
        EXPECT_TRUE(readBack.getIrPowerList().empty()) << other;
    }
}

TEST(IRPowerXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    // The item mapper is registered too, although its records also appear inside the list.
    mapper_kit::expectRegistered<IRPowerParamV2Xml>("IRPowerParamV2");
    mapper_kit::expectRegistered<IRPowerItemXml>("IRPowerItem");
}
