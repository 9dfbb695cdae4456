/*
 * Turns a hidden control into a source of button looks. Init has to come first, since it stores
 * the skin that Refresh later copies into again.
 */
#include "game/ui/SkinTemplate.h"

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/ROOT_UIConfig.h"

namespace Root {

ENGINE_REGISTER(Root, SkinTemplate, engine::Component)

void SkinTemplate::fields(engine::Fields& f) { f("buttonSkinTypes", buttonSkinTypes)("sprite", sprite); }

void SkinTemplate::Init(ROOT_UIConfig& skin) {
    gameObject().setActive(false);
    _skin = &skin;
    CopyLook(skin);
}

void SkinTemplate::Refresh() {
    if (ROOT_UIConfig* skin = _skin.get()) CopyLook(*skin);
}

void SkinTemplate::CopyLook(ROOT_UIConfig& skin) const {
    // Passing true makes a missing record, so the result is dereferenced unchecked. An empty
    // sprite is copied too and clears the record's.
    for (ButtonSkinType type : buttonSkinTypes) skin.GetButtonSkin(type, true)->sprite = sprite;
}

}  // namespace Root
