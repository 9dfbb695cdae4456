#pragma once

#include "game/levels/modes/BaseBalance.h"

namespace TimeManagement {

// The mode's balance config; it carries the TM_MechanicValues on its own object.
class TM_BalanceConfig : public ::Mechanics::BaseBalanceConfig {};

}  // namespace TimeManagement
