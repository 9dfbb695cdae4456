/*
 * Translates looks between live controls and skin records, and holds two layout helpers for the
 * controls. Sprites cross over by name: SkinSprite stores the engine sprite's name as the path,
 * and EngineSprite looks it up again.
 */
#include "game/ui/skins/SkinParts.h"

#include "engine/media/camera.h"
#include "engine/ui/effects.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"
#include "game/ui/controls/Image.h"

namespace Root::SkinParts {

// No sprite and an empty path both give null, without a search.
std::shared_ptr<engine::Sprite> EngineSprite(const std::optional<Sprite>& sprite) {
    return sprite && !sprite->path.empty() ? engine::Sprites::find(sprite->path) : nullptr;
}

std::optional<Sprite> SkinSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite) return std::nullopt;
    return Sprite{sprite->name()};
}

void ApplyImageRecord(Image* part, const ImageSkin& record) {
    if (part) part->UISkin(&record);
}

void ReadImageRecord(const engine::Image* part, ImageSkin& record) {
    if (!part) return;
    // Set even when the part shows no sprite, so the record then asks for an empty image rather
    // than for no change.
    record.changeSprite = true;
    record.sprite = SkinSprite(part->sprite());
    record.type = part->type;
    record.changeColor = true;
    record.color = part->color;
}

void ReadTextLook(const engine::Text& text, TextSkin& record) {
    record.textFont = text.font();
    record.changeColor = true;
    record.textColor = text.color;
    record.changeSize = true;
    record.textSize = text.fontSize();
    record.changeStyle = true;
    record.style = text.fontStyle();
    const auto* outline = text.getComponent<engine::Outline>();
    // A disabled outline counts as none.
    const bool outlined = outline && outline->enabled();
    record.outlineColor = outlined ? outline->effectColor : engine::Color::clear();
    record.outlineDistance = outlined ? outline->effectDistance : engine::Vector2{};
}

engine::RectTransform* CachedRect(const engine::Component& owner, engine::Ptr<engine::RectTransform>& cache) {
    // A failed lookup leaves the cache empty, so the next call searches again.
    if (!cache) cache = owner.getComponent<engine::RectTransform>();
    return cache.get();
}

bool IsFullyVisible(const engine::RectTransform* rect) {
    const ROOT_CameraManager* cameras = Managers::CameraManager();
    const engine::Camera* camera = cameras ? cameras->GameplayCamera() : nullptr;
    if (!rect || !camera) return false;
    for (const engine::Vector3& corner : rect->worldCorners()) {
        const engine::Vector3 seen = camera->worldToViewportPoint(corner);
        // The viewport runs from 0 to 1 with the edges included: a corner at x = 1 passes, one at
        // 1.02 makes the whole rectangle not fully visible.
        if (seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) return false;
    }
    return true;
}

}  // namespace Root::SkinParts
