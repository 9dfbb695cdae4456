#pragma once

#include "engine/core/component.h"

namespace engine {
class Animator;
class RawImage;
}  // namespace engine

namespace Root {

class MinigamePopup;
class ROOT_Minigame;

// What a minigame run pays and how its popup shows it: star time thresholds and score per star, read
// from the balance values of the minigame.
class ROOT_MinigameReward : public engine::Component {
public:
    int minigameStar1Threshold = 0;
    int minigameStar2Threshold = 0;
    int minigameStar3Threshold = 0;
    int scorePerStar = 0;

    // Reads the minigame's balance values into the thresholds.
    virtual void Init(ROOT_Minigame& minigame);
    // Hands the thresholds and the score per star to the minigame.
    virtual void ConnectMinigame(ROOT_Minigame& minigame) = 0;
    virtual void Init() {}
    // Pays the run's reward to the main gameplay.
    virtual void Apply() {}
    virtual bool PrepareStar1(MinigamePopup* popup, engine::RawImage*& image, engine::Animator*& animator);
    virtual bool PrepareStar2(MinigamePopup* popup, engine::RawImage*& image, engine::Animator*& animator);
    virtual bool PrepareStar3(MinigamePopup* popup, engine::RawImage*& image, engine::Animator*& animator);
    virtual void SetPopupSprites(MinigamePopup* /*popup*/) {}
    virtual bool ToggleStars() const { return true; }
    virtual bool ToggleSpecialCurrency() const { return false; }
    virtual bool BasedOnTime() const { return false; }
    virtual bool IsResourceBased() const { return false; }

    void fields(engine::Fields& f) override;
};

}  // namespace Root
