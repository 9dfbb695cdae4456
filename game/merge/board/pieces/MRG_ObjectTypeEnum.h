#pragma once

#include <optional>
#include <string_view>

namespace Merge {

// The kind of a board piece, as the Pieces sheet's "#type" names it.
enum class MRG_ObjectTypeEnum {
    Pile = 0,
    EnergyMaker = 1,
    EnergyOrb = 2,
    Flying = 3,
    Crate = 4,
    Coin = 5,
    Collectable = 6,
    Abyss = 7,
    Normal = 8,
    Empty = 9,
};

// Producers, orbs and coins: the kinds a tap does something with.
constexpr bool IsItemInteractable(MRG_ObjectTypeEnum kind) {
    constexpr unsigned interactable = 0b111'0111;  // values 0, 1, 2, 4, 5, 6
    const auto value = static_cast<unsigned>(kind);
    return value < 32 && ((interactable >> value) & 1U) != 0;
}

// The kind a "#type" text names, letter case ignored (ASCII), or the kind value a number gives; none
// for any other text.
std::optional<MRG_ObjectTypeEnum> ParseObjectType(std::string_view text);

}  // namespace Merge
