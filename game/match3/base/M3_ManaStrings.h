#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/util/ROOT_Resource.h"

namespace Match3 {

// The mana amounts of the sheets: "<number>*<manaId>" texts, several in a cell separated by spaces
// ("3*ManaChaos 2*ManaSun"). The mana id is kept as written; the duel reads it as a mana type.
struct M3_ManaStrings {
    M3_ManaStrings() = delete;

    static constexpr char SEPARATOR = '*';

    // The mana id with its amount (an unsigned 32-bit number); none when the text does not read: no "*",
    // more than one, no number before it or no id after it. reason, when given, says why.
    static std::optional<Root::ROOT_Resource> Read(std::string_view text, std::string* reason = nullptr);
    // Each text that reads, in order; one that does not logs "Couldn't retrieve mana cost. Check if the cost
    // column has elements in <number>*<manaId> order!" and then why, and is left out.
    static std::vector<Root::ROOT_Resource> Translate(const std::vector<std::string>& texts);
};

}  // namespace Match3
