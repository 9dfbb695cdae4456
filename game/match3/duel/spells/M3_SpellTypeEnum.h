/*
 * Numbers the spell types that sheet rows refer to and gives each its text name. The factory turns
 * a row's text into one of these values and then picks the effect class by it.
 */
#pragma once

#include <cstdint>

#include "engine/data/enums.h"

namespace Match3 {

// What a Spells sheet row's "#spellTypeId" names; stored and compared as these numbers.
enum class M3_SpellTypeEnum : int32_t {
    // Also what the factory returns for text it cannot read; it has no effect, so such a spell
    // cannot be cast.
    NONE = 0,
    HEAL = 1,
    DAMAGE = 2,
    DESTROY_TOKENS = 3,
    SWAP_TOKENS = 4,
    FREEZE = 5,
    SHUFFLE = 6,
    DESTROY_MANA = 7,
    INCREASE_MANA = 8,
    // Can be named in a row, but the factory makes no action for it.
    DISPERSION = 9,
    MIRROR = 10,
    REPLACE_HP = 11,
    DEFENSE = 12,
    SWAP_TOKENS_ON_CHAOS = 13,
    SWAP_TOKENS_ON_MOON = 14,
    SWAP_TOKENS_ON_SUN = 15,
    SWAP_TOKENS_ON_STAR = 16,
    BURN_DAMAGE = 17,
    FROST_DAMAGE = 18,
    INCREASE_DAMAGE = 19,
    REPLACE_MANA = 20,
    RESET_BOARD = 21,
};

// Repeats the enum by hand as pairs of name and value, so a value added above needs its pair here
// too.
ENGINE_ENUM(M3_SpellTypeEnum, {"NONE", M3_SpellTypeEnum::NONE}, {"HEAL", M3_SpellTypeEnum::HEAL},
            {"DAMAGE", M3_SpellTypeEnum::DAMAGE}, {"DESTROY_TOKENS", M3_SpellTypeEnum::DESTROY_TOKENS},
            {"SWAP_TOKENS", M3_SpellTypeEnum::SWAP_TOKENS}, {"FREEZE", M3_SpellTypeEnum::FREEZE},
            {"SHUFFLE", M3_SpellTypeEnum::SHUFFLE}, {"DESTROY_MANA", M3_SpellTypeEnum::DESTROY_MANA},
            {"INCREASE_MANA", M3_SpellTypeEnum::INCREASE_MANA}, {"DISPERSION", M3_SpellTypeEnum::DISPERSION},
            {"MIRROR", M3_SpellTypeEnum::MIRROR}, {"REPLACE_HP", M3_SpellTypeEnum::REPLACE_HP},
            {"DEFENSE", M3_SpellTypeEnum::DEFENSE}, {"SWAP_TOKENS_ON_CHAOS", M3_SpellTypeEnum::SWAP_TOKENS_ON_CHAOS},
            {"SWAP_TOKENS_ON_MOON", M3_SpellTypeEnum::SWAP_TOKENS_ON_MOON},
            {"SWAP_TOKENS_ON_SUN", M3_SpellTypeEnum::SWAP_TOKENS_ON_SUN},
            {"SWAP_TOKENS_ON_STAR", M3_SpellTypeEnum::SWAP_TOKENS_ON_STAR},
            {"BURN_DAMAGE", M3_SpellTypeEnum::BURN_DAMAGE}, {"FROST_DAMAGE", M3_SpellTypeEnum::FROST_DAMAGE},
            {"INCREASE_DAMAGE", M3_SpellTypeEnum::INCREASE_DAMAGE}, {"REPLACE_MANA", M3_SpellTypeEnum::REPLACE_MANA},
            {"RESET_BOARD", M3_SpellTypeEnum::RESET_BOARD})

}  // namespace Match3
