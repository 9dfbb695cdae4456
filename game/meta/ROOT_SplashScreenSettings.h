#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class Image;
}  // namespace engine

namespace Root {

// The splash scene's presentation: timings, the canvas the splash pictures are shown on, the group that
// fades them and the image slot that holds the current one.
class ROOT_SplashScreenSettings : public engine::Component {
public:
    float fadeTime = 0.8f;     // seconds
    float displayTime = 1.0f;  // seconds
    engine::Ptr<engine::Canvas> canvas;
    engine::Ptr<engine::CanvasGroup> canvasGroup;  // found on the object when not set
    engine::Ptr<engine::Image> spriteSlot;

    float FadeTime() const { return fadeTime; }
    float DisplayTime() const { return displayTime; }
    // The camera the splash canvas is rendered by: the main camera.
    virtual engine::Camera* Camera() const;

    // Puts the canvas in camera space, in front of Camera().
    void Init();
    // Shows the named sprite in the slot; an empty name empties it.
    void FillSpriteSlot(const std::string& sprite);
    const std::string& SpriteName() const { return _spriteName; }
    void SetSplashAlpha(float alpha);
    float SplashAlpha() const;

    void fields(engine::Fields& f) override;

protected:
    // Hidden until the splash state fades it in.
    void awake() override;

private:
    std::string _spriteName;
};

}  // namespace Root
