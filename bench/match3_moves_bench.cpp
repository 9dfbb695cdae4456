#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/managers/Managers.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "CountingAllocator.h"

namespace {

using namespace Match3;

constexpr int SIDE = 12;

// A 12 x 12 duel board of kinds only: four kinds in a pattern without a run where most swaps make one,
// with a line special and an area special among them.
struct MovesBoard {
    engine::Loop loop;
    engine::GameObject& managers = engine::GameObject::create("M3Managers");
    M3_BoardManager* board = managers.addComponent<M3_BoardManager>();
    M3_GameplayCore* core = engine::GameObject::create("Core").addComponent<M3_GameplayCore>();

    MovesBoard() {
        board->boardSizeHorizontally = SIDE;
        board->boardSizeVertically = SIDE;
        board->InitBoard();
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                const int kind = 1 + (x + 2 * y + x % 2) % 4;
                board->SetValueAtPoint({x, y}, static_cast<M3_NodeTypeEnum>(kind));
            }
        }
        board->SetValueAtPoint({5, 5}, M3_NodeTypeEnum::DestroyVerticalLine);
        board->SetValueAtPoint({8, 3}, M3_NodeTypeEnum::Destroy24);
        core->Init(Root::ROOT_Minigame::MinigameParameters{});
    }
    ~MovesBoard() { Root::Managers::ResetForTests(); }
};

// The search at every turn start, highlight, hint toggle and computer turn: the board's kinds copied once,
// every neighbouring swap tried in place on the copy with a run scan of the whole board.
void FindAllPossibleMoves(benchmark::State& state) {
    MovesBoard duel;
    size_t moves = duel.core->FindAllPossibleMoves().size();  // warm-up: the reused buffers grow here
    const int64_t before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        moves = duel.core->FindAllPossibleMoves().size();
        benchmark::DoNotOptimize(moves);
    }
    const int64_t allocated = allocations.load(std::memory_order_relaxed) - before;
    state.counters["moves"] = static_cast<double>(moves);
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    state.counters["allocs"] = static_cast<double>(allocated);
    if (moves == 0) state.SkipWithError("the board offers no move");
    if (allocated > 0) state.SkipWithError("the search allocates after its warm-up");
}
BENCHMARK(FindAllPossibleMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
