/*
 * Writes an image's colour and sprite into the records of the listed image types, and can replace
 * the sprite with one for the current language. WriteRecords applies the image's own values first
 * and asks LanguageSprite last, so the translated sprite wins when there is one.
 */
#include "game/ui/skins/ImageSkinTemplate.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "game/content/ROOT_LanguageManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, ImageSkinTemplate, SkinTemplate)

void ImageSkinTemplate::fields(engine::Fields& f) {
    f("_image", _image)("changeSprite", changeSprite)("changeColor", changeColor)("imageSkinTypes", imageSkinTypes)(
        "languageDependent", languageDependent)("languageSpriteType", languageSpriteType);
}

void ImageSkinTemplate::WriteRecords(ROOT_UIConfig& skin) {
    const engine::Image* image = OwnControl(_image);
    if (!image) return;
    ForEachRecord(skin, &ROOT_UIConfig::GetImageSkin, imageSkinTypes, [&](ImageSkin& record) {
        if (changeColor) {
            record.changeColor = true;
            record.color = image->color;
        }
        if (changeSprite) {
            record.changeSprite = true;
            record.sprite = SkinParts::SkinSprite(image->sprite());
            record.type = image->type;
        }
        // Leaves only the lambda, so the remaining records are still written.
        if (!languageDependent) return;
        if (std::optional<Sprite> translated = LanguageSprite()) {
            // Set here too because changeSprite may be off: a template with only languageDependent
            // on still records a sprite, but leaves the record's type as it was.
            record.changeSprite = true;
            record.sprite = std::move(translated);
        }
    });
}

std::optional<Sprite> ImageSkinTemplate::LanguageSprite() const {
    const ROOT_LanguageManager* languages = Managers::LanguageManager();
    // Until the language manager is initialized there is no translation, and the record keeps what
    // was written before.
    if (!languages || !languages->Initialized()) return std::nullopt;
    std::shared_ptr<engine::Sprite> sprite = languages->GetSpriteByType(languageSpriteType, CONSTANTS::LANGUAGE());
    if (!sprite) return std::nullopt;
    // Records name their sprites: keep the language's one under its name so applying the record finds it.
    engine::Sprites::add(sprite->name(), sprite);
    return SkinParts::SkinSprite(sprite);
}

}  // namespace Root
