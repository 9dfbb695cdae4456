/*
 * Checks the ratings by which the computer compares its spells, a priority and a tie-break.
 * ExpectPriorities runs each table row on a new duel: it applies the preparation, builds the spell
 * for the opponent and rates it without casting. Caster, FoeMeters and Board return functions that
 * set up the state later, so a table reads as one line per situation. A separate loop casts
 * modifier spells first, because their rating falls once they are active.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "game/match3/duel/spells/tests/SpellsTestScene.h"

namespace Match3 {
namespace {

using testing_support::SpellsTestScene;
using Scene = SpellsTestScene;

// expected holds the priority first and the tie-break second; before may be null.
struct PriorityCase {
    const char* name;
    M3_SpellsSheetData row;
    std::function<void(Scene&)> before;
    M3_SpellPriority expected;
};

// Each case on a fresh duel (health 100 of 100, meters of 100, manas of 50 at 0), rated for the opponent.
void ExpectPriorities(const std::vector<PriorityCase>& cases) {
    for (const PriorityCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        if (c.before) c.before(scene);
        // The opponent is the caster here, so preparations that concern the foe change the player.
        const M3_SpellPriority rated = Scene::Make(c.row, *scene.opponent)->GetSpellPriorityForAI();
        EXPECT_EQ(rated.Priority, c.expected.Priority);
        EXPECT_EQ(rated.TieBreak, c.expected.TieBreak);
    }
}

// The opponent's health and maxima; its foe is the player.
std::function<void(Scene&)> Caster(int32_t maxHp, int32_t hp) {
    // The values are captured by copy, because the function runs after this call has returned and
    // its parameters are gone.
    return [=](Scene& s) {
        s.opponent->SetMaxHp(maxHp);
        s.opponent->SetCurrentHp(hp);
    };
}

std::function<void(Scene&)> FoeMeters(float ice, float fire, uint32_t iceMax = 100) {
    return [=](Scene& s) {
        s.player->IceMaxValue = iceMax;
        s.player->IceValue = ice;
        s.player->FireValue = fire;
    };
}

std::function<void(Scene&)> Board(std::vector<std::string> rows) {
    return [rows = std::move(rows)](Scene& s) { s.SetBoard(rows); };
}

// Above 15 health the priority is the missing percentage: 50 of 100 gives 50 and 90 gives 10. The
// tie-break is the amount healed, plus 100 when it fits under the maximum: 50 + 30 fits and gives
// 130, 90 + 30 does not and gives 30. At 15 or less the priority is 100 without that bonus. A zero
// maximum rates 0 even though its health is below 15.
TEST(M3SpellPrioritiesTest, HealingRatesTheCastersWoundsAndNeverDividesByAZeroMaximum) {
    ExpectPriorities({
        {"at 15 or less it comes first", Scene::Row("HEAL", {"30"}), Caster(100, 15), {100, 30}},
        {"half health, healed within the maximum", Scene::Row("HEAL", {"30"}), Caster(100, 50), {50, 130}},
        {"nearly full, healing past the maximum", Scene::Row("HEAL", {"30"}), Caster(100, 90), {10, 30}},
        {"a share of the maximum at full health", Scene::Row("HEAL", {"10%"}), Caster(100, 100), {0, 10}},
        {"a share of a larger maximum", Scene::Row("HEAL", {"10%"}), Caster(300, 150), {50, 130}},
        {"a zero maximum", Scene::Row("HEAL", {"30"}), Caster(0, 0), {0, 30}},
    });
}

TEST(M3SpellPrioritiesTest, DamageRatesALethalBlowHighest) {
    ExpectPriorities({
        {"lethal", Scene::Row("DAMAGE", {"10"}), [](Scene& s) { s.player->SetCurrentHp(10); }, {100, 10}},
        {"not lethal", Scene::Row("DAMAGE", {"10"}), nullptr, {50, 10}},
        {"a lethal share",
         Scene::Row("DAMAGE", {"10%"}),
         [](Scene& s) {
             // 10 % of 250 is 25, exactly the health left, so a blow equal to the health counts as
             // lethal. The tie-break stays at the 10 of the row, not the 25 it deals.
             s.player->SetMaxHp(250);
             s.player->SetCurrentHp(25);
         },
         {100, 10}},
    });
}

TEST(M3SpellPrioritiesTest, FreezingRatesTheFoesIceMeterAndAZeroMaximumRatesNothing) {
    // The rating climbs with the foe's ice, 30 at none and 65 at half, and reaches 100 when the
    // freeze fills the meter, as 95 + 10 does. A burning foe rates 0. The zero maximum guards a
    // division, and 500 against 100 must not go past 100.
    ExpectPriorities({
        {"the freeze fills the meter", Scene::Row("FREEZE", {"10"}), FoeMeters(95, 0), {100, 0}},
        {"a burning foe", Scene::Row("FREEZE", {"10"}), FoeMeters(0, 20), {0, 0}},
        {"half frozen", Scene::Row("FREEZE", {"10"}), FoeMeters(50, 0), {65, 0}},
        {"not frozen", Scene::Row("FREEZE", {"10"}), FoeMeters(0, 0), {30, 0}},
        {"a zero maximum", Scene::Row("FREEZE", {"10"}), FoeMeters(0, 0, 0), {0, 0}},
        {"a freeze larger than the maximum", Scene::Row("FREEZE", {"500"}), FoeMeters(0, 0), {100, 0}},
    });
}

TEST(M3SpellPrioritiesTest, BurnAndFrostRateTheFoesMeters) {
    // Burning rates 0 above 10 ice, and the pair 11 and 10 pins that limit. Frost rates 100 when
    // it fills the meter, 80 + 25 over 100, while 30 + 25 stays an ordinary hit. A zero maximum
    // must not count as a filled meter, so that frost rates like the ordinary hit.
    ExpectPriorities({
        {"burn on ice", Scene::Row("BURN_DAMAGE", {"10", "25"}), FoeMeters(11, 0), {0, 0}},
        {"burn", Scene::Row("BURN_DAMAGE", {"10", "25"}), FoeMeters(10, 0), {50, 10}},
        {"frost that freezes", Scene::Row("FROST_DAMAGE", {"10", "25"}), FoeMeters(80, 0), {100, 0}},
        {"frost on fire", Scene::Row("FROST_DAMAGE", {"10", "25"}), FoeMeters(0, 20), {0, 0}},
        {"frost", Scene::Row("FROST_DAMAGE", {"10", "25"}), FoeMeters(30, 0), {50, 10}},
        {"frost against a zero maximum", Scene::Row("FROST_DAMAGE", {"10", "25"}), FoeMeters(0, 0, 0), {50, 10}},
    });
}

TEST(M3SpellPrioritiesTest, HealthAndManaTakingRateWhatTheFoeHas) {
    // The outer function gives the inner one its own copy of the health, as the tables run it
    // later.
    const auto foeHealth = [](int32_t hp) { return [=](Scene& s) { s.player->SetCurrentHp(hp); }; };
    ExpectPriorities({
        {"lethal theft", Scene::Row("REPLACE_HP", {"20"}), foeHealth(20), {100, 20}},
        {"a wounded thief", Scene::Row("REPLACE_HP", {"20"}), [](Scene& s) { s.opponent->SetCurrentHp(60); }, {65, 20}},
        {"a thief at full health", Scene::Row("REPLACE_HP", {"20"}), nullptr, {35, 20}},
        {"destroying mana",
         Scene::Row("DESTROY_MANA", {"10"}, {"ManaChaos", "ManaSun"}),
         [](Scene& s) {
             s.player->ChaosMana = 25;
             s.player->SunMana = 9;
         },
         {70, 0}},
    });
}

// 60 times 100 per listed mana the foe can give in full; in 64 bits, held at INT32_MAX.
TEST(M3SpellPrioritiesTest, TheManaDrainSaturatesInsteadOfWrapping) {
    const auto foeManas = [](uint32_t each) {
        return
            [=](Scene& s) { s.player->ChaosMana = s.player->SunMana = s.player->MoonMana = s.player->StarMana = each; };
    };
    const std::vector<std::string> all{"ManaChaos", "ManaSun", "ManaMoon", "ManaStar"};
    // The share is 40 % of 50 = 20, so 20 held counts in full and 19 does not. Four manas would
    // give 60 * 100^4 = 6,000,000,000, beyond INT32_MAX, and must be held there instead of turning
    // negative. With nothing listed the bare 60 remains, and a share of zero rates 0.
    ExpectPriorities({
        {"one mana given in full", Scene::Row("REPLACE_MANA", {"40"}, {"ManaStar"}), foeManas(20), {6000, 0}},
        {"one mana short of it", Scene::Row("REPLACE_MANA", {"40"}, {"ManaStar"}), foeManas(19), {0, 0}},
        {"two manas", Scene::Row("REPLACE_MANA", {"40"}, {"ManaStar", "ManaSun"}), foeManas(20), {600000, 0}},
        {"three manas",
         Scene::Row("REPLACE_MANA", {"40"}, {"ManaStar", "ManaSun", "ManaMoon"}),
         foeManas(50),
         {60000000, 0}},
        {"four manas", Scene::Row("REPLACE_MANA", {"40"}, all), foeManas(50), {INT32_MAX, 0}},
        {"nothing listed", Scene::Row("REPLACE_MANA", {"40"}), foeManas(50), {60, 0}},
        {"a zero share", Scene::Row("REPLACE_MANA", {"0"}, {"ManaStar"}), foeManas(50), {0, 0}},
    });
}

TEST(M3SpellPrioritiesTest, ModifiersRateTheSkullsOnTheBoardUntilTheyAreActive) {
    const std::vector<std::string> threeSkulls{"SSc", "FSI", "cmt"};
    // One skull rates nothing, three rate 10 and sixteen reach 100. With no board set the rating
    // must be 0 rather than a crash.
    ExpectPriorities({
        {"defence, three skulls", Scene::Row("DEFENSE", {"50", "3"}), Board(threeSkulls), {10, 0}},
        {"defence, one skull", Scene::Row("DEFENSE", {"50", "3"}), Board({"Sc", "Ft"}), {0, 0}},
        {"defence, sixteen skulls",
         Scene::Row("DEFENSE", {"50", "3"}),
         Board({"SSSS", "SSSS", "SSSS", "SSSS"}),
         {100, 0}},
        {"defence, no board", Scene::Row("DEFENSE", {"50", "3"}), nullptr, {0, 0}},
        {"more damage, three skulls", Scene::Row("INCREASE_DAMAGE", {"50", "3"}), Board(threeSkulls), {10, 0}},
    });
    for (const char* type : {"DEFENSE", "INCREASE_DAMAGE"}) {
        SCOPED_TRACE(type);
        Scene scene;
        scene.SetBoard(threeSkulls);
        const std::shared_ptr<M3_Spell> spell = Scene::Make(Scene::Row(type, {"50", "3"}), *scene.opponent);
        spell->CastSpell();
        // The same three skulls rated 10 before, so the 0 comes from the modifier that the cast
        // has just made active.
        EXPECT_EQ(spell->GetSpellPriorityForAI(), (M3_SpellPriority{0, 0}));
    }
}

TEST(M3SpellPrioritiesTest, TheBoardKindsRateFixedFigures) {
    // Opened before the table runs, because the message is logged while a spell is being rated.
    engine::LogCapture log;
    ExpectPriorities({
        {"switch", Scene::Row("SWAP_TOKENS_ON_CHAOS", {}, {"ChaosMana"}), nullptr, {30, 0}},
        {"reset", Scene::Row("RESET_BOARD"), nullptr, {30, 0}},
        {"destroy tokens", Scene::Row("DESTROY_TOKENS"), nullptr, {0, 0}},
    });
    EXPECT_TRUE(log.contains("Spell priority for AI is not implemented"));
}

}  // namespace
}  // namespace Match3
