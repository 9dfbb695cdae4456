/*
 * Copies the look of a template panel into the skin's panel records. The three change switches
 * choose which groups are copied, and each listed type receives the same values.
 */
#include "game/ui/skins/PanelSkinTemplate.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/controls/Image.h"
#include "game/ui/controls/Panel.h"
#include "game/ui/controls/Text.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, PanelSkinTemplate, SkinTemplate)

void PanelSkinTemplate::fields(engine::Fields& f) {
    f("_panel", _panel)("changeSprite", changeSprite)("changeColor", changeColor)("changeText", changeText)(
        "panelSkinTypes", panelSkinTypes);
}

void PanelSkinTemplate::WriteRecords(ROOT_UIConfig& skin) {
    const Panel* panel = OwnControl(_panel);
    if (!panel) return;
    ForEachRecord(skin, &ROOT_UIConfig::GetPanelSkin, panelSkinTypes, [&](PanelSkin& record) {
        // A switch that is off leaves that group of the record as it was; it does not clear the
        // record's own change flag.
        SkinParts::ReadPartSettings(panel->background.get(), record.backgroundImageSettings, changeSprite, changeColor);
        SkinParts::ReadPartSettings(panel->frame.get(), record.frameSettings, changeSprite, changeColor);
        // The label is optional, so a panel without one still fills its image settings.
        if (changeText && panel->text) SkinParts::ReadTextLook(*panel->text, record.buttonText);
    });
}

}  // namespace Root
