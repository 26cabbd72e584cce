/*
 * Exercises callCommand, which writes its arguments as request bodies, waits for the reply and
 * fills the argument wrapped in output(). The fixture scripts what the emulated device answers to
 * one command; the tests then check the return code, the output or the request received. A reply
 * must be scripted before the call it is meant for.
 */
#include "SessionFixture.h"

#include "Domain/Commands/ResultBodies.h"
#include "Domain/Commands/SessionBodies.h"
#include "Domain/DeviceSummaryInfo.h"
#include "NewSDK/CommandTemplates.h"

namespace {

using namespace sdk_test;

constexpr int32_t kCommand = 30001; // answered by 30002

class CommandTemplates : public SessionFixture {
protected:
    // The inner text goes into the reply as raw XML, so a test can answer with elements the call
    // did not ask for.
    void reply(const std::string& inner, int code = 0)
    {
        emu::ScriptedReply r;
        r.resultCode = code;
        r.bodyXml = inner;
        device.setReply(kCommand, r);
    }

    static DeviceSummaryInfo model(const char* m)
    {
        DeviceSummaryInfo s;
        s.setProductModel(m);
        return s;
    }
};

TEST_F(CommandTemplates, WithoutSessionNothingIsSent)
{
    DeviceSummaryInfo out;
    std::vector<DeviceSummaryInfo> list;
    EXPECT_EQ(callCommand(nullptr, kCommand), SDKResult::kNoSession);
    // The output may stand before a request body in the argument list.
    EXPECT_EQ(callCommand(nullptr, kCommand, output(out), EtSessionId()), SDKResult::kNoSession);
    EXPECT_EQ(callCommand(nullptr, kCommand, output(list)), SDKResult::kNoSession);
    EXPECT_EQ(device.received().size(), 0u);
}

TEST_F(CommandTemplates, RequestBodiesGoInArgumentOrder)
{
    auto session = rawSession();
    EtSessionId id;
    id.setSessionId(7);
    const std::vector<DeviceSummaryInfo> list = {model("A"), model("B")};
    // No reply is scripted, so the emulator's own answer must count as success.
    ASSERT_EQ(callCommand(session.get(), kCommand, id, list), 0);
    const auto sent = device.receivedFor(kCommand);
    ASSERT_EQ(sent.size(), 1u);
    const std::string& body = sent[0].body;
    const size_t idAt = body.find("<SessionId SessionId=\"7\" />");
    const size_t listAt = body.find("<DeviceSummaryInfoList>");
    ASSERT_NE(idAt, std::string::npos) << body;
    ASSERT_NE(listAt, std::string::npos) << body;
    EXPECT_LT(idAt, listAt);
    EXPECT_LT(body.find("ProductModel=\"A\""), body.find("ProductModel=\"B\""));
}

TEST_F(CommandTemplates, RecordOutputTakesTheFirstMatch)
{
    auto session = rawSession();
    reply("\t<DeviceSummaryInfo ProductModel=\"first\" />\n\t<DeviceSummaryInfo ProductModel=\"second\" />\n");
    DeviceSummaryInfo out;
    ASSERT_EQ(callCommand(session.get(), kCommand, output(out)), 0);
    EXPECT_EQ(std::string(out.getProductModel()), "first");
}

TEST_F(CommandTemplates, ListOutputIsReplacedWhole)
{
    auto session = rawSession();
    // Two old entries against one in the reply: appending would leave three, overwriting in place
    // two, and only a replacement leaves one.
    std::vector<DeviceSummaryInfo> out = {model("old1"), model("old2")};
    reply("\t<DeviceSummaryInfoList>\n\t\t<DeviceSummaryInfo ProductModel=\"C\" />\n\t</DeviceSummaryInfoList>\n");
    ASSERT_EQ(callCommand(session.get(), kCommand, output(out)), 0);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(std::string(out[0].getProductModel()), "C");

    // An empty list element still matches, so the call succeeds and clears the output; a missing
    // list element is an error instead.
    reply("\t<DeviceSummaryInfoList />\n");
    ASSERT_EQ(callCommand(session.get(), kCommand, output(out)), 0);
    EXPECT_TRUE(out.empty());
}

TEST_F(CommandTemplates, SingleAndListDoNotStandInForEachOther)
{
    auto session = rawSession();
    std::vector<DeviceSummaryInfo> list = {model("kept")};
    reply("\t<DeviceSummaryInfo ProductModel=\"single\" />\n");
    EXPECT_EQ(callCommand(session.get(), kCommand, output(list)), SDKResult::kNoMatchingReply);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(std::string(list[0].getProductModel()), "kept");

    DeviceSummaryInfo record = model("kept");
    // The wanted record is present but nested, and a match must stand directly among the reply's
    // bodies.
    reply("\t<DeviceSummaryInfoList>\n\t\t<DeviceSummaryInfo ProductModel=\"in-list\" />\n\t</DeviceSummaryInfoList>\n");
    EXPECT_EQ(callCommand(session.get(), kCommand, output(record)), SDKResult::kNoMatchingReply);
    EXPECT_EQ(std::string(record.getProductModel()), "kept");
}

TEST_F(CommandTemplates, DeviceCodeLeavesOutputAlone)
{
    auto session = rawSession();
    // The body would fit the output, so only the code 9 keeps it from being taken.
    reply("\t<DeviceSummaryInfo ProductModel=\"new\" />\n", 9);
    DeviceSummaryInfo out = model("kept");
    EXPECT_EQ(callCommand(session.get(), kCommand, output(out)), 9);
    EXPECT_EQ(std::string(out.getProductModel()), "kept");
}

TEST_F(CommandTemplates, NoOutputIgnoresTheReplyBodies)
{
    auto session = rawSession();
    // Even an element with no known record must not fail a call that wants no output.
    reply("\t<DeviceSummaryInfo ProductModel=\"x\" />\n\t<Whatever A=\"1\" />\n");
    EXPECT_EQ(callCommand(session.get(), kCommand, EtSessionId()), 0);
}

} // namespace
