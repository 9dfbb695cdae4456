/*
 * Extends the toolkit's slider with four skinnable images and a cached layout rectangle. A skin
 * record first restyles the images, then may change how the fill is drawn and which way the slider
 * runs.
 */
#include "game/ui/controls/Slider.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/controls/Image.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, Slider, engine::Slider)

void Slider::fields(engine::Fields& f) {
    engine::Slider::fields(f);
    f("background", background)("foreground", foreground)("handle", handle)("fill", fill);
}

// _rectTransform holds the result of the lookup between calls.
engine::RectTransform* Slider::GetRectTransform() { return SkinParts::CachedRect(*this, _rectTransform); }

bool Slider::IsFullyVisible() { return SkinParts::IsFullyVisible(GetRectTransform()); }

void Slider::UISkin(const SliderSkin* skin) {
    if (!skin) return;
    SkinParts::ApplyImageRecord(background.get(), skin->background);
    SkinParts::ApplyImageRecord(foreground.get(), skin->foreground);
    SkinParts::ApplyImageRecord(fill.get(), skin->fill);
    SkinParts::ApplyImageRecord(handle.get(), skin->handle);
    Image* filled = fill.get();
    // The direction override sits behind this check too, so it has no effect without
    // changeSliderType or a fill image.
    if (!skin->changeSliderType || !filled) return;
    filled->type = skin->fill.type;
    filled->fillMethod = skin->fillMethod;
    filled->fillOrigin = skin->fillOrigin;
    filled->fillClockwise = skin->clockwise;
    if (skin->overrideFillDirection) setDirection(skin->sliderDirection);
}

}  // namespace Root
