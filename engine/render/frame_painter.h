#pragma once

#include <SDL.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/fonts.h"
#include "engine/render/image_geometry.h"
#include "engine/render/textures.h"

namespace engine {

class Camera;
class CameraImage;
class Canvas;
class GameObject;
class Graphic;
class Image;
class Mask;
class RawImage;
class RectTransform;
class Renderer;
class Skeleton;
class Sprite;
class SpriteRenderer;
class Text;

// Draws one frame of the loaded scenes into an SDL renderer, in screen pixels with the origin bottom-left:
// each screen camera by depth with the sprites and skeletons it sees, in drawing order; then the UI canvases,
// those drawn through a camera first and overlays last, each group in sorting order, graphics in hierarchy
// order, children of a mask clipped to its rectangle. Images draw by their type (ui_painter.cpp); images
// without a picture and sprites without an image file are plain coloured rectangles. Layout stays the
// engine's own: text lines sit where the engine's metrics put them, drawn with the label's font. A camera that
// renders to a target has no place on the screen: a camera image shows its view in the image's rectangle.
class FramePainter {
public:
    static constexpr const char* defaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // The renderer must outlive the painter, which keeps textures made for it.
    explicit FramePainter(SDL_Renderer* renderer, std::string fontPath = defaultFont);

    // Clears and draws; the caller presents or reads the pixels.
    void paint();

private:
    // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    using Quad = std::array<Vector2, 4>;
    using Uv = detail::TextureUv;
    // Places a canvas graphic's local points on the screen.
    struct CanvasSpace {
        const RectTransform* rect = nullptr;
        const Camera* camera = nullptr;
        Vector2 toScreen(Vector2 local) const;
        Quad quad(Rect local) const;
    };
    // Where a camera's view is drawn: its viewport stretched over a rectangle of screen pixels (its own
    // pixel rect for a screen camera, a camera image's rectangle for one that renders to a target).
    struct CameraView {
        const Camera& camera;
        Rect screen;
        Vector2 toScreen(Vector3 world) const;
    };

    // Black, then the first camera's view in its background colour.
    // The sprite's rectangle of its texture.
    static Uv spriteUv(const Sprite& sprite);
    static void mirror(float& min, float& max, float& uvFrom, float& uvTo);
    void clear(const std::vector<Camera*>& cameras);
    // The renderers the camera sees, clipped to the view's rectangle within the current clip.
    void paintCamera(const CameraView& view);
    void paintRenderer(const Renderer& renderer, const CameraView& view);
    void paintSprite(const SpriteRenderer& sprite, const CameraView& view);
    // The image's camera, its background first, in the image's rectangle (camera_picture.cpp).
    void paintCameraImage(const CameraImage& image, const CanvasSpace& space);
    // toScreen: from the skeleton owner's space to screen pixels.
    void paintSkeleton(const Skeleton& skeleton, const std::function<Vector2(Vector2)>& toScreen, Color tint);
    void paintCanvases();
    void paintTree(const GameObject& object, const Camera* camera, const std::vector<Canvas*>& separate);
    void paintGraphic(const Graphic& graphic, const Camera* camera);
    void paintImage(const Image& image, const CanvasSpace& space, Color color);
    void paintRawImage(const RawImage& image, const CanvasSpace& space, Color color);
    void paintText(const Text& text, const CanvasSpace& space, Color color);
    // The renderer's clip in SDL's pixel rows; none when it draws everywhere.
    std::optional<SDL_Rect> currentClip() const;
    void setClip(const std::optional<SDL_Rect>& clip);
    // The mask's rectangle on the screen within the outer clip; empty when nothing of it is left.
    SDL_Rect maskClip(const Mask& mask, const Camera* camera, const std::optional<SDL_Rect>& outer) const;
    void drawQuad(const Quad& quad, SDL_Texture* texture, Uv uv, Color color);
    // A triangle fan around the first point, in the canvas graphic's local space.
    void drawFan(const CanvasSpace& space, const detail::ImageFan& fan, SDL_Texture* texture, Color color);
    // rows: the quad in SDL's pixel rows. False when it is not a rectangle.
    bool copyRectangle(const Quad& rows, SDL_Texture* texture, Uv uv, SDL_Color tint);
    SDL_Texture* imageTexture(const std::string& path);

    SDL_Renderer* m_renderer;
    detail::ImageTextures m_images;
    detail::Fonts m_fonts;
    float m_screenHeight = 0;
};

}  // namespace engine
