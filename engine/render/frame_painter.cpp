/*
 * Draws a whole frame with SDL: it clears the output, paints the world through each on-screen
 * camera, then paints the canvases over it. World and canvas points both become screen points with
 * y growing upwards, and y is turned into SDL's downward rows only just before drawing, using the
 * screen height stored by clear. Pictures mostly end in drawQuad, which copies true rectangles and
 * draws other shapes as triangles. Masks and camera views narrow the renderer's clip rectangle and
 * put the former one back, so nested drawing stays inside its surroundings.
 */
#include "engine/render/frame_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/media/camera.h"
#include "engine/media/screen.h"
#include "engine/media/sprite_renderer.h"
#include "engine/render/shape_painter.h"
#include "engine/render/skeleton_painter.h"
#include "engine/ui/camera_image.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

SDL_Color sdlColor(Color color) {
    const Color32 c = Color32::from(color);
    return {c.r, c.g, c.b, c.a};
}

// Canvases drawn through a camera come first, overlays last; each group by sorting order, scene order kept.
void sortForDrawing(std::vector<Canvas*>& canvases) {
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        const bool aOverlay = a->eventCamera() == nullptr;
        const bool bOverlay = b->eventCamera() == nullptr;
        // The group decides before the order: an overlay of order -5 still comes after a camera
        // canvas of order 10.
        if (aOverlay != bOverlay) return bOverlay;
        return a->effectiveSortingOrder() < b->effectiveSortingOrder();
    });
}

// Root canvases and nested canvases with their own sorting order: each is drawn as a unit.
std::vector<Canvas*> separatelyDrawnCanvases() {
    // Works on its own copy of the list. The result also tells paintTree which nested canvases to
    // leave out.
    std::vector<Canvas*> canvases = Canvas::allCanvases();
    std::erase_if(canvases, [](Canvas* canvas) { return !canvas->isRootCanvas() && !canvas->overrideSorting; });
    return canvases;
}

}  // namespace

// The sprite must have a texture. In a 100 x 100 texture, a part at (10, 20) of 30 x 40 gives left
// 0.1, top 0.4, right 0.4 and bottom 0.8.
FramePainter::Uv FramePainter::spriteUv(const Sprite& sprite) {
    const Rect part = sprite.rect();
    const float width = static_cast<float>(sprite.texture()->width());
    const float height = static_cast<float>(sprite.texture()->height());
    // Sprite rects count rows from the bottom; SDL's texture rows from the top.
    return {part.x / width, 1 - (part.y + part.height) / height, (part.x + part.width) / width, 1 - part.y / height};
}

// A flip mirrors the picture through the pivot: the box's edges swap sides, and so does the texture.
void FramePainter::mirror(float& min, float& max, float& uvFrom, float& uvTo) {
    const float oldMin = min;
    // With the pivot at 0, a range of -1..3 becomes -3..1. The swapped texture edges are what
    // copyRectangle later reads as a flip.
    min = -max;
    max = -oldMin;
    std::swap(uvFrom, uvTo);
}

// From the rectangle's own space to the world, then to the screen. The camera is null for an
// overlay canvas.
Vector2 FramePainter::CanvasSpace::toScreen(Vector2 local) const {
    return RectTransformUtility::worldToScreenPoint(camera, rect->transformPoint(local.toVector3()));
}

FramePainter::Quad FramePainter::CanvasSpace::quad(Rect local) const {
    const Vector2 min = local.min();
    const Vector2 max = local.max();
    // Bottom-left, top-left, top-right, bottom-right: drawQuad and copyRectangle rely on this
    // order.
    return {toScreen(min), toScreen({min.x, max.y}), toScreen(max), toScreen({max.x, min.y})};
}

FramePainter::FramePainter(SDL_Renderer* renderer, std::string fontPath)
    : m_renderer(renderer), m_images(renderer), m_fonts(renderer, std::move(fontPath)) {}

void FramePainter::paint() {
    std::vector<Camera*> cameras = Camera::allCameras();
    // Cameras drawing into a texture have no place on the screen.
    std::erase_if(cameras, [](const Camera* camera) { return camera->rendersToTarget(); });
    // Must come before any painting, as it stores the screen height and sets the scale that later
    // drawing needs.
    clear(cameras);
    for (const Camera* camera : cameras) paintCamera({*camera, camera->pixelRect()});
    // After the cameras, so that canvases lie over the world.
    paintCanvases();
    // Last, because lines of text not used by the painting above are dropped here.
    m_fonts.endFrame();
}

void FramePainter::clear(const std::vector<Camera*>& cameras) {
    int width = 0;
    int height = 0;
    // The output may differ from the logical screen: 960 x 540 pixels for a 1920 x 1080 screen
    // gives a scale of 0.5 on both axes, and all later coordinates stay in screen pixels.
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    m_screenHeight = static_cast<float>(Screen::height());
    // Screen pixels onto whatever size the output has right now.
    SDL_RenderSetScale(m_renderer, static_cast<float>(width) / static_cast<float>(Screen::width()),
                       static_cast<float>(height) / m_screenHeight);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // Without blending the fills replace what the previous frame left.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    // The first camera clears its view with its colour; later ones draw over it.
    if (!cameras.empty()) {
        const Rect view = cameras.front()->pixelRect();
        // The top row is measured from the upper edge: on a screen 1080 high, a view with y 0 and
        // height 540 starts at row 540.
        const SDL_FRect area{view.x, m_screenHeight - view.y - view.height, view.width, view.height};
        const SDL_Color color = sdlColor(cameras.front()->backgroundColor);
        // The background's own alpha is ignored, so the view is always filled opaque.
        SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, 255);
        SDL_RenderFillRectF(m_renderer, &area);
    }
    // Everything after the clearing is blended by its alpha.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

Vector2 FramePainter::CameraView::toScreen(Vector3 world) const {
    const Vector3 viewport = camera.worldToViewportPoint(world);
    // Viewport coordinates run from 0 to 1 across the view, so (0.5, 0.5) in a view at (100, 200)
    // of 400 x 300 is (300, 350). The same code thus serves the full screen and a small camera
    // image.
    return {screen.x + viewport.x * screen.width, screen.y + viewport.y * screen.height};
}

void FramePainter::paintCamera(const CameraView& view) {
    const Camera& camera = view.camera;
    std::vector<const Renderer*> drawn;
    for (const Renderer* renderer : Renderer::enabledRenderers()) {
        // Other kinds of renderer are left out before sorting, as paintRenderer has no way to draw
        // them.
        const bool drawable = dynamic_cast<const SpriteRenderer*>(renderer) ||
                              dynamic_cast<const SkeletonAnimation*>(renderer) || isShapeRenderer(*renderer);
        if (drawable && camera.cullsLayer(renderer->gameObject().layer())) drawn.push_back(renderer);
    }
    // Stable, so renderers that neither draw before the other keep their order in the list.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Renderer* a, const Renderer* b) { return Renderer::drawsBefore(*a, *b); });
    const Rect area = view.screen;
    SDL_Rect clip{static_cast<int>(std::lround(area.x)),
                  static_cast<int>(std::lround(m_screenHeight - area.y - area.height)),
                  static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))};
    // A camera image inside a mask arrives with a clip already set. The view is cut to it, and
    // when they do not meet, the return comes before the clip is changed.
    const std::optional<SDL_Rect> outer = currentClip();
    if (outer && !SDL_IntersectRect(&clip, &*outer, &clip)) return;
    SDL_RenderSetClipRect(m_renderer, &clip);
    for (const Renderer* renderer : drawn) paintRenderer(*renderer, view);
    // The clip found on entry goes back, so whatever is painted next is not cut to this view.
    setClip(outer);
}

void FramePainter::paintRenderer(const Renderer& renderer, const CameraView& view) {
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) return paintSprite(*sprite, view);
    if (isShapeRenderer(renderer)) {
        return paintShape(m_renderer, m_screenHeight, renderer, [&](Vector3 world) { return view.toScreen(world); });
    }
    const auto* skeleton = dynamic_cast<const SkeletonAnimation*>(&renderer);
    if (!skeleton) return;
    const Transform& placed = skeleton->transform();
    // Skeleton points are local to the object: its transform takes them to the world, and the view
    // to the screen.
    const auto toScreen = [&](Vector2 point) { return view.toScreen(placed.transformPoint(point.toVector3())); };
    paintSkeleton(skeleton->skeleton(), toScreen, {1, 1, 1, 1});
}

void FramePainter::paintSkeleton(const Skeleton& skeleton, const std::function<Vector2(Vector2)>& toScreen,
                                 Color tint) {
    // The parts come with screen corners and the tint already handed over, so they are drawn in
    // list order without further transformation.
    for (const SkeletonPart& part : skeletonParts(skeleton, toScreen, tint)) {
        drawQuad(part.corners, imageTexture(part.sprite->texture()->sourcePath()), spriteUv(*part.sprite), part.color);
    }
}

void FramePainter::paintSprite(const SpriteRenderer& renderer, const CameraView& view) {
    const Sprite* sprite = renderer.sprite().get();
    // Without a sprite the box is the renderer's size centred on the origin, and it is drawn in
    // plain colour.
    const Bounds local = sprite ? sprite->bounds() : Bounds::fromCenterSize({}, renderer.size.toVector3());
    Vector3 min = local.min();
    Vector3 max = local.max();
    Uv uv;
    SDL_Texture* texture = nullptr;
    if (sprite && sprite->texture()) {
        texture = imageTexture(sprite->texture()->sourcePath());
        uv = spriteUv(*sprite);
    }
    // Flips are applied in local space, before the transform, so a turned or scaled object turns
    // and scales its mirrored picture.
    if (renderer.flipX) mirror(min.x, max.x, uv.left, uv.right);
    if (renderer.flipY) mirror(min.y, max.y, uv.top, uv.bottom);
    const Transform& placed = renderer.transform();
    const auto screen = [&](float x, float y) { return view.toScreen(placed.transformPoint({x, y, 0})); };
    drawQuad({screen(min.x, min.y), screen(min.x, max.y), screen(max.x, max.y), screen(max.x, min.y)}, texture, uv,
             renderer.color * renderer.materialColor());
}

void FramePainter::paintCanvases() {
    std::vector<Canvas*> canvases = separatelyDrawnCanvases();
    sortForDrawing(canvases);
    // The full list goes along with each canvas, so a nested canvas found in it is skipped there
    // and painted at its own turn.
    for (const Canvas* canvas : canvases) paintTree(canvas->gameObject(), canvas->eventCamera(), canvases);
}

// Draws the object's own graphics, then its children depth first, so children cover their parent
// and later siblings cover earlier ones.
void FramePainter::paintTree(const GameObject& object, const Camera* camera, const std::vector<Canvas*>& separate) {
    const Mask* mask = Mask::on(object);
    for (int i = 0; i < object.componentCount(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(object.componentAt(i));
        // Hiding a mask's graphic does not switch off its clipping below.
        if (graphic && graphic->enabled() && (!mask || mask->showMaskGraphic)) paintGraphic(*graphic, camera);
    }
    // Taken after the object's own graphics, which are therefore cut only by the masks above them.
    const std::optional<SDL_Rect> outer = currentClip();
    if (mask) {
        const SDL_Rect inner = maskClip(*mask, camera, outer);
        // Nothing below could be seen, and the clip has not been changed yet, so there is nothing
        // to put back.
        if (SDL_RectEmpty(&inner)) return;
        SDL_RenderSetClipRect(m_renderer, &inner);
    }
    for (int i = 0; i < object.childCount(); ++i) {
        const GameObject* child = object.child(i);
        // The object's own flag is enough here: an inactive ancestor below the canvas has already
        // ended the walk.
        if (!child->activeSelf()) continue;
        const auto* canvas = child->getComponent<Canvas>();
        // A disabled canvas hides its subtree; a nested canvas with its own order is drawn in its own place.
        if (canvas && !canvas->enabled()) continue;
        if (canvas && std::find(separate.begin(), separate.end(), canvas) != separate.end()) continue;
        paintTree(*child, camera, separate);
    }
    // Without this the mask would also cut the siblings that follow.
    if (mask) setClip(outer);
}

void FramePainter::paintGraphic(const Graphic& graphic, const Camera* camera) {
    const Color color = graphic.drawnColor();
    // Fully transparent graphics of any kind stop here, camera images included.
    if (color.a <= 0) return;
    const CanvasSpace space{&graphic.rectTransform(), camera};
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) return paintText(*text, space, color);
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) return paintImage(*image, space, color);
    if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) return paintRawImage(*raw, space, color);
    // Takes no colour: the graphic's tint does not reach the camera's picture.
    if (const auto* picture = dynamic_cast<const CameraImage*>(&graphic)) return paintCameraImage(*picture, space);
    if (const auto* skeleton = dynamic_cast<const SkeletonGraphic*>(&graphic)) {
        return paintSkeleton(skeleton->skeleton(), [&](Vector2 point) { return space.toScreen(point); }, color);
    }
    // A graphic of none of these kinds is a plain rectangle in its colour.
    drawQuad(space.quad(graphic.rectTransform().rect()), nullptr, {}, color);
}

void FramePainter::drawQuad(const Quad& quad, SDL_Texture* texture, Uv uv, Color color) {
    Quad rows;
    // Screen y grows upwards; SDL's rows grow downwards.
    for (size_t i = 0; i < 4; ++i) rows[i] = {quad[i].x, m_screenHeight - quad[i].y};
    const SDL_Color tint = sdlColor(color);
    // Falls through to the triangles only without a texture or when the corners do not form a true
    // rectangle.
    if (texture && copyRectangle(rows, texture, uv, tint)) return;
    const std::array<SDL_FPoint, 4> uvs{{{uv.left, uv.bottom}, {uv.left, uv.top}, {uv.right, uv.top}, {uv.right, uv.bottom}}};
    std::array<SDL_Vertex, 4> vertices{};
    for (size_t i = 0; i < 4; ++i) vertices[i] = {{rows[i].x, rows[i].y}, tint, uvs[i]};
    // Two triangles sharing the diagonal from bottom-left to top-right.
    static constexpr int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, texture, vertices.data(), 4, indices, 6);
}

void FramePainter::drawFan(const CanvasSpace& space, const detail::ImageFan& fan, SDL_Texture* texture, Color color) {
    // Fewer than three points make no triangle. Each point needs a texture coordinate at the same
    // index.
    if (fan.points.size() < 3) return;
    const SDL_Color tint = sdlColor(color);
    std::vector<SDL_Vertex> vertices;
    for (size_t i = 0; i < fan.points.size(); ++i) {
        const Vector2 screen = space.toScreen(fan.points[i]);
        vertices.push_back({{screen.x, m_screenHeight - screen.y}, tint, {fan.uvs[i].x, fan.uvs[i].y}});
    }
    std::vector<int> indices;
    // Every triangle starts at point 0: five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4). The
    // outline must therefore be visible as a whole from its first point.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(m_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// Texture sampling across triangles is loose in the software renderer; a rectangle, even a turned or
// mirrored one, is copied exactly.
bool FramePainter::copyRectangle(const Quad& rows, SDL_Texture* texture, Uv uv, SDL_Color tint) {
    const Vector2 across = rows[2] - rows[1];  // top-left to top-right
    const Vector2 down = rows[0] - rows[1];    // top-left to bottom-left
    const float width = across.length();
    const float height = down.length();
    // The dot product divided by both lengths is the cosine of the corner's angle, so about 0.06
    // degrees off a right angle still passes. Sides of no length are refused too, before anything
    // divides or turns by them.
    if (width <= 0 || height <= 0 || std::fabs(dot(across, down)) > 1e-3f * width * height) return false;
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const auto pixels = [](float from, float to, int size) {
        // Takes the smaller edge, as a mirrored part has them swapped: 0.75 to 0.25 of 200 pixels
        // starts at 50 and is 100 wide, and the mirroring goes into the flip flags.
        return std::lround(std::min(from, to) * static_cast<float>(size));
    };
    const SDL_Rect source{static_cast<int>(pixels(uv.left, uv.right, textureWidth)),
                          static_cast<int>(pixels(uv.top, uv.bottom, textureHeight)),
                          static_cast<int>(std::lround(std::fabs(uv.right - uv.left) * static_cast<float>(textureWidth))),
                          static_cast<int>(std::lround(std::fabs(uv.bottom - uv.top) * static_cast<float>(textureHeight)))};
    // Returning true counts as drawn; false would send the quad on to the triangles.
    if (source.w <= 0 || source.h <= 0) return true;  // nothing of the texture to show
    int flip = SDL_FLIP_NONE;
    if (uv.right < uv.left) flip ^= SDL_FLIP_HORIZONTAL;
    if (uv.bottom < uv.top) flip ^= SDL_FLIP_VERTICAL;
    // Down turned against across: the picture is mirrored top to bottom.
    if (cross(across, down) < 0) flip ^= SDL_FLIP_VERTICAL;
    // SDL turns the target about its own centre when no other point is given, so the unturned
    // rectangle is placed around the quad's middle.
    const Vector2 middle = (rows[0] + rows[2]) * 0.5f;
    const SDL_FRect target{middle.x - width / 2, middle.y - height / 2, width, height};
    // Rows grow downwards, so the angle runs clockwise, as SDL expects: a top edge pointing
    // straight down gives 90.
    const double degrees = std::atan2(across.y, across.x) * 180.0 / 3.14159265358979323846;
    // Colour and alpha stay with the shared texture after the copy, so they are set anew each
    // time.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyExF(m_renderer, texture, &source, &target, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
}

SDL_Texture* FramePainter::imageTexture(const std::string& path) { return path.empty() ? nullptr : m_images.get(path); }

}  // namespace engine
