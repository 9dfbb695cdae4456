/*
 * Holds what the bubble bodies share: the link to the owning bubble, the event subscriptions and
 * the helpers that switch parts of the balloon. A body gets its bubble through SetBubble, then
 * Init subscribes it on each show and onDisable drops those subscriptions. The helpers do nothing
 * while no bubble is set.
 */
#include "game/story/bubbles/BubbleComponent.h"

#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleUi.h"

namespace Root {

ENGINE_REGISTER_ABSTRACT(Root, BubbleComponent, engine::Component)
ENGINE_REGISTER_ABSTRACT(Root, SpritesBubbleComponent, Root::BubbleComponent)

void BubbleComponent::SetBubble(Bubble* newBubble) {
    bubble = newBubble;
    if (newBubble) bubbleSceneObject = &newBubble->gameObject();
}

void BubbleComponent::Init() { SubscribeToEvents(); }

// Pairs with Init: without this, each new show would add a second set of handlers and an event
// would run them twice.
void BubbleComponent::onDisable() { _subscriptions.clear(); }

void BubbleComponent::ShowNormalBackgrounds() const {
    const Bubble* owner = bubble.get();
    if (!owner) return;
    if (engine::Image* rectangle = owner->rectangularI.get()) rectangle->setSprite(owner->normalBackground);
    if (engine::Image* mask = owner->rectangularMaskImageI.get()) mask->setSprite(owner->normalBackgroundMask);
}

void BubbleComponent::SetTipShown(bool shown) const {
    if (const Bubble* owner = bubble.get()) SetObjectActive(owner->TipRT(), shown);
}

void BubbleComponent::SetRectangleShown(bool shown) const {
    if (const Bubble* owner = bubble.get()) SetObjectActive(owner->rectangularRT.get(), shown);
}

void BubbleComponent::ShowText(bool text) const {
    const Bubble* owner = bubble.get();
    if (!owner) return;
    SetObjectActive(owner->textRT.get(), text);
    SetObjectActive(owner->itemsRT.get(), !text);
}

// One flag drives both the tip and the masks, so a balloon without its tip has its masks off too.
void BubbleComponent::ShowPlainBalloon(bool withTipAndFill) const {
    Bubble* owner = bubble.get();
    if (!owner) return;
    SetTipShown(withTipAndFill);
    ShowNormalBackgrounds();
    owner->SetDefaultSize();
    SetRectangleShown(true);
    owner->SetMasksEnabled(withTipAndFill);
}

// Takes the current pictures at once; OnSetSprites only brings later changes.
void SpritesBubbleComponent::SetBubble(Bubble* newBubble) {
    BubbleComponent::SetBubble(newBubble);
    if (newBubble) sprites = newBubble->Sprites();
}

void SpritesBubbleComponent::OnSetSprites(const BubbleSprites& list) { sprites = list; }

void SpritesBubbleComponent::SubscribeToEvents() {
    Bubble* owner = bubble.get();
    if (owner) _subscriptions.push_back(owner->onSetSprites.subscribe(this, &SpritesBubbleComponent::OnSetSprites));
}

}  // namespace Root
