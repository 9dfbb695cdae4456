#pragma once

#include "game/levels/modes/BaseBalance.h"
#include "game/levels/modes/MechanicValues.h"

namespace Match3 {

// The mode's balance config (framework base); it carries the M3_MechanicValues on its own object.
class M3_BalanceConfig : public ::Mechanics::BaseBalanceConfig {};

// The mode's balance defaults: it declares none, so every master value lands among the rest.
class M3_MechanicValues : public Common::MechanicValues {};

// The mode's balance values as the framework's balance manager fills them.
class M3_BalanceManager : public ::Mechanics::BaseBalanceManager {};

}  // namespace Match3
