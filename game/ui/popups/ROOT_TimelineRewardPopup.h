#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "game/core/util/Sprite.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Root {

class SkinableButton;
class SkinablePanel;

// The rewards a story timeline hands out: one row per icon and text; the close button runs the
// callback, then closes. The back key leaves it alone.
class ROOT_TimelineRewardPopup : public ROOT_Popup {
public:
    using ROOT_Popup::Close;
    using ROOT_Popup::Init;
    using ROOT_Popup::Open;
    // Icon and text of each row, in order.
    using Rewards = std::vector<std::pair<std::optional<Sprite>, std::string>>;

    engine::Ptr<engine::GameObject> rewardsParent;
    engine::Ptr<SkinableButton> closeButton;
    engine::Ptr<engine::GameObject> rewardObjectTemplate;
    engine::Ptr<SkinablePanel> headerPanel;

    void fields(engine::Fields& f) override;

    void Init(const Rewards& rewards, std::function<void()> onGetRewardCallback);
    // The header panel's parts shown with the title; isAwardTimeline changes nothing.
    void Open(const std::string& popupTitle, bool isAwardTimeline);
    bool TryHandlingEscape() override { return false; }
    void Close() override;

private:
    engine::Ptr<engine::Animator> _closeButtonAnimator;
};

}  // namespace Root
