#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/util/Sprite.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Root {

class BriefingStar;
class RewardPlaceHolder;

// The popup shown before a level: its number or header, stars, the rewards to win in three areas, a
// preview, the shared panels and the play button (or a yes/no choice in its place). The framework's
// briefing manager fills and opens it; each mode's briefing manager adds its rewards and texts.
class ROOT_BriefingPopup : public ROOT_Popup {
public:
    using ROOT_Popup::Close;
    using ROOT_Popup::Open;

    engine::Ptr<engine::Text> mlHeader;     // in place of the level number for mystery-location levels
    engine::Ptr<engine::Text> levelNumber;
    engine::Ptr<engine::Text> contentHeaderText;
    engine::Ptr<engine::GameObject> starsLayout;
    engine::Ptr<engine::Button> playButton;
    engine::Ptr<engine::Transform> mainLayout;  // where the shared panels go
    engine::Ptr<engine::Transform> levelRewardsMainParent;
    engine::Ptr<engine::Transform> mainRewardsParent;
    engine::Ptr<engine::Transform> bonusRewardsParent;
    engine::Ptr<engine::Transform> additionalRewardsParent;
    engine::Ptr<engine::Image> levelPreview;
    engine::Ptr<engine::Transform> multiplayerPlaceForScore;
    std::vector<engine::Ptr<BriefingStar>> stars = std::vector<engine::Ptr<BriefingStar>>(3);  // set in the scene
    engine::Ptr<engine::GameObject> choiceButtons;
    engine::Ptr<engine::Button> choiceButtonYes;
    engine::Ptr<engine::Button> choiceButtonNo;

    void fields(engine::Fields& f) override;

    engine::Button* PlayButton() const { return playButton.get(); }
    engine::Transform* MainLayout() const { return mainLayout.get(); }
    // The level shown while open; empty when closed.
    const std::string& CurrentlyShownLevelID() const { return _currentlyShownLevelID; }
    void SetCurrentlyShownLevelID(const std::string& levelID) { _currentlyShownLevelID = levelID; }
    using RewardList = std::vector<engine::Ptr<RewardPlaceHolder>>;
    const RewardList& MainRewards() const { return _mainRewards; }
    const RewardList& BonusRewards() const { return _bonusRewards; }
    const RewardList& AdditionalRewards() const { return _additionalRewards; }
    // One more object of a mode's own, destroyed with the next ClearUI.
    void SetExternalPanelObject(engine::GameObject* object) { _externalPanelObject = object; }

    // The return button returns, then runs onBackCallback when given; a given onCloseCallback runs
    // after every later close. Opening takes the controller focus.
    void Open(const std::string& levelID, std::function<void()> onBackCallback, std::function<void()> onCloseCallback);
    // The base close, then the close action; no level shown any more.
    void Close() override;
    void OnViewReturn() override;
    // The play button runs the callback, then OnStartClickCallback, on each click.
    void InitPlayButton(std::function<void()> onClickCallback);
    virtual void OnStartClickCallback() {}

    // A copy of the template in that area, listed there; without a template none (an error), unlisted.
    RewardPlaceHolder* SpawnMainReward(const RewardPlaceHolder* rewardTemplate);
    RewardPlaceHolder* SpawnBonusReward(const RewardPlaceHolder* rewardTemplate);
    RewardPlaceHolder* SpawnAdditionalReward(const RewardPlaceHolder* rewardTemplate);
    RewardPlaceHolder* SpawnReward(const RewardPlaceHolder* rewardTemplate, engine::Transform* parent);

    void ToggleBonusRewardParent(bool show);
    void ToggleAdditionalRewardParent(bool show);
    // Also shows the label.
    void SetLevelText(const std::string& val);
    void ToggleLevelText(bool show);
    void SetMLHeaderText(const std::string& val);
    void ToggleMLHeader(bool show);
    // Also shows the preview.
    void SetLevelPreviewSprite(const std::optional<Sprite>& sprite);
    void ToggleLevelPreview(bool show);
    // 1: the first star alone, in the second's place and size; 2: the third hidden; others: no change.
    void SetAmountOfStarsOnNavbar(int starsAmount);
    // true: the choice buttons instead of play, each given callback replacing that button's handlers;
    // false: play instead of them, both losing their handlers.
    void ShowChoiceButtons(bool setActive, std::function<void()> yesButtonCallback,
                           std::function<void()> noButtonCallback);
    // Neither the choice buttons nor play; the choice buttons lose their handlers.
    void HideButtons();
    void RefreshBriefingStars() {}

    // Destroys every spawned reward.
    void ClearAllRewardsObjects();
    // The rewards and the mode's extra object.
    void ClearUI();

private:
    RewardPlaceHolder* SpawnListed(const RewardPlaceHolder* rewardTemplate, const engine::Ptr<engine::Transform>& parent,
                                   RewardList& list);
    static void ClearRewardPlaceHolderList(RewardList& list);
    BriefingStar* Star(size_t index) const;
    void ClearChoiceHandlers();
    void RebuildRewardLayouts();

    std::string _currentlyShownLevelID;
    RewardList _mainRewards;
    RewardList _bonusRewards;
    RewardList _additionalRewards;
    engine::Ptr<engine::GameObject> _externalPanelObject;
    std::function<void()> _onCloseAction;
};

}  // namespace Root
