/*
 * Looks up the display settings for a kind of resource preview in a list filled through the
 * engine's field data. GetPreset searches presetsList for the kind, then for Default, and as a
 * last resort appends BuiltInDefault. Callers receive a copy, so changing the result leaves the
 * list untouched.
 */
#include "game/meta/ROOT_ResourcePreviewSettingPresets.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/ui/skins/SkinableImage.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ResourcePreviewSettingPresets, engine::Component)

using Preset = ROOT_ResourcePreviewSettingPresets::ResourcePreviewSettingsPreset;

// A member added to the struct stays unknown to the engine's field data until it is listed here.
void Preset::fields(engine::Fields& f) {
    f("ResourcePreviewVariant", ResourcePreviewVariant)("counterPosition", counterPosition)(
        "counterOffset", counterOffset)("skinTypeEnough", skinTypeEnough)("skinTypeNotEnough", skinTypeNotEnough)(
        "skinTypeAfterDivider", skinTypeAfterDivider)("localScale", localScale)("previewSize", previewSize)(
        "fontSize", fontSize)("useOutline", useOutline)("useBackgroundImage", useBackgroundImage)(
        "backgroundImage", backgroundImage);
}

void ROOT_ResourcePreviewSettingPresets::fields(engine::Fields& f) { f("presetsList", presetsList); }

Preset ROOT_ResourcePreviewSettingPresets::GetPreset(ResourcePreviewSettings kind) {
    const auto find = [this](ResourcePreviewSettings wanted) {
        return std::ranges::find(presetsList, wanted, &Preset::ResourcePreviewVariant);
    };
    // With an empty list and kind Default, both searches fail, so both messages are logged before
    // the built-in preset is added.
    if (const auto found = find(kind); found != presetsList.end()) return *found;
    ROOT_DebugManager::Info("ROOT_ResourcePreviewSettingPresets: no preset of kind " + engine::enumToName(kind) +
                            ", the default preset is applied instead.");
    if (const auto found = find(ResourcePreviewSettings::Default); found != presetsList.end()) return *found;
    ROOT_DebugManager::Error("ROOT_ResourcePreviewSettingPresets on " + gameObject().name() +
                             " has no default preset; a built-in default is added.");
    // Once appended, the preset is found by the next search for Default, so the error above is not
    // repeated for this list.
    presetsList.push_back(BuiltInDefault());
    return presetsList.back();
}

// Sets each member itself, so edits to the initialisers in the struct do not change this preset.
Preset ROOT_ResourcePreviewSettingPresets::BuiltInDefault() {
    Preset preset;
    preset.ResourcePreviewVariant = ResourcePreviewSettings::Default;
    preset.counterPosition = ROOT_ResourcePreview::ResourcePreviewPosition::Down;
    preset.counterOffset = {0, 0};
    preset.skinTypeEnough = TextSkinType::CoinsCount;
    preset.skinTypeNotEnough = TextSkinType::CoinsCount;
    preset.skinTypeAfterDivider = TextSkinType::CoinsCount;
    preset.localScale = {1, 1, 0};
    preset.previewSize = {0, 0};
    preset.fontSize = 34;
    preset.useOutline = false;
    preset.useBackgroundImage = false;
    preset.backgroundImage = nullptr;
    return preset;
}

}  // namespace Root
