#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <string>
#include <vector>

#include "engine/data/json.h"
#include "game/data/ROOT_ListBasedSheet.h"
#include "game/data/SheetReader.h"

namespace {

// A sheet export of about 1 MB: a header row and rows of short cell texts. The raw nlohmann-json
// parse below is also the figure for scene files and saves, which go through engine::parseJson.
std::string makeSheet() {
    std::string text = R"({"range":"Sheet1","values":[["#id","#name","#value","#weight","#flags"])";
    for (int row = 0; text.size() < 1'000'000; ++row) {
        const std::string n = std::to_string(row);
        text += R"(,[")" + n + R"(","item_)" + n + R"x(","12.5","r(1,3)","ab"])x";
    }
    return text + "]}";
}

// Keeps every row as it comes, as the plainest list-based sheet would.
class RowsSheet : public Root::ROOT_ListBasedSheet<std::vector<std::string>> {
public:
    RowsSheet() : ROOT_ListBasedSheet("Bench/Rows") {}
    void SetColumnNames(const std::vector<std::string>&) override {}

protected:
    void InternalAddRow(const std::vector<std::string>& row) override { Rows().push_back(row); }
};

// Only counts its rows: the reader's own cost without the sheet's copies.
class CountingSheet : public Root::ROOT_Sheet {
public:
    CountingSheet() : ROOT_Sheet("Bench/Count") {}
    void SetColumnNames(const std::vector<std::string>&) override {}
    size_t rows = 0;

protected:
    void InternalAddRow(const std::vector<std::string>& row) override { rows += row.size(); }
};

void setBytes(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void loadSheet(benchmark::State& state) {
    const std::string text = makeSheet();
    for (auto _ : state) {
        RowsSheet sheet;
        Root::SheetReader::LoadSheet(text, sheet);
        benchmark::DoNotOptimize(sheet.Rows().data());
    }
    setBytes(state, text);
}
BENCHMARK(loadSheet)->Unit(benchmark::kMillisecond);

void loadSheetReaderOnly(benchmark::State& state) {
    const std::string text = makeSheet();
    for (auto _ : state) {
        CountingSheet sheet;
        Root::SheetReader::LoadSheet(text, sheet);
        benchmark::DoNotOptimize(sheet.rows);
    }
    setBytes(state, text);
}
BENCHMARK(loadSheetReaderOnly)->Unit(benchmark::kMillisecond);

void rawSimdjson(benchmark::State& state) {
    const std::string text = makeSheet();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element doc;
        auto error = parser.parse(text).get(doc);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(doc);
    }
    setBytes(state, text);
}
BENCHMARK(rawSimdjson)->Unit(benchmark::kMillisecond);

void rawNlohmann(benchmark::State& state) {
    const std::string text = makeSheet();
    for (auto _ : state) {
        auto json = engine::parseJson(text);
        benchmark::DoNotOptimize(json);
    }
    setBytes(state, text);
}
BENCHMARK(rawNlohmann)->Unit(benchmark::kMillisecond);

}  // namespace
