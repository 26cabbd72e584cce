// Session and user bodies: EtUserName, EtSecurity, EtSessionId, EtChangePasswordReq, EtOperatorType.

#include "Domain/Commands/BodyTestKit.h"
#include "Domain/Commands/SessionBodies.h"

using namespace bodytest;

// SessionId and OperatorType name both an element and its single attribute. All five records are
// flat, so no depth limit is needed.
BODY_SHAPE_TESTS(SessionBodies, shape<EtUserName>(1006, "UserName", R"(<UserName Name=""/>)"),
                 shape<EtSecurity>(1021, "Security", R"(<Security SubCommandID="0" OperatorType="0"/>)"),
                 shape<EtSessionId>(1023, "SessionId", R"(<SessionId SessionId="0"/>)"),
                 shape<EtChangePasswordReq>(1063, "ChangePasswordReq",
                                            R"(<ChangePasswordReq OldPassword="" NewPassword=""/>)"),
                 shape<EtOperatorType>(1108, "OperatorType", R"(<OperatorType OperatorType="0"/>)"));

// One record is read twice. The second element has no attribute, so the number goes from 12345 to
// 0 and an old session number is not kept by accident.
TEST(SessionBodies, SessionNumberRoundTripsAndMissingReadsZero)
{
    EtSessionId session;
    session.setSessionId(12345);
    EXPECT_EQ(written(session), canon(R"(<SessionId SessionId="12345"/>)"));

    EtSessionId read;
    ASSERT_TRUE(readWith(R"(<SessionId SessionId="12345"/>)", read));
    EXPECT_EQ(read.getSessionId(), 12345);
    ASSERT_TRUE(readWith(R"(<SessionId/>)", read));
    EXPECT_EQ(read.getSessionId(), 0);
}

// The sub-command is cut to its low sixteen bits: 70000 - 65536 = 4464, 65536 becomes 0 and -1
// becomes 65535.
TEST(SessionBodies, SubCommandIsSixteenBitsUnsigned)
{
    struct Case {
        const char* text;
        uint16_t expected;
    };
    const Case cases[] = {{"65535", 65535}, {"65536", 0}, {"-1", 65535}, {"70000", 4464}};
    for (const Case& c : cases) {
        EtSecurity security;
        ASSERT_TRUE(readWith(std::string("<Security SubCommandID=\"") + c.text + "\"/>", security));
        EXPECT_EQ(security.getSubCommandID(), c.expected) << c.text;
    }
    // The top value 65535 must not be written as -1, while OperatorType next to it is signed and
    // keeps its -2.
    EtSecurity security;
    security.setSubCommandID(65535);
    security.setOperatorType(-2);
    EXPECT_EQ(written(security), canon(R"(<Security SubCommandID="65535" OperatorType="-2"/>)"));
}

// A missing old password reads as empty text. The request then looks the same as one that sent an
// empty attribute, so a caller cannot tell the two apart.
TEST(SessionBodies, ChangePasswordWithOnlyNewPasswordHasEmptyOld)
{
    EtChangePasswordReq request;
    request.setOldPassword("before");
    ASSERT_TRUE(readWith(R"(<ChangePasswordReq NewPassword="n3w"/>)", request));
    EXPECT_EQ(request.getOldPassword(), "");
    EXPECT_EQ(request.getNewPassword(), "n3w");
}

// The wrapper name selects the list type, and each item is read into its own record in document
// order.
TEST(SessionBodies, SessionIdListDecodesIntoTwoRecords)
{
    std::unique_ptr<BaseDomain> body =
        decode(R"(<SessionIdList><EtSessionId SessionId="7"/><EtSessionId SessionId="8"/></SessionIdList>)");
    auto* list = dynamic_cast<DomainVectorContainer<EtSessionId>*>(body.get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->elements.size(), 2u);
    EXPECT_EQ(list->elements[0].getSessionId(), 7);
    EXPECT_EQ(list->elements[1].getSessionId(), 8);
}
