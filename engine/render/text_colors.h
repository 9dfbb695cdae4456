#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine::detail {

// The colour <color=…> tags give each shown character of a text (the characters shownCharacters gives),
// none outside any tag. Tags nest; a colour that does not parse keeps the colour around it.
std::vector<std::optional<Color>> shownColors(std::string_view text, bool richText);

}  // namespace engine::detail
