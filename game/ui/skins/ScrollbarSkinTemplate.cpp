/*
 * Copies the track and handle of a template scroll bar into the skin's record of each listed type.
 * There are no switches here: sprite and colour are both taken and marked as changed.
 */
#include "game/ui/skins/ScrollbarSkinTemplate.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/controls/Image.h"
#include "game/ui/controls/Scrollbar.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, ScrollbarSkinTemplate, SkinTemplate)

void ScrollbarSkinTemplate::fields(engine::Fields& f) {
    f("scrollbarSkinTypes", scrollbarSkinTypes)("_scrollbar", _scrollbar);
}

void ScrollbarSkinTemplate::WriteRecords(ROOT_UIConfig& skin) {
    const Scrollbar* scrollbar = OwnControl(_scrollbar);
    if (!scrollbar) return;
    ForEachRecord(skin, &ROOT_UIConfig::GetScrollbarSkin, scrollbarSkinTypes, [&](ScrollbarSkin& record) {
        // A missing track or handle leaves its half of the record untouched.
        SkinParts::ReadImageRecord(scrollbar->background.get(), record.background);
        SkinParts::ReadImageRecord(scrollbar->handle.get(), record.handle);
    });
}

}  // namespace Root
