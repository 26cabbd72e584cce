// What hostile texts cost: an element of many attributes (the XML library compares each new
// attribute with every earlier one of its element) and a body of many empty elements (each costs
// the library a few hundred bytes), read by the library alone and through DomainXmlNode, whose
// walk refuses both before the library sees them; and texts that grow when they are turned into
// UTF-8 (a charset of which one byte stands for up to four characters, and ill-formed UTF-8, of
// which each byte becomes a three-byte replacement character), read through DomainXmlNode. Each
// run reports the peak of the bytes allocated during one parse ("peak_bytes") beside its time.
//
//   bench_ParseBounds --benchmark_filter=Attributes
//   bench_ParseBounds --benchmark_filter=Elements
//   bench_ParseBounds --benchmark_filter=Grows
//   bench_ParseBounds --benchmark_filter=Converts

#include "DomainXml/DomainXmlNode.h"
#include "platform/CodePage.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include "DomainXml/AllocationCounter.h"

#include <string>

namespace {

std::string elementWithAttributes(long attributes)
{
    std::string text = "<r";
    for (long i = 0; i < attributes; ++i)
        text += " a" + std::to_string(i) + "=\"\"";
    return text + "/>";
}

// A body of about `bytes` bytes: a root of empty elements.
std::string bodyOfEmptyElements(long bytes)
{
    std::string text = "<r>";
    text.reserve(static_cast<std::size_t>(bytes) + 8);
    while (static_cast<long>(text.size()) + 4 + 4 <= bytes)
        text += "<a/>";
    return text + "</r>";
}

// A body of `bytes` bytes declared in `charset`: one attribute of `value` bytes, the rest ASCII.
std::string declaredBody(const char* charset, long bytes, const std::string& value)
{
    const std::string head = std::string("<?xml version=\"1.0\" encoding=\"") + charset + "\"?><r a=\"";
    const std::string tail = "\"/>";
    std::string text = head + value;
    text.append(static_cast<std::size_t>(bytes) - text.size() - tail.size(), 'x');
    return text + tail;
}

// A body of `bytes` bytes declared in TSCII: one attribute of bytes each of which that charset
// turns into four Tamil letters (twelve bytes of UTF-8).
std::string bodyInTscii(long bytes)
{
    return declaredBody("TSCII", bytes, std::string(static_cast<std::size_t>(bytes) - 64, '\x82'));
}

// The same with as many of those bytes as keep its UTF-8 form within the bound, the rest of its
// attribute ASCII: the costliest TSCII text that is read.
std::string bodyInTsciiToTheBound(long bytes)
{
    const std::size_t length = static_cast<std::size_t>(bytes);
    const std::size_t growing = (DomainXmlNode::maxUtf8Size(length) - length) / 11;
    return declaredBody("TSCII", bytes, std::string(growing, '\x82'));
}

// A body of `bytes` bytes declared in GBK: one attribute of bytes that start no GBK character,
// each of which becomes a replacement character (three bytes).
std::string bodyOfBadGbk(long bytes)
{
    return declaredBody("GBK", bytes, std::string(static_cast<std::size_t>(bytes) - 64, '\xFF'));
}

// A body of `bytes` bytes declared in UTF-8: one attribute of bytes that are no UTF-8, each of
// which becomes a replacement character (three bytes).
std::string bodyOfIllFormedUtf8(long bytes)
{
    return declaredBody("UTF-8", bytes, std::string(static_cast<std::size_t>(bytes) - 64, '\xFF'));
}

template <class Parse>
void run(benchmark::State& state, const std::string& text, Parse parse)
{
    long long peak = 0;
    for (auto _ : state) {
        allocation_counter::startPeak();
        benchmark::DoNotOptimize(parse(text));
        peak = allocation_counter::peakSinceStart();
    }
    state.counters["peak_bytes"] = static_cast<double>(peak);
    state.counters["text_bytes"] = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

bool libraryParse(const std::string& text)
{
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return !document.Error();
}

bool boundedParse(const std::string& text)
{
    SafePointer<DomainXmlNode> element;
    return DomainXmlNode::fromXmlString(text, element);
}

void BM_AttributesLibrary(benchmark::State& state)
{
    run(state, elementWithAttributes(state.range(0)), libraryParse);
}

void BM_AttributesBounded(benchmark::State& state)
{
    run(state, elementWithAttributes(state.range(0)), boundedParse);
}

void BM_ElementsLibrary(benchmark::State& state)
{
    run(state, bodyOfEmptyElements(state.range(0)), libraryParse);
}

void BM_ElementsBounded(benchmark::State& state)
{
    run(state, bodyOfEmptyElements(state.range(0)), boundedParse);
}

// A text that grows as it becomes UTF-8, of state.range(0) bytes, made by `body`.
void BM_GrowsBounded(benchmark::State& state, std::string (*body)(long))
{
    run(state, body(state.range(0)), boundedParse);
}

// 8 MiB, and the largest body the transport takes (32 MiB), each read once.
void growingSizes(benchmark::internal::Benchmark* rows)
{
    rows->Arg(8 << 20)->Arg(32 << 20)->Unit(benchmark::kMillisecond)->Iterations(1);
}

} // namespace

// The library's time grows with the square of the attributes (20,000 take it over a second,
// 100,000 some 30 seconds, so the runs stop at 20,000); the bounded read refuses them all in
// time linear in the text.
BENCHMARK(BM_AttributesLibrary)->Arg(64)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AttributesBounded)->Arg(64)->Arg(5000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
// The library's memory grows with the elements, some 55 bytes for each byte of "<a/>"; the
// bounded read reads a body up to 1 MiB of them and refuses a larger one unbuilt, at the cost of
// its one copy of the text. 33,000,000 bytes is about the largest body the transport takes
// (32 MiB).
BENCHMARK(BM_ElementsLibrary)->Arg(1 << 20)->Arg(8 << 20)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ElementsBounded)->Arg(1 << 20)->Arg(8 << 20)->Arg(33000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Texts that grow as they are turned into UTF-8, of 8 MiB and 32 MiB. A TSCII text of such
// bytes would grow twelve times over (to some 100 MB and 400 MB); the bounded read measures its
// UTF-8 form past three times its size and refuses it, having allocated nothing for that form.
// The costliest texts that are read: a TSCII text that grows to just within that bound, and
// texts of bytes bad in their charset or in UTF-8, each of which becomes a three-byte
// replacement character (and, in a charset, costs an iconv call of its own).
BENCHMARK_CAPTURE(BM_GrowsBounded, Tscii, bodyInTscii)->Apply(growingSizes);
BENCHMARK_CAPTURE(BM_GrowsBounded, TsciiToTheBound, bodyInTsciiToTheBound)->Apply(growingSizes);
BENCHMARK_CAPTURE(BM_GrowsBounded, BadGbk, bodyOfBadGbk)->Apply(growingSizes);
BENCHMARK_CAPTURE(BM_GrowsBounded, IllFormedUtf8, bodyOfIllFormedUtf8)->Apply(growingSizes);

// The charset conversion alone (platform/CodePage.h), held to three times the text's size as a
// parsed text is: its peak is its output, allocated once, and its scratch buffer (256 KiB).
// Figures of one run on a shared machine, before the conversion measured its output before
// allocating it (and converted in two iconv steps, to UTF-8) and after:
//                                     peak before        peak after        time before  after
//   TsciiToTheBound, 32 MiB           151.0 MB           100.9 MB          0.51 s       0.45 s
//   TsciiPastTheBound, 32 MiB         151.0 MB             0.26 MB         0.48 s       0.07 s
//   GbkCharacters, 2 MiB - 1            9.4 MB             3.4 MB          13 ms        13 ms
//   GbkAscii, 2 MiB - 1                 3.1 MB             2.4 MB          5.7 ms       8.4 ms
//   BadGbk, 32 MiB                    151.0 MB           100.9 MB          2.4 s        2.2 s
//   EucJisx0213, 32 MiB               151.0 MB, refused   75.8 MB, read    0.49 s       0.32 s
// Through the whole read (BM_GrowsBounded) the library's own copies set the peak of a text that
// is read; a TSCII text refused at 32 MiB peaks at 33.8 MB (184.6 MB before), its own copy.
void BM_Converts(benchmark::State& state, const char* charset, std::string (*body)(long))
{
    const std::string text = body(state.range(0));
    long long peak = 0;
    std::size_t size = 0;
    for (auto _ : state) {
        std::string out;
        allocation_counter::startPeak();
        benchmark::DoNotOptimize(qf::platform::appendCharsetAsUtf8(charset, text.data(), text.size(), out,
                                                                   DomainXmlNode::kMaxUtf8Growth * text.size()));
        peak = allocation_counter::peakSinceStart();
        size = out.size();
    }
    state.counters["peak_bytes"] = static_cast<double>(peak);
    state.counters["utf8_bytes"] = static_cast<double>(size);
    state.counters["text_bytes"] = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// `bytes` bytes: as many bytes 82 as keep TSCII's UTF-8 form within three times its size (each is
// eleven bytes more), ASCII after them.
std::string tsciiToTheBound(long bytes)
{
    const std::size_t length = static_cast<std::size_t>(bytes);
    const std::size_t growing = 2 * length / 11;
    return std::string(growing, '\x82') + std::string(length - growing, 'x');
}

std::string tsciiPastTheBound(long bytes)
{
    return std::string(static_cast<std::size_t>(bytes), '\x82');
}

// One byte, then GBK's D6 D0 (U+4E2D) up to `bytes` bytes.
std::string gbkCharacters(long bytes)
{
    std::string text = "a";
    text.reserve(static_cast<std::size_t>(bytes));
    while (text.size() + 2 <= static_cast<std::size_t>(bytes))
        text += "\xD6\xD0";
    return text;
}

std::string asciiText(long bytes)
{
    return std::string(static_cast<std::size_t>(bytes), 'x');
}

std::string badGbk(long bytes)
{
    return std::string(static_cast<std::size_t>(bytes), '\xFF');
}

// `piece` again and again, then ASCII up to `bytes` bytes.
std::string repeatedUpTo(const std::string& piece, long bytes)
{
    const std::size_t length = static_cast<std::size_t>(bytes);
    std::string text;
    text.reserve(length);
    while (text.size() + piece.size() <= length)
        text += piece;
    return text + std::string(length - text.size(), 'x');
}

// GBK's bad bytes, each after a character.
std::string badGbkAfterLetters(long bytes)
{
    return repeatedUpTo("a\xFF", bytes);
}

// GBK's bad bytes, each after a Chinese character (D6 D0, U+4E2D).
std::string badGbkAfterChineseCharacters(long bytes)
{
    return repeatedUpTo("\xD6\xD0\xFF", bytes);
}

// UHC's pair A2 E8, which its converter reports after it has read it, after a character.
std::string lateUhcPairs(long bytes)
{
    return repeatedUpTo("<\xA2\xE8", bytes);
}

// ISO-2022-CN-EXT's shift-out with nothing designated, which its converter reports after it.
std::string lateShiftOuts(long bytes)
{
    return repeatedUpTo("<\x0E", bytes);
}

// "aa", then EUC-JISX0213's A4 F7 (U+304B U+309A) and A5 F6 (U+30F6) up to `bytes` bytes.
std::string eucJisx0213Pairs(long bytes)
{
    std::string text = "aa";
    text.reserve(static_cast<std::size_t>(bytes));
    while (text.size() + 4 <= static_cast<std::size_t>(bytes))
        text += "\xA4\xF7\xA5\xF6";
    return text;
}

void largeText(benchmark::internal::Benchmark* rows)
{
    rows->Arg(32 << 20)->Unit(benchmark::kMillisecond)->Iterations(1);
}

void textUnder2MiB(benchmark::internal::Benchmark* rows)
{
    rows->Arg((2 << 20) - 1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_Converts, TsciiToTheBound, "TSCII", tsciiToTheBound)->Apply(largeText);
BENCHMARK_CAPTURE(BM_Converts, TsciiPastTheBound, "TSCII", tsciiPastTheBound)->Apply(largeText);
BENCHMARK_CAPTURE(BM_Converts, GbkCharacters, "GBK", gbkCharacters)->Apply(textUnder2MiB);
BENCHMARK_CAPTURE(BM_Converts, GbkAscii, "GBK", asciiText)->Apply(textUnder2MiB);
BENCHMARK_CAPTURE(BM_Converts, BadGbk, "GBK", badGbk)->Apply(largeText);
BENCHMARK_CAPTURE(BM_Converts, EucJisx0213, "EUC-JISX0213", eucJisx0213Pairs)->Apply(largeText);
// Bad bytes after valid characters, at 8 MiB and 32 MiB. The report of each bad byte is checked
// before it is believed (platform/CodePage.h says how): after letters, and in a plain charset
// such as GBK or UHC after any characters, at no cost, UHC's late-read pairs found by the same
// count; in ISO-2022-CN-EXT, which has shift states, a second converter reads the bytes of each
// report's call again. The time stays linear in the text. Best of three runs on a shared machine
// (a load of about 4 on 8 cores): each report taken at its word (before the checks), with a second
// look forward after each report (which lost the bytes read past a bad sequence where the byte
// after it was bad too or cut by the end of a window), and checked:
//                                        at its word  second look  checked  peak
//   BadGbk, 32 MiB                       1.22 s       1.40 s       1.23 s   100.9 MB
//   BadGbkAfterLetters, 32 MiB           0.67 s       1.28 s       0.70 s    67.4 MB
//   BadGbkAfterChineseCharacters, 32 MiB 0.49 s       0.92 s       0.52 s    67.4 MB
//   LateUhcPairs, 32 MiB                 0.44 s (1)   2.00 s       1.22 s    78.6 MB
//   LateShiftOuts, 32 MiB                (2)          2.40 s       2.04 s    67.4 MB
//   GbkCharacters, 2 MiB - 1 (no bad)    6.7 ms       6.5 ms       6.6 ms     3.4 MB
// (1) each "<" after a pair lost; (2) read past the text's end.
// (each 8 MiB row about a quarter of its 32 MiB row)
BENCHMARK_CAPTURE(BM_Converts, BadGbkAfterLetters, "GBK", badGbkAfterLetters)->Apply(growingSizes);
BENCHMARK_CAPTURE(BM_Converts, BadGbkAfterChineseCharacters, "GBK", badGbkAfterChineseCharacters)->Apply(growingSizes);
BENCHMARK_CAPTURE(BM_Converts, LateUhcPairs, "UHC", lateUhcPairs)->Apply(growingSizes);
BENCHMARK_CAPTURE(BM_Converts, LateShiftOuts, "ISO-2022-CN-EXT", lateShiftOuts)->Apply(growingSizes);

BENCHMARK_MAIN();
