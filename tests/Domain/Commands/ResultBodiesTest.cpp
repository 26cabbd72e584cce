// Result and value bodies: EtResult, EtResultNumber, EtState, EtStringList.

#include "Domain/Commands/BodyTestKit.h"
#include "Domain/Commands/ResultBodies.h"

using namespace bodytest;

// In EtStringList both the outer element and its child are called StringList. The child is written
// even when there are no texts.
BODY_SHAPE_TESTS(ResultBodies, shape<EtResult>(801, "Result", R"(<Result Code="0"/>)"),
                 shape<EtResultNumber>(815, "ResultNumber", R"(<ResultNumber TotalNumber="0" LeaveNumber="0"/>)"),
                 shape<EtState>(1024, "State", R"(<State State="0"/>)"),
                 shape<EtStringList>(1029, "StringList", R"(<StringList><StringList/></StringList>)"));

// The code is signed, so -17 keeps its sign. A result without the attribute reads the same as an
// explicit 0, even over an earlier 5.
TEST(ResultBodies, ResultCodeTravelsSignedAndMissingCodeIsSuccess)
{
    EtResult result;
    result.setCode(-17);
    EXPECT_EQ(written(result), canon(R"(<Result Code="-17"/>)"));

    EtResult read;
    read.setCode(5);
    ASSERT_TRUE(readWith(R"(<Result/>)", read));
    EXPECT_EQ(read.getCode(), 0);
}

TEST(ResultBodies, ResultNumberWritesTotalBeforeLeave)
{
    EtResultNumber number;
    number.setTotalNumber(10);
    number.setLeaveNumber(3);
    EXPECT_EQ(written(number), canon(R"(<ResultNumber TotalNumber="10" LeaveNumber="3"/>)"));
}

// Each text becomes a String element that holds it in an attribute also called String, two levels
// below the root.
TEST(ResultBodies, StringListWritesOneItemPerText)
{
    EtStringList list;
    list.setStringList({"a", "b"});
    EXPECT_EQ(written(list),
              canon(R"(<StringList><StringList><String String="a"/><String String="b"/></StringList></StringList>)"));
}

// The old texts are replaced only if at least one child named String is found. Items with other
// names do not count, so "x" stays. Items without text do count but add nothing: three of them
// leave an empty list, and p, blank, q gives p and q.
TEST(ResultBodies, StringListIsReplacedOnlyByPresentItems)
{
    struct Case {
        const char* xml;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {R"(<StringList/>)", {"x"}},                          // no child: kept
        {R"(<StringList><StringList/></StringList>)", {"x"}}, // no items: kept
        {R"(<StringList><StringList><Other String="z"/></StringList></StringList>)", {"x"}},
        {R"(<StringList><StringList><String String="y"/></StringList></StringList>)", {"y"}},
        {R"(<StringList><StringList><String/><String/><String/></StringList></StringList>)", {}},
        {R"(<StringList><StringList><String String="p"/><String/><String String="q"/></StringList></StringList>)",
         {"p", "q"}},
    };
    for (const Case& c : cases) {
        // A new list holding "x" is made for each case, so a kept list can be told from an emptied
        // one.
        EtStringList list;
        list.setStringList({"x"});
        ASSERT_TRUE(readWith(c.xml, list)) << c.xml;
        EXPECT_EQ(list.getStringList(), c.expected) << c.xml;
    }
}

// Unlike the string list, this is the general list form: the name ResultList selects the element
// type, and each item becomes a full EtResult with its own type number 801.
TEST(ResultBodies, ResultListDecodesIntoListOfResults)
{
    std::unique_ptr<BaseDomain> body = decode(R"(<ResultList><EtResult Code="1"/><EtResult Code="2"/></ResultList>)");
    ASSERT_TRUE(body);
    auto* list = dynamic_cast<DomainVectorContainer<EtResult>*>(body.get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->elements.size(), 2u);
    EXPECT_EQ(list->elements[0].getCode(), 1);
    EXPECT_EQ(list->elements[1].getCode(), 2);
    EXPECT_EQ(list->elements[1].getDomainType(), 801);
}
