/*
 * Turns the type text of a sheet row into a spell type and a fresh effect object for it. The text
 * is parsed first, and the resulting value selects the class. The action comes back with default
 * settings; M3_Spell::Init later passes it the row's arguments and tags.
 */
#include "game/match3/duel/spells/M3_SpellsFactory.h"

#include <string>

#include "game/core/debug/ROOT_DebugManager.h"
#include "game/match3/duel/spells/M3_SpellActions.h"

namespace Match3 {

// Writes spellType even when the result is null, so the caller still learns which type was read.
std::shared_ptr<M3_SpellAction> M3_SpellsFactory::CreateSpellAction(std::string_view typeText,
                                                                    M3_SpellTypeEnum& spellType) {
    spellType = GetSpellTypeEnum(typeText);
    return CreateSpellAction(spellType);
}

// Each call makes a new object, so spells of one type do not share arguments or tags.
std::shared_ptr<M3_SpellAction> M3_SpellsFactory::CreateSpellAction(M3_SpellTypeEnum spellType) {
    switch (spellType) {
    case M3_SpellTypeEnum::HEAL: return std::make_shared<M3_HealSpellAction>();
    case M3_SpellTypeEnum::DAMAGE: return std::make_shared<M3_DamageSpellAction>();
    case M3_SpellTypeEnum::DESTROY_TOKENS: return std::make_shared<M3_DestroyTokenSpellAction>();
    case M3_SpellTypeEnum::FREEZE: return std::make_shared<M3_FreezeSpellAction>();
    case M3_SpellTypeEnum::DESTROY_MANA: return std::make_shared<M3_DestroyManaSpellAction>();
    case M3_SpellTypeEnum::INCREASE_MANA: return std::make_shared<M3_IncreaseManaSpellAction>();
    case M3_SpellTypeEnum::REPLACE_HP: return std::make_shared<M3_ReplaceHPSpellAction>();
    case M3_SpellTypeEnum::DEFENSE: return std::make_shared<M3_DefenseSpellAction>();
    case M3_SpellTypeEnum::SWAP_TOKENS_ON_CHAOS: return std::make_shared<M3_SwitchTokenType>();
    case M3_SpellTypeEnum::BURN_DAMAGE: return std::make_shared<M3_BurnDamageSpellAction>();
    case M3_SpellTypeEnum::FROST_DAMAGE: return std::make_shared<M3_FrostDamageSpellAction>();
    case M3_SpellTypeEnum::INCREASE_DAMAGE: return std::make_shared<M3_IncreaseDamageSpellAction>();
    case M3_SpellTypeEnum::REPLACE_MANA: return std::make_shared<M3_ReplaceManaSpellAction>();
    case M3_SpellTypeEnum::RESET_BOARD: return std::make_shared<M3_ResetBoardSpellAction>();
    // Types without a case, NONE among them, give null, which M3_Spell::Init accepts and CastSpell
    // refuses.
    default: return nullptr;
    }
}

// Letter case does not matter, so "heal" reads as HEAL. Unknown text is reported and becomes NONE,
// which lets loading go on.
M3_SpellTypeEnum M3_SpellsFactory::GetSpellTypeEnum(std::string_view text) {
    if (const std::optional<M3_SpellTypeEnum> type = engine::parseEnumIgnoreCase<M3_SpellTypeEnum>(text)) return *type;
    Root::ROOT_DebugManager::Error("Error on parsing enum spell type: Spell type not found! Type:" + std::string(text) +
                                   "\nno M3_SpellTypeEnum has this name or number");
    return M3_SpellTypeEnum::NONE;
}

}  // namespace Match3
