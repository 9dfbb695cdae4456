#pragma once

#include <limits>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/content/ROOT_CameraConfig.h"

namespace engine {
class RectTransform;
}

namespace Root {

// Debug frame of the scene area that every cutscene aspect shows: as tall as the smallest camera size
// and as wide as the narrowest aspect allows, drawn every frame while its object is active.
class AspectCommonFrame : public engine::Component {
public:
    void fields(engine::Fields& f) override;

    void ToggleDisplay();
    // Takes the camera manager's current configuration and narrows the minimums by its widest and
    // narrowest cutscene aspects; a new configuration restarts the size minimum.
    void CalculateSize();
    void GetBordersFromCameraSettings(const ROOT_CameraConfig::Settings& settings);
    // Sizes and places the frame around the scene position.
    void DrawFrame();
    float Height() const;
    float Width() const { return _minAspectHeight * _minAspectRatio; }

protected:
    void awake() override;
    void update() override { DrawFrame(); }

private:
    static constexpr float kLargest = std::numeric_limits<float>::max();
    static float SceneScale();

    // Kept for the scene files; nothing reads them.
    float _minTop = 0;
    float _maxBottom = 0;
    float _minRight = 0;
    float _maxLeft = 0;
    engine::Ptr<engine::RectTransform> _rectTransform;
    float _minAspectRatio = kLargest;
    float _minSize = kLargest;
    float _minAspectHeight = 0;
    float _xShift = 0;
    float _yShift = 0;
    engine::Ptr<ROOT_CameraConfig> lastCameraConfig;
};

}  // namespace Root
