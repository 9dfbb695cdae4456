/*
 * Translates between piece kinds and their sheet names, both ways through one table, so the two
 * directions cannot disagree.
 */
#include "game/match3/base/M3_NodeTypeEnum.h"

#include <array>
#include <utility>

#include "engine/base/text.h"

namespace Match3 {
namespace {

// A new kind needs a row here and a larger size. A size above the number of rows would leave
// entries of Empty with a blank name, and ParseNodeType would then read blank text as Empty.
constexpr std::array<std::pair<M3_NodeTypeEnum, std::string_view>, 18> kNames{{
    {M3_NodeTypeEnum::None, "None"},
    {M3_NodeTypeEnum::Empty, "Empty"},
    {M3_NodeTypeEnum::Skull, "Skull"},
    {M3_NodeTypeEnum::Fire, "Fire"},
    {M3_NodeTypeEnum::Ice, "Ice"},
    {M3_NodeTypeEnum::Coin, "Coin"},
    {M3_NodeTypeEnum::Diamond, "Diamond"},
    {M3_NodeTypeEnum::ChaosMana, "ChaosMana"},
    {M3_NodeTypeEnum::SunMana, "SunMana"},
    {M3_NodeTypeEnum::MoonMana, "MoonMana"},
    {M3_NodeTypeEnum::StarMana, "StarMana"},
    {M3_NodeTypeEnum::Abyss, "Abyss"},
    {M3_NodeTypeEnum::DestroyHorizontalLine, "DestroyHorizontalLine"},
    {M3_NodeTypeEnum::DestroyVerticalLine, "DestroyVerticalLine"},
    {M3_NodeTypeEnum::Destroy8, "Destroy8"},
    {M3_NodeTypeEnum::Destroy24, "Destroy24"},
    {M3_NodeTypeEnum::Obstacle, "Obstacle"},
    {M3_NodeTypeEnum::Growth, "Growth"},
}};

}  // namespace

std::string_view NodeTypeName(M3_NodeTypeEnum type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return name;
    // A value without a row gets the same name as None.
    return "None";
}

// "chaosmana" gives ChaosMana. The text "None" gives the kind None, which is different from the
// empty result for unknown text.
std::optional<M3_NodeTypeEnum> ParseNodeType(std::string_view name) {
    for (const auto& [value, known] : kNames)
        if (engine::equalsIgnoreCase(known, name)) return value;
    return std::nullopt;
}

}  // namespace Match3
