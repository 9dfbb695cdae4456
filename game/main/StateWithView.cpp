#include "game/main/StateWithView.h"

#include "engine/data/type_registry.h"

namespace Root {

std::string ViewNotFoundMessage(std::type_index view) {
    std::string name = engine::TypeRegistry::nameOf(view);
    // The class's own name, without its namespace.
    if (const size_t separator = name.find_last_of(".:"); separator != std::string::npos) name.erase(0, separator + 1);
    return name + " not found! Remember to add it to the views of the scene object that represents it.";
}

}  // namespace Root
