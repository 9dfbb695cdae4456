#pragma once

#include "engine/core/component.h"

namespace Root {

// The chosen language with its sprites and fonts.
class ROOT_LanguageManager : public engine::Component {};

}  // namespace Root
