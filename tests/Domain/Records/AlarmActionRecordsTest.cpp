// Alarm action records: table rows, the action kind a new record of each subclass holds,
// copies that keep the source's kind, and assignment through the common base.

#include "Domain/Records/AlarmActionRecords.h"
#include "Domain/Records/FactoryRowCheck.h"

#include <memory>
#include <type_traits>

using factory_rows::row;

// The lambdas state what a new record must hold. Four subclasses start with a kind of their own
// (output 1, mail 2, PTZ 3, recording 4), while AlarmOutAction and AlarmRecordAction stay at the
// base's 0. AlarmPTZAction and AlarmOverlayAction are not derived from AlarmActionParam, so their
// rows make no claim about a kind.
TEST(AlarmActionRecords, FactoryRows)
{
    factory_rows::expectAlive({
        row<AlarmActionParam>(5058, "AlarmActionParam", [](const AlarmActionParam& r) { return r.getActionType() == 0; }),
        row<SMTPActionParam>(5062, "SMTPActionParam", [](const SMTPActionParam& r) { return r.getActionType() == 2; }),
        row<IOAlarmOutActionParam>(5059, "IOAlarmOutActionParam",
                                   [](const IOAlarmOutActionParam& r) { return r.getActionType() == 1 && r.getAlarmOutSignal() == 1; }),
        row<RecordActionParam>(5060, "RecordActionParam", [](const RecordActionParam& r) { return r.getActionType() == 4; }),
        row<PTZActionParam>(5061, "PTZActionParam",
                            [](const PTZActionParam& r) { return r.getActionType() == 3 && r.getPTZActionID() == 0; }),
        row<AlarmOutAction>(15, "AlarmOutAction", [](const AlarmOutAction& r) { return r.getActionType() == 0; }),
        row<AlarmRecordAction>(23, "AlarmRecordAction", [](const AlarmRecordAction& r) { return r.getActionType() == 0; }),
        row<AlarmPTZAction>(21, "AlarmPTZAction"),
        row<AlarmOverlayAction>(19, "AlarmOverlayAction", [](const AlarmOverlayAction& r) { return r.getOSDInfo().getDomainType() == 215; }),
        row<AlarmLinkageParam>(5064, "AlarmLinkageParam"),
        row<AlarmActionID>(5070, "AlarmActionID"),
    });
}

TEST(AlarmActionRecords, SubclassesAreActionsOfTheBase)
{
    // Each subclass is an AlarmActionParam, also when the factory makes it by name.
    for (const char* name : {"SMTPActionParam", "IOAlarmOutActionParam", "RecordActionParam", "PTZActionParam",
                             "AlarmOutAction", "AlarmRecordAction"}) {
        // Adds the record's name to any failure message inside the loop, where the line number
        // alone would not tell which subclass failed.
        SCOPED_TRACE(name);
        // The unique_ptr owns the made record and destroys it through BaseDomain at the end of
        // each turn.
        std::unique_ptr<BaseDomain> made(DomainFactory::createSingleDomain(name));
        // A null result leaves the whole test, not just this turn, so later names and the checks
        // after the loop are then not run.
        ASSERT_TRUE(made);
        // The cast works on the object's real type and gives null when that type is not an
        // AlarmActionParam, so it also shows that the name produced a record of the right family.
        EXPECT_NE(dynamic_cast<const AlarmActionParam*>(made.get()), nullptr);
    }
    // The inner parentheses are needed: without them the preprocessor would split the macro
    // argument at the comma between the template arguments.
    EXPECT_FALSE((std::is_base_of<AlarmActionParam, AlarmPTZAction>::value));
    EXPECT_FALSE((std::is_base_of<AlarmActionParam, AlarmOverlayAction>::value));

    const SMTPActionParam mail;
    EXPECT_TRUE(mail.getRecipientEmailAddressList().empty());
    // decltype does not run the getter; only its declared return type counts. A wider port type or
    // a list of records instead of texts stops the build.
    static_assert(std::is_same<decltype(mail.getSMTPServerPort()), uint16_t>::value, "the mail port is 16 bits");
    static_assert(std::is_same<decltype(mail.getRecipientEmailAddressList()), const std::vector<std::string>&>::value,
                  "recipients are plain texts");
}

// Kinds are set to values a new record would not hold, so a copy constructor that fell back to the
// subclass's default would be caught.
TEST(AlarmActionRecords, CopyKeepsTheSourcesKind)
{
    IOAlarmOutActionParam output;
    // A new IOAlarmOutActionParam holds 1. If the copy answered 1 instead of 7, it would have kept
    // its own default rather than the source's kind.
    output.setActionType(7);
    output.setActionID(3);
    output.setActionName("siren");
    output.setAlarmOutFrequency(2.5f);
    const IOAlarmOutActionParam copy(output);
    EXPECT_EQ(copy.getDomainType(), 5059);
    EXPECT_EQ(copy.getActionType(), 7);
    EXPECT_EQ(copy.getActionID(), 3);
    EXPECT_EQ(copy.getActionName(), "siren");
    EXPECT_EQ(copy.getAlarmOutFrequency(), 2.5f);

    SMTPActionParam mail;
    // The same check towards zero: a new mail action holds 2, so 0 in the copy can only come from
    // the source.
    mail.setActionType(0);
    mail.setRecipientEmailAddressList({"a@example.org", "b@example.org"});
    const SMTPActionParam mailCopy(mail);
    EXPECT_EQ(mailCopy.getActionType(), 0);
    EXPECT_EQ(mailCopy.getRecipientEmailAddressList().size(), 2u);
}

// Covers two assignments with different reach: between two AlarmOutAction records everything
// moves, through a base reference only the AlarmActionParam fields do.
TEST(AlarmActionRecords, AssignmentCopiesBaseAndOwnFieldsNeverTheNumber)
{
    AlarmOutAction source;
    source.setActionType(1);
    source.setActionID(9);
    source.setActionName("out 9");
    source.setDeviceId("dev");
    source.setAlarmOutId(2);
    source.setAlarmOutFlag(1);
    source.setEventTypeId(5);
    source.setAlarmTime(30);
    AlarmOutAction target;
    // The target is freshly built, so the values checked below, base fields and own fields alike,
    // must have arrived through this assignment.
    target = source;
    EXPECT_EQ(target.getDomainType(), 15);
    EXPECT_EQ(target.getActionType(), 1);
    EXPECT_EQ(target.getActionID(), 9);
    EXPECT_EQ(target.getActionName(), "out 9");
    EXPECT_EQ(target.getDeviceId(), "dev");
    EXPECT_EQ(target.getAlarmOutId(), 2);
    EXPECT_EQ(target.getAlarmOutFlag(), 1);
    EXPECT_EQ(target.getEventTypeId(), 5);
    EXPECT_EQ(target.getAlarmTime(), 30);

    // Through the base, only the base part moves: the record stays what it is.
    AlarmActionParam plain;
    plain.setActionType(4);
    plain.setActionName("plain");
    // The cast selects AlarmActionParam's assignment operator. The kind goes from 1 to 4 and the
    // name from "out 9" to "plain", but the number stays 15 although the source's is 5058, and the
    // device id "dev" is not touched because the base does not know it.
    static_cast<AlarmActionParam&>(target) = plain;
    EXPECT_EQ(target.getDomainType(), 15);
    EXPECT_EQ(target.getActionType(), 4);
    EXPECT_EQ(target.getActionName(), "plain");
    EXPECT_EQ(target.getDeviceId(), "dev");
}

// The same local OSDInfo is used for both records. Its text changes after the first record took
// it, so "ALARM" survives only if setter and copy constructor each store a separate value.
TEST(AlarmActionRecords, OverlayActionOwnsItsOverlay)
{
    AlarmOverlayAction overlay;
    OSDInfo info;
    info.setInfo("ALARM");
    overlay.setOSDInfo(info);
    AlarmOverlayAction copy(overlay);
    info.setInfo("changed");
    copy.setOSDInfo(info);
    EXPECT_EQ(overlay.getOSDInfo().getInfo(), "ALARM");
    EXPECT_EQ(copy.getOSDInfo().getInfo(), "changed");
}
