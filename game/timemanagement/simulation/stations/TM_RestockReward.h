#pragma once

#include <optional>

#include "engine/core/ptr_field.h"
#include "game/core/util/Sprite.h"
#include "game/levels/modes/ROOT_MinigameReward.h"

namespace TimeManagement {

class ItemMaker;

// The reward of a restock minigame: its stars decide how much the item maker's next restock adds.
class TM_RestockReward : public Root::ROOT_MinigameReward {
public:
    std::optional<Root::Sprite> restockItemSprite;
    std::optional<Root::Sprite> restockItemBackground;
    std::optional<Root::Sprite> restockItemFrame;
    engine::Ptr<engine::Animator> restockItemAnimator;
    engine::Ptr<ItemMaker> itemMaker;

    // Only the mode's own gameplay core restocks: it takes the thresholds and the item maker.
    void ConnectMinigame(Root::ROOT_Minigame& minigame) override;
    // The item maker becomes a minigame stocker that adds nothing until a run reached stars.
    void Init() override;
    using Root::ROOT_MinigameReward::Init;
    // The star shows the restocked item with its own animator, when both are set.
    bool PrepareStar1(Root::MinigamePopup* popup, engine::RawImage*& image, engine::Animator*& animator) override;
    bool PrepareStar2(Root::MinigamePopup* popup, engine::RawImage*& image, engine::Animator*& animator) override;
    bool PrepareStar3(Root::MinigamePopup* popup, engine::RawImage*& image, engine::Animator*& animator) override;
    // The popup's stars, their backgrounds and frames show the restocked item's pictures that are set.
    void SetPopupSprites(Root::MinigamePopup* popup) override;

    void fields(engine::Fields& f) override;

private:
    bool PrepareStar(engine::RawImage* image, engine::Animator*& animator) const;
};

}  // namespace TimeManagement
