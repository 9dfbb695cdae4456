/*
 * Numbers the frame lists of animated images and pairs each number with a text name.
 */
#pragma once

#include <cstdint>

#include "engine/data/enums.h"

namespace Root {

// Keys of the frame lists of animated images.
enum class AnimationSkinType : std::int32_t {
    // Numbering starts at 2, so a zero-initialised value matches none of the keys.
    dot = 2,
    cash = 3,
    objectivesProgressFrames = 4,
    summaryCoins = 5,
    stockerCounterStates = 6,
};

ENGINE_ENUM(AnimationSkinType,
            {"dot", AnimationSkinType::dot},
            {"cash", AnimationSkinType::cash},
            {"objectivesProgressFrames", AnimationSkinType::objectivesProgressFrames},
            {"summaryCoins", AnimationSkinType::summaryCoins},
            {"stockerCounterStates", AnimationSkinType::stockerCounterStates})

}  // namespace Root
