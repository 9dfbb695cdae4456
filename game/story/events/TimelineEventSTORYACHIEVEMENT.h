#pragma once

#include <string>

#include "game/core/util/FUNCTIONS.h"
#include "game/story/timeline/TimelineEvent.h"

namespace Root {

// Scores 1 on the configured story achievement of its title ("pop" shows the achievement's popup). It
// finishes at once; a skip plays it all the same, so a skipped story still scores.
class TimelineEventSTORYACHIEVEMENT : public TimelineEvent {
public:
    static constexpr const char* TITLE_PARAMETER = "title";
    static constexpr const char* POPUP_PARAMETER = "pop";

    FUNCTIONS::TimelineParams achievementParams;

    // The text's main value is the title.
    void Init(std::string achievementTitle);
    const std::string& AchievementTitle() const { return _achievementTitle; }

    void Skip() override { TryPlaying(); }

protected:
    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override { Finish(); }

private:
    std::string _achievementTitle;
};

}  // namespace Root
