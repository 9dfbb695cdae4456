/*
 * Prepares a reward popup in two stages. Init or InitUnlockable fills the rows, starts the close
 * button's animation and wires the claim callback; Open then sets the skin, the visible parts and
 * the place among siblings before the base opening. Open uses the close button's animator found in
 * the first stage, so one of the two has to run before it. start records the header skin and
 * sibling index, which Open and CloseAfter use to undo the changes of a single opening.
 */
#include "game/ui/popups/ROOT_RewardPopup.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/skins/ImageSkinType.h"
#include "game/data/services/ITranslations.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/PopupParts.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinablePanel.h"
#include "game/ui/skins/SkinableText.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_RewardPopup, Root::ROOT_Popup)

void ROOT_RewardPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("rewardsParent", rewardsParent)("closeButton", closeButton)("claimButton", claimButton)(
        "rewardObjectTemplate", rewardObjectTemplate)("headerPanel", headerPanel)("backgroundPanel", backgroundPanel)(
        "itemBackground", itemBackground)("contentHeaderText", contentHeaderText)("rewardDescription", rewardDescription)(
        "unlockableRewardDescription", unlockableRewardDescription)("awardPanelSkinType", awardPanelSkinType)(
        "defaultPanelSkin", defaultPanelSkin)("bundlePurchaseController", bundlePurchaseController)(
        "closeButtonController", closeButtonController)("animateRewards", animateRewards);
}

void ROOT_RewardPopup::start() {
    ROOT_Popup::start();
    // Read from the panel itself, so it replaces a value loaded through fields.
    if (const SkinablePanel* panel = headerPanel.get()) defaultPanelSkin = panel->Skin();
    if (engine::Animator* animator = AnimationStateMachine()) animator->setEnabled(false);
    // Kept because Open may move the popup next to a sibling; SetStartSiblingIndex brings it back
    // here.
    startSiblingIndex = gameObject().siblingIndex();
}

void ROOT_RewardPopup::StartCloseButtonAnimation() {
    // Looked up afresh on each call. It becomes null without a close button, and Open and Close
    // then skip their animator steps.
    _closeButtonAnimator = closeButton ? closeButton->getComponent<engine::Animator>() : nullptr;
    engine::Animator* animator = _closeButtonAnimator.get();
    if (!animator) return;
    // Close leaves this animator disabled, so it has to be enabled again before it plays.
    animator->setEnabled(true);
    animator->play(CLOSE_BUTTON_STATE, 0, 0);
}

void ROOT_RewardPopup::WireCloseButton(std::function<void()> onGetRewardCallback) {
    if (itemBackground) {
        if (auto* image = itemBackground->getComponent<SkinableImage>()) image->SetSkin(ImageSkinType::F2PUnlockableAward);
    }
    // Without a close button the callback is dropped and never runs.
    if (SkinableButton* button = closeButton.get()) {
        PopupParts::WireCallbackThenClose(*button, std::move(onGetRewardCallback), *this);
    }
}

void ROOT_RewardPopup::Init(std::vector<PlayerReward> rewards, std::function<void()> onGetRewardCallback,
                            bool animateIncomingRewards) {
    ROOT_Popup::Init();
    StartCloseButtonAnimation();
    // The old rows go first, otherwise a reused popup would list earlier rewards beside the new
    // ones.
    if (engine::GameObject* parent = rewardsParent.get()) PopupParts::DestroyChildren(*parent);
    currentRewards = std::move(rewards);
    animateRewards = animateIncomingRewards;
    if (rewardsParent && rewardObjectTemplate) {
        // Walks the stored member, since the rewards parameter has been moved from.
        for (const PlayerReward& reward : currentRewards) {
            PopupParts::AddRow(*rewardObjectTemplate, *rewardsParent, reward.RewardIcon(), reward.RewardQuantity());
        }
    }
    WireCloseButton(std::move(onGetRewardCallback));
}

void ROOT_RewardPopup::InitUnlockable(std::optional<Sprite> icon, int quantity, const std::string& unlockableName,
                                      RewardType rewardType, const std::string& unlockableDescription,
                                      std::function<void()> onGetRewardCallback, bool animateUnlockableReward) {
    // This path does not run the base Init, unlike the Init overload for a list.
    StartCloseButtonAnimation();
    // The stored quantity is the plain number while the row adds a sign: 3 is stored as "3" and
    // shown as "+3", and 0 is stored as "0" and shown as nothing.
    currentRewards = {PlayerReward(icon, std::to_string(quantity), engine::Vector3{}, rewardType)};
    if (engine::GameObject* parent = rewardsParent.get()) PopupParts::DestroyChildren(*parent);
    animateRewards = animateUnlockableReward;
    if (rewardsParent && rewardObjectTemplate) {
        PopupParts::AddRow(*rewardObjectTemplate, *rewardsParent, icon, quantity > 0 ? "+" + std::to_string(quantity) : "");
    }
    PopupParts::SetLabel(contentHeaderText, ITranslations::Translate(unlockableName));
    PopupParts::SetLabel(unlockableRewardDescription, ITranslations::Translate(unlockableDescription));
    WireCloseButton(std::move(onGetRewardCallback));
}

void ROOT_RewardPopup::Open(const std::string& popupTitle, const std::string& popupDescription, bool isAwardTimeline,
                            bool isSingleReward, bool isHeaderActive, bool isPresentActive,
                            const engine::GameObject* sibling, bool isButtonBlocked) {
    SkinablePanel* panel = headerPanel.get();
    PopupParts::ShowPanelParts(panel, true);
    // Starts from the recorded skin, because an earlier timeline opening may have left the award
    // skin on the panel.
    if (panel) panel->skinType = defaultPanelSkin;
    PopupParts::SetShown(backgroundPanel, isSingleReward);
    PopupParts::SetShown(itemBackground, isSingleReward);
    PopupParts::SetShown(claimButton, isSingleReward);
    // A single reward shows the claim button and locks the close button; a list does the opposite.
    if (SkinableButton* button = closeButton.get()) button->setInteractable(!isSingleReward);
    PopupParts::SetShown(rewardDescription, !popupDescription.empty());
    if (!popupDescription.empty()) PopupParts::SetLabel(rewardDescription, ITranslations::Translate(popupDescription));
    if (panel && isAwardTimeline) panel->skinType = awardPanelSkinType;
    // Checked after the award skin is chosen, so an award skin of None hides the panel parts as
    // well.
    if (panel && panel->skinType == PanelSkinType::None) PopupParts::ShowPanelParts(panel, false);
    // Applied only now that the skin type is final.
    if (panel) panel->UIGameSkin();
    PopupParts::SetLabel(header, popupTitle);
    // Comes after the skin steps, so an inactive header stays hidden whatever its skin.
    if (!isHeaderActive) PopupParts::ShowPanelParts(panel, false);
    // A sibling at index 4 puts the popup at index 5.
    if (sibling) gameObject().setSiblingIndex(sibling->siblingIndex() + 1);
    // Can only lock the button further; false keeps the choice made above from isSingleReward.
    if (SkinableButton* button = closeButton.get(); button && isButtonBlocked) button->setInteractable(false);
    ROOT_Popup::Open();
    if (engine::Animator* animator = _closeButtonAnimator.get()) {
        animator->setController(isPresentActive ? closeButtonController : bundlePurchaseController);
    }
}

void ROOT_RewardPopup::Close() {
    ROOT_Popup::Close();
    if (engine::Animator* animator = _closeButtonAnimator.get()) animator->setEnabled(false);
}

void ROOT_RewardPopup::CloseAfter(float delay) { startRoutine(CloseAfterRoutine(delay)); }

engine::Routine ROOT_RewardPopup::CloseAfterRoutine(float delay) {
    // Measured in real time, so it does not depend on the game's own clock.
    co_await engine::WaitRealSeconds{delay};
    Close();
    SetStartSiblingIndex();
    // The dim is updated last, once the popup is closed and back in its place, so it works from
    // the final order.
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->UpdatePopupDim();
}

void ROOT_RewardPopup::SetStartSiblingIndex() { gameObject().setSiblingIndex(startSiblingIndex); }

void ROOT_RewardPopup::ClearText() {
    // Init for a list does not touch the two unlockable labels, so texts from an earlier
    // InitUnlockable stay until this runs. The popup title is not cleared.
    PopupParts::SetLabel(contentHeaderText, "");
    PopupParts::SetLabel(unlockableRewardDescription, "");
    PopupParts::SetLabel(rewardDescription, "");
}

}  // namespace Root
