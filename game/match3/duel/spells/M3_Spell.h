#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/spells/M3_SpellAction.h"
#include "game/match3/duel/spells/M3_SpellTypeEnum.h"

namespace Match3 {

struct M3_SpellsSheetData;

// Mana amounts by type, in the order chaos, sun, moon, star.
using M3_ManaCost = std::map<M3_ManaType, uint32_t>;

// A spell one duellist can cast: its row's id, name and type, its effect, its cost in the four manas and
// where it came from. Built by the spells manager for each battle; lives with its caster.
class M3_Spell : public std::enable_shared_from_this<M3_Spell> {
public:
    static constexpr const char* SHEETS_SOURCE = "sheets";

    std::string ID;
    M3_SpellTypeEnum SpellType = M3_SpellTypeEnum::NONE;
    std::string NameOfSpell;
    M3_ManaCost ManaCost;  // all four manas once initialised
    engine::Ptr<M3_Character> CharacterToCast;
    std::string SpellSource = SHEETS_SOURCE;  // "sheets", or the id of the item that grants the spell
    bool IsPassive = false;

    // Takes the row's name and passive flag, hands the row's arguments and tags to the action and sets
    // the cost.
    void Init(M3_SpellTypeEnum type, const M3_SpellsSheetData& row, std::shared_ptr<M3_SpellAction> action,
              const M3_ManaCost& manaCost, const std::string& sheetName = "Spells");
    // The four manas at 0.
    void InitManaCost();
    // Copies every entry over the current cost.
    void SetCurrentManaCost(const M3_ManaCost& manaCost);
    void AttachCharacterToCast(M3_Character* character) { CharacterToCast = character; }
    void SetSpellSource(const std::string& sourceID) { SpellSource = sourceID; }

    // Runs the effect: a passive spell spends nothing; an active one spends its cost once, after the
    // effect, and plays the caster's action animation. False when the spell cannot be cast: no caster or
    // effect, or an active spell without the mana for it.
    bool CastSpell();
    void SpendManaOnSpellUsage();
    M3_SpellPriority GetSpellPriorityForAI() const;
    float GetCostForMana(M3_ManaType type) const;

    bool IsEnoughManaToCast() const;
    // False for a computer-controlled caster.
    bool PlayerCanCast() const;
    bool IsChangingBoardState() const;
    M3_SpellAction* SpellAction() const { return _spellAction.get(); }

private:
    std::shared_ptr<M3_SpellAction> _spellAction;
};

}  // namespace Match3
