#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/storage/prefs.h"

namespace {

// Four changed slot texts saved round after round, through save() (back once on disk) or saveInBackground()
// (back once handed to the writer thread; the writer coalesces what comes while it writes).
template <bool InBackground>
void saveFourSlots(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("prefs_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto prefs = engine::Prefs::open(dir / "prefs.sqlite");
    std::string slot(30 * 1024, 'x');
    int round = 0;
    for (auto _ : state) {
        slot[0] = static_cast<char>('a' + round++ % 26);  // a real change every time
        for (int i = 0; i < 4; ++i) prefs->setString("PlayerProfile" + std::to_string(i), slot);
        benchmark::DoNotOptimize(InBackground ? prefs->saveInBackground() : prefs->save());
    }
    prefs.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(saveFourSlots<false>)->Name("saveFourSlots")->Unit(benchmark::kMillisecond);
BENCHMARK(saveFourSlots<true>)->Name("saveFourSlotsInBackground")->Unit(benchmark::kMillisecond);

}  // namespace
