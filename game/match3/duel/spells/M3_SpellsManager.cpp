/*
 * Keeps the cost of each Spells sheet row by spell id and builds a fresh spell with its effect
 * when one is asked for. Init must run first: it stores the sheet pointer and caches the costs,
 * and GetSpellByID later joins the row, its cached cost and an action from the factory. Cost texts
 * become named amounts, then amounts by mana type. A bad entry is reported with its cell and
 * dropped, while an unknown id or a type without an effect gives null.
 */
#include "game/match3/duel/spells/M3_SpellsManager.h"

#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/match3/base/M3_ConfigSheets.h"
#include "game/match3/base/M3_ManaStrings.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/spells/M3_SpellsFactory.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_SpellsManager, engine::Component)

M3_SpellsManager* M3_Managers::SpellsManager() { return Find<M3_SpellsManager>(); }

namespace {

void M3SpellsReport(const M3_SheetCell& at, const std::string& message, const std::string& value) {
    // An empty sheet name means the caller gave no cell, as with the default argument, so the
    // error carries just the message and the quoted value.
    if (at.sheet.empty()) {
        Root::ROOT_DebugManager::Error(message + " \"" + value + "\"");
        return;
    }
    Root::ROOT_DebugManager::SheetError(at.sheet, "row " + at.row + ", column " + at.column + ": " + message, value);
}

}  // namespace

void M3_SpellsManager::Init(const M3_SpellsSheet* spellsSheet) {
    // The sheet is kept by pointer, not copied, so it must outlive its use here or be replaced by
    // another Init. Clearing before the null check makes Init(nullptr) drop the costs of an
    // earlier sheet.
    _spellsSheet = spellsSheet;
    _gameSpells.clear();
    if (!spellsSheet) return;
    std::vector<std::pair<std::string, std::vector<std::string>>> costTexts;
    for (const M3_SpellsSheetData& row : spellsSheet->Rows()) costTexts.emplace_back(row.id, row.cost);
    _gameSpells = TranslateSpellsSheetDataToObjects(costTexts, spellsSheet->sheetName());
}

// The search is linear, and the first of two rows with one id wins. The result points into
// _gameSpells, so the next Init invalidates it.
const M3_ManaCost* M3_SpellsManager::GetSpellCost(const std::string& id) const {
    for (const auto& [spellId, cost] : _gameSpells) {
        if (spellId == id) return &cost;
    }
    return nullptr;
}

std::shared_ptr<M3_Spell> M3_SpellsManager::GetSpellByID(const std::string& id,
                                                         const M3_SheetCell& referredFrom) const {
    const std::string sheetName = _spellsSheet ? _spellsSheet->sheetName() : "Spells";
    const M3_SpellsSheetData* row = _spellsSheet ? _spellsSheet->Find(id) : nullptr;
    const M3_ManaCost* cost = GetSpellCost(id);
    if (!row || !cost) {
        const std::string problem = "no row of " + sheetName + " has this spell id, the spell is left out";
        // Without a referring cell there is no row to name, so the error points at the id column
        // of the Spells sheet itself.
        if (referredFrom.sheet.empty()) {
            Root::ROOT_DebugManager::SheetError(sheetName, "column #id: " + problem, id);
        } else {
            M3SpellsReport(referredFrom, problem, id);
        }
        return nullptr;
    }
    M3_SpellTypeEnum type = M3_SpellTypeEnum::NONE;
    std::shared_ptr<M3_SpellAction> action = M3_SpellsFactory::CreateSpellAction(row->spellTypeId, type);
    if (!action) {
        M3SpellsReport({sheetName, id, "#spellTypeId"}, "the spell type has no effect, the spell is left out",
                       row->spellTypeId);
        return nullptr;
    }
    auto spell = std::make_shared<M3_Spell>();
    spell->Init(type, *row, std::move(action), *cost, sheetName);
    return spell;
}

std::vector<Root::ROOT_Resource> M3_SpellsManager::TranslateManaStrings(const std::vector<std::string>& texts) {
    return M3_ManaStrings::Translate(texts);
}

M3_ManaCost M3_SpellsManager::ParseManasToDictionary(const std::vector<Root::ROOT_Resource>& manas,
                                                     const M3_SheetCell& from) {
    M3_ManaCost cost;
    for (const Root::ROOT_Resource& mana : manas) {
        const std::optional<M3_ManaType> type = M3_SpellAction::ReadManaType(mana.name);
        if (!type) {
            M3SpellsReport(from,
                           "Error on parsing enum M3_ManaType type: M3_ManaType type not found! Type:" + mana.name +
                               "; a mana id is ManaChaos, ManaSun, ManaMoon or ManaStar, the amount is left out",
                           mana.name);
            continue;
        }
        // emplace leaves an existing entry untouched, so 2*ManaSun followed by 5*MANASUN costs 2,
        // not 5 or 7.
        if (!cost.emplace(*type, mana.value).second) {
            M3SpellsReport(from, "the mana is named twice, the later amount is left out", mana.name);
        }
    }
    return cost;
}

M3_SpellsManager::CostsById M3_SpellsManager::TranslateSpellsSheetDataToObjects(
    const std::vector<std::pair<std::string, std::vector<std::string>>>& costTextsById, const std::string& sheetName,
    const std::string& column) {
    CostsById costs;
    for (const auto& [id, texts] : costTextsById) {
        costs.emplace_back(id, ParseManasToDictionary(TranslateManaStrings(texts), {sheetName, id, column}));
    }
    return costs;
}

}  // namespace Match3
