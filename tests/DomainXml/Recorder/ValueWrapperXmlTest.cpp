// Records that wrap one bare value.

#include "DomainXml/Recorder/ValueWrapperXml.h"
#include "DomainXml/RecorderDisplayChecks.h"
#include "MapperRoundTrip.h"

#include <gtest/gtest.h>

using namespace rd_checks;

TEST(ValueWrapperXmlTest, DefaultRecordsPrintExactly)
{
    EXPECT_EQ(writtenBy<VLIntergerXml>(VLInterger(), "VLInterger"), "<VLInterger Value=\"0\" />\n");
    EXPECT_EQ(writtenBy<VLBoolXml>(VLBool(), "VLBool"), "<VLBool Bool=\"false\" />\n");
    EXPECT_EQ(writtenBy<QueryInfoTypeXml>(QueryInfoType(), "QueryInfoType"), "<QueryInfoType Type=\"0\" />\n");
    EXPECT_EQ(writtenBy<PercentXml>(Percent(), "Percent"), "<Percent Percent=\"0\" />\n");
}

TEST(ValueWrapperXmlTest, ValuesTravelUnchecked)
{
    EXPECT_EQ(writtenBy<VLIntergerXml>(VLInterger(-7), "VLInterger"), "<VLInterger Value=\"-7\" />\n");
    VLInterger number(3);
    ASSERT_TRUE(readBy<VLIntergerXml>("<VLInterger Value=\"-7\" />", number));
    EXPECT_EQ(number.getValue(), -7);

    Percent percent;
    percent.setPercent(250);
    EXPECT_EQ(writtenBy<PercentXml>(percent, "Percent"), "<Percent Percent=\"250\" />\n");
    ASSERT_TRUE(readBy<PercentXml>("<Percent Percent=\"-20\" />", percent));
    EXPECT_EQ(percent.getPercent(), -20);
}

TEST(ValueWrapperXmlTest, AMissingValueReadsZeroOrFalse)
{
    VLInterger number(5);
    ASSERT_TRUE(readBy<VLIntergerXml>("<VLInterger />", number));
    EXPECT_EQ(number.getValue(), 0);
    QueryInfoType type;
    type.setType(5);
    ASSERT_TRUE(readBy<QueryInfoTypeXml>("<QueryInfoType Value=\"5\" />", type));
    EXPECT_EQ(type.getType(), 0);

    struct Case {
        const char* text;
        bool expected;
    };
    const Case cases[] = {
        {"<VLBool />", false}, {"<VLBool Bool=\"TRUE\" />", true}, {"<VLBool Bool=\"\" />", false},
        {"<VLBool Bool=\"1\" />", false}, {"<VLBool Value=\"true\" />", false},
    };
    for (const Case& c : cases) {
        VLBool flag;
        flag.setBool(true);
        ASSERT_TRUE(readBy<VLBoolXml>(c.text, flag));
        EXPECT_EQ(flag.getBool(), c.expected) << c.text;
    }
}

TEST(ValueWrapperXmlTest, ListsReadEveryChildAndAppend)
{
    std::vector<VLInterger> numbers{VLInterger(1)};
    ASSERT_TRUE(VLIntergerXml().parseDomainXmlNode(
        xml_test::parse("<VLIntergerList><VLInterger Value=\"2\" /><Number Value=\"3\" /></VLIntergerList>"), numbers));
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_EQ(numbers[2].getValue(), 3);
    EXPECT_EQ(writtenListBy<VLIntergerXml>(std::vector<VLInterger>{}, "VLIntergerList"), "<VLIntergerList />\n");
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
    mapper_round_trip::expectNoDifferences(mapper_round_trip::roundTripFamily(registerValueWrapperXml));
}
