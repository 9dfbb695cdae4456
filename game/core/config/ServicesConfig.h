#pragma once

#include "engine/core/component.h"

namespace Root {

// Marks the "config" scene's services settings; it holds no fields.
class ServicesConfig : public engine::Component {};

}  // namespace Root
