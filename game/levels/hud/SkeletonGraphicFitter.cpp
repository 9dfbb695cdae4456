/*
 * Reads the skeleton's size once at start, then rescales the object at each update so that the
 * graphic follows changes of its rectangle.
 */
#include "game/levels/hud/SkeletonGraphicFitter.h"

#include <algorithm>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"

namespace Root {

ENGINE_REGISTER(Root, SkeletonGraphicFitter, engine::Component)

void SkeletonGraphicFitter::start() {
    _rectTransform = engine::rectTransformOf(*this);
    if (engine::SkeletonGraphic* graphic = getComponent<engine::SkeletonGraphic>()) {
        // The graphic is initialized before its data is read for the size.
        graphic->initialize(false);
        if (const auto& data = graphic->data()) {
            _graphicWidth = data->width();
            _graphicHeight = data->height();
        }
    }
    _referenceZ = transform().localScale().z;
}

void SkeletonGraphicFitter::update() {
    const engine::RectTransform* rect = _rectTransform.get();
    // A skeleton without a size has nothing to fit.
    if (!rect || _graphicWidth <= 0 || _graphicHeight <= 0) return;
    // The smaller ratio fits both ways: a 400 by 400 skeleton in a 200 by 100 rectangle gets 0.25.
    const float scale = std::min(rect->width() / _graphicWidth, rect->height() / _graphicHeight);
    transform().setLocalScale({scale, scale, _referenceZ});
}

}  // namespace Root
