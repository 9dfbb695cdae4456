#pragma once

#include <array>
#include <string>

namespace Root {

// A character class and the names of its four slots.
struct CharacterSlotsSheetData {
    std::string characterClass;
    std::string slot1;
    std::string slot2;
    std::string slot3;
    std::string slot4;

    std::array<std::string, 4> GetSlots() const { return {slot1, slot2, slot3, slot4}; }

    friend bool operator==(const CharacterSlotsSheetData&, const CharacterSlotsSheetData&) = default;
};

}  // namespace Root
