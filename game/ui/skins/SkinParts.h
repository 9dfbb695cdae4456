#pragma once

#include <memory>
#include <optional>

#include "engine/core/object.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "game/core/skins/ImageSkin.h"
#include "game/core/skins/TextSkin.h"
#include "game/core/util/Sprite.h"

namespace engine {
class Component;
class RectTransform;
class Text;
}  // namespace engine

namespace Root {

class Image;

// What the controls and the skin templates share to move a look between a control and a record.
namespace SkinParts {

// Records name sprites by path; images show the engine's sprite of that name.
std::shared_ptr<engine::Sprite> EngineSprite(const std::optional<Sprite>& sprite);
std::optional<Sprite> SkinSprite(const std::shared_ptr<engine::Sprite>& sprite);

// One image part of a button or a panel: the sprite and draw type, the colour and (for a button) the
// material, each with its flag.
template <class Settings>
void ApplyPartSettings(engine::Image& part, const Settings& settings) {
    if (settings.changeSprite) {
        part.setSprite(EngineSprite(settings.sprite));
        part.type = settings.spriteType;
    }
    if (settings.changeColor) part.color = settings.color;
    if constexpr (requires { settings.changeMaterial; }) {
        if (settings.changeMaterial) part.material = settings.material;
    }
}
// The same, then the part's object is active exactly when it shows a sprite; nothing for a missing part.
template <class Settings>
void ApplyShownPart(engine::Image* part, const Settings& settings) {
    if (!part) return;
    ApplyPartSettings(*part, settings);
    part->gameObject().setActive(part->sprite() != nullptr);
}

// One image part of a button or a panel into its settings, for the groups asked for; nothing for a
// missing part.
template <class Settings>
void ReadPartSettings(const engine::Image* part, Settings& settings, bool sprite, bool color) {
    if (!part) return;
    if (sprite) {
        settings.changeSprite = true;
        settings.sprite = SkinSprite(part->sprite());
        settings.spriteType = part->type;
    }
    if (color) {
        settings.changeColor = true;
        settings.color = part->color;
    }
}

// Image.UISkin of the part with the record; nothing for a missing part.
void ApplyImageRecord(Image* part, const ImageSkin& record);
// The part's sprite, draw type and colour into the record, both flags set; nothing for a missing part.
void ReadImageRecord(const engine::Image* part, ImageSkin& record);
// A label's font, colour, size, style and enabled outline (else transparent black and zero) into the
// record, their flags set; changeOutline is left as it is.
void ReadTextLook(const engine::Text& text, TextSkin& record);

// The owner's layout rectangle, looked up into the cache when it holds none.
engine::RectTransform* CachedRect(const engine::Component& owner, engine::Ptr<engine::RectTransform>& cache);
// All four corners of the rectangle in view of the camera manager's gameplay camera; false without a
// rectangle or a camera.
bool IsFullyVisible(const engine::RectTransform* rect);

}  // namespace SkinParts
}  // namespace Root
