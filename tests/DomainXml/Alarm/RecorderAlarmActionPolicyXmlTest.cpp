// The recorder's alarm action policy and its list of actions.

#include "DomainXml/Alarm/RecorderAlarmActionPolicyXml.h"

#include "DomainXml/MapperTestKit.h"

#include <vector>

using namespace mapper_kit;

// Writes a default policy, then reads into one record twice: first without the list, which empties
// it, then with three actions, which fills it again.
TEST(RecorderAlarmActionPolicyXmlTest, PolicyAndItsActions)
{
    EXPECT_EQ(flat(written<AlarmActionPolicyXml>(AlarmActionPolicy(), "AlarmActionPolicy")),
              R"(<AlarmActionPolicy AlarmType="0" AlarmId="0"><NVRAlarmActionList /></AlarmActionPolicy>)");

    AlarmActionPolicy policy;
    policy.setNVRAlarmActionList(std::vector<NVRAlarmAction>(2));
    // The policy's own attribute is read as usual while the two held actions are dropped.
    ASSERT_TRUE(read<AlarmActionPolicyXml>(R"(<P AlarmId="4" />)", policy));
    EXPECT_EQ(policy.getAlarmId(), 4);
    EXPECT_TRUE(policy.getNVRAlarmActionList().empty());

    // Items are taken by position, whatever their tag, so X and Y count too. The types 1, 2 and 3
    // show that document order is kept.
    ASSERT_TRUE(read<AlarmActionPolicyXml>(R"(<P><NVRAlarmActionList><NVRAlarmAction ActionType="1" />)"
                                               R"(<X ActionType="2" /><Y ActionType="3" /></NVRAlarmActionList></P>)",
                                               policy));
    ASSERT_EQ(policy.getNVRAlarmActionList().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(policy.getNVRAlarmActionList()[i].getActionType(), i + 1);
    // On writing, the first item stands under NVRAlarmAction with its nested empty id list after
    // the attributes.
    EXPECT_NE(flat(written<AlarmActionPolicyXml>(policy, "P")).find(
                  R"(<NVRAlarmActionList><NVRAlarmAction ActionType="1" EnableFlag="false"><ActiveIdList />)"),
              std::string::npos);
}
