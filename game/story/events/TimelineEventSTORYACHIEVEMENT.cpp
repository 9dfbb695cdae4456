#include "game/story/events/TimelineEventSTORYACHIEVEMENT.h"

#include <utility>

#include "engine/data/type_registry.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/Managers.h"
#include "game/guidance/ROOT_Achievement.h"
#include "game/guidance/StoryAchievementsConfig.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventSTORYACHIEVEMENT, Root::TimelineEvent)

namespace {

// The first configured story achievement of that title; none without the configuration or a match.
ROOT_Achievement* FindStoryAchievement(const std::string& title) {
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    const StoryAchievementsConfig* config = configs ? configs->StoryAchievementsConfig() : nullptr;
    if (!config) return nullptr;
    for (const engine::Ptr<ROOT_Achievement>& achievement : config->storyAchievements) {
        if (achievement && achievement->title == title) return achievement.get();
    }
    return nullptr;
}

}  // namespace

void TimelineEventSTORYACHIEVEMENT::Init(std::string achievementTitle) {
    achievementParams = FUNCTIONS::GetTimelineParams(achievementTitle, TITLE_PARAMETER);
    const auto title = achievementParams.find(TITLE_PARAMETER);
    _achievementTitle = title == achievementParams.end() ? "" : title->second;
}

void TimelineEventSTORYACHIEVEMENT::Play() {
    if (ROOT_Achievement* achievement = FindStoryAchievement(_achievementTitle)) {
        achievement->Score(1, achievementParams.contains(POPUP_PARAMETER));
    }
    Finish();
}

}  // namespace Root
