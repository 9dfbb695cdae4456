#pragma once

#include "game/example/E_IngameMenu.h"
#include "game/levels/modes/BaseUIManager.h"

namespace Example {

// The example mode's UI manager: its level-button template and its in-game menu.
class E_UIManager : public Mechanics::BaseUIManager<E_IngameMenu> {};

}  // namespace Example
