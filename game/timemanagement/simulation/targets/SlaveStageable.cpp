/*
 * Passes interactions on to a master stageable, while SlaveInteract bypasses that forwarding, so a
 * master can move its slaves without being called back in a loop.
 */
#include "game/timemanagement/simulation/targets/SlaveStageable.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SlaveStageable, TimeManagement::Stageable)

void SlaveStageable::Interact(ActionType action) {
    if (Stageable* master = _masterStageable.get()) master->Interact(action);
}

std::string SlaveStageable::GetMasterName() const {
    const Stageable* master = _masterStageable.get();
    return master ? master->name() : std::string();
}

}  // namespace TimeManagement
