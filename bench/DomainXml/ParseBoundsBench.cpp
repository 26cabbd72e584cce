// What hostile texts cost: an element of many attributes (the XML library compares each new
// attribute with every earlier one of its element) and a body of many empty elements (each costs
// the library a few hundred bytes), read by the library alone and through DomainXmlNode, whose
// walk refuses both before the library sees them. Each run reports the peak of the bytes
// allocated during one parse ("peak_bytes") beside its time.
//
//   bench_ParseBounds --benchmark_filter=Attributes
//   bench_ParseBounds --benchmark_filter=Elements

#include "DomainXml/DomainXmlNode.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <tinyxml.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::atomic<long long> g_current{0};
std::atomic<long long> g_peak{0};

void counted(void* block)
{
    if (block == nullptr)
        return;
    const long long now = g_current += static_cast<long long>(malloc_usable_size(block));
    long long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
}

} // namespace

void* operator new(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    counted(block);
    return block;
}

void operator delete(void* block) noexcept
{
    if (block == nullptr)
        return;
    g_current -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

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

template <class Parse>
void run(benchmark::State& state, const std::string& text, Parse parse)
{
    long long peak = 0;
    for (auto _ : state) {
        const long long before = g_current.load();
        g_peak = before;
        benchmark::DoNotOptimize(parse(text));
        peak = g_peak.load() - before;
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

BENCHMARK_MAIN();
