#include <benchmark/benchmark.h>

#include <string>

#include "engine/data/json.h"

namespace {

// A sheet export of about 1 MB: a header row and rows of short cell texts.
std::string makeSheet() {
    std::string text = R"({"range":"Sheet1","values":[["#id","#name","#value","#weight","#flags"])";
    for (int row = 0; text.size() < 1'000'000; ++row) {
        const std::string n = std::to_string(row);
        text += R"(,[")" + n + R"(","item_)" + n + R"x(","12.5","r(1,3)","ab"])x";
    }
    return text + "]}";
}

void parseSheet(benchmark::State& state) {
    const std::string text = makeSheet();
    for (auto _ : state) {
        auto json = engine::parseJson(text);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(parseSheet)->Unit(benchmark::kMillisecond);

}  // namespace
