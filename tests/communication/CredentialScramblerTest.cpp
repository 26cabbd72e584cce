/*
 * Checks that the credential scrambler turns a text into Base64 of RC4 output and back, and that
 * it can find its key. The key is shared state behind free functions: the fixture installs a fixed
 * one before each of its tests and clears it afterwards, and the encrypt and decrypt calls and the
 * one-argument rc4Init pick it up from there. Failing calls must return false and leave the
 * caller's output string as it was.
 */
#include "Technic/Base64.h"
#include "communication/CredentialKey.h"
#include "communication/CredentialScrambler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The key is 36 characters long; the malformed-key test expects 35 and 37 to be refused.
const std::string kTestKey = "test-credential-key-0123456789ABCDEF";

class Scrambler : public ::testing::Test {
protected:
    // The variable goes first, so a key set in the developer's shell cannot reach a test.
    void SetUp() override
    {
        ::unsetenv(kCredentialKeyEnvironment);
        setCredentialKey(kTestKey);
    }
    void TearDown() override { clearCredentialKey(); }
};

TEST(Rc4, PublishedVector)
{
    // The classic RC4 vector: key "Key", plaintext "Plaintext".
    Rc4State s;
    rc4Init(s, reinterpret_cast<const uint8_t*>("Key"), 3);
    const uint8_t in[] = {'P', 'l', 'a', 'i', 'n', 't', 'e', 'x', 't'};
    uint8_t out[9];
    rc4Crypt(s, in, out, 9);
    const uint8_t expected[] = {0xBB, 0xF3, 0x16, 0xE8, 0xD9, 0x40, 0xAF, 0x0A, 0xD3};
    EXPECT_EQ(0, std::memcmp(out, expected, 9));
}

TEST_F(Scrambler, KeyScheduleUsesTheTerminatingZero)
{
    // All 256 state bytes are compared: 36 characters plus the terminating zero make the 37 key
    // bytes that the configured schedule must match, while the 36 alone must give a different one.
    Rc4State withZero, without, fromSetting;
    const auto* k = reinterpret_cast<const uint8_t*>(kTestKey.c_str());
    rc4Init(withZero, k, 37);
    rc4Init(without, k, 36);
    ASSERT_TRUE(rc4Init(fromSetting));
    EXPECT_EQ(0, std::memcmp(withZero.s, fromSetting.s, 256));
    EXPECT_NE(0, std::memcmp(without.s, fromSetting.s, 256));
}

TEST_F(Scrambler, RoundTripLengthsAndDeterminism)
{
    for (const std::string& text : std::vector<std::string>{"a", "ab", "admin", "p@ss w0rd!", std::string(100, 'z')}) {
        std::string s1, s2, back;
        ASSERT_TRUE(encryptString(text, s1)) << text;
        ASSERT_TRUE(encryptString(text, s2));
        EXPECT_EQ(s1, s2);
        // The terminating zero is scrambled too, and Base64 rounds up to groups of three: "admin"
        // gives 6 bytes, so 4 * (8 / 3) = 8 characters.
        EXPECT_EQ(s1.size(), 4 * ((text.size() + 1 + 2) / 3)) << text;
        ASSERT_TRUE(decryptString(s1, back));
        EXPECT_EQ(back, text);
    }
}

TEST_F(Scrambler, EmptyTextsLeaveOutputAlone)
{
    std::string out = "kept";
    EXPECT_TRUE(encryptString("", out));
    EXPECT_EQ(out, "kept");
    EXPECT_TRUE(decryptString("", out));
    EXPECT_EQ(out, "kept");
}

TEST_F(Scrambler, UnscrambleDeciphersOnlyTheDecodedBytes)
{
    // Scrambled without the terminating zero: three decoded bytes in a four-byte buffer. Only
    // those three are deciphered; no keystream byte may come out as text.
    char b64[16];
    int len = 0;
    ASSERT_TRUE(encryptBytes(reinterpret_cast<const uint8_t*>("abc"), 3, b64, sizeof b64, len));
    std::string out;
    ASSERT_TRUE(decryptString(std::string(b64, static_cast<size_t>(len)), out));
    EXPECT_EQ(out, "abc");

    // 0xEE marks the spare byte: still there afterwards, it shows that nothing was written past
    // the three decoded bytes.
    uint8_t buf[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    int n = 0;
    ASSERT_TRUE(decryptBytes(b64, len, buf, 4, n));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(buf[3], 0xEE);
}

TEST_F(Scrambler, BadInputLeavesOutputAlone)
{
    std::string out = "kept";
    EXPECT_FALSE(decryptString("not*base64", out));
    EXPECT_EQ(out, "kept");
    int n = 0;
    // Three bytes make four Base64 characters, yet a buffer of exactly four has to be refused.
    char buf[4];
    EXPECT_FALSE(encryptBytes(nullptr, 1, buf, 4, n));
    EXPECT_FALSE(encryptBytes(reinterpret_cast<const uint8_t*>("abc"), 3, buf, 4, n)); // too small
}

TEST_F(Scrambler, MissingOrMalformedKeyFailsWithMessage)
{
    clearCredentialKey();
    std::string key, error, out = "kept";
    // No environment variable and (in the test folder) no settings file.
    EXPECT_FALSE(loadCredentialKey(key, &error));
    EXPECT_NE(error.find(kCredentialKeyEnvironment), std::string::npos);
    EXPECT_FALSE(encryptString("admin", out));
    EXPECT_EQ(out, "kept");

    // One character short, one too many, and the right length of 36 with a tab in it, so length
    // and characters are both tested.
    for (const std::string& bad : std::vector<std::string>{kTestKey.substr(1), kTestKey + "x", std::string(35, 'a') + "\t"}) {
        setCredentialKey(bad);
        error.clear();
        EXPECT_FALSE(loadCredentialKey(key, &error));
        EXPECT_NE(error.find("malformed"), std::string::npos);
        EXPECT_FALSE(encryptString("admin", out));
    }
}

TEST_F(Scrambler, KeyFromEnvironmentAndFromSettingsFile)
{
    clearCredentialKey();
    const std::string other = std::string(36, 'K');
    ::setenv(kCredentialKeyEnvironment, other.c_str(), 1);
    std::string key;
    ASSERT_TRUE(loadCredentialKey(key));
    EXPECT_EQ(key, other);
    ::unsetenv(kCredentialKeyEnvironment);

    const std::string path = ::testing::TempDir() + "/credential_key_settings.xml";
    {
        // The inner scope closes the stream, which flushes the file before it is read.
        std::ofstream f(path);
        f << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Configure name=\"\">\n"
             "\t<Configure name=\"Configure\" LanguageType=\"1\" />\n"
             "\t<Credential name=\"CredentialKey\" Value=\"" << kTestKey << "\" />\n</Configure>\n";
    }
    key.clear();
    ASSERT_TRUE(readCredentialKeyFile(path, key));
    EXPECT_EQ(key, kTestKey);
    EXPECT_FALSE(readCredentialKeyFile(path + ".missing", key));
    std::remove(path.c_str());
}

} // namespace
