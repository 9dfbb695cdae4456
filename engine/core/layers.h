#pragma once

#include <string>
#include <string_view>

namespace engine {

// Named object layers 0..31; "Default" is 0 and "UI" is 5, the rest are named by the game.
class Layers {
public:
    static constexpr int count = 32;

    // "" for an unnamed or out-of-range index.
    static const std::string& nameOf(int index);
    // -1 when no layer has that name.
    static int indexOf(std::string_view name);
    // Names (or renames) a layer; an out-of-range index is logged and ignored.
    static void setName(int index, std::string name);
    static bool isValid(int index) { return index >= 0 && index < count; }
};

}  // namespace engine
