#pragma once

#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/profile/ROOT_Slot.h"

namespace Root {

// A watched value of the selected slot (the game's intro or outro); 0, never seen, without a slot.
inline int SlotWatched(int ROOT_Slot::*watched) {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const ROOT_Slot* slot = profile ? profile->SelectedSlot() : nullptr;
    return slot ? slot->*watched : 0;
}

}  // namespace Root
