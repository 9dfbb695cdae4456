#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/Difficulty.h"
#include "game/ui/InputView.h"

namespace Root {

class ITutorialBlockingEvent;
class ROOT_MinigameReward;
class ROOT_Objective;

// Base of every minigame and of every mode's gameplay core: a run that starts, is ticked by the level
// manager, counts stars and score and finishes, possibly nested inside another gameplay.
class ROOT_Minigame : public InputView {
public:
    // How a timeline, a story reward or the minigame launcher starts a run.
    struct MinigameParameters {
        engine::Ptr<ITutorialBlockingEvent> te;
        std::vector<std::string> actors;
        std::string animaName;
        std::string txt;
        bool closable = false;
        std::function<void()> OnMinigameFinishFail;
        std::function<void()> OnMinigameFinishSuccess;
        engine::Ptr<ROOT_MinigameReward> minigameReward;
    };

    uint32_t score = 0;          // score of the run
    uint32_t starsReached = 0;
    float LocalTimeScale = 1.f;  // the level manager ticks the run by the frame time times this
    bool IsPaused = false;
    bool IsActive = false;
    bool minigameWithoutPopup = false;  // a mode's gameplay core: it touches no popup
    Difficulty CurrentDifficulty = Difficulty::Easy;
    engine::Ptr<ROOT_MinigameReward> Reward;
    engine::Ptr<ROOT_Minigame> nestedGameplay;
    engine::Ptr<ROOT_Objective> currentSideObjective;

    // The registered class name without its namespace ("MinigameGears").
    virtual std::string Name() const;
    using InputView::Init;
    virtual void Init(const MinigameParameters& parameters);
    virtual void OnStart();
    virtual void OnMinigameFinish(bool interrupted);
    virtual engine::Routine OnMinigameRestart();
    virtual engine::Routine OnMinigameSkip();
    virtual bool IsObjectiveSuccess() const;
    virtual void OnUpdate(float deltaTime);
    virtual void OnLateUpdate();
    virtual void Pause();
    virtual void Resume();
    // The nested run ended: this run is current again.
    virtual void HandleNestedGameplayFinish();
    // The level ends: levelName names the level, interrupted when it was skipped.
    virtual void Finish(const std::string& levelName, bool interrupted);
    virtual void Clear();
    virtual float GetGameplayEndDelay() const;

    // Makes nested the level's current gameplay until it finishes.
    void NestGameplay(ROOT_Minigame* nested);
    bool Interrupted() const { return _interrupted; }
    uint32_t Score() const { return score; }
    uint32_t StarsReached() const { return starsReached; }

    void fields(engine::Fields& f) override;

protected:
    bool _interrupted = false;
};

}  // namespace Root
