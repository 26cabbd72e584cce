/*
 * Runs one set of checks over three rule kinds: object moved, object left and no parking.
 * checkKind() takes the classes of a kind as template arguments and its name as text, and builds
 * the expected tags and message heads from that name. For each kind it covers default output,
 * required attributes, partial and failing reads, and the factories. One further test covers the
 * unit text of a capability, which is the same for all three in form but is tried on one ability.
 */
#include "DomainXml/Analysis/ObjectMovedObjectLeftNoParkingXml.h"

#include "DomainXml/MapperTestKit.h"
#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/Codec/DomainXmlFactory.h"

#include <gtest/gtest.h>

#include <memory>

using namespace mapper_kit;

namespace {

// The lines carry their own tabs and line ends because they are pasted between the opening and
// closing tags of the expected ability text.
const char* const kHeldDefaultAbilityChildren =
    "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
    "\t<DetailGet enable=\"false\" />\n"
    "\t<MinTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
    "\t<MaxTargetSize enable=\"false\" min=\"0\" max=\"0\" />\n"
    "\t<MinTime enable=\"false\" min=\"0\" max=\"0\" />\n";

const std::vector<Attribute> kHeldRegionAttributes = {
    {"MinTargetSize", "1", nullptr}, {"MaxTargetSize", "2", nullptr}, {"MinTime", "3", nullptr}};
const std::vector<Attribute> kHeldAbilityAttributes = {{"LibId", "1", nullptr}, {"enable", "true", "Enable"}};
// Each capability is given in full, so that a failing read in the attribute check points to LibId
// or enable.
const std::string kHeldAbilityChildren = "<Region enable=\"true\" edgeNum=\"4\" maxRegionNum=\"2\" /><DetailGet enable=\"true\" />"
                                     "<MinTargetSize enable=\"true\" min=\"1\" max=\"2\" />"
                                     "<MaxTargetSize enable=\"true\" min=\"1\" max=\"2\" />"
                                     "<MinTime enable=\"true\" min=\"1\" max=\"2\" />";

// The checks that the three kinds share, run on each kind's classes and names.
template <class RuleXml, class Rule, class RegionXml, class Region, class AbilityXml, class Ability>
void checkKind(const char* kind, int sourceType)
{
    // The names follow one pattern: "ObjMoved" gives ObjMovedParam, ObjMovedRegionParam,
    // ObjMovedRegionParamList and ObjMovedAbility. A kind whose classes are named differently
    // can't use this function.
    const std::string rule = std::string(kind) + "Param";
    const std::string region = std::string(kind) + "RegionParam";
    const std::string list = region + "List";
    const std::string ability = std::string(kind) + "Ability";

    // Default elements, exactly.
    const std::string defaultRule = written<RuleXml>(Rule(), rule.c_str());
    // Comparing the start of the text proves that IsGetDetail is the rule's sole attribute and
    // that the event is its first child.
    const std::string head = "<" + rule + " IsGetDetail=\"false\">\n\t<IntelligentEvent ";
    EXPECT_EQ(defaultRule.substr(0, head.size()), head);
    EXPECT_NE(defaultRule.find("SourceType=\"" + std::to_string(sourceType) + "\""), std::string::npos);
    EXPECT_NE(defaultRule.find("\t<" + list + " />\n</" + rule + ">\n"), std::string::npos);
    EXPECT_EQ(written<RegionXml>(Region(), region.c_str()),
              "<" + region + " MinTargetSize=\"0\" MaxTargetSize=\"0\" MinTime=\"0\">\n\t<Region />\n</" + region + ">\n");
    EXPECT_EQ(written<AbilityXml>(Ability(), ability.c_str()),
              "<" + ability + " LibId=\"0\" enable=\"false\">\n" + kHeldDefaultAbilityChildren + "</" + ability + ">\n");

    // Strict attributes, in order, with the kind's heads.
    expectRequiredInOrder<RegionXml, Region>((region + "Xml").c_str(), kHeldRegionAttributes);
    expectRequiredInOrder<AbilityXml, Ability>((ability + "Xml").c_str(), kHeldAbilityAttributes, kHeldAbilityChildren);

    // A region without "Region", or with one without corners, keeps its polygon; a list
    // item of any tag is a region; a failing second region keeps the rule's list.
    Region held;
    PolygonArea polygon;
    polygon.addPoint(1.0f, 2.0f);
    held.setRegion(polygon);
    const std::string attributes = " MinTargetSize=\"1\" MaxTargetSize=\"2\" MinTime=\"3\"";
    for (const std::string& children : {std::string(), std::string("<Region />")}) {
        const Read r = read<RegionXml>("<R" + attributes + ">" + children + "</R>", held);
        EXPECT_TRUE(r.ok) << kind << children;
        EXPECT_EQ(held.getRegion().getPoints().size(), 1u) << kind << children;
    }
    // The event is complete, so failures further down come from the flag or the region list.
    const std::string event = "<IntelligentEvent AlarmInterval=\"1\" SourceID=\"6\"><ScheduleTimeParam />"
                              "<AlarmLinkageParamList /><PTZActionParamList /><AlarmOutActionList />"
                              "<RecordActionParamList /></IntelligentEvent>";
    Rule record;
    record.setIsGetDetail(false);
    // "TRUE" is accepted as true whatever its case. The flag is set to false just before, so the
    // result must come from the text.
    Read r = read<RuleXml>("<X IsGetDetail=\"TRUE\">" + event + "<" + list + "><Any" + attributes +
                                   "><Region><VLPoint Xval=\"5\" Yval=\"6\" /></Region></Any></" + list + "></X>",
                               record);
    EXPECT_TRUE(r.ok) << kind;
    EXPECT_TRUE(record.getIsGetDetail());
    // "1" reads as false and replaces the true stored by the previous read. The second region, B,
    // has no MinTime and makes the list fail.
    r = read<RuleXml>("<X IsGetDetail=\"1\">" + event + "<" + list + "><A" + attributes + " /><B MinTargetSize=\"1\" "
                              "MaxTargetSize=\"2\" /></" + list + "></X>",
                          record);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, region + "Xml::parseDomainXmlNode get MinTime failed \n");
    EXPECT_FALSE(record.getIsGetDetail());  // stored before the list failed
    EXPECT_EQ(record.getSourceID(), 6);
    r = read<RuleXml>("<X>" + event + "<" + list + " /></X>", record);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, rule + "Xml::parseDomainXmlNode get IsGetDetail failed \n");
    // A missing list fails the read but prints nothing, unlike a missing flag. Callers have to
    // look at the result, not at the output.
    r = read<RuleXml>("<X IsGetDetail=\"true\">" + event + "</X>", record);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.printed, "");
    // An empty list element is enough for success; the list has to be there, not filled.
    r = read<RuleXml>("<X IsGetDetail=\"true\">" + event + "<" + list + " /></X>", record);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(record.getIsGetDetail());

    // The rule and ability are made by name; the region has no factory entry.
    for (const std::string& name : {rule, ability}) {
        // The name leads to a record and the record's domain type to its mapper. Both objects are
        // owned by the caller, and the mapper is deleted as soon as the comparison is done.
        std::unique_ptr<BaseDomain> made(DomainFactory::createSingleDomain(name));
        ASSERT_NE(made, nullptr) << name;
        EXPECT_NE(std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(made->getDomainType())), nullptr);
    }
    // The type constant is used directly because no region can be made by name; for a type without
    // an entry the factory returns null.
    EXPECT_EQ(std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(Region::kDomainType)), nullptr);
}

} // namespace

TEST(ObjectMovedObjectLeftNoParkingXmlTest, ObjectMoved)
{
    // The text must match the prefix of the class names, and 14 is the source type written in this
    // kind's event. The object left kind has 13 and no parking has 17.
    checkKind<ObjMovedParamXml, ObjMovedParam, ObjMovedRegionParamXml, ObjMovedRegionParam, ObjMovedAbilityXml,
              ObjMovedAbility>("ObjMoved", 14);
}

TEST(ObjectMovedObjectLeftNoParkingXmlTest, ObjectLeft)
{
    checkKind<ObjLeftParamXml, ObjLeftParam, ObjLeftRegionParamXml, ObjLeftRegionParam, ObjLeftAbilityXml,
              ObjLeftAbility>("ObjLeft", 13);
}

TEST(ObjectMovedObjectLeftNoParkingXmlTest, NoParking)
{
    checkKind<NoParkingParamXml, NoParkingParam, NoParkingRegionParamXml, NoParkingRegionParam, NoParkingAbilityXml,
              NoParkingAbility>("NoParking", 17);
}

TEST(ObjectMovedObjectLeftNoParkingXmlTest, UnitsOfNineCharactersTravelAndLongerOnesAreRefused)
{
    ObjMovedAbility ability;
    // Nine characters is the longest unit that is kept. The unit attribute appears in the text
    // because it is not empty.
    ability.setMinTimeUnit("123456789");
    ability.setMinTimeMax(60);
    const std::string text = written<ObjMovedAbilityXml>(ability, "ObjMovedAbility");
    EXPECT_NE(text.find("<MinTime enable=\"false\" min=\"0\" max=\"60\" unit=\"123456789\" />"), std::string::npos);
    ObjMovedAbility back;
    ASSERT_TRUE((read<ObjMovedAbilityXml>(text, back).ok));
    EXPECT_STREQ(back.getMinTimeUnit(), "123456789");
    ObjMovedAbility fresh;
    // The ten-character unit is dropped whole, not cut to nine, and the read goes on: the same
    // element still delivers its max of 2. A Region without attributes does not fail the read
    // either.
    const Read r = read<ObjMovedAbilityXml>(
        "<A LibId=\"1\" enable=\"true\"><Region /><DetailGet enable=\"true\" unit=\"x\" />"
        "<MinTargetSize enable=\"true\" min=\"1\" max=\"2\" unit=\"1234567890\" />"
        "<MaxTargetSize enable=\"true\" min=\"1\" max=\"2\" /><MinTime enable=\"true\" min=\"1\" max=\"2\" /></A>",
        fresh);
    EXPECT_TRUE(r.ok);
    EXPECT_STREQ(fresh.getMinTargetSizeUnit(), "");
    EXPECT_EQ(fresh.getMinTargetSizeMax(), 2);
}
