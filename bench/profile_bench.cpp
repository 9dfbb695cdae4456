#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/tests/tick_until.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "game/core/managers/Managers.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/main/ROOT_MainManager.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/economy/ROOT_ResourcesSource.h"

namespace {

namespace fs = std::filesystem;

constexpr int ResourcesPerSlot = 36;

fs::path Assets() { return fs::path(GAME_SOURCE_DIR) / "assets"; }

class Host : public engine::Component {};

std::string ResourceName(int i) { return "resource_" + std::to_string(i); }

Root::ROOT_TagsSet Tags() { return std::make_shared<std::set<std::string>>(std::set<std::string>{"currency"}); }

std::shared_ptr<Root::ROOT_ResourcesSource> ResourcesSource() {
    auto source = std::make_shared<Root::ROOT_ResourcesSource>();
    for (int i = 0; i < ResourcesPerSlot; ++i) {
        source->AddResource({ResourceName(i), "Resource " + std::to_string(i), 10, Tags(), std::nullopt});
    }
    return source;
}

// The demo game's main spreadsheet, read as start-up reads it.
bool LoadMainSpreadSheet(engine::Loop& loop, Root::ROOT_MainSpreadSheet& main) {
    Host* host = engine::GameObject::create("Host").addComponent<Host>();
    host->startRoutine(main.Load());
    return engine::testutil::tickUntil(loop, [&main] { return main.IsLoaded(); });
}

// The demo content and a store of its own in a fresh folder, all given back when it goes.
class BenchGame {
public:
    BenchGame() : m_data(fs::temp_directory_path() / ("profile_bench-" + std::to_string(getpid()))) {
        fs::remove_all(m_data);
        fs::create_directories(m_data);
        engine::Paths::setData(m_data);
        engine::Paths::setShipped(Assets());
        engine::Prefs::setInstancePath(m_data / "prefs.sqlite");
    }
    ~BenchGame() {
        Root::Managers::ResetForTests();
        Root::ROOT_PlayerProfile::SetStoryData(nullptr, nullptr);
        Root::ROOT_MainManager::SetConfig(nullptr);
        engine::Prefs::setInstancePath({});
        engine::Paths::reset();
        fs::remove_all(m_data);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    const fs::path& data() const { return m_data; }

private:
    fs::path m_data;
};

using Clock = std::chrono::steady_clock;

// The profile's texts committed straight to a store of their own, each round changing every one of them (a
// trailing blank comes and goes) so that every commit writes them all.
class RawCommit {
public:
    RawCommit(std::vector<std::string> texts, const fs::path& path)
        : m_texts(std::move(texts)), m_store(engine::Prefs::open(path)) {}

    void commit() {
        for (size_t i = 0; i < m_texts.size(); ++i) {
            m_store->setString("PlayerProfile" + std::to_string(i), m_round % 2 ? m_texts[i] + " " : m_texts[i]);
        }
        benchmark::DoNotOptimize(m_store->save());
        ++m_round;
    }

private:
    std::vector<std::string> m_texts;
    std::unique_ptr<engine::Prefs> m_store;
    int m_round = 0;
};

double Seconds(Clock::duration elapsed) { return std::chrono::duration<double>(elapsed).count(); }

// Four slots, each with a record per demo level and every resource, written to a store of its own; beside
// it, a raw commit of the same four texts through save(), which returns once they are on disk. The earn's
// time is the frame's: it serialises the selected slot and hands it to the store's writer thread. "earn to
// disk" adds the wait until that write is on disk, which no frame makes.
void earnSavesTheChangedSlot(benchmark::State& state) {
    BenchGame game;
    engine::Loop loop;
    auto* config = engine::GameObject::create("MainConfig").addComponent<Root::ROOT_MainConfig>();
    config->mainSpreadSheetId = "main";
    Root::ROOT_MainManager::SetConfig(config);
    Root::ROOT_MainSpreadSheet main(config->MainSpreadSheetId());
    if (!LoadMainSpreadSheet(loop, main)) {
        state.SkipWithError("the demo content did not load");
        return;
    }
    Root::ROOT_PlayerProfile::SetStoryData(&main, nullptr);

    auto profile = std::make_shared<Root::ROOT_PlayerProfile>();
    while (profile->AreThereAnyAvailableSlots()) profile->AddSlot("Player " + std::to_string(profile->SlotsCount()));
    for (const auto& slot : profile->slots) {
        for (int i = 0; i < ResourcesPerSlot; ++i) {
            slot->resources->AddResource(ResourceName(i), 10u * i, Tags(), false);
        }
    }
    Root::Managers::SetPlayerProfile(profile);
    Root::Managers::MarkPlayerProfileAsInitialized();
    auto* resources = engine::GameObject::create("Resources").addComponent<Root::ROOT_ResourcesManager>();
    resources->AddResourcesSource(ResourcesSource());
    resources->Init();
    profile->Save(false);

    std::vector<std::string> texts;
    size_t bytes = 0;
    for (const auto& slot : profile->slots) {
        texts.push_back(slot->Serialize());
        bytes += texts.back().size();
    }
    RawCommit raw(std::move(texts), game.data() / "raw.sqlite");

    // Earn and raw commit take turns, so that both meet the same disk and load.
    engine::Prefs& store = engine::Prefs::instance();
    double earnSeconds = 0;
    double toDiskSeconds = 0;
    double rawSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        resources->EarnResource(ResourceName(0), 1);
        const Clock::time_point earned = Clock::now();
        benchmark::DoNotOptimize(store.waitForSaves());
        const Clock::time_point onDisk = Clock::now();
        raw.commit();
        const double earn = Seconds(earned - start);
        state.SetIterationTime(earn);
        earnSeconds += earn;
        toDiskSeconds += Seconds(onDisk - start);
        rawSeconds += Seconds(Clock::now() - onDisk);
    }
    const auto perIteration = [&](double seconds) { return 1e6 * seconds / static_cast<double>(state.iterations()); };
    state.counters["levels per slot"] = static_cast<double>(profile->SelectedSlot()->levelsDatas.size());
    state.counters["profile bytes"] = static_cast<double>(bytes);
    state.counters["raw commit us"] = perIteration(rawSeconds);
    state.counters["earn to disk us"] = perIteration(toDiskSeconds);
    state.counters["earn / raw commit"] = earnSeconds / rawSeconds;
    state.counters["earn to disk / raw commit"] = toDiskSeconds / rawSeconds;
}
BENCHMARK(earnSavesTheChangedSlot)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
