/*
 * Tests what the analysis mappers share: the event part inside each rule, the shape of a rule, and
 * the general and typed ways to call a mapper. The event part is tested first by itself, then as a
 * child of the tripwire rule, where its failure does not fail the rule. The tripwire region then
 * stands in for the common frame: type check, lists, and empty handles. The last test compares the
 * mapper factory with the record factory by type number. Most failing cases also check what the
 * record still holds.
 */
#include "DomainXml/Analysis/AnalysisFrameIntelligentEventXml.h"

#include "DomainXml/MapperTestKit.h"
#include "DomainXml/Analysis/TripwireXml.h"
#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/Codec/DomainRegistry.h"
#include "DomainXml/Codec/DomainXmlFactory.h"

#include <gtest/gtest.h>

#include <memory>

using namespace mapper_kit;

namespace {

// An empty event still writes the schedule and all four lists as elements. It has to, because
// reading fails when one of these children is missing.
const char* const kDefaultEvent =
    "<IntelligentEvent SourceType=\"0\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" AlarmInterval=\"0\">\n"
    "\t<ScheduleTimeParam>\n"
    "\t\t<ScheduleTimeList />\n"
    "\t</ScheduleTimeParam>\n"
    "\t<AlarmLinkageParamList />\n"
    "\t<PTZActionParamList />\n"
    "\t<AlarmOutActionList />\n"
    "\t<RecordActionParamList />\n"
    "</IntelligentEvent>\n";

// AlarmInterval is the one attribute whose absence the event reader reports, so the cases below
// share this line.
const char* const kAlarmIntervalLine = "IntelligentEventXml::parseDomainXmlNode get AlarmInterval failed \n";

// An event part with one entry in the schedule and in each action list.
IntelligentEvent filledEvent()
{
    // Within each record the numbers set here differ from each other, so two fields swapped by a
    // mapper would show in the text. Fields not set, such as the ActionID of the PTZ action,
    // appear there as 0 or empty. This function and kFilledEvent describe the same event and have
    // to be changed together.
    IntelligentEvent event;
    event.setSourceType(4);
    event.setSourceID(5);
    event.setSourceName("gate");
    event.setEnableFlag(true);
    event.setAlarmInterval(30);
    ScheduleTime span;
    span.setWeekDay(2);
    span.setStartTime(60);
    span.setEndTime(120);
    ScheduleTimeParam schedule;
    schedule.setScheduleTimeList({span});
    event.setScheduleTimeParam(schedule);
    AlarmLinkageParam linkage;
    linkage.setActionType(1);
    linkage.setActionID(2);
    event.setAlarmLinkageParamList({linkage});
    PTZActionParam ptz;
    ptz.setActionType(3);
    ptz.setActionName("preset");
    ptz.setPTZActionType(4);
    ptz.setPTZActionID(5);
    ptz.setPTZChannelID(6);
    event.setPTZActionParamList({ptz});
    AlarmOutAction out;
    out.setActionID(7);
    out.setDeviceId("d1");
    out.setAlarmOutId(8);
    out.setAlarmOutFlag(1);
    out.setEventTypeId(9);
    out.setAlarmTime(10);
    event.setAlarmOutActionList({out});
    RecordActionParam record;
    record.setActionType(11);
    record.setPreRecordFlag(true);
    record.setDelayRecordTime(12);
    event.setRecordActionParamList({record});
    return event;
}

// The filled event part's element, as a rule's child.
const char* const kFilledEvent =
    "<IntelligentEvent SourceType=\"4\" SourceID=\"5\" SourceName=\"gate\" EnableFlag=\"true\" AlarmInterval=\"30\">\n"
    "\t<ScheduleTimeParam>\n"
    "\t\t<ScheduleTimeList>\n"
    "\t\t\t<ScheduleTime WeekDay=\"2\" StartTime=\"60\" EndTime=\"120\" />\n"
    "\t\t</ScheduleTimeList>\n"
    "\t</ScheduleTimeParam>\n"
    "\t<AlarmLinkageParamList>\n"
    "\t\t<AlarmLinkageParam ActionType=\"1\" ActionID=\"2\" />\n"
    "\t</AlarmLinkageParamList>\n"
    "\t<PTZActionParamList>\n"
    "\t\t<PTZActionParam ActionType=\"3\" ActionID=\"0\" ActionName=\"preset\" PTZActionType=\"4\" PTZActionID=\"5\" "
    "PTZChannelID=\"6\" />\n"
    "\t</PTZActionParamList>\n"
    "\t<AlarmOutActionList>\n"
    "\t\t<AlarmOutAction ActionType=\"0\" ActionID=\"7\" ActionName=\"\" DeviceId=\"d1\" AlarmOutId=\"8\" "
    "AlarmOutFlag=\"1\" EventTypeId=\"9\" AlarmTime=\"10\" />\n"
    "\t</AlarmOutActionList>\n"
    "\t<RecordActionParamList>\n"
    "\t\t<RecordActionParam ActionType=\"11\" ActionID=\"0\" ActionName=\"\" PreRecordFlag=\"true\" "
    "DelayRecordTime=\"12\" />\n"
    "\t</RecordActionParamList>\n"
    "</IntelligentEvent>\n";

} // namespace

TEST(IntelligentEventXmlTest, WritesAttributesThenScheduleAndTheFourListsInOrder)
{
    EXPECT_EQ(written<IntelligentEventXml>(IntelligentEvent(), "IntelligentEvent"), kDefaultEvent);
    EXPECT_EQ(written<IntelligentEventXml>(filledEvent(), "IntelligentEvent"), kFilledEvent);

    // Writing the read record out again compares every field and list at once: a field that the
    // reader dropped would come back with its default and differ from the text.
    IntelligentEvent back;
    const Read r = read<IntelligentEventXml>(kFilledEvent, back);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.printed, "");
    EXPECT_EQ(written<IntelligentEventXml>(back, "IntelligentEvent"), kFilledEvent);
}

TEST(IntelligentEventXmlTest, HasElementFormsOnlyAndNoFactoryEntry)
{
    IntelligentEventXml mapper;
    // The reference leads to the general calls, which take any record. The event mapper answers
    // false to these even for its own record type; only its typed calls, used in the test above,
    // do any work.
    IDomainXml& any = mapper;
    IntelligentEvent event;
    NodePtr n = node("IntelligentEvent");
    EXPECT_FALSE(any.createDomainXmlNode(event, n));
    // A refused write must leave the element as it was, without attributes or children.
    EXPECT_EQ(print(n), "<IntelligentEvent />\n");
    EXPECT_FALSE(any.parseDomainXmlNode(parse(kFilledEvent), event));
    // The text has an interval of 30, so the 0 shows that the refused read stored nothing.
    EXPECT_EQ(event.getAlarmInterval(), 0);
    // 2000 is the event part's number, for which no mapper can be created, as it travels only
    // inside a rule.
    EXPECT_EQ(std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(2000)), nullptr);
}

TEST(IntelligentEventXmlTest, OnlyAlarmIntervalPrintsAndMissingChildrenFailSilently)
{
    struct Case {
        std::string text;
        bool ok;
        const char* printed;
    };
    const std::string lists = "<AlarmLinkageParamList /><PTZActionParamList /><AlarmOutActionList />"
                              "<RecordActionParamList />";
    const std::string schedule = "<ScheduleTimeParam />";
    // The start tag is left open on purpose. Each case adds its children and the closing tag.
    const std::string withInterval = "<E SourceType=\"3\" SourceID=\"4\" SourceName=\"n\" EnableFlag=\"true\" "
                                     "AlarmInterval=\"6\">";
    // The first case stops at the missing interval, the only failure with a line. The next three
    // have the interval but lack the schedule, the first list and the last list, and fail without
    // one. Only with the schedule and all four lists does the read succeed.
    const Case cases[] = {
        {"<E SourceType=\"3\" />", false, kAlarmIntervalLine},
        {withInterval + lists + "</E>", false, ""},
        {withInterval + schedule + "<PTZActionParamList /><AlarmOutActionList /><RecordActionParamList /></E>", false,
         ""},
        {withInterval + schedule + "<AlarmLinkageParamList /><PTZActionParamList /><AlarmOutActionList /></E>", false,
         ""},
        {withInterval + schedule + lists + "</E>", true, ""},
    };
    for (const Case& c : cases) {
        // The filled event starts with source type 4, so the 3 checked below can only come from
        // the text, also in the failing cases.
        IntelligentEvent event = filledEvent();
        const Read r = read<IntelligentEventXml>(c.text, event);
        EXPECT_EQ(r.ok, c.ok) << c.text;
        EXPECT_EQ(r.printed, c.printed) << c.text;
        EXPECT_EQ(event.getSourceType(), 3) << c.text;  // stored before any failure
    }

    // All five attributes but no schedule: they are stored; schedule and lists stay.
    IntelligentEvent event = filledEvent();
    const Read r = read<IntelligentEventXml>(withInterval + lists + "</E>", event);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(event.getSourceID(), 4);
    EXPECT_EQ(event.getSourceName(), "n");
    EXPECT_EQ(event.getAlarmInterval(), 6);
    // The single entries are those of the filled event. The text has empty lists, but the missing
    // schedule stops the read before they could replace anything.
    EXPECT_EQ(event.getScheduleTimeParam().getScheduleTimeList().size(), 1u);
    EXPECT_EQ(event.getRecordActionParamList().size(), 1u);
}

TEST(IntelligentEventXmlTest, LenientAttributesReadZeroAndFlagsOnlyTrueOrFalse)
{
    const std::string children = "<ScheduleTimeParam /><AlarmLinkageParamList /><PTZActionParamList />"
                                 "<AlarmOutActionList /><RecordActionParamList />";
    // A rule can be passed wherever its event part is expected, so the event mapper reads straight
    // into it and leaves the rule's own fields to the rule's mapper.
    TripWireParam rule;  // its constructor sets SourceType 9
    rule.setEnableFlag(true);
    rule.setSourceName("old");
    // Only the interval is given. The other four attributes may be missing, but they are then
    // reset and do not keep what the record had.
    ASSERT_TRUE((read<IntelligentEventXml>("<E AlarmInterval=\"1\">" + children + "</E>", rule).ok));
    EXPECT_EQ(rule.getSourceType(), 0);  // missing: 0, not the rule's 9
    EXPECT_FALSE(rule.getEnableFlag());
    EXPECT_EQ(rule.getSourceName(), "");

    struct Case {
        const char* flag;
        bool expected;
    };
    // Capitals are accepted for "true". Any text that is not a flag text, such as "1", gives false
    // without failing the read.
    for (const Case& c : {Case{"TRUE", true}, Case{"false", false}, Case{"1", false}}) {
        IntelligentEvent event;
        const std::string text = std::string("<E AlarmInterval=\"1\" EnableFlag=\"") + c.flag + "\">" + children + "</E>";
        ASSERT_TRUE((read<IntelligentEventXml>(text, event).ok));
        EXPECT_EQ(event.getEnableFlag(), c.expected) << c.flag;
    }
}

TEST(IntelligentEventXmlTest, ChildrenInAnyOrderAmongForeignOnesAndOnlyTheFirstOfAName)
{
    // The children come in the reverse of the written order and behind an unknown element. Two
    // RecordActionParamList elements are given, with one and with two items: the result must be
    // one item, so the second list is neither joined to the first nor put in its place.
    IntelligentEvent event;
    const Read r = read<IntelligentEventXml>(
        "<E AlarmInterval=\"1\"><Foreign /><RecordActionParamList><X ActionType=\"5\" /></RecordActionParamList>"
        "<RecordActionParamList><X /><X /></RecordActionParamList>"
        "<AlarmOutActionList /><PTZActionParamList /><AlarmLinkageParamList /><ScheduleTimeParam /></E>",
        event);
    EXPECT_TRUE(r.ok);
    // The item is tagged X and is read all the same, because list items are taken by position and
    // not by name. The size is asserted before the first item is used.
    ASSERT_EQ(event.getRecordActionParamList().size(), 1u);
    EXPECT_EQ(event.getRecordActionParamList()[0].getActionType(), 5);
}

// The rule shape, on the tripwire rule: a missing event child or region list fails
// without a line; the event part's own answer is not looked at.
TEST(AnalysisRuleShapeTest, EventChildAndRegionListAreRequiredButTheEventReaderIsNotConsulted)
{
    const std::string list = "<TripWireRegionParamList />";
    struct Case {
        std::string text;
        bool ok;
        const char* printed;
    };
    // The first two cases lack the event child and the region list. In the third, the event part
    // fails and prints its line, yet the rule is read. The fourth gives both lines in this order,
    // so the event part is read before the rule asks for IsGetDetail, and that missing attribute
    // is what fails the rule.
    const Case cases[] = {
        {"<R IsGetDetail=\"true\">" + list + "</R>", false, ""},
        {"<R IsGetDetail=\"true\"><IntelligentEvent AlarmInterval=\"1\" /></R>", false, ""},
        {"<R IsGetDetail=\"true\"><IntelligentEvent SourceID=\"7\" />" + list + "</R>", true, kAlarmIntervalLine},
        {"<R><IntelligentEvent SourceID=\"7\" />" + list + "</R>", false,
         "IntelligentEventXml::parseDomainXmlNode get AlarmInterval failed \n"
         "TripWireParamXml::parseDomainXmlNode get IsGetDetail failed \n"},
    };
    for (const Case& c : cases) {
        TripWireParam rule;
        rule.setTripWireRegionParamList({TripWireRegionParam()});
        const Read r = read<TripWireParamXml>(c.text, rule);
        EXPECT_EQ(r.ok, c.ok) << c.text;
        EXPECT_EQ(r.printed, c.printed) << c.text;
    }
    // IsGetDetail is "true" in the text but stays false in the record: the event child is looked
    // for before the rule's own attribute is stored.
    TripWireParam rule;
    rule.setSourceID(3);
    ASSERT_FALSE((read<TripWireParamXml>("<R IsGetDetail=\"true\">" + list + "</R>", rule).ok));
    EXPECT_EQ(rule.getSourceID(), 3);  // nothing stored without the event child
    EXPECT_FALSE(rule.getIsGetDetail());
}

// The frame of every analysis mapper, on the tripwire region and rule.
TEST(AnalysisFrameTest, TypeTestListFormsAndEmptyHandles)
{
    TripWireRegionParamXml mapper;
    // The same mapper is used in two ways: through the reference, a record's type is checked while
    // the program runs; through the mapper itself, the typed calls take regions and lists of
    // regions only.
    IDomainXml& any = mapper;

    // Another type number, or a list record of another element type: false both ways.
    TripWireParam rule;
    // A list of rules, not of regions. Both are list records, so the mapper has to look at the
    // element type to refuse it.
    DomainVectorContainer<TripWireParam> rules;
    NodePtr n = node("X");
    EXPECT_FALSE(any.createDomainXmlNode(rule, n));
    EXPECT_FALSE(any.createDomainXmlNode(rules, n));
    EXPECT_EQ(print(n), "<X />\n");
    EXPECT_FALSE(any.parseDomainXmlNode(parse("<X />"), rules));

    // An empty list writes no child; a list element without children empties the list.
    DomainVectorContainer<TripWireRegionParam> regions;
    // The element from the refused writes is used again. A true answer with unchanged text is what
    // tells an accepted empty list from a refusal.
    EXPECT_TRUE(any.createDomainXmlNode(regions, n));
    EXPECT_EQ(print(n), "<X />\n");
    // Two regions are put in so that the empty list after the read is the reader's doing. An
    // element without items is a valid empty list and no failure.
    regions.elements.resize(2);
    EXPECT_TRUE(any.parseDomainXmlNode(parse("<X />"), regions));
    EXPECT_TRUE(regions.elements.empty());

    // Items of any tag are read; a third item that fails leaves the list as it was.
    const std::string item = "<Any TargetTypeConstrain=\"true\" TargetType=\"1\" TargetSizeConstrain=\"false\" "
                             "MinTargetSize=\"2\" MaxTargetSize=\"3\" IsBidirection=\"true\" TriggerDirection=\"4\" />";
    // The items are tagged "Any" and carry all seven attributes of a region, so both are read.
    Read r = readAny<TripWireRegionParamXml>("<L>" + item + item + "</L>", regions);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(regions.elements.size(), 2u);
    r = readAny<TripWireRegionParamXml>("<L>" + item + item + "<Bad TargetTypeConstrain=\"true\" /></L>", regions);
    EXPECT_FALSE(r.ok);
    // The bad item has only TargetTypeConstrain, so its read stops at the next attribute,
    // TargetType, and the list read fails with it.
    EXPECT_EQ(r.printed, "TripWireRegionParamXml::parseDomainXmlNode get TargetType failed \n");
    EXPECT_EQ(regions.elements.size(), 2u);

    // Every form answers false for an empty handle, quietly, also the list writer with
    // an empty list.
    NodePtr empty;
    TripWireRegionParam region;
    std::vector<TripWireRegionParam> items;
    // Created before the calls, so that it collects whatever they print; the last check of this
    // test expects nothing.
    mapper_kit::MapperLines lines;
    EXPECT_FALSE(any.createDomainXmlNode(region, empty));
    EXPECT_FALSE(any.parseDomainXmlNode(empty, region));
    EXPECT_FALSE(mapper.createDomainXmlNode(region, empty));
    EXPECT_FALSE(mapper.parseDomainXmlNode(empty, region));
    // With no items there would be nothing to write, but the handle is checked first, so the
    // answer is false and not the true that an empty list gets on a real element.
    EXPECT_FALSE(mapper.createDomainXmlNode(items, empty));
    EXPECT_FALSE(mapper.parseDomainXmlNode(empty, items));
    // The rule is passed to both the event mapper and the rule mapper, since it contains the event
    // part as well.
    EXPECT_FALSE(IntelligentEventXml().createDomainXmlNode(rule, empty));
    EXPECT_FALSE(IntelligentEventXml().parseDomainXmlNode(empty, rule));
    EXPECT_FALSE(TripWireParamXml().createDomainXmlNode(rule, empty));
    EXPECT_FALSE(TripWireParamXml().parseDomainXmlNode(empty, rule));
    EXPECT_EQ(lines.take(), "");
}

// The factory makes a mapper for exactly the analysis and fisheye records that travel by
// themselves; the nested ones have no entry.
TEST(AnalysisFrameTest, FactoryEntries)
{
    // Comes first because the lookups below rely on the registry: a problem noted there would
    // explain a missing or wrong entry.
    EXPECT_TRUE(DomainRegistry::instance().problems().empty());
    // The type numbers that need a mapper, a name and a record. A new record that travels by
    // itself has to be added here.
    const int made[] = {145,  165,  2001, 2002, 2004, 2005, 2006, 2007, 2009, 2010, 2012, 2013, 2015, 2016,
                        2018, 2019, 2021, 2022, 2024, 2026, 2027, 2028, 2030, 2031, 2033, 2034, 2038, 2039,
                        2040, 2043, 2044, 2046, 4500, 4501, 4502, 4503, 4504, 4505, 4506, 4507, 4508, 4509, 4510};
    // Each number goes full circle: it yields a mapper and a name, the name yields a record, and
    // the record must report the number it started from. This catches two entries that have
    // exchanged their names.
    for (int number : made) {
        std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(number));
        EXPECT_NE(mapper, nullptr) << number;
        std::string name;
        EXPECT_TRUE(DomainFactory::getDomainName(number, name)) << number;
        std::unique_ptr<BaseDomain> record(DomainFactory::createSingleDomain(name));
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(record->getDomainType(), number) << name;
    }
    // Records that exist only inside others, such as the event part with number 2000. Creating a
    // mapper for them by number has to give null.
    for (int number : {2000, 2003, 2008, 2011, 2014, 2017, 2020, 2023, 2025, 2029, 2032, 2035, 2036, 2037, 2042, 2045})
        EXPECT_EQ(std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(number)), nullptr) << number;
}
