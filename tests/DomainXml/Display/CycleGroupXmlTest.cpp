// Cycle groups, their pictures and the cameras assigned to them.

#include "DomainXml/Display/CycleGroupXml.h"
#include "DomainXml/MapperTestKit.h"
#include "MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(CycleGroupXmlTest, DefaultRecordsPrintExactly)
{
    // These texts settle the order of the attributes as well as the defaults, so a reordering in a
    // mapper is caught here.
    EXPECT_EQ(written<CycleGroupXml>(CycleGroup(), "CycleGroup"),
              "<CycleGroup GroupId=\"0\" GroupName=\"\" DisplayPictureNum=\"0\" CycleInterval=\"0\" />\n");
    EXPECT_EQ(written<CyclePictureParamXml>(CyclePictureParam(), "CyclePictureParam"),
              "<CyclePictureParam PictureId=\"0\" PictureName=\"\" SupGroupId=\"0\" />\n");
    EXPECT_EQ(written<CycleCameraGroupRelationXml>(CycleCameraGroupRelation(), "CycleCameraGroupRelation"),
              "<CycleCameraGroupRelation DeviceId=\"\" CameraId=\"0\" SupGroupId=\"0\" PictureId=\"0\" "
              "SequenceId=\"0\" />\n");
}

TEST(CycleGroupXmlTest, ElementWithoutAttributesResetsEveryField)
{
    CycleCameraGroupRelation relation;
    // The fields are filled by reading and not by setters, so this also shows that the attribute
    // names are recognised. The bare element read next must then wipe them.
    ASSERT_TRUE(read<CycleCameraGroupRelationXml>(
        "<CycleCameraGroupRelation DeviceId=\"cam-2\" CameraId=\"2\" SupGroupId=\"3\" PictureId=\"4\" SequenceId=\"5\" />",
        relation));
    EXPECT_EQ(relation.getDeviceId(), "cam-2");
    EXPECT_EQ(relation.getSequenceId(), 5);
    ASSERT_TRUE(read<CycleCameraGroupRelationXml>("<CycleCameraGroupRelation />", relation));
    // Comparing with the printed form of a fresh record covers all five fields at once; a value
    // left over from the first read would show as a difference in the text.
    EXPECT_EQ(written<CycleCameraGroupRelationXml>(relation, "CycleCameraGroupRelation"),
              written<CycleCameraGroupRelationXml>(CycleCameraGroupRelation(), "CycleCameraGroupRelation"));

    // Lower-case last letters: "DeviceID" and "CameraID" are other attributes.
    ASSERT_TRUE(read<CycleCameraGroupRelationXml>(
        "<CycleCameraGroupRelation DeviceID=\"cam-2\" CameraID=\"2\" />", relation));
    // Attribute names are compared with their case, so the two values are passed over. The read
    // still succeeds and leaves the defaults.
    EXPECT_EQ(relation.getDeviceId(), "");
    EXPECT_EQ(relation.getCameraId(), 0);
}

TEST(CycleGroupXmlTest, PicturesAsAListRecord)
{
    CyclePictureParam first;
    first.setPictureId(1);
    first.setPictureName("Lobby");
    first.setSupGroupId(3);
    CyclePictureParam second;
    second.setPictureId(2);
    // The second picture gets an id and nothing else, so its name and group must print as defaults
    // and not repeat those of the first.
    DomainVectorContainer<CyclePictureParam> pictures(std::vector<CyclePictureParam>{first, second});
    NodePtr node = mapper_kit::node("CyclePictureParamList");
    // The container is passed as a plain base record, so the mapper has to recognise by itself
    // that it holds a list. It then writes one child for each element, in order, below the node
    // given by the caller.
    ASSERT_TRUE(CyclePictureParamXml().createDomainXmlNode(static_cast<const BaseDomain&>(pictures), node));
    EXPECT_EQ(mapper_kit::print(node),
              "<CyclePictureParamList>\n"
              "\t<CyclePictureParam PictureId=\"1\" PictureName=\"Lobby\" SupGroupId=\"3\" />\n"
              "\t<CyclePictureParam PictureId=\"2\" PictureName=\"\" SupGroupId=\"0\" />\n"
              "</CyclePictureParamList>\n");

    DomainVectorContainer<CyclePictureParam> none;
    NodePtr empty = mapper_kit::node("CyclePictureParamList");
    // A list without elements is valid: the call returns true and the node stays bare.
    ASSERT_TRUE(CyclePictureParamXml().createDomainXmlNode(static_cast<const BaseDomain&>(none), empty));
    EXPECT_EQ(mapper_kit::print(empty), "<CyclePictureParamList />\n");
}

TEST(CycleGroupXmlTest, RegisteredUnderTheirNumbers)
{
    // Each row ties a number to its names. The numbers do not follow the order of the rows, so a
    // row has to be edited as a whole.
    expectRegisteredClasses({
        {87, "CycleGroup", "CycleGroupList", "CycleGroup"},
        {88, "CyclePictureParam", "CyclePictureParamList", "CyclePictureParam"},
        {86, "CycleCameraGroupRelation", "CycleCameraGroupRelationList", "CycleCameraGroupRelation"},
    });
}

TEST(CycleGroupXmlTest, RoundTrip)
{
    // The round trip takes its mappers from the register function, so one added there is covered
    // without a change here.
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerCycleGroupXml));
}
