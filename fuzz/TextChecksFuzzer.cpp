// The checks of address texts (the address utility and the dotted IPv4 checks) and the text
// helpers (number and flag texts, the GBK, UTF-8 and UTF-16 conversions, and the conversion from
// a named charset) over any text. A text that passes as an address is taken as one without any
// name lookup; valid UTF-16 survives a conversion to UTF-8 and back; a text in a charset iconv
// knows is converted, whatever its bytes, to well-formed UTF-8 of the size it was measured at.

#include "FuzzCheck.h"

#include "platform/CodePage.h"
#include "Quillfen/IPTool.h"
#include "Technic/TextConvert.h"

#include <cstring>

namespace {

void checkAddressTexts(const char* text)
{
    IPTool tool;
    int type = 0;
    if (tool.checkIPAddress(text, type)) {
        QF_FUZZ_CHECK(type == 1 || type == 2);
        // An address text never reaches the resolver.
        InetAddr address;
        address.setPORT(4321);
        QF_FUZZ_CHECK(tool.getInetAddr(text, address));
        QF_FUZZ_CHECK(address.getIP() == text && address.getIPProtoVer() == type && address.getPORT() == 4321);
    } else {
        QF_FUZZ_CHECK(type == 0);
    }

    const int plain = checkIPv4Text(text);
    QF_FUZZ_CHECK(plain == kIPv4Ok || plain == kIPv4FormError);
    const int gateway = checkGatewayAddress(text);
    QF_FUZZ_CHECK(gateway == kIPv4Ok || gateway == kGatewayFormError || gateway == kIPv4Loopback);
    const int device = checkDeviceIPAddress(text);
    QF_FUZZ_CHECK(device == kIPv4Ok || device == kDeviceIPEmpty || device == kDeviceIPFormError ||
                  device == kIPv4Loopback);
    const int mask = checkSubnetMask(text);
    QF_FUZZ_CHECK(mask == kIPv4Ok || mask == kSubnetMaskEmpty || mask == kSubnetMaskFormError);
    // The gateway and device checks are stricter than the plain one (the mask check is not: it
    // takes a first group of 0).
    if (gateway == kIPv4Ok || device == kIPv4Ok)
        QF_FUZZ_CHECK(plain == kIPv4Ok);
}

void checkNumberTexts(const std::string& text)
{
    const bool digits = isAllDigits(text.c_str());
    QF_FUZZ_CHECK(digits == (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos));
    int value = 12345;
    QF_FUZZ_CHECK(stringToInt(text, value));
    std::string formatted;
    QF_FUZZ_CHECK(formatInt(value, formatted));
    int again = 0;
    QF_FUZZ_CHECK(stringToInt(formatted, again) && again == value);
    bool flag = true;
    if (!stringToBool(text, flag))
        QF_FUZZ_CHECK(flag);
}

// Whether the units are UTF-16 without a zero unit or a lone surrogate.
bool validUtf16(const std::u16string& units)
{
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (u == 0 || (u >= 0xDC00 && u <= 0xDFFF))
            return false;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 >= units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
                return false;
            ++i;
        }
    }
    return true;
}

void checkConversions(const std::string& bytes)
{
    std::u16string fromGbk;
    convertGbkToUtf16(bytes, fromGbk);
    std::u16string fromUtf8;
    convertUtf8ToUtf16(bytes, fromUtf8);
    std::string utf8;
    convertUtf16ToUtf8(fromUtf8, utf8);

    std::u16string units(bytes.size() / 2, u'\0');
    std::memcpy(&units[0], bytes.data(), units.size() * 2);
    std::string asUtf8;
    convertUtf16ToUtf8(units, asUtf8);
    if (validUtf16(units)) {
        std::u16string back;
        convertUtf8ToUtf16(asUtf8, back);
        QF_FUZZ_CHECK(back == units);
    }
}

// Charsets whose converters hold characters back for a mark that may follow, shift between runs
// of one-byte and two-byte characters, stand one character for two, or report a bad sequence
// only after they have read past it (UHC, ISO-2022-CN-EXT: see CodePage.h); the first byte of the
// input chooses one, the rest is the text.
void checkCharsetConversion(const std::string& bytes)
{
    static const char* const charsets[] = {
        "GBK",           "BIG5",   "SHIFT_JIS", "EUC-JISX0213", "SHIFT_JISX0213", "BIG5-HKSCS", "ISO-2022-JP",
        "ISO-2022-JP-3", "CP1255", "CP1258",    "TCVN",         "TSCII",          "UHC",        "ISO-2022-CN-EXT",
    };
    if (bytes.empty())
        return;
    const char* charset = charsets[static_cast<unsigned char>(bytes[0]) % (sizeof charsets / sizeof charsets[0])];
    const char* text = bytes.data() + 1;
    const size_t count = bytes.size() - 1;
    // Twelve bytes of UTF-8 for one byte is the most that any charset makes (a TSCII byte).
    std::string out = "kept";
    QF_FUZZ_CHECK(qf::platform::appendCharsetAsUtf8(charset, text, count, out, 12 * count) ==
                  qf::platform::CharsetConversion::Converted);
    QF_FUZZ_CHECK(out.compare(0, 4, "kept") == 0 && qf::platform::isUtf8(out.data() + 4, out.size() - 4));
    QF_FUZZ_CHECK(out.capacity() >= out.size() + qf::platform::kSpareBytes);
    const size_t size = out.size() - 4;
    if (size > 0) {
        std::string refused = "kept";
        QF_FUZZ_CHECK(qf::platform::appendCharsetAsUtf8(charset, text, count, refused, size - 1) ==
                      qf::platform::CharsetConversion::TooLarge);
        QF_FUZZ_CHECK(refused == "kept");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes = fuzz::text(data, size);
    const std::string text = bytes.c_str(); // up to the first zero byte, as the checks take it
    checkAddressTexts(text.c_str());
    checkNumberTexts(text);
    checkConversions(bytes);
    checkCharsetConversion(bytes);
    return 0;
}
