#pragma once

#include "engine/core/component.h"

namespace Root {

// Images that show a controller button glyph; the configuration manager only looks it up.
class PlatformImageGetter : public engine::Component {};

}  // namespace Root
