#pragma once

#include "game/levels/modes/BaseLocationConnector.h"

namespace Match3 {

// Links a duel's location scene to the mode's level manager.
class M3_LocationConnector : public Mechanics::BaseLocationConnector {};

}  // namespace Match3
