#pragma once

namespace Root {

// The player's profile: the save slots and the selected slot. A plain object created once at start-up
// and held by the registry.
class ROOT_PlayerProfile {};

}  // namespace Root
