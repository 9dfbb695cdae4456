/*
 * Takes the HUD's rectangle afresh on each Init, but records its size once, and not before a
 * rectangle is found.
 */
#include "game/ui/widgets/ROOT_HUD.h"

#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_HUD, engine::Component)

void ROOT_HUD::Init() {
    _rect = engine::rectTransformOf(*this);
    const engine::RectTransform* rect = _rect.get();
    if (!rect || _originalSizeSet) return;
    _originalWidth = rect->width();
    _originalHeight = rect->height();
    _originalSizeSet = true;
}

}  // namespace Root
