/*
 * Fills a popup with one row per reward and ties its close button to a callback. Init builds the
 * rows and wires the button, the titled Open sets the header before the base popup opens, and
 * Close lets the base popup close before it stops the button's animation.
 */
#include "game/ui/popups/ROOT_TimelineRewardPopup.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/ui/popups/PopupParts.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinablePanel.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_TimelineRewardPopup, Root::ROOT_Popup)

void ROOT_TimelineRewardPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("rewardsParent", rewardsParent)("closeButton", closeButton)("rewardObjectTemplate", rewardObjectTemplate)(
        "headerPanel", headerPanel);
}

void ROOT_TimelineRewardPopup::Init(const Rewards& rewards, std::function<void()> onGetRewardCallback) {
    ROOT_Popup::Init();
    _closeButtonAnimator = closeButton ? closeButton->getComponent<engine::Animator>() : nullptr;
    // Close leaves this animator disabled, so a popup that is used again needs it enabled here.
    if (engine::Animator* animator = _closeButtonAnimator.get()) animator->setEnabled(true);
    if (engine::GameObject* parent = rewardsParent.get()) {
        // Rows from an earlier Init go first, so a second call does not pile them up; without a
        // template the parent then stays empty.
        PopupParts::DestroyChildren(*parent);
        if (rewardObjectTemplate) {
            for (const auto& [icon, text] : rewards) PopupParts::AddRow(*rewardObjectTemplate, *parent, icon, text);
        }
    }
    if (SkinableButton* button = closeButton.get()) {
        PopupParts::WireCallbackThenClose(*button, std::move(onGetRewardCallback), *this);
    }
}

void ROOT_TimelineRewardPopup::Open(const std::string& popupTitle, bool /*isAwardTimeline*/) {
    PopupParts::ShowPanelParts(headerPanel.get(), true);
    PopupParts::SetLabel(header, popupTitle);
    ROOT_Popup::Open();
}

void ROOT_TimelineRewardPopup::Close() {
    ROOT_Popup::Close();
    if (engine::Animator* animator = _closeButtonAnimator.get()) animator->setEnabled(false);
}

}  // namespace Root
