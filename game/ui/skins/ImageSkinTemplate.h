#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "game/content/LanguageSpriteType.h"
#include "game/core/skins/ImageSkinType.h"
#include "game/core/util/Sprite.h"
#include "game/ui/skins/SkinTemplate.h"

namespace engine {
class Image;
}

namespace Root {

// Image records from its image: colour and sprite when asked for, the current language's sprite when it
// depends on the language. Written again on every language's sprites.
class ImageSkinTemplate : public SkinTemplate {
public:
    bool changeSprite = false;
    bool changeColor = false;
    std::vector<ImageSkinType> imageSkinTypes;
    bool languageDependent = false;
    LanguageSpriteType languageSpriteType = LanguageSpriteType::Logo;

    void fields(engine::Fields& f) override;
    void Refresh() override { WriteRecordsAgain(); }

protected:
    void WriteRecords(ROOT_UIConfig& skin) override;

private:
    // The sprite of languageSpriteType in the current language.
    std::optional<Sprite> LanguageSprite() const;

    engine::Ptr<engine::Image> _image;
};

}  // namespace Root
