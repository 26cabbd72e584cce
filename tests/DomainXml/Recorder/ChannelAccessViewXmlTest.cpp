#include "DomainXml/Recorder/ChannelAccessViewXml.h"

#include "DomainXml/MapperFormChecks.h"
#include "DomainXml/MapperRoundTrip.h"
#include "DomainXml/MapperRegistrationChecks.h"

#include <gtest/gtest.h>


TEST(ChannelAccessViewXmlTest, OSDUserParam)
{
    form_checks::checkForms<OSDUserParamXml>("OSDUserParam",
                                "<OSDUserParam CameraId=\"0\">\n"
                                "\t<OSDGlobalParam TimeFormatID=\"0\" OSDFontAlpha=\"0\" InverseFlag=\"false\" "
                                "ChannelId=\"0\">\n"
                                "\t\t<OSDFontColor R=\"0\" G=\"0\" B=\"0\" />\n"
                                "\t\t<OSDFontInverseColor R=\"0\" G=\"0\" B=\"0\" />\n"
                                "\t</OSDGlobalParam>\n"
                                "\t<CanvasProperList />\n"
                                "</OSDUserParam>\n",
                                {"OSDGlobalParam"});
    OSDUserParam user;
    ASSERT_TRUE((form_checks::readText<OSDUserParamXml>("<U><CanvasProperList><C AreaID=\"1\" FrontWidth=\"1\" FrontHeight=\"1\" "
                                           "AlignMode=\"1\"><OSDInfoList/></C></CanvasProperList></U>",
                                           user)));
    ASSERT_EQ(user.getCanvasProperList().size(), 1u);
    ASSERT_TRUE((form_checks::readText<OSDUserParamXml>("<U/>", user)));
    EXPECT_TRUE(user.getCanvasProperList().empty());
    registration_checks::expectNoProblems();
    registration_checks::expectRegistered<OSDUserParamXml>("OSDUserParam");
}

TEST(ChannelAccessViewXmlTest, RoundTrip)
{
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerChannelAccessViewXml));
}
