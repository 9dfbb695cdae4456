/*
 * Builds spells from hand-written sheet rows, casts them in a small duel scene and checks health,
 * meters, manas, modifiers and board letters afterwards. The table tests make a new scene for each
 * case, prepare it, build the spell for its caster, cast and then check. Arguments are read when
 * the spell is built, so a log capture has to start before Scene::Make to see parse errors. The
 * board tests compare rows of letters, and the turn tests call the hub's OnTurnStarted by hand to
 * let modifiers run out.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "game/match3/duel/spells/M3_SpellActions.h"
#include "game/match3/duel/spells/tests/SpellsTestScene.h"

namespace Match3 {
namespace {

using testing_support::SpellsTestScene;
using Scene = SpellsTestScene;

// Every kind the sheet's types make, cast by the player on a fresh duel: health 100 of 100, meters of 100,
// manas of 50 at 0.
TEST(M3SpellActionsTest, EachKindActsOnTheCasterOrItsFoe) {
    struct Case {
        const char* name;
        M3_SpellsSheetData row;
        // May be null when the fresh duel needs no preparation; the loop tests it before the call,
        // since calling an empty std::function throws.
        std::function<void(Scene&)> before;
        std::function<void(Scene&)> check;
    };
    const std::vector<Case> cases{
        {"heal an amount", Scene::Row("HEAL", {"30"}), [](Scene& s) { s.player->SetCurrentHp(50); },
         [](Scene& s) { EXPECT_EQ(s.player->CurrentHp, 80); }},
        {"heal a share of the caster's maximum", Scene::Row("HEAL", {"10%"}),
         [](Scene& s) {
             // Maximum and current health differ on purpose: 10 % of 250 is 25, giving 125, while
             // a share of the current 100 would give 110.
             s.player->SetMaxHp(250);
             s.player->SetCurrentHp(100);
         },
         [](Scene& s) { EXPECT_EQ(s.player->CurrentHp, 125); }},
        {"damage a share of the foe's maximum", Scene::Row("DAMAGE", {"10%"}),
         [](Scene& s) {
             // The foe's maximum is raised and the caster's is not, so the 25 taken proves whose
             // maximum counts: 10 % of the caster's 100 would leave 240.
             s.opponent->SetMaxHp(250);
             s.opponent->SetCurrentHp(250);
         },
         [](Scene& s) { EXPECT_EQ(s.opponent->CurrentHp, 225); }},
        {"damage an amount", Scene::Row("DAMAGE", {"10"}), nullptr,
         [](Scene& s) { EXPECT_EQ(s.opponent->CurrentHp, 90); }},
        {"freeze", Scene::Row("FREEZE", {"15"}), nullptr, [](Scene& s) { EXPECT_EQ(s.opponent->IceValue, 15); }},
        {"destroy a tenth of two manas' maxima", Scene::Row("DESTROY_MANA", {"10"}, {"ManaChaos", "ManaSun"}),
         [](Scene& s) {
             // A tenth of the maximum of 50 is 5. Chaos holds less than that and must stop at 0
             // instead of wrapping its unsigned counter, sun goes from 20 to 15, and moon is not
             // listed, so it stays.
             s.opponent->ChaosMana = 3;
             s.opponent->SunMana = 20;
             s.opponent->MoonMana = 20;
         },
         [](Scene& s) {
             EXPECT_EQ(s.opponent->ChaosMana, 0u);
             EXPECT_EQ(s.opponent->SunMana, 15u);
             EXPECT_EQ(s.opponent->MoonMana, 20u);
         }},
        {"increase the gain of a mana", Scene::Row("INCREASE_MANA", {"2.5", "3"}, {"manamoon"}), nullptr,
         [](Scene& s) {
             // The first argument is a factor, not a percentage: 10 * 2.5 = 25. Sun is checked as
             // well, because a modifier that ignored its mana list would raise it too.
             EXPECT_FLOAT_EQ(s.player->ApplyManaGainBuffs(10, M3_ManaType::ManaMoon), 25);
             EXPECT_FLOAT_EQ(s.player->ApplyManaGainBuffs(10, M3_ManaType::ManaSun), 10);
         }},
        {"take health and heal by it", Scene::Row("REPLACE_HP", {"20"}, {"Magical"}),
         [](Scene& s) { s.player->SetCurrentHp(50); },
         [](Scene& s) {
             // The 20 lost by the foe is the 20 gained by the caster, 50 to 70; starting below the
             // maximum leaves room for the whole gain to show.
             EXPECT_EQ(s.opponent->CurrentHp, 80);
             EXPECT_EQ(s.player->CurrentHp, 70);
         }},
        {"block half of one source", Scene::Row("DEFENSE", {"50", "3"}, {"Physical"}), nullptr,
         [](Scene& s) {
             // The last argument picks the direction: true is damage coming in, which a defence
             // lowers, and false is damage going out, which INCREASE_DAMAGE raises.
             EXPECT_FLOAT_EQ(s.player->ApplyDamageBuffs(10, {M3_SourceTag::Physical}, true), 5);
             EXPECT_FLOAT_EQ(s.player->ApplyDamageBuffs(10, {M3_SourceTag::Magical}, true), 10);
         }},
        {"burn", Scene::Row("BURN_DAMAGE", {"10", "25"}), nullptr,
         [](Scene& s) {
             // The two arguments act apart: 10 comes off the health and 25 goes onto the fire
             // meter.
             EXPECT_EQ(s.opponent->CurrentHp, 90);
             EXPECT_EQ(s.opponent->FireValue, 25);
         }},
        {"frost", Scene::Row("FROST_DAMAGE", {"10", "25"}), nullptr,
         [](Scene& s) {
             EXPECT_EQ(s.opponent->CurrentHp, 90);
             EXPECT_EQ(s.opponent->IceValue, 25);
         }},
        {"raise the outgoing damage of one source", Scene::Row("INCREASE_DAMAGE", {"50", "3"}, {"Magical"}), nullptr,
         [](Scene& s) {
             // Here the argument is a percentage added on top, so 50 makes 10 into 15, unlike the
             // plain factor of INCREASE_MANA.
             EXPECT_FLOAT_EQ(s.player->ApplyDamageBuffs(10, {M3_SourceTag::Magical}, false), 15);
             EXPECT_FLOAT_EQ(s.player->ApplyDamageBuffs(10, {M3_SourceTag::Physical}, false), 10);
         }},
        {"steal at most the share of the maximum", Scene::Row("REPLACE_MANA", {"40"}, {"ManaStar"}),
         [](Scene& s) { s.opponent->StarMana = 30; },
         [](Scene& s) {
             // The share is of the maximum, 40 % of 50 = 20, not of the 30 the foe holds, which
             // would move 12.
             EXPECT_EQ(s.opponent->StarMana, 10u);
             EXPECT_EQ(s.player->StarMana, 20u);
         }},
        {"steal everything when the foe has less", Scene::Row("REPLACE_MANA", {"40"}, {"ManaStar"}),
         [](Scene& s) { s.opponent->StarMana = 5; },
         [](Scene& s) {
             // The share is still 20, but the foe has 5, so 5 is what leaves it and what the
             // caster receives.
             EXPECT_EQ(s.opponent->StarMana, 0u);
             EXPECT_EQ(s.player->StarMana, 5u);
         }},
        {"the caster's mana gain applies to what it steals", Scene::Row("REPLACE_MANA", {"40"}, {"ManaStar"}),
         [](Scene& s) {
             s.opponent->StarMana = 30;
             // A gain factor of 2 applies to what the caster receives and not to what the foe
             // loses: 20 leaves the foe and 40 arrives.
             s.player->AddManaGainModifier(2, {}, 3, "bonus");
         },
         [](Scene& s) {
             EXPECT_EQ(s.opponent->StarMana, 10u);
             EXPECT_EQ(s.player->StarMana, 40u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case keeps health, meters and modifiers from leaking into the next
        // one.
        Scene scene;
        if (c.before) c.before(scene);
        const std::shared_ptr<M3_Spell> spell = Scene::Make(c.row, *scene.player);
        // A null action would make the cast meaningless, so this ends the whole test, later cases
        // included.
        ASSERT_NE(spell->SpellAction(), nullptr);
        EXPECT_TRUE(spell->CastSpell());
        c.check(scene);
    }
}

TEST(M3SpellActionsTest, UnreadableArgumentsKeepTheKindsDefaultsAndNameTheRowAndColumn) {
    struct Case {
        M3_SpellsSheetData row;
        const char* message;
        std::function<void(Scene&)> check;
    };
    // The expected values show each kind's fallback figure: 30 for healing, 10 % for damage, 10
    // for freezing, 25 for the fire, half for the defence, 1.3 times for the damage raise and 40 %
    // for the mana theft. An unknown tag leaves the damage itself at 10, and an unknown mana name
    // destroys nothing.
    const std::vector<Case> cases{
        // The "%" still follows the text: 30 % of the caster's 200.
        {Scene::Row("HEAL", {"lots%"}), "Was not able to parse args values for Heal Spell",
         [](Scene& s) { EXPECT_EQ(s.player->CurrentHp, 90); }},
        {Scene::Row("DAMAGE", {"lots"}), "Was not able to parse args values for Damage Spell",
         [](Scene& s) { EXPECT_EQ(s.opponent->CurrentHp, 90); }},
        {Scene::Row("DAMAGE"), "Was not able to parse args values for Damage Spell",
         [](Scene& s) { EXPECT_EQ(s.opponent->CurrentHp, 90) << "10 % of 100"; }},
        {Scene::Row("FREEZE", {"cold"}), "Was not able to parse args values for Freeze Spell",
         [](Scene& s) { EXPECT_EQ(s.opponent->IceValue, 10); }},
        {Scene::Row("BURN_DAMAGE", {"10"}), "Was not able to get fire amount from #arg in sheets for BurnDamage spell",
         [](Scene& s) { EXPECT_EQ(s.opponent->FireValue, 25); }},
        {Scene::Row("DEFENSE", {"half", "3"}),
         "Was not able to parse first arg value(should be 0 - 100) for Defence Spell",
         [](Scene& s) { EXPECT_FLOAT_EQ(s.player->ApplyDamageBuffs(10, {M3_SourceTag::Ability}, true), 5); }},
        {Scene::Row("INCREASE_DAMAGE", {"x"}), "Was not able to parse first arg valuefor IncreaseDamage Spell",
         [](Scene& s) { EXPECT_FLOAT_EQ(s.player->ApplyDamageBuffs(10, {M3_SourceTag::Ability}, false), 13); }},
        {Scene::Row("REPLACE_MANA", {"all"}, {"ManaSun"}),
         "Was not able to parse amountToSteal from #args for ReplaceManaSpell",
         [](Scene& s) { EXPECT_EQ(s.player->SunMana, 20u) << "40 % of 50"; }},
        {Scene::Row("DAMAGE", {"10"}, {"Sharp"}),
         "Error occured during parsing tags for abilities: Unknown tag - Sharp",
         [](Scene& s) { EXPECT_EQ(s.opponent->CurrentHp, 90); }},
        {Scene::Row("DESTROY_MANA", {"10"}, {"ManaGold"}), "Was not able to parse mana type for ManaGold",
         [](Scene& s) { EXPECT_EQ(s.opponent->SunMana, 50u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Scene scene;
        // The caster's maximum of 200 separates a share from an amount: 30 % heals 60, from 30 to
        // 90, where a plain 30 would end at 60.
        scene.player->SetMaxHp(200);
        scene.player->SetCurrentHp(30);
        scene.opponent->SunMana = 50;
        // The capture starts before the spell is built, and both log checks come before the cast,
        // so they prove that the errors are raised while reading the row.
        engine::LogCapture log;
        const std::shared_ptr<M3_Spell> spell = Scene::Make(c.row, *scene.player);
        EXPECT_TRUE(log.contains("M3_Config/Spells : row " + c.row.id + ", column #"));
        EXPECT_TRUE(log.contains(c.message));
        spell->CastSpell();
        c.check(scene);
    }
}

TEST(M3SpellActionsTest, NegativeFiguresNeitherHealTheFoeNorThawIt) {
    Scene scene;
    scene.opponent->IceValue = 20;
    // The three spells share one scene and their order matters: the freeze comes last, on an ice
    // meter already emptied by the burn, so a negative amount added as it stands would show as a
    // value below 0.
    for (const M3_SpellsSheetData& row :
         {Scene::Row("DAMAGE", {"-10"}), Scene::Row("BURN_DAMAGE", {"-10", "-5"}), Scene::Row("FREEZE", {"-15"})}) {
        Scene::Make(row, *scene.player)->CastSpell();
    }
    EXPECT_EQ(scene.opponent->CurrentHp, 100);
    EXPECT_EQ(scene.opponent->IceValue, 0) << "the burn's fire emptied the ice meter; nothing took it below 0";
}

TEST(M3SpellActionsTest, APassiveDefenceBlocksForTheWholeBattleAndSpendsNothing) {
    Scene scene;
    // The mana held equals the cost exactly, so a cast that spent anything would be seen in the
    // check after it.
    scene.player->ChaosMana = 5;
    const std::shared_ptr<M3_Spell> spell =
        Scene::Make(Scene::Row("DEFENSE", {"40", "2"}, {}, true), *scene.player, {{M3_ManaType::ManaChaos, 5}});
    EXPECT_TRUE(spell->CastSpell());
    EXPECT_EQ(scene.player->ChaosMana, 5u);
    // Ten rounds of turn starts for both sides go far beyond the 2 turns in the row; a block of 40
    // % that still leaves 6 of 10 shows that a passive one does not count them down.
    for (int turn = 0; turn < 10; ++turn) {
        scene.hub->OnTurnStarted(scene.opponent.get());
        scene.hub->OnTurnStarted(scene.player.get());
    }
    EXPECT_FLOAT_EQ(scene.player->ApplyDamageBuffs(10, {M3_SourceTag::Fire}, true), 6);
}

TEST(M3SpellActionsTest, AnActiveIncreaseLastsItsTurnsAndThenRatesAgain) {
    Scene scene;
    const std::shared_ptr<M3_Spell> spell = scene.PlayerSpell("INCREASE_MANA", {"2", "2"}, {"ManaSun"});
    EXPECT_EQ(spell->GetSpellPriorityForAI(), (M3_SpellPriority{50, 0}));
    spell->CastSpell();
    // While its modifier runs, the spell rates 0, so the computer has no reason to cast it again;
    // once the modifier is gone it rates 50 as before.
    EXPECT_EQ(spell->GetSpellPriorityForAI(), (M3_SpellPriority{0, 0}));
    // Two turn starts of the caster use up the 2 turns of the row, after which a gain of 10 is 10
    // again.
    scene.hub->OnTurnStarted(scene.player.get());
    scene.hub->OnTurnStarted(scene.player.get());
    EXPECT_FLOAT_EQ(scene.player->ApplyManaGainBuffs(10, M3_ManaType::ManaSun), 10);
    EXPECT_EQ(spell->GetSpellPriorityForAI(), (M3_SpellPriority{50, 0}));
}

TEST(M3SpellActionsTest, DispersionEndsTheFoesModifiersAndSpendsOnlyWhenThereWereAny) {
    Scene scene;
    auto dispersion = std::make_shared<M3_DisperseSpellAction>();
    int spent = 0;
    const auto spend = [&] { ++spent; };
    // The action is called directly with a counting callback in place of a spell's payment; with
    // no modifiers on the foe the callback must not run.
    dispersion->InvokeMainAction(*scene.player, spend);
    EXPECT_EQ(spent, 0);
    // One incoming and one outgoing modifier are added, so a dispersion that cleared a single
    // direction would fail the last check.
    scene.opponent->AddDamageModifier(0.5f, {}, 5, "shield", true);
    scene.opponent->AddDamageModifier(2.f, {}, 5, "rage", false);
    EXPECT_EQ(dispersion->GetSpellPriority(*scene.player), (M3_SpellPriority{40, 0}));
    dispersion->InvokeMainAction(*scene.player, spend);
    EXPECT_EQ(spent, 1);
    EXPECT_FALSE(scene.opponent->IsHaveModifiers());
}

// The board kinds.

TEST(M3SpellActionsTest, TheSwitchTurnsThePickedKindIntoItsTargetAndSpendsOnce) {
    Scene scene;
    scene.SetBoard({"SSc", "FSI", "cmt"});
    scene.player->ChaosMana = 10;
    const std::shared_ptr<M3_Spell> spell = Scene::Make(Scene::Row("SWAP_TOKENS_ON_CHAOS", {}, {"chaosmana"}),
                                                        *scene.player, {{M3_ManaType::ManaChaos, 4}});
    // The switch works in two steps for the player: the cast opens the selection mode and the
    // picked piece does the change and the payment.
    EXPECT_TRUE(spell->IsChangingBoardState());
    EXPECT_TRUE(spell->CastSpell());
    EXPECT_TRUE(scene.core->InSelectionMode);
    EXPECT_EQ(scene.player->ChaosMana, 10u) << "nothing is spent before a piece is picked";
    // A second press must neither fail nor queue a second payment: after the pick the mana is 10 -
    // 4 = 6, not 2.
    EXPECT_TRUE(spell->CastSpell()) << "pressed again while choosing";
    scene.core->SelectBoardPieceType(M3_NodeTypeEnum::Skull);
    EXPECT_EQ(scene.Letters(), (std::vector<std::string>{"ccc", "FcI", "cmt"}));
    EXPECT_EQ(scene.player->ChaosMana, 6u);
    // A pick without a new cast must do nothing, so the one fire piece stays and the mana remains
    // 6.
    scene.core->SelectBoardPieceType(M3_NodeTypeEnum::Fire);
    EXPECT_EQ(scene.Letters()[1], "FcI") << "the choice was used up";
    EXPECT_EQ(scene.player->ChaosMana, 6u);
}

TEST(M3SpellActionsTest, TheSwitchOnAPieceOfItsTargetOrWithoutATargetChangesAndSpendsNothing) {
    struct Case {
        std::vector<std::string> tags;
        M3_NodeTypeEnum picked;
        const char* message;
    };
    // Three ways to change nothing: picking the kind that is already the target, no target at all,
    // and a target name that cannot be read. The first is no error, which its empty message marks.
    for (const Case& c :
         {Case{{"ChaosMana"}, M3_NodeTypeEnum::ChaosMana, ""},
          Case{{}, M3_NodeTypeEnum::Skull, "No nodeType is selected in #args for SwitchTokenOnType ability"},
          Case{{"Gold"},
               M3_NodeTypeEnum::Skull,
               "Was not able to parse node type from #args value for SwitchTokenOnType ability"}}) {
        SCOPED_TRACE(c.message);
        Scene scene;
        scene.SetBoard({"SSc", "FSI", "cmt"});
        scene.player->ChaosMana = 10;
        engine::LogCapture log;
        const std::shared_ptr<M3_Spell> spell =
            Scene::Make(Scene::Row("SWAP_TOKENS_ON_CHAOS", {}, c.tags), *scene.player, {{M3_ManaType::ManaChaos, 4}});
        // An empty message has the terminator as its first character, so a case without one passes
        // here without looking at the log.
        EXPECT_TRUE(!*c.message || log.contains(c.message));
        spell->CastSpell();
        scene.core->SelectBoardPieceType(c.picked);
        EXPECT_EQ(scene.Letters(), (std::vector<std::string>{"SSc", "FSI", "cmt"}));
        EXPECT_EQ(scene.player->ChaosMana, 10u);
    }
}

TEST(M3SpellActionsTest, TheComputersSwitchTakesTheCommonestKindTheLaterOnATie) {
    struct Case {
        std::vector<std::string> board;
        std::vector<std::string> after;
    };
    // Counted in the order sun, moon, star, chaos, skull, fire, ice; the target (chaos) is never chosen.
    for (const Case& c :
         {Case{{"ssS", "mIc", "ccc"}, {"ccS", "mIc", "ccc"}}, Case{{"ssS", "SIc", "Ftm"}, {"ssc", "cIc", "Ftm"}},
          Case{{"smt", "SFI", "ccc"}, {"smt", "SFc", "ccc"}}}) {
        SCOPED_TRACE(testing::PrintToString(c.board));
        Scene scene;
        scene.SetBoard(c.board);
        scene.opponent->ChaosMana = 4;
        const std::shared_ptr<M3_Spell> spell = Scene::Make(Scene::Row("SWAP_TOKENS_ON_CHAOS", {}, {"ChaosMana"}),
                                                            *scene.opponent, {{M3_ManaType::ManaChaos, 4}});
        EXPECT_TRUE(spell->CastSpell());
        // The computer has nobody to pick a piece, so the change and the payment happen within the
        // cast itself, without the selection mode.
        EXPECT_FALSE(scene.core->InSelectionMode);
        EXPECT_EQ(scene.Letters(), c.after);
        EXPECT_EQ(scene.opponent->ChaosMana, 0u);
    }
}

TEST(M3SpellActionsTest, TheResetRefillsTheWholeBoard) {
    Scene scene;
    scene.SetBoard({"...", "S..", "..."});
    // The spawn weights are set before the cast that refills the board. A dot stands for an empty
    // cell, and the check asks for no particular pieces, just that no dot is left.
    scene.board->UpdatePiecesSpawnProbability(testing_support::LevelWeights(), testing_support::kTileKinds);
    EXPECT_TRUE(scene.PlayerSpell("RESET_BOARD")->CastSpell());
    for (const std::string& row : scene.Letters()) EXPECT_EQ(row.find('.'), std::string::npos) << row;
}

TEST(M3SpellActionsTest, DestroyingTokensOffTheCastersTurnLeavesTheBoard) {
    Scene scene;
    scene.SetBoard({"SSc", "FSI", "cmt"});
    scene.player->IsCurrentTurn = false;
    // The cast still returns true although the board stays as it was, so the result does not tell
    // whether tokens were destroyed.
    EXPECT_TRUE(scene.PlayerSpell("DESTROY_TOKENS")->CastSpell());
    EXPECT_EQ(scene.Letters(), (std::vector<std::string>{"SSc", "FSI", "cmt"}));
}

}  // namespace
}  // namespace Match3
