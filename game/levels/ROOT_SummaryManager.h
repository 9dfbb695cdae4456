#pragma once

#include <memory>

#include "engine/core/component.h"

namespace Root {

class LevelRewardData;

// Shows the summary popup after a level.
class ROOT_SummaryManager : public engine::Component {
public:
    // Called by start-up in the fixed manager order; nothing to prepare yet.
    virtual void Init() {}

    // Shows a completed level's outcome; its continue moves the level launcher on. Until the popup
    // exists the launcher moves on at once.
    virtual void ShowSummaryPopup(std::shared_ptr<LevelRewardData> rewardData);
};

}  // namespace Root
