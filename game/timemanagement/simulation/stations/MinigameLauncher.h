#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/levels/modes/IMinigameLauncher.h"
#include "game/timemanagement/simulation/stations/Mechanics.h"

namespace Root {
class ROOT_Minigame;
class ROOT_MinigameReward;
}  // namespace Root

namespace Minigames {

// The station that a worker's action turns into a minigame: it pauses the level, picks one minigame,
// connects its reward, starts it and hands the outcome back to whoever started the action.
class MinigameLauncher : public TimeManagement::Mechanics, public TimeManagement::IMinigameLauncher {
public:
    float onSuccessDelay = 1.f;  // the chosen minigame's finish delay
    bool useMultipleMinigames = false;
    std::vector<engine::Ptr<Root::ROOT_Minigame>> minigames;  // empty entries and repeats are ignored
    engine::Ptr<Root::ROOT_Minigame> singleMinigame;
    engine::Ptr<Root::ROOT_MinigameReward> reward;
    std::function<void()> onOperationSuccess;
    std::function<void()> onOperationFail;

    void fields(engine::Fields& f) override;

    bool IsMinigameLauncher() const override { return true; }
    void Init() override;
    bool IsAttached() const override;
    void OnActionStart(TimeManagement::TM_Operative* operative, std::function<void()> onActionSuccess,
                       std::function<void()> onActionFailed) override;

    Root::ROOT_MinigameReward* Reward() const { return reward.get(); }
    // One of the distinct non-empty candidates, each as likely; none without any.
    Root::ROOT_Minigame* RandomMinigame() const;
    // Logs what the set-up lacks and answers whether a start can run.
    bool CheckIfAllAttached();
    // Bound to a minigame's events in the scene: the action is finished and reported as a success.
    void OnMinigameFinished();
    void OnFinish() {}

private:
    std::vector<Root::ROOT_Minigame*> DistinctMinigames() const;
    // What the minigame set-up lacks, "" when a minigame is there.
    std::string MissingMinigame() const;
    void LogSetUpError(const std::string& message) const;
};

}  // namespace Minigames
