// The conversion from a named charset (platform/CodePage.h, appendCharsetAsUtf8) against what it
// must give: for a charset without shift states, the text read one character at a time from the
// converter's initial state (tests/platform/CharsetReference.h, which knows nothing of the
// conversion's windows or reports); for every charset, the same characters wherever the text sits
// against the conversion's 16 KiB windows (an ASCII prefix before it gives that prefix followed
// by what the text alone gives). The first byte of the input chooses the charset, the next two
// the length of the prefix, which puts the end of the first window before any byte of the text or
// after it; the rest is the text. Each text is converted from a buffer of its own size, so that a
// read past it is caught.

#include "FuzzCheck.h"

#include "platform/CharsetReference.h"
#include "platform/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <memory>

namespace {

struct Charset {
    const char* name;
    // Without shift states: checked against the reference too.
    bool reference;
};

// The converters that report a bad sequence late (UHC and CP949, ISO-2022-CN-EXT), GBK and BIG5,
// others without shift states whose characters are longer than two bytes or stand for two, and
// others with shift states or characters held back. make-seeds.py writes seeds by these indices.
const Charset kCharsets[] = {
    {"UHC", true},          {"CP949", true},   {"ISO-2022-CN-EXT", false}, {"GBK", true},        {"BIG5", true},
    {"GB18030", true},      {"EUC-JP", true},  {"EUC-TW", true},           {"BIG5-HKSCS", true}, {"ISO-2022-JP", false},
    {"ISO-2022-KR", false}, {"CP1255", false}, {"TSCII", false},
};
const size_t kCharsetCount = sizeof kCharsets / sizeof kCharsets[0];

const size_t kWindow = 16 * 1024;

std::string converted(const char* charset, const std::string& bytes)
{
    const std::unique_ptr<char[]> copy(new char[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), copy.get());
    std::string out;
    QF_FUZZ_CHECK(qf::platform::appendCharsetAsUtf8(charset, copy.get(), bytes.size(), out) ==
                  qf::platform::CharsetConversion::Converted);
    return out;
}

// A converter of each charset, for the reference, opened once.
iconv_t referenceConverter(size_t index)
{
    static iconv_t converters[kCharsetCount] = {};
    if (converters[index] == nullptr)
        converters[index] = iconv_open("WCHAR_T", kCharsets[index].name);
    QF_FUZZ_CHECK(converters[index] != reinterpret_cast<iconv_t>(-1));
    return converters[index];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const size_t index = data[0] % kCharsetCount;
    const Charset& charset = kCharsets[index];
    const std::string text = fuzz::text(data + 3, size - 3);
    // The end of the first window before byte `at` of the text (at its end: after it). A ">"
    // joins no mark that a converter holds a letter back for.
    const size_t at = ((size_t{data[1]} << 8) | data[2]) % (text.size() + 1);
    const std::string prefix(kWindow - at, '>');

    const std::string alone = converted(charset.name, text);
    QF_FUZZ_CHECK(qf::platform::isUtf8(alone.data(), alone.size()));
    if (charset.reference)
        QF_FUZZ_CHECK(alone ==
                      platform_test::readOneCharacterAtATime(referenceConverter(index), text.data(), text.size()));
    QF_FUZZ_CHECK(converted(charset.name, prefix + text) == prefix + alone);
    return 0;
}
