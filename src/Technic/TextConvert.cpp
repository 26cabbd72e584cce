/*
 * Converts text between encodings, checks dotted IPv4 texts and converts small values to and from
 * text. The conversions pass the platform's result through cutAtZero. The four address checks
 * share checkDottedQuad, each giving it an IPv4Rules with its own codes and first-group range;
 * checkSubnetMask then tests the bits of the mask as well.
 */
#include "Technic/TextConvert.h"

#include <arpa/inet.h>
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/CodePage.h"
#include "platform/System.h"

namespace {

// Answers the length before the cut, so it can exceed out.size(): 5 units with a zero at index 2
// leave 2 units in out and answer 5.
template <class S>
int cutAtZero(S converted, S& out) {
    const int count = static_cast<int>(converted.size());
    const size_t zero = converted.find(typename S::value_type(0));
    if (zero != S::npos) converted.resize(zero);
    out.swap(converted);
    return count;
}

struct IPv4Rules {
    int formError;
    int emptyCode;        // 0: the empty text is a form error like any other
    int firstMin;
    int firstMax;
    bool loopbackRefused;  // first group 127 gives -2013 before the other groups are read
};

// The first test that fails picks the code, so the order of the tests is part of the result.
// groupsOut is filled only on success.
int checkDottedQuad(const char* text, const IPv4Rules& rules, unsigned groupsOut[4]) {
    if (text == nullptr) return kIPv4NoText;
    if (rules.emptyCode != 0 && text[0] == '\0') return rules.emptyCode;
    if (std::strlen(text) > 15) return rules.formError;
    char groups[4][20];
    // An empty group stops the scan early, so "1..2.3" yields fewer than 4 groups. In "1.2.3.4.5"
    // the last group becomes "4.5", which the digit test refuses.
    if (std::sscanf(text, "%19[^.].%19[^.].%19[^.].%19s", groups[0], groups[1], groups[2], groups[3]) < 4)
        return rules.formError;
    long values[4];
    for (int i = 0; i < 4; ++i) {
        if (!isAllDigits(groups[i])) return rules.formError;
        values[i] = std::strtol(groups[i], nullptr, 10);
    }
    if (values[0] < rules.firstMin || values[0] > rules.firstMax) return rules.formError;
    if (rules.loopbackRefused && values[0] == 127) return kIPv4Loopback;
    for (int i = 1; i < 4; ++i)
        if (values[i] > 255) return rules.formError;
    for (int i = 0; i < 4; ++i) groupsOut[i] = static_cast<unsigned>(values[i]);
    return kIPv4Ok;
}

}  // namespace

int convertGbkToUtf16(const std::string& gbk, std::u16string& out) {
    return cutAtZero(qf::platform::gbkToUtf16(gbk), out);
}

int convertUtf16ToUtf8(const std::u16string& utf16, std::string& out) {
    return cutAtZero(qf::platform::utf16ToUtf8(utf16), out);
}

int convertUtf8ToUtf16(const std::string& utf8, std::u16string& out) {
    return cutAtZero(qf::platform::utf8ToUtf16(utf8), out);
}

std::u16string convertUtf8ToUtf16(const std::string& utf8) {
    std::u16string out;
    convertUtf8ToUtf16(utf8, out);
    return out;
}

std::string convertUtf16ToUtf8(const std::u16string& utf16) {
    std::string out;
    convertUtf16ToUtf8(utf16, out);
    return out;
}

bool isAllDigits(const char* text) {
    if (text == nullptr || *text == '\0') return false;
    for (const char* p = text; *p; ++p)
        if (*p < '0' || *p > '9') return false;
    return true;
}

int checkIPv4Text(const char* text) {
    unsigned groups[4];
    // With emptyCode 0 the empty text reaches sscanf, which answers EOF, below 4, and so gives the
    // form error.
    return checkDottedQuad(text, IPv4Rules{kIPv4FormError, 0, 1, 255, false}, groups);
}

int checkGatewayAddress(const char* text) {
    unsigned groups[4];
    return checkDottedQuad(text, IPv4Rules{kGatewayFormError, 0, 1, 255, true}, groups);
}

int checkDeviceIPAddress(const char* text) {
    unsigned groups[4];
    // The upper bound 223 keeps out the multicast and reserved ranges from 224 up.
    return checkDottedQuad(text, IPv4Rules{kDeviceIPFormError, kDeviceIPEmpty, 1, 223, true}, groups);
}

int checkSubnetMask(const char* text) {
    unsigned groups[4];
    int r = checkDottedQuad(text, IPv4Rules{kSubnetMaskFormError, kSubnetMaskEmpty, 0, 255, false}, groups);
    if (r != kIPv4Ok) return r;
    // The mask value as the sockets library reads it (a group with a leading zero is octal).
    // A text that the library cannot read is refused rather than taken as 255.255.255.255.
    in_addr parsed;
    if (inet_aton(text, &parsed) == 0) return kSubnetMaskFormError;
    const uint32_t mask = ntohl(parsed.s_addr);
    if (mask == 0) return kIPv4Ok;
    const uint32_t lowest = mask & (~mask + 1u);
    // Every bit above the lowest 1 bit must be 1.
    return (mask | (lowest - 1u)) == 0xffffffffu ? kIPv4Ok : kSubnetMaskFormError;
}

std::string getExecutableDirectory() {
    std::string path = qf::platform::executablePath();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return std::string();
    // The + 1 keeps the slash, so a file name can be appended directly.
    return path.substr(0, slash + 1);
}

bool stringToInt(const std::string& text, int& out) {
    out = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    return true;
}

bool formatInt(int value, std::string& out) {
    // The longest value, -2147483648, needs 11 characters and the closing zero.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    out = buffer;
    return true;
}

bool stringToBool(const std::string& text, bool& out) {
    // strcasecmp stops at a zero byte, so the size test is what refuses "true" followed by a zero
    // and more bytes.
    if (strcasecmp(text.c_str(), "true") == 0 && text.size() == 4) {
        out = true;
        return true;
    }
    if (strcasecmp(text.c_str(), "false") == 0 && text.size() == 5) {
        out = false;
        return true;
    }
    return false;
}
