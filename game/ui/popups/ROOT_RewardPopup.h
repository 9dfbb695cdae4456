#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/skins/PanelSkinType.h"
#include "game/core/util/Sprite.h"
#include "game/data/economy/PlayerReward.h"
#include "game/data/economy/RewardType.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Root {

class SkinableButton;
class SkinablePanel;
class SkinableText;

// The popup listing rewards the player gets, one row per reward, or one unlockable reward with its
// name and description; the close button claims (runs the callback) and closes.
class ROOT_RewardPopup : public ROOT_Popup {
public:
    using ROOT_Popup::Close;
    using ROOT_Popup::Init;
    using ROOT_Popup::Open;

    static constexpr const char* CLOSE_BUTTON_STATE = "RewardPopup";

    engine::Ptr<engine::GameObject> rewardsParent;
    engine::Ptr<SkinableButton> closeButton;
    engine::Ptr<SkinableButton> claimButton;
    engine::Ptr<engine::GameObject> rewardObjectTemplate;
    engine::Ptr<SkinablePanel> headerPanel;
    engine::Ptr<engine::GameObject> backgroundPanel;
    engine::Ptr<engine::GameObject> itemBackground;  // carries a skinnable image
    engine::Ptr<SkinableText> contentHeaderText;
    engine::Ptr<SkinableText> rewardDescription;
    engine::Ptr<SkinableText> unlockableRewardDescription;
    PanelSkinType awardPanelSkinType = PanelSkinType::None;
    PanelSkinType defaultPanelSkin = PanelSkinType::None;
    // Animation controllers of the close button, by name.
    std::string bundlePurchaseController;
    std::string closeButtonController;

    void fields(engine::Fields& f) override;

    // The base Init, then one row per reward and the close button wired.
    virtual void Init(std::vector<PlayerReward> rewards, std::function<void()> onGetRewardCallback,
                      bool animateIncomingRewards);
    // One row for an unlockable: its icon and "+quantity" (nothing for 0 or less), its translated name
    // and description.
    void InitUnlockable(std::optional<Sprite> icon, int quantity, const std::string& unlockableName,
                        RewardType rewardType, const std::string& unlockableDescription,
                        std::function<void()> onGetRewardCallback, bool animateUnlockableReward);
    // The title untranslated, the description translated; sibling, when given, has the popup just above it.
    void Open(const std::string& popupTitle, const std::string& popupDescription, bool isAwardTimeline,
              bool isSingleReward, bool isHeaderActive, bool isPresentActive,
              const engine::GameObject* sibling = nullptr, bool isButtonBlocked = false);
    // Closes after delay real seconds and goes back to its place among its siblings.
    void CloseAfter(float delay);
    void SetStartSiblingIndex();
    void ClearText();
    void Close() override;

    const std::vector<PlayerReward>& CurrentRewards() const { return currentRewards; }
    bool AnimateRewards() const { return animateRewards; }
    engine::Animator* CloseButtonAnimator() const { return _closeButtonAnimator.get(); }

protected:
    // Also the default header skin and the popup's place among its siblings.
    void start() override;

    std::vector<PlayerReward> currentRewards;
    bool animateRewards = true;
    int32_t startSiblingIndex = 0;

private:
    void StartCloseButtonAnimation();
    void WireCloseButton(std::function<void()> onGetRewardCallback);
    engine::Routine CloseAfterRoutine(float delay);

    engine::Ptr<engine::Animator> _closeButtonAnimator;
};

}  // namespace Root
