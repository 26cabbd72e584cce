/*
 * Checks the XML forms of the network card records: addressing parameters, card status, card
 * abilities, and the list records built from them. Default records are compared as whole strings,
 * then short texts are read into records that already hold values, which shows what a reader
 * resets. Nested lists are checked in both directions, including the empty list. The readers
 * accept missing attributes and give those fields their defaults.
 */
#include "DomainXml/Network/NetworkCardXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(NetworkCardXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(written<NetworkParamXml>(NetworkParam(), "NetworkParam"),
              "<NetworkParam NetworkCardId=\"0\" WorkingType=\"0\" AutoGetIpFlag=\"false\" DhcpIp=\"\" LocalIp=\"\" "
              "LocalSubnetMask=\"\" Gateway=\"\" AutoGetDNSFlag=\"false\" PrimaryDNSIp=\"\" SpareDNSIp=\"\" "
              "IPProtoVer=\"0\" />\n");
    EXPECT_EQ(written<NetworkCardStatusXml>(NetworkCardStatus(), "NetworkCardStatus"),
              "<NetworkCardStatus NetworkCardId=\"0\" ConnectStatus=\"0\" Speed=\"0\" IPConflictedFlag=\"false\" "
              "State=\"0\" />\n");
    // The ability record spells its keys NetWorkCard with a capital W, unlike the NetworkCardId of
    // the two records above. The spelling must stay as it is, since readers match the exact key.
    EXPECT_EQ(written<NetworkCardAbilityXml>(NetworkCardAbility(), "NetworkCardAbility"),
              "<NetworkCardAbility NetWorkCardId=\"0\" NetWorkCardType=\"0\" NetWorkCardName=\"\" Description=\"\" "
              "SupportAlarm=\"false\" SupportIPConfigFlag=\"false\" SupportDHCPServerFlag=\"false\" "
              "SupportDHCPClientFlag=\"false\" SupportDNSConfigFlag=\"false\" SupportPOEConfigFlag=\"false\" />\n");
    // An empty list still leaves its own empty element in the text, and reading that element back
    // gives an empty list again.
    NetworkAbility ability;
    ability.setNetworkCardNum(3);
    const std::string text = written<NetworkAbilityXml>(ability, "NetworkAbility");
    EXPECT_EQ(text, "<NetworkAbility NetworkCardNum=\"3\">\n"
                    "\t<NetworkCardAbilityList />\n"
                    "</NetworkAbility>\n");
    NetworkAbility back;
    ASSERT_TRUE(readSilent<NetworkAbilityXml>(text, back));
    EXPECT_EQ(back.getNetworkCardNum(), 3);
    EXPECT_TRUE(back.getNetworkCardAbilityList().empty());
}

TEST(NetworkCardXmlTest, ReadersAreLenientAndKeepTheirOwnSpelling)
{
    // LocalIp is the one attribute supplied, so the flag set to true and the card id of 2 must
    // both fall back to false and 0.
    NetworkParam param;
    param.setAutoGetIpFlag(true);
    param.setNetworkCardId(2);
    ASSERT_TRUE(readSilent<NetworkParamXml>("<N LocalIp=\"192.168.0.2\" />", param));
    EXPECT_EQ(param.getLocalIp(), "192.168.0.2");
    EXPECT_FALSE(param.getAutoGetIpFlag());
    EXPECT_EQ(param.getNetworkCardId(), 0);
    ASSERT_TRUE(readSilent<NetworkParamXml>("<N AutoGetIpFlag=\"TRUE\" />", param));
    EXPECT_TRUE(param.getAutoGetIpFlag());

    // NetworkCardId with a small w is not this record's key, so the 4 is ignored without an error
    // and the id stays 0.
    NetworkCardAbility card;
    ASSERT_TRUE(readSilent<NetworkCardAbilityXml>("<C NetworkCardId=\"4\" NetWorkCardName=\"eth0\" />", card));
    EXPECT_EQ(card.getNetWorkCardId(), 0);
    EXPECT_EQ(card.getNetWorkCardName(), "eth0");

    // A flag is true for the word "true" in any letter case tested, not for "1".
    NetworkCardStatus status;
    ASSERT_TRUE(readSilent<NetworkCardStatusXml>("<S IPConflictedFlag=\"1\" Speed=\"100\" />", status));
    EXPECT_FALSE(status.getIPConflictedFlag());
    EXPECT_EQ(status.getSpeed(), 100);

    // The two entries set beforehand must vanish when the text holds no list element. A reader
    // that skipped an absent list would leave them in place.
    NetworkAbility ability;
    ability.setNetworkCardAbilityList(std::vector<NetworkCardAbility>(2));
    ASSERT_TRUE(readSilent<NetworkAbilityXml>("<A NetworkCardNum=\"2\" />", ability));
    EXPECT_TRUE(ability.getNetworkCardAbilityList().empty());
    // The children are named X and Y on purpose: each child of the list element becomes an entry
    // whatever its tag, in document order, so the flag of Y lands at index 1.
    ASSERT_TRUE(readSilent<NetworkAbilityXml>("<A><NetworkCardAbilityList><X /><Y SupportAlarm=\"true\" />"
                                        "</NetworkCardAbilityList></A>",
                                        ability));
    ASSERT_EQ(ability.getNetworkCardAbilityList().size(), 2u);
    EXPECT_TRUE(ability.getNetworkCardAbilityList()[1].getSupportAlarm());
}

// The caller names the outer element, and each entry becomes a NetId child, one tab deeper, in
// vector order.
TEST(NetworkCardXmlTest, NetIdListForm)
{
    std::vector<NetId> ids(2);
    ids[0].setId(1);
    ids[1].setId(2);
    EXPECT_EQ(writtenList<NetIdXml>(ids, "NetIdList"),
              "<NetIdList>\n"
              "\t<NetId Id=\"1\" />\n"
              "\t<NetId Id=\"2\" />\n"
              "</NetIdList>\n");
}

TEST(NetworkCardXmlTest, Registered)
{
    // The count of 5 equals the number of mappers exercised in the tests above.
    expectFamilyRegistered(registerNetworkCardXml, 5);
}
