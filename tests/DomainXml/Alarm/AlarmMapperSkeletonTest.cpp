// What every alarm and event mapper shares: its factory entries under its element name,
// the type check of the virtual pair, the empty handle, and the list forms.

#include "Domain/Records/AlarmDetectionRecords.h"
#include "Domain/Records/AlarmServiceRecords.h"
#include "DomainXml/MapperTestKit.h"
#include "DomainXml/Codec/DomainFactory.h"
#include "DomainXml/Codec/DomainRegistry.h"
#include "DomainXml/Codec/DomainXmlFactory.h"

#include <memory>
#include <string>
#include <vector>

using namespace mapper_kit;

namespace {

// Runs the same checks over one table of type numbers and element names, so every alarm mapper is
// held to the same behaviour. For each row the domain factories make a record and a list from the
// name, and the mapper factory makes a mapper from the number. The tests then check that the two
// agree, that foreign records and empty handles are refused, and that lists are written and read
// alike. Records and mappers are handled through their base classes, so a new mapper needs just a
// new row.
struct Registered {
    int type;
    const char* element;
};

// Every mapper the alarm family registers, with the element that names its record.
const Registered kRegistered[] = {
    {5058, "AlarmActionParam"}, {5062, "SMTPActionParam"}, {5060, "RecordActionParam"},
    {5061, "PTZActionParam"}, {5059, "IOAlarmOutActionParam"}, {5070, "AlarmActionID"},
    {5054, "AlarmSourceParam"}, {5055, "IOAlarmInSourceParam"}, {5056, "MotionDetectSourceParam"},
    {5057, "DiskAlarmSourceParam"}, {5094, "NetworkAlarmSourceParam"}, {5069, "AlarmSourceID"},
    {5064, "AlarmLinkageParam"}, {5063, "AlarmLinkagePolicy"}, {5019, "SystemAlarmParam"},
    {5067, "IOAlarmEvent"}, {5065, "DiskAlarmEvent"}, {5068, "NetworkAlarmEvent"},
    {5066, "MotionDetectEvent"}, {123, "DiskAlarmParam"}, {124, "DiskAlarmParamV2"},
    {201, "NetworkAlarmParam"}, {95, "DetectionArea"}, {96, "DetectionAreaV2"},
    {193, "MotionDetectionParam"}, {194, "MotionDetectionParamV2"}, {190, "MotionDetectionEvent"},
    {191, "MotionDetectionEventV2"}, {188, "MotionDetectionAbility"}, {189, "MotionDetectionAbilityConfigure"},
    {419, "ManualAlarmParam"}, {27, "AlarmType"}, {210, "OcclusionDetectionParam"},
    {209, "OcclusionDetectionEvent"}, {64, "CameraMaskEvent"}, {379, "VideoLoseDetectionEvent"},
    {221, "PIRAlarmEvent"}, {220, "PIRAlarmAbility"}, {20, "AlarmParam"},
    {25, "AlarmServiceParam"}, {24, "AlarmRecordPolicy"}, {312, "SendMailAction"},
    {15, "AlarmOutAction"}, {23, "AlarmRecordAction"}, {21, "AlarmPTZAction"},
    {22, "AlarmPTZActionEx"}, {19, "AlarmOverlayAction"}, {1, "AlarmAction"},
    {5, "AlarmInDevice"}, {6, "AlarmInDeviceInfo"}, {11, "AlarmInStatistic"},
    {16, "AlarmOutDevice"}, {17, "AlarmOutDeviceInfo"}, {18, "AlarmOutStatistic"},
    {1105, "AlarmInId"}, {1115, "AlarmQueryInfo"}, {1116, "AlarmQueryResult"},
    {407, "AlarmInfoRecordSet"}, {406, "AlarmInfo"}, {9, "AlarmInfoExQueryParam"},
    {13, "AlarmLogQueryParam"}, {14, "AlarmLogRecordSet"}, {2, "AlarmData"},
    {3, "AlarmEvent"}, {4, "AlarmExType"}, {5001, "AlarmActionPolicy"},
    {12, "AlarmIOEvent"},
};

// Wraps the raw pointer at once, so the caller owns the record and an unknown name shows as an
// empty pointer.
std::unique_ptr<BaseDomain> single(const std::string& name)
{
    return std::unique_ptr<BaseDomain>(DomainFactory::createSingleDomain(name));
}

// Looks a mapper up by type number, with the same ownership as above; the tests rely on an empty
// pointer for a number without a mapper.
std::unique_ptr<IDomainXml> mapperOf(int type)
{
    return std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(type));
}

// Collects the tag names of the direct children in the order the node returns them. Both node
// calls deliver their result through an argument, so the strings are gathered one by one.
std::vector<std::string> childTags(const NodePtr& node)
{
    std::vector<NodePtr> children;
    node->getChildNodes(children);
    std::vector<std::string> tags;
    for (const NodePtr& child : children) {
        std::string tag;
        child->getName(tag);
        tags.push_back(tag);
    }
    return tags;
}

} // namespace

TEST(AlarmMapperSkeletonTest, EveryElementNameMakesItsRecordAndItsMapper)
{
    // The registry must report no problems at all before single rows are looked at. EXPECT lets
    // the loop run on, so the rows are still checked when this fails.
    EXPECT_TRUE(DomainRegistry::instance().problems().empty());
    for (const Registered& r : kRegistered) {
        std::unique_ptr<BaseDomain> record = single(r.element);
        // ASSERT ends the whole test at the first name without a record, because the next line
        // dereferences the pointer. The element name in the message tells which row it was.
        ASSERT_TRUE(record) << r.element;
        EXPECT_EQ(record->getDomainType(), r.type) << r.element;
        std::unique_ptr<BaseDomain> list(DomainFactory::createDomainList(std::string(r.element) + "List"));
        ASSERT_TRUE(list) << r.element;
        bool isList = false;
        // The left side of && runs first and fills isList, which the right side then reads. The
        // list made from the name plus "List" must accept the row's type and also be known as a
        // list.
        EXPECT_TRUE(checkDomainType(*list, r.type, isList) && isList) << r.element;
        EXPECT_TRUE(mapperOf(r.type)) << r.element;
    }
    // The recorder's alarm action travels only in its policy's list.
    EXPECT_FALSE(mapperOf(5000));
    // Neither lookup may succeed: the number 5000 has no mapper, and the name makes no single
    // record.
    EXPECT_FALSE(single("NVRAlarmAction"));
}

TEST(AlarmMapperSkeletonTest, RecordsOfAnotherTypeAndEmptyHandlesAreRefused)
{
    for (const Registered& r : kRegistered) {
        std::unique_ptr<IDomainXml> mapper = mapperOf(r.type);
        ASSERT_TRUE(mapper) << r.element;
        // The record of the mapper's own type is needed for the empty-handle checks at the end,
        // where the type must not be the reason for refusal.
        std::unique_ptr<BaseDomain> own = single(r.element);
        // Foreign records and a list of foreign records change nothing either way.
        AlarmParam interval;
        AlarmType type;
        DomainVectorContainer<AlarmEvent> events;
        // The casts give the three pointers one common type, which the braced list needs. Two of
        // them are single records and one is a list, so both forms are tried as foreign input.
        for (BaseDomain* other : {static_cast<BaseDomain*>(&interval), static_cast<BaseDomain*>(&type),
                                  static_cast<BaseDomain*>(&events)}) {
            bool isList = false;
            // The table contains the types of these three objects too. For a row such as {3,
            // "AlarmEvent"} the event list is no foreigner, so it is skipped and the other two
            // remain.
            if (checkDomainType(*other, r.type, isList))
                continue;
            NodePtr node = mapper_kit::node("E");
            EXPECT_FALSE(mapper->createDomainXmlNode(*other, node)) << r.element;
            // A refusal must come before anything is written: an attribute or child added to the
            // node before the type check would show up in this text.
            EXPECT_EQ(flat(print(node)), "<E />") << r.element;
            EXPECT_FALSE(mapper->parseDomainXmlNode(parse(R"(<E AlarmInterval="5" AlarmTypeId="5"><X /></E>)"), *other))
                << r.element;
        }
        // The element offered above carries 5 for both fields and one child. A mapper that stored
        // data before refusing would leave a 5 or an event here. An object skipped as the mapper's
        // own type was never read into, so it passes as well.
        EXPECT_EQ(interval.getAlarmInterval(), 0) << r.element;
        EXPECT_EQ(type.getAlarmTypeId(), 0) << r.element;
        EXPECT_TRUE(events.elements.empty()) << r.element;
        // A default handle refers to no node. Record and mapper match here, so the handle alone
        // must cause the refusal, in writing and in reading.
        NodePtr empty;
        EXPECT_FALSE(mapper->createDomainXmlNode(*own, empty)) << r.element;
        EXPECT_FALSE(mapper->parseDomainXmlNode(empty, *own)) << r.element;
    }
}

// Takes one list per row through three steps: written while empty, read from two children, and
// read from none. The steps share the list, so their order matters: the last read proves clearing
// only because the one before it left two records.
TEST(AlarmMapperSkeletonTest, ListFormsNameTheirItemsAndReadAnyTag)
{
    for (const Registered& r : kRegistered) {
        std::unique_ptr<IDomainXml> mapper = mapperOf(r.type);
        std::unique_ptr<BaseDomain> list(DomainFactory::createDomainList(std::string(r.element) + "List"));
        // Both pointers are dereferenced below, so a row missing either one ends the test here.
        ASSERT_TRUE(mapper && list) << r.element;

        NodePtr node = mapper_kit::node("L");
        ASSERT_TRUE(mapper->createDomainXmlNode(*list, node)) << r.element;
        EXPECT_EQ(flat(print(node)), "<L />") << "an empty list adds nothing: " << r.element;

        // Two children of other tags are two records; writing them back names both.
        ASSERT_TRUE(mapper->parseDomainXmlNode(parse("<L><X /><Y /></L>"), *list)) << r.element;
        // Writing goes to a fresh element, so the tags counted next come from this write alone.
        NodePtr again = mapper_kit::node("L");
        ASSERT_TRUE(mapper->createDomainXmlNode(*list, again)) << r.element;
        // The children were read as X and Y, yet both come back under the row's element name.
        // Reading goes by position as a child, and the tag is chosen anew on writing.
        EXPECT_EQ(childTags(again), (std::vector<std::string>{r.element, r.element})) << r.element;

        // An element without children leaves the list empty, whatever it held.
        ASSERT_TRUE(mapper->parseDomainXmlNode(parse("<L />"), *list)) << r.element;
        // The list is known here only as a BaseDomain, which offers no size to ask for. Writing it
        // out makes its content visible: a record left from the previous read would appear as a
        // child.
        NodePtr none = mapper_kit::node("L");
        ASSERT_TRUE(mapper->createDomainXmlNode(*list, none)) << r.element;
        EXPECT_EQ(flat(print(none)), "<L />") << r.element;
    }
}
