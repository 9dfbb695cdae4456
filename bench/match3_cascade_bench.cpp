/*
 * Times a whole match-3 cascade on a 12 x 12 board, from a ready-made run until the board reports
 * that it is still. CascadeDuel wires up managers, piece templates, two characters and the board
 * once. For each iteration Lay then restores the starting board outside the timing, and RunCascade
 * starts the movement routine and ticks the loop until the routine's work is over. Allocations are
 * counted around RunCascade only.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/managers/Managers.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/board/M3_TilesManager.h"
#include "game/match3/duel/board/tests/M3PiecePrefab.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/movement/M3_PieceMovementManager.h"
#include "game/match3/duel/pieces/M3_ChaosManaNodePiece.h"
#include "game/match3/duel/pieces/M3_CoinNode.h"
#include "game/match3/duel/pieces/M3_Destroy24NodePiece.h"
#include "game/match3/duel/pieces/M3_Destroy8NodePiece.h"
#include "game/match3/duel/pieces/M3_DestroyHorizontalLineNodePiece.h"
#include "game/match3/duel/pieces/M3_DestroyVerticalLineNodePiece.h"
#include "game/match3/duel/pieces/M3_DiamondNode.h"
#include "game/match3/duel/pieces/M3_EmptyNodePiece.h"
#include "game/match3/duel/pieces/M3_FireNode.h"
#include "game/match3/duel/pieces/M3_IceNode.h"
#include "game/match3/duel/pieces/M3_MoonManaNode.h"
#include "game/match3/duel/pieces/M3_SkullNode.h"
#include "game/match3/duel/pieces/M3_StarManaNodePiece.h"
#include "game/match3/duel/pieces/M3_SunManaNodePiece.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "CountingAllocator.h"

namespace {

using namespace Match3;

constexpr int SIDE = 12;

// A 12 x 12 duel on the player's turn: a board without runs, then a chaos run of four in its bottom row.
struct CascadeDuel {
    // The order matters to a maintainer: templates and characters are set up first, then the board
    // gets its size and spawn figures before InitBoard, and Lay comes only after the board and
    // movement have been initialised.
    CascadeDuel() {
        testing_support::AddPieceTemplates<M3_EmptyNodePiece, M3_SkullNode, M3_FireNode, M3_IceNode, M3_CoinNode,
                                           M3_DiamondNode, M3_ChaosManaNodePiece, M3_SunManaNodePiece, M3_MoonManaNode,
                                           M3_StarManaNodePiece, M3_DestroyHorizontalLineNodePiece,
                                           M3_DestroyVerticalLineNodePiece, M3_Destroy8NodePiece, M3_Destroy24NodePiece>(
            *tiles, templates);
        templates.setActive(false);
        // Each character gets the other as its foe. Both are members, so their addresses are
        // already valid when the first Init runs before the second.
        for (auto [character, name, type, foe] : {std::tuple{&player, "Hero_1", M3_CharacterType::PlayerOne, &opponent},
                                                  std::tuple{&opponent, "Foe_1", M3_CharacterType::AI_boss, &player}}) {
            character->Init(nullptr, name, 100000, 100000, 100, 100, 50, 50, 50, 50, foe, core, {}, type, {});
        }
        board->boardSizeHorizontally = SIDE;
        board->boardSizeVertically = SIDE;
        board->Init(core, nullptr);
        // The nine figures add up to 76, not 100: seven kinds at 10, coin at 5 and diamond at 1.
        // The empty piece and the four Destroy pieces have templates but no figure here.
        board->UpdatePiecesSpawnProbability(
            std::map<std::string, std::string>{{"chaosMana", "10"},
                                               {"moonMana", "10"},
                                               {"sunMana", "10"},
                                               {"starMana", "10"},
                                               {"skull", "10"},
                                               {"fire", "10"},
                                               {"ice", "10"},
                                               {"coin", "5"},
                                               {"diamond", "1"}},
            {M3_NodeTypeEnum::Skull, M3_NodeTypeEnum::Fire, M3_NodeTypeEnum::Ice, M3_NodeTypeEnum::Coin,
             M3_NodeTypeEnum::Diamond, M3_NodeTypeEnum::ChaosMana, M3_NodeTypeEnum::SunMana, M3_NodeTypeEnum::MoonMana,
             M3_NodeTypeEnum::StarMana});
        board->InitBoard();
        core->Init(Root::ROOT_Minigame::MinigameParameters{});
        movement->Init(core);
        Lay();
        core->SetCurrentPlayer(&player);
        loop.tick(0.1);
    }

    // The same board for every cascade.
    void Lay() {
        // Seeded ahead of InstantiateBoard, so that what is drawn from engine::Random starts from
        // the same state for each cascade.
        engine::Random::seed(11);
        board->InstantiateBoard();
        // Cells (0,11) to (3,11) become the run of four, laid over whatever InstantiateBoard put
        // there.
        for (int x = 0; x < 4; ++x) board->ForceChangeValueAtPoint({x, SIDE - 1}, M3_NodeTypeEnum::ChaosMana);
        // Poses as a swap just made: (1,11) lies inside the run and (1,10) is its neighbour in the
        // next row. Both are set again on each Lay, so no cascade starts with the cells of an
        // earlier one.
        movement->_swappedPieceOne = engine::Vector2Int{1, SIDE - 1};
        movement->_swappedPieceTwo = engine::Vector2Int{1, SIDE - 2};
    }

    // Frames of a sixtieth of a second until the board is still; the frames it took.
    int RunCascade() {
        movement->startRoutine(movement->MovePiecesOnBoardRoutine());
        int frames = 0;
        // IsBoardMoving has to be true by the time startRoutine returns, or the loop ends at 0
        // frames. The cap of 100000 frames, about 1667 seconds of game time, stops a cascade that
        // never settles; the flag is then still set, which FullCascade reports as an error.
        while (movement->IsBoardMoving && frames < 100000) {
            loop.tick(1.0 / 60);
            ++frames;
        }
        return frames;
    }

    // The destructor's body runs before the members are destroyed, so the managers are reset while
    // the loop and the characters still exist.
    ~CascadeDuel() { Root::Managers::ResetForTests(); }

    // Declared first because members are built in this order: the loop is there before the objects
    // below are created, and it is destroyed after the other members.
    engine::Loop loop;
    engine::GameObject& managers = engine::GameObject::create("M3Managers");
    engine::GameObject& templates = engine::GameObject::create("Templates");
    M3_EventManager* hub = managers.addComponent<M3_EventManager>();
    M3_TilesManager* tiles = managers.addComponent<M3_TilesManager>();
    M3_BoardManager* board = managers.addComponent<M3_BoardManager>();
    M3_PieceMovementManager* movement = managers.addComponent<M3_PieceMovementManager>();
    M3_GameplayCore* core = engine::GameObject::create("Core").addComponent<M3_GameplayCore>();
    // Held by value while each has the other's address from Init, so a copied or moved CascadeDuel
    // would leave those pointers aimed at the old one.
    M3_Character player;
    M3_Character opponent;
};

// One kept move's cascade from its start to the still board, scans, refills and pauses included.
void FullCascade(benchmark::State& state) {
    CascadeDuel duel;
    int64_t allocated = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        duel.Lay();
        state.ResumeTiming();
        // Read after Lay, so that the allocations of rebuilding the board don't count.
        const int64_t before = allocations.load(std::memory_order_relaxed);
        frames = duel.RunCascade();
        allocated += allocations.load(std::memory_order_relaxed) - before;
    }
    if (duel.movement->IsBoardMoving) state.SkipWithError("the cascade did not end");
    // The sum over all iterations; kAvgIterations divides it by their number.
    state.counters["allocs/cascade"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    // The frame count of the last cascade, not an average.
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(FullCascade)->Name("match3/full_cascade/12x12")->Unit(benchmark::kMicrosecond);

}  // namespace
