/*
 * Checks the fisheye ability mappers, which nest: an ability holds one mount ability and a list of
 * video abilities, and each video ability holds a list of dewarp modes. The tests compare exact
 * texts for default and filled records, then read texts with gaps to fix which parts are reset and
 * which keep their old value, since this differs from part to part. The last tests go through the
 * codec, the mapper's base interface and the factories, where types are matched at run time.
 */
#include "DomainXml/Analysis/FisheyeAbilitiesXml.h"

#include "DomainXml/MapperTestKit.h"
#include "DomainXml/Codec/DomainCodec.h"
#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/Codec/DomainRegistry.h"
#include "DomainXml/Codec/DomainXmlFactory.h"

#include <gtest/gtest.h>

#include <memory>

using namespace mapper_kit;

namespace {

FisheyeDewarpMode dewarpMode(int mode, bool moveable)
{
    FisheyeDewarpMode m;
    m.setDewarpMode(mode);
    m.setMoveable(moveable);
    return m;
}

// A record whose values differ from the defaults at each level. The mount types 2, 0, 5 are
// deliberately out of order and contain a zero, so sorting or dropping zeros would show.
FisheyeAbility filledAbility()
{
    FisheyeMountAbility mount;
    mount.setFisheyeMountTypeList({2, 0, 5});
    FisheyeVideoAbility video;
    video.setFisheyeVideoMode(3);
    video.setDewarpModeList({dewarpMode(1, true), dewarpMode(4, false)});
    FisheyeAbility ability;
    ability.setFisheyeSupportFlag(true);
    ability.setFishMountAbility(mount);
    ability.setFisheyeVideoAbilityList({video});
    return ability;
}

} // namespace

TEST(FisheyeAbilitiesXmlTest, DefaultAbilityPrintsExactly)
{
    // Empty lists still write their container element, so FisheyeMountTypeList and
    // FisheyeVideoAbilityList appear even with nothing in them.
    EXPECT_EQ((written<FisheyeAbilityXml>(FisheyeAbility(), "FisheyeAbility")),
              "<FisheyeAbility FisheyeSupportFlag=\"false\">\n"
              "\t<FishMountAbility>\n"
              "\t\t<FisheyeMountTypeList />\n"
              "\t</FishMountAbility>\n"
              "\t<FisheyeVideoAbilityList />\n"
              "</FisheyeAbility>\n");
    EXPECT_EQ((written<FisheyeDewarpModeXml>(FisheyeDewarpMode(), "FisheyeDewarpMode")),
              "<FisheyeDewarpMode DewarpMode=\"0\" Moveable=\"false\" />\n");
    EXPECT_EQ((written<FisheyeVideoAbilityXml>(FisheyeVideoAbility(), "FisheyeVideoAbility")),
              "<FisheyeVideoAbility FisheyeVideoMode=\"0\">\n"
              "\t<DewarpModeList />\n"
              "</FisheyeVideoAbility>\n");
}

TEST(FisheyeAbilitiesXmlTest, FilledTreePrintsInOrderAndReadsBack)
{
    const std::string text = written<FisheyeAbilityXml>(filledAbility(), "FisheyeAbility");
    // Mount types are plain numbers, each wrapped in an element whose name and attribute are both
    // FisheyeMountType. Dewarp modes are records and carry two attributes.
    EXPECT_EQ(text,
              "<FisheyeAbility FisheyeSupportFlag=\"true\">\n"
              "\t<FishMountAbility>\n"
              "\t\t<FisheyeMountTypeList>\n"
              "\t\t\t<FisheyeMountType FisheyeMountType=\"2\" />\n"
              "\t\t\t<FisheyeMountType FisheyeMountType=\"0\" />\n"
              "\t\t\t<FisheyeMountType FisheyeMountType=\"5\" />\n"
              "\t\t</FisheyeMountTypeList>\n"
              "\t</FishMountAbility>\n"
              "\t<FisheyeVideoAbilityList>\n"
              "\t\t<FisheyeVideoAbility FisheyeVideoMode=\"3\">\n"
              "\t\t\t<DewarpModeList>\n"
              "\t\t\t\t<FisheyeDewarpMode DewarpMode=\"1\" Moveable=\"true\" />\n"
              "\t\t\t\t<FisheyeDewarpMode DewarpMode=\"4\" Moveable=\"false\" />\n"
              "\t\t\t</DewarpModeList>\n"
              "\t\t</FisheyeVideoAbility>\n"
              "\t</FisheyeVideoAbilityList>\n"
              "</FisheyeAbility>\n");
    FisheyeAbility back;
    const Read r = read<FisheyeAbilityXml>(text, back);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.printed, "");
    EXPECT_EQ(written<FisheyeAbilityXml>(back, "FisheyeAbility"), text);
}

TEST(FisheyeAbilitiesXmlTest, EmptyElementClearsFlagAndVideoListButKeepsMount)
{
    FisheyeAbility ability = filledAbility();
    // An absent part is treated in two ways: the flag falls back to false and the video list is
    // emptied, but the mount ability is left alone. All of it happens without a debug line.
    const Read r = read<FisheyeAbilityXml>("<FisheyeAbility />", ability);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.printed, "");
    EXPECT_FALSE(ability.getFisheyeSupportFlag());
    EXPECT_EQ(ability.getFishMountAbility().getFisheyeMountTypeList(), (std::vector<int32_t>{2, 0, 5}));
    EXPECT_TRUE(ability.getFisheyeVideoAbilityList().empty());

    // A mount child without its list replaces the mount ability by an empty one; of two
    // mount children only the first counts.
    ability = filledAbility();
    ASSERT_TRUE((read<FisheyeAbilityXml>("<A><FishMountAbility /><FishMountAbility><FisheyeMountTypeList>"
                                             "<FisheyeMountType FisheyeMountType=\"9\" /></FisheyeMountTypeList>"
                                             "</FishMountAbility></A>",
                                             ability)
                     .ok));
    // An empty result rules out both other outcomes: 2, 0, 5 would mean the old mount was kept, 9
    // that the second child was read. The mount mapper alone keeps its list when none is given, so
    // the emptying comes from the ability's reader.
    EXPECT_TRUE(ability.getFishMountAbility().getFisheyeMountTypeList().empty());
}

TEST(FisheyeAbilitiesXmlTest, MountTypesKeepTheirListWhenNoneAreThereAndSkipItemsWithoutValue)
{
    struct Case {
        const char* text;
        std::vector<int32_t> expected;
    };
    // The old list 7, 8 survives unless at least one FisheyeMountType item is found. One item
    // without a value is enough to replace it, here by nothing. In the last case "7x" gives 7,
    // Other and the bare item are skipped, and "abc" gives 0 instead of being skipped, which
    // leaves 7, 0.
    const Case cases[] = {
        {"<M />", {7, 8}},
        {"<M><FisheyeMountTypeList /></M>", {7, 8}},
        {"<M><FisheyeMountTypeList><Other FisheyeMountType=\"1\" /></FisheyeMountTypeList></M>", {7, 8}},
        {"<M><FisheyeMountTypeList><FisheyeMountType /></FisheyeMountTypeList></M>", {}},
        {"<M><FisheyeMountTypeList><FisheyeMountType FisheyeMountType=\"7x\" /><Other FisheyeMountType=\"3\" />"
         "<FisheyeMountType /><FisheyeMountType FisheyeMountType=\"abc\" /></FisheyeMountTypeList></M>",
         {7, 0}},
    };
    for (const Case& c : cases) {
        FisheyeMountAbility mount;
        mount.setFisheyeMountTypeList({7, 8});
        const Read r = read<FisheyeMountAbilityXml>(c.text, mount);
        EXPECT_TRUE(r.ok) << c.text;
        EXPECT_EQ(r.printed, "");
        EXPECT_EQ(mount.getFisheyeMountTypeList(), c.expected) << c.text;
    }
}

TEST(FisheyeAbilitiesXmlTest, DewarpModesReadAnyItemNameAndFlagsOnlyTrueOrFalse)
{
    struct Case {
        const char* moveable;  // null: no attribute
        bool expected;
    };
    // Only the word true counts, in lower or upper case; "1", "yes" and an absent attribute all
    // read as false.
    for (const Case& c : {Case{"TRUE", true}, Case{"true", true}, Case{"1", false}, Case{"yes", false},
                          Case{nullptr, false}}) {
        // Unlike mount types, dewarp items are taken whatever their element is called.
        NodePtr item = node("AnyName");
        item->setProperty("DewarpMode", 6);
        if (c.moveable != nullptr)
            item->setProperty("Moveable", c.moveable);
        NodePtr list = node("DewarpModeList");
        list->appendChildNode(item);
        NodePtr video = node("FisheyeVideoAbility");
        video->setProperty("FisheyeVideoMode", 2);
        video->appendChildNode(list);
        FisheyeVideoAbility ability;
        ASSERT_TRUE(FisheyeVideoAbilityXml().parseDomainXmlNode(video, ability));
        ASSERT_EQ(ability.getDewarpModeList().size(), 1u);
        EXPECT_EQ(ability.getDewarpModeList()[0].getDewarpMode(), 6);
        EXPECT_EQ(ability.getDewarpModeList()[0].getMoveable(), c.expected) << (c.moveable ? c.moveable : "none");
    }
}

TEST(FisheyeAbilitiesXmlTest, ListRecordsTravelAsOneItemPerRecordThroughTheCodec)
{
    // The second record is a default one and must still produce an item, which is why two are
    // expected below.
    DomainVectorContainer<FisheyeAbility> list;
    list.elements = {filledAbility(), FisheyeAbility()};
    NodePtr n;
    ASSERT_TRUE(domainToXmlNode("FisheyeAbilityList", &list, n));
    std::vector<NodePtr> items;
    ASSERT_TRUE(n->getChildNodesByName("FisheyeAbility", items));
    EXPECT_EQ(items.size(), 2u);

    DomainVectorContainer<FisheyeAbility> back;
    std::string name;
    // The name is an output: the codec reports the element's name, while the type of the container
    // passed in must suit the items.
    ASSERT_TRUE(domainFromXmlNode(n, name, &back));
    EXPECT_EQ(name, "FisheyeAbilityList");
    ASSERT_EQ(back.elements.size(), 2u);
    // The tag is chosen by the caller, so both sides use the same one and only the contents can
    // differ.
    EXPECT_EQ(written<FisheyeAbilityXml>(back.elements[0], "A"), written<FisheyeAbilityXml>(filledAbility(), "A"));

    // Another type number: false both ways, target untouched.
    FisheyeVideoAbility other;
    other.setFisheyeVideoMode(5);
    NodePtr e = node("E");
    FisheyeAbilityXml mapper;
    // The base interface takes any BaseDomain, so handing it the wrong record compiles and has to
    // be refused at run time. The element stays without attributes and the mode stays 5, not 1.
    IDomainXml& any = mapper;
    EXPECT_FALSE(any.createDomainXmlNode(other, e));
    EXPECT_EQ(print(e), "<E />\n");
    EXPECT_FALSE(any.parseDomainXmlNode(parse("<E FisheyeVideoMode=\"1\" />"), other));
    EXPECT_EQ(other.getFisheyeVideoMode(), 5);
}

TEST(FisheyeAbilitiesXmlTest, RegisteredUnderTheirElementNames)
{
    // The registry is one shared instance, so a problem recorded by any registration fails this
    // check, not just one from the fisheye mappers.
    EXPECT_TRUE(DomainRegistry::instance().problems().empty());
    // Goes from the name to a record, then from that record's own type number to a mapper, so both
    // factories must know the type. The record must be asserted first because the next step
    // dereferences it.
    for (const char* name : {"FisheyeAbility", "FisheyeMountAbility", "FisheyeVideoAbility", "FisheyeDewarpMode"}) {
        std::unique_ptr<BaseDomain> record(DomainFactory::createSingleDomain(name));
        ASSERT_NE(record, nullptr) << name;
        std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(record->getDomainType()));
        EXPECT_NE(mapper, nullptr) << name;
    }
    // The loop only proves that something was created; this checks that the name gives the right
    // type as well.
    std::unique_ptr<BaseDomain> ability(DomainFactory::createSingleDomain("FisheyeAbility"));
    EXPECT_NE(dynamic_cast<FisheyeAbility*>(ability.get()), nullptr);
}
