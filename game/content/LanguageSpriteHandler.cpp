#include "game/content/LanguageSpriteHandler.h"

#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"

namespace Root {

ENGINE_REGISTER(Root, LanguageSpriteHandler, engine::Component)

void LanguageSpriteHandler::awake() {
    _image = getComponent<engine::Image>();
    if (engine::Image* image = _image.get()) _originalSprite = image->sprite();
}

void LanguageSpriteHandler::start() {
    if (ROOT_LanguageManager* languages = Managers::LanguageManager()) languages->RegisterSpriteHandler(this);
    ChangeSprite();
}

void LanguageSpriteHandler::ChangeSprite() {
    engine::Image* image = _image.get();
    if (!image) return;
    const ROOT_LanguageManager* languages = Managers::LanguageManager();
    std::shared_ptr<engine::Sprite> sprite =
        languages ? languages->GetSpriteByType(spriteType, CONSTANTS::LANGUAGE()) : nullptr;
    image->setSprite(sprite ? std::move(sprite) : _originalSprite);
}

}  // namespace Root
