#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Merge {

// A diary piece: locked until first set on a board, then unlocked (new, marked) until its panel is
// tapped, then visible. The save slot keeps the names.
enum class MRG_DiaryItemState { LOCK = 0, UNLOCK = 1, VISIBLE = 2 };

// "LOCK", "UNLOCK" or "VISIBLE".
std::string DiaryItemStateName(MRG_DiaryItemState state);
// A state name in any case; none for any other text.
std::optional<MRG_DiaryItemState> ParseDiaryItemState(std::string_view text);

}  // namespace Merge
