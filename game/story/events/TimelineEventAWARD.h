#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/story/timeline/TimelineEvent.h"

namespace Root {

// Hands out story rewards: when it plays it fills the shared reward popup with its pictures, each with
// the row's text under it, and opens it; closing the popup finishes it. A skipped one shows nothing.
class TimelineEventAWARD : public TimelineEvent {
public:
    // Built-in resources folder of the reward pictures.
    static constexpr const char* REWARDS_FOLDER = "TimelineRewards";

    // Every non-empty name is a reward picture, in order; the text goes under each.
    void Init(std::deque<std::string> itemObtained, std::string obtainedItemName);
    const std::vector<std::string>& RewardNames() const { return _rewardNames; }
    const std::string& RewardText() const { return _text; }

protected:
    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override {}

private:
    std::vector<std::string> _rewardNames;
    std::string _text;
};

}  // namespace Root
