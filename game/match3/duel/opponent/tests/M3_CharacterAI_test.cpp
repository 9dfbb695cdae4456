/*
 * Checks how the computer opponent rates moves, searches among them and plays a boss turn. The
 * first fixture works on handmade move lists without a board and counts ended turns through the
 * opponent's callback; the second lets the boss move on a real board and reads the choice from the
 * swapped pieces. Where chance is involved, a test seeds the shared generator and predicts the
 * outcome with a second generator of the same seed, which must draw in the same order and over the
 * same ranges as the code under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/match3/duel/board/tests/M3BoardTestScene.h"
#include "game/match3/duel/characters/tests/DuelTestScene.h"
#include "game/match3/duel/opponent/tests/M3ListCopySearch.h"
#include "game/match3/duel/spells/M3_SpellTypeEnum.h"
#include "game/match3/duel/turns/CharacterMove.h"

namespace Match3 {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr auto kHeal = M3_SpellTypeEnum::HEAL;
constexpr auto kDamage = M3_SpellTypeEnum::DAMAGE;
constexpr auto kFreeze = M3_SpellTypeEnum::FREEZE;

// A board move told apart by the column of its piece.
CharacterMove BoardMove(M3_NodeTypeEnum kind, int pieces, int column, std::function<void()> act = [] {}) {
    return CharacterMove(std::move(act), kind, pieces, {column, 0}, {1, 0});
}

// Gives -1 both for no move and for a move without a piece, so a test that must tell these apart
// has to check has_value as well.
int ColumnOf(const std::optional<CharacterMove>& move) {
    return move && move->PieceToMove ? move->PieceToMove->x : -1;
}

class ComputerChoiceTest : public testing::Test, protected testing_support::DuelTestScene {
protected:
    int turnsEnded = 0;

    ComputerChoiceTest() {
        opponent->EndTurnCallback = [this] { ++turnsEnded; };
    }

    // Searches from the opponent's side with the widest window, three plies deep and no moves
    // taken yet. The value is handed out only when the caller passes a pointer for it.
    std::optional<CharacterMove> Search(const std::vector<CharacterMove>& moves, float* value = nullptr) {
        std::optional<CharacterMove> best;
        const float v = opponent->AlphaBeta(moves, {}, -kInfinity, kInfinity, 3, true, best);
        if (value) *value = v;
        return best;
    }
};

TEST_F(ComputerChoiceTest, ABoardMoveRatesItsKindsWeightTimesItsPiecesAndIceThatFillsTheFoesMeterGainsFifty) {
    struct Case {
        M3_NodeTypeEnum kind;
        int pieces;
        float playerIce;
        float rating;
    };
    // The full mark is 100 even for a larger ice maximum.
    player->IceMaxValue = 200;
    // A skull piece weighs 2, fire and ice 1, the other kinds here 0. Three ice pieces earn the
    // extra 50 from an ice value of 85, 15 short of the full mark, but not from 84; a meter
    // already past the mark, at 150, earns it too.
    for (const Case& c : {Case{M3_NodeTypeEnum::Skull, 3, 0, 6}, Case{M3_NodeTypeEnum::Fire, 4, 0, 4},
                          Case{M3_NodeTypeEnum::Ice, 3, 84, 3}, Case{M3_NodeTypeEnum::Ice, 3, 85, 53},
                          Case{M3_NodeTypeEnum::Ice, 3, 150, 53}, Case{M3_NodeTypeEnum::Coin, 5, 0, 0},
                          Case{M3_NodeTypeEnum::Diamond, 3, 0, 0},
                          Case{M3_NodeTypeEnum::DestroyVerticalLine, 12, 0, 0},
                          Case{M3_NodeTypeEnum::ChaosMana, 3, 0, 0}}) {
        // The meter that counts is the player's, since the opponent is the one rating the move.
        player->IceValue = c.playerIce;
        EXPECT_EQ(opponent->GetPriorityFromPieces(c.kind, c.pieces), c.rating)
            << NodeTypeName(c.kind) << " x" << c.pieces << " against ice " << c.playerIce;
    }
}

TEST_F(ComputerChoiceTest, ASpellMoveRatesAHundredOnlyWhenItWouldKillOrSaveTheCaster) {
    struct Case {
        M3_SpellTypeEnum type;
        float playerHp;
        int32_t ownMaxHp;
        float ownHp;
        float rating;
    };
    // The damage spell kills at 30 health but not at 31. Healing counts below a tenth of the
    // maximum, taken in whole numbers: 95 gives 9, so 8.5 rates 100 and 9 rates 0. Freezing rates
    // 0 even with both sides at 1 health.
    for (const Case& c : {Case{kDamage, 30, 100, 100, 100}, Case{kDamage, 31, 100, 100, 0},
                          Case{kHeal, 100, 100, 9, 100}, Case{kHeal, 100, 100, 10, 0},
                          Case{kHeal, 100, 95, 8.5f, 100}, Case{kHeal, 100, 95, 9, 0},
                          Case{kFreeze, 1, 100, 1, 0}}) {
        player->CurrentHp = c.playerHp;
        opponent->MaxHp = c.ownMaxHp;
        opponent->CurrentHp = c.ownHp;
        EXPECT_EQ(opponent->GetPriorityForTheSpell(c.type), c.rating)
            << static_cast<int>(c.type) << " at " << c.playerHp << " / " << c.ownHp << " of " << c.ownMaxHp;
    }
}

TEST_F(ComputerChoiceTest, TakenMovesCountWithAlternatingSignsAndAMoveOfNothingRatesZeroWithAnError) {
    const std::vector<CharacterMove> taken{BoardMove(M3_NodeTypeEnum::Skull, 3, 0),
                                           BoardMove(M3_NodeTypeEnum::Fire, 3, 1),
                                           BoardMove(M3_NodeTypeEnum::Skull, 1, 2)};
    // The first taken move counts for the opponent, the second against it, the third for it again:
    // three skulls 6, three fires 3, one skull 2, which makes 5.
    EXPECT_EQ(opponent->EvaluationOfTakenMoves(taken), 6 - 3 + 2);

    engine::LogCapture log;
    // At 20 health the damage spell kills and rates 100; the default-built move after it then
    // subtracts 0, so the total stays 100.
    player->CurrentHp = 20;
    EXPECT_EQ(opponent->EvaluationOfTakenMoves({CharacterMove([] {}, kDamage), CharacterMove()}), 100);
    EXPECT_TRUE(log.contains("No mached nodes and spell type found. This should not happen!"));
}

TEST_F(ComputerChoiceTest, TheSearchTakesTheHigherRatedMoveTheEarlierOnATieAndASingleMoveAtOnce) {
    struct Case {
        std::vector<CharacterMove> moves;
        int column;
    };
    // In the first two cases the skull run (2 x 3 = 6) beats the fire run (3) from either
    // position; in the third both rate 6 and the earlier stays.
    const std::vector<Case> cases{
        {{BoardMove(M3_NodeTypeEnum::Fire, 3, 0), BoardMove(M3_NodeTypeEnum::Skull, 3, 1)}, 1},
        {{BoardMove(M3_NodeTypeEnum::Skull, 3, 0), BoardMove(M3_NodeTypeEnum::Fire, 3, 1)}, 0},
        {{BoardMove(M3_NodeTypeEnum::Skull, 3, 0), BoardMove(M3_NodeTypeEnum::Skull, 3, 1)}, 0},
        // Three plies: either skull move leaves the other to the player (8 - 8 + 3), no better than the
        // first fire move (3 - 8 + 8), which is earlier.
        {{BoardMove(M3_NodeTypeEnum::Coin, 3, 0), BoardMove(M3_NodeTypeEnum::Fire, 3, 1),
          BoardMove(M3_NodeTypeEnum::Fire, 3, 2), BoardMove(M3_NodeTypeEnum::Skull, 4, 3),
          BoardMove(M3_NodeTypeEnum::Skull, 4, 4)},
         1},
        // With one move left the line ends: the lone skull move is worth 8 - 3, either fire move 3 - 8.
        {{BoardMove(M3_NodeTypeEnum::Fire, 3, 0), BoardMove(M3_NodeTypeEnum::Fire, 3, 1),
          BoardMove(M3_NodeTypeEnum::Skull, 4, 2)},
         2},
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(ColumnOf(Search(cases[i].moves)), cases[i].column) << i;

    // Starts away from 0 so that the 0 expected below must have been written by the search.
    float value = -1;
    EXPECT_EQ(ColumnOf(Search({BoardMove(M3_NodeTypeEnum::Coin, 3, 4)}, &value)), 4);
    EXPECT_EQ(value, 0) << "a single move is not rated";
}

TEST_F(ComputerChoiceTest, TheSearchOverNoMoveLogsAndGivesNone) {
    engine::LogCapture log;
    EXPECT_FALSE(Search({}).has_value());
    EXPECT_TRUE(log.contains("AlphaBeta method was called for 0 potential moves"));
}

// The masked search must be the plain one: the same value and the same move for any lists.
TEST_F(ComputerChoiceTest, TheSearchChoosesAsTheSearchThatCopiesItsListsDoes) {
    const std::vector<M3_NodeTypeEnum> kinds{M3_NodeTypeEnum::Skull, M3_NodeTypeEnum::Fire, M3_NodeTypeEnum::Ice,
                                             M3_NodeTypeEnum::Coin, M3_NodeTypeEnum::DestroyHorizontalLine};
    // A generator of its own with a fixed seed, so a failing round comes back under the same
    // number on the next run.
    engine::Random random(11);
    // Three ice pieces still miss the bonus from here, as they need 85.
    player->IceValue = 80;
    for (int round = 0; round < 200; ++round) {
        // The upper bound of range is exclusive: 0 to 8 moves, so lists of none and of one are
        // covered too.
        const int count = random.range(0, 9);
        std::vector<CharacterMove> moves;
        for (int i = 0; i < count; ++i) {
            moves.push_back(BoardMove(kinds[static_cast<size_t>(random.range(0, 5))], random.range(3, 8), i));
        }
        std::vector<CharacterMove> taken;
        // Taken moves sit in columns 101 and 102, far from the candidates' 0 to 7, so a search
        // that returned a taken move by mistake would show in the column check.
        for (int i = random.range(0, 3); i > 0; --i) taken.push_back(BoardMove(M3_NodeTypeEnum::Skull, i, 100 + i));
        const int depth = random.range(0, 4);
        const bool maximizing = random.range(0, 2) == 0;
        std::optional<CharacterMove> masked;
        std::optional<CharacterMove> copied;
        // Both searches get the same lists, window, depth and side; only the way they keep track
        // of the remaining moves may differ.
        const float v = opponent->AlphaBeta(moves, taken, -kInfinity, kInfinity, depth, maximizing, masked);
        const float expected = testing_support::ListCopyAlphaBeta(*opponent, moves, taken, -kInfinity, kInfinity,
                                                                  depth, maximizing, copied);
        // Exact float equality is intended. ASSERT rather than EXPECT stops at the first round
        // that differs.
        ASSERT_EQ(v, expected) << "round " << round;
        ASSERT_EQ(masked.has_value(), copied.has_value()) << "round " << round;
        ASSERT_EQ(ColumnOf(masked), ColumnOf(copied)) << "round " << round;
    }
}

TEST_F(ComputerChoiceTest, ARandomMoveIsDrawnFromTheWholeListAndWithoutOneTheTurnEnds) {
    std::vector<int> made;
    std::vector<CharacterMove> moves;
    for (int i = 0; i < 5; ++i) {
        // Each move notes its own index when made, so the list of made moves can be compared
        // directly with the predicted draws.
        moves.push_back(BoardMove(M3_NodeTypeEnum::Skull, 3, i, [&made, i] { made.push_back(i); }));
    }
    engine::Random::seed(3);
    engine::Random replay(3);
    for (int turn = 0; turn < 4; ++turn) opponent->MakeARandomMove(moves);
    std::vector<int> expected;
    // One draw from 0 to 4 for each turn. A further draw inside MakeARandomMove would shift the
    // sequence and fail the comparison.
    for (int turn = 0; turn < 4; ++turn) expected.push_back(replay.range(0, 5));
    EXPECT_EQ(made, expected);
    EXPECT_EQ(turnsEnded, 0) << "a made move ends the turn through its cascade";

    engine::LogCapture log;
    // An empty list and a list whose drawn move has no action each log one error and end the turn
    // themselves, because no cascade follows to do it.
    opponent->MakeARandomMove({});
    opponent->MakeARandomMove({CharacterMove()});
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.contains("Failed to retrieve action from potential moves!"));
    EXPECT_EQ(turnsEnded, 2);
}

TEST_F(ComputerChoiceTest, ABossWithoutAnyMoveLogsAndEndsItsTurnOnce) {
    // Several seeds, because the boss draws whether to search or to move at random; the turn must
    // end exactly once whatever it draws.
    for (const uint64_t seed : {1u, 2u, 3u}) {
        engine::Random::seed(seed);
        engine::LogCapture log;
        // Reset for each seed, since the fixture lives through the whole loop.
        turnsEnded = 0;
        opponent->ProcessAIBossTurn();
        EXPECT_EQ(turnsEnded, 1) << seed;
        EXPECT_GE(log.count(engine::LogLevel::Error), 1u) << seed;
    }
}

struct BossDraw {
    float difficulty;
    uint64_t seed;
};

// The boss on a real board, its move read from the pieces it swapped.
class BossOnBoardTest : public testing::TestWithParam<BossDraw>, protected testing_support::BoardTestScene {
protected:
    BossOnBoardTest() {
        // Two moves: a fire run first in scan order, a skull run after it.
        SetBoard({"FCFF", "DmtD", "SDSS"});
        core->Init(Root::ROOT_Minigame::MinigameParameters{});
        core->SetPlayers(player.get(), opponent.get());
        movement->Init(core);
    }

    // The fire move swaps the first two pieces of the top row, FCFF to CFFF; the skull move does
    // the same in the bottom row, SDSS to DSSS.
    const std::vector<std::string> afterFire{"CFFF", "DmtD", "SDSS"};
    const std::vector<std::string> afterSkull{"FCFF", "DmtD", "DSSS"};
};

// Secures what the next test builds on: index 0 is fire and index 1 is skull. It runs without a
// parameter, so it must not call GetParam.
TEST_F(BossOnBoardTest, TheBoardOffersAFireMoveFirstAndASkullMoveSecond) {
    const std::vector<CharacterMove>& moves = core->FindAllPossibleMoves();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].MatchedNodesType, M3_NodeTypeEnum::Fire);
    EXPECT_EQ(moves[1].MatchedNodesType, M3_NodeTypeEnum::Skull);
}

// The draw from 0 to 99 searches when the difficulty lies below it; a random move draws from both.
TEST_P(BossOnBoardTest, TheBossSearchesWhenTheDifficultyIsBelowItsDrawElseMovesAtRandom) {
    const BossDraw c = GetParam();
    core->SetGameDifficulty(c.difficulty);
    engine::Random replay(c.seed);
    const int drawn = replay.range(0, 100);
    const bool searches = c.difficulty < static_cast<float>(drawn);
    // The second draw happens only when the boss does not search, which the short circuit
    // reproduces. The search itself picks the skull run, 6 against 3.
    const bool randomSkull = !searches && replay.range(0, 2) == 1;
    engine::Random::seed(c.seed);
    opponent->ProcessAIBossTurn();
    // No frame is ticked after the turn, so the letters show the bare swap before any cascade.
    EXPECT_EQ(Letters(), searches || randomSkull ? afterSkull : afterFire)
        << "drawn " << drawn << (searches ? ": searched" : ": at random");
    // The largest draw is 99, so difficulty 100 never searches, while difficulty 0 misses the
    // search only on a draw of 0. These checks guard the prediction itself.
    if (c.difficulty >= 100) {
        EXPECT_FALSE(searches);
    }
    if (c.difficulty <= 0) {
        EXPECT_EQ(searches, drawn > 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, BossOnBoardTest,
                         testing::Values(BossDraw{0, 1}, BossDraw{0, 2}, BossDraw{100, 1}, BossDraw{100, 2},
                                         BossDraw{100, 5}, BossDraw{50, 4}, BossDraw{50, 9}));

}  // namespace
}  // namespace Match3
