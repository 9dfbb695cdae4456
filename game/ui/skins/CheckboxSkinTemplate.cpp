/*
 * Copies the background, frame and check mark of one checkbox into the skin record of each listed
 * checkbox type. Unlike templates with change flags, it reads all three images every time.
 */
#include "game/ui/skins/CheckboxSkinTemplate.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/controls/Checkbox.h"
#include "game/ui/controls/Image.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, CheckboxSkinTemplate, SkinTemplate)

void CheckboxSkinTemplate::fields(engine::Fields& f) {
    f("checkboxSkinTypes", checkboxSkinTypes)("_checkbox", _checkbox);
}

void CheckboxSkinTemplate::WriteRecords(ROOT_UIConfig& skin) {
    const Checkbox* checkbox = OwnControl(_checkbox);
    // With no checkbox to read from, the records are left alone rather than emptied.
    if (!checkbox) return;
    ForEachRecord(skin, &ROOT_UIConfig::GetCheckboxSkin, checkboxSkinTypes, [&](CheckboxSkin& record) {
        SkinParts::ReadImageRecord(checkbox->background.get(), record.background);
        SkinParts::ReadImageRecord(checkbox->frame.get(), record.frame);
        SkinParts::ReadImageRecord(checkbox->checkmark.get(), record.checkmark);
    });
}

}  // namespace Root
