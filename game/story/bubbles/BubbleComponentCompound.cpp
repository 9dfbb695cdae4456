/*
 * Shows one item beside a sign and slides each added ingredient onto it, then swaps in the
 * combined picture. ComponentSpecificUpdate resets the row to the bubble's first sprite;
 * AddCompoundItem starts a slide that ends in OnMovingRightItemComplete, which may go on to hide
 * the bubble. _updatedItem carries the combined picture between those two, and a set value is read
 * as a slide still running. After the icons change, RelayoutItems fits the balloon to the row, and
 * during combining GrowBubble then animates it to that size.
 */
#include "game/story/bubbles/BubbleComponentCompound.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleCanvasAccess.h"
#include "game/story/bubbles/BubbleUi.h"

namespace Root {

ENGINE_REGISTER(Root, BubbleComponentCompound, Root::BubbleComponent)
ENGINE_METHOD(BubbleComponentCompound, OnMovingRightItemComplete)
ENGINE_METHOD(BubbleComponentCompound, SetWidth)
ENGINE_METHOD(BubbleComponentCompound, SetHeight)
ENGINE_METHOD(BubbleComponentCompound, SetItemAlpha)

void BubbleComponentCompound::fields(engine::Fields& f) {
    f("compoundItemsRT", compoundItemsRT)("rightItemRI", rightItemRI)("rightItemRT", rightItemRT)(
        "leftItemRI", leftItemRI)("leftItemRT", leftItemRT)("signT", signT)("signRT", signRT);
}

// Keeps the sign's authored text, because AddCompoundItem can blank it and Init has to put it back
// for the next show.
void BubbleComponentCompound::awake() {
    if (compoundItemsRT) _compoundItemsLayoutGroup = compoundItemsRT->getComponent<engine::HorizontalLayoutGroup>();
    if (signT) _signSymbol = signT->text();
}

void BubbleComponentCompound::SetBubble(Bubble* newBubble) {
    BubbleComponent::SetBubble(newBubble);
    if (!newBubble || !signT) return;
    signT->setFont(newBubble->font);
    signT->setFontSize(newBubble->fontSize);
}

void BubbleComponentCompound::Init() {
    BubbleComponent::Init();
    if (signT) signT->setText(_signSymbol);
}

void BubbleComponentCompound::ComponentSpecificUpdate() {
    Bubble* owner = bubble.get();
    if (!owner) return;
    ShowNormalBackgrounds();
    SetTipShown(true);
    owner->SetMasksEnabled(false);
    SetObjectActive(owner->textRT.get(), false);
    SetObjectActive(owner->itemsRT.get(), false);
    SetRectangleShown(true);
    SetObjectActive(compoundItemsRT.get(), true);

    // The right icon starts active but empty and transparent; it becomes visible when
    // AddCompoundItem gives it a picture.
    ShowItem(rightItemRI.get(), nullptr);
    SetObjectActive(rightItemRI.get(), true);
    SetGraphicAlpha(rightItemRI.get(), 0);
    // Only the first sprite is used here; further ones in the list are ignored.
    const BubbleSprites& sprites = owner->Sprites();
    if (!sprites.empty() && sprites.front()) {
        ShowItem(leftItemRI.get(), sprites.front());
        // Both icons take the first item's size, so the slide lands on it exactly.
        if (rightItemRT) SetRectSize(rightItemRT.get(), SizeOf(leftItemRT.get()));
    } else {
        ShowItem(leftItemRI.get(), nullptr);
        SetGraphicAlpha(leftItemRI.get(), 0);
        ROOT_DebugManager::Error("There are no sprites for compound!");
    }
    RelayoutItems();
    // A slide left from before would go on moving the right icon and end in
    // OnMovingRightItemComplete, on icons that have just been reset.
    if (leftItemRT) engine::Tween::stopAll(leftItemRT->gameObject());
    if (rightItemRT) engine::Tween::stopAll(rightItemRT->gameObject());
    _updatedItem = nullptr;
}

// With either sprite missing no slide starts, but the close flag, the blanked sign and the
// realignment still take effect. The flag belongs to the latest call: a new item added during a
// slide also replaces that slide's choice to close.
void BubbleComponentCompound::AddCompoundItem(std::shared_ptr<engine::Sprite> addedItem,
                                              std::shared_ptr<engine::Sprite> newUpdatedItem,
                                              bool closeAfterCombine) {
    _shouldCloseAfterCombine = closeAfterCombine;
    if (closeAfterCombine && signT) signT->setText("");
    Bubble* owner = bubble.get();
    if (owner && addedItem && newUpdatedItem) {
        // A slide still running: its combined item shows at once and the new slide takes over.
        if (_updatedItem) ShowItem(leftItemRI.get(), std::exchange(_updatedItem, nullptr));
        // Stopping the old slide keeps its completion from firing in the middle of the new one and
        // showing the new combined picture too early.
        if (leftItemRT) engine::Tween::stopAll(leftItemRT->gameObject());
        if (rightItemRT) engine::Tween::stopAll(rightItemRT->gameObject());
        SetObjectActive(rightItemRI.get(), true);
        ShowItem(rightItemRI.get(), addedItem);
        SetGraphicAlpha(rightItemRI.get(), 1);
        if (rightItemRT) rightItemRT->setLocalPosition({0, 0, 0});
        SetGraphicAlpha(leftItemRI.get(), 1);
        // The layout has to run before the slide is made: the tween's target is the left icon's
        // position, which depends on the new icon sizes.
        RelayoutItems();
        GrowBubble();
        // The slide ends after 0.51 s, delay included. The completion is looked up by its name as
        // a string, so renaming the method means changing this string and its registration too.
        if (rightItemRT && leftItemRT) {
            engine::Tween::moveLocal(rightItemRT->gameObject(), leftItemRT->localPosition(), 0.5f)
                .setDelay(0.01f)
                .setEase(engine::Ease::OutQuad)
                .setIgnoreTimeScale()
                .setOnCompleteTarget(*this, "OnMovingRightItemComplete");
        }
        // Stored only now, after the check above has used up the result of an interrupted slide.
        _updatedItem = std::move(newUpdatedItem);
    }
    AlignSceneBubbles(false);
}

// Empties the right icon and gives the left one the combined picture before the layout runs, so
// the balloon is sized for the new picture. The emptied icon keeps its last size, since ShowItem
// resizes only when there is a texture.
void BubbleComponentCompound::OnMovingRightItemComplete() {
    SetObjectActive(rightItemRI.get(), true);
    ShowItem(rightItemRI.get(), nullptr);
    ShowItem(leftItemRI.get(), _updatedItem);
    SetGraphicAlpha(leftItemRI.get(), 0);
    _updatedItem = nullptr;
    RelayoutItems();
    GrowBubble();
    SetGraphicAlpha(rightItemRI.get(), 0);
    if (!leftItemRT) return;
    // Hide is attached to the end of this tween, so a closing bubble stays for 0.35 s after the
    // slide has landed.
    engine::TweenDescriptor closing = engine::Tween::value(leftItemRT->gameObject(), 0.f, 1.f, 0.35f);
    closing.setEase(engine::Ease::OutExpo).setIgnoreTimeScale();
    if (_shouldCloseAfterCombine && bubble) closing.setOnCompleteTarget(*bubble, "Hide");
}

// Expects RelayoutItems to have run, since the bubble's Size() is the target of both tweens.
void BubbleComponentCompound::GrowBubble() const {
    Bubble* owner = bubble.get();
    if (!owner) return;
    engine::GameObject& object = owner->gameObject();
    // Width and height tweens of an earlier growth are stopped by name, so that two of them never
    // drive the same side; other tweens on the bubble object go on.
    engine::Tween::stop(object, TWEEN_FROM_X_TO_X_NAME);
    engine::Tween::stop(object, TWEEN_FROM_Y_TO_Y_NAME);
    owner->SetIsHiding(false);
    owner->SetAlpha(1);
    // From the size the balloon shows now, scale included, to the size its items need.
    const engine::RectTransform* rect = RectOf(&object);
    // A rect 200 wide at scale 0.5 shows 100 wide, so the growth starts from 100 and does not
    // jump. The absolute value keeps the start positive when a flipped bubble has a negative
    // scale.
    const engine::Vector3 scale = object.transform().localScale();
    const engine::Vector2 shown =
        rect ? engine::Vector2{rect->width() * std::abs(scale.x), rect->height() * std::abs(scale.y)} : owner->Size();
    owner->RefreshScaleMinMax();
    engine::Tween::value(object, shown.x, owner->Size().x, 0.25f)
        .setName(TWEEN_FROM_X_TO_X_NAME)
        .setEase(engine::Ease::Linear)
        .setIgnoreTimeScale()
        .setOnUpdateTarget(*owner, "SetWidth");
    engine::Tween::value(object, shown.y, owner->Size().y, 0.25f)
        .setName(TWEEN_FROM_Y_TO_Y_NAME)
        .setEase(engine::Ease::Linear)
        .setIgnoreTimeScale()
        .setOnUpdateTarget(*owner, "SetHeight");
}

// A 128 by 64 texture with an iconsScale of 0.5 gives an icon of 64 by 32. Without a texture the
// icon keeps the size it had.
void BubbleComponentCompound::ShowItem(engine::RawImage* icon, const std::shared_ptr<engine::Sprite>& sprite) const {
    if (!icon) return;
    const std::shared_ptr<engine::Texture2D> texture = sprite ? sprite->texture() : nullptr;
    icon->setTexture(texture);
    const Bubble* owner = bubble.get();
    if (texture && owner) SetRectSize(&icon->rectTransform(), texture->size() * owner->iconsScale);
}

// Runs the layout by hand and forces the canvases to update, because the row's size is read
// straight afterwards; waiting for the regular layout would size the balloon from the old row.
void BubbleComponentCompound::RelayoutItems() const {
    if (engine::HorizontalLayoutGroup* group = _compoundItemsLayoutGroup.get()) {
        group->calculateLayoutInputHorizontal();
        group->setLayoutHorizontal();
    }
    engine::Canvas::forceUpdateCanvases();
    if (Bubble* owner = bubble.get()) owner->ApplySizeRule(SizeOf(compoundItemsRT.get()), owner->tipMarginY);
}

void BubbleComponentCompound::SetWidth(float value) {
    if (Bubble* owner = bubble.get()) owner->SetWidth(value);
}

void BubbleComponentCompound::SetHeight(float value) {
    if (Bubble* owner = bubble.get()) owner->SetHeight(value);
}

void BubbleComponentCompound::SetItemAlpha(float value) { SetGraphicAlpha(leftItemRI.get(), value); }

// An empty right icon is held at alpha 0 whatever the bubble's alpha is, so a fade does not reveal
// it.
void BubbleComponentCompound::OnSetAlpha(float alpha) {
    SetGraphicAlpha(leftItemRI.get(), alpha);
    const engine::RawImage* right = rightItemRI.get();
    SetGraphicAlpha(rightItemRI.get(), right && right->texture() ? alpha : 0);
    SetGraphicAlpha(signT.get(), alpha);
}

// Forgets the pending result, so the next AddCompoundItem does not mistake it for a slide still
// running.
void BubbleComponentCompound::OnDeactivate() { _updatedItem = nullptr; }

void BubbleComponentCompound::SubscribeToEvents() {
    Bubble* owner = bubble.get();
    if (!owner) return;
    _subscriptions.push_back(owner->onSetAlpha.subscribe(this, &BubbleComponentCompound::OnSetAlpha));
    _subscriptions.push_back(owner->onDeactivate.subscribe(this, &BubbleComponentCompound::OnDeactivate));
}

}  // namespace Root
