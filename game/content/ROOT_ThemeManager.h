#pragma once

#include "engine/core/component.h"

namespace Root {

// The music theme of the current content.
class ROOT_ThemeManager : public engine::Component {};

}  // namespace Root
