#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/util/Difficulty.h"
#include "game/core/util/Sprite.h"
#include "game/data/economy/LevelRewardData.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Root {

class LevelRewardUIData;
class RewardAction;
class RewardPlaceHolder;
class ROOT_SummaryPopup;
class SummaryStar;

// Turns a completed level's outcome into the level summary: fills and opens the summary popup, then
// its continue fades out and moves the level on, and its replay fades out and plays the content again.
class ROOT_SummaryManager : public engine::Component {
public:
    // Seconds of real time of the fade before continue or replay, and between two flying rewards.
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr float FLY_INTERVAL = 0.5f;

    engine::Ptr<engine::GameObject> flyingRewardTemplate;

    void fields(engine::Fields& f) override;

    // Takes the summary popup from the UI manager and listens for its closing.
    virtual void Init();
    virtual void OnSummaryPopupClosed() {}
    // Without a summary popup the level moves on at once.
    virtual void ShowSummaryPopup(std::shared_ptr<LevelRewardData> rewardData);
    virtual void PrepareCurrencyUIForAnimations(const LevelRewardData& rewardData);
    virtual void PrepareResourcesUI();
    virtual void PrepareMainRewards(const LevelRewardData& rewardData);
    virtual void PrepareStarsInOrder(const LevelRewardData::Entities& rewardEntities);
    virtual void SetFillStarSpriteType(SummaryStar& summaryStar, Difficulty difficulty);
    virtual void PrepareBonusReward(const LevelRewardEntity& rewardEntity, RewardPlaceHolder& rewardPlaceHolder);
    virtual void PrepareAdditionalRewards(const LevelRewardData& rewardData);
    virtual void PrepareScore(const LevelRewardData& rewardData);
    virtual void InitButtons();
    // Bumps the resource's counter, when there are counters.
    virtual std::function<void()> OnFlyEndAction(const std::string& id);
    virtual void OnPopupMainAnimationEndAction(const LevelRewardData& rewardData);
    // After each currency drop: the popup's label and the premium counter count up by one.
    virtual void AnimatePremiumCurrencyLabel();

    void PrepareBonusRewards(const LevelRewardData& rewardData);
    void IncreaseDiamondsToAnimateCounter() { ++_diamondsToAnimateOnPopup; }
    // What collecting the shown reward does; none for no action.
    std::function<void()> RetrieveRewardAction(const LevelRewardUIData& rewardUIData,
                                               RewardPlaceHolder& targetRewardPlaceHolder, std::uint32_t rewardsCount);
    std::function<void()> GetFlyToResourcesAction(const RewardAction& rewardAction,
                                                  RewardPlaceHolder& targetRewardPlaceHolder,
                                                  std::uint32_t rewardsCount);
    // Each runs once per summary, however often the button is clicked.
    void OnContinueButtonClicked();
    void OnReplayButtonClicked();

    ROOT_SummaryPopup* SummaryPopup();
    int DiamondsToAnimateOnPopup() const { return _diamondsToAnimateOnPopup; }
    Difficulty CurrentDifficulty() const { return _currentDifficulty; }

private:
    // Shows the outcome's rewards of one kind in one area, each with its collecting action.
    template <class Create, class Prepare>
    void PrepareRewardArea(const LevelRewardData::Groups& groups, Create create, Prepare prepare);
    engine::Routine FadeOutAndClose();
    engine::Routine FadedPlayContentAfterLevel();
    engine::Routine OnReplayButtonClickedRoutine();
    engine::Routine FlyRewards(engine::Ptr<engine::GameObject> flyingTemplate, std::uint32_t count,
                               engine::Vector3 start, engine::Vector3 end, std::optional<Sprite> sprite,
                               std::function<void()> onArrive);

    engine::Ptr<ROOT_SummaryPopup> summaryPopup;
    int _diamondsToAnimateOnPopup = 0;
    Difficulty _currentDifficulty = Difficulty::Easy;
    bool _leaving = false;  // continue or replay runs; the summary's buttons do nothing more
    std::vector<engine::Subscription> _subscriptions;  // one per Init
};

}  // namespace Root
