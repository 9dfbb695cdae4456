/*
 * Registers the component, names its slot list for the field system and looks up a player's
 * starting accessor by index.
 */
#include "game/ui/navigation/AccessorsActivatorScript.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/navigation/SelectableSlotRaycastAccessor.h"

namespace Root {

ENGINE_REGISTER(Root, AccessorsActivatorScript, engine::Component)

void AccessorsActivatorScript::fields(engine::Fields& f) { f("initialSlotsToActivate", initialSlotsToActivate); }

SelectableSlotRaycastAccessor* AccessorsActivatorScript::InitialSlotFor(int playerIndex) const {
    // With two entries, indices 0 and 1 pass, while -1 and 2 give none.
    if (playerIndex < 0 || static_cast<size_t>(playerIndex) >= initialSlotsToActivate.size()) return nullptr;
    return initialSlotsToActivate[static_cast<size_t>(playerIndex)].get();
}

}  // namespace Root
