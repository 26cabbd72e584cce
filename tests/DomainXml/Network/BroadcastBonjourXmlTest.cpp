/*
 * Checks the XML mappers of two small records: the exact text they write, alone and in a list, and
 * how forgiving their readers are. The write tests compare whole strings, so attribute order and
 * spacing count; the read tests reuse filled records to show what a missing attribute does.
 */
#include "DomainXml/Network/BroadcastBonjourXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(BroadcastBonjourXmlTest, PrintsExactly)
{
    BroadcastParam param;
    param.setBroadcastPort(65535);
    EXPECT_EQ(written<BroadcastParamXml>(param, "BroadcastParam"),
              "<BroadcastParam BroadcastEnableFlag=\"false\" BroadcastPort=\"65535\" BroadcastInterval=\"0\" "
              "ReserveValue1=\"0\" ReserveValue2=\"0\" ReserveValue3=\"0\" />\n");
    std::vector<BonjourServiceParam> items(2);
    items[0].setBonjourEnableFlag(true);
    EXPECT_EQ(writtenList<BonjourServiceParamXml>(items, "BonjourServiceParamList"),
              "<BonjourServiceParamList>\n"
              "\t<BonjourServiceParam BonjourEnableFlag=\"true\" />\n"
              "\t<BonjourServiceParam BonjourEnableFlag=\"false\" />\n"
              "</BonjourServiceParamList>\n");
}

TEST(BroadcastBonjourXmlTest, ReadersAreLenient)
{
    struct Case {
        const char* text;
        uint16_t port;
    };
    // The port is cut to its low 16 bits instead of being refused: 70000 - 65536 = 4464, and -1
    // wraps to 65535.
    for (const Case& c : {Case{"70000", 4464}, Case{"-1", 65535}}) {
        BroadcastParam param;
        ASSERT_TRUE(readSilent<BroadcastParamXml>(std::string("<B BroadcastPort=\"") + c.text + "\" />", param));
        EXPECT_EQ(param.getBroadcastPort(), c.port);
    }
    BroadcastParam param;
    // Non-default values go in first, so the checks below prove that a missing attribute
    // overwrites the field with false or 0.
    param.setBroadcastEnableFlag(true);
    param.setReserveValue3(7);
    ASSERT_TRUE(readSilent<BroadcastParamXml>("<B />", param));
    EXPECT_FALSE(param.getBroadcastEnableFlag());
    EXPECT_EQ(param.getReserveValue3(), 0);

    BonjourServiceParam bonjour;
    // The capital T matters: the flag is recognised although the writer prints it in lower case.
    ASSERT_TRUE(readSilent<BonjourServiceParamXml>("<B BonjourEnableFlag=\"True\" />", bonjour));
    EXPECT_TRUE(bonjour.getBonjourEnableFlag());
    ASSERT_TRUE(readSilent<BonjourServiceParamXml>("<B />", bonjour));
    EXPECT_FALSE(bonjour.getBonjourEnableFlag());
}

TEST(BroadcastBonjourXmlTest, Registered)
{
    expectFamilyRegistered(registerBroadcastBonjourXml, 2);
}
