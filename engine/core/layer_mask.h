#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Layer masks for physics queries: bit n set means layer n is included.
class LayerMask {
public:
    // Bits of the named layers; an unknown name is logged and adds nothing.
    static int getMask(std::initializer_list<std::string_view> names);
    static int getMask(std::span<const std::string> names);
    // -1 when no layer has that name.
    static int nameToLayer(std::string_view name);
    static int ofLayer(int layer);
    static bool includes(int mask, int layer);
};

}  // namespace engine
