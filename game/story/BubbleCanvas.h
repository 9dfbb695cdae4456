#pragma once

#include "engine/core/component.h"

namespace Root {

// Canvas of the speech and order bubbles.
class BubbleCanvas : public engine::Component {};

}  // namespace Root
