#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/data/economy/LevelRewardData.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Root {

class RewardPlaceHolder;
class ROOT_GroupFlyAnimator;
class ROOT_SummaryCurrencyLabel;
class ROOT_SummaryRewardsContainer;
class SummaryStar;

// One reward shown by the summary: its outcome line and the placeholder made for it.
class LevelReward {
public:
    LevelReward(std::shared_ptr<LevelRewardEntity> rewardData, RewardPlaceHolder* rewardObj);

    const std::shared_ptr<LevelRewardEntity>& RewardData() const { return _rewardData; }
    RewardPlaceHolder* RewardObj() const { return _rewardObj.get(); }

private:
    std::shared_ptr<LevelRewardEntity> _rewardData;
    engine::Ptr<RewardPlaceHolder> _rewardObj;
};

// The level-complete popup. The summary manager fills and opens it; its animation clips then call the
// hooks below by name (star fills, sounds, currency drops, reward reveals and actions), which answer
// with triggers and step routines. Every trigger is dropped without an animator, and a state without a
// clip runs its hooks at once, so a bare animator still reaches the buttons.
class ROOT_SummaryPopup : public ROOT_Popup {
public:
    using ROOT_Popup::Close;
    using ROOT_Popup::Open;
    using Rewards = std::vector<LevelReward>;

    static constexpr std::array<const char*, 5> coinAnimationsTriggersNamesInOrder{
        "CoinStar1", "CoinStar2", "CoinStar3", "CoinCritter", "CoinDiamond"};
    // At most this many currency drops play, whatever the count.
    static constexpr int MAX_DIAMOND_DROPS = 5;

    std::vector<engine::Ptr<SummaryStar>> stars;  // star 1 first
    engine::Ptr<SummaryStar> mainStar;
    engine::Ptr<engine::GameObject> bonusRewardsParent;
    engine::Ptr<engine::GameObject> additionalRewardsParent;
    engine::Ptr<engine::Text> scoreCount;  // its parent is the score panel
    engine::Ptr<engine::Text> scoreCaption;  // names the score, on the score panel
    engine::Ptr<engine::Text> title;  // says whether the level was passed
    engine::Ptr<engine::Button> buttonSuccReplay;
    engine::Ptr<engine::Button> buttonSuccContinue;
    std::vector<engine::Ptr<engine::GameObject>> winFrames;  // shown only with a star reached
    engine::Ptr<engine::GameObject> adPanel;
    // The currency's and the three manas' groups of drops, for the modes to fly to their counters.
    engine::Ptr<ROOT_GroupFlyAnimator> virtualGroupFlyAnimator;
    engine::Ptr<ROOT_GroupFlyAnimator> redManaGroupFlyAnimator;
    engine::Ptr<ROOT_GroupFlyAnimator> blueManaGroupFlyAnimator;
    engine::Ptr<ROOT_GroupFlyAnimator> greenManaGroupFlyAnimator;
    engine::Ptr<ROOT_SummaryCurrencyLabel> premiumCurrencyLabel;

    void fields(engine::Fields& f) override;

    const std::vector<engine::Ptr<SummaryStar>>& Stars() const { return stars; }
    SummaryStar* MainStar() const { return mainStar.get(); }
    engine::GameObject* BonusRewardsParent() const { return bonusRewardsParent.get(); }
    engine::GameObject* AdditionalRewardsParent() const { return additionalRewardsParent.get(); }
    ROOT_GroupFlyAnimator* VirtualGroupFlyAnimator() const { return virtualGroupFlyAnimator.get(); }
    ROOT_GroupFlyAnimator* RedManaGroupFlyAnimator() const { return redManaGroupFlyAnimator.get(); }
    ROOT_GroupFlyAnimator* BlueManaGroupFlyAnimator() const { return blueManaGroupFlyAnimator.get(); }
    ROOT_GroupFlyAnimator* GreenManaGroupFlyAnimator() const { return greenManaGroupFlyAnimator.get(); }
    bool PopupOpenAnimationFinished() const { return _popupOpenAnimationFinished; }
    const Rewards& BonusRewards() const { return _bonusRewards; }
    const Rewards& AdditionalRewards() const { return _additionalRewards; }
    int PremiumCurrencyCountOnLabel() const { return _premiumCurrencyCountOnLabel; }

    // --- Filled by the summary manager ---
    void ClearRewards();
    void ToggleBonusRewards(bool enable);
    void ToggleAdditionalRewards(bool enable);
    RewardPlaceHolder* CreateBonusReward(std::shared_ptr<LevelRewardEntity> entity,
                                         const RewardPlaceHolder& rewardTemplate, RewardGroup row);
    RewardPlaceHolder* CreateAdditionalReward(std::shared_ptr<LevelRewardEntity> entity,
                                              const RewardPlaceHolder& rewardTemplate, RewardGroup row);
    // Under the container's row of the group; under the popup itself for another value.
    RewardPlaceHolder* CreateReward(const RewardPlaceHolder& rewardTemplate, RewardGroup row,
                                    const ROOT_SummaryRewardsContainer* container);
    // None outside the stars.
    SummaryStar* GetStarByIndex(int index) const;
    void ToggleScorePanel(bool toggle);
    void SetScoreText(const std::string& scoreText);
    void TogglePremiumCurrencyLabel(bool show);
    void SetPremiumCurrencyLabelCount(int count);
    virtual void IncrementCoinCountOnLabel();
    // The button's earlier click handlers are replaced by the action.
    void ActivateContinueButton(std::function<void()> onContinueButtonClicked);
    void ActivateReplayButton(std::function<void()> onReplayButtonClicked);
    // The replay button as a reward-doubling button, usable once.
    void ActivateAdButton(std::function<void()> onAdButtonClicked, const std::string& doubleRewardLangKey,
                          bool isAdLimitReached);
    void SetCharactersAnimation(LevelRewardData::Entities mainRewards);
    void Open(int diamondsToAnimate, std::function<void()> onSingleDiamondAnimationEnd,
              std::function<void()> onMainAnimationEnd);
    // "LevelComplete", only while open.
    virtual void AnimateLevelComplete();
    virtual void InitButtons() {}

    // --- Base overrides ---
    // Opens with the canvas routine, the title and the win frames by the stars reached and the input view.
    void Open() override;
    // Raises SummaryPopupClosed.
    void Close() override;
    void OnOpenAnimationFinish() override;
    // The continue button's click while it is shown; otherwise the popup stays and answers false.
    bool TryHandlingEscape() override;

    // Shows the map, then closes.
    void Confirmation();
    virtual void OpenAnimation(int score, bool critterFound, bool diamondWon);
    void InitStarAt(int index, const LevelRewardEntity& entity);
    void InitMainStar(const LevelRewardEntity& entity);
    void RefreshStarsToAnimate() { _starsToAnimate.clear(); }
    engine::Routine WaitForPremiumCurrencyAnimation(std::string animationName, float overTime);
    void PlayAnimation(const std::string& trigger);
    static void PlayAnimation(RewardPlaceHolder& reward, const std::string& trigger);
    // The title's text key: a run that reached no star failed its level.
    static const char* TitleKey(bool anyStar) { return anyStar ? "ui_summary_passed" : "ui_summary_failed"; }
    // The last partial-fill trigger of the star reached by progress (0 to 1); empty for none.
    std::string GetTriggerForProgress(const std::string& starName, float progress) const;

    // --- Hooks the animation clips call by name ---
    void AnimateComet();
    virtual void ShowStars();
    void AnimateFillStarN(int n);
    void PlaySoundStar(int n);
    void PlaySoundLevelComplete();
    void PlaySoundBonusReward();
    void PlaySoundCoin();
    void AnimateDiamonds(float delayBetweenAnimations);
    void OnSingleDiamondEarnedAnimationEnd();
    void CollectCoinN(int n);
    void OnCoinsAnimationFinish();
    void AnimateBonusRewards(float delayBetweenAnimations);
    void AnimateAdditionalRewards(float delayBetweenAnimations);
    void InvokeRewardsActions(float animationDelay);
    void HideSideStars();
    void OnMainAnimationEnd();
    void StarAnimationFinished(const std::string& name);

protected:
    // The reward areas' containers.
    void start() override;

    std::vector<std::string> fillTriggers;

private:
    void PlayLevelCompleteAnimation();
    void InitStar(SummaryStar& star, const LevelRewardEntity& entity);
    RewardPlaceHolder* AddReward(Rewards& list, std::shared_ptr<LevelRewardEntity> entity,
                                 const RewardPlaceHolder& rewardTemplate, RewardGroup row,
                                 const ROOT_SummaryRewardsContainer* container);
    static void ReplaceClickHandlers(engine::Button& button, std::function<void()> action);
    engine::Routine DiamondsDropAnimation(float delayBetweenAnimations);
    engine::Routine AnimateRewards(Rewards rewards, float delayBetweenAnimations);
    engine::Routine InvokeActions(Rewards rewards, float delay);
    engine::Routine LagWorkaround();
    engine::Routine WaitAndSetCharactersAnimation(LevelRewardData::Entities mainRewards);
    engine::Routine WaitAndHideSideStars();

    engine::Ptr<ROOT_SummaryRewardsContainer> bonusRewardsParentContainer;
    engine::Ptr<ROOT_SummaryRewardsContainer> additionalRewardsParentContainer;
    std::vector<engine::Ptr<SummaryStar>> _starsToAnimate;
    Rewards _bonusRewards;
    Rewards _additionalRewards;
    std::function<void()> _onSingleDiamondAnimationEnd;
    std::function<void()> _onMainAnimationEnd;
    int _diamondsToAnimate = 0;
    int _premiumCurrencyCountOnLabel = 0;
    bool _popupOpenAnimationFinished = false;
};

// The character state to play for the main rewards (by how many there are and which are earned); empty
// for none.
std::string CharactersStateFor(const LevelRewardData::Entities& mainRewards);

}  // namespace Root
