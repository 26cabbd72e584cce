// What a charset conversion holds in memory: the peak of the bytes allocated while one text is
// converted, counted by a replaced operator new (DomainXml/AllocationCounter.h), so this is an
// executable of its own. The output is allocated once, to its size, and nothing is allocated
// for a text past the most; besides the output a conversion holds its scratch buffer only.

#include "platform/CodePage.h"

#include "DomainXml/AllocationCounter.h"
#include "platform/RepeatedText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qf::platform;

const std::size_t kMiB = 1024 * 1024;

using platform_test::repeated;

// `length` bytes: `growing` bytes 82 (each four Tamil letters in TSCII, twelve bytes of UTF-8)
// and ASCII letters after them.
std::string tscii(std::size_t length, std::size_t growing)
{
    return std::string(growing, '\x82') + std::string(length - growing, 'x');
}

TEST(ConversionCost, OutputIsAllocatedOnceAndNothingPastTheMost)
{
    const std::size_t large = 32 * kMiB;
    const std::size_t most = 3 * large; // the bound of a parsed text of that size
    // As many bytes 82 as keep the text within the most (eleven bytes more for each).
    const std::size_t toTheBound = (most - large) / 11;
    const std::size_t small = 2 * kMiB - 1;
    struct Case {
        const char* what;
        const char* charset;
        std::string bytes;
        std::size_t most;
        std::size_t size; // the UTF-8 text's size; 0: refused
    };
    const Case cases[] = {
        {"32 MiB of TSCII, up to the most", "TSCII", tscii(large, toTheBound), most, large + 11 * toTheBound},
        {"32 MiB of TSCII, twelve times its size", "TSCII", tscii(large, large), most, 0},
        // D6 D0 is U+4E2D (three bytes of UTF-8).
        {"GBK under 2 MiB, two-byte characters", "GBK", "a" + repeated("\xD6\xD0", small / 2), 3 * small,
         1 + 3 * (small / 2)},
        {"GBK under 2 MiB, ASCII", "GBK", std::string(small, 'x'), 3 * small, small},
        // A2 E8, which UHC's converter reports only after it has read it (each byte a
        // replacement character), after a "<": the probe that finds UHC plain runs in a second
        // converter.
        {"UHC, pairs reported late", "UHC", repeated("<\xA2\xE8", 40000), 3 * 120000, 7 * 40000},
        // Reports that a second converter checks, with a scratch buffer of its own: a shift-out
        // that ISO-2022-CN-EXT reports late, and bad bytes after GB18030's characters (81 30 81
        // 30 is U+0080, two bytes of UTF-8; D6 D0 is U+4E2D).
        {"ISO-2022-CN-EXT, shift-outs reported late", "ISO-2022-CN-EXT", repeated("<\x0E", 60000), 3 * 120000,
         4 * 60000},
        {"GB18030, bad bytes after characters", "GB18030", repeated("\x81\x30\x81\x30\xFF\xD6\xD0\xFF", 20000),
         3 * 160000, 11 * 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out;
        allocation_counter::startPeak();
        const CharsetConversion result = appendCharsetAsUtf8(c.charset, c.bytes.data(), c.bytes.size(), out, c.most);
        const long long peak = allocation_counter::peakSinceStart();
        EXPECT_EQ(result, c.size != 0 ? CharsetConversion::Converted : CharsetConversion::TooLarge);
        EXPECT_EQ(out.size(), c.size);
        // The output, the room after it and the scratch buffer, with a few small blocks besides.
        const std::size_t output = c.size != 0 ? c.size + kSpareBytes : 0;
        EXPECT_LE(peak, static_cast<long long>(output + kMostConversionScratchBytes + 4096))
            << peak << " bytes at most, for " << c.size << " bytes of output";
        if (c.size != 0) // all of it is needed
            EXPECT_GE(peak, static_cast<long long>(c.size));
    }
}

} // namespace
