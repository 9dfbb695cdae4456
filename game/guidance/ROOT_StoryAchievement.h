#pragma once

#include "game/guidance/ROOT_Achievement.h"

namespace Root {

// An achievement the story hands out: story timeline rows score it by its title. Its key carries no
// package identifier nor stages, and it announces itself with the story poster's message.
class ROOT_StoryAchievement : public ROOT_Achievement {
public:
    std::string MessageTitle() const override;

protected:
    std::string AchievementType() const override { return typeName() + title; }
    void SendUnlockEvent() override;
    void ShowMessagePopup() override { Announce(MessageTitle(), false); }
};

}  // namespace Root
