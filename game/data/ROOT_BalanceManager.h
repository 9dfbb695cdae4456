#pragma once

#include "engine/core/component.h"

namespace Root {

// Balance parameters and their modifiers.
class ROOT_BalanceManager : public engine::Component {};

}  // namespace Root
