#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/data/enums.h"
#include "engine/media/camera.h"

namespace engine {

class RectTransform;

// The root of a drawn UI tree. A root canvas sizes its rect transform to the screen (overlay: screen
// pixels are world units; camera space: the plane planeDistance in front of worldCamera, filling its
// view); a nested canvas may override the sorting order of its subtree.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    ENGINE_ENUM_MEMBER(RenderMode, {"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                       {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}, {"WorldSpace", RenderMode::WorldSpace})

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ptr<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;
    // A nested canvas uses its own sortingOrder only with this set.
    bool overrideSorting = false;

    // Set by a scaler on the same object; 1 without one.
    float scaleFactor() const { return m_scaleFactor; }
    void setScaleFactor(float factor);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The order the event system and the renderer sort canvases by (the nearest overriding canvas's).
    int effectiveSortingOrder() const;
    // The camera that turns screen points into this canvas's world: none for overlay canvases.
    Camera* eventCamera() const;
    RectTransform& rectTransform() const;
    // Pixels a root canvas spans: its camera's in camera space, else the screen's.
    Vector2 pixelSize() const;

    // Re-places every root canvas for the current screen and runs pending layout.
    static void forceUpdateCanvases();
    // Enabled canvases on active objects of the loaded scenes, in scene order.
    static std::vector<Canvas*> allCanvases();

    void fields(Fields& fields) override;

protected:
    void onEnable() override;
    void lateUpdate() override;

private:
    // The camera a camera-space canvas is placed in front of; none otherwise.
    Camera* placingCamera() const;
    void placeRoot();
    float m_scaleFactor = 1;
};

// Scales a root canvas from a reference resolution. Expand: the smaller of width and height ratios, so
// the whole reference area stays visible.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ENGINE_ENUM_MEMBER(ScaleMode, {"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                       {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize})
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    ENGINE_ENUM_MEMBER(ScreenMatchMode, {"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                       {"Expand", ScreenMatchMode::Expand}, {"Shrink", ScreenMatchMode::Shrink})

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // for ConstantPixelSize

    // The factor for a screen of that size.
    float factorFor(Vector2 screenSize) const;
    void apply();

    void fields(Fields& fields) override;

protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;
};

}  // namespace engine
