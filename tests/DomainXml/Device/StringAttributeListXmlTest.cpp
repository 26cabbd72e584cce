/*
 * Checks the mappers for a single text record and for a named set of text attributes. The set is
 * held as a map but written as a row of child elements, and the tests cover what follows from
 * that: output sorted by key, one entry for a name and no entry for an incomplete child. They also
 * separate a missing child element, which keeps the old entries, from an empty one, which clears
 * them.
 */
#include "DomainXml/Device/StringAttributeListXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(StringAttributeListXmlTest, TextRecord)
{
    EXPECT_EQ(written<VLStringXml>(VLString(), "VLString"), "<VLString String=\"\" />\n");
    VLString text;
    text.setString("x");
    ASSERT_TRUE(readSilent<VLStringXml>("<VLString />", text));
    EXPECT_EQ(text.getString(), "");
}

TEST(StringAttributeListXmlTest, AttributesAreWrittenInNameOrder)
{
    VLAttributeList list;
    EXPECT_EQ(written<VLAttributeListXml>(list, "NVRAlarmActionParamList"),
              "<NVRAlarmActionParamList AttributeSequenceName=\"\">\n"
              "\t<AttributeSequence />\n"
              "</NVRAlarmActionParamList>\n");
    list.setAttributeSequenceName("A");
    DomainTextMap map;
    // "b" goes in before "a" and still comes out second, since the map sorts by key and forgets
    // the order of insertion.
    map["b"] = "2";
    map["a"] = "1";
    list.setAttributeSequence(map);
    EXPECT_EQ(written<VLAttributeListXml>(list, "P"),
              "<P AttributeSequenceName=\"A\">\n"
              "\t<AttributeSequence>\n"
              "\t\t<Attribute AttributeName=\"a\" AttributeValue=\"1\" />\n"
              "\t\t<Attribute AttributeName=\"b\" AttributeValue=\"2\" />\n"
              "\t</AttributeSequence>\n"
              "</P>\n");
}

TEST(StringAttributeListXmlTest, ReaderTakesEveryChildAndKeepsTheFirstOfAName)
{
    VLAttributeList list;
    // y is taken although its tag is Other. The second x is ignored because x already holds 1, z
    // has no value and the 4 has no name, so two entries remain.
    ASSERT_TRUE(readSilent<VLAttributeListXml>("<P AttributeSequenceName=\"N\"><AttributeSequence>"
                                         "<Attribute AttributeName=\"x\" AttributeValue=\"1\" />"
                                         "<Other AttributeName=\"y\" AttributeValue=\"2\" />"
                                         "<Attribute AttributeName=\"x\" AttributeValue=\"3\" />"
                                         "<Attribute AttributeName=\"z\" />"
                                         "<Attribute AttributeValue=\"4\" />"
                                         "</AttributeSequence></P>",
                                         list));
    EXPECT_EQ(list.getAttributeSequenceName(), "N");
    const DomainTextMap expected = {{"x", "1"}, {"y", "2"}};
    EXPECT_EQ(list.getAttributeSequence(), expected);

    // Without the child the entries stay; the name is emptied.
    ASSERT_TRUE(readSilent<VLAttributeListXml>("<P />", list));
    EXPECT_EQ(list.getAttributeSequenceName(), "");
    EXPECT_EQ(list.getAttributeSequence(), expected);
    // An element that is present but empty stands for an empty set and replaces the two entries
    // kept by the read before.
    ASSERT_TRUE(readSilent<VLAttributeListXml>("<P><AttributeSequence /></P>", list));
    EXPECT_TRUE(list.getAttributeSequence().empty());
}

TEST(StringAttributeListXmlTest, Registered)
{
    expectFamilyRegistered(registerStringAttributeListXml, 1);
    // The factory returns null for the attribute list's type, so code that needs this mapper has
    // to name its class.
    EXPECT_EQ(DomainXmlFactory::createDomainXml(VLAttributeList::kDomainType), nullptr);
}
