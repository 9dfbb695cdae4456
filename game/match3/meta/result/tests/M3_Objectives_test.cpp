/*
 * Checks what each kind of match 3 objective counts by raising events directly on the duel's event
 * hub instead of playing moves. The fixture builds a started duel with the player to move; Place
 * then creates an objective, configures it and initialises it, after which the hub's events reach
 * it. The tests compare the count with the events sent, covering the side that acted, the target
 * kinds, the goal, and the times before Init, after Clear and after the hub is gone. The victory
 * objective is tested apart, without a duel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/characters/tests/DuelTestScene.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "game/match3/duel/turns/tests/BoardFixture.h"
#include "game/match3/meta/result/M3_ObjectiveKinds.h"

namespace Match3 {
namespace {

using Kind = M3_NodeTypeEnum;
using Groups = std::map<Kind, int>;

// The board's kinds are the test's own: the battle's start leaves them as they are.
class M3ObjectivesBoard : public M3_BoardManager {
public:
    void InstantiateBoard() override {}
};

// A duel on a board of kinds whose first turn is the player's; objectives are placed on their own objects.
class M3ObjectivesTest : public testing::Test, protected testing_support::DuelTestScene {
protected:
    // The order matters: both characters are initialised with each other as opponent, the board
    // gets its size before InitBoard and its kinds after it, and only then is the core
    // initialised, given its players and started.
    M3ObjectivesTest() {
        InitCharacter(*player, "Hero_1", M3_CharacterType::PlayerOne, *opponent, {}, core);
        InitCharacter(*opponent, "Foe_1", M3_CharacterType::AI_boss, *player, {}, core);
        const M3_BoardSnapshot kinds = testing_support::BoardOf({"SSFS", "FICD"});
        board->boardSizeHorizontally = kinds.Width();
        board->boardSizeVertically = kinds.Height();
        board->InitBoard();
        for (int y = 0; y < kinds.Height(); ++y) {
            for (int x = 0; x < kinds.Width(); ++x) board->SetValueAtPoint({x, y}, kinds.Get({x, y}));
        }
        core->Init(Root::ROOT_Minigame::MinigameParameters{});
        core->SetPlayers(player.get(), opponent.get());
        core->OnStart();
        loop.tick(0.25);
    }

    // Configuration runs between adding the component and Init, so Init already sees the targets,
    // goal and limits a test has set. Without a configure function the objective keeps its
    // defaults.
    template <class Objective>
    Objective& Place(const std::function<void(Objective&)>& configure = {}) {
        auto* objective = engine::GameObject::create("Objective").addComponent<Objective>();
        if (configure) configure(*objective);
        objective->Init();
        return *objective;
    }
    // The opponent's turn has begun; its move comes on the next frame.
    void OpponentsTurn() {
        // The check confirms that the turn really passed, since a count of zero would otherwise
        // prove nothing about the opponent. ASSERT_EQ returns from the function on failure, which
        // is why this helper must be void.
        core->EndTurn();
        loop.tick(0.25);
        ASSERT_EQ(core->CurrentCharacter(), opponent.get());
    }

    // These initialisers run before the constructor's body, which already uses both the board and
    // the core.
    M3_BoardManager* board = managers.addComponent<M3ObjectivesBoard>();
    M3_GameplayCore* core = engine::GameObject::create("Core").addComponent<M3_GameplayCore>();
};

// Each case sends whole moves as maps from piece kind to run length. The turn stays with the
// player throughout, so only the lengths, targets and limits decide the count.
TEST_F(M3ObjectivesTest, ThePlayersMovesScoreComboAndLongerRunObjectivesByTheirFirstWave) {
    struct Case {
        const char* name;
        // A function rather than a finished objective, so that each one is created only when its
        // own case runs and does not hear the moves of the cases before it.
        std::function<Root::ROOT_Objective&()> place;
        std::vector<Groups> moves;
        int count;
    };
    const auto combo = [this](int minimum) {
        return [this, minimum]() -> Root::ROOT_Objective& {
            return Place<M3_ObjectiveCombo>([minimum](M3_ObjectiveCombo& o) { o._minimumGroupsCountToScore = minimum; });
        };
    };
    // The returned function is called after this lambda has ended, so it holds its own copies of
    // the targets and the length. The goal of 10 keeps the objective open beyond its first point;
    // a case expecting 2 could not be seen with a goal of 1.
    const auto longer = [this](std::vector<Kind> targets, int length) {
        return [this, targets, length]() -> Root::ROOT_Objective& {
            return Place<M3_ObjectiveMatchMoreThan3>([&](M3_ObjectiveMatchMoreThan3& o) {
                o.targetNodes = targets;
                o._groupLenghtToScore = length;
                o.goal = 10;
            });
        };
    };
    // With no targets and length 4, only the run of 4 is long enough, giving 1; with length 3 both
    // runs are, giving 2. With chaos as the target and length 4, the comparison is strict: a run
    // of 4 adds nothing and a run of 5 adds one.
    const Groups chaosAndSkulls{{Kind::ChaosMana, 4}, {Kind::Skull, 3}};
    const Case cases[] = {
        {"a combo of two kinds scores once", combo(2), {chaosAndSkulls}, 1},
        {"one kind is no combo", combo(2), {{{Kind::Skull, 5}}}, 0},
        {"longer runs without targets: only the four chaos", longer({}, 4), {chaosAndSkulls}, 1},
        {"without targets every long kind counts", longer({}, 3), {chaosAndSkulls}, 2},
        {"a target kind must run longer than the length", longer({Kind::ChaosMana}, 4),
         {{{Kind::ChaosMana, 4}}, {{Kind::ChaosMana, 5}}}, 1},
        {"a long run of another kind does not count", longer({Kind::Fire}, 4), {{{Kind::ChaosMana, 6}}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Root::ROOT_Objective& objective = c.place();
        for (const Groups& move : c.moves) hub->OnGroupsScoredMove(move);
        EXPECT_EQ(objective.Count(), c.count);
        // The finished objective is removed so that it takes no part in the next case.
        engine::destroy(objective.gameObject());
    }
}

// For the player this move would score both objectives: it has two kinds, and both runs reach the
// default length of 4. The event carries no character, so it is the current turn that must make
// the counts stay at zero.
TEST_F(M3ObjectivesTest, TheOpponentsMovesScoreNoMoveObjective) {
    M3_ObjectiveCombo& combo = Place<M3_ObjectiveCombo>();
    M3_ObjectiveMatchMoreThan3& longer = Place<M3_ObjectiveMatchMoreThan3>();
    OpponentsTurn();
    hub->OnGroupsScoredMove({{Kind::ChaosMana, 5}, {Kind::Skull, 4}});
    EXPECT_EQ(combo.Count(), 0);
    EXPECT_EQ(longer.Count(), 0);
}

// Every case mixes events that must count with near misses, such as the wrong side, the wrong
// meter or the wrong kind, so an objective that ignores one of its conditions ends with too high a
// count.
TEST_F(M3ObjectivesTest, MetersPiecesAndCastsCountOnlyForTheSideEachKindWatches) {
    // The two values only have to differ from each other; no particular spell is needed.
    const auto spell = static_cast<M3_SpellTypeEnum>(3);
    const auto otherSpell = static_cast<M3_SpellTypeEnum>(4);
    struct Case {
        const char* name;
        std::function<Root::ROOT_Objective&()> place;
        std::function<void()> events;
        int count;
    };
    const Case cases[] = {
        {"fire: the opponent's meter fills", [this]() -> Root::ROOT_Objective& { return Place<M3_ObjectiveFire>(); },
         [this] {
             // Only the middle call counts: the first names the player, and the last fills the
             // other meter.
             hub->OnFireMeterFull(player.get());
             hub->OnFireMeterFull(opponent.get());
             hub->OnIceMeterFull(opponent.get());
         },
         1},
        {"freeze: the opponent's meter fills", [this]() -> Root::ROOT_Objective& { return Place<M3_ObjectiveFreeze>(); },
         [this] {
             hub->OnIceMeterFull(player.get());
             hub->OnIceMeterFull(opponent.get());
             hub->OnFireMeterFull(opponent.get());
         },
         1},
        {"tiles: the player's skulls",
         [this]() -> Root::ROOT_Objective& {
             // Two kinds are targets, and the goal of 10 leaves room to count past the expected 2.
             return Place<M3_ObjectiveMatchTiles>([](M3_ObjectiveMatchTiles& o) {
                 o.targetNodes = {Kind::Skull, Kind::Ice};
                 o.goal = 10;
             });
         },
         [this] {
             // Skull and ice are targets and count one each; fire is no target, and the last skull
             // is the opponent's, so the result is 2.
             hub->OnNodeScored(player.get(), Kind::Skull);
             hub->OnNodeScored(player.get(), Kind::Ice);
             hub->OnNodeScored(player.get(), Kind::Fire);
             hub->OnNodeScored(opponent.get(), Kind::Skull);
         },
         2},
        {"cast: the player's spell of the kind",
         [this, spell]() -> Root::ROOT_Objective& {
             return Place<M3_ObjectiveCastSpell>([spell](M3_ObjectiveCastSpell& o) {
                 o._spellToCast = spell;
                 o.goal = 10;
             });
         },
         [this, spell, otherSpell] {
             // Only the first cast matches both the caster and the spell; each of the others
             // differs in one of them.
             hub->OnSpellCasted(player.get(), spell);
             hub->OnSpellCasted(player.get(), otherSpell);
             hub->OnSpellCasted(opponent.get(), spell);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Root::ROOT_Objective& objective = c.place();
        c.events();
        EXPECT_EQ(objective.Count(), c.count);
        engine::destroy(objective.gameObject());
    }
}

// Passive spells are cast when the battle starts, before the objective is initialised.
TEST_F(M3ObjectivesTest, ACastBeforeTheObjectiveStartsIsNotCounted) {
    const auto spell = static_cast<M3_SpellTypeEnum>(2);
    // Place is not used here, because the first cast has to fall between creating the objective
    // and its Init.
    auto* objective = engine::GameObject::create("Objective").addComponent<M3_ObjectiveCastSpell>();
    objective->_spellToCast = spell;
    hub->OnSpellCasted(player.get(), spell);
    objective->Init();
    EXPECT_EQ(objective->Count(), 0);
    // The same cast counts once Init has run, which shows that the earlier zero came from the
    // timing and not from the spell or the caster. The goal is left at its default, and this
    // single cast completes it.
    hub->OnSpellCasted(player.get(), spell);
    EXPECT_EQ(objective->Count(), 1);
    EXPECT_TRUE(objective->IsComplete());
    EXPECT_TRUE(objective->Success());
}

// Three fills are sent against a goal of 2: the first leaves the objective open, the second
// completes it, and the third must not raise the count to 3.
TEST_F(M3ObjectivesTest, AnObjectiveCompletesAtItsGoalAndThenCountsNoMore) {
    M3_ObjectiveFire& fire = Place<M3_ObjectiveFire>([](M3_ObjectiveFire& o) { o.goal = 2; });
    hub->OnFireMeterFull(opponent.get());
    EXPECT_FALSE(fire.IsComplete());
    hub->OnFireMeterFull(opponent.get());
    hub->OnFireMeterFull(opponent.get());
    EXPECT_TRUE(fire.Success());
    EXPECT_EQ(fire.Count(), 2);
}

// No configure function is passed, so the target list is still empty when Init runs. The objective
// must stay open at zero and not pass for completed.
TEST_F(M3ObjectivesTest, ATilesObjectiveWithoutTargetsReportsItAndCountsNothing) {
    M3_ObjectiveMatchTiles& tiles = Place<M3_ObjectiveMatchTiles>();
    hub->OnNodeScored(player.get(), Kind::Skull);
    EXPECT_EQ(tiles.Count(), 0);
    EXPECT_FALSE(tiles.IsComplete());
}

TEST_F(M3ObjectivesTest, ClearedOrOutlivingTheHubAnObjectiveHearsNothingAndDoesNotCrash) {
    // The goal of 5 keeps the objective incomplete, so the zero after Clear is not the result of a
    // goal already reached.
    M3_ObjectiveFreeze& freeze = Place<M3_ObjectiveFreeze>([](M3_ObjectiveFreeze& o) { o.goal = 5; });
    freeze.Clear();
    hub->OnIceMeterFull(opponent.get());
    EXPECT_EQ(freeze.Count(), 0);
    // Initialised again so that the objective is listening when the hub goes away. The tick lets a
    // frame pass after the destruction, and the second Clear then has to cope with a hub that no
    // longer exists.
    freeze.Init();
    engine::destroy(*hub);
    loop.tick(0.25);
    freeze.Clear();
    EXPECT_EQ(freeze.Count(), 0);
}

// A plain TEST with its own scoped game state, as no board, characters or hub are needed. The goal
// amount is already 1 from the constructor, before any parameters are given.
TEST(M3ObjectiveVictoryTest, CannotBeConfiguredFromAParameterText) {
    Root::testing_support::ScopedGameState state{"m3-victory"};
    auto* victory = engine::GameObject::create("Victory").addComponent<M3_ObjectiveVictory>();
    EXPECT_EQ(victory->goalAmount, 1);
    EXPECT_THROW(victory->InitParameters("1*win"), std::logic_error);
}

}  // namespace
}  // namespace Match3
