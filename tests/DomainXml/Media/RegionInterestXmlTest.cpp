/*
 * Checks how the region-of-interest mappers write a default record and how they read XML into an
 * object that already holds data. The second test reads into each object twice: the first read
 * fills it, the second leaves parts out, and the assertions tell apart what is cleared from what
 * survives. A missing list element empties the list and a missing attribute goes back to its
 * default, while a missing single child leaves its member as it was.
 */
#include "DomainXml/Media/RegionInterestXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(RegionInterestXmlTest, ElementForms)
{
    // A default record still writes its false flag, its zero numbers and the nested AreaParam, so
    // the output shows the full structure even when nothing was set.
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
    // The root is called C here, so the mapper must accept the node it is given whatever that
    // node's name is.
    ASSERT_TRUE((read<ROIConfigureXml>(
        "<C StreamID=\"1\"><ROIInfoParamList><ROIInfoParam Name=\"door\" EnableFlag=\"true\"><AreaParam Width=\"40\"/>"
        "</ROIInfoParam></ROIInfoParamList></C>",
        configure)));
    ASSERT_EQ(configure.getROIInfoParamList().size(), 1u);
    EXPECT_EQ(configure.getROIInfoParamList()[0].getAreaParam().getWidth(), 40);
    ASSERT_TRUE((read<ROIConfigureXml>("<C/>", configure)));
    EXPECT_TRUE(configure.getROIInfoParamList().empty());

    DeviceROIInfoParam device;
    ASSERT_TRUE((read<DeviceROIInfoParamXml>("<D><CameraInfo DeviceId=\"dev\" CameraId=\"3\"/></D>", device)));
    // There is no CameraInfo this time, so "dev" from the first read must survive. Both R children
    // count as regions although they are not called ROIInfoParam.
    ASSERT_TRUE((read<DeviceROIInfoParamXml>("<D><ROIInfoParamList><R/><R/></ROIInfoParamList></D>", device)));
    EXPECT_EQ(device.getCameraInfo().getDeviceId(), "dev");
    EXPECT_EQ(device.getROIInfoParamList().size(), 2u);

    ROIInfoParam region;
    ASSERT_TRUE((read<ROIInfoParamXml>("<R EnableFlag=\"true\"><AreaParam TopX=\"5\"/></R>", region)));
    // EnableFlag was true and is now absent, so it falls back to false, while TopX stays 5 because
    // no AreaParam element is there to overwrite it.
    ASSERT_TRUE((read<ROIInfoParamXml>("<R Name=\"x\"/>", region)));
    EXPECT_EQ(region.getAreaParam().getTopX(), 5);
    EXPECT_FALSE(region.getEnableFlag());

    ROIAbility ability;
    ASSERT_TRUE((read<ROIAbilityXml>("<A><ROILevelQPList><L Level=\"1\" QP=\"-2\"/></ROILevelQPList></A>", ability)));
    ASSERT_EQ(ability.getROILevelQPList().size(), 1u);
    ASSERT_TRUE((read<ROIAbilityXml>("<A/>", ability)));
    EXPECT_TRUE(ability.getROILevelQPList().empty());
}

TEST(RegionInterestXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    mapper_kit::expectRegistered<ROIInfoParamXml>("ROIInfoParam");
    mapper_kit::expectRegistered<ROIConfigureXml>("ROIConfigure");
    mapper_kit::expectRegistered<ROIAbilityXml>("ROIAbility");
    mapper_kit::expectRegistered<DeviceROIInfoParamXml>("DeviceROIInfoParam");
}
