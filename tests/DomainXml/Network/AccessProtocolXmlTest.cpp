/*
 * Tests the access protocol records, from a three-level tree of abilities, types and files down to
 * flat settings. Output is compared as exact text, and the tree is also read back and written
 * again. The remaining tests cover lists that empty when missing, a nested record that shares its
 * parent's element name and is kept when missing, and mappers that refuse a record of the wrong
 * type without changing it or the node.
 */
#include "DomainXml/Network/AccessProtocolXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(AccessProtocolXmlTest, AbilityTreePrintsExactlyAndReadsBack)
{
    // The data covers full and empty cases at once: one file has no version, and the second type
    // has no files, so its list must appear as an empty element.
    ProtocolInfo file1;
    file1.setProtocolFileName("a.so");
    file1.setProtocolVersion("1");
    ProtocolInfo file2;
    file2.setProtocolFileName("b.so");
    ProtocolType first;
    first.setEnableFlag(true);
    first.setProtocol("P1");
    first.setProtocolInfoList({file1, file2});
    ProtocolType second;
    second.setProtocolName("two");
    ProtocolConfigAbility ability;
    ability.setProtocolTypeList({first, second});
    const std::string text = written<ProtocolConfigAbilityXml>(ability, "ProtocolConfigAbility");
    EXPECT_EQ(text, "<ProtocolConfigAbility>\n"
                    "\t<ProtocolTypeList>\n"
                    "\t\t<ProtocolType EnableFlag=\"true\" Protocol=\"P1\" ProtocolName=\"\" DefaultVersion=\"\">\n"
                    "\t\t\t<ProtocolInfoList>\n"
                    "\t\t\t\t<ProtocolInfo ProtocolFileName=\"a.so\" ProtocolVersion=\"1\" />\n"
                    "\t\t\t\t<ProtocolInfo ProtocolFileName=\"b.so\" ProtocolVersion=\"\" />\n"
                    "\t\t\t</ProtocolInfoList>\n"
                    "\t\t</ProtocolType>\n"
                    "\t\t<ProtocolType EnableFlag=\"false\" Protocol=\"\" ProtocolName=\"two\" DefaultVersion=\"\">\n"
                    "\t\t\t<ProtocolInfoList />\n"
                    "\t\t</ProtocolType>\n"
                    "\t</ProtocolTypeList>\n"
                    "</ProtocolConfigAbility>\n");
    // Comparing the two texts covers every attribute and both list levels without a check for each
    // getter.
    ProtocolConfigAbility back;
    ASSERT_TRUE(readSilent<ProtocolConfigAbilityXml>(text, back));
    EXPECT_EQ(written<ProtocolConfigAbilityXml>(back, "ProtocolConfigAbility"), text);

    // The filled record is reused, so this shows that a missing list element removes the two types
    // read before.
    ASSERT_TRUE(readSilent<ProtocolConfigAbilityXml>("<ProtocolConfigAbility />", back));
    EXPECT_TRUE(back.getProtocolTypeList().empty());

    ProtocolType type;
    // Items tagged A and B are both taken, in order, so the version "2" belongs to the second
    // entry.
    ASSERT_TRUE(readSilent<ProtocolTypeXml>("<T><ProtocolInfoList><A /><B ProtocolVersion=\"2\" /></ProtocolInfoList></T>", type));
    ASSERT_EQ(type.getProtocolInfoList().size(), 2u);
    EXPECT_EQ(type.getProtocolInfoList()[1].getProtocolVersion(), "2");
}

TEST(AccessProtocolXmlTest, ConfiguredProtocolStandsInAChildOfTheSameName)
{
    // The inner item and the outer record use the same element name, ProtocolConfigParam. The
    // outer element has no attributes; the values are all one level further down.
    ProtocolConfigParamItem item;
    item.setEnableFlag(true);
    item.setProtocol("P");
    ProtocolConfigParam param;
    param.setProtocolConfigParam(item);
    EXPECT_EQ(writtenList<ProtocolConfigParamXml>(std::vector<ProtocolConfigParam>{param}, "ProtocolConfigParamList"),
              "<ProtocolConfigParamList>\n"
              "\t<ProtocolConfigParam>\n"
              "\t\t<ProtocolConfigParam EnableFlag=\"true\" Protocol=\"P\" ProtocolName=\"\" ProtocolVersion=\"\" />\n"
              "\t</ProtocolConfigParam>\n"
              "</ProtocolConfigParamList>\n");

    // Starts with the "P" record, so that each of the three reads below has an earlier value to
    // keep or to replace.
    ProtocolConfigParam target = param;
    ASSERT_TRUE(readSilent<ProtocolConfigParamXml>("<ProtocolConfigParam />", target));
    EXPECT_EQ(target.getProtocolConfigParam().getProtocol(), "P");  // missing child: kept
    // An empty inner element is enough to replace the item whole: EnableFlag goes from true to
    // false and "P" becomes empty.
    ASSERT_TRUE(readSilent<ProtocolConfigParamXml>("<ProtocolConfigParam><ProtocolConfigParam /></ProtocolConfigParam>", target));
    EXPECT_FALSE(target.getProtocolConfigParam().getEnableFlag());
    EXPECT_EQ(target.getProtocolConfigParam().getProtocol(), "");
    // The inner record is found by name and not by position: Other comes first and its "no" is
    // passed over.
    ASSERT_TRUE(readSilent<ProtocolConfigParamXml>("<ProtocolConfigParam><Other Protocol=\"no\" />"
                                             "<ProtocolConfigParam Protocol=\"yes\" /></ProtocolConfigParam>",
                                             target));
    EXPECT_EQ(target.getProtocolConfigParam().getProtocol(), "yes");
}

TEST(AccessProtocolXmlTest, FlatRecordsAndTypeCheck)
{
    ProtocolTypeInfo info;
    info.setEnable(true);
    info.setConfigType(2);
    EXPECT_EQ(written<ProtocolTypeInfoXml>(info, "ProtocolTypeInfo"),
              "<ProtocolTypeInfo ProtocolName=\"\" ProtocolId=\"\" ConfigType=\"2\" Enable=\"true\" />\n");
    EXPECT_EQ(written<ProtocolSecurityParamXml>(ProtocolSecurityParam(), "ProtocolSecurityParam"),
              "<ProtocolSecurityParam SecurityVerificationType=\"0\" UserVerificationFlag=\"false\" />\n");

    DomainVectorContainer<ProtocolTypeInfo> infos;
    infos.elements.resize(1);
    // Both forms of a wrong type are tried, a single record and a container of records, since a
    // mapper can be handed either one.
    for (const BaseDomain* record : {static_cast<const BaseDomain*>(&info), static_cast<const BaseDomain*>(&infos)}) {
        NodePtr n = mapper_kit::node("X");
        EXPECT_FALSE(ProtocolSecurityParamXml().createDomainXmlNode(*record, n));
        // Reading needs a record it may change, while the loop holds const pointers. The cast is
        // valid because info and infos were not declared const.
        EXPECT_FALSE(ProtocolSecurityParamXml().parseDomainXmlNode(n, const_cast<BaseDomain&>(*record)));
        EXPECT_EQ(mapper_kit::print(n), "<X />\n");
    }
    // The refused read must leave the container as it was; clearing the list before checking the
    // type would make this 0.
    EXPECT_EQ(infos.elements.size(), 1u);
}

TEST(AccessProtocolXmlTest, Registered)
{
    // The 7 equals the number of protocol record types used in this file.
    expectFamilyRegistered(registerAccessProtocolXml, 7);
}
