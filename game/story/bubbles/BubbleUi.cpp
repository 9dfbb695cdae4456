/*
 * Small helpers that accept null, so the bubble components can pass parts a bubble lacks without
 * checking first. On null the setters do nothing and the getters give a zero size or null. The two
 * field helpers expose a picture as its name and share FindPicture for the lookup and the error
 * report.
 */
#include "game/story/bubbles/BubbleUi.h"

#include "engine/data/fields.h"
#include "engine/media/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

namespace {

// An empty name passes silently as no picture. A name that is not found is reported with the
// owner's type and path, and the null result replaces the picture held before.
template <class Find>
auto FindPicture(const engine::Component& owner, const std::string& name, Find find) {
    auto found = find(name);
    if (!found && !name.empty()) {
        ROOT_DebugManager::ErrorPrompt(owner.typeName() + " on \"" + owner.gameObject().path() +
                                       "\": no picture named \"" + name + "\"");
    }
    return found;
}

}  // namespace

void SetObjectActive(const engine::Component* part, bool active) {
    if (part) part->gameObject().setActive(active);
}

void SetGraphicAlpha(engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    graphic->color.a = alpha;
    // The alpha is written straight into the colour field, so the graphic has to be told of the
    // change.
    graphic->setDirty();
}

void SetRectSize(engine::RectTransform* rect, engine::Vector2 size) {
    if (!rect) return;
    rect->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    rect->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}

engine::Vector2 SizeOf(const engine::RectTransform* rect) {
    if (!rect) return {};
    return {rect->width(), rect->height()};
}

void SetLocalY(engine::Transform* transform, float y) {
    if (!transform) return;
    engine::Vector3 position = transform->localPosition();
    position.y = y;
    transform->setLocalPosition(position);
}

engine::RectTransform* RectOf(const engine::GameObject* object) {
    return object ? engine::rectTransformOf(*object) : nullptr;
}

engine::GameObject* FirstChild(const engine::GameObject* object) {
    // The count is tested first, so child 0 is not requested from an object without children.
    return object && object->childCount() > 0 ? object->child(0) : nullptr;
}

void SpriteField(engine::Fields& f, const engine::Component& owner, const char* name,
                 std::shared_ptr<engine::Sprite>& sprite) {
    // Both callbacks refer to the caller's sprite and owner instead of copying them, so these must
    // outlive the property.
    f.property(
        name, [&sprite] { return sprite ? sprite->name() : std::string(); },
        [&owner, &sprite](const std::string& named) { sprite = FindPicture(owner, named, engine::Sprites::find); });
}

void TextureField(engine::Fields& f, const engine::Component& owner, const char* name,
                  std::shared_ptr<engine::Texture2D>& texture) {
    f.property(
        name, [&texture] { return texture ? texture->name() : std::string(); },
        [&owner, &texture](const std::string& named) {
            texture = FindPicture(owner, named, engine::Sprites::findTexture);
        });
}

}  // namespace Root
