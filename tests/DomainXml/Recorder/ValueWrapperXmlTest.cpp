// Records that wrap one bare value.

#include "DomainXml/Recorder/ValueWrapperXml.h"
#include "DomainXml/MapperTestKit.h"
#include "MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

TEST(ValueWrapperXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(written<VLIntergerXml>(VLInterger(), "VLInterger"), "<VLInterger Value=\"0\" />\n");
    // The attribute names vary between these wrappers: Value, Bool, Type and Percent. A reader
    // looks for its own name only, so they cannot be swapped.
    EXPECT_EQ(written<VLBoolXml>(VLBool(), "VLBool"), "<VLBool Bool=\"false\" />\n");
    EXPECT_EQ(written<QueryInfoTypeXml>(QueryInfoType(), "QueryInfoType"), "<QueryInfoType Type=\"0\" />\n");
    EXPECT_EQ(written<PercentXml>(Percent(), "Percent"), "<Percent Percent=\"0\" />\n");
}

TEST(ValueWrapperXmlTest, ValuesTravelUnchecked)
{
    EXPECT_EQ(written<VLIntergerXml>(VLInterger(-7), "VLInterger"), "<VLInterger Value=\"-7\" />\n");
    // Starts at 3, so the -7 can only have come from the text.
    VLInterger number(3);
    ASSERT_TRUE(read<VLIntergerXml>("<VLInterger Value=\"-7\" />", number));
    EXPECT_EQ(number.getValue(), -7);

    Percent percent;
    // A percentage has no range in the mapper: 250 is written and -20 is read as they stand. Code
    // that needs 0 to 100 has to check for itself.
    percent.setPercent(250);
    EXPECT_EQ(written<PercentXml>(percent, "Percent"), "<Percent Percent=\"250\" />\n");
    ASSERT_TRUE(read<PercentXml>("<Percent Percent=\"-20\" />", percent));
    EXPECT_EQ(percent.getPercent(), -20);
}

TEST(ValueWrapperXmlTest, AMissingValueReadsZeroOrFalse)
{
    VLInterger number(5);
    ASSERT_TRUE(read<VLIntergerXml>("<VLInterger />", number));
    EXPECT_EQ(number.getValue(), 0);
    QueryInfoType type;
    type.setType(5);
    // The number is present but under Value, while this record reads Type. It is treated as
    // absent, and the old 5 becomes 0.
    ASSERT_TRUE(read<QueryInfoTypeXml>("<QueryInfoType Value=\"5\" />", type));
    EXPECT_EQ(type.getType(), 0);

    struct Case {
        const char* text;
        bool expected;
    };
    // Of these texts only "TRUE" gives true. An empty value, "1" and a value under another
    // attribute name all give false, just as an absent attribute does.
    const Case cases[] = {
        {"<VLBool />", false}, {"<VLBool Bool=\"TRUE\" />", true}, {"<VLBool Bool=\"\" />", false},
        {"<VLBool Bool=\"1\" />", false}, {"<VLBool Value=\"true\" />", false},
    };
    for (const Case& c : cases) {
        VLBool flag;
        // Set to true first, so each expected false proves that the reader wrote the field.
        flag.setBool(true);
        ASSERT_TRUE(read<VLBoolXml>(c.text, flag));
        EXPECT_EQ(flag.getBool(), c.expected) << c.text;
    }
}

TEST(ValueWrapperXmlTest, ListsReadEveryChildAndAppend)
{
    // The vector keeps its old item and the two read ones follow it: 1, then 2 and 3, which puts
    // the 3 at index 2. A caller that reuses a vector and wants only the new records must clear it
    // first.
    std::vector<VLInterger> numbers{VLInterger(1)};
    ASSERT_TRUE(VLIntergerXml().parseDomainXmlNode(
        mapper_kit::parse("<VLIntergerList><VLInterger Value=\"2\" /><Number Value=\"3\" /></VLIntergerList>"), numbers));
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_EQ(numbers[2].getValue(), 3);
    EXPECT_EQ(writtenList<VLIntergerXml>(std::vector<VLInterger>{}, "VLIntergerList"), "<VLIntergerList />\n");
}

TEST(ValueWrapperXmlTest, RegisteredUnderTheirNumbers)
{
    expectRegisteredClasses({
        {5035, "VLInterger", "VLIntergerList", "VLInterger"},
        {5034, "VLBool", "VLBoolList", "VLBool"},
        {5090, "QueryInfoType", "QueryInfoTypeList", "QueryInfoType"},
        {5033, "Percent", "PercentList", "Percent"},
    });
}

TEST(ValueWrapperXmlTest, RoundTrip)
{
    // Covers the wrappers as one family through their registration function.
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerValueWrapperXml));
}
