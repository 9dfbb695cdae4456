/*
 * Adds two images to the toolkit's scroll bar fields and passes each its own part of a skin
 * record.
 */
#include "game/ui/controls/Scrollbar.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/controls/Image.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, Scrollbar, engine::Scrollbar)

void Scrollbar::fields(engine::Fields& f) {
    engine::Scrollbar::fields(f);
    f("background", background)("handle", handle);
}

void Scrollbar::UISkin(const ScrollbarSkin* skin) {
    // Without a record both images keep their present look.
    if (!skin) return;
    SkinParts::ApplyImageRecord(background.get(), skin->background);
    SkinParts::ApplyImageRecord(handle.get(), skin->handle);
}

}  // namespace Root
