/*
 * Tints a bubble's tip mask and rectangular mask with one colour and refreshes the mask sizes on
 * each component update, while the no-tip variant asks for the plain balloon with the opposite
 * flag.
 */
#include "game/story/bubbles/ROOT_BubbleComponentFill.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "game/story/bubbles/Bubble.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_BubbleComponentFill, Root::BubbleComponent)
ENGINE_REGISTER(Root, BubbleComponentSimpleNoTip, Root::BubbleComponent)

namespace {

void Tint(engine::Graphic* graphic, engine::Color color) {
    if (!graphic) return;
    graphic->color = {color.r, color.g, color.b, graphic->color.a};
    graphic->setDirty();
}

}  // namespace

void ROOT_BubbleComponentFill::fields(engine::Fields& f) { f("fillColor", fillColor); }

void ROOT_BubbleComponentFill::SetBubble(Bubble* newBubble) {
    // The base call comes first because SetFillColor reaches the masks through the bubble member.
    BubbleComponent::SetBubble(newBubble);
    SetFillColor(fillColor);
}

void ROOT_BubbleComponentFill::SetFillColor(engine::Color fc) {
    // The colour is remembered even while there is no bubble to tint. fillColor stays as it was,
    // so the next SetBubble returns to it.
    currentColor = fc;
    const Bubble* owner = bubble.get();
    if (!owner) return;
    Tint(owner->TipMaskImageRI(), fc);
    Tint(owner->rectangularMaskImageI.get(), fc);
}

void ROOT_BubbleComponentFill::ComponentSpecificUpdate() {
    ShowPlainBalloon(true);
    if (Bubble* owner = bubble.get()) owner->UpdateMasksSize();
}

void BubbleComponentSimpleNoTip::ComponentSpecificUpdate() { ShowPlainBalloon(false); }

}  // namespace Root
