#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Match3 {

// The kind of a match-3 cell's piece. Only Skull..StarMana have spawn weights; the rest reach the
// board through its sheet, the predetermined queue, special creation, growth or spells.
enum class M3_NodeTypeEnum : int32_t {
    None = -1,  // outside the board, or a node whose piece was removed
    Empty = 0,  // destroyed, waiting to be filled
    Skull = 1,
    Fire = 2,
    Ice = 3,
    Coin = 4,
    Diamond = 5,
    ChaosMana = 6,
    SunMana = 7,
    MoonMana = 8,
    StarMana = 9,
    Abyss = 10,
    DestroyHorizontalLine = 11,
    DestroyVerticalLine = 12,
    Destroy8 = 13,
    Destroy24 = 14,
    Obstacle = 15,
    Growth = 16,
};

// The kind's name as written in the sheets ("ChaosMana").
std::string_view NodeTypeName(M3_NodeTypeEnum type);

// The kind named by `name`, case ignored; none for any other text.
std::optional<M3_NodeTypeEnum> ParseNodeType(std::string_view name);

}  // namespace Match3
