// Log bodies: EtLogReq and EtSystemLogCollect around the log request record.

#include "Domain/Commands/BodyTestKit.h"
#include "Domain/Commands/LogBodies.h"

using namespace bodytest;

// Checks two bodies that wrap a LogRequestParam record, one of them with a path attribute besides.
// The table compares their default elements to depth 1, so the nested record shows as a bare name.
// The tests then follow the record through reads where its child is missing, doubled, written and
// read back, or repeated across list items.
BODY_SHAPE_TESTS(
    LogBodies, shape<EtLogReq>(1001, "LogReq", R"(<LogReq><LogRequestParam/></LogReq>)", 1),
    shape<EtSystemLogCollect>(1030, "SystemLogCollect",
                              R"(<SystemLogCollect SystemLogPath=""><LogRequestParam/></SystemLogCollect>)", 1));

namespace
{
// Sets one text field and one number, so the tests can tell that both kinds of value survive. The
// other fields keep their defaults.
LogRequestParam requestFor(const char* user)
{
    LogRequestParam request;
    request.setUserName(user);
    request.setMajorType(2);
    return request;
}
} // namespace

TEST(LogBodies, LogRequestIsKeptWhenItsChildIsMissing)
{
    EtSystemLogCollect collect;
    collect.setLogRequestParam(requestFor("operator"));
    collect.setSystemLogPath("/old");

    // The path attribute is replaced, but the nested request stays whole because its child element
    // is absent.
    ASSERT_TRUE(readWith(R"(<SystemLogCollect SystemLogPath="/var/log"/>)", collect));
    EXPECT_EQ(collect.getSystemLogPath(), "/var/log");
    EXPECT_EQ(collect.getLogRequestParam().getUserName(), "operator");
    EXPECT_EQ(collect.getLogRequestParam().getMajorType(), 2);

    // With nothing in the element, the path is cleared and the request is kept: attributes reset,
    // nested records do not.
    ASSERT_TRUE(readWith(R"(<SystemLogCollect/>)", collect));
    EXPECT_EQ(collect.getSystemLogPath(), "");
    EXPECT_EQ(collect.getLogRequestParam().getUserName(), "operator");
}

TEST(LogBodies, FirstOfTwoLogRequestChildrenWins)
{
    EtLogReq request;
    // Two children share the name. The first is used and the second does not overwrite it.
    ASSERT_TRUE(readWith(R"(<LogReq><LogRequestParam UserName="first"/><LogRequestParam UserName="second"/></LogReq>)",
                         request));
    EXPECT_EQ(request.getLogRequestParam().getUserName(), "first");
}

TEST(LogBodies, LogRequestRoundTripsThroughItsChild)
{
    EtLogReq request;
    request.setLogRequestParam(requestFor("viewer"));
    // A fresh object is read, so the values found in it can only have come from the written text.
    EtLogReq read;
    std::string text = written(request);
    ASSERT_TRUE(readWith(text, read));
    EXPECT_EQ(read.getLogRequestParam().getUserName(), "viewer");
    EXPECT_EQ(read.getLogRequestParam().getMajorType(), 2);
}

TEST(LogBodies, SystemLogCollectListKeepsEachItemsOwnValues)
{
    // The items carry the name EtSystemLogCollect, unlike the element name in the table, and are
    // still read.
    std::unique_ptr<BaseDomain> body =
        decode(R"(<SystemLogCollectList>)"
               R"(<EtSystemLogCollect SystemLogPath="/a"><LogRequestParam UserName="u1"/></EtSystemLogCollect>)"
               R"(<EtSystemLogCollect SystemLogPath="/b"><LogRequestParam UserName="u2"/></EtSystemLogCollect>)"
               R"(</SystemLogCollectList>)");
    auto* list = dynamic_cast<DomainVectorContainer<EtSystemLogCollect>*>(body.get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->elements.size(), 2u);
    // Both the attribute and the nested user name are compared per item, which would expose values
    // carried over from one item to the next.
    EXPECT_EQ(list->elements[0].getSystemLogPath(), "/a");
    EXPECT_EQ(list->elements[0].getLogRequestParam().getUserName(), "u1");
    EXPECT_EQ(list->elements[1].getSystemLogPath(), "/b");
    EXPECT_EQ(list->elements[1].getLogRequestParam().getUserName(), "u2");
}
