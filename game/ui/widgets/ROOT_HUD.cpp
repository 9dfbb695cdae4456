#include "game/ui/widgets/ROOT_HUD.h"

#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_HUD, engine::Component)

void ROOT_HUD::awake() {
    _rect = engine::rectTransformOf(*this);
    if (const engine::RectTransform* rect = _rect.get()) {
        _originalWidth = rect->width();
        _originalHeight = rect->height();
    }
}

}  // namespace Root
