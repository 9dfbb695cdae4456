/*
 * Draws the line between what a sprite or texture image shows and what of it can be hit. A sprite
 * sets the native size, from which the preferred size and the proportions in drawnRect come. For
 * filled images, the method, origin and turning sense become a RadialSweep, and the same sweep and
 * angle code serve both callers asking for the sweep and the hit test. Setters that swap the
 * sprite or texture mark the graphic dirty, while scene data goes through those setters by name.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/report_once.h"
#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_detail.h"

namespace engine {

ENGINE_REGISTER(engine, Image, Graphic)
ENGINE_REGISTER(engine, RawImage, Graphic)

namespace {

// Scene data names sprites and textures; a missing one is reported once per name, not per image.
template <class Find>
auto findNamed(const Component& asker, const std::string& name, const char* what, Find find) {
    // The order of the tests matters: told.first runs just for a non-empty name that was not
    // found, so a name that resolves is never marked as reported. The kind is part of the key,
    // which keeps a sprite and a texture of the same name apart. The null result is still handed
    // on and clears the sprite or texture.
    auto found = find(name);
    static detail::ReportOnce told;
    if (!found && !name.empty() && told.first(std::string(what) + ":" + name)) {
        log::error(asker.typeName() + " on \"" + asker.gameObject().path() + "\": no " + what + " named \"" + name +
                   "\"; drawn as a plain colour");
    }
    return found;
}

// Inward directions of the edges and corners radial fills start from, in fillOrigin order.
constexpr Vector2 edgeCenters180[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
constexpr Vector2 edgeInward180[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr Vector2 corners90[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
constexpr Vector2 cornerInward90[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
constexpr Vector2 starts360[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// Scene data may hold an origin left over from a method with more choices, so an index out of
// range falls back to 0 instead of reading past the tables.
int originIndex(int origin, int count) { return origin >= 0 && origin < count ? origin : 0; }

// The start direction is the inward one turned back by half the sweep, so the fill is centred on
// it. Radial90 from corner 0, clockwise: (1, 1) turned by 45 degrees points straight up, and the
// 90 degree sweep ends pointing right. Counter-clockwise it starts at the right and ends pointing
// up.
Image::RadialSweep sweepFor(Image::FillMethod method, int origin, bool clockwise) {
    // A clockwise fill starts a quarter (half) sweep counter-clockwise of the inward direction.
    const float side = clockwise ? 1.0f : -1.0f;
    switch (method) {
    case Image::FillMethod::Radial90: {
        const int at = originIndex(origin, 4);
        return {corners90[at], mathf::rotateZ(cornerInward90[at], 45 * side), 90, clockwise};
    }
    case Image::FillMethod::Radial180: {
        const int at = originIndex(origin, 4);
        return {edgeCenters180[at], mathf::rotateZ(edgeInward180[at], 90 * side), 180, clockwise};
    }
    // Full circles turn about the middle and need no half-sweep shift, so the table already holds
    // the start directions. The straight methods land here too.
    default: return {{0.5f, 0.5f}, starts360[originIndex(origin, 4)], 360, clockwise};
    }
}

// uv is the point in 0..1 of the drawn rect.
bool insideFill(Image::FillMethod method, int origin, bool clockwise, float amount, Vector2 uv) {
    // The two ends are settled before any angle is measured, so rounding on the start edge cannot
    // punch holes in a full image or leave a hit in an empty one.
    if (amount >= 1) return true;
    if (amount <= 0) return false;
    // With amount 0.25, origin 0 accepts x up to 0.25 and origin 1 accepts x from 0.75.
    if (method == Image::FillMethod::Horizontal) return originIndex(origin, 2) == 0 ? uv.x <= amount : uv.x >= 1 - amount;
    if (method == Image::FillMethod::Vertical) return originIndex(origin, 2) == 0 ? uv.y <= amount : uv.y >= 1 - amount;
    const Image::RadialSweep sweep = sweepFor(method, origin, clockwise);
    const Vector2 towards = uv - sweep.center;
    // At the pivot itself there is no direction to measure, so it counts as filled.
    if (towards.sqrMagnitude() < 1e-12f) return true;
    // Angles are taken in 0..1 space, not in canvas units: a Radial90 at amount 0.5 ends on the
    // diagonal of the drawn rect whatever its proportions.
    return Image::sweptDegrees(sweep, towards) <= amount * sweep.degrees;
}

}  // namespace

Image::RadialSweep Image::radialSweep() const { return sweepFor(fillMethod, fillOrigin, fillClockwise); }

// The signed angle is flipped for clockwise fills, then negative turns wrap by 360. Clockwise from
// (0, -1), a point to the left gives -90 and so 90, while a point to the right gives 90, then -90,
// then 270.
float Image::sweptDegrees(const RadialSweep& sweep, Vector2 towards) {
    float turned = mathf::signedAngleZ(sweep.start, towards);
    if (sweep.clockwise) turned = -turned;
    if (turned < 0) turned += 360;
    return turned;
}

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == m_sprite) return;
    m_sprite = std::move(sprite);
    setDirty();
}

// NaN is caught first because it fails every comparison a clamp makes; it reads as an empty fill.
void Image::setFillAmount(float amount) { m_fillAmount = std::isnan(amount) ? 0 : mathf::clamp01(amount); }

Vector2 Image::nativeSize() const {
    if (!m_sprite) return {};
    // A sprite 200 pixels wide at 50 pixels per unit is 200 * (100 / 50) = 400 canvas units wide.
    return m_sprite->rect().size() * (referencePixelsPerUnit / m_sprite->pixelsPerUnit());
}

void Image::setNativeSize() {
    if (!m_sprite) return;
    RectTransform& rect = rectTransform();
    // With both anchors at one point the size delta is the whole size, with no stretch from the
    // parent added.
    rect.setAnchorMax(rect.anchorMin());
    rect.setSizeDelta(nativeSize());
    setDirty();
}

Rect Image::drawnRect() const {
    Rect area = rectTransform().rect();
    const bool fits = type == Type::Simple || type == Type::Filled;
    const Vector2 native = nativeSize();
    // Besides the types that keep no proportions, this turns away a missing sprite (native size
    // zero) and empty areas, so the ratios below never divide by zero.
    if (!preserveAspect || !fits || native.x <= 0 || native.y <= 0 || area.width <= 0 || area.height <= 0) return area;
    const Vector2 pivot = rectTransform().pivot();
    const float spriteRatio = native.x / native.y;
    // The side that is too long shrinks and the pivot shares out the freed space. A square sprite
    // in a 200 x 100 area gets width 100, and with pivot.x 0.5 its x moves by 50.
    if (spriteRatio > area.width / area.height) {
        const float height = area.width / spriteRatio;
        area.y += (area.height - height) * pivot.y;
        area.height = height;
    } else {
        const float width = area.height * spriteRatio;
        area.x += (area.width - width) * pivot.x;
        area.width = width;
    }
    return area;
}

bool Image::hitsLocalPoint(Vector2 local) const {
    const Rect area = drawnRect();
    if (!detail::containsWithEdges(area, local)) return false;
    if (type != Type::Filled) return true;
    // An area without width or height can still contain a point on its edge, but it has no 0..1
    // coordinates to test.
    if (area.width <= 0 || area.height <= 0) return false;
    const Vector2 uv{(local.x - area.x) / area.width, (local.y - area.y) / area.height};
    return insideFill(fillMethod, fillOrigin, fillClockwise, m_fillAmount, uv);
}

void Image::fields(Fields& f) {
    Graphic::fields(f);
    f.property(
        "sprite", [this] { return m_sprite ? m_sprite->name() : std::string(); },
        [this](const std::string& name) { setSprite(findNamed(*this, name, "sprite", Sprites::find)); });
    f("type", type)("fillMethod", fillMethod)("fillOrigin", fillOrigin)("fillClockwise", fillClockwise);
    f.property("fillAmount", [this] { return m_fillAmount; }, [this](float amount) { setFillAmount(amount); });
    f("preserveAspect", preserveAspect);
}

void RawImage::setTexture(std::shared_ptr<Texture2D> texture) {
    if (texture == m_texture) return;
    m_texture = std::move(texture);
    setDirty();
}

// Just the shown part counts: a 256 pixel texture with a uvRect width of 0.5 prefers 128.
float RawImage::preferredWidth() const { return m_texture ? m_texture->size().x * uvRect.width : 0; }
float RawImage::preferredHeight() const { return m_texture ? m_texture->size().y * uvRect.height : 0; }

void RawImage::fields(Fields& f) {
    Graphic::fields(f);
    f.property(
        "texture", [this] { return m_texture ? m_texture->name() : std::string(); },
        [this](const std::string& name) { setTexture(findNamed(*this, name, "texture", Sprites::findTexture)); });
    f("uvRect", uvRect);
}

}  // namespace engine
