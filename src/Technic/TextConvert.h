#pragma once
// Text conversions between GBK (code page 936), UTF-8 and UTF-16, the dotted IPv4 text
// checks, the executable's folder, and int/bool texts. No function keeps state.
//
// UTF-16 text is std::u16string. The three conversions replace invalid input with U+FFFD
// instead of failing (platform/CodePage.h says how); the output is cut at the first zero unit or
// byte of the result; the answer is the number of units or bytes converted (0 and an empty
// output for an empty input).

#include <string>

int convertGbkToUtf16(const std::string& gbk, std::u16string& out);
int convertUtf16ToUtf8(const std::u16string& utf16, std::string& out);
int convertUtf8ToUtf16(const std::string& utf8, std::u16string& out);

// The same, answering the converted text.
std::u16string convertUtf8ToUtf16(const std::string& utf8);
std::string convertUtf16ToUtf8(const std::u16string& utf16);

// False for null and for the empty text; true when every character is '0' to '9'.
bool isAllDigits(const char* text);

// Result codes of the dotted IPv4 checks.
enum IPv4CheckResult {
    kIPv4Ok = 0,
    kIPv4FormError = -1,
    kIPv4NoText = -4,
    kDeviceIPEmpty = -2001,
    kDeviceIPFormError = -2002,
    kSubnetMaskEmpty = -2003,
    kSubnetMaskFormError = -2004,
    kGatewayFormError = -2005,
    kIPv4Loopback = -2013,
};

// kIPv4Ok, kIPv4FormError (form), kIPv4NoText (null).
int checkIPv4Text(const char* text);
// kIPv4Ok, kIPv4NoText, kGatewayFormError (form or empty), kIPv4Loopback (first group 127).
int checkGatewayAddress(const char* text);
// kIPv4Ok, kIPv4NoText, kDeviceIPEmpty, kDeviceIPFormError (form; first group must be 1 to 223),
// kIPv4Loopback (first group 127).
int checkDeviceIPAddress(const char* text);
// kIPv4Ok, kIPv4NoText, kSubnetMaskEmpty, kSubnetMaskFormError (form, or the ones of the mask are
// not one leading run).
int checkSubnetMask(const char* text);

// The folder of the running executable (from the executable's own path), ending in '/'.
std::string getExecutableDirectory();

// Reads the text as atoi does (no digits give 0); always true.
bool stringToInt(const std::string& text, int& out);
// Formats with "%d"; always true.
bool formatInt(int value, std::string& out);
// "true"/"false" in any letter case: stores the value and answers true; otherwise false and
// the output is left unchanged.
bool stringToBool(const std::string& text, bool& out);
