// The generic round trip: it passes over the kit's sample mappers and the core
// mappers, and it finds the faults it is there for.

#include "KitSampleRecords.h"
#include "MapperRoundTrip.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mapper_round_trip;

// A record whose mapper has the faults the round trip must find: a key written under
// one name and read under another, a value the reader forgets (both in a QF_CUSTOM
// row), and a list written under one name (the custom row) and read under another.
#define QF_ROUNDTRIPPROBE_FIELDS(F)        \
    F(int32_t, Good, 0)                    \
    F(int32_t, Renamed, 0)                 \
    F(std::string, Forgotten, "")          \
    F(std::vector<InetAddr>, Peers, )

class RoundTripProbe : public DomainRecord<90020> {
public:
    QF_RECORD_FIELDS(RoundTripProbe, QF_ROUNDTRIPPROBE_FIELDS)
};

QF_DECLARE_DOMAIN_XML(RoundTripProbeXml, RoundTripProbe);

namespace {

bool writeProbe(const BaseDomain& record, SafePointer<DomainXmlNode>& node)
{
    const auto& probe = static_cast<const RoundTripProbe&>(record);
    node->setProperty("Renamed", probe.getRenamed());
    node->setProperty("Forgotten", probe.getForgotten());
    SafePointer<DomainXmlNode> list(new DomainXmlNode("PeerList"));
    InetAddrXml().createDomainXmlNode(probe.getPeers(), list);
    node->appendChildNode(list);
    return true;
}

bool readProbe(const SafePointer<DomainXmlNode>& node, BaseDomain& record)
{
    auto& probe = static_cast<RoundTripProbe&>(record);
    int value = 0;
    node->getProperty("Renamd", &value);
    probe.setRenamed(value);
    return true;
}

const domain_xml::CustomOps kProbeOps = {writeProbe, readProbe};

} // namespace

using namespace domain_xml;
// clang-format off
QF_DOMAIN_XML_MAP(RoundTripProbeXml, "RoundTripProbe", QF_BASE_DOMAIN,
    QF_FIELD(Good, "Good"),
    QF_LIST(Peers, "Peers", InetAddrXml, ReadOnly),
    QF_CUSTOM("Probe", &kProbeOps))
// clang-format on

namespace {

std::vector<std::string> paths(const std::vector<Difference>& differences)
{
    std::vector<std::string> out;
    for (const Difference& d : differences)
        out.push_back(d.step + " " + d.path);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(MapperRoundTripTest, KitSampleMappersSurvive)
{
    expectNoDifferences(roundTripMapper<KitSampleXml>("Sample"));
    expectNoDifferences(roundTripMapper<KitStrictXml>("S"));  // "Label" is WriteOnly in its table
    expectNoDifferences(roundTripMapper<KitDerivedXml>("D"));
    expectNoDifferences(roundTripMapper<KitRuleXml>("R"));
    expectNoDifferences(roundTripMapper<KitEventXml>("IntelligentEvent"));
    expectNoDifferences(roundTripMapper<KitAbilityXml>("A"));
    expectNoDifferences(roundTripMapper<KitRegionXml>("R"));
}

TEST(MapperRoundTripTest, CoreMappersSurvive)
{
    const std::vector<int> types = mapperTypesOf(registerCoreDomains);
    EXPECT_FALSE(types.empty());
    expectNoDifferences(roundTripFamily(registerCoreDomains));
}

TEST(MapperRoundTripTest, FindsRenamedForgottenAndUnreadKeys)
{
    const std::vector<Difference> found = roundTripMapper<RoundTripProbeXml>("Probe");
    // The table gave the list two items; the custom row left the two attributes at their
    // zeros, which were given values in the printed text.
    EXPECT_EQ(paths(found), (std::vector<std::string>{"filled Probe/PeerList/InetAddr[0]",
                                                      "filled Probe/PeerList/InetAddr[1]", "filled Probe@Forgotten",
                                                      "filled Probe@Renamed"}));
    for (const Difference& d : found)
        EXPECT_EQ(d.mapper, "RoundTripProbeXml");
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[1].describe(),
              "RoundTripProbeXml (Probe), filled: Probe@Forgotten: sent \"r9\", got \"\"");

    // Named as one-way, with the reason, they pass.
    const std::vector<OneWay> oneWay = {{"Probe", "Renamed", "read under the old name"},
                                        {"Probe", "Probe@Forgotten", "never read"},
                                        {"Probe", "PeerList", "read as \"Peers\""}};
    expectNoDifferences(roundTripMapper<RoundTripProbeXml>("Probe", oneWay));

    // An entry that nothing needed is reported, so that the list stays true.
    std::vector<OneWay> stale = oneWay;
    stale.push_back({"Probe", "Good", "no reason any more"});
    EXPECT_EQ(paths(roundTripMapper<RoundTripProbeXml>("Probe", stale)),
              (std::vector<std::string>{"one-way list Good"}));
}

TEST(MapperRoundTripTest, ReportsAReaderThatFails)
{
    Subject subject;
    subject.element = "Fails";
    subject.mapper = "FailingXml";
    subject.make = [] { return std::unique_ptr<BaseDomain>(new RoundTripProbe()); };
    subject.write = [](const BaseDomain& record, SafePointer<DomainXmlNode>& node) {
        return RoundTripProbeXml().createDomainXmlNode(static_cast<const RoundTripProbe&>(record), node);
    };
    subject.read = [](const SafePointer<DomainXmlNode>&, BaseDomain&) { return false; };
    const std::vector<Difference> found = roundTrip(subject);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].step.rfind("default: reader answered false", 0), 0u) << found[0].describe();
    EXPECT_EQ(found[0].mapper, "FailingXml");
}
