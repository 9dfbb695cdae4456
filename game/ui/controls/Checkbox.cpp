/*
 * Extends the toolkit's toggle with three skinnable images and a visibility test. UISkin hands
 * each image its own record from the checkbox record, and the layout rectangle is cached for the
 * test.
 */
#include "game/ui/controls/Checkbox.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/controls/Image.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, Checkbox, engine::Toggle)

void Checkbox::fields(engine::Fields& f) {
    engine::Toggle::fields(f);
    f("background", background)("checkmark", checkmark)("frame", frame);
}

engine::RectTransform* Checkbox::GetRectTransform() { return SkinParts::CachedRect(*this, _rectTransform); }

bool Checkbox::IsFullyVisible() { return SkinParts::IsFullyVisible(GetRectTransform()); }

void Checkbox::UISkin(const CheckboxSkin* skin) {
    if (!skin) return;
    // Unlike a button's parts, these go through ApplyImageRecord, with null for an unset image.
    SkinParts::ApplyImageRecord(background.get(), skin->background);
    SkinParts::ApplyImageRecord(checkmark.get(), skin->checkmark);
    SkinParts::ApplyImageRecord(frame.get(), skin->frame);
}

}  // namespace Root
