#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/media/renderer.h"
#include "engine/media/sprite.h"

namespace engine {

// Draws a sprite (or, without one, a plain coloured rectangle of `size` world units) at its transform.
class SpriteRenderer : public Renderer {
public:
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    // World size used when there is no sprite.
    Vector2 size{1, 1};

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void setSprite(std::shared_ptr<Sprite> sprite);

    // The sprite's (or size's) rectangle around the pivot, through the transform.
    Bounds bounds() const override;

    void fields(Fields& fields) override;

private:
    std::shared_ptr<Sprite> m_sprite;
};

}  // namespace engine
