/*
 * Checks the XML of the web server and Viss3X records, singly and as a list. Their ports are full
 * 32-bit numbers, so values outside the usual port range pass through writing and reading
 * unchanged.
 */
#include "DomainXml/Network/WebServerViss3XXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(WebServerViss3XXmlTest, PrintsExactlyAndCarriesFullPorts)
{
    EXPECT_EQ(written<WebServerInfoXml>(WebServerInfo(), "WebServerInfo"), "<WebServerInfo WebServerPort=\"0\" />\n");
    Viss3XParam param;
    param.setHttpServerPort(70000);
    EXPECT_EQ(written<Viss3XParamXml>(param, "Viss3XParam"),
              "<Viss3XParam HttpServerIP=\"\" HttpServerPort=\"70000\" PuID=\"\" PuPW=\"\" />\n");

    struct Case {
        const char* text;
        int32_t port;
    };
    // No cut to 16 bits happens: 70000 stays 70000 and -1 stays -1. Narrowing the field would turn
    // them into 4464 and 65535 and break these checks.
    for (const Case& c : {Case{"70000", 70000}, Case{"-1", -1}}) {
        WebServerInfo web;
        ASSERT_TRUE(readSilent<WebServerInfoXml>(std::string("<W WebServerPort=\"") + c.text + "\" />", web));
        EXPECT_EQ(web.getWebServerPort(), c.port);
        Viss3XParam viss;
        // The value set first must be gone after a read whose text has no PuPW attribute.
        viss.setPuPW("secret");
        ASSERT_TRUE(readSilent<Viss3XParamXml>(std::string("<V HttpServerPort=\"") + c.text + "\" />", viss));
        EXPECT_EQ(viss.getHttpServerPort(), c.port);
        EXPECT_EQ(viss.getPuPW(), "");
    }
}

TEST(WebServerViss3XXmlTest, ListForm)
{
    // Only the second item gets an id, so the expected text also fixes the order of the entries.
    std::vector<Viss3XParam> items(2);
    items[1].setPuID("id");
    EXPECT_EQ(writtenList<Viss3XParamXml>(items, "Viss3XParamList"),
              "<Viss3XParamList>\n"
              "\t<Viss3XParam HttpServerIP=\"\" HttpServerPort=\"0\" PuID=\"\" PuPW=\"\" />\n"
              "\t<Viss3XParam HttpServerIP=\"\" HttpServerPort=\"0\" PuID=\"id\" PuPW=\"\" />\n"
              "</Viss3XParamList>\n");
}

TEST(WebServerViss3XXmlTest, Registered)
{
    expectFamilyRegistered(registerWebServerViss3XXml, 2);
}
