// The image-sensor controllers beyond the command table: the number read from a reply text,
// the do-nothing base class, and the reserved operation.

#include "SessionFixture.h"

#include "NewSDK/SDK_DeviceSessionCreator.h"
#include "NewSDK/SensorController.h"

namespace {

using namespace sdk_test;

// Each test starts with a logged-in session that the controller has accepted, and with an empty
// command record on the device.
class Sensor : public SessionFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first: it sets the credential key the login needs and starts the
        // device whose port deviceInfo() reads.
        SessionFixture::SetUp();
        ASSERT_EQ(createDeviceSession(deviceInfo(), 2000, handle), 0);
        ASSERT_TRUE(sensor.setSession(handle));
        // The login is on record by now; clearing it leaves only what the test itself sends.
        device.clearReceived();
    }
    void TearDown() override
    {
        // Logs out while the device still runs, since the base tear-down stops it.
        destroyDeviceSession(handle);
        SessionFixture::TearDown();
    }

    int handle = 0;
    RemoteSensorController sensor;
};

TEST_F(Sensor, CurrentSchemeIsTheReplyTextReadAsADecimalNumber)
{
    // Leading blanks and a sign are accepted, and reading stops at the first character that is not
    // a digit, so "+12x" gives 12. Text without a leading number gives 0, and 99999999999, too
    // large for 32 bits, gives INT32_MAX.
    const struct {
        const char* text;
        int32_t scheme;
    } cases[] = {{"2", 2}, {"", 0}, {"abc", 0}, {"  -7 and more", -7}, {"+12x", 12}, {"99999999999", INT32_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        emu::ScriptedReply reply;
        reply.bodyXml = std::string("\t<Parameters Parameters=\"") + c.text + "\" ChannelId=\"0\" />\n";
        device.setReply(19023, reply);
        // No case expects 55, so a call that returned 0 without writing the output would fail.
        int32_t scheme = 55;
        EXPECT_EQ(sensor.getCurrentScheme(scheme), 0);
        EXPECT_EQ(scheme, c.scheme);
    }
}

TEST_F(Sensor, ReservedSendsNothing)
{
    sensor.reserved();
    EXPECT_TRUE(device.received().empty());
}

TEST(SensorControllerBase, AnswersZeroAndLeavesOutputsAlone)
{
    SensorController base;
    std::string text = "kept";
    // Neither start value is a default, so clearing or zeroing an output would show in the last
    // two checks.
    int32_t number = 9;
    EXPECT_EQ(base.readText19005(text), 0);
    EXPECT_EQ(base.readText19013(text), 0);
    EXPECT_EQ(base.readTextForNumber19017(text, 1), 0);
    EXPECT_EQ(base.readTextForNumber19015(text, 1), 0);
    EXPECT_EQ(base.setSchemeParameters("x"), 0);
    EXPECT_EQ(base.exchangeText19007("x", text), 0);
    EXPECT_EQ(base.getSchemeParameters(text), 0);
    EXPECT_EQ(base.trigger19011(), 0);
    EXPECT_EQ(base.trigger19019(), 0);
    EXPECT_EQ(base.trigger19012(), 0);
    base.reserved();
    EXPECT_EQ(base.selectScheme(1), 0);
    EXPECT_EQ(base.readNumber19020(number), 0);
    EXPECT_EQ(base.setCurrentScheme(1), 0);
    EXPECT_EQ(base.getCurrentScheme(number), 0);
    EXPECT_EQ(base.readNumberForNumber19034(1, number), 0);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(number, 9);
}

} // namespace
