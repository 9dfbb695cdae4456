#pragma once

#include <memory>
#include <string_view>

#include "game/match3/duel/spells/M3_SpellTypeEnum.h"

namespace Match3 {

class M3_SpellAction;

// Makes a spell's effect from the spell type a Spells sheet row names.
struct M3_SpellsFactory {
    M3_SpellsFactory() = delete;

    // The effect of the type the text names, or none for a type without one (the type is still set).
    static std::shared_ptr<M3_SpellAction> CreateSpellAction(std::string_view typeText, M3_SpellTypeEnum& spellType);
    static std::shared_ptr<M3_SpellAction> CreateSpellAction(M3_SpellTypeEnum spellType);
    // The type whose name (any case) or number the text is; NONE, with an error, otherwise.
    static M3_SpellTypeEnum GetSpellTypeEnum(std::string_view text);
};

}  // namespace Match3
