/*
 * Keeps the layer names in one table shared by the whole process; lookups scan it and renames
 * write to it.
 */
#include "engine/core/layers.h"

#include <array>

#include "engine/base/log.h"

namespace engine {
namespace {

std::array<std::string, Layers::count>& table() {
    static std::array<std::string, Layers::count> names = [] {
        std::array<std::string, Layers::count> built;
        built[0] = "Default";
        built[5] = "UI";
        return built;
    }();
    return names;
}

}  // namespace

const std::string& Layers::nameOf(int index) {
    // A static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return isValid(index) ? table()[index] : none;
}

int Layers::indexOf(std::string_view name) {
    // Unnamed slots hold "", so without this an empty name would match slot 1.
    if (name.empty()) return -1;
    for (int i = 0; i < count; ++i) {
        // If two layers share a name, the lower index wins.
        if (table()[i] == name) return i;
    }
    return -1;
}

void Layers::setName(int index, std::string name) {
    if (!isValid(index)) {
        log::error("Layers::setName: index " + std::to_string(index) + " is outside 0..31; use a valid layer index");
        return;
    }
    table()[index] = std::move(name);
}

}  // namespace engine
