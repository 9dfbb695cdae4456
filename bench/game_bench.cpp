#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "app/game.h"
#include "app/options.h"
#include "engine/base/log.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "game/core/debug/CsvEventLog.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/main/tests/BootDriver.h"

namespace {

namespace fs = std::filesystem;

// Enough frames of 1/60 s for the boot, the main menu's Play, the intro, the first level and the way
// back to the map.
constexpr long PlayFrames = 600;

// A fresh start: no state of an earlier run, no store and an empty data folder.
void forgetEarlierRun(const fs::path& data) {
    Root::testing_support::resetBootState();
    Root::Managers::ResetForTests();
    Root::CONSTANTS::ResetForTests();
    Root::CsvEventLog::ResetForTests();
    engine::Prefs::setInstancePath({});
    fs::remove_all(data);
}

// What `game --headless --press-play --frames 600` does, on the demo content in a folder of its own.
void headlessPlayThrough(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / ("game_bench-" + std::to_string(getpid()));
    app::Options options;
    options.headless = true;
    options.pressPlay = true;
    options.printState = true;
    options.frames = PlayFrames;
    options.assetsDir = (fs::path(GAME_SOURCE_DIR) / "assets").string();
    options.dataDir = data.string();
    engine::log::setSink([](engine::LogLevel, std::string_view) {});

    for (auto _ : state) {
        state.PauseTiming();
        forgetEarlierRun(data);
        std::ostringstream out;
        state.ResumeTiming();
        const int code = app::runGame(options, out, out);
        if (code != 0 || out.str().find("MapState\n") == std::string::npos) {
            state.SkipWithError("the run did not end on the map");
            break;
        }
    }
    forgetEarlierRun(data);
    engine::Paths::reset();
    engine::log::setSink({});
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * PlayFrames), benchmark::Counter::kIsRate);
}
// Process CPU time, so that work on any thread counts; the rate is frames per second of it.
BENCHMARK(headlessPlayThrough)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
