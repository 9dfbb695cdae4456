/*
 * Shows or hides a button glyph according to what the platform's glyph source returns. Init looks
 * up the image, draws it once and subscribes DisplayImage to control changes, so both paths share
 * the same refresh. The subscriptions live until onDestroy clears them.
 */
#include "game/ui/input/PlatfromButtonImage.h"

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/ui/controls/Image.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, PlatfromButtonImage, engine::Component)

void PlatfromButtonImage::fields(engine::Fields& f) { f("button", button); }

void PlatfromButtonImage::Init() {
    _image = getComponent<Image>();
    DisplayImage();
    if (ROOT_EventManager* events = Managers::EventManager()) {
        _subscriptions.push_back(events->ControlsUpdated.subscribe(this, &PlatfromButtonImage::DisplayImage));
    }
}

void PlatfromButtonImage::onDestroy() { _subscriptions.clear(); }

void PlatfromButtonImage::DisplayImage() {
    Image* image = _image.get();
    if (!image) return;
    // Cleared first, so that a missing configuration manager or glyph source leaves no old picture
    // behind and the object ends up hidden.
    image->setSprite(nullptr);
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    if (const PlatformImageGetter* source = configs ? configs->PlatformImageGetter() : nullptr) {
        image->setSprite(SkinParts::EngineSprite(source->GetSprite(button)));
    }
    gameObject().setActive(image->sprite() != nullptr);
}

}  // namespace Root
