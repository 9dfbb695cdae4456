#pragma once

#include <string>

#include "engine/core/component.h"

namespace Root {

// The splash scene's presentation: timings, the canvas the splash images are shown on and its image slot.
// Until the UI toolkit exists the canvas, canvas group and image are plain data with the same roles.
class ROOT_SplashScreenSettings : public engine::Component {
public:
    struct Canvas {
        bool inFrontOfMainCamera = false;  // rendered in screen space in front of the main camera
    };
    struct CanvasGroup {
        float alpha = 1;  // 0..1
    };
    struct Image {
        std::string sprite;  // sprite name; empty: none
    };

    float fadeTime = 0.8f;     // seconds
    float displayTime = 1.0f;  // seconds
    Canvas canvas;
    CanvasGroup canvasGroup;
    Image image;

    // Makes the canvas render in screen space in front of the main camera.
    void Init();
    // Sets the slot's image; an empty name empties it.
    void FillSpriteSlot(const std::string& sprite);
    void SetCanvasGroupAlpha(float alpha);

    void fields(engine::Fields& f) override;

protected:
    // Hidden until the splash state fades it in.
    void awake() override { SetCanvasGroupAlpha(0); }
};

}  // namespace Root
