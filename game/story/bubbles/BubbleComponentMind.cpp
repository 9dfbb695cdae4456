/*
 * Sizes the balloon from its content, the item icons when there are sprites and the text
 * otherwise, then sets the background and shows tip and rectangle with the masks off.
 */
#include "game/story/bubbles/BubbleComponentMind.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/story/bubbles/BubbleUi.h"

namespace Root {

ENGINE_REGISTER(Root, BubbleComponentMind, Root::SpritesBubbleComponent)

void BubbleComponentMind::fields(engine::Fields& f) { SpriteField(f, *this, "mindBackground", mindBackground); }

void BubbleComponentMind::ComponentSpecificUpdate() {
    Bubble* owner = bubble.get();
    if (!owner) return;
    const bool pictures = !sprites.empty();
    ShowText(!pictures);
    engine::Vector2 body = pictures ? SizeOf(owner->itemsRT.get()) : engine::Vector2{};
    if (!pictures) {
        // Text counts with its rect's width but its preferred height: width 120, preferred height
        // 40 and a textMargin of 20 by 10 give a body of 140 by 50, before mindMargin is added.
        body.x = SizeOf(owner->textRT.get()).x + owner->textMargin.x;
        body.y = (owner->textT ? owner->textT->preferredHeight() : 0) + owner->textMargin.y;
    }
    owner->ApplySizeRule(body + owner->mindMargin, owner->mindTipMarginY);
    if (engine::Image* rectangle = owner->rectangularI.get()) rectangle->setSprite(mindBackground);
    SetTipShown(true);
    SetRectangleShown(true);
    owner->SetMasksEnabled(false);
}

}  // namespace Root
