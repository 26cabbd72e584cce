// Signal loss and camera tamper: factory rows, the one unit text with room for 11
// characters, and the tamper time copied with the event part.

#include "Domain/Records/AnalysisRecordCheck.h"
#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/SignalTamperRuleRecords.h"

using factory_rows::row;

// Passes the signal loss and camera tamper types to the row check, with conditions on the starting
// values of the two parameter records. The shared analysis helpers then test the length limit of
// the unit text and fill and compare the event part of a tamper rule.
TEST(SignalTamperRuleRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<SignalBadAbility>(2033, "SignalBadAbility"),
        row<SignalBadParam>(2034, "SignalBadParam",
                            [](const SignalBadParam& p) { return p.getSourceType() == 18 && !p.getIsGetDetail(); }),
        row<CameraTamperAbility>(2039, "CameraTamperAbility"),
        row<CameraTamperParam>(2038, "CameraTamperParam",
                               [](const CameraTamperParam& p) { return p.getSourceType() == 19 && p.getMinTime() == 0; }),
    });
}

TEST(SignalTamperRuleRecords, TamperUnitHoldsElevenCharacters)
{
    analysis_check::expectTextLimit(&CameraTamperAbility::setMinTimeUnit, &CameraTamperAbility::getMinTimeUnit, 11);
}

TEST(SignalTamperRuleRecords, TamperTimeIsCopiedWithTheEventPart)
{
    CameraTamperParam rule;
    // The same 19 that a new tamper record has as its source type is used to fill the event part
    // here and to compare it after the copy, so the two calls must stay in step.
    analysis_check::fillEvent(rule, 19);
    rule.setMinTime(45);
    const CameraTamperParam copy(rule);
    EXPECT_EQ(copy.getMinTime(), 45);
    analysis_check::expectEvent(copy, 19);
    CameraTamperParam assigned;
    assigned = rule;
    EXPECT_EQ(assigned.getMinTime(), 45);
    EXPECT_EQ(assigned.getDomainType(), 2038);
}
