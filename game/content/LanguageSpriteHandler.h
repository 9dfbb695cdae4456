#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/data/fields.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "game/content/ROOT_LanguageManager.h"

namespace Root {

// On an image: shows the current language's sprite of its type, or the picture it had at first when the
// language has none.
class LanguageSpriteHandler : public engine::Component {
public:
    // The skinnable image's re-skin, called by name.
    static constexpr const char* SkinSpriteMethod = "SkinSprite";

    LanguageSpriteType spriteType = LanguageSpriteType::Logo;

    void fields(engine::Fields& f) override { f("spriteType", spriteType); }

    // Remembers the image's sprite, registers with the language manager and applies the sprite.
    void Init();
    // A skinnable image takes its skin again (the skin knows the language); a plain one re-reads the
    // sprite from the language manager.
    virtual void ChangeSprite();
    bool Initialized() const { return _initialized; }

protected:
    // Images made before the language configuration is there wait for it, frame after frame.
    void lateUpdate() override;

private:
    engine::Ptr<engine::Component> _skinableImage;
    engine::Ptr<engine::Image> _image;
    std::shared_ptr<engine::Sprite> _originalSprite;
    bool _initialized = false;
};

}  // namespace Root
