/*
 * Turns a type text into a piece kind, trying it first as a whole number and then as a name with
 * letter case ignored.
 */
#include "game/merge/board/pieces/MRG_ObjectTypeEnum.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/base/text.h"

namespace Merge {

namespace {

constexpr std::array<std::pair<std::string_view, MRG_ObjectTypeEnum>, 10> NAMES{{
    {"Pile", MRG_ObjectTypeEnum::Pile},
    {"EnergyMaker", MRG_ObjectTypeEnum::EnergyMaker},
    {"EnergyOrb", MRG_ObjectTypeEnum::EnergyOrb},
    {"Flying", MRG_ObjectTypeEnum::Flying},
    {"Crate", MRG_ObjectTypeEnum::Crate},
    {"Coin", MRG_ObjectTypeEnum::Coin},
    {"Collectable", MRG_ObjectTypeEnum::Collectable},
    {"Abyss", MRG_ObjectTypeEnum::Abyss},
    {"Normal", MRG_ObjectTypeEnum::Normal},
    {"Empty", MRG_ObjectTypeEnum::Empty},
}};

}  // namespace

std::optional<MRG_ObjectTypeEnum> ParseObjectType(std::string_view text) {
    // A number names its kind value, even one outside the list.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "8" gives Normal and "12" gives the unlisted value
    // 12, while "8x" goes on to the names, matches none and gives no kind.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
        return static_cast<MRG_ObjectTypeEnum>(value);
    }
    for (const auto& [name, kind] : NAMES) {
        if (engine::equalsIgnoreCase(name, text)) return kind;
    }
    return std::nullopt;
}

}  // namespace Merge
