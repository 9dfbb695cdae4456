#pragma once

#include "engine/data/enums.h"

namespace Root {

// Which kind of animated control an animator skin dresses.
enum class AnimatorSkinType { None = 0, SummaryPopup = 1, LocationMarker = 2 };

ENGINE_ENUM(AnimatorSkinType, {"None", AnimatorSkinType::None}, {"SummaryPopup", AnimatorSkinType::SummaryPopup},
            {"LocationMarker", AnimatorSkinType::LocationMarker})

}  // namespace Root
