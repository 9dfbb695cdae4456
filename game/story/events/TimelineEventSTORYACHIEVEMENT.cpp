/*
 * Adds one point to a story achievement: Init parses the row's text and keeps the title, and Play
 * looks the achievement up by it, finishing even when none is found.
 */
#include "game/story/events/TimelineEventSTORYACHIEVEMENT.h"

#include <utility>

#include "engine/data/type_registry.h"
#include "game/guidance/ROOT_Achievement.h"
#include "game/guidance/StoryAchievementsConfig.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventSTORYACHIEVEMENT, Root::TimelineEvent)

void TimelineEventSTORYACHIEVEMENT::Init(std::string achievementTitle) {
    achievementParams = FUNCTIONS::GetTimelineParams(achievementTitle, TITLE_PARAMETER);
    const auto title = achievementParams.find(TITLE_PARAMETER);
    _achievementTitle = title == achievementParams.end() ? "" : title->second;
}

void TimelineEventSTORYACHIEVEMENT::Play() {
    if (ROOT_Achievement* achievement = StoryAchievementsConfig::Find(_achievementTitle)) {
        // Only the presence of the popup parameter counts, not its value.
        achievement->Score(1, achievementParams.contains(POPUP_PARAMETER));
    }
    Finish();
}

}  // namespace Root
