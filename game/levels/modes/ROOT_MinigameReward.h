#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class Animator;
class RawImage;
}  // namespace engine

namespace Root {

class MinigamePopup;
class ROOT_Minigame;

// What a minigame run pays and how its popup shows it: star time thresholds and score per star, read
// from the balance values of the minigame. The base drains time stars and pays nothing.
class ROOT_MinigameReward : public engine::Component {
public:
    static constexpr const char* STAR_TIMES_SHEET = "MasterValues and LevelModifiers";

    int minigameStar1Threshold = 0;
    int minigameStar2Threshold = 0;
    int minigameStar3Threshold = 0;
    int scorePerStar = 0;

    // Reads the minigame's balance values into the thresholds and reports bad star times.
    virtual void Init(ROOT_Minigame& minigame);
    // Hands the thresholds and the score per star to the minigame, before its Init.
    virtual void ConnectMinigame(ROOT_Minigame& minigame) = 0;
    virtual void Init() {}
    // Pays the run's reward to the main gameplay.
    virtual void Apply() {}
    // A reward with its own star icons puts them into image and animator and returns true.
    virtual bool PrepareStar1(MinigamePopup* popup, engine::RawImage*& image, engine::Animator*& animator);
    virtual bool PrepareStar2(MinigamePopup* popup, engine::RawImage*& image, engine::Animator*& animator);
    virtual bool PrepareStar3(MinigamePopup* popup, engine::RawImage*& image, engine::Animator*& animator);
    virtual void SetPopupSprites(MinigamePopup* /*popup*/) {}
    virtual bool ToggleStars() const { return false; }
    virtual bool ToggleSpecialCurrency() const { return false; }
    virtual bool BasedOnTime() const { return true; }
    virtual bool IsResourceBased() const { return false; }

    void fields(engine::Fields& f) override;

    // The star-time problem of the three times, "" when they are fine or all 0.
    static std::string StarTimesProblem(int star1, int star2, int star3);

protected:
    // The thresholds and the score per star copied into the minigame.
    void CopyThresholdsInto(ROOT_Minigame& minigame) const;
};

// Pays the run's score into the level's score; the popup shows its stars.
class ROOT_CoinReward : public ROOT_MinigameReward {
public:
    void ConnectMinigame(ROOT_Minigame& minigame) override { CopyThresholdsInto(minigame); }
    void Apply() override;
    bool ToggleStars() const override { return true; }
    bool IsResourceBased() const override { return true; }
};

// Pays the run's score as premium currency; the popup animates special-currency icons instead of stars.
class ROOT_PremiumCurrencyReward : public ROOT_MinigameReward {
public:
    void ConnectMinigame(ROOT_Minigame& minigame) override { CopyThresholdsInto(minigame); }
    void Apply() override;
    bool PrepareStar1(MinigamePopup* popup, engine::RawImage*& image, engine::Animator*& animator) override;
    bool PrepareStar2(MinigamePopup* popup, engine::RawImage*& image, engine::Animator*& animator) override;
    bool PrepareStar3(MinigamePopup* popup, engine::RawImage*& image, engine::Animator*& animator) override;
    bool ToggleSpecialCurrency() const override { return true; }
    bool IsResourceBased() const override { return true; }
};

// A run the story rewards: no time stars and nothing copied into the minigame.
class ROOT_StoryBasedReward : public ROOT_MinigameReward {
public:
    void ConnectMinigame(ROOT_Minigame& /*minigame*/) override {}
    bool BasedOnTime() const override { return false; }
};

}  // namespace Root
