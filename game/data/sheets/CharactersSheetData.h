#pragma once

#include <string>
#include <vector>

namespace Root {

// One playable character and its looks.
struct CharactersSheetData {
    std::string id;
    std::string displayName;               // translation key of the shown name
    std::string description;               // translation key
    std::string gender;
    std::string spineModel;                // the skeletal animation model
    std::string animationStart;            // the animation the character starts with
    std::string characterClass;
    std::vector<std::string> toggleItems;  // items that can be switched on the character

    bool operator==(const CharactersSheetData&) const = default;
};

}  // namespace Root
