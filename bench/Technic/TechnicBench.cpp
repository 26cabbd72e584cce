#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "Technic/Logger.h"
#include "Technic/SafePointer.h"

namespace {

struct Payload {
    int value = 0;
};

// One copy and one release: a lock and unlock of the object's counter, no allocation.
void BM_SafePointerCopy(benchmark::State& state) {
    SafePointer<Payload> held(new Payload);
    for (auto _ : state) {
        SafePointer<Payload> copy(held);
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_SafePointerCopy)->ThreadRange(1, 4);

// Make and drop an object while `range` others are held: the pool finds a free counter in the
// word of the last freed one.
void BM_SafePointerMakeAndDrop(benchmark::State& state) {
    std::vector<SafePointer<Payload>> others;
    for (int i = 0; i < state.range(0); ++i) others.emplace_back(new Payload);
    for (auto _ : state) {
        SafePointer<Payload> p(new Payload);
        benchmark::DoNotOptimize(p.get());
    }
}
BENCHMARK(BM_SafePointerMakeAndDrop)->Arg(0)->Arg(1000)->Arg(19000);

// One line through writeLogOnce (open, measure, write, flush, close), rotating at 10,240 bytes.
void BM_WriteLogOnce(benchmark::State& state) {
    const std::string path = "/tmp/qf_bench_" + std::to_string(static_cast<long>(getpid())) + ".log";
    for (auto _ : state) writeLogOnce(path.c_str(), "Bench", "a line of about the usual length of a log line", 10240, 1);
    std::remove(path.c_str());
    std::remove((path + ".1").c_str());
}
BENCHMARK(BM_WriteLogOnce);

}  // namespace

BENCHMARK_MAIN();
