// People counting: the rule, its counting lines and ability, and the queries.

#include "DomainXml/Analysis/PeopleCountingQueriesXml.h"
#include "DomainXml/Analysis/PeopleCountingXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// Order matters here, because tests cut this list to its first entries or change one by index: a
// prefix of 9 leaves out HCountMin, and index 5 is the enable flag. The numbers differ from one
// another and from 0, so a value stored in the wrong field shows up.
const std::vector<Attribute> kHcntAbilityAttributes = {
    {"LibId", "1", nullptr},        {"RegionEnable", "true", nullptr},           {"EdgeNum", "2", nullptr},
    {"MaxRegionNum", "3", nullptr}, {"DetailGetEnable", "true", nullptr},        {"enable", "true", "Enable"},
    {"TriggerDirectionEnable", "true", nullptr}, {"HCountEnable", "true", nullptr}, {"HCountMax", "4", nullptr},
    {"HCountMin", "5", nullptr}};

// Positions count: a prefix of 6 drops EndTime, and indexes 2 and 3 are the device texts that the
// length test replaces.
const std::vector<Attribute> kHcntConditionAttributes = {
    {"Type", "1", nullptr},     {"Interval", "2", nullptr},     {"DeviceId", "dev", nullptr}, {"DeviceIp", "ip", nullptr},
    {"CameraId", "3", nullptr}, {"BeginTime", "1000", nullptr}, {"EndTime", "2000", nullptr}};

// A prefix of 2 holds Time and NumIn, so NumOut is then the first attribute found missing.
const std::vector<Attribute> kHcntItemAttributes = {
    {"Time", "7", "nTime"},       {"NumIn", "1", nullptr},    {"NumOut", "2", nullptr},
    {"DeviceId", "dev", nullptr}, {"DeviceIp", "ip", nullptr}, {"CameraId", "3", nullptr}};

} // namespace

// Pins the exact text of a rule, then gives the list reader a rule with an event child. Unlike the
// perimeter and tripwire rules, this one writes no IntelligentEvent element.
TEST(PeopleCountingXmlTest, RuleHasNoEventPartAndOneListChild)
{
    HCNTParam rule;
    rule.setSaveInterval(5);
    HCNTRegionParam line;
    line.setTriggerDirection(1);
    rule.setHCNTRegionParamList({line});
    // Fields that were not set are written with their defaults, and the line gets a TripWireLine
    // child with four zeros although none was set.
    const std::string text = written<HCNTParamXml>(rule, "HCNTParam");
    EXPECT_EQ(text,
              "<HCNTParam SaveInterval=\"5\" MAXHCount=\"0\" IsGetDetail=\"false\">\n"
              "\t<HCNTRegionParamList>\n"
              "\t\t<HCNTRegionParam TriggerDirection=\"1\">\n"
              "\t\t\t<TripWireLine LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" LineCrossEndY=\"0\" />\n"
              "\t\t</HCNTRegionParam>\n"
              "\t</HCNTRegionParamList>\n"
              "</HCNTParam>\n");
    // The empty list must still be written as a child, because a rule without HCNTRegionParamList
    // is refused on reading.
    EXPECT_EQ(written<HCNTParamXml>(HCNTParam(), "HCNTParam"),
              "<HCNTParam SaveInterval=\"0\" MAXHCount=\"0\" IsGetDetail=\"false\">\n"
              "\t<HCNTRegionParamList />\n"
              "</HCNTParam>\n");

    // An "IntelligentEvent" child is not looked at: in the list form the event part is a
    // new rule's (source type 20).
    DomainVectorContainer<HCNTParam> rules;
    // The list entry is called Line instead of HCNTRegionParam and is accepted all the same, so
    // entries are not matched by name. It has no TripWireLine either, which does not fail the
    // read.
    const Read r = readAny<HCNTParamXml>(
        "<L><HCNTParam SaveInterval=\"1\" MAXHCount=\"2\" IsGetDetail=\"true\"><IntelligentEvent SourceType=\"3\" "
        "AlarmInterval=\"4\" /><HCNTRegionParamList><Line TriggerDirection=\"6\" /></HCNTRegionParamList></HCNTParam></L>",
        rules);
    EXPECT_TRUE(r.ok);
    ASSERT_EQ(rules.elements.size(), 1u);
    EXPECT_EQ(rules.elements[0].getSourceType(), 20);
    EXPECT_EQ(rules.elements[0].getAlarmInterval(), 0);
    ASSERT_EQ(rules.elements[0].getHCNTRegionParamList().size(), 1u);
    EXPECT_EQ(rules.elements[0].getHCNTRegionParamList()[0].getTriggerDirection(), 6);
}

TEST(PeopleCountingXmlTest, RuleAttributesAreRequiredAndTheListSilently)
{
    // The empty list is passed as a child so that the attribute left out is the only reason for a
    // failure.
    expectRequiredInOrder<HCNTParamXml, HCNTParam>(
        "HCNTParamXml", {{"SaveInterval", "1", nullptr}, {"MAXHCount", "2", nullptr}, {"IsGetDetail", "true", nullptr}},
        "<HCNTRegionParamList />");
    HCNTParam rule;
    // All three attributes are present and the list is not. The read fails without a message, yet
    // the attributes keep their new values because they are stored before the list is looked for.
    const Read r = read<HCNTParamXml>("<R SaveInterval=\"1\" MAXHCount=\"2\" IsGetDetail=\"true\" />", rule);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "");
    EXPECT_EQ(rule.getMAXHCount(), 2);
    EXPECT_TRUE(rule.getIsGetDetail());

    HCNTRegionParam line;
    LineCross held;
    held.setLineCrossEndY(4.0f);
    line.setTripWireLine(held);
    // A missing TripWireLine is no error and leaves the held line alone, so the 4.0 set above
    // survives. The reverse case below has the child but not TriggerDirection, and that one fails
    // with a message.
    const Read l = read<HCNTRegionParamXml>("<L TriggerDirection=\"2\" />", line);
    EXPECT_TRUE(l.ok);
    EXPECT_EQ(line.getTripWireLine().getLineCrossEndY(), 4.0f);
    const Read m = read<HCNTRegionParamXml>("<L><TripWireLine /></L>", line);
    EXPECT_FALSE(m.ok);
    EXPECT_EQ(m.printed, "HCNTRegionParamXml::parseDomainXmlNode get TriggerDirection failed \n");
}

// Checks the default text, the required attributes, and what is already stored when a read stops
// at the last one.
TEST(PeopleCountingXmlTest, AbilityIsTenPlainAttributes)
{
    EXPECT_EQ(written<HCNTAbilityXml>(HCNTAbility(), "HCNTAbility"),
              "<HCNTAbility LibId=\"0\" RegionEnable=\"false\" EdgeNum=\"0\" MaxRegionNum=\"0\" DetailGetEnable=\"false\" "
              "enable=\"false\" TriggerDirectionEnable=\"false\" HCountEnable=\"false\" HCountMax=\"0\" "
              "HCountMin=\"0\" />\n");
    expectRequiredInOrder<HCNTAbilityXml, HCNTAbility>("HCNTAbilityXml", kHcntAbilityAttributes);

    // "1" is no flag text: false, and the reading goes on; the nine before a missing
    // "HCountMin" are stored.
    std::vector<Attribute> attributes = kHcntAbilityAttributes;
    attributes[5].value = "1";
    HCNTAbility ability;
    ASSERT_FALSE((read<HCNTAbilityXml>(elementText("A", attributes, 9, ""), ability).ok));
    // A new record holds false here as well, so it is the HCountMax check below that shows the
    // reading went past the enable flag.
    EXPECT_FALSE(ability.getenable());
    EXPECT_EQ(ability.getHCountMax(), 4);
    EXPECT_EQ(ability.getHCountMin(), 0);
}

TEST(PeopleCountingQueriesXmlTest, ConditionAndItemRequireEveryAttribute)
{
    EXPECT_EQ(written<HCNTQueryConditionXml>(HCNTQueryCondition(), "HCNTQueryCondition"),
              "<HCNTQueryCondition Type=\"0\" Interval=\"0\" DeviceId=\"\" DeviceIp=\"\" CameraId=\"0\" BeginTime=\"0\" "
              "EndTime=\"0\" />\n");
    EXPECT_EQ(written<HCNTItemXml>(HCNTItem(), "HCNTItem"),
              "<HCNTItem Time=\"0\" NumIn=\"0\" NumOut=\"0\" DeviceId=\"\" DeviceIp=\"\" CameraId=\"0\" />\n");
    expectRequiredInOrder<HCNTQueryConditionXml, HCNTQueryCondition>("HCNTQueryConditionXml", kHcntConditionAttributes,
                                                                      "", "", {"BeginTime", "EndTime"});
    expectRequiredInOrder<HCNTItemXml, HCNTItem>("HCNTItemXml", kHcntItemAttributes);

    HCNTQueryCondition condition;
    // Six of the seven attributes are given, so only EndTime is missing. The values read before it
    // stay in the record although the read returns false.
    ASSERT_FALSE((read<HCNTQueryConditionXml>(elementText("C", kHcntConditionAttributes, 6, ""), condition).ok));
    EXPECT_EQ(condition.getBeginTime(), 1000);
    EXPECT_STREQ(condition.getDeviceIp(), "ip");
}

// Times are held as int64_t but written as signed 32-bit numbers, so only values from -2147483648
// to 2147483647 come back unchanged.
TEST(PeopleCountingQueriesXmlTest, TimesTravelAsTheirLow32Bits)
{
    struct Case {
        int64_t time;
        const char* text;
        int64_t back;
    };
    // 2^32 + 5 loses its upper half and becomes 5. 2^31 has just the top bit of the low half set,
    // which as a signed 32-bit number is -2147483648. 1000 and -1 fit and survive.
    for (const Case& c : {Case{1000, "1000", 1000}, Case{-1, "-1", -1}, Case{(int64_t(1) << 32) + 5, "5", 5},
                          Case{int64_t(1) << 31, "-2147483648", -2147483648LL}}) {
        HCNTQueryCondition condition;
        condition.setBeginTime(c.time);
        condition.setEndTime(c.time);
        const std::string text = written<HCNTQueryConditionXml>(condition, "C");
        // Both times are checked in the text, where they must stand next to each other in this
        // order.
        EXPECT_NE(text.find(std::string("BeginTime=\"") + c.text + "\" EndTime=\"" + c.text + "\""), std::string::npos)
            << text;
        HCNTQueryCondition back;
        ASSERT_TRUE((read<HCNTQueryConditionXml>(text, back).ok));
        EXPECT_EQ(back.getEndTime(), c.back);
        HCNTItem item;
        // The item's Time goes through the same narrowing, so it must come back as the same number
        // as the condition's times.
        item.setTime(c.time);
        HCNTItem itemBack;
        ASSERT_TRUE((read<HCNTItemXml>(written<HCNTItemXml>(item, "I"), itemBack).ok));
        EXPECT_EQ(itemBack.getTime(), c.back);
    }
}

// A device text must be present, but one that is too long is no error: the read succeeds, prints
// nothing and leaves the old field value.
TEST(PeopleCountingQueriesXmlTest, DeviceTextsThatDoNotFitAreKeptQuietly)
{
    struct Case {
        std::size_t idLength;
        std::size_t ipLength;
        bool idStored;
        bool ipStored;
    };
    // These are the exact limits: 32 characters fit in DeviceId and 33 do not, 48 fit in DeviceIp
    // and 49 do not.
    for (const Case& c : {Case{32, 48, true, true}, Case{33, 49, false, false}}) {
        std::vector<Attribute> attributes = kHcntConditionAttributes;
        const std::string id(c.idLength, 'i');
        const std::string ip(c.ipLength, 'p');
        // The replacement is done on a copy made for each case, and id and ip live to the end of
        // the loop body, past the read that uses their text.
        attributes[2].value = id.c_str();
        attributes[3].value = ip.c_str();
        HCNTQueryCondition condition;
        // Only the id gets an earlier value, so a refused id must read "old" while a refused ip
        // must still be empty.
        condition.setDeviceId("old");
        const Read r = read<HCNTQueryConditionXml>(elementText("C", attributes, attributes.size(), ""), condition);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.printed, "");
        EXPECT_EQ(std::string(condition.getDeviceId()), c.idStored ? id : std::string("old"));
        EXPECT_EQ(std::string(condition.getDeviceIp()), c.ipStored ? ip : std::string());
    }
}

// The item list is replaced as a whole or not at all, and the single item set first is the marker
// that shows which happened.
TEST(PeopleCountingQueriesXmlTest, ResultNeedsItsListAndEveryItem)
{
    EXPECT_EQ(written<HCNTQueryResultXml>(HCNTQueryResult(), "HCNTQueryResult"),
              "<HCNTQueryResult>\n\t<HCNTItemList />\n</HCNTQueryResult>\n");
    HCNTQueryResult result;
    result.setHCNTItemList({HCNTItem()});
    Read r = read<HCNTQueryResultXml>("<R />", result);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "");
    const std::string good = elementText("HCNTItem", kHcntItemAttributes, kHcntItemAttributes.size(), "");
    const std::string noNumOut = elementText("HCNTItem", kHcntItemAttributes, 2, "");
    // Two complete items come before the one without NumOut, yet the size stays 1: items read
    // before the failure are not handed to the result.
    r = read<HCNTQueryResultXml>("<R><HCNTItemList>" + good + good + noNumOut + "</HCNTItemList></R>", result);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "HCNTItemXml::parseDomainXmlNode get NumOut failed \n");
    EXPECT_EQ(result.getHCNTItemList().size(), 1u);
    // The size is 2 and not 3, so a successful read replaces the held item instead of adding to
    // it.
    r = read<HCNTQueryResultXml>("<R><HCNTItemList>" + good + good + "</HCNTItemList></R>", result);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(result.getHCNTItemList().size(), 2u);
    // An empty list element is valid and clears the items, whereas a missing one fails.
    r = read<HCNTQueryResultXml>("<R><HCNTItemList /></R>", result);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(result.getHCNTItemList().empty());
}
