#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/instances.h"
#include "engine/data/enums.h"

namespace engine {

// What a camera fills its view with before drawing. Nothing draws a sky here: Skybox clears as SolidColor does.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
ENGINE_ENUM(CameraClearFlags, {"Skybox", CameraClearFlags::Skybox}, {"SolidColor", CameraClearFlags::SolidColor},
            {"Depth", CameraClearFlags::Depth}, {"Nothing", CameraClearFlags::Nothing})

// Looks along +z from its object's position and maps between world, viewport (0..1 over its rect) and
// screen pixels (origin bottom-left). The object's rotation turns the view; its scale is ignored.
// A point's z is its distance in front of the camera plane, in every space.
class Camera : public Component {
public:
    static constexpr int allLayers = -1;
    static constexpr int noLayers = 0;

    bool orthographic = true;
    float orthographicSize = 5;    // half the view's height, world units
    float fieldOfView = 60;        // vertical, degrees; perspective only
    float depth = 0;               // drawing order: lower first
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    int cullingMask = allLayers;   // layer bits drawn
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color::black();
    Rect rect{0, 0, 1, 1};         // viewport within the target, normalised
    int targetWidth = 0;           // render target in pixels; 0 x 0 renders to the screen
    int targetHeight = 0;
    int targetDisplay = 0;

    // The main camera: the first enabled one on an active object tagged "MainCamera", else nullptr. "First"
    // is in scene-search order; the tag is read at the call, so the enabled list answers without a search.
    static Camera* main();
    // Enabled cameras on active objects of the loaded scenes, by depth; ties keep scene order.
    static std::vector<Camera*> allCameras();

    bool rendersToTarget() const { return targetWidth > 0 && targetHeight > 0; }
    // The target's size: the render target's, else the screen's.
    int targetPixelWidth() const;
    int targetPixelHeight() const;
    // The rect in target pixels, clipped to the target.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the viewport (1 when it has no height).
    float aspect() const;
    bool cullsLayer(int layer) const { return maskHas(cullingMask, layer); }

    // Enabled cameras on active objects, in the order they were enabled (what per-frame passes walk).
    static const std::vector<Camera*>& enabledCameras();

    // What the world-to-viewport mapping and the view test read of a camera, taken once: a pass over many
    // boxes takes it per camera, and two equal views see the same boxes.
    struct View {
        Quaternion inverseRotation;
        Vector3 position;
        float aspect = 1;
        float orthographicSize = 5;
        float fieldOfView = 60;
        float nearClipPlane = 0.3f;
        float farClipPlane = 1000;
        int cullingMask = allLayers;
        int orthographic = 1;  // an int so that two views compare as plain bytes

        Vector3 toViewport(Vector3 world) const;
        // The world box overlaps the view: inside the viewport and between the near and far planes (exact
        // for orthographic cameras; for perspective ones, boxes wholly in front of the camera).
        bool sees(const Bounds& world) const;
        bool cullsLayer(int layer) const { return maskHas(cullingMask, layer); }
    };
    View view() const;

    // As View::sees, for this camera now.
    bool sees(const Bounds& world) const { return view().sees(world); }

    Vector3 worldToViewportPoint(Vector3 world) const;
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    Vector3 viewportToScreenPoint(Vector3 viewport) const;
    Vector3 screenToViewportPoint(Vector3 screen) const;
    Vector3 worldToScreenPoint(Vector3 world) const;
    Vector3 screenToWorldPoint(Vector3 screen) const;

    void fields(Fields& fields) override;

private:
    static bool maskHas(int mask, int layer) { return layer >= 0 && layer < 32 && (mask >> layer & 1) != 0; }

    detail::ListedWhileEnabled<Camera> m_listed{*this};
};

}  // namespace engine
