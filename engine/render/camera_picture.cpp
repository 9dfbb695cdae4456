// A camera that renders to a target, drawn where a camera image shows it.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/media/camera.h"
#include "engine/render/frame_painter.h"
#include "engine/ui/camera_image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Only these clear their view; Depth and Nothing draw over what is there.
bool clearsWithColour(const Camera& camera) {
    return camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox;
}

}  // namespace

void FramePainter::paintCameraImage(const CameraImage& image, const CanvasSpace& space) {
    const Camera* camera = image.camera.get();
    if (!camera || !camera->enabled() || !camera->gameObject().activeInHierarchy()) return;
    // The screen rectangle around the image: a camera's view is upright.
    const Quad corners = space.quad(image.rectTransform().rect());
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const Rect screen{left, bottom, right - left, top - bottom};
    if (screen.width <= 0 || screen.height <= 0) return;
    if (clearsWithColour(*camera)) {
        Color background = camera->backgroundColor;
        background.a = 1;
        drawQuad({Vector2{left, bottom}, Vector2{left, top}, Vector2{right, top}, Vector2{right, bottom}}, nullptr, {},
                 background);
    }
    paintCamera({*camera, screen});
}

}  // namespace engine
