#pragma once

#include "engine/core/component.h"

namespace Root {

// Canvas of the floating score labels.
class ScoreLabelCanvas : public engine::Component {};

}  // namespace Root
