#include "DomainXml/Display/OSDCanvasXml.h"

#include "DomainXml/MapperFormChecks.h"
#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/MapperRegistrationChecks.h"

#include <gtest/gtest.h>

#include "XmlTestHelpers.h"

using xml_test::node;

TEST(OSDCanvasXmlTest, ElementForms)
{
    form_checks::checkForms<AreaParamXml>("AreaParam", "<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n");
    EXPECT_EQ((form_checks::written<CanvasProperXml>(CanvasProper(), "CanvasProper")),
              "<CanvasProper FrontWidth=\"0\" FrontHeight=\"0\" AlignMode=\"0\" AreaID=\"0\">\n"
              "\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n"
              "\t<OSDInfoList />\n"
              "</CanvasProper>\n");
}

TEST(OSDCanvasXmlTest, CanvasReportsWhatItMisses)
{
    CanvasProper canvas;
    ASSERT_TRUE((form_checks::readText<CanvasProperXml>("<C FrontWidth=\"1\" FrontHeight=\"2\" AlignMode=\"3\" AreaID=\"4\">"
                                           "<AreaParam Width=\"40\"/><OSDInfoList><I Info=\"a\"/></OSDInfoList></C>",
                                           canvas)));
    ASSERT_EQ(canvas.getOSDInfoList().size(), 1u);

    xml_test::MapperLines capturedLines1;
    EXPECT_TRUE(CanvasProperXml().parseDomainXmlNode(node("C"), canvas));
    EXPECT_EQ(capturedLines1.take(),
              "getProperty get FrontWidth failed \n"
              "getProperty get FrontHeight failed \n"
              "getProperty get AlignMode failed \n"
              "getProperty get AreaID failed \n"
              "getConfigNode NODE_OSD_INFO_LIST failed\n"
              "parseDomainXmlNode objOSDInfoList failed\n");
    EXPECT_EQ(canvas.getFrontWidth(), 0);
    EXPECT_EQ(canvas.getAreaID(), 0);
    EXPECT_TRUE(canvas.getOSDInfoList().empty());
    EXPECT_EQ(canvas.getAreaParam().getWidth(), 40);

    xml_test::MapperLines capturedLines2;
    EXPECT_TRUE((form_checks::readText<CanvasProperXml>(
        "<C FrontWidth=\"1\" FrontHeight=\"2\" AlignMode=\"3\" AreaID=\"4\"><OSDInfoList/></C>", canvas)));
    EXPECT_EQ(capturedLines2.take(), "");

    xml_test::MapperLines capturedLines3;
    (void)form_checks::written<CanvasProperXml>(CanvasProper(), "C");
    EXPECT_EQ(capturedLines3.take(), "");
    registration_checks::expectNoProblems();
    registration_checks::expectRegistered<AreaParamXml>("AreaParam");
    registration_checks::expectRegistered<CanvasProperXml>("CanvasProper");
}

TEST(OSDCanvasXmlTest, RoundTrip)
{
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerOSDCanvasXml));
}
