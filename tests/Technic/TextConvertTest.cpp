/*
 * Checks conversions between GBK, UTF-8 and UTF-16, the IPv4 address checks, number and bool
 * texts, and the folder of the executable. The two-argument conversions replace the old output and
 * return a count of units. Malformed input does not make a conversion fail: U+FFFD takes its
 * place. The address checks answer with 0 or a negative code that tells the reason apart.
 */
#include "Technic/TextConvert.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include <unistd.h>

TEST(TextConvert, GbkToUtf16) {
    // "中" and "文" in GBK are D6 D0 and CE C4; ASCII passes unchanged.
    std::string pairs = "a";
    std::u16string chinese = u"a";
    for (int i = 0; i < 40000; ++i) {
        pairs += "\xD6\xD0";
        chinese += u"\u4E2D";
    }
    struct Case {
        std::string gbk;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"A\xD6\xD0\xCE\xC4z", u"A\u4E2D\u6587z"},
        // A lead byte without a valid trail byte (7F is none), and one cut off by the end: one
        // replacement each, the byte after the first read as itself.
        {"a\xD6\x7F"
         "b\xD6",
         u"a\uFFFD\u007F"
         u"b\uFFFD"},
        // FF starts no character; 80 alone is the euro sign in code page 936.
        {"\xFF\x80", u"\uFFFD\u20AC"},
        // One byte before 40,000 two-byte characters: a character straddles every boundary
        // between the windows of input converted at a time.
        {pairs, chinese},
        {"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gbk.substr(0, 16));
        // Old content must be gone afterwards, also for the empty input.
        std::u16string out = u"old";
        EXPECT_EQ(convertGbkToUtf16(c.gbk, out), static_cast<int>(c.utf16.size()));
        // On failure this prints the two lengths, where EXPECT_EQ would print the texts, one of
        // them 40,001 units long.
        EXPECT_TRUE(out == c.utf16) << out.size() << " units, not " << c.utf16.size();
    }
}

TEST(TextConvert, Utf8AndUtf16BothWays) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"plain", u"plain"},
        {"\xE4\xB8\xAD\xE6\x96\x87", u"\u4E2D\u6587"},
        {"\xC3\xA9", u"\u00E9"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},  // a surrogate pair
    };
    for (const Case& c : cases) {
        std::u16string wide;
        std::string narrow;
        // The result counts units of the output: the last case has 4 bytes in UTF-8 but 2 units in
        // UTF-16.
        EXPECT_EQ(convertUtf8ToUtf16(c.utf8, wide), static_cast<int>(c.utf16.size()));
        EXPECT_EQ(wide, c.utf16);
        EXPECT_EQ(convertUtf16ToUtf8(c.utf16, narrow), static_cast<int>(c.utf8.size()));
        EXPECT_EQ(narrow, c.utf8);
    }
    std::u16string empty = u"x";
    EXPECT_EQ(convertUtf8ToUtf16(std::string(), empty), 0);
    EXPECT_EQ(empty, u"");
    EXPECT_EQ(convertUtf8ToUtf16(std::string("ok")), u"ok");
    EXPECT_EQ(convertUtf16ToUtf8(std::u16string(u"ok")), "ok");
}

TEST(TextConvert, InvalidInputIsReplacedAndZeroCutsTheOutput) {
    // The literal is split after \xFF because b is a hexadecimal digit and would be read as part
    // of the escape.
    EXPECT_EQ(convertUtf8ToUtf16(std::string("a\xFF" "b")), u"a\uFFFD" u"b");
    // A sequence cut off by the end gives one replacement for its two bytes, while the encoded
    // surrogate below gives one for each of its three.
    EXPECT_EQ(convertUtf8ToUtf16(std::string("a\xE4\xB8")), u"a\uFFFD");         // cut sequence
    EXPECT_EQ(convertUtf8ToUtf16(std::string("\xED\xA0\x80")), u"\uFFFD\uFFFD\uFFFD");  // encoded surrogate
    EXPECT_EQ(convertUtf16ToUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
    std::u16string out;
    // The count covers the whole input, zero byte included, but the text stored ends at the zero:
    // 5 against a length of 2.
    EXPECT_EQ(convertUtf8ToUtf16(std::string("ab\0cd", 5), out), 5);
    EXPECT_EQ(out, u"ab");
    std::string narrow;
    EXPECT_EQ(convertUtf16ToUtf8(std::u16string(u"ab\0cd", 5), narrow), 5);
    EXPECT_EQ(narrow, "ab");
}

TEST(TextConvert, IsAllDigits) {
    EXPECT_FALSE(isAllDigits(nullptr));
    EXPECT_FALSE(isAllDigits(""));
    EXPECT_TRUE(isAllDigits("0123456789"));
    EXPECT_FALSE(isAllDigits("12a"));
    EXPECT_FALSE(isAllDigits(" 1"));
    EXPECT_FALSE(isAllDigits("1\xB2"));
}

TEST(TextConvert, IPv4Checks) {
    struct Case {
        const char* text;
        int ipv4, gateway, device, mask;
    } cases[] = {
        {nullptr, -4, -4, -4, -4},
        {"", -1, -2005, -2001, -2003},
        {"192.168.001.010", 0, 0, 0, -2004},
        {"255.255.255.010", 0, 0, -2002, -2004},  // the mask reads 010 as octal 8
        {"1.2.3.4 x", 0, 0, 0, -2004},
        {"1.2.3. 4", 0, 0, 0, -2004},
        {" 1.2.3.4", -1, -2005, -2002, -2004},
        {"1.2.3.4.5", -1, -2005, -2002, -2004},
        {"1..2.3", -1, -2005, -2002, -2004},
        {"192.168.100.1000", -1, -2005, -2002, -2004},
        {"127.0.0.1", 0, -2013, -2013, -2004},
        {"127.999.0.1", -1, -2013, -2013, -2004},
        {"0.1.2.3", -1, -2005, -2002, -2004},
        {"224.0.0.1", 0, 0, -2002, -2004},
        {"223.255.255.255", 0, 0, 0, -2004},
        {"255.255.255.255", 0, 0, -2002, 0},
        {"0.0.0.0", -1, -2005, -2002, 0},
        {"255.255.0.255", 0, 0, -2002, -2004},
        {"255.255.254.0", 0, 0, -2002, 0},
        {"1.256.3.4", -1, -2005, -2002, -2004},
        {"a.b.c.d", -1, -2005, -2002, -2004},
    };
    for (const Case& c : cases) {
        const std::string name = c.text ? c.text : "(null)";
        EXPECT_EQ(checkIPv4Text(c.text), c.ipv4) << name;
        EXPECT_EQ(checkGatewayAddress(c.text), c.gateway) << name;
        EXPECT_EQ(checkDeviceIPAddress(c.text), c.device) << name;
        EXPECT_EQ(checkSubnetMask(c.text), c.mask) << name;
    }
}

TEST(TextConvert, IntAndBoolTexts) {
    int value = 99;
    // Reading stops at the first character that does not fit, and text without a number gives 0;
    // the call returns true in these cases too.
    struct IntCase {
        const char* text;
        int value;
    } ints[] = {{"12ab", 12}, {"", 0}, {"  -42", -42}, {"+7", 7}, {"x1", 0}};
    for (const IntCase& c : ints) {
        EXPECT_TRUE(stringToInt(c.text, value));
        EXPECT_EQ(value, c.value) << c.text;
    }
    std::string text = "old";
    EXPECT_TRUE(formatInt(-15, text));
    EXPECT_EQ(text, "-15");
    // The magnitude of INT_MIN does not fit in an int, so negating it first would overflow.
    EXPECT_TRUE(formatInt(INT_MIN, text));
    EXPECT_EQ(text, "-2147483648");

    bool flag = false;
    EXPECT_TRUE(stringToBool("TRUE", flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(stringToBool("False", flag));
    EXPECT_FALSE(flag);
    // The whole text must match apart from case: a leading blank, extra or lacking letters and 1
    // are refused.
    for (const char* other : {" true", "1", "", "truex", "fals"}) {
        bool untouched = true;
        EXPECT_FALSE(stringToBool(other, untouched)) << other;
        EXPECT_TRUE(untouched);
    }
}

TEST(TextConvert, ExecutableDirectoryComesFromTheExecutableItself) {
    const std::string dir = getExecutableDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.front(), '/');
    EXPECT_EQ(dir.back(), '/');
    char self[4096];
    // readlink writes no zero byte, so one place is kept free for it.
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    EXPECT_EQ(std::string(self).rfind(dir, 0), 0u);
    // No slash after the prefix means that dir is the folder directly holding the executable, not
    // one further up.
    EXPECT_EQ(std::string(self).find('/', dir.size()), std::string::npos);
}
