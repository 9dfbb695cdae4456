/*
 * Scales the contents of each carousel item by how far the item stands from the centre. After the
 * base class's update, the gap between the first two items is taken as one item width, and each
 * item's distance is divided by it to look up a scale.
 */
#include "game/ui/controls/UI_ResizableLoopingScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/popups/PopupParts.h"

namespace Root {

ENGINE_REGISTER(Root, UI_ResizableLoopingScrollSnap, Root::UI_LoopingScrollSnap)

void UI_ResizableLoopingScrollSnap::fields(engine::Fields& f) {
    UI_LoopingScrollSnap::fields(f);
    f("resizeItemsOnMove", resizeItemsOnMove)("currentItemScale", currentItemScale)("resizeSpeedFactor",
                                                                                     resizeSpeedFactor);
}

float UI_ResizableLoopingScrollSnap::ScaleAt(float distanceInWidths) const {
    const float kept = static_cast<float>(PopupParts::KeepDecimals(distanceInWidths, 2));
    // With the default fields, 0 widths away gives 1.5, 1 gives 0.8, 2 gives 0.1, and 3 would give
    // -0.6 but clamps to 0.
    return std::clamp(currentItemScale - resizeSpeedFactor * kept, 0.0f, currentItemScale);
}

void UI_ResizableLoopingScrollSnap::update() {
    UI_LoopingScrollSnap::update();
    if (resizeItemsOnMove) Resize();
}

void UI_ResizableLoopingScrollSnap::Resize() {
    const engine::GameObject* content = Content();
    if (!content || content->childCount() < 2) return;
    _childWidth = std::fabs(content->child(1)->transform().position().x - content->child(0)->transform().position().x);
    // Two items at the same x would make the division below a division by zero, so the scales stay
    // as they are.
    if (_childWidth == 0) return;
    for (int i = 0; i < content->childCount(); ++i) {
        const engine::GameObject& child = *content->child(i);
        const float scale = ScaleAt(std::fabs(child.transform().position().x - centerPosition) / _childWidth);
        // The item's own transform is left alone; only its children are scaled.
        for (int j = 0; j < child.childCount(); ++j) child.child(j)->transform().setLocalScale({scale, scale, 1});
    }
}

}  // namespace Root
