#pragma once

#include <string>
#include <vector>

#include "game/levels/modes/BaseDebugManager.h"

namespace Root {
class TimelineEvent;
}

namespace TimeManagement {

// Carries out the debug tools' commands in a time-management level: complete with every bonus,
// force-complete, rewind, reload, unlock, and the rewards of levels unlocked by debug.
class TM_DebugManager : public ::Mechanics::BaseDebugManager {
public:
    // The side objective and the critter first, then the third star's score.
    void CompleteLevelEvent() override;
    // The level ends as interrupted: no effects, no sounds.
    void OnForceComplete() override;
    void OnRewind() override;
    // A nested minigame is finished as interrupted.
    void OnReload() override;
    // A Medium three-star completion of the level, turned into its rewards.
    void GatherRewardsOnLevelDebugUnlock(const std::string& levelID) override;
    // The current level's record becomes unlocked, its unlock animation played.
    virtual void UnlockLevel();

    // Warns about two unfinished ACT events moving the same actor.
    static void CheckConcurentTimelineEvents(const Root::TimelineEvent* timelineEvent,
                                             const std::vector<Root::TimelineEvent*>& timelineEvents);

private:
    void CompleteBonuses();
};

}  // namespace TimeManagement
