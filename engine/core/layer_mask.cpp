/*
 * Turns layer names and numbers into int masks, resolving names through Layers at the time of the
 * call, so a later rename does not alter a mask already built.
 */
#include "engine/core/layer_mask.h"

#include "engine/base/log.h"
#include "engine/core/layers.h"

namespace engine {

namespace {

int maskBit(std::string_view name) {
    const int layer = Layers::indexOf(name);
    if (layer < 0) {
        log::warning("LayerMask::getMask: no layer is named \"" + std::string(name) +
                     "\"; it adds nothing to the mask. Name the layer first (Layers::setName).");
        return 0;
    }
    return LayerMask::ofLayer(layer);
}

template <class Names>
int maskOf(const Names& names) {
    // With the initial names, "Default" and "UI" give 1 | 32 = 33; an empty list gives 0.
    int mask = 0;
    for (const auto& name : names) mask |= maskBit(name);
    return mask;
}

}  // namespace

int LayerMask::getMask(std::initializer_list<std::string_view> names) { return maskOf(names); }

int LayerMask::getMask(std::span<const std::string> names) { return maskOf(names); }

int LayerMask::nameToLayer(std::string_view name) { return Layers::indexOf(name); }

int LayerMask::ofLayer(int layer) {
    return Layers::isValid(layer) ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
}

// Compared with != 0 because layer 31 is the sign bit, which makes its mask negative.
bool LayerMask::includes(int mask, int layer) { return (mask & ofLayer(layer)) != 0; }

}  // namespace engine
