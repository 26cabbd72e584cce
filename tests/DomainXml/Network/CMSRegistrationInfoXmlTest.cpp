/*
 * Covers a registration record whose four child lists are nested elements, each holding one
 * element per item. A filled record is written, compared as exact text and read back; other tests
 * feed hand-written XML to show how missing lists, foreign item tags and out-of-range ports are
 * treated. The last tests check that a record of another type is refused and that the family is
 * registered.
 */
#include "DomainXml/Network/CMSRegistrationInfoXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(CMSRegistrationInfoXmlTest, DefaultRecordPrintsItsFourEmptyLists)
{
    // An empty list is still written as an empty element, so the output has the same four children
    // in the same order whatever the record holds.
    EXPECT_EQ(written<CMSRegisterInfoParamXml>(CMSRegisterInfoParam(), "CMSCameraRegister"),
              "<CMSCameraRegister DeviceProtocolState=\"\" ProtocolName=\"\" ProtocolVersion=\"\">\n"
              "\t<CMSRegisterServerParam />\n"
              "\t<CMSDeviceRegisterInfoParam />\n"
              "\t<CMSCameraRegisterInfoParam />\n"
              "\t<CMSExternConfigParam />\n"
              "</CMSCameraRegister>\n");
}

TEST(CMSRegistrationInfoXmlTest, ListsHoldItemsNamedAfterTheirClass)
{
    CMSRegisterInfoParam param;
    // The list element and its items have different names: items carry the V2 class name inside a
    // list element without that suffix.
    CMSRegisterServerParamV2 a;
    a.setRegisterSrvName("main");
    a.setRegisterSrvIP("10.0.0.1");
    a.setRegisterSrvPort(65535);
    // Only the name is set, so the second item shows that unset fields are written as empty text
    // and 0 and are not left out.
    CMSRegisterServerParamV2 b;
    b.setRegisterSrvName("spare");
    param.setCMSRegisterServerParam({a, b});
    CMSExternConfigParamV2 extra;
    extra.setExternConfigName("k");
    extra.setExternConfigValue("v");
    param.setCMSExternConfigParam({extra});
    const std::string text = written<CMSRegisterInfoParamXml>(param, "CMSCameraRegister");
    EXPECT_EQ(text, "<CMSCameraRegister DeviceProtocolState=\"\" ProtocolName=\"\" ProtocolVersion=\"\">\n"
                    "\t<CMSRegisterServerParam>\n"
                    "\t\t<CMSRegisterServerParamV2 RegisterSrvName=\"main\" RegisterSrvIP=\"10.0.0.1\" "
                    "RegisterSrvPort=\"65535\" />\n"
                    "\t\t<CMSRegisterServerParamV2 RegisterSrvName=\"spare\" RegisterSrvIP=\"\" RegisterSrvPort=\"0\" />\n"
                    "\t</CMSRegisterServerParam>\n"
                    "\t<CMSDeviceRegisterInfoParam />\n"
                    "\t<CMSCameraRegisterInfoParam />\n"
                    "\t<CMSExternConfigParam>\n"
                    "\t\t<CMSExternConfigParamV2 ExternConfigName=\"k\" ExternConfigValue=\"v\" />\n"
                    "\t</CMSExternConfigParam>\n"
                    "</CMSCameraRegister>\n");
    // The backup root's name is not looked at.
    CMSRegisterInfoParam back;
    ASSERT_TRUE(readSilent<CMSRegisterInfoParamXml>(text, back));
    // The size is asserted before indexing, because reading past the end of the vector would be
    // undefined behaviour.
    ASSERT_EQ(back.getCMSRegisterServerParam().size(), 2u);
    EXPECT_EQ(back.getCMSRegisterServerParam()[0].getRegisterSrvPort(), 65535);
    EXPECT_EQ(back.getCMSRegisterServerParam()[1].getRegisterSrvName(), "spare");
    EXPECT_EQ(back.getCMSExternConfigParam()[0].getExternConfigValue(), "v");
}

TEST(CMSRegistrationInfoXmlTest, MissingListsEmptyTheirFieldAndItemsAreReadWhateverTheirTag)
{
    CMSRegisterInfoParam param;
    // The record starts with two cameras and a protocol name, neither of which the XML mentions.
    // Both must be gone afterwards, so reading replaces old content and does not merge with it.
    param.setCMSCameraRegisterInfoParam(std::vector<CMSCameraRegisterInfoParam>(2));
    param.setProtocolName("p");
    // List elements are found by their own tag, but their children are taken by position:
    // CMSRegisterServerParam, X and Y are accepted as items just like the V2 tag. The root tag
    // Other makes no difference either.
    ASSERT_TRUE(readSilent<CMSRegisterInfoParamXml>("<Other ProtocolVersion=\"2\">"
                                              "<CMSRegisterServerParam>"
                                              "<CMSRegisterServerParamV2 RegisterSrvPort=\"65536\" />"
                                              "<CMSRegisterServerParam RegisterSrvIP=\"h\" />"
                                              "</CMSRegisterServerParam>"
                                              "<CMSDeviceRegisterInfoParam><X DeviceRegisterID=\"d\" /></CMSDeviceRegisterInfoParam>"
                                              "<CMSExternConfigParam><Y /></CMSExternConfigParam>"
                                              "</Other>",
                                              param));
    EXPECT_EQ(param.getProtocolName(), "");
    EXPECT_EQ(param.getProtocolVersion(), "2");
    EXPECT_TRUE(param.getCMSCameraRegisterInfoParam().empty());
    ASSERT_EQ(param.getCMSRegisterServerParam().size(), 2u);
    EXPECT_EQ(param.getCMSRegisterServerParam()[0].getRegisterSrvPort(), 0);  // 65536 cut to 16 bits
    EXPECT_EQ(param.getCMSRegisterServerParam()[1].getRegisterSrvIP(), "h");
    EXPECT_EQ(param.getCMSDeviceRegisterInfoParam()[0].getDeviceRegisterID(), "d");
    // An item element without attributes still counts as an item, so Y gives one record with empty
    // texts.
    ASSERT_EQ(param.getCMSExternConfigParam().size(), 1u);
    EXPECT_EQ(param.getCMSExternConfigParam()[0].getExternConfigName(), "");

    CMSCameraRegisterInfoParam camera;
    // The item reader resets too when used alone: channel 3 becomes 0 because the attribute is
    // missing.
    camera.setChannelId(3);
    ASSERT_TRUE(readSilent<CMSCameraRegisterInfoParamXml>("<C />", camera));
    EXPECT_EQ(camera.getChannelId(), 0);
}

TEST(CMSRegistrationInfoXmlTest, OtherRecordsAreRefused)
{
    NodePtr n = mapper_kit::node("CMSRegisterInfoParam");
    CMSRegisterServerParamV2 other;
    // The casts choose the overloads that take any BaseDomain, so the wrong record type is only
    // discovered at run time. Both directions must answer false.
    EXPECT_FALSE(CMSRegisterInfoParamXml().createDomainXmlNode(static_cast<const BaseDomain&>(other), n));
    EXPECT_FALSE(CMSRegisterInfoParamXml().parseDomainXmlNode(n, static_cast<BaseDomain&>(other)));
    // Refusal comes before anything is written: the node still has no attributes and no children.
    EXPECT_EQ(mapper_kit::print(n), "<CMSRegisterInfoParam />\n");
}

TEST(CMSRegistrationInfoXmlTest, Registered)
{
    // The count matches the five record types used in these tests; adding a mapper to the family
    // means raising it.
    expectFamilyRegistered(registerCMSRegistrationInfoXml, 5);
}
