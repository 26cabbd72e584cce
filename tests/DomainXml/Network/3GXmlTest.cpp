/*
 * Tests the 3G records: the connect policy with its nested message and time policies, the device
 * ability, the network settings and the connection state. Most tests read a short XML text into a
 * record that already holds values, to see what survives. Attributes that are missing go back to
 * their defaults, whereas a missing nested record is kept. How deep that goes depends on whether a
 * record is read directly or as a child of another.
 */
#include "DomainXml/Network/3GXml.h"

#include "DomainXml/Network/WiFiXml.h"
#include "DomainXml/MapperTestKit.h"

#include <gtest/gtest.h>

using namespace mapper_kit;

// Builds a policy with values that differ from the defaults on every nested level, so that a lost
// value can be noticed. Inner records are filled first and then set into their parent. The two
// schedule entries stay at their defaults because the tests look only at how many there are.
static I3GPolicyParam heldPolicy()
{
    I3GPolicyParam policy;
    I3GMessageConnectPolicyParam message;
    message.setEnableFlag(true);
    message.setConnectMessagePhoneNO("123");
    policy.setI3GMessageConnectPolicyParam(message);
    I3GTimeConnectPolicyParam time;
    time.setOnlineMode(2);
    ScheduleTimeParam schedule;
    schedule.setScheduleTimeList(std::vector<ScheduleTime>(2));
    time.setScheduleTimeParam(schedule);
    policy.setI3GTimeConnectPolicyParam(time);
    return policy;
}

TEST(I3GXmlTest, DefaultRecordsPrintExactly)
{
    // The empty schedule list is still written, two levels below the policy, so default output
    // always shows the whole nesting.
    EXPECT_EQ(written<I3GPolicyParamXml>(I3GPolicyParam(), "I3GPolicyParam"),
              "<I3GPolicyParam EnableFlag=\"false\">\n"
              "\t<I3GMessageConnectPolicyParam EnableFlag=\"false\" ConnectMessagePhoneNO=\"\" ConnectMessageContent=\"\" "
              "DisconnectMessagePhoneNO=\"\" DisconnectMessageContent=\"\" />\n"
              "\t<I3GTimeConnectPolicyParam EnableFlag=\"false\" OnlineMode=\"0\">\n"
              "\t\t<ScheduleTimeParam>\n"
              "\t\t\t<ScheduleTimeList />\n"
              "\t\t</ScheduleTimeParam>\n"
              "\t</I3GTimeConnectPolicyParam>\n"
              "</I3GPolicyParam>\n");
    EXPECT_EQ(written<I3GAbilityParamXml>(I3GAbilityParam(), "I3GAbilityParam"),
              "<I3GAbilityParam SupportFlag=\"false\" GDeviceName=\"\" />\n");
    EXPECT_EQ(written<I3GNetworkParamXml>(I3GNetworkParam(), "I3GNetworkParam"),
              "<I3GNetworkParam IP=\"\" SubnetMask=\"\" Gateway=\"\" PrimaryDNS=\"\" SpareDNS=\"\" />\n");
    EXPECT_EQ(written<I3GStateParamXml>(I3GStateParam(), "I3GStateParam"),
              "<I3GStateParam ConnectState=\"0\" Operator=\"\" NetType=\"\" SignalQuality=\"0\" SIMState=\"0\" />\n");
}

TEST(I3GXmlTest, NestedPoliciesAreKeptWhenMissing)
{
    I3GPolicyParam policy = heldPolicy();
    // Neither nested policy is in the text, so the phone number and both schedule entries remain
    // while EnableFlag is taken from the XML.
    ASSERT_TRUE(readSilent<I3GPolicyParamXml>("<I3GPolicyParam EnableFlag=\"true\" />", policy));
    EXPECT_TRUE(policy.getEnableFlag());
    EXPECT_EQ(policy.getI3GMessageConnectPolicyParam().getConnectMessagePhoneNO(), "123");
    EXPECT_EQ(policy.getI3GTimeConnectPolicyParam().getScheduleTimeParam().getScheduleTimeList().size(), 2u);

    // Read into a fresh record, as the list reader does: default policies.
    DomainVectorContainer<I3GPolicyParam> list;
    ASSERT_TRUE(readAny<I3GPolicyParamXml>("<L><I3GPolicyParam EnableFlag=\"true\" /></L>", list));
    ASSERT_EQ(list.elements.size(), 1u);
    EXPECT_FALSE(list.elements[0].getI3GMessageConnectPolicyParam().getEnableFlag());
    EXPECT_TRUE(list.elements[0].getI3GTimeConnectPolicyParam().getScheduleTimeParam().getScheduleTimeList().empty());

    // On its own the time policy keeps its schedule; nested, it is read into a fresh
    // record first, so the policy's schedule is emptied.
    I3GTimeConnectPolicyParam time = heldPolicy().getI3GTimeConnectPolicyParam();
    // One read shows both rules: the schedule is nested and stays at two entries, while OnlineMode
    // is an attribute and drops from 2 to 0.
    ASSERT_TRUE(readSilent<I3GTimeConnectPolicyParamXml>("<T EnableFlag=\"true\" />", time));
    EXPECT_EQ(time.getScheduleTimeParam().getScheduleTimeList().size(), 2u);
    EXPECT_EQ(time.getOnlineMode(), 0);
    // Starts again from the full policy, so that the values lost below can only have been lost in
    // this read.
    policy = heldPolicy();
    // The children stand in the opposite order to the written form and are still found by name.
    // The message policy is replaced whole, so its phone number "123" becomes empty although only
    // the content was given.
    ASSERT_TRUE(readSilent<I3GPolicyParamXml>("<P><I3GTimeConnectPolicyParam OnlineMode=\"4\" />"
                                        "<I3GMessageConnectPolicyParam ConnectMessageContent=\"on\" /></P>",
                                        policy));
    EXPECT_EQ(policy.getI3GTimeConnectPolicyParam().getOnlineMode(), 4);
    EXPECT_TRUE(policy.getI3GTimeConnectPolicyParam().getScheduleTimeParam().getScheduleTimeList().empty());
    EXPECT_EQ(policy.getI3GMessageConnectPolicyParam().getConnectMessageContent(), "on");
    EXPECT_EQ(policy.getI3GMessageConnectPolicyParam().getConnectMessagePhoneNO(), "");
}

TEST(I3GXmlTest, EachMapperKeepsItsOwnKeysAndType)
{
    I3GAbilityParam ability;
    ability.setGDeviceName("modem");
    // The key of the Wi-Fi record is unknown to this mapper. GDeviceName therefore counts as
    // missing and "modem" is cleared, not kept.
    ASSERT_TRUE(readSilent<I3GAbilityParamXml>("<A WifiDeviceName=\"wlan\" />", ability));
    EXPECT_EQ(ability.getGDeviceName(), "");

    WifiNetworkParam other;
    NodePtr n = mapper_kit::node("X");
    // The cast hides the record's real type from the compiler, so the mismatch has to be detected
    // at run time. The mapper must return false before it adds anything, and the node still prints
    // as empty.
    EXPECT_FALSE(I3GNetworkParamXml().createDomainXmlNode(static_cast<const BaseDomain&>(other), n));
    EXPECT_EQ(mapper_kit::print(n), "<X />\n");

    // Two policies are written and the text is parsed again. Each list item must hold just its own
    // two nested policies, which would not be so if the children of one record ended up under
    // another.
    const std::string text = writtenList<I3GPolicyParamXml>(std::vector<I3GPolicyParam>(2), "I3GPolicyParamList");
    NodePtr list = mapper_kit::parse(text);
    std::vector<NodePtr> items;
    ASSERT_TRUE(list->getChildNodes(items));
    ASSERT_EQ(items.size(), 2u);
    for (const NodePtr& item : items) {
        std::vector<NodePtr> children;
        item->getChildNodes(children);
        EXPECT_EQ(children.size(), 2u);
    }
}

TEST(I3GXmlTest, Registered)
{
    // The 6 equals the number of 3G record types used in this file.
    expectFamilyRegistered(register3GXml, 6);
}
