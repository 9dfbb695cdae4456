#pragma once

#include "engine/core/component.h"

namespace Root {

// The fixed-size frame the debug tools show (minimum scene and aspect frames).
class ROOT_FixedSizeCanvas : public engine::Component {};

}  // namespace Root
