// The event base of the analysis rules and the library description: factory rows, every
// rule record's code and shape on its IntelligentEvent part, and assignment across rule
// records.

#include "Domain/Records/AnalysisRecordCheck.h"
#include "Domain/Records/AdvancedAnalysisRecords.h"
#include "Domain/Records/AnalysisEventRecords.h"
#include "Domain/Records/FactoryRowCheck.h"
#include "Domain/Records/LoiteringRuleRecords.h"
#include "Domain/Records/ObjectRuleRecords.h"
#include "Domain/Records/PeopleCountingRecords.h"
#include "Domain/Records/PerimeterRuleRecords.h"
#include "Domain/Records/SignalTamperRuleRecords.h"
#include "Domain/Records/SpeedDirectionRuleRecords.h"
#include "Domain/Records/TripwireRuleRecords.h"

using factory_rows::row;
using factory_rows::unlisted;

// Only IntelligenceLibInfo is expected from the factory. The event base 2000 and the library entry
// 2037 are listed as absent, yet both still answer these numbers when built directly, as the later
// tests show.
TEST(AnalysisEventRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<IntelligenceLibInfo>(145, "IntelligenceLibInfo"),
    });
    factory_rows::expectUnlisted({
        unlisted<IntelligentEvent>(2000, "IntelligentEvent"),
        unlisted<LibCommonAbility>(2037, "LibCommonAbility"),
    });
}

// Runs one shared check over every rule record listed. The record's type has to be fixed at
// compile time, so the loop cannot choose it; each case instead stores the check already made for
// its type.
TEST(AnalysisEventRecords, RuleRecordsCarryTheirCodeOnTheEventPart)
{
    using analysis_check::expectRuleRecord;
    // The rule text only labels failures. The check is a plain function pointer, so all cases have
    // the same type although each one points to a different instance of the template.
    struct Case {
        const char* rule;
        void (*check)(int32_t);
        int32_t code;
    };
    // The codes run from 8 to 20 without a gap. A new rule record needs its own line here, as
    // nothing else adds it to the loop.
    const Case cases[] = {
        {"PerimeterParam", &expectRuleRecord<PerimeterParam>, 8},
        {"TripWireParam", &expectRuleRecord<TripWireParam>, 9},
        {"MultiTripWireParam", &expectRuleRecord<MultiTripWireParam>, 10},
        {"LoiterParam", &expectRuleRecord<LoiterParam>, 11},
        {"MultiLoiterParam", &expectRuleRecord<MultiLoiterParam>, 12},
        {"ObjLeftParam", &expectRuleRecord<ObjLeftParam>, 13},
        {"ObjMovedParam", &expectRuleRecord<ObjMovedParam>, 14},
        {"AbnormalSpeedParam", &expectRuleRecord<AbnormalSpeedParam>, 15},
        {"ConverseParam", &expectRuleRecord<ConverseParam>, 16},
        {"NoParkingParam", &expectRuleRecord<NoParkingParam>, 17},
        {"SignalBadParam", &expectRuleRecord<SignalBadParam>, 18},
        {"CameraTamperParam", &expectRuleRecord<CameraTamperParam>, 19},
        {"HCNTParam", &expectRuleRecord<HCNTParam>, 20},
    };
    for (const Case& c : cases) {
        // All cases fail inside the same helper, so the rule's name in the trace is what tells
        // them apart.
        SCOPED_TRACE(c.rule);
        c.check(c.code);
    }
}

// Separates three things that live in one object: the record's number, the event part with its
// code, and the rule's own members. Only the event part may move.
TEST(AnalysisEventRecords, AssignmentAcrossRuleRecordsKeepsTheTargetsNumber)
{
    TripWireParam tripwire;
    analysis_check::fillEvent(tripwire, 9);
    PerimeterParam perimeter;
    // Set before the assignment, so that a change to the perimeter's own members would be noticed
    // afterwards.
    perimeter.setIsGetDetail(true);
    // The cast picks the assignment of IntelligentEvent, which sees only the event part of the
    // tripwire. The perimeter's code, 8 in the table above, becomes 9, while its number stays
    // 2028.
    static_cast<IntelligentEvent&>(perimeter) = tripwire;
    EXPECT_EQ(perimeter.getDomainType(), 2028);
    analysis_check::expectEvent(perimeter, 9);
    EXPECT_TRUE(perimeter.getIsGetDetail());  // the own members are not the event part's

    // An event part without a number of its own takes the rule's part, code included.
    const IntelligentEvent part(perimeter);
    // Building the base from a rule record keeps only the event part, and the new object answers
    // its own 2000, not 2028.
    EXPECT_EQ(part.getDomainType(), 2000);
    analysis_check::expectEvent(part, 9);
}

// Starts with an empty description, then copies one with two entries whose set fields differ apart
// from the ID.
TEST(AnalysisEventRecords, LibraryListIsCopiedEntryByEntry)
{
    const IntelligenceLibInfo empty;
    EXPECT_EQ(empty.getVersion(), 0);
    EXPECT_TRUE(empty.getLibCommonAbilityList().empty());

    LibCommonAbility first;
    first.setID(1);
    first.setenable(true);
    first.setvideoWidth(704);
    first.setvideoHeight(576);
    LibCommonAbility second;
    second.setID(2);
    second.settotalAnalyseRegionNum(8);
    second.setMaxEnableFunsNum(4);
    IntelligenceLibInfo info;
    info.setVersion(3);
    info.setLibCommonAbilityList({first, second});

    IntelligenceLibInfo copy(info);
    // Clears the source's list after the copy was made; the two entries checked below must
    // therefore belong to the copy.
    info.setLibCommonAbilityList({});
    EXPECT_EQ(copy.getVersion(), 3);
    ASSERT_EQ(copy.getLibCommonAbilityList().size(), 2u);
    // Both references point into the copy's list and stay valid because that list is not replaced
    // afterwards.
    const LibCommonAbility& a = copy.getLibCommonAbilityList()[0];
    const LibCommonAbility& b = copy.getLibCommonAbilityList()[1];
    EXPECT_EQ(a.getDomainType(), 2037);
    EXPECT_EQ(a.getID(), 1);
    EXPECT_TRUE(a.getenable());
    EXPECT_EQ(a.getvideoWidth(), 704);
    EXPECT_EQ(a.getvideoHeight(), 576);
    EXPECT_EQ(b.getID(), 2);
    // The second entry never had this flag set. True here would mean that values of the first
    // entry had leaked into it.
    EXPECT_FALSE(b.getenable());
    EXPECT_EQ(b.gettotalAnalyseRegionNum(), 8);
    EXPECT_EQ(b.getMaxEnableFunsNum(), 4);
}
