// What reading a hostile text costs in memory: the peak of the bytes allocated while one text is
// read stays within twelve times the text's size, for texts that grow as they are turned into
// UTF-8 (those read and those refused). The bytes are counted by a replaced operator new
// (AllocationCounter.h), so this is an executable of its own. Sizes of 2 MiB keep it quick;
// bench_ParseBounds measures 8 and 32 MiB, with time.

#include "DomainXml/DomainXmlNode.h"

#include "AllocationCounter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A text of `length` bytes declared in `charset`: one attribute of `value` and ASCII letters.
std::string declaredText(const char* charset, std::size_t length, const std::string& value)
{
    std::string text = std::string("<?xml version=\"1.0\" encoding=\"") + charset + "\"?><r a=\"" + value;
    text.append(length - text.size() - 3, 'x');
    return text + "\"/>";
}

TEST(ParseCost, TextsThatGrowCostAtMostTwelveTimesTheirSize)
{
    const std::size_t length = 2 * 1024 * 1024;
    const std::size_t most = DomainXmlNode::maxUtf8Size(length);
    struct Case {
        const char* what;
        std::string text;
        bool read;
    };
    const Case cases[] = {
        // Twelve times its size in UTF-8, were it converted whole.
        {"TSCII", declaredText("TSCII", length, std::string(length - 64, '\x82')), false},
        // Eleven bytes more for each byte 82: as many as keep it within the bound.
        {"TSCII up to the bound", declaredText("TSCII", length, std::string((most - length) / 11, '\x82')), true},
        {"bytes bad in GBK", declaredText("GBK", length, std::string(length - 64, '\xFF')), true},
        {"ill-formed UTF-8", declaredText("UTF-8", length, std::string(length - 64, '\xFF')), true},
        {"a charset iconv does not know", declaredText("x-unheard-of", length, std::string(length - 64, '\xFF')), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool read = false;
        allocation_counter::startPeak();
        {
            SafePointer<DomainXmlNode> element;
            read = DomainXmlNode::fromXmlString(c.text, element);
        }
        const long long peak = allocation_counter::peakSinceStart();
        EXPECT_EQ(read, c.read);
        EXPECT_LE(peak, 12LL * static_cast<long long>(length)) << peak << " bytes at most";
    }
}

} // namespace
