/*
 * Tests the path from sheet text to a spell that can be cast: reading costs at Init, building
 * spells by id, reporting bad cells, and paying for casts. The fixture adds the manager's sheet to
 * the shared duel scene, and Load must run before a spell is looked up. The error tests match the
 * sheet, row and column in the log, since that is how a bad cell is found. One test reads the
 * game's own Spells sheet instead of rows written here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "game/match3/base/M3_ConfigSheets.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/base/tests/M3SheetsTestSupport.h"
#include "game/match3/duel/spells/tests/SpellsTestScene.h"

namespace Match3 {
namespace {

using testing_support::SheetText;
using testing_support::SpellsHeader;
using testing_support::WithHeader;

class SpellsManagerTest : public testing::Test, protected testing_support::SpellsTestScene {
protected:
    // The Spells sheet of the rows, read into the manager.
    void Load(const testing_support::Rows& rows) {
        // Assigning the new sheet frees the old one, to which the manager may still point, so Init
        // has to follow at once.
        sheet = std::make_unique<M3_SpellsSheet>(SheetText(WithHeader(SpellsHeader, rows)), "M3_Config/Spells");
        spells->Init(sheet.get());
    }

    std::shared_ptr<M3_Spell> PlayerSpellById(const std::string& id) {
        std::shared_ptr<M3_Spell> spell = spells->GetSpellByID(id);
        // A spell comes from the manager without a caster and refuses to cast until one is
        // attached. An unknown id passes through as null.
        if (spell) spell->AttachCharacterToCast(player.get());
        return spell;
    }

    // The fixture owns the sheet because the manager holds a bare pointer to it for later lookups.
    std::unique_ptr<M3_SpellsSheet> sheet;
};

// A built spell lists all four manas, zeros included, so an expected cost must name each of them;
// a map with an entry missing would not be equal.
M3_ManaCost Cost(uint32_t chaos, uint32_t sun, uint32_t moon, uint32_t star) {
    return {{M3_ManaType::ManaChaos, chaos},
            {M3_ManaType::ManaSun, sun},
            {M3_ManaType::ManaMoon, moon},
            {M3_ManaType::ManaStar, star}};
}

TEST_F(SpellsManagerTest, TheLocatorFindsTheManager) { EXPECT_EQ(M3_Managers::SpellsManager(), spells); }

TEST_F(SpellsManagerTest, ASpellIsBuiltAnewFromItsRowWithItsCostInAllFourManas) {
    // The rows mix cases, such as manasun and damage, to show that names are matched in any case,
    // and the cost 1*1 names sun mana by its number. The x in the last column makes stoneskin
    // passive.
    Load({{"fireball", "spell_fireball", "", "3*ManaChaos 2*manasun", "damage", "10%", "Magical Fire", ""},
          {"stoneskin", "spell_stoneskin", "", "1*1", "DEFENSE", "50 3", "Physical", "x"}});
    ASSERT_EQ(spells->GameSpells().size(), 2u);
    EXPECT_EQ(spells->GameSpells()[0].first, "fireball");
    const std::shared_ptr<M3_Spell> fireball = spells->GetSpellByID("fireball");
    ASSERT_NE(fireball, nullptr);
    // Two lookups must give two objects, or characters with the same spell would share its caster
    // and cost.
    EXPECT_NE(fireball, spells->GetSpellByID("fireball"));
    EXPECT_EQ(fireball->ID, "fireball");
    EXPECT_EQ(fireball->NameOfSpell, "spell_fireball");
    EXPECT_EQ(fireball->SpellType, M3_SpellTypeEnum::DAMAGE);
    EXPECT_EQ(fireball->SpellSource, "sheets");
    EXPECT_FALSE(fireball->IsPassive);
    EXPECT_EQ(fireball->ManaCost, Cost(3, 2, 0, 0));
    EXPECT_FLOAT_EQ(fireball->GetCostForMana(M3_ManaType::ManaSun), 2);
    EXPECT_EQ(fireball->SpellAction()->SpellID, "fireball");
    EXPECT_EQ(fireball->SpellAction()->SourceTags(),
              (std::vector<M3_SourceTag>{M3_SourceTag::Magical, M3_SourceTag::Fire}));
    const std::shared_ptr<M3_Spell> stoneskin = spells->GetSpellByID("stoneskin");
    EXPECT_TRUE(stoneskin->IsPassive);
    EXPECT_EQ(stoneskin->ManaCost, Cost(0, 1, 0, 0)) << "a mana's number names it too";
}

TEST_F(SpellsManagerTest, ABadCostEntryIsAnErrorNamingTheRowAndColumnAndCostsNothing) {
    struct Case {
        std::string cost;
        M3_ManaCost expected;
        std::string message;
    };
    // Each case is left with what could be read: the unknown ChaosMana is dropped and not counted
    // as chaos, the later amount of a repeated sun is ignored, so 2 stays, and a text without a
    // star costs nothing. The last message names the row by number instead of by its key.
    for (const Case& c : {
             Case{"1*ChaosMana 2*ManaSun", Cost(0, 2, 0, 0),
                  "M3_Config/Spells : row s, column #cost: Error on parsing enum M3_ManaType type: M3_ManaType type "
                  "not found! Type:ChaosMana"},
             Case{"2*ManaSun 5*MANASUN", Cost(0, 2, 0, 0),
                  "M3_Config/Spells : row s, column #cost: the mana is named twice, the later amount is left out "
                  "\"MANASUN\""},
             Case{"3ManaChaos", Cost(0, 0, 0, 0), "M3_Config/Spells : Row 2, column #cost: no \"*\", left out"},
         }) {
        SCOPED_TRACE(c.cost);
        engine::LogCapture log;
        Load({{"s", "spell_s", "", c.cost, "HEAL", "30", "", ""}});
        EXPECT_TRUE(log.contains(c.message));
        // Counted before the spell is built, so one bad entry is reported once while loading.
        EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
        const std::shared_ptr<M3_Spell> spell = PlayerSpellById("s");
        // A bad cost does not block the spell; it builds with the rest of its cost.
        ASSERT_NE(spell, nullptr);
        EXPECT_EQ(spell->ManaCost, c.expected);
    }
}

TEST_F(SpellsManagerTest, AnUnknownIdOrATypeWithoutAnEffectLeavesThatSpellOutWithAnError) {
    // SHUFFLE is a known type without an effect and FIREBOLT is no type at all. Both end without a
    // spell, but the second logs two errors, one for the name and one for the missing effect.
    Load({{"heal", "spell_heal", "", "1*ManaMoon", "HEAL", "30", "", ""},
          {"shuffle", "spell_shuffle", "", "1*ManaMoon", "SHUFFLE", "", "", ""},
          {"bolt", "spell_bolt", "", "1*ManaMoon", "FIREBOLT", "", "", ""}});
    struct Case {
        std::string id;
        // With a cell given, the error points at the opponent's row that asked for the spell; left
        // empty, it points at the Spells sheet.
        M3_SheetCell from;
        std::vector<std::string> messages;
    };
    for (const Case& c : {
             Case{"missing",
                  {"M3_Config/Opponents", "Pirate_1", "#Spell2"},
                  {"M3_Config/Opponents : row Pirate_1, column #Spell2: no row of M3_Config/Spells has this spell id, "
                   "the spell is left out \"missing\""}},
             Case{"missing", {}, {"M3_Config/Spells : column #id: no row of M3_Config/Spells has this spell id"}},
             Case{"shuffle",
                  {},
                  {"M3_Config/Spells : row shuffle, column #spellTypeId: the spell type has no effect, the spell is "
                   "left out \"SHUFFLE\""}},
             Case{"bolt",
                  {},
                  {"Error on parsing enum spell type: Spell type not found! Type:FIREBOLT",
                   "M3_Config/Spells : row bolt, column #spellTypeId: the spell type has no effect"}},
         }) {
        SCOPED_TRACE(c.id);
        engine::LogCapture log;
        EXPECT_EQ(spells->GetSpellByID(c.id, c.from), nullptr);
        for (const std::string& message : c.messages) EXPECT_TRUE(log.contains(message)) << message;
    }
    // The failures above must not disturb the stored costs or the other rows.
    EXPECT_NE(spells->GetSpellByID("heal"), nullptr) << "the other spells still build";
}

TEST_F(SpellsManagerTest, WithoutASheetThereAreNoSpellsAndNoCrash) {
    // With no sheet, the lookup falls back to a fixed sheet name for its error instead of reading
    // one through a null pointer.
    spells->Init(nullptr);
    engine::LogCapture log;
    EXPECT_EQ(spells->GetSpellByID("heal"), nullptr);
    EXPECT_TRUE(log.contains("column #id"));
    EXPECT_EQ(spells->GetSpellCost("heal"), nullptr);
}

TEST_F(SpellsManagerTest, ItemSpellsTakeACostAndASource) {
    const M3_SpellsManager::CostsById costs =
        M3_SpellsManager::TranslateSpellsSheetDataToObjects({{"a", {"2*ManaStar", "1*ManaChaos"}}, {"b", {}}});
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_EQ(costs[0].second, (M3_ManaCost{{M3_ManaType::ManaChaos, 1}, {M3_ManaType::ManaStar, 2}}));
    // An id with no cost texts still gets an entry, so the result keeps one entry per id; its cost
    // is empty, with no zeros filled in.
    EXPECT_TRUE(costs[1].second.empty());
    Load({{"heal", "spell_heal", "", "1*ManaMoon", "HEAL", "30", "", ""}});
    const std::shared_ptr<M3_Spell> spell = spells->GetSpellByID("heal");
    spell->SetCurrentManaCost(costs[0].second);
    spell->SetSpellSource("cutlass");
    // The item's cost does not wipe out the row's: the 1 moon of the row stays beside the item's 1
    // chaos and 2 star.
    EXPECT_EQ(spell->ManaCost, Cost(1, 0, 1, 2));
    EXPECT_EQ(spell->SpellSource, "cutlass");
}

TEST_F(SpellsManagerTest, AnUnreadableCostTextIsLoggedAndLeftOut) {
    engine::LogCapture log;
    const std::vector<Root::ROOT_Resource> read = M3_SpellsManager::TranslateManaStrings({"3ManaChaos", "2*ManaSun"});
    // The text without a star leaves no placeholder behind, so the readable one is the first and
    // sole entry.
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].name, "ManaSun");
    EXPECT_TRUE(
        log.contains("Couldn't retrieve mana cost. Check if the cost column has elements in <number>*<manaId> order!"));
}

TEST_F(SpellsManagerTest, EveryShippedSpellBuildsWithoutAnError) {
    std::ifstream file(GAME_SOURCE_DIR "/assets/m3_config/Spells.json");
    ASSERT_TRUE(file) << "the shipped Spells sheet";
    std::stringstream text;
    text << file.rdbuf();
    // Opened before the sheet is parsed, so that errors from reading it count as well as those
    // from building spells.
    engine::LogCapture log;
    sheet = std::make_unique<M3_SpellsSheet>(text.str(), "m3_config/Spells");
    spells->Init(sheet.get());
    ASSERT_FALSE(sheet->Rows().empty());
    std::set<M3_SpellTypeEnum> types;
    for (const M3_SpellsSheetData& row : sheet->Rows()) {
        const std::shared_ptr<M3_Spell> spell = spells->GetSpellByID(row.id);
        // Ends the test at the first spell that does not build, naming its id, since the next line
        // reads from it.
        ASSERT_NE(spell, nullptr) << row.id;
        types.insert(spell->SpellType);
    }
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    // The number is tied to the sheet and the factory: a new type with an effect needs a row in
    // the sheet and a higher count here, and removing the last row of a type fails too.
    EXPECT_EQ(types.size(), 14u) << "every type with an effect";
}

// Casting

TEST_F(SpellsManagerTest, AnActiveCastSpendsItsCostOnceAndRaisesTheCastOnce) {
    Load({{"heal", "spell_heal", "", "3*ManaChaos 2*ManaSun", "HEAL", "30", "", ""}});
    std::vector<M3_SpellTypeEnum> casts;
    const engine::Subscription heard = hub->SpellCasted.subscribe([&](M3_Character* who, M3_SpellTypeEnum type) {
        EXPECT_EQ(who, player.get());
        casts.push_back(type);
    });
    // Chaos is left over and sun matches exactly: 5 - 3 = 2 and 2 - 2 = 0. The first cast is
    // therefore paid in full and the second is refused without any further setup.
    player->ChaosMana = 5;
    player->SunMana = 2;
    player->SetCurrentHp(10);
    const std::shared_ptr<M3_Spell> spell = PlayerSpellById("heal");
    EXPECT_TRUE(spell->IsEnoughManaToCast());
    EXPECT_TRUE(spell->PlayerCanCast());
    EXPECT_TRUE(spell->CastSpell());
    EXPECT_EQ(player->CurrentHp, 40);
    EXPECT_EQ(player->ChaosMana, 2u);
    EXPECT_EQ(player->SunMana, 0u);
    EXPECT_EQ(casts, (std::vector<M3_SpellTypeEnum>{M3_SpellTypeEnum::HEAL}));

    // Refused without enough mana: no effect, nothing spent, no cast announced.
    EXPECT_FALSE(spell->IsEnoughManaToCast());
    EXPECT_FALSE(spell->CastSpell());
    EXPECT_EQ(player->CurrentHp, 40);
    EXPECT_EQ(player->ChaosMana, 2u);
    EXPECT_EQ(casts.size(), 1u);
}

TEST_F(SpellsManagerTest, APassiveCastSpendsNothingButIsAnnounced) {
    Load({{"aura", "spell_aura", "", "3*ManaChaos", "HEAL", "30", "", "x"}});
    int casts = 0;
    const engine::Subscription heard = hub->SpellCasted.subscribe([&](M3_Character*, M3_SpellTypeEnum) { ++casts; });
    player->SetCurrentHp(10);
    const std::shared_ptr<M3_Spell> spell = PlayerSpellById("aura");
    // The caster has no chaos mana against a cost of 3, so an active spell would be refused here.
    EXPECT_TRUE(spell->CastSpell()) << "a passive cast needs no mana";
    EXPECT_EQ(player->CurrentHp, 40);
    EXPECT_EQ(casts, 1);
}

TEST_F(SpellsManagerTest, TheComputerCannotUseThePlayersCastButItsSpellsRate) {
    // The empty cost cell makes the spell free, so the opponent has enough mana without being
    // given any.
    Load({{"bolt", "spell_bolt", "", "", "DAMAGE", "10", "", ""}});
    const std::shared_ptr<M3_Spell> spell = spells->GetSpellByID("bolt");
    EXPECT_EQ(spell->GetSpellPriorityForAI(), (M3_SpellPriority{0, 0})) << "no caster yet";
    // With no caster the cast is refused and the rating is 0, rather than either reaching through
    // a null character.
    EXPECT_FALSE(spell->CastSpell());
    spell->AttachCharacterToCast(opponent.get());
    EXPECT_TRUE(spell->IsEnoughManaToCast());
    // The mana is sufficient here, so the refusal comes from who the caster is and not from the
    // cost.
    EXPECT_FALSE(spell->PlayerCanCast());
    // The blow of 10 does not kill a player at 100, so the rating is the ordinary 50, with the
    // damage as its tie-break.
    EXPECT_EQ(spell->GetSpellPriorityForAI(), (M3_SpellPriority{50, 10}));
}

}  // namespace
}  // namespace Match3
