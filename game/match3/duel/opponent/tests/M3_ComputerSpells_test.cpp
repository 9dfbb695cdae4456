/*
 * Checks how the computer side picks and casts spells and how its turn then ends. Real M3_Spell
 * objects carry mana costs, while a scripted action supplies the rating, notes the cast and may
 * deal damage. A boss casts repeatedly and then moves on a real board, whose cascade ends the
 * turn; a minion casts at most one spell and ends its turn through its callback. A kill replaces
 * both endings with a report to the finish spy. Tests of the rating noise reseed the shared
 * generator right before the choice and replay its draws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/match3/base/M3_SheetData.h"
#include "game/match3/duel/board/tests/M3BoardTestScene.h"
#include "game/match3/duel/level/M3_levelFinishManager.h"
#include "game/match3/duel/spells/M3_Spell.h"
#include "game/match3/duel/spells/M3_SpellAction.h"

namespace Match3 {
namespace {

// A spell whose rating the test sets; its effect notes its cast and may hurt the caster's foe.
class ScriptedSpellAction : public M3_SpellAction {
public:
    M3_SpellPriority priority;
    float damage = 0;
    // Borrowed from the fixture, which must outlive the action; null means casts are not noted.
    std::vector<std::string>* casts = nullptr;

    void InvokeMainAction(M3_Character& caster, SpendMana spendMana) override {
        if (casts) casts->push_back(SpellID);
        if (damage > 0 && caster.Opponent) caster.Opponent->TakeDamage(damage, {}, false);
        // Pays the spell's cost. Without it a costly spell would stay affordable and the boss
        // would cast on until its cap.
        Spend(spendMana);
    }
    M3_SpellPriority GetSpellPriority(const M3_Character&) const override { return priority; }
};

// The level's finish, noting who was reported the winner and after what delay.
class FinishSpy : public M3_levelFinishManager {
public:
    std::vector<std::pair<M3_Character*, float>> reports;

    // Only records: the callback is dropped, so nothing that would follow the end of the level
    // runs inside the test.
    void TriggerEndGameWithDelay(M3_Character* characterWon, std::function<void()>, float delay) override {
        reports.emplace_back(characterWon, delay);
    }
};

struct SpellSpec {
    std::string id;
    // High enough that noise cannot rule a spell out: the lowest result is 50 - 15 = 35, and 1 is
    // enough to be chosen.
    int32_t priority = 50;
    int32_t tieBreak = 0;
    uint32_t chaosCost = 0;
    bool passive = false;
    float damage = 0;
};

// A duel on a real board whose computer side gets scripted spells; its end of turn is counted.
class ComputerSpellsTest : public testing::Test, protected testing_support::BoardTestScene {
protected:
    // Added to the managers so that a win reported during a turn lands here; the pointer itself
    // owns nothing.
    FinishSpy* finish = managers.addComponent<FinishSpy>();
    std::vector<std::string> casts;
    int turnsEnded = 0;

    ComputerSpellsTest() {
        // Two moves: a fire run and a skull run.
        SetBoard({"FCFF", "DmtD", "SDSS"});
        core->Init(Root::ROOT_Minigame::MinigameParameters{});
        core->SetPlayers(player.get(), opponent.get());
        movement->Init(core);
        opponent->EndTurnCallback = [this] { ++turnsEnded; };
    }

    // Replaces the caster's spells, so a test can call it again for each seed. All share the type
    // FREEZE, as the choice rests on the scripted priority.
    void GiveSpells(M3_Character& caster, const std::vector<SpellSpec>& specs) {
        caster.SpellsForThisCharacter.clear();
        for (const SpellSpec& spec : specs) {
            auto action = std::make_shared<ScriptedSpellAction>();
            action->priority = {spec.priority, spec.tieBreak};
            action->damage = spec.damage;
            action->casts = &casts;
            M3_SpellsSheetData row;
            row.id = spec.id;
            row.passive = spec.passive;
            auto spell = std::make_shared<M3_Spell>();
            spell->Init(M3_SpellTypeEnum::FREEZE, row, action, {{M3_ManaType::ManaChaos, spec.chaosCost}});
            spell->AttachCharacterToCast(&caster);
            caster.SpellsForThisCharacter.push_back(spell);
        }
    }

    std::string BestSpellId() {
        const std::shared_ptr<M3_Spell> spell = opponent->FindBestSpellToUse();
        return spell ? spell->ID : "";
    }
};

// Each affordable spell draws its noise from -15 to 14 in list order.
TEST_F(ComputerSpellsTest, OfTwoEqualSpellsTheHigherNoisyPriorityWinsThenTheHigherTieBreakThenTheEarlier) {
    // Counts the seeds where both draws are equal, since only those reach the tie-break and the
    // list order.
    int equalDraws = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        engine::Random replay(seed);
        const int first = replay.range(-15, 15);
        const int second = replay.range(-15, 15);
        equalDraws += first == second;

        GiveSpells(*opponent, {{.id = "ten", .tieBreak = 10}, {.id = "twentyfive", .tieBreak = 25}});
        engine::Random::seed(seed);
        // Draws of 4 and 3 give 54 against 53 and "ten" wins; with equal draws the tie-break of 25
        // beats 10.
        EXPECT_EQ(BestSpellId(), first > second ? "ten" : "twentyfive") << "seed " << seed;

        GiveSpells(*opponent, {{.id = "early", .tieBreak = 10}, {.id = "late", .tieBreak = 10}});
        // Seeded again so that the second pair of spells gets the same two draws as the first.
        engine::Random::seed(seed);
        EXPECT_EQ(BestSpellId(), first >= second ? "early" : "late") << "seed " << seed;
    }
    EXPECT_GT(equalDraws, 0) << "the seeds cover equal noise";
}

TEST_F(ComputerSpellsTest, OnlyAnAffordableActiveSpellRatedOneOrMoreAfterItsNoiseIsChosen) {
    opponent->ChaosMana = 50;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random replay(seed);
        // A draw of -9 leaves 10 - 9 = 1 and the spell is chosen; -10 leaves 0 and nothing is. The
        // first replayed draw belongs to "weak" although it is third in the list, because
        // unaffordable and passive spells draw no noise.
        const bool rated = 10 + replay.range(-15, 15) >= 1;
        GiveSpells(*opponent, {{.id = "dear", .priority = 1000, .chaosCost = 51},
                               {.id = "passive", .priority = 1000, .passive = true},
                               {.id = "weak", .priority = 10}});
        engine::Random::seed(seed);
        EXPECT_EQ(BestSpellId(), rated ? "weak" : "") << "seed " << seed;
    }
}

// The mana-drain rating saturates at the largest priority; its noise must not wrap it around.
TEST_F(ComputerSpellsTest, ASaturatedPriorityStillWinsWithItsNoise) {
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        // Adding a noise of up to 14 to the largest 32-bit value would overflow to a negative
        // number, and "plain", at most 64, would win.
        GiveSpells(*opponent,
                   {{.id = "plain", .priority = 50}, {.id = "drain", .priority = std::numeric_limits<int32_t>::max()}});
        engine::Random::seed(seed);
        EXPECT_EQ(BestSpellId(), "drain") << "seed " << seed;
    }
}

TEST_F(ComputerSpellsTest, AManaPieceRatesATenthOfEachSpellCostOfItTheCharacterCannotPay) {
    opponent->ChaosMana = 10;
    GiveSpells(*opponent, {{.id = "a", .chaosCost = 30}, {.id = "b", .chaosCost = 8},
                           {.id = "c", .chaosCost = 50, .passive = true}, {.id = "d", .chaosCost = 10}});
    // With 10 mana, "a" gives 30 / 10 = 3 and the passive "c" 50 / 10 = 5; "b" and "d" can be paid
    // and give nothing, a cost equal to the mana included.
    EXPECT_EQ(opponent->GetManaPriorityFromSpells(M3_ManaType::ManaChaos), 3 + 5);
    EXPECT_EQ(opponent->GetManaPriorityFromSpells(M3_ManaType::ManaSun), 0);
    // Three pieces at 8 each.
    EXPECT_EQ(opponent->GetPriorityFromPieces(M3_NodeTypeEnum::ChaosMana, 3), 24);
}

TEST_F(ComputerSpellsTest, TheBossCastsWhatItCanAffordThenMovesOnTheBoard) {
    const std::vector<std::string> before = Letters();
    opponent->ChaosMana = 25;
    GiveSpells(*opponent, {{.id = "cheap", .priority = 60, .chaosCost = 10},
                           {.id = "dear", .priority = 90, .chaosCost = 30}});
    opponent->ProcessAIBossTurn();
    // 25 mana pays for "cheap" twice and leaves 5. "dear" is rated higher but costs 30, so it
    // never competes.
    EXPECT_EQ(casts, (std::vector<std::string>{"cheap", "cheap"}));
    EXPECT_EQ(opponent->ChaosMana, 5u);
    EXPECT_NE(Letters(), before) << "then it swapped pieces";
    EXPECT_EQ(turnsEnded, 0) << "its cascade ends the turn";
    EXPECT_TRUE(finish->reports.empty());
}

TEST_F(ComputerSpellsTest, ABossWhoseSpellKillsThePlayerMakesNoBoardMoveAndReportsItsWinAfterTwoSeconds) {
    const std::vector<std::string> before = Letters();
    opponent->ChaosMana = 50;
    GiveSpells(*opponent, {{.id = "bolt", .chaosCost = 10, .damage = 60}});
    opponent->ProcessAIBossTurn();
    // 50 mana would pay for five casts; the two noted show that the phase stops as soon as the
    // player is dead.
    EXPECT_EQ(casts, (std::vector<std::string>{"bolt", "bolt"}));
    EXPECT_EQ(player->CurrentHp, 0);
    EXPECT_EQ(Letters(), before);
    ASSERT_EQ(finish->reports.size(), 1u);
    EXPECT_EQ(finish->reports[0].first, opponent.get());
    EXPECT_EQ(finish->reports[0].second, 2.f);
    EXPECT_EQ(turnsEnded, 0) << "the level's finish takes over";
}

// A free spell stays affordable: the phase stops at four casts a spell, with an error, and the boss moves.
TEST_F(ComputerSpellsTest, ABossWithFreeSpellsCastsAtMostFourTimesItsSpellCountThenMoves) {
    const std::vector<std::string> before = Letters();
    GiveSpells(*opponent, {{.id = "free", .priority = 80}, {.id = "dear", .priority = 80, .chaosCost = 500}});
    engine::LogCapture log;
    opponent->ProcessAIBossTurn();
    // The cap is four times the length of the whole list, 4 x 2 = 8, although "dear" can never be
    // cast.
    EXPECT_EQ(casts, std::vector<std::string>(8, "free"));
    EXPECT_TRUE(log.contains("spell phase ends"));
    EXPECT_NE(Letters(), before);
}

TEST_F(ComputerSpellsTest, ABossTurnCastsThenMovesAndItsCascadeHandsTheTurnToThePlayerOnce) {
    // The cascade refills the board, so the spawn weights must be set before the turn starts.
    board->UpdatePiecesSpawnProbability(testing_support::LevelWeights(), testing_support::kTileKinds);
    core->SetPlayers(player.get(), opponent.get());  // the turn ends through the gameplay core again
    std::vector<std::string> ended;
    // Kept in a named variable because the handler stays subscribed only as long as the
    // subscription lives.
    const engine::Subscription heard =
        hub->TurnEnded.subscribe([&](M3_Character* c) { ended.push_back(c->CharacterName); });
    opponent->ChaosMana = 10;
    GiveSpells(*opponent, {{.id = "cheap", .priority = 60, .chaosCost = 10}});
    // Starts the boss's turn, so its mana and spells have to be in place before this call.
    core->SetCurrentPlayer(opponent.get());
    // Plays at most 1800 frames of a thirtieth of a second, 60 seconds of game time, so a turn
    // that never ends fails the test instead of hanging it.
    for (int frame = 0; frame < 1800 && !player->IsCurrentTurn; ++frame) loop.tick(1.0 / 30);
    EXPECT_EQ(casts, (std::vector<std::string>{"cheap"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"Foe"}));
    EXPECT_TRUE(player->IsCurrentTurn);
}

// The smallest duel: a minion without a gameplay core ends its turn through its own callback.
class MinionTest : public testing::Test, protected testing_support::DuelTestScene {
protected:
    FinishSpy* finish = managers.addComponent<FinishSpy>();
    std::vector<std::string> casts;
    int turnsEnded = 0;

    MinionTest() {
        // The last argument is the mana the minion gains at the start of each of its turns, here
        // 10 chaos mana.
        InitCharacter(*opponent, "Imp_1", M3_CharacterType::AI_minion, *player, {"10*ManaChaos"});
        opponent->EndTurnCallback = [this] { ++turnsEnded; };
    }

    // Adds to the minion's spells, unlike GiveSpells above, which replaces them.
    void GiveSpell(const SpellSpec& spec) {
        auto action = std::make_shared<ScriptedSpellAction>();
        action->priority = {spec.priority, spec.tieBreak};
        action->damage = spec.damage;
        action->casts = &casts;
        M3_SpellsSheetData row;
        row.id = spec.id;
        row.passive = spec.passive;
        auto spell = std::make_shared<M3_Spell>();
        spell->Init(M3_SpellTypeEnum::FREEZE, row, action, {{M3_ManaType::ManaChaos, spec.chaosCost}});
        spell->AttachCharacterToCast(opponent.get());
        opponent->SpellsForThisCharacter.push_back(spell);
    }
};

TEST_F(MinionTest, AMinionWithoutSpellsOrWithOnlyPassiveOnesCastsNothingAndEndsItsTurn) {
    opponent->ProcessAIMinionTurn();
    EXPECT_EQ(turnsEnded, 1);
    GiveSpell({.id = "aura", .passive = true});
    opponent->ProcessAIMinionTurn();
    EXPECT_EQ(turnsEnded, 2);
    EXPECT_TRUE(casts.empty());
}

TEST_F(MinionTest, AMinionGainsItsManaEveryTurnAndCastsItsBestSpellOnceItCanPay) {
    GiveSpell({.id = "spark", .chaosCost = 15});
    opponent->SetThisCharacterTurn(true);
    EXPECT_EQ(opponent->ChaosMana, 10u);
    EXPECT_TRUE(casts.empty()) << "not yet affordable";
    opponent->SetThisCharacterTurn(false);
    // The second turn brings the mana to 20; the spell costs 15 and leaves 5. Handing the minion
    // its turn plays it at once, so both turns have ended by now.
    opponent->SetThisCharacterTurn(true);
    EXPECT_EQ(casts, (std::vector<std::string>{"spark"})) << "one spell a turn";
    EXPECT_EQ(opponent->ChaosMana, 5u);
    EXPECT_EQ(turnsEnded, 2);
}

TEST_F(MinionTest, AMinionWhoseSpellKillsThePlayerReportsItsWinAfterTwoSecondsInsteadOfEndingItsTurn) {
    opponent->ChaosMana = 20;
    GiveSpell({.id = "bolt", .chaosCost = 10, .damage = 100});
    engine::LogCapture log;
    opponent->ProcessAIMinionTurn();
    EXPECT_TRUE(log.contains("AI casted bolt spell"));
    // The win is reported once, in place of the end of turn, so the callback count below stays 0.
    ASSERT_EQ(finish->reports.size(), 1u);
    EXPECT_EQ(finish->reports[0].first, opponent.get());
    EXPECT_EQ(finish->reports[0].second, 2.f);
    EXPECT_EQ(turnsEnded, 0);
}

}  // namespace
}  // namespace Match3
