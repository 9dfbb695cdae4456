#pragma once

#include "game/levels/modes/BaseBalance.h"
#include "game/levels/modes/MechanicValues.h"

// The merge mode's balance and balance defaults, and the scene marker the framework asks of a mode.
namespace Merge {

class MRG_BalanceConfig : public ::Mechanics::BaseBalanceConfig {};

class MRG_MechanicValues : public Common::MechanicValues {};

class MRG_BalanceManager : public ::Mechanics::BaseBalanceManager {};

// A marker of the merge scene; it has no behaviour.
class GameManager : public engine::Component {};

}  // namespace Merge
