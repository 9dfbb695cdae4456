/*
 * Drives M3_Character through its public methods and checks the fields, events and finish reports
 * that result. Tests act on the scene's two linked duellists, or call Init on a character of their
 * own when the name, limits, spells or panel matter. Meters and health are often written directly,
 * which sets up a state without going through the methods that raise events. Turns are played
 * either by SetThisCharacterTurn, for burn and freeze, or by the hub's OnTurnStarted, for
 * countdowns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "game/match3/base/M3_ConfigManager.h"
#include "game/match3/base/M3_MainConfig.h"
#include "game/match3/duel/characters/tests/DuelTestScene.h"
#include "game/match3/duel/hud/M3_CharacterStatsUI.h"
#include "game/match3/duel/spells/tests/SpellsTestScene.h"

namespace Match3 {
namespace {

// Each test gets a fresh scene, so health, meters and modifiers don't leak from one to the next.
// The opponent is an AI_boss, which matters wherever computer and player are treated differently.
class CharacterTest : public testing::Test, protected testing_support::DuelTestScene {};

TEST_F(CharacterTest, InitKeepsTheIdUpToItsFirstUnderscoreAndClampsTheHealth) {
    M3_Character hero;
    // The current health of 120 is above the maximum of 80, so it has to come out as 80. The
    // object's own name keeps the full id, while CharacterName stops at the first of the two
    // underscores.
    hero.Init(nullptr, "Hero_3_b", 80, 120, 100, 100, 10, 10, 10, 10, opponent.get(), nullptr, {},
              M3_CharacterType::PlayerOne, {});
    EXPECT_EQ(hero.CharacterName, "Hero");
    EXPECT_EQ(hero.name(), "Hero_3_b");
    EXPECT_EQ(hero.CurrentHp, 80);
    EXPECT_FALSE(hero.IsAIcontrolled());
}

TEST_F(CharacterTest, AMinionWhoseManaPerTurnCannotBeReadPlaysAsABoss) {
    struct Case {
        std::vector<std::string> texts;
        M3_CharacterType type;
        size_t manas;
    };
    // Only the first list is usable, and it shows that the mana name may be in any letter case.
    // The others fail for an empty list, the same mana twice in different case, an unknown mana
    // and a missing asterisk. One bad entry discards the whole list: the good "3*ManaChaos" beside
    // it leaves 0 manas, not 1.
    for (const Case& c : {Case{{"3*ManaChaos", "2*manasun"}, M3_CharacterType::AI_minion, 2},
                          Case{{}, M3_CharacterType::AI_boss, 0},
                          Case{{"3*ManaChaos", "1*MANACHAOS"}, M3_CharacterType::AI_boss, 0},
                          Case{{"3*ManaChaos", "2*ManaGold"}, M3_CharacterType::AI_boss, 0},
                          Case{{"3ManaChaos"}, M3_CharacterType::AI_boss, 0}}) {
        SCOPED_TRACE(testing::PrintToString(c.texts));
        engine::LogCapture log;
        M3_Character minion;
        InitCharacter(minion, "Imp_1", M3_CharacterType::AI_minion, *player, c.texts);
        EXPECT_EQ(minion.Type, c.type);
        EXPECT_EQ(minion.AiManaGainPerTurn().size(), c.manas);
        // Comparing for equality also proves that the readable list logs no such message.
        EXPECT_EQ(log.contains("Was not able to parse #aiManaGainPerTurn for: Imp_1. Switching to #aiType = boss"),
                  c.type == M3_CharacterType::AI_boss);
    }
}

TEST_F(CharacterTest, ABadManaPerTurnIsReportedWithItsSheetRowAndColumn) {
    // The second text is what the log must quote: just the mana name when the asterisk splits the
    // entry, the whole entry when there is none to split at.
    for (const auto& [text, named] : {std::pair{"2*ManaGold", "ManaGold"}, {"2ManaSun", "2ManaSun"}}) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        M3_Character minion;
        InitCharacter(minion, "Imp_2", M3_CharacterType::AI_minion, *player, {text});
        EXPECT_TRUE(log.contains("Opponents"));
        EXPECT_TRUE(log.contains("row Imp_2, column #aiManaGainPerTurn"));
        EXPECT_TRUE(log.contains(named));
        EXPECT_TRUE(minion.AiManaGainPerTurn().empty()) << "never counted as chaos mana";
    }
}

TEST_F(CharacterTest, EverySpellIsCastByItsCharacterAndThePassiveOnesKeepTheirOrder) {
    using Scene = testing_support::SpellsTestScene;
    M3_Character other;
    // The spells are made for another character, so the test fails unless Init points each of them
    // at the hero. The trailing true marks the first and third as passive.
    const std::vector<std::shared_ptr<M3_Spell>> spells{
        Scene::Make(Scene::Row("HEAL", {"5"}, {}, true), other), Scene::Make(Scene::Row("DAMAGE", {"5"}), other),
        Scene::Make(Scene::Row("DEFENSE", {"50", "2"}, {}, true), other)};
    M3_Character hero;
    hero.Init(nullptr, "Hero_1", 100, 100, 100, 100, 10, 10, 10, 10, opponent.get(), nullptr, spells,
              M3_CharacterType::PlayerOne, {});
    for (const std::shared_ptr<M3_Spell>& spell : spells) EXPECT_EQ(spell->CharacterToCast.get(), &hero);
    // Shared pointers compare by address, so these must be the very same spell objects, in the
    // order they were passed.
    EXPECT_EQ(hero.PassiveSpellsForThisCharacter, (std::vector<std::shared_ptr<M3_Spell>>{spells[0], spells[2]}));
}

TEST_F(CharacterTest, IncomingModifiersApplyOncePerMatchingTag) {
    player->AddDamageModifier(0.5f, {M3_SourceTag::Damage_Tile, M3_SourceTag::Physical}, 3, "shield", true);
    struct Case {
        std::vector<M3_SourceTag> tags;
        float damage;
    };
    // The factor is applied again for every tag that matches: 10 * 0.5 = 5 for one, 10 * 0.5 * 0.5
    // = 2.5 for two. Damage without tags matches nothing and stays at 10.
    for (const Case& c : {Case{{M3_SourceTag::Damage_Tile}, 5.f},
                          Case{{M3_SourceTag::Damage_Tile, M3_SourceTag::Physical}, 2.5f},
                          Case{{}, 10.f},
                          Case{{M3_SourceTag::Fire}, 10.f}}) {
        EXPECT_FLOAT_EQ(player->ApplyDamageBuffs(10, c.tags, true), c.damage);
    }
    EXPECT_FLOAT_EQ(player->ApplyDamageBuffs(10, {M3_SourceTag::Damage_Tile}, false), 10) << "outgoing store";
}

TEST_F(CharacterTest, DamageEndsAtZeroAndRaisesTheStateEventEachTime) {
    int raised = 0;
    const engine::Subscription heard = hub->PlayerStateAffected.subscribe([&] { ++raised; });
    opponent->TakeDamage(40, {M3_SourceTag::Damage_Tile}, false);
    EXPECT_EQ(opponent->CurrentHp, 60);
    opponent->TakeDamage(60, {M3_SourceTag::Damage_Tile}, false);
    EXPECT_EQ(opponent->CurrentHp, 0);
    // A hit on a character already at 0 changes no health but still counts as an event, which
    // gives three hits and one heal, 4 in all.
    opponent->TakeDamage(5, {}, false);
    EXPECT_EQ(opponent->CurrentHp, 0);
    opponent->Heal(500);
    EXPECT_EQ(opponent->CurrentHp, 100);
    EXPECT_EQ(raised, 4);
}

TEST_F(CharacterTest, AComputerKilledByDamageAsksForThePlayersVictoryOnceAndAFallenPlayerDoesNot) {
    auto* finish = managers.addComponent<testing_support::SpyLevelFinish>();
    player->TakeDamage(100, {}, false);
    EXPECT_TRUE(finish->reports.empty()) << "the player's death is found at the end of the opponent's turn";
    opponent->TakeDamage(99, {}, false);
    EXPECT_TRUE(finish->reports.empty());
    opponent->TakeDamage(1, {}, false);
    // The opponent is already at 0 here, so this hit must not add a second report.
    opponent->TakeDamage(30, {}, false);
    ASSERT_EQ(finish->reports.size(), 1u);
    EXPECT_EQ(finish->reports[0].winner, player.get());
    EXPECT_FLOAT_EQ(finish->reports[0].delay, 1.5f);
    EXPECT_FALSE(finish->continueAction);
}

TEST_F(CharacterTest, TheStatsPanelShowsTheWholeNameAndTheTurnIndicatorFollowsTheTurn) {
    // The panel gets just a name text and an indicator, so Init and the turn change also have to
    // cope with its other displays being unset.
    auto* stats = engine::GameObject::create("Stats").addComponent<M3_CharacterStatsUI>();
    stats->characterNameText = engine::GameObject::create("Name").addComponent<engine::Text>();
    stats->turnIndicator = &engine::GameObject::create("Indicator");
    M3_Character hero;
    hero.Init(stats, "Hero_3", 100, 100, 100, 100, 10, 10, 10, 10, opponent.get(), nullptr, {},
              M3_CharacterType::PlayerOne, {});
    // The panel shows the full id, not the CharacterName that Init cuts at the underscore.
    EXPECT_EQ(stats->characterNameText->text(), "Hero_3");
    hero.SetThisCharacterTurn(true);
    EXPECT_TRUE(stats->turnIndicator->activeSelf());
    hero.SetThisCharacterTurn(false);
    EXPECT_FALSE(stats->turnIndicator->activeSelf());
}

TEST_F(CharacterTest, AMeterFillsToItsMaximumOnceAndAddingToOneEmptiesTheOther) {
    std::vector<M3_Character*> full;
    const engine::Subscription heard = hub->FireMeterFull.subscribe([&](M3_Character* c) { full.push_back(c); });
    player->IceValue = 40;
    // Writing the field directly raises no event, so the one recorded below comes from
    // AddFireValue: 98 + 5 passes 100 and is held there.
    player->FireValue = 98;
    player->AddFireValue(5);
    EXPECT_EQ(player->FireValue, 100);
    EXPECT_EQ(player->IceValue, 0);
    player->IceValue = 40;
    // The meter is already at 100, so this call must not report it full again.
    player->AddFireValue(5);
    EXPECT_EQ(player->FireValue, 100);
    EXPECT_EQ(player->IceValue, 0) << "a full meter still empties the other";
    EXPECT_EQ(full, std::vector<M3_Character*>{player.get()});
}

TEST_F(CharacterTest, TheFireMeterBurnsAtTheStartOfTheTurnByHowFullItIs) {
    struct Case {
        float meter;
        float burn;
    };
    // The burn grows with the meter but not in proportion to it: a meter of 1 costs 6 and a full
    // one 20, while an empty one costs nothing at all.
    for (const Case& c : {Case{50, 13}, Case{1, 6}, Case{100, 20}, Case{0, 0}}) {
        SCOPED_TRACE(c.meter);
        // Health is reset because the burn of the previous case would otherwise carry over.
        player->SetCurrentHp(100);
        player->FireValue = c.meter;
        player->SetThisCharacterTurn(true);
        EXPECT_EQ(player->CurrentHp, 100 - c.burn);
    }
}

TEST_F(CharacterTest, ABurnRangeUpsideDownBurnsItsMinimumAndADecayPastTheWholeMeterEmptiesIt) {
    managers.addComponent<M3_ConfigManager>();
    M3_MainConfig* config = managers.addComponent<M3_MainConfig>();
    loop.tick(0.25);
    // The fields are written after the tick, so nothing the components do during it can overwrite
    // them. With the minimum above the maximum the burn is 12, leaving 100 - 12 = 88.
    config->defaultFireMeterMinDamage = 12;
    config->defaultFireMeterMaxDamage = 4;
    config->defaultFireDecreaseValueMultiplier = 250;
    player->FireValue = 50;
    player->SetThisCharacterTurn(true);
    EXPECT_EQ(player->CurrentHp, 88) << "no wrapped difference";
    // The meter was set directly and not through ApplyFireEffect, so it counts as not hit and
    // decays on this first call. The decay is larger than the meter, which must stop at 0 and not
    // go negative.
    player->CheckPlayerStatus();
    EXPECT_EQ(player->FireValue, 0);
}

TEST_F(CharacterTest, HealingStaysWithinZeroAndTheMaximum) {
    struct Case {
        int heal;
        float health;
    };
    // A negative heal takes health away but stops at 0, just as 60 + 500 stops at the maximum of
    // 100.
    for (const Case& c : {Case{20, 80}, Case{500, 100}, Case{-500, 0}, Case{0, 60}}) {
        SCOPED_TRACE(c.heal);
        player->SetCurrentHp(60);
        player->Heal(c.heal);
        EXPECT_EQ(player->CurrentHp, c.health);
    }
}

TEST_F(CharacterTest, ADuellistBurntToDeathAtItsTurnsStartDoesNotPlayAndItsFoeWins) {
    auto* finish = managers.addComponent<testing_support::SpyLevelFinish>();
    int turnStarts = 0;
    const engine::Subscription heard = hub->TurnStart.subscribe([&] { ++turnStarts; });
    struct Case {
        M3_Character* burnt;
        M3_Character* winner;
        float delay;
    };
    // A full meter burns 20, more than the 15 health left. The delay depends on who falls: 1
    // second for the player, 1.5 for the computer.
    for (const Case& c : {Case{player.get(), opponent.get(), 1.f}, Case{opponent.get(), player.get(), 1.5f}}) {
        SCOPED_TRACE(c.burnt->CharacterName);
        // This empties just the list, so each round can expect exactly one report. The spy's
        // endGameInProgress, set in the first round, is not reset here.
        finish->reports.clear();
        c.burnt->SetCurrentHp(15);
        c.burnt->FireValue = 100;
        c.burnt->SetThisCharacterTurn(true);
        EXPECT_EQ(c.burnt->CurrentHp, 0);
        // The burn is settled before TurnStart is raised, so a duellist who dies of it leaves the
        // count at 0.
        EXPECT_EQ(turnStarts, 0);
        ASSERT_EQ(finish->reports.size(), 1u);
        EXPECT_EQ(finish->reports[0].winner, c.winner);
        EXPECT_FLOAT_EQ(finish->reports[0].delay, c.delay);
    }
}

TEST_F(CharacterTest, AZeroFireMaximumBurnsNothingAndAZeroIceMaximumNeverFreezes) {
    M3_Character cold;
    // Both meter maximums are 0. A fire value of 5 would then be divided by zero to find how full
    // the meter is, and an ice value of 0 would already equal its maximum and cost every turn.
    cold.Init(nullptr, "Cold_1", 100, 100, 0, 0, 10, 10, 10, 10, opponent.get(), nullptr, {},
              M3_CharacterType::PlayerOne, {});
    int ended = 0;
    cold.EndTurnCallback = [&] { ++ended; };
    cold.FireValue = 5;
    cold.SetThisCharacterTurn(true);
    EXPECT_EQ(cold.CurrentHp, 100);
    EXPECT_EQ(ended, 0);
}

TEST_F(CharacterTest, AFullIceMeterCostsTheTurnBeforeItBegins) {
    int turnStarts = 0;
    int ended = 0;
    const engine::Subscription heard = hub->TurnStart.subscribe([&] { ++turnStarts; });
    player->EndTurnCallback = [&] { ++ended; };
    // This fills the ice meter exactly to its maximum of 100. The frozen turn empties it and calls
    // EndTurnCallback without raising TurnStart.
    player->AddIceValue(100);
    player->SetThisCharacterTurn(true);
    EXPECT_EQ(player->IceValue, 0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(turnStarts, 0);
    // With the meter empty the next turn is played normally: TurnStart is raised once and the
    // callback count stays at 1.
    player->SetThisCharacterTurn(true);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(turnStarts, 1);
}

TEST_F(CharacterTest, AMeterNotHitAgainLosesAThirdOfItsMaximumAtEachOwnTurnEnd) {
    player->ApplyFireEffect(100);
    // The hit from ApplyFireEffect spares the meter for one turn end, and this call uses that up.
    // Each later call takes 33: 100, 67, 34, 1, and then 0 because the meter can't go below it.
    player->CheckPlayerStatus();
    EXPECT_EQ(player->FireValue, 100) << "hit since the last turn end";
    std::vector<float> meters;
    for (int turn = 0; turn < 4; ++turn) {
        player->CheckPlayerStatus();
        meters.push_back(player->FireValue);
    }
    EXPECT_EQ(meters, (std::vector<float>{67, 34, 1, 0}));
}

TEST_F(CharacterTest, AComputersCoinsAndDiamondsComeOutOfThePlayersStores) {
    player->CoinNumber = 5;
    player->DiamondNumber = 5;
    struct Case {
        int added;
        int coins;
        int diamonds;
    };
    // The player loses half of what the computer gains, rounded down: 1 takes 0, 2 takes 1 and 20
    // takes 10. The cases build on each other, so the last starts from 4 of each, where coins stop
    // at 0 and diamonds go to -6.
    for (const Case& c : {Case{1, 5, 5}, Case{2, 4, 4}, Case{20, 0, -6}}) {
        SCOPED_TRACE(c.added);
        opponent->IncreaseCoinNumber(c.added);
        opponent->IncreaseDiamondNumber(c.added);
        EXPECT_EQ(player->CoinNumber, c.coins);
        EXPECT_EQ(player->DiamondNumber, c.diamonds);
    }
    // The player's own gain is added in full to its emptied store.
    player->IncreaseCoinNumber(3);
    EXPECT_EQ(player->CoinNumber, 3);
}

TEST_F(CharacterTest, ManaStaysWithinItsMaximumAndAnUnknownTypeChangesNothing) {
    // The factor covers sun alone, so 5 sun becomes 10 while 5 moon stays 5.
    player->AddManaGainModifier(2, {M3_ManaType::ManaSun}, 2, "bonus");
    player->IncreaseManaValue(M3_ManaType::ManaSun, 5, false);
    player->IncreaseManaValue(M3_ManaType::ManaMoon, 5, false);
    player->IncreaseManaValue(M3_ManaType::ManaChaos, 500, true);
    player->IncreaseManaValue(M3_ManaType::ManaStar, UINT32_MAX, true);
    // 7 is none of the four manas. The cast is valid because the enum has a fixed underlying type,
    // and the call must leave all four counts as they are.
    player->IncreaseManaValue(static_cast<M3_ManaType>(7), 5, true);
    EXPECT_EQ(player->SunMana, 10);
    EXPECT_EQ(player->MoonMana, 5);
    EXPECT_EQ(player->ChaosMana, 50);
    EXPECT_EQ(player->StarMana, 50);
    // The counts are unsigned, so taking 9 from 5 has to stop at 0 or it would wrap to a huge
    // number.
    player->DecreaseManaValue(M3_ManaType::ManaMoon, 9);
    EXPECT_EQ(player->MoonMana, 0);
    // Having exactly the cost is enough, while one sun more than the 10 held is not.
    EXPECT_TRUE(player->CheckIfEnoughManaToCastSpell(50, 10, 0, 50));
    EXPECT_FALSE(player->CheckIfEnoughManaToCastSpell(0, 11, 0, 0));
}

TEST_F(CharacterTest, EffectsEndAtTheStartOfTheirOwnersThirdTurnAndASecondFromTheSameSourceOnlyLengthens) {
    int ended = 0;
    const engine::Subscription heard = hub->SpellEffectEnded.subscribe([&] { ++ended; });
    player->AddTemporaryEffect("SunManaGain", "*1.5", 2, "fireTileBonus");
    // The longer duration replaces the shorter one: 2 followed by 3 lasts 3 of the owner's turns,
    // not 2 and not 5.
    player->AddTemporaryEffect("SunManaGain", "*1.5", 3, "fireTileBonus");
    player->AddDamageModifier(0.5f, {}, 3, "shield", true);
    EXPECT_EQ(player->TemporaryEffects().size(), 1u);
    EXPECT_TRUE(player->CheckIfCharacterHaveTemporaryEffectFromSource("fireTileBonus"));
    EXPECT_EQ(std::get<1>(player->IncomingDamageModifiers().at("shield")).size(), 6u) << "no tags: all of them";
    // Four turns start here but only two are the player's. If the opponent's counted too, both
    // effects would have ended inside this loop.
    for (int turn = 0; turn < 2; ++turn) {
        hub->OnTurnStarted(opponent.get());
        hub->OnTurnStarted(player.get());
    }
    EXPECT_TRUE(player->IsHaveModifiers());
    EXPECT_EQ(ended, 0);
    hub->OnTurnStarted(player.get());
    EXPECT_FALSE(player->IsHaveModifiers());
    EXPECT_FALSE(player->CheckIfCharacterHaveTemporaryEffectFromSource("fireTileBonus"));
    // One event for the temporary effect and one for the shield; the repeated effect has no event
    // of its own.
    EXPECT_EQ(ended, 2);
}

TEST_F(CharacterTest, RemovingAllModifiersEndsDamageModifiersAndEffectsButKeepsManaGain) {
    player->AddDamageModifier(0.5f, {}, -1, "shield", true);
    player->AddDamageModifier(2.f, {}, 4, "rage", false);
    player->AddTemporaryEffect("MoonManaGain", "*1.5", 2, "iceTileBonus");
    player->AddManaGainModifier(2, {}, 2, "bonus");
    // Halving incoming damage and doubling outgoing damage both count as positive. The temporary
    // effect and the mana gain are not damage modifiers and add nothing.
    EXPECT_EQ(player->CountPositiveDamageBuffs(), 2);
    player->RemoveAllModifiers();
    // This is false although the mana gain entry is still stored, so IsHaveModifiers does not take
    // mana gain into account.
    EXPECT_FALSE(player->IsHaveModifiers());
    EXPECT_EQ(player->ManaGainModifiers().size(), 1u);
    EXPECT_EQ(player->CountPositiveDamageBuffs(), 0);
}

}  // namespace
}  // namespace Match3
