/*
 * Checks how the match-3 settings reach the code that reads them and what they hold by default. A
 * main config component registers with the config manager when the loop first ticks; M3_Balance
 * then takes its numbers from that config, or from built-in values while none is registered. Tests
 * that depend on the registration therefore add the components, tick once and only then read. The
 * remaining tests cover the animation table, a new level record and the items that become
 * resources.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/data/fields.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/tests/ResourcesTestSupport.h"
#include "game/match3/base/M3_AnimationConfig.h"
#include "game/match3/base/M3_Balance.h"
#include "game/match3/base/M3_ConfigManager.h"
#include "game/match3/base/M3_ConfigSheets.h"
#include "game/match3/base/M3_LevelData.h"
#include "game/match3/base/M3_MainConfig.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/base/tests/M3SheetsTestSupport.h"

namespace Match3 {
namespace {

class M3ConfigTest : public testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the game state is there before
    // the loop and the managers object, and it outlasts the loop.
    Root::testing_support::ScopedGameState state{"m3-config"};
    engine::Loop loop;
    // Only a reference, so the end of the fixture does not by itself destroy the object.
    engine::GameObject& managers = engine::GameObject::create("M3Managers");
};

TEST_F(M3ConfigTest, TheMainConfigHandsItselfToTheConfigManagerOnItsFirstFrame) {
    M3_ConfigManager* configManager = managers.addComponent<M3_ConfigManager>();
    M3_MainConfig* config = engine::GameObject::create("Config").addComponent<M3_MainConfig>();
    // Adding the component is not enough: Current stays null until the tick gives the config its
    // first frame.
    EXPECT_EQ(M3_MainConfig::Current(), nullptr);
    loop.tick(0.25);
    EXPECT_EQ(configManager->MainConfig.get(), config);
    EXPECT_EQ(M3_Managers::ConfigManager(), configManager);
    EXPECT_EQ(M3_MainConfig::Current(), config);
}

// With no manager to take it, the config stays unregistered, so Current is still null after the
// tick, and the tick itself has to get through without one.
TEST_F(M3ConfigTest, AMainConfigWithoutAConfigManagerStartsQuietly) {
    engine::GameObject::create("Config").addComponent<M3_MainConfig>();
    loop.tick(0.25);
    EXPECT_EQ(M3_MainConfig::Current(), nullptr);
}

// There is no tick here: the defaults are in place as soon as the component exists, before it is
// registered anywhere.
TEST_F(M3ConfigTest, ANewMainConfigHoldsTheModesDefaults) {
    const M3_MainConfig& config = *managers.addComponent<M3_MainConfig>();
    EXPECT_EQ(config.TilesWorksheet, "Tiles");
    EXPECT_EQ(config.SpellsWorksheet, "Spells");
    EXPECT_EQ(config.CharactersWorksheet, "Characters");
    EXPECT_EQ(config.OppontntsWorksheet, "Opponents");
    EXPECT_EQ(config.InventoryItemsSheetName, "InventoryItems");
    EXPECT_EQ(config.ObjectivesWorksheet, "Objectives");
    EXPECT_EQ(config.LevelSettingsWorksheet, "LevelSettings");
    EXPECT_EQ(config.DefaultBorderLinePf(), nullptr);
    // The default lies halfway between the limits of 0 and 100 checked next.
    EXPECT_EQ(config.DefaultGameDifficulty(), 50.0f);
    EXPECT_EQ(config.MaxGameDifficulty(), 100);
    EXPECT_EQ(config.MinGameDifficulty(), 0);
    EXPECT_EQ(config.DefaultTileDamage(), 5);
    EXPECT_EQ(config.DefualtFireDamage(), 5u);
    EXPECT_EQ(config.DefaultFireTokenFireMeterAddAmount(), 5u);
    EXPECT_EQ(config.DefualtIceTokenDamage(), 5u);
    EXPECT_EQ(config.DefaultIceTokenFreezeAmount(), 5u);
    EXPECT_EQ(config.DefaultSpellDamage(), 30);
    EXPECT_EQ(config.DefaultIceDecreaseValueMultiplier(), 33u);
    EXPECT_EQ(config.DefaultFireDecreaseValueMultiplier(), 33u);
    // M3_Balance hands out this pair as the lowest and highest fire meter damage percentages.
    EXPECT_EQ(config.DefaultFireMeterMinDamage(), 5u);
    EXPECT_EQ(config.DefaultFireMeterMaxDamage(), 20u);
    EXPECT_EQ(config.SpeedOfPieceFollowingMouse(), 30.0f);
    EXPECT_EQ(config.MaxBoardShufflesAllowed(), 3);
    EXPECT_EQ(config.NonMovableTilesScale(), 0.8f);
    EXPECT_EQ(config.DestroyTrigger(), "Destroy");
    EXPECT_EQ(config.ResetTileTrigger(), "Reset");
    EXPECT_EQ(config.AnimationConfig(), nullptr);
}

// Every value the duel reads, before any balance parameter: from the loaded config, else built in.
struct BalanceValues {
    float skullDamage;
    uint32_t fireDamage, fireMeter, iceDamage, iceMeter, manaGain, minBurn, maxBurn, fireDecay, iceDecay;

    // Asks M3_Balance afresh on each call, so two calls show a config change made between them.
    // The braces fill the fields by position, so the calls must stay in field order; two swapped
    // unsigned values would still compile.
    static BalanceValues Read() {
        return {M3_Balance::DamageTokenDamageAmount(),
                M3_Balance::FireTokenDamage(),
                M3_Balance::FireTokenFireAmount(),
                M3_Balance::IceTokenDamage(),
                M3_Balance::IceTokenFreezeAmount(),
                M3_Balance::ManaTokenGain(M3_NodeTypeEnum::SunMana),
                M3_Balance::MinFireMeterDamagePct(),
                M3_Balance::MaxFireMeterDamagePct(),
                M3_Balance::FireMeterDecreaseRatePct(),
                M3_Balance::IceMeterDecreaseRatePct()};
    }
    // Compares member by member, so one EXPECT_EQ covers all ten values.
    friend bool operator==(const BalanceValues&, const BalanceValues&) = default;
};

TEST_F(M3ConfigTest, WithoutBalanceParametersThePiecesUseTheConfigsDefaults) {
    // In field order: skull damage 5, fire 5 and 5, ice 5 and 5, mana gain 1, burn from 5 to 20,
    // and a decay of 33 for both meters.
    const BalanceValues builtIn{5, 5, 5, 5, 5, 1, 5, 20, 33, 33};
    EXPECT_EQ(BalanceValues::Read(), builtIn);  // no config loaded at all

    M3_ConfigManager* configManager = managers.addComponent<M3_ConfigManager>();
    M3_MainConfig* config = managers.addComponent<M3_MainConfig>();
    loop.tick(0.25);
    EXPECT_EQ(configManager->MainConfig.get(), config);
    // A new config holds the same numbers as the built-in set, so this alone does not show where
    // they came from; the changed values below do.
    EXPECT_EQ(BalanceValues::Read(), builtIn);

    // A scene that sets other defaults: readers fetch the config when they read.
    config->defaultTileDamage = 7;
    // The fields get numbers that differ from one another, so a getter that read the wrong field
    // would show up. No further tick is needed before they are read, and mana gain stays 1 because
    // nothing here sets it.
    config->defaultFireDamage = 8;
    config->defaultFireTokenFireMeterAddAmount = 9;
    config->defaultIceTokenDamage = 10;
    config->defaultIceTokenFreezeAmount = 11;
    config->defaultFireMeterMinDamage = 2;
    config->defaultFireMeterMaxDamage = 40;
    config->defaultFireDecreaseValueMultiplier = 50;
    config->defaultIceDecreaseValueMultiplier = 25;
    EXPECT_EQ(BalanceValues::Read(), (BalanceValues{7, 8, 9, 10, 11, 1, 2, 40, 50, 25}));
}

TEST_F(M3ConfigTest, ManaGainIsOneForEachManaKindAndNoneForOtherPieces) {
    for (M3_NodeTypeEnum mana : {M3_NodeTypeEnum::ChaosMana, M3_NodeTypeEnum::SunMana, M3_NodeTypeEnum::MoonMana,
                                 M3_NodeTypeEnum::StarMana}) {
        EXPECT_EQ(M3_Balance::ManaTokenGain(mana), 1u) << NodeTypeName(mana);
    }
    EXPECT_EQ(M3_Balance::ManaTokenGain(M3_NodeTypeEnum::Skull), 0u);
    EXPECT_EQ(M3_Balance::PlayerDamageReceive(12.5f), 12.5f);  // the incoming amount stands
    // With no balance parameters in place these calls hand the number back: 3 damage comes out as
    // 3.0, and 4 mana as 4.
    EXPECT_EQ(M3_Balance::EnemyDamageReceive(3), 3.0f);
    EXPECT_EQ(M3_Balance::PlayerManaGainModifier(4), 4u);
}

TEST_F(M3ConfigTest, ANewAnimationTableHoldsSevenCharactersWithTenIdleActionsEach) {
    const M3_AnimationConfig& table = *managers.addComponent<M3_AnimationConfig>();
    std::vector<std::string> ids;
    for (const M3_AnimationConfig::CharacterAnimations& character : table.CharactersAnimationsList())
        ids.push_back(character.CharacterID());
    EXPECT_EQ(ids, (std::vector<std::string>{"Erika", "Margie", "Siren", "Markov", "Chen", "William", "Nimue"}));
    // Each pass works on its own copy, and the addresses taken in the inner loop are used only
    // within the pass, while that copy is alive.
    for (M3_AnimationConfig::CharacterAnimations character : table.CharactersAnimationsList()) {
        SCOPED_TRACE(character.CharacterID());
        for (const M3_AnimationData* data :
             {&character.TakingTurnAnimationName(), &character.WaitingOpponentsTurnAnimationName(),
              &character.DefaultActionAnimationName(), &character.MovePieceOnBoardAnimationName(),
              &character.TakingDamageAnimationName(), &character.TakingFireDamageAnimationName(),
              &character.BeingFrozenAnimationName(), &character.Defeated(), &character.StayingDefeated(),
              &character.Victorious()}) {
            EXPECT_EQ(data->NameOfAnimation(), "idle");
        }
        const auto& actions = character.ActionSpecificAnimations().Entries();
        ASSERT_EQ(actions.size(), 10u);
        for (size_t i = 0; i < actions.size(); ++i) {
            // Names count from 1 and the index from 0, so index 9 is actionAnimation10. The
            // entries keep this numeric order; sorted as text, 10 would come right after 1.
            EXPECT_EQ(actions[i].first, "actionAnimation" + std::to_string(i + 1));
            EXPECT_EQ(actions[i].second.NameOfAnimation(), "idle");
            EXPECT_EQ(actions[i].second.OverriddenDuration(), 0.0f);
            EXPECT_FALSE(actions[i].second.IsMoveToEnemy());
        }
        // One past the last entry: a name that the list does not hold gives null, so callers have
        // to check the result before using it.
        EXPECT_EQ(character.ActionSpecificAnimations().Find("actionAnimation11"), nullptr);
    }
}

// The scene sets the table: its field list reads what a scene file holds.
TEST_F(M3ConfigTest, AnAnimationTableReadsItsEntriesFromSceneData) {
    M3_AnimationConfig& table = *managers.addComponent<M3_AnimationConfig>();
    M3_AnimationConfig::CharacterAnimations chen("Chen");
    chen.takingDamage.nameOfAnimation = "hurt";
    // Find gives a pointer into chen's own list, so the write changes chen itself. It has to
    // happen before the next line, which puts a copy of chen into the table.
    chen.actionSpecificAnimations.Find("actionAnimation3")->moveToEnemy = true;
    // Replaces the seven default characters, which leaves chen as the only entry, at index 0.
    table.characterAnimationsList = {chen};
    // The printed text is built from the field list, so finding the id and the nested "hurt" in it
    // shows that both levels are listed there.
    const std::string printed = engine::printFields(table);
    EXPECT_NE(printed.find("Chen"), std::string::npos);
    EXPECT_NE(printed.find("hurt"), std::string::npos);
    EXPECT_TRUE(table.CharactersAnimationsList()[0].ActionSpecificAnimations().Find("actionAnimation3")->IsMoveToEnemy());
}

TEST(M3LevelDataTest, ANewLevelRecordHoldsThreeUnsetSideObjectives) {
    // The three slots exist from the start, each holding -1, so indexes 0 to 2 can be used on a
    // new record.
    EXPECT_EQ(M3_LevelData().sideObjectives, (std::vector<int>{-1, -1, -1}));
}

// Every equipment item is a resource the player can own, tagged with its type.
class M3ItemResourcesTest : public Root::testing_resources::ResourcesTest {};

TEST_F(M3ItemResourcesTest, EachItemBecomesAResourceTaggedWithItsType) {
    // The source has to be started before the manager can be asked about any item.
    start(std::make_shared<Root::ROOT_ResourcesSource>());
    const testing_support::M3ConfigFixture config;
    const M3_InventoryItemsSheet items(testing_support::SheetText(config.items), "M3_Config/InventoryItems");
    EXPECT_EQ(manager->GetResourceTags("cutlass"), (std::vector<std::string>{"weapon"}));
    EXPECT_EQ(manager->GetResourceTags("robe"), (std::vector<std::string>{"armor"}));
    // The item is known and tagged while its amount is still 0, so the tag does not depend on the
    // player owning one.
    EXPECT_EQ(value("cutlass"), 0u);
    EXPECT_EQ(manager->GetProperResourceName("robe"), "robe");
}

}  // namespace
}  // namespace Match3
