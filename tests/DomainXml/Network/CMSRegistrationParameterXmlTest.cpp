/*
 * Covers a registration record that mixes three single nested records with one camera list, which
 * follow different rules when read. A nested record missing from the XML keeps its old value,
 * while a missing list is emptied. A nested record that is present replaces the old one whole,
 * including fields its element does not mention. A shared helper supplies the filled starting
 * record, and the remaining tests cover exact output, the list form and registration.
 */
#include "DomainXml/Network/CMSRegistrationParameterXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(CMSRegistrationParameterXmlTest, DefaultRecordPrintsExactly)
{
    // Each nested record is written as a single element carrying its fields as attributes, even
    // when they are defaults; the camera list comes last and is empty here.
    EXPECT_EQ(written<CMSRegisterParamXml>(CMSRegisterParam(), "CMSRegisterParam"),
              "<CMSRegisterParam>\n"
              "\t<CMSDeviceRegisterInfoParam DeviceRegisterID=\"\" />\n"
              "\t<CMSExternConfigParam ExternConfig1=\"\" ExternConfig2=\"\" ExternConfig3=\"\" />\n"
              "\t<CMSRegisterServerParam RegisterSrvIP1=\"\" RegisterSrvPort1=\"0\" RegisterSrvIP2=\"\" "
              "RegisterSrvPort2=\"0\" RegisterSrvIP3=\"\" RegisterSrvPort3=\"0\" RegisterSrvIP4=\"\" "
              "RegisterSrvPort4=\"0\" />\n"
              "\t<CMSCameraRegisterInfoParamList />\n"
              "</CMSRegisterParam>\n");
}

// Gives each of the four children content that differs from its default, so a test can tell a kept
// value from a reset one. It returns a new record per call, which lets a test start over after a
// read has changed its copy.
static CMSRegisterParam filledRegisterParam()
{
    CMSRegisterParam param;
    CMSDeviceRegisterInfoParam device;
    device.setDeviceRegisterID("dev");
    param.setCMSDeviceRegisterInfoParam(device);
    CMSExternConfigParam extra;
    extra.setExternConfig2("x");
    param.setCMSExternConfigParam(extra);
    CMSRegisterServerParam servers;
    servers.setRegisterSrvIP2("h2");
    servers.setRegisterSrvPort2(7000);
    param.setCMSRegisterServerParam(servers);
    param.setCMSCameraRegisterInfoParamList(std::vector<CMSCameraRegisterInfoParam>(3));
    return param;
}

TEST(CMSRegistrationParameterXmlTest, NestedRecordsAreKeptWhenMissingAndReplacedWholeWhenPresent)
{
    CMSRegisterParam param = filledRegisterParam();
    // Only the camera list is present. Its three default entries are replaced by the single one in
    // the XML, while the three nested records keep their values.
    ASSERT_TRUE(readSilent<CMSRegisterParamXml>("<R><CMSCameraRegisterInfoParamList>"
                                          "<CMSCameraRegisterInfoParam ChannelId=\"5\" CameraRegisterID=\"c5\" />"
                                          "</CMSCameraRegisterInfoParamList></R>",
                                          param));
    EXPECT_EQ(param.getCMSDeviceRegisterInfoParam().getDeviceRegisterID(), "dev");
    EXPECT_EQ(param.getCMSExternConfigParam().getExternConfig2(), "x");
    EXPECT_EQ(param.getCMSRegisterServerParam().getRegisterSrvPort2(), 7000);
    ASSERT_EQ(param.getCMSCameraRegisterInfoParamList().size(), 1u);
    EXPECT_EQ(param.getCMSCameraRegisterInfoParamList()[0].getCameraRegisterID(), "c5");

    // Refilled because the previous read left one camera in the list; the empty root must now take
    // three entries down to none.
    param = filledRegisterParam();
    ASSERT_TRUE(readSilent<CMSRegisterParamXml>("<R />", param));
    EXPECT_TRUE(param.getCMSCameraRegisterInfoParamList().empty());
    EXPECT_EQ(param.getCMSDeviceRegisterInfoParam().getDeviceRegisterID(), "dev");

    param = filledRegisterParam();
    // The server element names only IP1 and Port3. Slot 2 held h2 and 7000 before the read and
    // must come back as empty text and 0, which shows the record is not merged field by field.
    // Port3 is cut to 16 bits: 70000 - 65536 = 4464.
    ASSERT_TRUE(readSilent<CMSRegisterParamXml>("<R><CMSRegisterServerParam RegisterSrvIP1=\"h1\" RegisterSrvPort3=\"70000\" />"
                                          "</R>",
                                          param));
    const CMSRegisterServerParam& servers = param.getCMSRegisterServerParam();
    EXPECT_EQ(servers.getRegisterSrvIP1(), "h1");
    EXPECT_EQ(servers.getRegisterSrvPort1(), 0);
    EXPECT_EQ(servers.getRegisterSrvIP2(), "");
    EXPECT_EQ(servers.getRegisterSrvPort2(), 0);
    EXPECT_EQ(servers.getRegisterSrvPort3(), 4464);
}

TEST(CMSRegistrationParameterXmlTest, ListFormWritesOneElementPerRecord)
{
    CMSRegisterServerParam a;
    // Setting a field in the third slot of the first record only makes a swap of records or slots
    // visible in the expected text.
    a.setRegisterSrvPort3(8000);
    EXPECT_EQ(writtenList<CMSRegisterServerParamXml>(std::vector<CMSRegisterServerParam>{a, CMSRegisterServerParam()},
                                                     "CMSRegisterServerParamList"),
              "<CMSRegisterServerParamList>\n"
              "\t<CMSRegisterServerParam RegisterSrvIP1=\"\" RegisterSrvPort1=\"0\" RegisterSrvIP2=\"\" "
              "RegisterSrvPort2=\"0\" RegisterSrvIP3=\"\" RegisterSrvPort3=\"8000\" RegisterSrvIP4=\"\" "
              "RegisterSrvPort4=\"0\" />\n"
              "\t<CMSRegisterServerParam RegisterSrvIP1=\"\" RegisterSrvPort1=\"0\" RegisterSrvIP2=\"\" "
              "RegisterSrvPort2=\"0\" RegisterSrvIP3=\"\" RegisterSrvPort3=\"0\" RegisterSrvIP4=\"\" "
              "RegisterSrvPort4=\"0\" />\n"
              "</CMSRegisterServerParamList>\n");
}

TEST(CMSRegistrationParameterXmlTest, Registered)
{
    // Three mappers are expected, although the tests above involve five record types: the outer
    // record and its four kinds of children.
    expectFamilyRegistered(registerCMSRegistrationParameterXml, 3);
}
