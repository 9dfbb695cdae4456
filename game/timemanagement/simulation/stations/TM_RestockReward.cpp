/*
 * Links a minigame's scoring and its result popup to the item maker that is to be restocked. Init
 * marks the item maker for restocking by minigame, ConnectMinigame gives it to the gameplay core
 * along with the thresholds, and the popup methods put the item's pictures on the stars. A picture
 * that is not set leaves that part of the popup as it was.
 */
#include "game/timemanagement/simulation/stations/TM_RestockReward.h"

#include "engine/anim/animator.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/timemanagement/base/TM_GameplayScoring.h"
#include "game/timemanagement/simulation/stations/ItemMaker.h"
#include "game/ui/popups/MinigamePopup.h"
#include "game/ui/skins/SkinParts.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_RestockReward, Root::ROOT_MinigameReward)

namespace {

// The sprite's picture on each image that exists; nothing for an unset sprite.
void ShowOn(const std::optional<Root::Sprite>& sprite, std::initializer_list<engine::RawImage*> images) {
    if (!sprite) return;
    const std::shared_ptr<engine::Sprite> shown = Root::SkinParts::EngineSprite(sprite);
    if (!shown) return;
    for (engine::RawImage* image : images) {
        if (image) image->setTexture(shown->texture());
    }
}

}  // namespace

void TM_RestockReward::ConnectMinigame(Root::ROOT_Minigame& minigame) {
    auto* core = dynamic_cast<TM_GameplayScoring*>(&minigame);
    if (!core) return;
    CopyThresholdsInto(minigame);
    core->restockItemMaker = itemMaker;
}

void TM_RestockReward::Init() {
    Root::ROOT_MinigameReward::Init();
    if (itemMaker) itemMaker->SetItemMakerAsMinigameRestock();
}

bool TM_RestockReward::PrepareStar(engine::RawImage* image, engine::Animator*& animator) const {
    // One missing part is enough to give up. The animator is cleared so that the caller does not
    // go on with an old one, and the image has not been touched yet.
    if (!restockItemSprite || !restockItemAnimator) {
        animator = nullptr;
        return false;
    }
    // A null image is skipped by ShowOn, and the animator is still handed out.
    ShowOn(restockItemSprite, {image});
    animator = restockItemAnimator.get();
    return true;
}

bool TM_RestockReward::PrepareStar1(Root::MinigamePopup*, engine::RawImage*& image, engine::Animator*& animator) {
    // The three stars look alike, so the star's number and the popup play no part. The image
    // pointer is passed by value from here on, so the caller's pointer stays the same and only the
    // texture changes.
    return PrepareStar(image, animator);
}

bool TM_RestockReward::PrepareStar2(Root::MinigamePopup*, engine::RawImage*& image, engine::Animator*& animator) {
    return PrepareStar(image, animator);
}

bool TM_RestockReward::PrepareStar3(Root::MinigamePopup*, engine::RawImage*& image, engine::Animator*& animator) {
    return PrepareStar(image, animator);
}

void TM_RestockReward::SetPopupSprites(Root::MinigamePopup* popup) {
    if (!popup) return;
    // The three groups are independent: a reward with just an item picture keeps the popup's own
    // backgrounds and frames.
    ShowOn(restockItemSprite, {popup->star1Image.get(), popup->star2Image.get(), popup->star3Image.get()});
    ShowOn(restockItemBackground,
           {popup->star1Background.get(), popup->star2Background.get(), popup->star3Background.get()});
    ShowOn(restockItemFrame, {popup->star1Frame.get(), popup->star2Frame.get(), popup->star3Frame.get()});
}

void TM_RestockReward::fields(engine::Fields& f) {
    Root::ROOT_MinigameReward::fields(f);
    f("restockItemSprite", restockItemSprite)("restockItemBackground", restockItemBackground)(
        "restockItemFrame", restockItemFrame)("restockItemAnimator", restockItemAnimator)("itemMaker", itemMaker);
}

}  // namespace TimeManagement
