#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/media/asset_bundle.h"
#include "engine/media/font.h"
#include "engine/media/sprite.h"
#include "game/core/CONSTANTS.h"

namespace Root {

// Loads the scene, theme and actor assets of one content, and the language's sprites and font.
class ROOT_AssetsManager : public engine::Component {
public:
    using Bundle = std::shared_ptr<engine::AssetBundle>;
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;
    using FontPtr = std::shared_ptr<engine::Font>;

    // The language's sprites (none when its bundle is missing) go to the setter.
    engine::Routine GetLanguageSpritesRoutine(std::string languageName, std::function<void(Sprites)> languageSpritesSetter);
    // The language's font, or none, goes to the setter.
    engine::Routine GetLanguageFontRoutine(CONSTANTS::SupportedLanguages language,
                                           std::function<void(FontPtr)> languageFontSetter);
    // Drop the language or font bundle of the language before the last change.
    void UnloadLanguageAssetBundle();
    void UnloadFontAssetBundle();
};

}  // namespace Root
