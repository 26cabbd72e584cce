/*
 * Checks the loudhailer, interphone and data channel request mappers: default output, the texts
 * accepted for a boolean flag, reading and writing several records, and registration. The flag
 * test builds its nodes by hand instead of parsing text, which lets it leave the attribute out
 * altogether.
 */
#include "DomainXml/Media/TalkLoudhailerXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;
using mapper_kit::node;
using mapper_kit::parse;

TEST(TalkLoudhailerXmlTest, ElementForms)
{
    checkForms<LoudhailerParamXml>("LoudhailerParam", "<LoudhailerParam ChannelId=\"0\" LoudhailerEnableFlag=\"false\" "
                                                      "LoudhailerType=\"0\" Volume=\"0\" />\n");
    checkForms<InterPhoneRequestInfoXml>("InterPhoneRequestInfo",
                                         "<InterPhoneRequestInfo DecodeType=\"0\" DataChannelId=\"0\" />\n");
    checkForms<DataChannelRequesInfoXml>("DataChannelRequesInfo",
                                         "<DataChannelRequesInfo TransferProtocol=\"0\" ChannelType=\"0\" />\n");
    // The two fields get different values, so an exchange of the attributes would show in the
    // output.
    DataChannelRequesInfo request;
    request.setTransferProtocol(1);
    request.setChannelType(2);
    EXPECT_EQ((written<DataChannelRequesInfoXml>(request, "DataChannelRequesInfo")),
              "<DataChannelRequesInfo TransferProtocol=\"1\" ChannelType=\"2\" />\n");
}

TEST(TalkLoudhailerXmlTest, EnableFlagTexts)
{
    struct Case {
        const char* text;
        bool on;
    };
    // Letter case does not matter for "true", but "1" does not count as true. The null text stands
    // for a node that has no such attribute, which reads as false.
    for (const Case& c : {Case{"tRuE", true}, Case{"FALSE", false}, Case{"1", false}, Case{nullptr, false}}) {
        LoudhailerParam param;
        // The flag starts as the opposite of the expected value, so a mapper that left it alone
        // would fail in each case.
        param.setLoudhailerEnableFlag(!c.on);
        // The node never gets a Volume, so this 3 must turn into 0 by the read.
        param.setVolume(3);
        NodePtr n = node("LoudhailerParam");
        if (c.text != nullptr)
            n->setProperty("LoudhailerEnableFlag", c.text);
        ASSERT_TRUE(LoudhailerParamXml().parseDomainXmlNode(n, param));
        EXPECT_EQ(param.getLoudhailerEnableFlag(), c.on) << (c.text ? c.text : "(missing)");
        EXPECT_EQ(param.getVolume(), 0);
    }
}

// The text of the configuration item "Loudhailer": a root "Loudhailer", one child per record.
TEST(TalkLoudhailerXmlTest, ItemText)
{
    NodePtr root = node("Loudhailer");
    // Writing no records succeeds and leaves the root without children.
    ASSERT_TRUE(LoudhailerParamXml().createDomainXmlNode(std::vector<LoudhailerParam>(), root));
    EXPECT_EQ(mapper_kit::print(root), "<Loudhailer />\n");

    std::vector<LoudhailerParam> readBack;
    // The second child is called Other and still counts as a record, so children are taken by
    // position and not by name.
    ASSERT_TRUE(LoudhailerParamXml().parseDomainXmlNode(
        parse("<Loudhailer><LoudhailerParam ChannelId=\"1\" Volume=\"9\"/><Other LoudhailerType=\"2\"/></Loudhailer>"),
        readBack));
    ASSERT_EQ(readBack.size(), 2u);
    EXPECT_EQ(readBack[0].getVolume(), 9);
    EXPECT_EQ(readBack[1].getLoudhailerType(), 2);
}

TEST(TalkLoudhailerXmlTest, Registration)
{
    mapper_kit::expectNoProblems();
    mapper_kit::expectRegistered<LoudhailerParamXml>("LoudhailerParam");
    mapper_kit::expectRegistered<InterPhoneRequestInfoXml>("InterPhoneRequestInfo");
    mapper_kit::expectRegistered<DataChannelRequesInfoXml>("DataChannelRequesInfo");
}
