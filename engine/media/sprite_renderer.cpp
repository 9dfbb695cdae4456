/*
 * Turns a sprite, or a plain rectangle when there is none, into world bounds and links the
 * renderer's settings to scene data. Bounds are worked out anew at each call from the current
 * sprite, flips, size and transform, so no cached box has to be refreshed when one of them
 * changes. Scene data refers to a sprite by name, and the property setter resolves that name to
 * the shared sprite held here.
 */
#include "engine/media/sprite_renderer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/report_once.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace engine {

ENGINE_REGISTER(engine, SpriteRenderer, Renderer)

namespace {

// The flat local box around the pivot, mirrored through it by the flips.
Bounds localBounds(const Sprite* sprite, Vector2 size, bool flipX, bool flipY) {
    Bounds local = sprite ? sprite->bounds() : Bounds::fromCenterSize({}, size.toVector3());
    // Mirroring through the pivot moves only the centre and keeps the extents: a box from -1 to 3
    // has centre 1, which becomes -1, so it then spans -3 to 1.
    if (flipX) local.center.x = -local.center.x;
    if (flipY) local.center.y = -local.center.y;
    return local;
}

}  // namespace

void SpriteRenderer::setSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }

Bounds SpriteRenderer::bounds() const {
    const Bounds local = localBounds(m_sprite.get(), size, flipX, flipY);
    const Vector3 min = local.min();
    const Vector3 max = local.max();
    const Transform& placed = transform();
    // Starts as a single point at the first corner; starting from a default box would draw the
    // world origin into the result.
    Bounds world{placed.transformPoint(min), {}};
    // A rotation can make any corner the outermost one, so the other three are transformed too
    // instead of only the opposite one.
    for (const Vector3 corner : {Vector3{max.x, min.y, 0}, Vector3{min.x, max.y, 0}, Vector3{max.x, max.y, 0}}) {
        world.encapsulate(placed.transformPoint(corner));
    }
    return world;
}

void SpriteRenderer::fields(Fields& f) {
    Renderer::fields(f);
    f.property(
        "sprite", [this] { return m_sprite ? m_sprite->name() : std::string(); },
        [this](const std::string& name) {
            std::shared_ptr<Sprite> found = name.empty() ? nullptr : Sprites::find(name);
            // Scene data names sprites; report a missing one once per name, not per renderer.
            static detail::ReportOnce told;
            if (!found && !name.empty() && told.first(name)) {
                log::error("SpriteRenderer on \"" + gameObject().path() + "\": no sprite named \"" + name +
                           "\"; drawn as a plain rectangle");
            }
            // Also runs when the lookup failed, so an unknown name drops the earlier sprite and
            // `size` takes over.
            setSprite(std::move(found));
        });
    f("color", color)("flipX", flipX)("flipY", flipY)("size", size);
}

}  // namespace engine
