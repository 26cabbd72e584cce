#include "DomainXml/Media/RegionInterestXml.h"

#include "DomainXml/MapperFormChecks.h"
#include "DomainXml/MapperRegistrationChecks.h"

#include <gtest/gtest.h>

using namespace form_checks;

TEST(RegionInterestXmlTest, ElementForms)
{
    checkForms<ROIInfoParamXml>("ROIInfoParam",
                                "<ROIInfoParam Name=\"\" StreamID=\"0\" IndexID=\"0\" EnableFlag=\"false\" ROILevel=\"0\">\n"
                                "\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n"
                                "</ROIInfoParam>\n",
                                {"AreaParam"});
    checkForms<ROIConfigureXml>("ROIConfigure", "<ROIConfigure StreamID=\"0\">\n"
                                                "\t<ROIInfoParamList />\n"
                                                "</ROIConfigure>\n");
    checkForms<ROIAbilityXml>("ROIAbility", "<ROIAbility Support=\"false\" MaxNum=\"0\" MaxScale=\"0\" MaxLevel=\"0\">\n"
                                            "\t<ROILevelQPList />\n"
                                            "</ROIAbility>\n");
    checkForms<DeviceROIInfoParamXml>("DeviceROIInfoParam", "<DeviceROIInfoParam>\n"
                                                            "\t<CameraInfo DeviceId=\"\" CameraId=\"0\" />\n"
                                                            "\t<ROIInfoParamList />\n"
                                                            "</DeviceROIInfoParam>\n",
                                      {"CameraInfo"});
}

TEST(RegionInterestXmlTest, ListsReplacedMembersKept)
{
    ROIConfigure configure;
    ASSERT_TRUE((readText<ROIConfigureXml>(
        "<C StreamID=\"1\"><ROIInfoParamList><ROIInfoParam Name=\"door\" EnableFlag=\"true\"><AreaParam Width=\"40\"/>"
        "</ROIInfoParam></ROIInfoParamList></C>",
        configure)));
    ASSERT_EQ(configure.getROIInfoParamList().size(), 1u);
    EXPECT_EQ(configure.getROIInfoParamList()[0].getAreaParam().getWidth(), 40);
    ASSERT_TRUE((readText<ROIConfigureXml>("<C/>", configure)));
    EXPECT_TRUE(configure.getROIInfoParamList().empty());

    DeviceROIInfoParam device;
    ASSERT_TRUE((readText<DeviceROIInfoParamXml>("<D><CameraInfo DeviceId=\"dev\" CameraId=\"3\"/></D>", device)));
    ASSERT_TRUE((readText<DeviceROIInfoParamXml>("<D><ROIInfoParamList><R/><R/></ROIInfoParamList></D>", device)));
    EXPECT_EQ(device.getCameraInfo().getDeviceId(), "dev");
    EXPECT_EQ(device.getROIInfoParamList().size(), 2u);

    ROIInfoParam region;
    ASSERT_TRUE((readText<ROIInfoParamXml>("<R EnableFlag=\"true\"><AreaParam TopX=\"5\"/></R>", region)));
    ASSERT_TRUE((readText<ROIInfoParamXml>("<R Name=\"x\"/>", region)));
    EXPECT_EQ(region.getAreaParam().getTopX(), 5);
    EXPECT_FALSE(region.getEnableFlag());

    ROIAbility ability;
    ASSERT_TRUE((readText<ROIAbilityXml>("<A><ROILevelQPList><L Level=\"1\" QP=\"-2\"/></ROILevelQPList></A>", ability)));
    ASSERT_EQ(ability.getROILevelQPList().size(), 1u);
    ASSERT_TRUE((readText<ROIAbilityXml>("<A/>", ability)));
    EXPECT_TRUE(ability.getROILevelQPList().empty());
}

TEST(RegionInterestXmlTest, Registration)
{
    registration_checks::expectNoProblems();
    registration_checks::expectRegistered<ROIInfoParamXml>("ROIInfoParam");
    registration_checks::expectRegistered<ROIConfigureXml>("ROIConfigure");
    registration_checks::expectRegistered<ROIAbilityXml>("ROIAbility");
    registration_checks::expectRegistered<DeviceROIInfoParamXml>("DeviceROIInfoParam");
}
