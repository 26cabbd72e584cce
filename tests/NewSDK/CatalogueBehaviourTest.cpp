// The command catalogue beyond the table: no session, a closed session, the host-network read's
// own answers, and the PPPoE and DDNS credentials, scrambled byte for byte under the test key.

#include "CatalogueTable.h"
#include "SessionFixture.h"

#include "Domain/HostNetwork.h"
#include "Domain/Records/LiveVideoLayout.h"
#include "Domain/Records/NetworkConfigRecords.h"
#include "DomainXml/Codec/DomainRegistry.h"
#include "NewSDK/BaseController.h"
#include "NewSDK/SDK_DeviceSessionCreator.h"
#include "NewSDK/SensorController.h"

#include <tinyxml.h>

namespace {

using namespace sdk_test;

// The scrambling as the device protocol defines it, written out on its own: RC4 keyed with the
// key's characters and its terminating zero, over the text and its terminating zero, then
// Base64 (standard alphabet, "=" padding, no line breaks).
std::string referenceScramble(const std::string& key, const std::string& text)
{
    // An empty text stays empty; otherwise its terminating zero alone would be encrypted and give
    // four characters of Base64.
    if (text.empty())
        return "";
    uint8_t s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<uint8_t>(i);
    // The zero belongs to the key, so the key repeats every size + 1 bytes: a 16-character key has
    // a period of 17.
    const std::string k = key + '\0';
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + static_cast<uint8_t>(k[i % k.size()])) & 0xFF;
        std::swap(s[i], s[j]);
    }
    // The terminator is encrypted as well, so "user" gives 5 cipher bytes and 8 Base64 characters,
    // the last of them "=".
    const std::string plain = text + '\0';
    std::string cipher;
    // Both indexes start again from 0 after the key setup, and i moves before it is used, so the
    // first step works on s[1]. Masking with 0xFF is the wrap at 256.
    for (size_t n = 0, i = 0, j = 0; n < plain.size(); ++n) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        cipher += static_cast<char>(static_cast<uint8_t>(plain[n]) ^ s[(s[i] + s[j]) & 0xFF]);
    }
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Three bytes make four characters. A last group of one byte ends in "==", one of two bytes in
    // a single "=".
    for (size_t n = 0; n < cipher.size(); n += 3) {
        // The casts to uint8_t matter where char is signed: a second or third byte of 0x80 or more
        // would otherwise be sign-extended and overwrite the bits of the bytes before it.
        uint32_t group = static_cast<uint8_t>(cipher[n]) << 16;
        if (n + 1 < cipher.size())
            group |= static_cast<uint8_t>(cipher[n + 1]) << 8;
        if (n + 2 < cipher.size())
            group |= static_cast<uint8_t>(cipher[n + 2]);
        out += abc[(group >> 18) & 63];
        out += abc[(group >> 12) & 63];
        out += n + 1 < cipher.size() ? abc[(group >> 6) & 63] : '=';
        out += n + 2 < cipher.size() ? abc[group & 63] : '=';
    }
    return out;
}

// Goes through all the names instead of stopping at the first gap, so the skip message can list
// every missing one. The result is judged by the collected text, so missing must be empty on
// entry.
bool haveMappers(std::initializer_list<const char*> names, std::string& missing)
{
    for (const char* name : names) {
        const DomainRegistry::Entry* entry = DomainRegistry::instance().byElementName(name);
        if (entry == nullptr || entry->makeMapper == nullptr)
            missing += std::string(" ") + name;
    }
    return missing.empty();
}

// GTEST_SKIP returns from the function it stands in, so this has to be used directly in a test
// body, before the work that needs the mappers. The do/while makes the macro a single statement.
#define REQUIRE_MAPPERS(...)                                                \
    do {                                                                    \
        std::string missing_;                                               \
        if (!haveMappers({__VA_ARGS__}, missing_))                          \
            GTEST_SKIP() << "no mapper yet for" << missing_;                \
    } while (0)

// Adds one controller and at most one session to the fixture. Tests that need a session call login
// first, script the device with reply, call the controller and then look at its result or at
// sentElement.
class Catalogue : public SessionFixture {
protected:
    void login()
    {
        ASSERT_EQ(createDeviceSession(deviceInfo(), 2000, handle), 0);
        ASSERT_TRUE(controller.setSession(handle));
        // Forgets what the device received during login, so that later checks see only the
        // commands of the test itself.
        device.clearReceived();
    }
    // Closes the session before the base fixture is torn down. A handle of 0 means there is
    // nothing to close.
    void TearDown() override
    {
        if (handle != 0)
            destroyDeviceSession(handle);
        SessionFixture::TearDown();
    }

    // The one element of that name in the body of the last command sent.
    const TiXmlElement* sentElement(const char* name)
    {
        const auto all = device.received();
        if (all.empty())
            return nullptr;
        // The document is a member so that the returned element outlives this call. The next call
        // clears it, which makes pointers from earlier calls invalid.
        m_doc.Clear();
        m_doc.Parse(all.back().body.c_str());
        const TiXmlElement* root = m_doc.RootElement();
        return root != nullptr ? root->FirstChildElement(name) : nullptr;
    }

    // Scripts the device's answer to one command number; setting it again for the same number
    // replaces the earlier answer.
    void reply(int32_t command, const std::string& inner, int code = 0)
    {
        emu::ScriptedReply r;
        r.resultCode = code;
        r.bodyXml = inner;
        device.setReply(command, r);
    }

    int handle = 0;
    BaseController controller;
    TiXmlDocument m_doc;
};

TEST_F(Catalogue, WithoutSessionEveryMethodAnswersMinusFourAndSendsNothing)
{
    // Two ways of having no session: one controller was never given a handle, the other was given
    // one that no session has. Both must behave alike, and the refused handle is not kept: the
    // controller reports -1.
    RemoteSensorController never;
    RemoteSensorController unregistered;
    EXPECT_FALSE(unregistered.setSession(987654));
    EXPECT_EQ(unregistered.getSessionHandle(), -1);
    for (const auto* rows : {&catalogue_test::catalogueRows(), &catalogue_test::sensorRows()}) {
        for (const catalogue_test::Row& row : *rows) {
            // The same prepared call runs on both controllers, for every row of the two tables.
            const catalogue_test::Prepared p = row.prepare();
            std::string taken;
            EXPECT_EQ(p.call(never, taken), SDKResult::kNoSession) << row.method;
            EXPECT_EQ(p.call(unregistered, taken), SDKResult::kNoSession) << row.method;
        }
    }
    // Checked once after the loops, so it covers all the calls above.
    EXPECT_TRUE(device.received().empty());
}

TEST_F(Catalogue, AFailedAttachKeepsTheFormerSession)
{
    login();
    EXPECT_FALSE(controller.setSession(handle + 1000));
    EXPECT_EQ(controller.getSessionHandle(), handle);
    // The handle alone would not prove that the session still works, so a real command is sent
    // through it and answered.
    reply(43010, "\t<LiveVideoLayoutList />\n");
    std::vector<LiveVideoLayout> layouts;
    EXPECT_EQ(controller.getLiveVideoLayouts(layouts), 0) << "still attached";
}

TEST_F(Catalogue, AClosedSessionAnswersAnErrorAndSendsNothing)
{
    login();
    const int closed = handle;
    // Cleared before the session is destroyed, so that TearDown does not close it a second time.
    handle = 0;
    ASSERT_EQ(destroyDeviceSession(closed), 0);
    device.clearReceived();
    // Two entries are put in beforehand to show that a failed call does not clear the caller's
    // list.
    std::vector<LiveVideoLayout> layouts(2);
    EXPECT_EQ(controller.getLiveVideoLayouts(layouts), SDKResult::kNoSession);
    EXPECT_EQ(layouts.size(), 2u);
    EXPECT_TRUE(device.received().empty());
}

TEST_F(Catalogue, HostNetworkReadNeedsANonEmptyList)
{
    REQUIRE_MAPPERS("ChannelId", "NetId", "HostNetwork");
    login();
    HostNetwork out;
    out.setLocalIp("192.0.2.9");
    // The printed record is the yardstick for both failures below: neither may alter the address
    // set here or any other printed field.
    const std::string before = catalogue_test::printed(out);
    reply(32504, "\t<HostNetworkList />\n");
    EXPECT_EQ(controller.getHostNetwork(-1, 1, 1, out), SDKResult::kEmptyHostNetworkList);
    EXPECT_EQ(catalogue_test::printed(out), before);
    // A body without any list is a different error from a list that is there but empty.
    reply(32504, "");
    EXPECT_EQ(controller.getHostNetwork(-1, 1, 1, out), SDKResult::kNoMatchingReply);
    EXPECT_EQ(catalogue_test::printed(out), before);
}

TEST_F(Catalogue, PPPoECredentialsGoOutScrambledByteForByte)
{
    REQUIRE_MAPPERS("ChannelId", "PPPoEParam");
    login();
    PPPoEParam pppoe;
    pppoe.setPPPoEEnableFlag(true);
    pppoe.setPPPoEUserName("dial-user@isp");
    pppoe.setPPPoEPassword("s3cret pass");
    ASSERT_EQ(controller.setPPPoEParam(-1, pppoe), 0);
    const TiXmlElement* sent = sentElement("PPPoEParam");
    ASSERT_NE(sent, nullptr);
    EXPECT_STREQ(sent->Attribute("PPPoEUserName"), referenceScramble(kTestKey, "dial-user@isp").c_str());
    EXPECT_STREQ(sent->Attribute("PPPoEPassword"), referenceScramble(kTestKey, "s3cret pass").c_str());
    EXPECT_EQ(pppoe.getPPPoEUserName(), "dial-user@isp") << "the caller's record is not changed";

    // Empty credentials are sent as empty attributes, not as a scrambled terminator.
    pppoe.setPPPoEUserName("");
    pppoe.setPPPoEPassword("");
    ASSERT_EQ(controller.setPPPoEParam(-1, pppoe), 0);
    // Has to be fetched again, since the second command is parsed into the same document and the
    // old pointer is gone.
    sent = sentElement("PPPoEParam");
    ASSERT_NE(sent, nullptr);
    EXPECT_STREQ(sent->Attribute("PPPoEUserName"), "");
    EXPECT_STREQ(sent->Attribute("PPPoEPassword"), "");
}

TEST_F(Catalogue, DDNSCredentialsComeInUnscrambled)
{
    REQUIRE_MAPPERS("ChannelId", "DDNSParam");
    login();
    // Scrambled by the reference routine above, so the controller's unscrambling is checked
    // against an independent counterpart.
    const std::string accounts = referenceScramble(kTestKey, "ddns-account");
    const std::string password = referenceScramble(kTestKey, "ddns-password");
    reply(32701, "\t<DDNSParam DDNSEnableFlag=\"true\" DDNSProviderId=\"3\" DDNSAccounts=\"" + accounts +
                     "\" DDNSDomainName=\"cam.example\" DDNSPassword=\"" + password + "\" />\n");
    DDNSParam ddns;
    ASSERT_EQ(controller.getDDNSParam(-1, ddns), 0);
    EXPECT_EQ(ddns.getDDNSAccounts(), "ddns-account");
    EXPECT_EQ(ddns.getDDNSPassword(), "ddns-password");
    EXPECT_EQ(ddns.getDDNSDomainName(), "cam.example") << "other texts travel unchanged";
    EXPECT_EQ(ddns.getDDNSProviderId(), 3);
}

// A received credential that cannot be unscrambled gives -664, and the caller's record keeps
// what it held: it is never left with one text unscrambled and the other as received.
TEST_F(Catalogue, UnscramblingFailureLeavesTheCallersRecordWhole)
{
    REQUIRE_MAPPERS("ChannelId", "PPPoEParam", "DDNSParam");
    login();
    const std::string good = referenceScramble(kTestKey, "user");
    struct Case {
        const char* what;
        std::string user, password;
    };
    // "%" is not in the Base64 alphabet, so this text cannot be decoded. The bad text stands once
    // in each place: with a good user name and a bad password, a record filled field by field
    // would end up half changed.
    for (const Case& c : {Case{"bad user name", "%%%%", good}, Case{"bad password", good, "%%%%"}}) {
        SCOPED_TRACE(c.what);
        reply(32716, "\t<PPPoEParam PPPoEEnableFlag=\"true\" PPPoEUserName=\"" + c.user + "\" PPPoEPassword=\"" +
                         c.password + "\" />\n");
        PPPoEParam pppoe;
        pppoe.setPPPoEUserName("old user");
        pppoe.setPPPoEPassword("old password");
        EXPECT_EQ(controller.getPPPoEParam(-1, pppoe), SDKResult::kUnscrambleFailed);
        EXPECT_EQ(pppoe.getPPPoEUserName(), "old user");
        EXPECT_EQ(pppoe.getPPPoEPassword(), "old password");
        // The reply says true, so a flag that is still false shows that the fields that are not
        // scrambled were held back too.
        EXPECT_FALSE(pppoe.getPPPoEEnableFlag());

        reply(32701, "\t<DDNSParam DDNSAccounts=\"" + c.user + "\" DDNSPassword=\"" + c.password + "\" />\n");
        DDNSParam ddns;
        ddns.setDDNSAccounts("old account");
        EXPECT_EQ(controller.getDDNSParam(-1, ddns), SDKResult::kUnscrambleFailed);
        EXPECT_EQ(ddns.getDDNSAccounts(), "old account");
        EXPECT_EQ(ddns.getDDNSPassword(), "");
    }
}

TEST_F(Catalogue, ScramblingFailureSendsNothing)
{
    login();
    // With this key scrambling fails, and both setters must give up before anything is sent
    // instead of letting the plain texts out.
    setCredentialKey("too short to be a key");
    DDNSParam ddns;
    ddns.setDDNSAccounts("plain account");
    ddns.setDDNSPassword("plain password");
    EXPECT_EQ(controller.setDDNSParam(-1, ddns), SDKResult::kScrambleFailed);
    PPPoEParam pppoe;
    pppoe.setPPPoEUserName("plain user");
    EXPECT_EQ(controller.setPPPoEParam(-1, pppoe), SDKResult::kScrambleFailed);
    EXPECT_TRUE(device.received().empty());
    // The caller's record still holds the plain texts after the failure.
    EXPECT_EQ(ddns.getDDNSAccounts(), "plain account");
    EXPECT_EQ(ddns.getDDNSPassword(), "plain password");
    // Puts the test key back so that the short one does not stay in force.
    setCredentialKey(kTestKey);
}

} // namespace
