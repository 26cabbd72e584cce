/*
 * Checks the XML of the dome maintenance records: brush, light, ZMA, temperature check and the
 * self check that nests other records as child elements. The forms are compared as exact text,
 * then the flag reader is tried with several spellings and the self check is read in two steps
 * into one record. A child element that is absent leaves its part of the record alone, unlike a
 * missing Enable attribute, which reads as false.
 */
#include "DomainXml/Ptz/DomeMaintenanceFunctionXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;

TEST(DomeMaintenanceFunctionXmlTest, ElementForms)
{
    checkForms<BrushParamXml>("BrushParam", "<BrushParam Enable=\"false\" />\n");
    checkForms<LightParamXml>("LightParam", "<LightParam Enable=\"false\" />\n");
    checkForms<ZMAParamXml>("ZMAParam", "<ZMAParam Zoom=\"0\" Magnify=\"0\" PanAngle=\"0\" TiltAngle=\"0\" />\n");
    checkForms<TemperatureCheckParamXml>("TemperatureCheckParam",
                                         "<TemperatureCheckParam LowestTemperature=\"0\" PTMoveSpeedValue=\"0\" "
                                         "PTMoveTime=\"0\" PTMoveTryTimes=\"0\" />\n");
    // The self check has no attributes of its own; its three parts are written as children in a
    // fixed order. The names in the last argument are those of the three children.
    checkForms<MCUSelfCheckParamXml>("MCUSelfCheckParam",
                                     "<MCUSelfCheckParam>\n"
                                     "\t<PTCheckParam MaxRetryTimes=\"0\" />\n"
                                     "\t<TemperatureCheckParam LowestTemperature=\"0\" PTMoveSpeedValue=\"0\" "
                                     "PTMoveTime=\"0\" PTMoveTryTimes=\"0\" />\n"
                                     "\t<UARTParam DeviceName=\"\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" "
                                     "Parity=\"0\" />\n"
                                     "</MCUSelfCheckParam>\n",
                                     {"PTCheckParam", "TemperatureCheckParam", "UARTParam"});
}

TEST(DomeMaintenanceFunctionXmlTest, EnableTexts)
{
    struct Case {
        const char* text;
        bool on;
    };
    // Only the word "true", in any of the letter cases tried, switches the flag on. The null entry
    // stands for an attribute that is absent, which must read the same as an empty one.
    for (const Case& c : {Case{"TRUE", true}, Case{"True", true}, Case{"false", false}, Case{"1", false},
                          Case{"yes", false}, Case{"", false}, Case{nullptr, false}}) {
        BrushParam brush;
        // Starting from the opposite value shows that the reader really sets the flag, even when
        // the attribute is missing.
        brush.setEnable(!c.on);
        NodePtr n = node("BrushParam");
        // The property is added only for a non-null text, so the last case reaches the reader with
        // no Enable attribute at all.
        if (c.text != nullptr)
            n->setProperty("Enable", c.text);
        ASSERT_TRUE(BrushParamXml().parseDomainXmlNode(n, brush));
        EXPECT_EQ(brush.getEnable(), c.on) << (c.text ? c.text : "(missing)");
    }
}

TEST(DomeMaintenanceFunctionXmlTest, SelfCheckReadsOnlyWhatIsThere)
{
    // The same record is used for both reads. The first text fills the retry count and the
    // temperature, and the second holds just the UART part, so 3 and -20 must still be there
    // afterwards. Using a new record for the second read would hide whether absent children are
    // kept or reset.
    MCUSelfCheckParam check;
    ASSERT_TRUE((read<MCUSelfCheckParamXml>(
        "<C><PTCheckParam MaxRetryTimes=\"3\"/><TemperatureCheckParam LowestTemperature=\"-20\"/></C>", check)));
    EXPECT_EQ(check.getTemperatureCheckParam().getLowestTemperature(), -20);
    ASSERT_TRUE((read<MCUSelfCheckParamXml>("<C><UARTParam DeviceName=\"ttyS1\" BaudRate=\"9600\"/></C>", check)));
    EXPECT_EQ(check.getUARTParam().getDeviceName(), "ttyS1");
    EXPECT_EQ(check.getPTCheckParam().getMaxRetryTimes(), 3);
    EXPECT_EQ(check.getTemperatureCheckParam().getLowestTemperature(), -20);
    EXPECT_NE((written<MCUSelfCheckParamXml>(check, "C")).find("LowestTemperature=\"-20\""), std::string::npos);
}

TEST(DomeMaintenanceFunctionXmlTest, Registration)
{
    // General registration problems are checked before the mappers are looked up one by one under
    // their element names.
    mapper_kit::expectNoProblems();
    mapper_kit::expectRegistered<BrushParamXml>("BrushParam");
    mapper_kit::expectRegistered<LightParamXml>("LightParam");
    mapper_kit::expectRegistered<ZMAParamXml>("ZMAParam");
    mapper_kit::expectRegistered<TemperatureCheckParamXml>("TemperatureCheckParam");
    mapper_kit::expectRegistered<MCUSelfCheckParamXml>("MCUSelfCheckParam");
}
