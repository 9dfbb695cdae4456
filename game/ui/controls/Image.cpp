/*
 * Applies an image record to the toolkit's image, changing only what the record's flags allow.
 */
#include "game/ui/controls/Image.h"

#include "engine/data/type_registry.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, Image, engine::Image)

void Image::UISkin(const ImageSkin* skin) {
    if (!skin || !isAlive()) return;
    const bool wasEnabled = enabled();
    if (skin->changeSprite) {
        setSprite(SkinParts::EngineSprite(skin->sprite));
        type = skin->type;
    }
    if (skin->changeColor) color = skin->color;
    // An image disabled earlier stays so, even when the record brings a sprite.
    setEnabled(wasEnabled && sprite() != nullptr);
}

}  // namespace Root
