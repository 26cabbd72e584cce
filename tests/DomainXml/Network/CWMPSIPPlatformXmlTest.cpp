/*
 * Checks two flat records whose fields are written as attributes in a fixed order. One is filled,
 * written, read back and written again; the other is checked in its default form and as a list
 * whose items may have different tags.
 */
#include "DomainXml/Network/CWMPSIPPlatformXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(CWMPSIPPlatformXmlTest, FilledRecordPrintsInTableOrderAndReadsBack)
{
    CWMPParam param;
    param.setACSUrl("http://acs/");
    param.setACSIP("10.0.0.2");
    // Unlike the 16-bit ports of other records, this number is written as it stands, and so is the
    // listen port of -1 below.
    param.setACSPort(70000);
    param.setACSUserName("au");
    param.setACSPassword("ap");
    param.setCPEUserName("cu");
    param.setCPEPassword("cp");
    param.setCPEListenPort(-1);
    param.setCPERegisterID("r");
    param.setInformPeriodic(60);
    const std::string text = written<CWMPParamXml>(param, "CWMPParam");
    EXPECT_EQ(text, "<CWMPParam ACSUrl=\"http://acs/\" ACSIP=\"10.0.0.2\" ACSPort=\"70000\" ACSUserName=\"au\" "
                    "ACSPassword=\"ap\" CPEUserName=\"cu\" CPEPassword=\"cp\" CPEListenPort=\"-1\" CPERegisterID=\"r\" "
                    "InformPeriodic=\"60\" />\n");
    CWMPParam back;
    ASSERT_TRUE(readSilent<CWMPParamXml>(text, back));
    // Comparing the second printout with the first covers all ten fields in one step.
    EXPECT_EQ(written<CWMPParamXml>(back, "CWMPParam"), text);

    // The record still holds the values of the round trip. Digits before the letters are used,
    // giving 8080, while the missing password and inform period are reset to empty text and 0.
    ASSERT_TRUE(readSilent<CWMPParamXml>("<C ACSPort=\"8080abc\" />", back));
    EXPECT_EQ(back.getACSPort(), 8080);
    EXPECT_EQ(back.getACSPassword(), "");
    EXPECT_EQ(back.getInformPeriodic(), 0);

    EXPECT_EQ(written<AlcatelSIPParamXml>(AlcatelSIPParam(), "AlcatelSIPParam"),
              "<AlcatelSIPParam ServIpAddress=\"\" ServPort=\"0\" ServDomainName=\"\" PuID=\"\" PuPW=\"\" />\n");
}

TEST(CWMPSIPPlatformXmlTest, ListReadsEveryChild)
{
    DomainVectorContainer<AlcatelSIPParam> list;
    // The tags A and B differ from each other and from the record's name, yet both children become
    // items, in document order.
    ASSERT_TRUE(readAny<AlcatelSIPParamXml>("<L><A ServPort=\"5060\" /><B PuID=\"x\" /></L>", list));
    ASSERT_EQ(list.elements.size(), 2u);
    EXPECT_EQ(list.elements[0].getServPort(), 5060);
    EXPECT_EQ(list.elements[1].getPuID(), "x");
}

TEST(CWMPSIPPlatformXmlTest, Registered)
{
    expectFamilyRegistered(registerCWMPSIPPlatformXml, 2);
}
