// The alarm event pair and the extended alarm type.

#include "DomainXml/Alarm/AlarmEventTypeXml.h"

#include "DomainXml/MapperTestKit.h"

#include <vector>

using namespace mapper_kit;

// Writes default event and type records to compare their exact text, writes a list of events, and
// reads short elements into records that already hold values. The reads show that a missing
// attribute resets its field instead of leaving it alone.
TEST(AlarmEventTypeXmlTest, ElementsListsAndEmptyReads)
{
    EXPECT_EQ(flat(written<AlarmEventXml>(AlarmEvent(), "AlarmEvent")), R"(<AlarmEvent AlarmType="0" AlarmId="0" />)");
    EXPECT_EQ(flat(written<AlarmExTypeXml>(AlarmExType(), "AlarmExType")),
              R"(<AlarmExType MajorType="0" MinorType="0" AlarmExTypeName="" />)");

    // Each event sets a different attribute, so entries swapped or merged on writing would change
    // the text.
    std::vector<AlarmEvent> events(2);
    events[0].setAlarmType(1);
    events[1].setAlarmId(2);
    NodePtr list = mapper_kit::node("AlarmEventList");
    ASSERT_TRUE(AlarmEventXml().createDomainXmlNode(events, list));
    EXPECT_EQ(flat(print(list)), R"(<AlarmEventList><AlarmEvent AlarmType="1" AlarmId="0" />)"
                          R"(<AlarmEvent AlarmType="0" AlarmId="2" /></AlarmEventList>)");

    AlarmEvent event;
    // The id is 5 before the read and the element has no AlarmId, so 0 afterwards is a reset and
    // not an untouched default.
    event.setAlarmId(5);
    ASSERT_TRUE(read<AlarmEventXml>(R"(<E AlarmType="3" />)", event));
    EXPECT_EQ(event.getAlarmType(), 3);
    EXPECT_EQ(event.getAlarmId(), 0);
    AlarmExType type;
    type.setAlarmExTypeName("held");
    ASSERT_TRUE(read<AlarmExTypeXml>(R"(<T MajorType="1" />)", type));
    EXPECT_EQ(type.getAlarmExTypeName(), "");
}
