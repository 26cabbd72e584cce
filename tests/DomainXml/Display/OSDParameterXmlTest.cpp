#include "DomainXml/Display/OSDParameterXml.h"

#include "DomainXml/MapperFormChecks.h"
#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/MapperRegistrationChecks.h"

#include <gtest/gtest.h>

using namespace form_checks;

TEST(OSDParameterXmlTest, ElementForms)
{
    checkForms<OSDInfoXml>("OSDInfo", "<OSDInfo AreaID=\"0\" ArrowID=\"0\" Type=\"0\" EnableFlag=\"false\" ShowMode=\"0\" "
                                      "Info=\"\" />\n");
    checkForms<OSDGlobalParamXml>("OSDGlobalParam",
                                  "<OSDGlobalParam TimeFormatID=\"0\" OSDFontAlpha=\"0\" InverseFlag=\"false\" "
                                  "ChannelId=\"0\">\n"
                                  "\t<OSDFontColor R=\"0\" G=\"0\" B=\"0\" />\n"
                                  "\t<OSDFontInverseColor R=\"0\" G=\"0\" B=\"0\" />\n"
                                  "</OSDGlobalParam>\n",
                                  {"OSDFontColor", "OSDFontInverseColor"});
}

TEST(OSDParameterXmlTest, ColoursAreChildren)
{
    OSDGlobalParam global;
    ASSERT_TRUE((readText<OSDGlobalParamXml>(
        "<G><OSDFontColor R=\"1\"/><OSDFontColor R=\"9\"/><OSDFontInverseColor B=\"3\"/></G>", global)));
    EXPECT_EQ(global.getOSDFontColor().getR(), 1);
    ASSERT_TRUE((readText<OSDGlobalParamXml>("<G OSDFontColor=\"5\"><OSDFontInverseColor/></G>", global)));
    EXPECT_EQ(global.getOSDFontColor().getR(), 1);
    EXPECT_EQ(global.getOSDFontInverseColor().getB(), 0);
    registration_checks::expectNoProblems();
    registration_checks::expectRegistered<OSDInfoXml>("OSDInfo");
    registration_checks::expectRegistered<OSDGlobalParamXml>("OSDGlobalParam");
}

TEST(OSDParameterXmlTest, RoundTrip)
{
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerOSDParameterXml));
}
