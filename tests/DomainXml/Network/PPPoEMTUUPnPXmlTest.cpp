/*
 * Checks the XML of the PPPoE, MTU and UPnP records, first as exact text and then through the
 * readers. Missing attributes give defaults and do not fail the read, both for a single record and
 * for an entry inside a list.
 */
#include "DomainXml/Network/PPPoEMTUUPnPXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(PPPoEMTUUPnPXmlTest, BackupPayloadsPrintExactly)
{
    // The "PPPOE" item: an empty password is still written, in table order.
    PPPoEParam pppoe;
    // The password is left unset, so its empty attribute in the expected text comes from the
    // writer and not from a value given here.
    pppoe.setPPPoEEnableFlag(true);
    pppoe.setPPPoEUserName("u1");
    EXPECT_EQ(written<PPPoEParamXml>(pppoe, "PPPOE"),
              "<PPPOE PPPoEEnableFlag=\"true\" PPPoEUserName=\"u1\" PPPoEPassword=\"\" />\n");
    EXPECT_EQ(written<MTUParamXml>(MTUParam(), "MTU"), "<MTU MTUValue=\"0\" />\n");
    EXPECT_EQ(written<UpnpServiceParamXml>(UpnpServiceParam(), "UpnpServiceParam"),
              "<UpnpServiceParam UpnpEnableFlag=\"false\" />\n");
}

TEST(PPPoEMTUUPnPXmlTest, ReadersAreLenient)
{
    // Starting from 1500 makes the expected 0 proof that the reader resets the field when the
    // attribute is absent.
    MTUParam mtu;
    mtu.setMTUValue(1500);
    ASSERT_TRUE(readSilent<MTUParamXml>("<MTU />", mtu));
    EXPECT_EQ(mtu.getMTUValue(), 0);

    struct Case {
        const char* text;
        bool on;
    };
    for (const Case& c : {Case{"1", false}, Case{"True", true}, Case{"yes", false}, Case{"FALSE", false}}) {
        UpnpServiceParam upnp;
        // The record starts with the opposite of the expected flag, so a reader that left the
        // field untouched would fail in every case.
        upnp.setUpnpEnableFlag(!c.on);
        ASSERT_TRUE(readSilent<UpnpServiceParamXml>(std::string("<U UpnpEnableFlag=\"") + c.text + "\" />", upnp));
        EXPECT_EQ(upnp.getUpnpEnableFlag(), c.on) << c.text;
    }

    // An entry without attributes still counts: the list gets two elements, the second holding
    // defaults and nothing carried over from the first.
    DomainVectorContainer<PPPoEParam> list;
    ASSERT_TRUE(readAny<PPPoEParamXml>("<PPPoEParamList>"
                                        "<PPPoEParam PPPoEEnableFlag=\"true\" PPPoEUserName=\"a\" PPPoEPassword=\"b\" />"
                                        "<PPPoEParam />"
                                        "</PPPoEParamList>",
                                        list));
    ASSERT_EQ(list.elements.size(), 2u);
    EXPECT_EQ(list.elements[0].getPPPoEPassword(), "b");
    EXPECT_FALSE(list.elements[1].getPPPoEEnableFlag());
    EXPECT_EQ(list.elements[1].getPPPoEUserName(), "");
}

TEST(PPPoEMTUUPnPXmlTest, Registered)
{
    expectFamilyRegistered(registerPPPoEMTUUPnPXml, 3);
}
