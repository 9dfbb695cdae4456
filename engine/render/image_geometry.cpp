#include "engine/render/image_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/ui/image.h"

namespace engine::detail {

namespace {

// One stretch of an axis: local positions and the texture coordinates at each end.
struct Span {
    float from = 0;
    float to = 0;
    float uvFrom = 0;
    float uvTo = 0;
};

// A picture tiled into a huge rectangle would make that many pieces; beyond this the tiles grow.
constexpr float maxTilesPerAxis = 256;

// The span cut into tiles of the tile's length from its start, the last one cropped; whole when tile <= 0.
std::vector<Span> tiles(Span span, float tile) {
    const float length = span.to - span.from;
    if (tile <= 0 || length <= tile) {
        if (tile > 0) span.uvTo = span.uvFrom + (span.uvTo - span.uvFrom) * length / tile;
        return {span};
    }
    tile = std::max(tile, length / maxTilesPerAxis);
    std::vector<Span> cut;
    for (float at = span.from; at < span.to; at += tile) {
        const float end = std::min(at + tile, span.to);
        cut.push_back({at, end, span.uvFrom, span.uvFrom + (span.uvTo - span.uvFrom) * (end - at) / tile});
    }
    return cut;
}

// An axis split at its two borders (shrunk together when they do not fit), the middle tiled or not.
std::vector<Span> axisSpans(float from, float to, float uvFrom, float uvTo, std::array<float, 2> borderPixels,
                            float spritePixels, float unitsPerPixel, bool tiled) {
    float low = borderPixels[0] * unitsPerPixel;
    float high = borderPixels[1] * unitsPerPixel;
    const float length = to - from;
    if (low + high > length && low + high > 0) {
        const float shrink = length / (low + high);
        low *= shrink;
        high *= shrink;
    }
    const float uvPerPixel = spritePixels > 0 ? (uvTo - uvFrom) / spritePixels : 0;
    const float uvLow = uvFrom + borderPixels[0] * uvPerPixel;
    const float uvHigh = uvTo - borderPixels[1] * uvPerPixel;
    const float middleTile = tiled ? (spritePixels - borderPixels[0] - borderPixels[1]) * unitsPerPixel : 0;
    std::vector<Span> spans;
    if (low > 0) spans.push_back({from, from + low, uvFrom, uvLow});
    for (const Span& tile : tiles({from + low, to - high, uvLow, uvHigh}, middleTile)) {
        if (tile.to > tile.from) spans.push_back(tile);
    }
    if (high > 0) spans.push_back({to - high, to, uvHigh, uvTo});
    return spans;
}

std::vector<ImagePiece> gridPieces(const Image& image, Rect area, TextureUv uv) {
    const Sprite* sprite = image.sprite().get();
    if (!sprite) return {{area, uv}};
    const bool tiled = image.type == Image::Type::Tiled;
    const Sprite::Border border = sprite->border();
    const float unitsPerPixel = Image::referencePixelsPerUnit / sprite->pixelsPerUnit();
    const Rect pixels = sprite->rect();
    // SDL's v runs downwards, so the bottom border starts at uv.bottom.
    const std::vector<Span> columns = axisSpans(area.x, area.x + area.width, uv.left, uv.right,
                                                {border.left, border.right}, pixels.width, unitsPerPixel, tiled);
    const std::vector<Span> rows = axisSpans(area.y, area.y + area.height, uv.bottom, uv.top,
                                             {border.bottom, border.top}, pixels.height, unitsPerPixel, tiled);
    std::vector<ImagePiece> pieces;
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            pieces.push_back({{column.from, row.from, column.to - column.from, row.to - row.from},
                              {column.uvFrom, row.uvTo, column.uvTo, row.uvFrom}});
        }
    }
    return pieces;
}

// The filled part of a straight fill; none when nothing is filled.
std::vector<ImagePiece> straightFill(const Image& image, Rect area, TextureUv uv) {
    const float amount = image.fillAmount();
    const bool fromFarEnd = image.fillOrigin == 1;
    if (image.fillMethod == Image::FillMethod::Horizontal) {
        const float shown = area.width * amount;
        const float cut = (uv.right - uv.left) * (1 - amount);
        if (fromFarEnd) {
            area.x += area.width - shown;
            uv.left += cut;
        } else {
            uv.right -= cut;
        }
        area.width = shown;
    } else {
        const float shown = area.height * amount;
        const float cut = (uv.bottom - uv.top) * (1 - amount);
        if (fromFarEnd) {
            area.y += area.height - shown;
            uv.bottom -= cut;
        } else {
            uv.top += cut;
        }
        area.height = shown;
    }
    if (area.width <= 0 || area.height <= 0) return {};
    return {{area, uv}};
}

// Where a ray from a point inside the unit square leaves it.
Vector2 squareExit(Vector2 from, Vector2 direction) {
    float reach = std::numeric_limits<float>::infinity();
    if (direction.x > 1e-6f) reach = std::min(reach, (1 - from.x) / direction.x);
    if (direction.x < -1e-6f) reach = std::min(reach, -from.x / direction.x);
    if (direction.y > 1e-6f) reach = std::min(reach, (1 - from.y) / direction.y);
    if (direction.y < -1e-6f) reach = std::min(reach, -from.y / direction.y);
    return from + direction * reach;
}

// The swept part of the unit square: its centre, where the sweep starts and ends on the edge, and the
// corners passed on the way. It is star-shaped around the centre, so a fan from there covers it.
std::vector<Vector2> radialOutline(const Image::RadialSweep& sweep, float amount) {
    const float swept = amount * sweep.degrees;
    const float side = sweep.clockwise ? -1.0f : 1.0f;
    std::vector<Vector2> outline{sweep.center, squareExit(sweep.center, sweep.start)};
    std::vector<std::pair<float, Vector2>> corners;
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        const Vector2 towards = corner - sweep.center;
        if (towards.sqrMagnitude() < 1e-12f) continue;
        const float degrees = Image::sweptDegrees(sweep, towards);
        if (degrees > 1e-3f && degrees < swept) corners.emplace_back(degrees, corner);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& corner : corners) outline.push_back(corner.second);
    outline.push_back(squareExit(sweep.center, mathf::rotateZ(sweep.start, swept * side)));
    return outline;
}

ImageFan radialFill(const Image& image, Rect area, TextureUv uv) {
    ImageFan fan;
    for (const Vector2 unit : radialOutline(image.radialSweep(), image.fillAmount())) {
        fan.points.push_back({area.x + unit.x * area.width, area.y + unit.y * area.height});
        fan.uvs.push_back({mathf::lerpUnclamped(uv.left, uv.right, unit.x), mathf::lerpUnclamped(uv.bottom, uv.top, unit.y)});
    }
    return fan;
}

bool isStraight(Image::FillMethod method) {
    return method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical;
}

}  // namespace

ImageShape imageShape(const Image& image, TextureUv spriteUv) {
    const Rect area = image.drawnRect();
    if (area.width <= 0 || area.height <= 0) return {};
    switch (image.type) {
    case Image::Type::Sliced:
    case Image::Type::Tiled: return {gridPieces(image, area, spriteUv), {}};
    case Image::Type::Filled:
        if (image.fillAmount() <= 0) return {};
        if (image.fillAmount() >= 1) break;
        if (isStraight(image.fillMethod)) return {straightFill(image, area, spriteUv), {}};
        return {{}, radialFill(image, area, spriteUv)};
    case Image::Type::Simple: break;
    }
    return {{{area, spriteUv}}, {}};
}

}  // namespace engine::detail
