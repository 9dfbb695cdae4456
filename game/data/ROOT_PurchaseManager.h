#pragma once

#include "engine/core/component.h"

namespace Root {

// Buys items with the in-game premium currency.
class ROOT_PurchaseManager : public engine::Component {};

}  // namespace Root
