#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class Fields;
class Graphic;
class RectTransform;
class Sprite;
class Texture2D;
class Transform;
}  // namespace engine

namespace Root {

// Small steps on the parts of a bubble, each doing nothing for a missing part.
void SetObjectActive(const engine::Component* part, bool active);
void SetGraphicAlpha(engine::Graphic* graphic, float alpha);
void SetRectSize(engine::RectTransform* rect, engine::Vector2 size);
engine::Vector2 SizeOf(const engine::RectTransform* rect);
void SetLocalY(engine::Transform* transform, float y);
engine::RectTransform* RectOf(const engine::GameObject* object);
// The object's first child, quietly none when it has none.
engine::GameObject* FirstChild(const engine::GameObject* object);

// The component T on the index-th child of part's object.
template <class T>
T* ChildComponent(const engine::Component* part, int index) {
    if (!part || index < 0 || index >= part->gameObject().childCount()) return nullptr;
    return part->gameObject().child(index)->getComponent<T>();
}

// Pictures in scene data are named; these list one as a field of owner.
void SpriteField(engine::Fields& f, const engine::Component& owner, const char* name,
                 std::shared_ptr<engine::Sprite>& sprite);
void TextureField(engine::Fields& f, const engine::Component& owner, const char* name,
                  std::shared_ptr<engine::Texture2D>& texture);

}  // namespace Root
