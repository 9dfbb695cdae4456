#include "game/timemanagement/simulation/stations/TM_RestockReward.h"

#include "engine/anim/animator.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "game/timemanagement/flow/level/TM_GameplayCore.h"
#include "game/timemanagement/simulation/stations/ItemMaker.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_RestockReward, Root::ROOT_MinigameReward)

void TM_RestockReward::ConnectMinigame(Root::ROOT_Minigame& minigame) {
    auto* core = dynamic_cast<TM_GameplayCore*>(&minigame);
    if (!core) return;
    CopyThresholdsInto(minigame);
    core->restockItemMaker = itemMaker;
}

void TM_RestockReward::Init() {
    if (itemMaker) itemMaker->SetItemMakerAsMinigameRestock();
}

bool TM_RestockReward::PrepareStar(engine::RawImage* image, engine::Animator*& animator) const {
    if (!restockItemSprite || !restockItemAnimator) {
        animator = nullptr;
        return false;
    }
    if (image) image->setTexture(restockItemSprite->texture());
    animator = restockItemAnimator.get();
    return true;
}

bool TM_RestockReward::PrepareStar1(Root::MinigamePopup*, engine::RawImage*& image, engine::Animator*& animator) {
    return PrepareStar(image, animator);
}

bool TM_RestockReward::PrepareStar2(Root::MinigamePopup*, engine::RawImage*& image, engine::Animator*& animator) {
    return PrepareStar(image, animator);
}

bool TM_RestockReward::PrepareStar3(Root::MinigamePopup*, engine::RawImage*& image, engine::Animator*& animator) {
    return PrepareStar(image, animator);
}

// The shared popup's star images belong to the minigames layer, which swaps them itself.
void TM_RestockReward::SetPopupSprites(Root::MinigamePopup*) {}

}  // namespace TimeManagement
