#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/managers/Managers.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/opponent/tests/M3ListCopySearch.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "CountingAllocator.h"

namespace {

using namespace Match3;

constexpr int SIDE = 12;
constexpr int DEPTH = 3;
constexpr float INF = std::numeric_limits<float>::infinity();

// A 12 x 12 duel board of kinds only, the boss facing the player: skulls, fire, ice and a mana in a pattern
// without a run where most swaps make one, so the search has a full list to go through.
struct BossBoard {
    engine::Loop loop;
    engine::GameObject& managers = engine::GameObject::create("M3Managers");
    M3_BoardManager* board = managers.addComponent<M3_BoardManager>();
    M3_GameplayCore* core = engine::GameObject::create("Core").addComponent<M3_GameplayCore>();
    std::unique_ptr<M3_Character> player = std::make_unique<M3_Character>();
    std::unique_ptr<M3_Character> boss = std::make_unique<M3_Character>();

    BossBoard() {
        board->boardSizeHorizontally = SIDE;
        board->boardSizeVertically = SIDE;
        board->InitBoard();
        const M3_NodeTypeEnum kinds[] = {M3_NodeTypeEnum::Skull, M3_NodeTypeEnum::Fire, M3_NodeTypeEnum::Ice,
                                         M3_NodeTypeEnum::SunMana};
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) board->SetValueAtPoint({x, y}, kinds[(x + 2 * y + x % 2) % 4]);
        }
        core->Init(Root::ROOT_Minigame::MinigameParameters{});
        player->Init(nullptr, "Hero_1", 100, 100, 100, 100, 50, 50, 50, 50, boss.get(), core, {},
                     M3_CharacterType::PlayerOne, {});
        boss->Init(nullptr, "Boss_1", 100, 100, 100, 100, 50, 50, 50, 50, player.get(), core, {},
                   M3_CharacterType::AI_boss, {});
        player->IceValue = 90;  // some ice moves fill the player's meter and rate higher
    }
    ~BossBoard() { Root::Managers::ResetForTests(); }
};

// The boss's decision of one turn: the possible moves of the board, then the search to depth 3.
template <class Search>
void BossTurn(benchmark::State& state, Search search) {
    BossBoard duel;
    size_t moves = 0;
    int column = -1;
    const int64_t before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        const std::vector<CharacterMove>& list = duel.core->FindAllPossibleMoves();
        std::optional<CharacterMove> best;
        const float value = search(*duel.boss, list, best);
        benchmark::DoNotOptimize(value);
        moves = list.size();
        column = best && best->PieceToMove ? best->PieceToMove->x + SIDE * best->PieceToMove->y : -1;
    }
    const int64_t allocated = allocations.load(std::memory_order_relaxed) - before;
    state.counters["moves"] = static_cast<double>(moves);
    state.counters["chosen cell"] = static_cast<double>(column);
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    if (moves < 2) state.SkipWithError("the board offers too few moves to search");
    if (column < 0) state.SkipWithError("the search chose no move");
}

// The game's search: each move rated once, the taken ones masked.
void BossTurnMasked(benchmark::State& state) {
    BossTurn(state, [](const M3_Character& boss, const std::vector<CharacterMove>& list,
                       std::optional<CharacterMove>& best) {
        return boss.AlphaBeta(list, {}, -INF, INF, DEPTH, true, best);
    });
}

// The same search copying both lists at every node and rating the taken moves at every leaf.
void BossTurnListCopies(benchmark::State& state) {
    BossTurn(state, [](const M3_Character& boss, const std::vector<CharacterMove>& list,
                       std::optional<CharacterMove>& best) {
        return Match3::testing_support::ListCopyAlphaBeta(boss, list, {}, -INF, INF, DEPTH, true, best);
    });
}

}  // namespace

BENCHMARK(BossTurnMasked)->Unit(benchmark::kMillisecond);
BENCHMARK(BossTurnListCopies)->Unit(benchmark::kMillisecond);
