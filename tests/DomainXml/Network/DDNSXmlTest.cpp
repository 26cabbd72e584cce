/*
 * Exercises five records whose readers follow different rules. Most of them are lenient, turning
 * missing attributes into empty or zero values and still succeeding. The provider reader is
 * strict: it stops at the first missing attribute, prints one line and fails, and a list
 * containing such an item fails with it. Two records hold texts of limited length, where a value
 * that is too long is skipped without failing the read.
 */
#include "DomainXml/Network/DDNSXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(DDNSXmlTest, DefaultRecordsPrintExactly)
{
    // A new DDNSParam names no provider: -1 is written as it stands.
    EXPECT_EQ(written<DDNSParamXml>(DDNSParam(), "DDNSParam"),
              "<DDNSParam DDNSEnableFlag=\"false\" DDNSProviderId=\"-1\" DDNSAccounts=\"\" DDNSDomainName=\"\" "
              "DDNSPassword=\"\" DDNSNetworkCardName=\"\" />\n");
    // The provider's own id starts at 0, not at -1 like the reference to a provider above.
    EXPECT_EQ(written<DDNSProviderXml>(DDNSProvider(), "DDNSProvider"),
              "<DDNSProvider ProviderId=\"0\" ProviderName=\"\" HostName=\"\" />\n");
    EXPECT_EQ(written<DDNSInfoXml>(DDNSInfo(), "DDNSInfo"),
              "<DDNSInfo DDNSProviderId=\"0\" DDNSHostName=\"\" DDNSCommand=\"\" />\n");
    EXPECT_EQ(written<VelmorDDNSParamXml>(VelmorDDNSParam(), "VelmorDDNSParam"),
              "<VelmorDDNSParam DDNSEnableFlag=\"false\" DDNSDomainName=\"\" NetWorkCardName=\"\" />\n");
    EXPECT_EQ(written<VelmorDDNSAbilityXml>(VelmorDDNSAbility(), "VelmorDDNSAbility"),
              "<VelmorDDNSAbility IsSupportVelmorDDNS=\"false\" VelmorDDNSHostName=\"\" />\n");
}

TEST(DDNSXmlTest, LenientReadersZeroWhatIsMissing)
{
    DDNSParam param;
    // These values are set so that the empty element has something to clear.
    param.setDDNSEnableFlag(true);
    param.setDDNSAccounts("a");
    param.setDDNSNetworkCardName("eth0");
    ASSERT_TRUE(readSilent<DDNSParamXml>("<DDNSParam />", param));
    EXPECT_FALSE(param.getDDNSEnableFlag());
    EXPECT_EQ(param.getDDNSProviderId(), 0);  // not the record's own -1
    EXPECT_EQ(param.getDDNSAccounts(), "");
    EXPECT_EQ(param.getDDNSNetworkCardName(), "");

    // An explicit -1 is read as a number and kept, so it stays distinct from a missing attribute,
    // which gives 0. The escaped ampersand in the password arrives as a plain one.
    ASSERT_TRUE(readSilent<DDNSParamXml>("<DDNSParam DDNSProviderId=\"-1\" DDNSPassword=\"p&amp;w\" />", param));
    EXPECT_EQ(param.getDDNSProviderId(), -1);
    EXPECT_EQ(param.getDDNSPassword(), "p&w");

    DDNSInfo info;
    info.setDDNSCommand("c");
    ASSERT_TRUE(readSilent<DDNSInfoXml>("<DDNSInfo DDNSProviderId=\"3\" />", info));
    EXPECT_EQ(info.getDDNSProviderId(), 3);
    EXPECT_EQ(info.getDDNSCommand(), "");
}

TEST(DDNSXmlTest, ProviderReaderStopsAtTheFirstMissingAttribute)
{
    // One broken element, the line it must print, and the three field values expected afterwards.
    struct Case {
        const char* text;
        const char* line;
        int id;
        const char* name;
        const char* host;
    };
    // Attributes are read in the order id, name, host, and each is stored before the next is
    // looked up. Without a name, the id is already 4 while name and host are still old; without a
    // host, the name has changed to n as well.
    const Case cases[] = {
        {"<P ProviderName=\"n\" HostName=\"h\" />", "DDNSProviderXml::parseDomainXmlNode get ProviderId failed \n", 9,
         "old", "oldhost"},
        {"<P ProviderId=\"4\" HostName=\"h\" />", "DDNSProviderXml::parseDomainXmlNode get ProviderName failed \n", 4,
         "old", "oldhost"},
        {"<P ProviderId=\"4\" ProviderName=\"n\" />", "DDNSProviderXml::parseDomainXmlNode get HostName failed \n", 4,
         "n", "oldhost"},
    };
    for (const Case& c : cases) {
        // A new record per case, filled with values that none of the texts contain, so a stored
        // field cannot be confused with an untouched one.
        DDNSProvider provider;
        provider.setProviderId(9);
        provider.setProviderName("old");
        provider.setHostName("oldhost");
        const Read r = read<DDNSProviderXml>(c.text, provider);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.printed, c.line);
        EXPECT_EQ(provider.getProviderId(), c.id) << c.text;
        EXPECT_EQ(provider.getProviderName(), c.name) << c.text;
        EXPECT_EQ(provider.getHostName(), c.host) << c.text;
    }
    // A number that is no number is present all the same.
    DDNSProvider provider;
    // Only presence is required: abc has no leading digits and is stored as 0, and the read
    // succeeds.
    EXPECT_TRUE(readSilent<DDNSProviderXml>("<P ProviderId=\"abc\" ProviderName=\"n\" HostName=\"h\" />", provider));
    EXPECT_EQ(provider.getProviderId(), 0);
    EXPECT_EQ(provider.getHostName(), "h");
}

TEST(DDNSXmlTest, AFailingProviderFailsTheListAndKeepsTheListRecord)
{
    const std::string text = "<DDNSProviderList>"
                             "<DDNSProvider ProviderId=\"1\" ProviderName=\"a\" HostName=\"x\" />"
                             "<Other ProviderId=\"2\" ProviderName=\"b\" HostName=\"y\" />"
                             "<DDNSProvider ProviderId=\"3\" HostName=\"z\" />"
                             "</DDNSProviderList>";
    // Read straight into a vector first, which shows how far the reader got. The third child lacks
    // its name, so the first two are complete by then; the second counts despite its tag Other.
    std::vector<DDNSProvider> items;
    NodePtr n = mapper_kit::parse(text);
    // Created before the read, because it collects the lines printed from then on.
    mapper_kit::MapperLines seen;
    EXPECT_FALSE(DDNSProviderXml().parseDomainXmlNode(n, items));
    EXPECT_EQ(seen.take(), "DDNSProviderXml::parseDomainXmlNode get ProviderName failed \n");
    ASSERT_EQ(items.size(), 2u);  // the two read before the failure stay
    EXPECT_EQ(items[1].getProviderName(), "b");

    // Through the list record the outcome differs: the five placeholder entries remain, so the two
    // items read before the failure never reach the record.
    DomainVectorContainer<DDNSProvider> list;
    list.elements.resize(5);
    EXPECT_FALSE(readAny<DDNSProviderXml>(text, list));
    EXPECT_EQ(list.elements.size(), 5u);
}

TEST(DDNSXmlTest, BoundedTextsRefuseWhatDoesNotFitAndReadingGoesOn)
{
    // These are the longest values that fit, 64 characters for the domain name and 32 for the card
    // name; one more is already too long.
    const std::string name64(64, 'd');
    const std::string card32(32, 'c');
    VelmorDDNSParam param;
    ASSERT_TRUE(readSilent<VelmorDDNSParamXml>("<V DDNSEnableFlag=\"true\" DDNSDomainName=\"" + name64 +
                                             "\" NetWorkCardName=\"" + card32 + "\" />",
                                         param));
    // The getters return character arrays, so they are wrapped in std::string to compare the text
    // and not the addresses.
    EXPECT_EQ(std::string(param.getDDNSDomainName()), name64);
    EXPECT_EQ(std::string(param.getNetWorkCardName()), card32);

    // Both texts are now one character too long, 65 and 33. Nothing is truncated: the old texts
    // stay, the flag still changes to false, and the reader reports success.
    ASSERT_TRUE(readSilent<VelmorDDNSParamXml>("<V DDNSEnableFlag=\"false\" DDNSDomainName=\"" + name64 +
                                             "x\" NetWorkCardName=\"" + card32 + "x\" />",
                                         param));
    EXPECT_FALSE(param.getDDNSEnableFlag());
    EXPECT_EQ(std::string(param.getDDNSDomainName()), name64);  // kept
    EXPECT_EQ(std::string(param.getNetWorkCardName()), card32);

    // Into a fresh record, as the list reader reads: the long host name leaves it empty.
    DomainVectorContainer<VelmorDDNSAbility> list;
    ASSERT_TRUE(readAny<VelmorDDNSAbilityXml>("<L><VelmorDDNSAbility IsSupportVelmorDDNS=\"TRUE\" "
                                               "VelmorDDNSHostName=\"" +
                                                   std::string(65, 'h') + "\" /></L>",
                                               list));
    ASSERT_EQ(list.elements.size(), 1u);
    EXPECT_TRUE(list.elements[0].getIsSupportVelmorDDNS());
    // Nothing had been stored in the new record before, so the 65-character name leaves empty text
    // behind.
    EXPECT_STREQ(list.elements[0].getVelmorDDNSHostName(), "");
}

TEST(DDNSXmlTest, EachMapperReadsOnlyItsOwnCardKey)
{
    DDNSParam param;
    // The two records spell the card attribute differently, and each reader treats the other's
    // spelling as absent.
    ASSERT_TRUE(readSilent<DDNSParamXml>("<D NetWorkCardName=\"eth1\" />", param));
    EXPECT_EQ(param.getDDNSNetworkCardName(), "");
    VelmorDDNSParam velmor;
    // Starting from eth0 shows that an absent text is cleared, whereas one that is too long keeps
    // the old value.
    velmor.setNetWorkCardName("eth0");
    ASSERT_TRUE(readSilent<VelmorDDNSParamXml>("<V DDNSNetworkCardName=\"eth1\" />", velmor));
    EXPECT_STREQ(velmor.getNetWorkCardName(), "");
}

TEST(DDNSXmlTest, Registered)
{
    expectFamilyRegistered(registerDDNSXml, 5);
}
