#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <chrono>
#include <string>

#include "engine/base/numbers.h"
#include "engine/data/json.h"
#include "game/data/sheets/ROOT_ListBasedSheet.h"
#include "game/data/sheets/SheetReader.h"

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

// A record as the real sheets keep one: reduced id and name texts, a parsed number, a weight
// expression and a flags text.
struct Item {
    std::string id;
    std::string name;
    float value = 0;
    std::string weight;
    std::string flags;
};

class ItemsSheet : public Root::ROOT_ListBasedSheet<Item> {
public:
    ItemsSheet() : ROOT_ListBasedSheet("Bench/Items") {}
    void SetColumnNames(Root::SheetRow header) override {
        FindColumns(header, {{"#id", &_idIx}, {"#name", &_nameIx}, {"#value", &_valueIx}, {"#weight", &_weightIx},
                             {"#flags", &_flagsIx}});
    }

protected:
    void InternalAddRow(Root::SheetRow row) override {
        using Root::SheetReader;
        const auto cell = [row](int ix) { return SheetReader::ValueOrNull(row, ix); };
        Rows().emplace_back(Root::CellText(cell(_idIx), true), Root::CellText(cell(_nameIx), true),
                            engine::parseFloat32InvariantOr0(cell(_valueIx)), Root::CellText(cell(_weightIx), true),
                            Root::CellText(cell(_flagsIx), false));
    }

private:
    int _idIx = -1, _nameIx = -1, _valueIx = -1, _weightIx = -1, _flagsIx = -1;
};

// Only counts its cells: the reader's own cost without the sheet's records.
class CountingSheet : public Root::ROOT_Sheet {
public:
    CountingSheet() : ROOT_Sheet("Bench/Count") {}
    void SetColumnNames(Root::SheetRow) override {}
    size_t cells = 0;

protected:
    void InternalAddRow(Root::SheetRow row) override { cells += row.size(); }
};

void setBytes(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reads the sheet into a fresh Sheet each iteration. Between iterations, outside the measured time, a raw
// simdjson parse of the same text: "vs_simdjson" is raw parse time / sheet read time, both taken side by
// side so that a busy machine slows them alike (1 would be a reader as fast as the bare parse).
template <class Sheet, class Keep>
void readSheet(benchmark::State& state, Keep keep) {
    const std::string text = makeSheet();
    simdjson::dom::parser parser;
    double sheetSeconds = 0;
    double rawSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        Sheet sheet;
        Root::SheetReader::LoadSheet(text, sheet);
        keep(sheet);
        sheetSeconds += secondsSince(start);
        state.PauseTiming();
        start = std::chrono::steady_clock::now();
        simdjson::dom::element doc;
        auto error = parser.parse(text).get(doc);
        benchmark::DoNotOptimize(error);
        rawSeconds += secondsSince(start);
        state.ResumeTiming();
    }
    setBytes(state, text);
    state.counters["vs_simdjson"] = sheetSeconds > 0 ? rawSeconds / sheetSeconds : 0;
}

void loadSheet(benchmark::State& state) {
    readSheet<ItemsSheet>(state, [](ItemsSheet& sheet) { benchmark::DoNotOptimize(sheet.Rows().data()); });
}
BENCHMARK(loadSheet)->Unit(benchmark::kMillisecond);

void loadSheetReaderOnly(benchmark::State& state) {
    readSheet<CountingSheet>(state, [](CountingSheet& sheet) { benchmark::DoNotOptimize(sheet.cells); });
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
