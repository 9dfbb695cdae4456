#pragma once

#include "engine/core/ptr_field.h"
#include "game/levels/ROOT_MinigameReward.h"

namespace engine {
class Sprite;
}

namespace TimeManagement {

class ItemMaker;

// The reward of a restock minigame: its stars decide how much the item maker's next restock adds.
class TM_RestockReward : public Root::ROOT_MinigameReward {
public:
    engine::Ptr<engine::Sprite> restockItemSprite;
    engine::Ptr<engine::Sprite> restockItemBackground;
    engine::Ptr<engine::Sprite> restockItemFrame;
    engine::Ptr<engine::Animator> restockItemAnimator;
    engine::Ptr<ItemMaker> itemMaker;

    void ConnectMinigame(Root::ROOT_Minigame& minigame) override;
    void Init() override;
    using Root::ROOT_MinigameReward::Init;
    bool PrepareStar1(Root::MinigamePopup* popup, engine::RawImage*& image, engine::Animator*& animator) override;
    bool PrepareStar2(Root::MinigamePopup* popup, engine::RawImage*& image, engine::Animator*& animator) override;
    bool PrepareStar3(Root::MinigamePopup* popup, engine::RawImage*& image, engine::Animator*& animator) override;
    void SetPopupSprites(Root::MinigamePopup* popup) override;
};

}  // namespace TimeManagement
