/*
 * Checks the mappers for the camera tamper and bad signal rules and for the matching abilities. A
 * rule is written as one attribute of its own plus a nested IntelligentEvent child, and the tests
 * use the source ID as a marker to see how far a failed read got. The abilities are checked for
 * their exact default text, for which attributes are required, and for what happens when a child
 * element is absent or a text is too long. Expected debug lines are compared together with the
 * results, since some failures are silent.
 */
#include "DomainXml/Analysis/CameraTamperBadSignalXml.h"

#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

namespace {

// An event complete enough to be read without any debug line, so the lines seen in the tests come
// from the rule around it. SourceID 5 differs from the 0 of a fresh record and shows whether the
// event was read.
const char* const kTamperEvent = "<IntelligentEvent SourceID=\"5\" AlarmInterval=\"1\"><ScheduleTimeParam />"
                                 "<AlarmLinkageParamList /><PTZActionParamList /><AlarmOutActionList />"
                                 "<RecordActionParamList /></IntelligentEvent>";

// Parses the printed text again and counts direct children only; what the event itself contains
// does not add to the number.
int childCount(const std::string& text)
{
    NodePtr n = parse(text);
    std::vector<NodePtr> children;
    n->getChildNodes(children);
    return static_cast<int>(children.size());
}

} // namespace

TEST(CameraTamperBadSignalXmlTest, RulesHoldTheEventPartAndOneAttribute)
{
    CameraTamperParam tamper;
    tamper.setMinTime(30);
    const std::string tamperText = written<CameraTamperParamXml>(tamper, "CameraTamperParam");
    // Only the start of the text is compared, as the event's remaining content is not the subject
    // here. The closing space makes sure that the source type is exactly 19.
    const std::string tamperHead = "<CameraTamperParam MinTime=\"30\">\n\t<IntelligentEvent SourceType=\"19\" ";
    EXPECT_EQ(tamperText.substr(0, tamperHead.size()), tamperHead);
    EXPECT_EQ(childCount(tamperText), 1);
    const std::string signalText = written<SignalBadParamXml>(SignalBadParam(), "SignalBadParam");
    const std::string signalHead = "<SignalBadParam IsGetDetail=\"false\">\n\t<IntelligentEvent SourceType=\"18\" ";
    EXPECT_EQ(signalText.substr(0, signalHead.size()), signalHead);
    EXPECT_EQ(childCount(signalText), 1);

    struct Case {
        std::string text;
        bool ok;
        const char* printed;
        int sourceId;
    };
    // Without an event the read fails silently. With an event but no MinTime it also fails, yet
    // the source ID is already 5, so the event is read before the attribute. In the third case the
    // event stops at AlarmInterval, but the rule ignores that failure and succeeds.
    const Case cases[] = {
        {"<R MinTime=\"3\" />", false, "", 0},
        {std::string("<R>") + kTamperEvent + "</R>", false, "CameraTamperParamXml::parseDomainXmlNode get MinTime failed \n", 5},
        {"<R MinTime=\"3\"><IntelligentEvent SourceID=\"5\" /></R>", true,
         "IntelligentEventXml::parseDomainXmlNode get AlarmInterval failed \n", 5},
    };
    for (const Case& c : cases) {
        CameraTamperParam record;
        const Read r = read<CameraTamperParamXml>(c.text, record);
        EXPECT_EQ(r.ok, c.ok) << c.text;
        EXPECT_EQ(r.printed, c.printed) << c.text;
        EXPECT_EQ(record.getSourceID(), c.sourceId) << c.text;
    }
    SignalBadParam signal;
    const Read r = read<SignalBadParamXml>(std::string("<R>") + kTamperEvent + "</R>", signal);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "SignalBadParamXml::parseDomainXmlNode get IsGetDetail failed \n");
    ASSERT_TRUE((read<SignalBadParamXml>(std::string("<R IsGetDetail=\"TRUE\">") + kTamperEvent + "</R>", signal).ok));
    EXPECT_TRUE(signal.getIsGetDetail());
}

TEST(CameraTamperBadSignalXmlTest, AbilitiesAndTheirAttributeOrder)
{
    EXPECT_EQ(written<CameraTamperAbilityXml>(CameraTamperAbility(), "CameraTamperAbility"),
              "<CameraTamperAbility enable=\"false\" LibId=\"0\">\n"
              "\t<MinTime enable=\"false\" min=\"0\" max=\"0\" />\n"
              "</CameraTamperAbility>\n");
    EXPECT_EQ(written<SignalBadAbilityXml>(SignalBadAbility(), "SignalBadAbility"),
              "<SignalBadAbility LibId=\"0\" enable=\"false\">\n"
              "\t<DetailGet enable=\"false\" />\n"
              "</SignalBadAbility>\n");
    // The two abilities write and check their attributes in opposite order: enable before LibId
    // for tamper, LibId before enable for signal. The third value is the word used in the debug
    // line, here "Enable" with a capital.
    expectRequiredInOrder<CameraTamperAbilityXml, CameraTamperAbility>(
        "CameraTamperAbilityXml", {{"enable", "true", "Enable"}, {"LibId", "1", nullptr}},
        "<MinTime enable=\"true\" min=\"1\" max=\"2\" />");
    expectRequiredInOrder<SignalBadAbilityXml, SignalBadAbility>(
        "SignalBadAbilityXml", {{"LibId", "1", nullptr}, {"enable", "true", "Enable"}}, "<DetailGet enable=\"true\" />");

    // The flag starts as true, so the final check proves that an absent DetailGet resets it. The
    // read still succeeds and only gives a line.
    SignalBadAbility signal;
    signal.setDetailGetEnable(true);
    const Read r = read<SignalBadAbilityXml>("<A LibId=\"1\" enable=\"true\" />", signal);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.printed,
              "IntelligenceAnalyseAbilityXml Failed! get DetailGet Node In A Node failed! can not find this node! \n");
    EXPECT_FALSE(signal.getDetailGetEnable());
}

TEST(CameraTamperBadSignalXmlTest, TamperUnitHoldsElevenCharacters)
{
    struct Case {
        const char* unit;
        const char* stored;
    };
    // Eleven characters are stored. With twelve the text is not cut short: the old unit stays, and
    // the maximum of 9 is still taken.
    for (const Case& c : {Case{"12345678901", "12345678901"}, Case{"123456789012", "old"}}) {
        CameraTamperAbility ability;
        ability.setMinTimeUnit("old");
        const Read r = read<CameraTamperAbilityXml>(
            std::string("<A enable=\"true\" LibId=\"1\"><MinTime enable=\"true\" min=\"1\" max=\"9\" unit=\"") +
                c.unit + "\" /></A>",
            ability);
        EXPECT_TRUE(r.ok);
        EXPECT_STREQ(ability.getMinTimeUnit(), c.stored);
        EXPECT_EQ(ability.getMinTimeMax(), 9);
    }
    // An absent MinTime element does not fail the read; a fresh ability stays disabled with an
    // empty unit.
    CameraTamperAbility thin;
    ASSERT_TRUE((read<CameraTamperAbilityXml>("<A enable=\"true\" LibId=\"1\" />", thin).ok));
    EXPECT_FALSE(thin.getMinTimeEnable());
    EXPECT_STREQ(thin.getMinTimeUnit(), "");
}
