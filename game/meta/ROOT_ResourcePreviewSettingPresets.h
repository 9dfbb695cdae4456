#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/data/reflected.h"
#include "game/core/skins/TextSkinType.h"
#include "game/meta/ROOT_ResourcePreview.h"
#include "game/meta/ResourcePreviewSettings.h"

namespace Root {

class SkinableImage;

// The named looks of the resource previews on its object.
class ROOT_ResourcePreviewSettingPresets : public engine::Component {
public:
    // One look: where the amounts go, their skins, the widget's scale, extra size and font size.
    struct ResourcePreviewSettingsPreset : engine::Reflected {
        ResourcePreviewSettings ResourcePreviewVariant = ResourcePreviewSettings::Default;
        ROOT_ResourcePreview::ResourcePreviewPosition counterPosition = ROOT_ResourcePreview::ResourcePreviewPosition::Down;
        engine::Vector2 counterOffset;
        TextSkinType skinTypeEnough = TextSkinType::CoinsCount;     // the first amount when affordable
        TextSkinType skinTypeNotEnough = TextSkinType::CoinsCount;  // the first amount when not
        TextSkinType skinTypeAfterDivider = TextSkinType::CoinsCount;
        engine::Vector3 localScale{1, 1, 1};
        engine::Vector2 previewSize;  // added to the widget's size only when both components are above 0
        int fontSize = 34;            // 0 or less: each text keeps its largest auto-size
        bool useOutline = false;      // flips the first amount's outline when applied
        bool useBackgroundImage = false;
        engine::Ptr<SkinableImage> backgroundImage;  // replaces the widget's own when set

        void fields(engine::Fields& f) override;
    };

    std::vector<ResourcePreviewSettingsPreset> presetsList;

    void fields(engine::Fields& f) override;

    // The first preset of the kind, else the first Default one; with no Default preset either, a
    // built-in default is appended (once) and returned.
    ResourcePreviewSettingsPreset GetPreset(ResourcePreviewSettings kind);
    // The built-in default: below the icon, CoinsCount skins, scale (1, 1, 0), font size 34.
    static ResourcePreviewSettingsPreset BuiltInDefault();
};

}  // namespace Root
