#pragma once

#include "game/levels/modes/BaseLocationConnector.h"

namespace Example {

// Links an example location scene to the example level manager.
class E_LocationConnector : public Mechanics::BaseLocationConnector {};

}  // namespace Example
