#include "DomainXml/Media/IRPowerXml.h"

#include "DomainXml/MapperFormChecks.h"
#include "DomainXml/MapperRegistrationChecks.h"

#include <gtest/gtest.h>

using namespace form_checks;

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
    for (const char* other : {"<P><IRPowerList><I/></IRPowerList></P>", "<P><irPowerList><I/></irPowerList></P>"}) {
        IRPowerParamV2 read = power;
        ASSERT_TRUE((readText<IRPowerParamV2Xml>(other, read)));
        EXPECT_TRUE(read.getIrPowerList().empty()) << other;
    }
}

TEST(IRPowerXmlTest, Registration)
{
    registration_checks::expectNoProblems();
    registration_checks::expectRegistered<IRPowerParamV2Xml>("IRPowerParamV2");
    registration_checks::expectRegistered<IRPowerItemXml>("IRPowerItem");
}
