/*
 * Copies the look of a template image into the image skin records of the UI configuration, for the
 * skin types listed in imageSkinTypes. Which parts are copied depends on the changeColor,
 * changeSprite and languageDependent switches; without an image nothing is written.
 */
#include "game/ui/ImageSkinTemplate.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "game/ui/ROOT_UIConfig.h"
#include "game/ui/SkinParts.h"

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
        // The record's flags are raised here and never cleared, so a part that is switched off
        // stays as the record had it.
        if (changeColor) {
            record.changeColor = true;
            record.color = image->color;
        }
        if (changeSprite) {
            record.changeSprite = true;
            record.sprite = SkinParts::SkinSprite(image->sprite());
            record.type = image->type;
        }
        if (!languageDependent) return;
        // Comes last, so a translated sprite replaces the copied one but leaves the type set
        // above.
        if (std::optional<Sprite> translated = LanguageSprite()) {
            record.changeSprite = true;
            record.sprite = std::move(translated);
        }
    });
}

std::optional<Sprite> ImageSkinTemplate::LanguageSprite() const {
    // The language manager keeps no language sprites yet, so there is none to take.
    return std::nullopt;
}

}  // namespace Root
