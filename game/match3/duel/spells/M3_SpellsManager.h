#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "game/core/util/ROOT_Resource.h"
#include "game/match3/duel/spells/M3_Spell.h"

namespace Match3 {

class M3_SpellsSheet;

// Where sheet texts came from, so that a failure names the sheet, the row and the column.
struct M3_SheetCell {
    std::string sheet;
    std::string row;  // the row's key
    std::string column;
};

// The mode's spells: every Spells sheet row's cost read once the mode's sheets are loaded, and a new
// spell with its effect for each id a character or an item names. A component of the mode's scene; the
// Spells sheet belongs to the mode's config spreadsheet.
class M3_SpellsManager : public engine::Component {
public:
    using CostsById = std::vector<std::pair<std::string, M3_ManaCost>>;

    // Every row's cost, in sheet order; no sheet leaves no spell.
    void Init(const M3_SpellsSheet* spellsSheet);

    // A new spell for the Spells sheet row with that id, its source "sheets"; none, with an error naming
    // the sheet, row and column (the referring cell when given), for an id the sheet lacks or a type
    // without an effect.
    std::shared_ptr<M3_Spell> GetSpellByID(const std::string& id, const M3_SheetCell& referredFrom = {}) const;
    // The cost read at Init, or null for an id the sheet lacks.
    const M3_ManaCost* GetSpellCost(const std::string& id) const;
    const CostsById& GameSpells() const { return _gameSpells; }
    const M3_SpellsSheet* SpellsSheet() const { return _spellsSheet; }

    // "<number>*<manaId>" texts to amounts; one that does not read is logged and left out.
    static std::vector<Root::ROOT_Resource> TranslateManaStrings(const std::vector<std::string>& texts);
    // Amounts by mana type; an unknown mana id or a mana named twice is an error naming where the text
    // came from, and that entry is left out (never counted as chaos mana).
    static M3_ManaCost ParseManasToDictionary(const std::vector<Root::ROOT_Resource>& manas,
                                              const M3_SheetCell& from = {});
    // Each id's cost texts to its cost, in the given order; column names the texts' column.
    static CostsById TranslateSpellsSheetDataToObjects(
        const std::vector<std::pair<std::string, std::vector<std::string>>>& costTextsById,
        const std::string& sheetName = "Spells", const std::string& column = "#cost");

private:
    const M3_SpellsSheet* _spellsSheet = nullptr;
    CostsById _gameSpells;
};

}  // namespace Match3
