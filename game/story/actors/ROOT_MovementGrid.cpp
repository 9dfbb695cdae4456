/*
 * Registers the grid component and lists its material as a field after those of the base
 * component.
 */
#include "game/story/actors/ROOT_MovementGrid.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MovementGrid, engine::Component)

void ROOT_MovementGrid::fields(engine::Fields& f) {
    Component::fields(f);
    f("mat", mat);
}

}  // namespace Root
